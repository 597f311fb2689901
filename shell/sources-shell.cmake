# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up, single instance, main menu, report, About box, Num Lock.
target_sources(zorb_shell_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Rapport.cpp)
target_sources(zorb_shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CheckPrevious.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CheckPrevious.h
  ${CMAKE_CURRENT_LIST_DIR}/KbdLock.cpp
)
target_sources(zorb_shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Boites.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Saisie.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Sauvegarde.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Surlignage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Surlignage.h
  ${CMAKE_CURRENT_LIST_DIR}/Umenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Umenu.h
)
target_sources(zorb_shell PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Uabout.cpp ${CMAKE_CURRENT_LIST_DIR}/Uabout.h)
target_sources(zorb_shell PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Demarrage.cpp)
