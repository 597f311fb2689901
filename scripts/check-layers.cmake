# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.25)
# Compiles an include of each header of the project with the include root of
# one part (-DROOT=): the headers of the folders it may use (-DALLOWED=, and
# the single headers of -DHEADERS=) must be found, every other header must
# fail to be found. Called by the tests layers_* with -DCXX= -DSOURCE_DIR=
# -DWORK_DIR= as well.
set(folders common controls help scores exercises shell)
file(MAKE_DIRECTORY ${WORK_DIR})
set(faults "")
foreach(folder IN LISTS folders)
  file(GLOB headers RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h)
  foreach(header IN LISTS headers)
    if(folder IN_LIST ALLOWED OR header IN_LIST HEADERS)
      set(expected found)
    else()
      set(expected missing)
    endif()
    file(WRITE ${WORK_DIR}/include.cpp "#include \"${header}\"\n")
    execute_process(COMMAND ${CXX} -std=c++20 -E -I${ROOT} ${WORK_DIR}/include.cpp
      RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
    # g++: "shell/Umenu.h: No such file"; clang++: "'shell/Umenu.h' file not found"
    if(err MATCHES "${header}'?:? (No such file|file not found)")
      set(actual missing)
    else()
      set(actual found)
    endif()
    if(expected STREQUAL "missing" AND rc EQUAL 0)
      string(APPEND faults "  ${header}: compiled although its folder is above\n")
    elseif(NOT expected STREQUAL actual)
      string(APPEND faults "  ${header}: ${actual}, should be ${expected}\n")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Include root ${ROOT} (may use: ${ALLOWED} ${HEADERS}):\n${faults}")
endif()
message(STATUS "Only ${ALLOWED} ${HEADERS} reachable from ${ROOT}")
