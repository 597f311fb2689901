#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a source of the core holds a literal with a character beyond
ASCII that is not converted to code page 1252 while compiling.

The core keeps its texts in code page 1252, as the files are; its sources are
UTF-8, so such a literal is written CP1252("...") (common/Cp1252.h), adjacent
pieces all inside the one CP1252( ), or with escapes. A u8"..." literal says
it is UTF-8 on purpose (a file kept in UTF-8, such as the grade history)."""
import re
import sys

LITTERAL = rb'(?:u8|u|U|L)?"(?:[^"\\\n]|\\.)*"'
CARACTERE = rb"(?:u8|u|U|L)?'(?:[^'\\\n]|\\.)+'"
COMMENTAIRE = rb'//[^\n]*|/\*.*?\*/'
MORCEAUX = re.compile(rb'(?P<l>' + LITTERAL + rb')|(?P<c>' + CARACTERE + rb')|(?P<m>' +
                      COMMENTAIRE + rb')', re.S)
BLANC = re.compile(rb'(?:\s|' + COMMENTAIRE + rb')*', re.S)


def fautes(chemin):
    texte = open(chemin, 'rb').read()
    # Literals, character constants and comments in the order they come, so
    # that a "//" inside a literal is not taken for a comment.
    jetons = [m for m in MORCEAUX.finditer(texte) if m.group('m') is None]
    resultat = []
    i = 0
    while i < len(jetons):
        m = jetons[i]
        ligne = texte.count(b'\n', 0, m.start()) + 1
        if m.group('c') is not None:
            if any(o >= 0x80 for o in m.group('c')):
                resultat.append(ligne)
            i += 1
            continue
        # A group of adjacent string literals, joined by the compiler.
        j = i
        while (j + 1 < len(jetons) and jetons[j + 1].group('l') is not None and
               BLANC.fullmatch(texte, jetons[j].end(), jetons[j + 1].start())):
            j += 1
        utf8 = all(jetons[k].group('l').startswith(b'u8') for k in range(i, j + 1))
        if not utf8 and any(o >= 0x80 for k in range(i, j + 1) for o in jetons[k].group('l')):
            avant = re.sub(COMMENTAIRE, b'', texte[max(0, m.start() - 200):m.start()], flags=re.S)
            apres = texte[jetons[j].end():jetons[j].end() + 200]
            if not (avant.rstrip().endswith(b'CP1252(') and BLANC.match(apres) and
                    apres[BLANC.match(apres).end():].startswith(b')')):
                resultat.append(ligne)
        i = j + 1
    return resultat


def main():
    rate = False
    chemins = [c for c in sys.argv[1:] if c.endswith(('.cpp', '.h'))]
    for chemin in chemins:
        for ligne in fautes(chemin):
            print(f'{chemin}:{ligne}: literal beyond ASCII outside CP1252( )')
            rate = True
    if rate:
        return 1
    print(f'{len(chemins)} core sources keep their texts in code page 1252')
    return 0


if __name__ == '__main__':
    sys.exit(main())
