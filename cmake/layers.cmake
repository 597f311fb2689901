# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
# One library per folder and per kind (core: no Qt; Qt: windows and
# controls), each depending only on lower folders:
#
#   shell      zorb_shell      -> exercises, scores, help, controls, common
#              zorb_shell_core -> common
#   exercises  zorb_exercises  -> controls, common
#              zorb_exercises_core -> common
#   scores     zorb_scores     -> controls, common
#              zorb_scores_core -> common
#   help       zorb_help       -> controls, common
#              zorb_help_core  -> common
#   controls   zorb_controls   -> common
#   common     zorb_common
#
# Headers are included as "folder/Header.h". Each library sees the project
# through its own include root, a folder of links to the folders it may
# use and nothing else, so an include of a higher folder fails to compile.
# The aggregates zorb_core (every core part) and zorb_gui (everything but
# the parts kept APART) are what the program and the tests link.
#
# A part kept APART (printing, the teacher's chart) is linked into the
# program only through a module loaded at its first use (zorb_module), so
# that its libraries are not loaded at start-up; its tests link it directly.

add_library(zorb_core INTERFACE)
add_library(zorb_gui INTERFACE)
target_link_libraries(zorb_gui INTERFACE zorb_core)

# zorb_part(TARGET FOLDER folder [QT [APART]] [USES lower parts...] [HEADERS f/h.h...])
# Declares the library of one folder. USES names the lower parts it links
# and whose folders it may include; HEADERS lets it reach single headers of
# a folder it may not otherwise use (an exception to remove, not to add).
function(zorb_part target)
  cmake_parse_arguments(PARSE_ARGV 1 P "QT;APART" "FOLDER" "USES;HEADERS")
  add_library(${target} STATIC)
  set(folders ${P_FOLDER})
  set(headers ${P_HEADERS})
  foreach(lower IN LISTS P_USES)
    get_target_property(f ${lower} ZORB_FOLDERS)
    list(APPEND folders ${f})
    get_target_property(h ${lower} ZORB_HEADERS)
    if(h)
      list(APPEND headers ${h})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  list(REMOVE_DUPLICATES headers)
  set_target_properties(${target} PROPERTIES ZORB_FOLDERS "${folders}" ZORB_HEADERS "${headers}")

  set(root ${PROJECT_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(f IN LISTS folders)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${f} ${root}/${f} SYMBOLIC)
  endforeach()
  foreach(h IN LISTS headers)
    get_filename_component(d ${h} DIRECTORY)
    if(NOT d IN_LIST folders)
      file(MAKE_DIRECTORY ${root}/${d})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${h} ${root}/${h} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PRIVATE ${root})
  target_link_libraries(${target} PUBLIC zorb_settings ${P_USES})

  if(P_QT)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_link_libraries(${target} PUBLIC zorb_qt)
    if(NOT P_APART)
      target_link_libraries(zorb_gui INTERFACE ${target})
    endif()
    set_property(GLOBAL APPEND PROPERTY zorb_qt_parts ${target})
  else()
    # Qt's project setup turns the Qt code generators on for every target.
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_link_libraries(zorb_core INTERFACE ${target})
    set_property(GLOBAL APPEND PROPERTY zorb_core_parts ${target})
  endif()
endfunction()

# The include root of a part, for a program built on it.
function(zorb_include_root target part)
  target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR}/layers/${part})
endfunction()

# Sources go to a folder's part, never to the aggregates.
function(zorb_check_aggregates)
  foreach(aggregate zorb_core zorb_gui)
    get_target_property(s ${aggregate} SOURCES)
    get_target_property(i ${aggregate} INTERFACE_SOURCES)
    if(s OR i)
      message(FATAL_ERROR "Sources added to ${aggregate}: ${s} ${i}\n"
        "Add them to their folder's part (zorb_<folder> or zorb_<folder>_core, "
        "in the folder's sources-*.cmake).")
    endif()
  endforeach()
endfunction()

# zorb_module(NAME PART part SOURCES entry points...)
# The module "zorb-NAME.so" (see controls/Modules.h): the part and what it
# uses, with the entry points as its only exported symbols. It is built
# beside the program and installed in the program's modules folder.
function(zorb_module name)
  cmake_parse_arguments(PARSE_ARGV 1 M "" "PART" "SOURCES")
  set(target zorb-${name})
  add_library(${target} MODULE ${M_SOURCES})
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  zorb_include_root(${target} ${M_PART})
  target_link_libraries(${target} PRIVATE ${M_PART})
  # The static parts inside stay private to the module. Every symbol it
  # needs must be in its libraries, but for a sanitizer build, whose runtime
  # is in the program.
  target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL)
  if(NOT ZORB_SANITIZE)
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
  endif()
  set_property(GLOBAL APPEND PROPERTY zorb_modules ${target})
  install(TARGETS ${target} LIBRARY DESTINATION ${ZORB_DOSSIER_MODULES})
endfunction()
