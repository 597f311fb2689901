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

# Printing, with the print system's libraries: kept apart, in the module
# "impression" that the help window loads when the pupil first prints.
zorb_part(zorb_help_impression QT APART FOLDER help USES zorb_help)
target_sources(zorb_help_impression PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Impression.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Impression.h
)
target_link_libraries(zorb_help_impression PUBLIC Qt6::PrintSupport)
# Printing asks CUPS itself whether the job was accepted: Qt does not say.
find_package(Cups REQUIRED)
target_include_directories(zorb_help_impression PRIVATE ${CUPS_INCLUDE_DIR})
target_link_libraries(zorb_help_impression PRIVATE ${CUPS_LIBRARIES})
zorb_module(impression PART zorb_help_impression SOURCES ${CMAKE_CURRENT_LIST_DIR}/ModuleImpression.cpp)
