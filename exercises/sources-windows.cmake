# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(zorb_exercises PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TabConversion.cpp ${CMAKE_CURRENT_LIST_DIR}/TabConversion.h
  ${CMAKE_CURRENT_LIST_DIR}/UTabMasse.cpp ${CMAKE_CURRENT_LIST_DIR}/UTabMasse.h
  ${CMAKE_CURRENT_LIST_DIR}/UTabPoids.cpp ${CMAKE_CURRENT_LIST_DIR}/UTabPoids.h
  ${CMAKE_CURRENT_LIST_DIR}/Tables.cpp ${CMAKE_CURRENT_LIST_DIR}/Tables.h
  ${CMAKE_CURRENT_LIST_DIR}/Exercice.cpp ${CMAKE_CURRENT_LIST_DIR}/Exercice.h
  ${CMAKE_CURRENT_LIST_DIR}/U_masse.cpp ${CMAKE_CURRENT_LIST_DIR}/U_masse.h
  ${CMAKE_CURRENT_LIST_DIR}/U_poids.cpp ${CMAKE_CURRENT_LIST_DIR}/U_poids.h
  ${CMAKE_CURRENT_LIST_DIR}/U_g.cpp ${CMAKE_CURRENT_LIST_DIR}/U_g.h)
