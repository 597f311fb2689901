target_sources(zorb_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/GrilleFichier.cpp)
