# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the program's windows through the accessibility tree, as a screen
reader does. Usage:
  drills_atspi.py nom DESCRIPTION          name of the shown control with that description
  drills_atspi.py attend NOM [SECONDES]    waits for a shown control named NOM (prefix "~" : starts with)
  drills_atspi.py centre NOM               screen centre "x y" of the shown control named NOM
  drills_atspi.py texte NOM                text held by the shown control named NOM
  drills_atspi.py convertit "350 dg" kg    the answer, well written, typed with a comma
"""
import sys
import time

import pyatspi


def montre(acc):
    try:
        etats = acc.getState()
        return etats.contains(pyatspi.STATE_SHOWING) and etats.contains(pyatspi.STATE_VISIBLE)
    except Exception:
        return False


def parcourt(acc, profondeur=0, caches=False):
    """Every object under acc that is shown, or every one with caches."""
    if acc is None or profondeur > 40:
        return
    yield acc
    try:
        n = acc.childCount
    except Exception:
        return
    for i in range(n):
        try:
            enfant = acc.getChildAtIndex(i)
        except Exception:
            continue
        if enfant is not None and (caches or montre(enfant)):
            yield from parcourt(enfant, profondeur + 1, caches)


def controles():
    bureau = pyatspi.Registry.getDesktop(0)
    for i in range(bureau.childCount):
        app = bureau.getChildAtIndex(i)
        if app is None or app.name != "zorb":
            continue
        # The active window first, then the most recent ones: the main
        # window comes last, so a drill's own buttons win over its own.
        fenetres = [app.getChildAtIndex(j) for j in range(app.childCount)]
        fenetres = [f for f in reversed(fenetres) if f is not None and montre(f)]
        fenetres.sort(key=lambda f: not f.getState().contains(pyatspi.STATE_ACTIVE))
        for fenetre in fenetres:
            yield from parcourt(fenetre)


def correspond(acc, nom):
    if nom.startswith("~"):
        return acc.name.startswith(nom[1:])
    return acc.name == nom


def cherche(test, secondes=15.0):
    fin = time.time() + secondes
    while True:
        for acc in controles():
            try:
                if test(acc):
                    return acc
            except Exception:
                pass
        if time.time() > fin:
            return None
        time.sleep(0.2)


MASSE = {"mg": -6, "cg": -5, "dg": -4, "g": -3, "dag": -2, "hg": -1, "kg": 0, "q": 2, "t": 3}
POIDS = {"mN": -3, "cN": -2, "dN": -1, "N": 0, "daN": 1, "hN": 2, "kN": 3}


def groupe(chiffres, depuis_la_droite):
    if depuis_la_droite:
        chiffres = chiffres[::-1]
    morceaux = [chiffres[i:i + 3] for i in range(0, len(chiffres), 3)]
    if depuis_la_droite:
        return " ".join(m[::-1] for m in morceaux[::-1])
    return " ".join(morceaux)


def convertit(donnee, arrivee):
    from decimal import Decimal
    valeur, depart = donnee.split(" ")
    echelle = MASSE if depart in MASSE else POIDS
    x = Decimal(valeur).scaleb(echelle[depart] - echelle[arrivee])
    texte = format(x.normalize(), "f")
    entier, _, decimales = texte.partition(".")
    resultat = groupe(entier, True)
    if decimales:
        resultat += "," + groupe(decimales, False)
    return resultat


def main():
    commande, argument = sys.argv[1], sys.argv[2]
    if commande == "convertit":
        print(convertit(argument, sys.argv[3]))
        return
    if commande == "nom":
        acc = cherche(lambda a: a.description == argument)
    else:
        secondes = float(sys.argv[3]) if len(sys.argv) > 3 else 15.0
        acc = cherche(lambda a: correspond(a, argument), secondes)
    if acc is None:
        print(f"introuvable : {argument}", file=sys.stderr)
        sys.exit(1)
    if commande in ("nom", "attend"):
        print(acc.name)
    elif commande == "centre":
        x, y, l, h = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(x + l // 2, y + h // 2)
    elif commande == "texte":
        texte = acc.queryText()
        print(texte.getText(0, texte.characterCount))


if __name__ == "__main__":
    main()
