# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
target_sources(zorb_controls PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Texte.cpp)
