# SPDX-FileCopyrightText: 2026 Editions ORBASTEL
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader finds in the program, read through the accessibility
tree (AT-SPI). Usage:
  lecteur_atspi.py ecoute FICHIER      writes one line per focus change, as a
                                       screen reader announces it: name and
                                       description of the object that takes
                                       the focus (runs until killed)
  lecteur_atspi.py focus               role and name of the focused objects
  lecteur_atspi.py cache TEXTE         fails when TEXTE is readable anywhere
                                       in the active window, shown or hidden
  lecteur_atspi.py voisins             fails when two neighbouring controls
                                       of the active window share a name
  lecteur_atspi.py entetes NOM         headers of the table named NOM
"""
import sys
import time

import pyatspi

sys.path.insert(0, __import__("os").path.dirname(__file__))
from drills_atspi import montre, parcourt  # noqa: E402


def application():
    bureau = pyatspi.Registry.getDesktop(0)
    for i in range(bureau.childCount):
        app = bureau.getChildAtIndex(i)
        if app is not None and app.name == "zorb":
            return app
    return None


def tout(acc):
    """Every object under acc, shown or not."""
    return parcourt(acc, caches=True)


def textes(acc):
    morceaux = []
    for lire in (lambda: acc.name, lambda: acc.description):
        try:
            morceaux.append(lire() or "")
        except Exception:
            pass
    try:
        t = acc.queryText()
        morceaux.append(t.getText(0, t.characterCount))
    except Exception:
        pass
    return morceaux


def fenetre_active():
    app = application()
    if app is None:
        return None
    for i in range(app.childCount):
        f = app.getChildAtIndex(i)
        if f is not None and f.getState().contains(pyatspi.STATE_ACTIVE):
            return f
    return None


def ecoute(fichier):
    sortie = open(fichier, "a", encoding="utf-8", buffering=1)

    def annonce(evenement):
        try:
            if evenement.detail1 != 1:
                return
            src = evenement.source
            app = src.getApplication()
            if app is None or app.name != "zorb":
                return
            sortie.write(f"{src.getRoleName()}|{src.name}|{src.description}\n")
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(annonce, "object:state-changed:focused")
    # As a screen reader does: the program then reports changes of names and
    # descriptions, which keeps what is read here up to date.
    pyatspi.Registry.registerEventListener(
        lambda _: None, "object:property-change:accessible-name",
        "object:property-change:accessible-description")
    pyatspi.Registry.start()


def main():
    commande = sys.argv[1]
    if commande == "ecoute":
        ecoute(sys.argv[2])
        return
    app = None
    for _ in range(50):
        app = application()
        if app is not None:
            break
        time.sleep(0.2)
    if app is None:
        print("programme introuvable", file=sys.stderr)
        sys.exit(1)
    if commande == "focus":
        for acc in tout(app):
            try:
                if acc.getState().contains(pyatspi.STATE_FOCUSED):
                    print(f"{acc.getRoleName()}|{acc.name}")
            except Exception:
                pass
    elif commande == "cache":
        cherche = sys.argv[2]
        trouve = False
        for acc in tout(fenetre_active()):
            for t in textes(acc):
                if cherche in t:
                    print(f"lisible : {acc.getRoleName()} « {t} »", file=sys.stderr)
                    trouve = True
        sys.exit(1 if trouve else 0)
    elif commande == "voisins":
        fenetre = fenetre_active()
        if fenetre is None:
            print("aucune fenêtre active", file=sys.stderr)
            sys.exit(1)
        controles = []
        for acc in tout(fenetre):
            try:
                etats = acc.getState()
                if montre(acc) and etats.contains(pyatspi.STATE_FOCUSABLE) and acc.name:
                    controles.append(acc.name)
            except Exception:
                pass
        print(" / ".join(controles))
        doubles = [a for a, b in zip(controles, controles[1:]) if a == b]
        if doubles:
            print(f"noms répétés : {doubles}", file=sys.stderr)
            sys.exit(1)
    elif commande == "entetes":
        for acc in tout(app):
            if acc.name != sys.argv[2]:
                continue
            table = acc.queryTable()
            colonnes = []
            for c in range(table.nColumns):
                entete = table.getColumnHeader(c)
                colonnes.append(entete.name if entete is not None else table.getColumnDescription(c))
            lignes = [table.getRowDescription(r) for r in range(table.nRows)]
            print("colonnes:" + "|".join(colonnes))
            print("lignes:" + "|".join(lignes))
            return
        sys.exit(1)


if __name__ == "__main__":
    main()
