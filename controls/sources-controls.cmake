# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(zorb_controls PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Controls.h
  ${CMAKE_CURRENT_LIST_DIR}/Acces.h ${CMAKE_CURRENT_LIST_DIR}/Acces.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Unites.h ${CMAKE_CURRENT_LIST_DIR}/Unites.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SlideBar.h ${CMAKE_CURRENT_LIST_DIR}/SlideBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FontImag.h ${CMAKE_CURRENT_LIST_DIR}/FontImag.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WinPanel.h ${CMAKE_CURRENT_LIST_DIR}/WinPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Rzlabel.h ${CMAKE_CURRENT_LIST_DIR}/Rzlabel.cpp)
