# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
# Qt's own texts in French.
target_sources(zorb_shell PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Traductions.cpp ${CMAKE_CURRENT_LIST_DIR}/Traductions.h)
