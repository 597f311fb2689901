# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line (help and version).
target_sources(zorb_shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/LigneCommande.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LigneCommande.h
)
