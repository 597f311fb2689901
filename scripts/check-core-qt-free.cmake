# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a core part links a Qt target or its objects refer to a Qt
# symbol. Called by the tests core_links_no_qt_* with -DLIB= and -DLINKS=.
if(LINKS MATCHES "Qt")
  message(FATAL_ERROR "the core part links Qt: ${LINKS}")
endif()
execute_process(COMMAND nm -C --undefined-only ${LIB} OUTPUT_VARIABLE undefined RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIB}")
endif()
string(REGEX MATCHALL "[^\n]*(Q[A-Z][A-Za-z]+::|qt_|QtPrivate)[^\n]*" qt_symbols "${undefined}")
if(qt_symbols)
  message(FATAL_ERROR "the core part refers to Qt symbols:\n${qt_symbols}")
endif()
message(STATUS "${LIB} is free of Qt")
