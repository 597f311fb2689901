# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
# The class folder setting.
target_sources(zorb_shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DossierClasse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DossierClasse.h
  ${CMAKE_CURRENT_LIST_DIR}/UmenuClasse.cpp
)
