# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
# The history of grades (core) and the teacher's window on it.
target_sources(zorb_scores_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Historique.cpp)
target_sources(zorb_scores PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FichiersClasse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FichiersClasse.h
  ${CMAKE_CURRENT_LIST_DIR}/NotesClasse.h
)
# The teacher's window draws the class's grades with the chart toolkit: kept
# apart, in the module "enseignant" that the main window loads when the
# teacher first asks for it.
zorb_part(zorb_scores_enseignant QT APART FOLDER scores USES zorb_scores)
target_sources(zorb_scores_enseignant PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/UEnseignant.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UEnseignant.h
)
target_link_libraries(zorb_scores_enseignant PUBLIC Qt6::Charts)
zorb_module(enseignant PART zorb_scores_enseignant
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ModuleEnseignant.cpp)
