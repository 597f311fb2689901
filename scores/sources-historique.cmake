# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
# The history of grades (core) and the teacher's window on it.
target_sources(zorb_scores_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Historique.cpp)
target_sources(zorb_scores PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FichiersClasse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FichiersClasse.h
  ${CMAKE_CURRENT_LIST_DIR}/UEnseignant.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UEnseignant.h
)
# The teacher's window draws the class's grades.
target_link_libraries(zorb_scores PUBLIC Qt6::Charts)
