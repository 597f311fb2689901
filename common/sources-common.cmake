# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(zorb_common PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Aleatoire.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Commune.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Etat.cpp
)
