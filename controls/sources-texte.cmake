target_sources(zorb_controls PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Texte.cpp)
