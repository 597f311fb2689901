# The history of grades (core) and the teacher's window on it.
target_sources(zorb_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Historique.cpp)
target_sources(zorb_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FichiersClasse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FichiersClasse.h
)
target_sources(zorb_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/UEnseignant.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UEnseignant.h
)
