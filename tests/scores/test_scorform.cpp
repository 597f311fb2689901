// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
// The champions window and its grid, offscreen.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "common/Commune.h"
#include "controls/Texte.h"
#include "scores/ImpGrid.h"
#include "scores/Uscore.h"

using zorb::TImpGrid;
using zorb::TScorForm;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares as no bytes.
QByteArray LitOctets(const QString& chemin) {
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// Replaces the whole file with the given bytes.
void EcritOctets(const QString& chemin, const QByteArray& octets) {
  QFile f(chemin);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(octets);
}

// Answers the next message box with the button whose text is `bouton`, and
// keeps its title and text.
struct Reponse {
  QString titre;
  QString texte;
  QStringList boutons;
};
// The zero-delay timer runs once the event loop turns again, that is, inside the box's own loop.
// If no modal box is up yet, the function schedules itself again. It records the title, the text
// and every button's text in order, and clicks the button that matches. vue must stay alive until
// the box has been answered.
void RepondA(const QString& bouton, Reponse* vue) {
  QTimer::singleShot(0, [bouton, vue] {
    auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!boite) {
      RepondA(bouton, vue);  // not up yet
      return;
    }
    vue->titre = boite->windowTitle();
    vue->texte = boite->text();
    for (QAbstractButton* b : boite->buttons()) {
      vue->boutons << b->text();
      if (b->text() == bouton) b->click();
    }
  });
}

// Lists a column's texts from row 1 down, dropping empty cells at the end, so the list holds only
// the entries.
QStringList Colonne(const TImpGrid& g, int colonne) {
  QStringList textes;
  for (int r = 1; r < g.RowCount(); ++r) textes << g.Cells(colonne, r);
  while (!textes.isEmpty() && textes.back().isEmpty()) textes.removeLast();
  return textes;
}

}  // namespace

class TestScorForm : public QObject {
  Q_OBJECT

private:
  // One temporary directory shared by every test slot; init deletes the scores file in it before
  // each slot.
  QTemporaryDir m_dir;
  QString m_fichier;

  // Sets the pupil and score that the window adds to the table, through the shared state in
  // commune::Etat.
  void Eleve(const char* nom, std::int32_t score) {
    commune::Etat().NomEleve = nom;
    commune::Etat().PrenomEleve = "Marie";
    commune::Etat().Score = score;
  }

private slots:
  // Runs before each slot. It resets the shared state, removes the scores file, points the state
  // at that path, and forgets the error already reported, so each slot can see the error box
  // again.
  void init() {
    commune::ReinitialiseEtat();
    m_fichier = m_dir.filePath(QStringLiteral("ZORB.SCO"));
    QFile::remove(m_fichier);
    commune::Etat().FichierScores = QFile::encodeName(m_fichier).toStdString();
    TScorForm::OublieErreurSignalee();
  }

  // SetHCol is given two titles, so column 2 keeps no title. SaveToFile then writes only the
  // non-empty cells, row by row.
  void grilleTitresEtFichier() {
    TImpGrid g;
    g.SetColCount(3);
    g.SetRowCount(11);
    g.SetCells(0, 4, QStringLiteral("reste"));
    g.SetHCol({QStringLiteral("          Nom"), QStringLiteral("        Prénom")});
    g.SetHRow({QString()});
    QCOMPARE(g.Cells(0, 4), QString());  // emptied by the one empty row title
    QCOMPARE(g.Cells(2, 0), QString());  // no third column title
    g.SetCells(0, 1, QStringLiteral("TEST"));
    g.SetCells(2, 1, QStringLiteral("180"));
    g.SetCells(2, 5, QStringLiteral("a,b"));
    QVERIFY(g.SaveToFile(m_fichier));
    QCOMPARE(LitOctets(m_fichier),
             QByteArray("3,11\r\n0,0,          Nom\r\n1,0,        Pr\xE9nom\r\n"
                        "0,1,TEST\r\n2,1,180\r\n2,5,a,b\r\n"));

    TImpGrid h;
    h.SetColCount(2);
    h.SetRowCount(2);
    // LoadFromFile takes its size from the file's first line, so the 2 by 2 grid becomes 3 by 11.
    h.LoadFromFile(m_fichier);
    QCOMPARE(h.ColCount(), 3);
    QCOMPARE(h.RowCount(), 11);
    QCOMPARE(h.Cells(1, 0), QStringLiteral("        Prénom"));
    QCOMPARE(h.Cells(2, 5), QStringLiteral("a,b"));
    QCOMPARE(h.CellValue(2, 1), 180.0);
    // An empty cell's value is 0, not an error.
    QCOMPARE(h.CellValue(1, 1), 0.0);
    h.SetCells(2, 1, QStringLiteral("12a"));
    try {
      (void)h.CellValue(2, 1);
      QFAIL("no error");
    } catch (const zorb::EErrorInCell& e) {
      QCOMPARE(zorb::VersQString(e.what()),
               QStringLiteral("Erreur à la position: 3 en cellule [2, 1]."));
    }

    // A missing file throws EFileNotFound, whose message holds the path.
    const QString absent = m_dir.filePath(QStringLiteral("absent.sco"));
    try {
      h.LoadFromFile(absent);
      QFAIL("no error");
    } catch (const zorb::EFileNotFound& e) {
      QCOMPARE(zorb::VersQString(e.what()),
               QStringLiteral("Fichier ") + absent + QStringLiteral(" non trouvé"));
    }
  }

  // FormActivate reads the file, which is absent here, lays out the titles and adds the current
  // pupil as the only entry.
  void premiereEntreeEtDeuxOuvertures() {
    TScorForm f;
    f.setFichier(m_fichier);
    Eleve("DUPONT", 30);
    QVERIFY(f.FormActivate());
    QCOMPARE(Colonne(*f.ImpGrid1(), 2), QStringList{QStringLiteral("30")});
    QCOMPARE(f.ImpGrid1()->Cells(0, 1), QStringLiteral("DUPONT"));
    QCOMPARE(f.ImpGrid1()->Cells(1, 1), QStringLiteral("Marie"));
    QCOMPARE(f.ImpGrid1()->Cells(0, 0), QStringLiteral("          Nom"));

    // Again later in the run: still one entry, with the new score.
    EcritOctets(m_fichier, "3,11\r\n0,1,AUTRE\r\n1,1,Luc\r\n2,1,45\r\n");
    // After the file is replaced, each showing reads it again and shows the pupil once with the
    // latest score, 40. No row is left for the earlier 60, and showing never writes the file.
    Eleve("DUPONT", 60);
    f.show();
    f.hide();
    Eleve("DUPONT", 40);
    f.show();
    QCOMPARE(Colonne(*f.ImpGrid1(), 0),
             (QStringList{QStringLiteral("AUTRE"), QStringLiteral("DUPONT")}));
    QCOMPARE(Colonne(*f.ImpGrid1(), 2), (QStringList{QStringLiteral("45"), QStringLiteral("40")}));
    QCOMPARE(LitOctets(m_fichier),
             QByteArray("3,11\r\n0,1,AUTRE\r\n1,1,Luc\r\n2,1,45\r\n"));  // shown, not written
  }

  void fermetureEnregistre() {
    TScorForm f;
    f.setFichier(m_fichier);
    Eleve("DUPONT", 15);
    // Closing writes the titles followed by the pupil as the first entry.
    QVERIFY(f.EnregistreEnFermant());
    QCOMPARE(LitOctets(m_fichier),
             QByteArray("3,11\r\n0,0,          Nom\r\n1,0,        Pr\xE9nom\r\n2,0,      Score\r\n"
                        "0,1,DUPONT\r\n1,1,Marie\r\n2,1,15\r\n"));

    // The main window's reload adds to the grid without clearing it.
    f.ImpGrid1()->SetCells(0, 5, QStringLiteral("garde"));
    const fichiers::Resultat recharge = f.RechargeDepuisFichier();
    // A clean reload succeeds with an empty message.
    QVERIFY(recharge);
    QCOMPARE(recharge.message, QString());
    QCOMPARE(f.ImpGrid1()->Cells(0, 5), QStringLiteral("garde"));

    // A damaged file is healed at closing: the rows read before the damage
    // plus the pupil; the damaged bytes are kept aside, never replaced by a
    // later copy.
    const QByteArray abime("3,11\r\n0,1,A\r\n2,1,20\r\nx,2,B\r\n0,3,C\r\n");
    // Done twice. The reload fails with a message naming the path, the damage, the repair at
    // closing and the reason. Closing then writes the rows read before the bad line (A with 20)
    // plus the pupil in row 2. Each pass adds one ZORB.SCO.endommage-* copy holding exactly the
    // damaged bytes, so there are two after the second pass.
    for (int fois = 1; fois <= 2; ++fois) {
      EcritOctets(m_fichier, abime);
      const fichiers::Resultat lu = f.RechargeDepuisFichier();
      QVERIFY(!lu);
      const QString& erreur = lu.message;
      QVERIFY2(erreur.contains(m_fichier) && erreur.contains(QStringLiteral("endommagé")) &&
                   erreur.contains(QStringLiteral("réparé à la fermeture")) &&
                   erreur.contains(QStringLiteral("'x' n'est pas une valeur entière correcte")),
               qPrintable(erreur));
      QVERIFY(f.EnregistreEnFermant());
      QCOMPARE(LitOctets(m_fichier),
               QByteArray("3,11\r\n0,0,          Nom\r\n1,0,        Pr\xE9nom\r\n2,0,      "
                          "Score\r\n0,1,A\r\n2,1,20\r\n0,2,DUPONT\r\n1,2,Marie\r\n2,2,15\r\n"));
      const QStringList gardes =
          QDir(m_dir.path())
              .entryList({QStringLiteral("ZORB.SCO.endommage-*")}, QDir::Files, QDir::Name);
      QCOMPARE(gardes.size(), fois);
      for (const QString& garde : gardes) QCOMPARE(LitOctets(m_dir.filePath(garde)), abime);
    }

    // A score that is not a number drops that entry only, and is kept aside.
    for (const QString& garde : QDir(m_dir.path()).entryList({QStringLiteral("ZORB.SCO.*")}))
      QFile::remove(m_dir.filePath(garde));
    // The entry scored "2x" is dropped. The pupil with 15 then sorts ahead of B with 7, and one
    // copy of the bad file is kept.
    EcritOctets(m_fichier, "3,11\r\n0,1,A\r\n2,1,2x\r\n0,2,B\r\n2,2,7\r\n");
    QVERIFY(f.EnregistreEnFermant());
    QVERIFY(
        LitOctets(m_fichier).endsWith("0,1,DUPONT\r\n1,1,Marie\r\n2,1,15\r\n0,2,B\r\n2,2,7\r\n"));
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("ZORB.SCO.endommage-*")}).size(), 1);

    // A file that cannot be read at all is not damaged: it stays as it is.
    QFile::remove(m_fichier);
    // A directory in the file's place cannot be read, so closing returns false and leaves the
    // directory where it is.
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("ZORB.SCO")));
    QVERIFY(!f.EnregistreEnFermant());
    QVERIFY(QFileInfo(m_fichier).isDir());
    QVERIFY(QDir(m_dir.path()).rmdir(QStringLiteral("ZORB.SCO")));
  }

  // Each fault of the scores file, as every reader at the window's edge
  // tells it: before the window exists, at the main window's activation and
  // when the window is shown. %1 is the file's path.
  void defautsDuFichier_data() {
    // "sorte" says what is put at the path: nothing, a file with "octets", or a directory. An
    // empty "message" means the file is sound; otherwise %1 stands for the path.
    QTest::addColumn<QString>("sorte");
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QString>("message");
    const QString endommage = QStringLiteral(
        "Le fichier des scores %1 est endommagé :\n%2\n\nIl sera réparé à la fermeture du "
        "logiciel ; le fichier endommagé sera gardé à côté, sous le nom ZORB.SCO.endommage-…");
    QTest::newRow("absent") << QStringLiteral("absent") << QByteArray() << QString();
    QTest::newRow("sain") << QStringLiteral("fichier") << QByteArray("3,11\r\n0,1,A\r\n")
                          << QString();
    QTest::newRow("dossier à sa place")
        << QStringLiteral("dossier") << QByteArray()
        << QStringLiteral("Le fichier des scores %1 ne peut pas être lu.\n\nFichier %1 non trouvé");
    QTest::newRow("entier illisible")
        << QStringLiteral("fichier") << QByteArray("3,11\r\n0,1,A\r\nx,2,B\r\n")
        << endommage.arg(QStringLiteral("%1"),
                         QStringLiteral("'x' n'est pas une valeur entière correcte"));
    QTest::newRow("hors de la grille")
        << QStringLiteral("fichier") << QByteArray("3,11\r\n0,40,B\r\n")
        << endommage.arg(QStringLiteral("%1"), QStringLiteral("Indice de grille hors limites"));
  }

  void defautsDuFichier() {
    QFETCH(QString, sorte);
    QFETCH(QByteArray, octets);
    QFETCH(QString, message);
    if (sorte == QStringLiteral("dossier")) QVERIFY(QDir(m_dir.path()).mkdir(m_fichier));
    if (sorte == QStringLiteral("fichier")) EcritOctets(m_fichier, octets);
    // Removes the directory made for the "dossier" row once the row ends; for the other rows there
    // is no directory to remove.
    const auto range = qScopeGuard([this] { QDir(m_dir.path()).rmdir(m_fichier); });
    const QString attendu = message.isEmpty() ? QString() : message.arg(m_fichier);
    TScorForm f;
    f.setFichier(m_fichier);
    // The three readers must agree: VerifieFichier before any window, the reload done at the main
    // window's activation, and FormActivate.
    const fichiers::Resultat lus[] = {TScorForm::VerifieFichier(m_fichier),
                                      f.RechargeDepuisFichier(), f.FormActivate()};
    for (const fichiers::Resultat& lu : lus) {
      QCOMPARE(lu.ok, attendu.isEmpty());
      QCOMPARE(lu.message, attendu);
    }
  }

  // A watcher timer clicks the first button of any modal box every 20 ms and counts the boxes.
  // Showing the window must raise exactly one "Erreur" box naming the path and the reason. The
  // grid keeps the entry read before the line outside the grid.
  void fichierAbimeMontreLErreurUneFoisEtGardeLeDebut() {
    EcritOctets(m_fichier, "3,11\r\n0,1,A\r\n2,1,20\r\n0,40,B\r\n");
    TScorForm f;
    f.setFichier(m_fichier);
    int boites = 0;
    QString texte;
    QTimer veille;
    connect(&veille, &QTimer::timeout, [&] {
      if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        ++boites;
        texte = boite->text();
        QCOMPARE(boite->windowTitle(), QStringLiteral("Erreur"));
        boite->buttons().first()->click();
      }
    });
    veille.start(20);
    f.show();
    QTRY_COMPARE(boites, 1);
    QVERIFY(texte.contains(QStringLiteral("Indice de grille hors limites")));
    QVERIFY(texte.contains(m_fichier));
    QCOMPARE(f.ImpGrid1()->Cells(0, 1), QStringLiteral("A"));
    QCOMPARE(f.ImpGrid1()->Cells(2, 1), QStringLiteral("20"));
    // Shown again in the same run: the table, not the box.
    f.hide();
    f.show();
    QTest::qWait(200);
    QCOMPARE(boites, 1);
  }

  // Columns: the modifiers held, the click point, the button to answer with (empty when no
  // question may appear), whether the file ends up erased, and whether the gesture is the Menu key
  // instead of a right click. (200,265) lies in the erase corner and (150,265) does not; without
  // Alt no question is asked.
  void gesteDEffacement_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("touches");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<bool>("efface");
    QTest::addColumn<bool>("clavier");
    const QPoint coin(200, 265);
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    QTest::newRow("confirme") << ctrlAlt << coin << QStringLiteral("&Oui") << true << false;
    QTest::newRow("avec Maj aussi")
        << (ctrlAlt | Qt::ShiftModifier) << coin << QStringLiteral("&Oui") << true << false;
    QTest::newRow("refuse") << ctrlAlt << coin << QStringLiteral("&Non") << false << false;
    QTest::newRow("sans Alt") << Qt::KeyboardModifiers(Qt::ControlModifier) << coin << QString()
                              << false << false;
    QTest::newRow("au clavier, Ctrl+Alt+Menu")
        << ctrlAlt << coin << QStringLiteral("&Oui") << true << true;
    QTest::newRow("hors du coin") << ctrlAlt << QPoint(150, 265) << QString() << false << false;
  }

  void gesteDEffacement() {
    QFETCH(Qt::KeyboardModifiers, touches);
    QFETCH(QPoint, point);
    QFETCH(QString, reponse);
    QFETCH(bool, efface);
    QFETCH(bool, clavier);
    const QByteArray avant("3,11\r\n0,1,A\r\n1,1,a\r\n2,1,70\r\n");
    EcritOctets(m_fichier, avant);
    Eleve("DUPONT", 30);
    TScorForm f;
    f.setFichier(m_fichier);
    f.show();
    QCOMPARE(Colonne(*f.ImpGrid1(), 2), (QStringList{QStringLiteral("70"), QStringLiteral("30")}));

    Reponse vue;
    if (!reponse.isEmpty()) RepondA(reponse, &vue);
    if (clavier) {
      // The Menu key acts on the current cell, so the cell is put in row 10, column 2, the
      // bottom-right corner.
      f.ImpGrid1()->setCurrentCell(10, 2);
      QTest::keyClick(f.ImpGrid1(), Qt::Key_Menu, touches);
    } else {
      // Grid coordinates: the grid has no frame nor headers.
      QTest::mouseClick(f.ImpGrid1()->viewport(), Qt::RightButton, touches, point);
    }
    if (!reponse.isEmpty()) {
      QTRY_COMPARE(vue.titre, QStringLiteral("Avertissement"));
      QCOMPARE(vue.texte, QStringLiteral("Voulez-vous vraiment effacer les scores"));
      QCOMPARE(vue.boutons, (QStringList{QStringLiteral("&Oui"), QStringLiteral("&Non")}));
    }
    // Erasing writes only the titles and empties the table, the current pupil included. The pupil
    // returns at the next showing.
    if (efface) {
      QCOMPARE(
          LitOctets(m_fichier),
          QByteArray("3,11\r\n0,0,          Nom\r\n1,0,        Pr\xE9nom\r\n2,0,      Score\r\n"));
      QCOMPARE(Colonne(*f.ImpGrid1(), 2), QStringList());
      f.hide();
      f.show();  // the pupil comes back at the next opening
      QCOMPARE(Colonne(*f.ImpGrid1(), 2), QStringList{QStringLiteral("30")});
    } else {
      QCOMPARE(LitOctets(m_fichier), avant);
      QCOMPARE(Colonne(*f.ImpGrid1(), 2),
               (QStringList{QStringLiteral("70"), QStringLiteral("30")}));
    }
  }

  // An erase that cannot be written says so, and the table stays as the
  // file still has it.
  void effacementNonEnregistre() {
    const QByteArray avant("3,11\r\n0,1,A\r\n1,1,a\r\n2,1,70\r\n");
    EcritOctets(m_fichier, avant);
    // Read-only permissions make the erase's write fail.
    QVERIFY(QFile::setPermissions(m_fichier, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    TScorForm f;
    f.setFichier(m_fichier);
    f.show();
    // Answers "Oui" to the question, then "OK" to what follows.
    QStringList titres;
    QString texte;
    QTimer guet;
    guet.setInterval(10);
    // Answers each visible box as it appears: "&Oui" to the question, then "OK" to the error. The
    // last box's text is kept.
    connect(&guet, &QTimer::timeout, &f, [&] {
      auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!boite || !boite->isVisible()) return;
      titres << boite->windowTitle();
      texte = boite->text();
      for (QAbstractButton* b : boite->buttons())
        if (b->text() == QStringLiteral("&Oui") || b->text() == QStringLiteral("OK")) b->click();
    });
    guet.start();
    f.ImpGrid1()->setCurrentCell(10, 2);
    QTest::keyClick(f.ImpGrid1(), Qt::Key_Menu, Qt::ControlModifier | Qt::AltModifier);
    guet.stop();
    QCOMPARE(titres, (QStringList{QStringLiteral("Avertissement"), QStringLiteral("Erreur")}));
    QVERIFY2(texte.contains(QStringLiteral("en lecture seule")), qPrintable(texte));
    // No pupil is set in this slot, so the table still shows only the file's single entry.
    QCOMPARE(Colonne(*f.ImpGrid1(), 2), QStringList{QStringLiteral("70")});
    // Write permission is given back before the bytes are compared, so the temporary directory can
    // be removed afterwards.
    QVERIFY(QFile::setPermissions(m_fichier, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(LitOctets(m_fichier), avant);
  }

  void zoneDEffacement() {
    const QRect grille(8, 8, 274, 276);
    // For this grid rectangle the zone starts at x 191 and y 259; one less on either axis falls
    // outside it.
    QVERIFY(TScorForm::DansZoneEffacement(grille, 191, 259));
    QVERIFY(!TScorForm::DansZoneEffacement(grille, 190, 259));
    QVERIFY(!TScorForm::DansZoneEffacement(grille, 191, 258));
  }

  // Checks the title, the fixed size, the accessible names, the initial focus on the grid and the
  // absence of minimise and maximise buttons. Tab then moves to the button, and Return on it
  // closes the window.
  void clavierEtNoms() {
    TScorForm f;
    f.setFichier(m_fichier);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(f.windowTitle(), QStringLiteral("Les champions !"));
    QCOMPARE(f.size(), QSize(290, 325));
    QCOMPARE(f.ImpGrid1()->accessibleName(), QStringLiteral("Tableau des champions"));
    QVERIFY(!f.BitBtn1()->accessibleName().isEmpty());
    QVERIFY(f.ImpGrid1()->hasFocus());
    QVERIFY(!(f.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // The current cell starts on the first entry and never goes into the
    // title row, neither from the keyboard nor with the mouse.
    QCOMPARE(f.ImpGrid1()->currentRow(), 1);
    QTest::keyClick(f.ImpGrid1(), Qt::Key_Right);
    QTest::keyClick(f.ImpGrid1(), Qt::Key_Up);
    QTest::keyClick(f.ImpGrid1(), Qt::Key_PageUp);
    QCOMPARE(f.ImpGrid1()->currentRow(), 1);
    QCOMPARE(f.ImpGrid1()->currentColumn(), 1);
    // A click at (20,10) lands in the title row; the current row must stay on 1.
    QTest::mouseClick(f.ImpGrid1()->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    QCOMPARE(f.ImpGrid1()->currentRow(), 1);
    QTest::keyClick(&f, Qt::Key_Tab);
    QVERIFY(f.BitBtn1()->hasFocus());
    QTest::keyClick(f.BitBtn1(), Qt::Key_Return);
    QVERIFY(!f.isVisible());

    // A picture of the window with a few entries, to look at.
    if (qEnvironmentVariableIsSet("ZORB_CAPTURE")) {
      // Only when ZORB_CAPTURE is set: three entries are written and the pupil is added, then a
      // picture of the window is saved to the path in that variable.
      EcritOctets(m_fichier,
                  "3,11\r\n0,1,MARTIN\r\n1,1,L\xE9o\r\n2,1,420\r\n0,2,BERNARD\r\n"
                  "1,2,Chlo\xE9\r\n2,2,315\r\n0,3,PETIT\r\n1,3,Ana\xEFs\r\n2,3,90\r\n");
      Eleve("DUPONT", 150);
      f.show();
      f.grab().save(qEnvironmentVariable("ZORB_CAPTURE"));
    }
  }
};

QTEST_MAIN(TestScorForm)
#include "test_scorform.moc"
