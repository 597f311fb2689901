// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
// The program: a thin entry point; start-up lives in shell/.
#include "shell/Demarrage.h"

int main(int argc, char* argv[]) {
  return zorb::demarrage::Lance(argc, argv);
}
