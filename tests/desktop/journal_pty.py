# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
"""Gives a program a terminal to write a file into, and copies what it writes
to FICHIER as it comes: a program that buffers its writes to a plain file
writes each line at once to a terminal. Usage:
  journal_pty.py FICHIER CHEMIN   writes the terminal's path into CHEMIN,
                                  then copies until killed
"""
import os
import pty
import sys


def main():
    fichier, chemin = sys.argv[1], sys.argv[2]
    maitre, esclave = pty.openpty()
    # Plain text out: no line-end translation, no echo.
    import termios
    attributs = termios.tcgetattr(esclave)
    attributs[1] &= ~termios.OPOST
    attributs[3] &= ~termios.ECHO
    termios.tcsetattr(esclave, termios.TCSANOW, attributs)
    with open(chemin + ".tmp", "w") as f:
        f.write(os.ttyname(esclave))
    os.rename(chemin + ".tmp", chemin)
    with open(fichier, "ab", buffering=0) as sortie:
        while True:
            try:
                morceau = os.read(maitre, 65536)
            except OSError:
                return
            if not morceau:
                return
            sortie.write(morceau)


if __name__ == "__main__":
    main()
