# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(zorb_scores_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/GrilleFichier.cpp)
target_sources(zorb_scores PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Fichiers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Fichiers.h
  ${CMAKE_CURRENT_LIST_DIR}/ImpGrid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImpGrid.h
  ${CMAKE_CURRENT_LIST_DIR}/Resultat.h
  ${CMAKE_CURRENT_LIST_DIR}/Uscore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Uscore.h
)
