target_sources(zorb_gui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Texte.cpp)
