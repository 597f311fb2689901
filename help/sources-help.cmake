# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(zorb_help_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Balises.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TexteDoc.cpp
)
target_sources(zorb_help PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RtfLecteur.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RtfLecteur.h
  ${CMAKE_CURRENT_LIST_DIR}/Udoc.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Udoc.h
)
# Printing asks CUPS itself whether the job was accepted: Qt does not say.
find_package(Cups REQUIRED)
target_include_directories(zorb_help PRIVATE ${CUPS_INCLUDE_DIR})
target_link_libraries(zorb_help PRIVATE ${CUPS_LIBRARIES})
