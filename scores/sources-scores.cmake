target_sources(zorb_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/GrilleFichier.cpp)
target_sources(zorb_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Fichiers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Fichiers.h
  ${CMAKE_CURRENT_LIST_DIR}/ImpGrid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImpGrid.h
  ${CMAKE_CURRENT_LIST_DIR}/Uscore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Uscore.h
)
