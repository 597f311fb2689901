# The class folder setting.
target_sources(zorb_gui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/DossierClasse.cpp)
target_sources(zorb_gui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/UmenuClasse.cpp)
