// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
// The drill windows driven through their own handlers, with scripted draws.
#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

#include "common/Aide.h"
#include "common/Aleatoire.h"
#include "common/Commune.h"
#include "controls/FontImag.h"
#include "controls/SlideBar.h"
#include "controls/Unites.h"
#include "controls/WinPanel.h"
#include "exercises/Tables.h"
#include "exercises/UTabMasse.h"
#include "exercises/UTabPoids.h"
#include "exercises/U_g.h"
#include "exercises/U_masse.h"
#include "exercises/U_poids.h"
#include "shell/Traductions.h"

using commune::Etat;
using commune::TirageScripte;

namespace {

// Draws of a level-1 mass question "350 dg" asked in kg, then its picture.
const std::vector<int> Masse350dg{34, 0, 0};
// Level 2: 5 g asked in mg (expected "5 000"), then its picture.
const std::vector<int> Masse5gEnMg{4, 3, 0, 0};
// Weight, level 1: 40 daN asked in N (expected "400"), then its picture.
const std::vector<int> Poids40daN{3, 4, 0};
// Weight, level 3: 1.0 mN asked in kN (expected "0.000 001"), then its picture.
const std::vector<int> Poids1mNEnkN{0, 0, 6, 0};

void Tape(QWidget* w, const QString& texte) {
  QTest::keyClicks(w, texte);
}
void Entree(QWidget* w) {
  QTest::keyClick(w, Qt::Key_Return);
}

}  // namespace

class TestExercices : public QObject {
  Q_OBJECT
private slots:
  void init() {
    commune::ReinitialiseEtat();
    Etat().NomEleve = "DUPONT";
    Etat().PrenomEleve = "Marie";
  }

  void ouvertureEtRouteDUnExercice() {
    TirageScripte alea(Masse350dg);
    TM_Form m(alea);
    m.show();
    QCOMPARE(m.P_nom->text(), QStringLiteral(" DUPONT Marie"));
    QCOMPARE(m.P_nom->textFormat(), Qt::PlainText);  // names typed by the pupil
    QCOMPARE(m.P_justes->text(), QStringLiteral(" Juste : 0/0"));
    QCOMPARE(m.P_score->text(), QStringLiteral(" Score : 0"));
    QCOMPARE(m.P_niveau->text(), QStringLiteral(" Niveau I"));
    QCOMPARE(m.Question().Niveau, 1);
    QCOMPARE(m.Unite1->Unite(), QStringLiteral("350 dg"));
    QCOMPARE(m.Unite2->Unite(), QStringLiteral("kg"));
    QVERIFY(m.edit1->isEnabled() && !m.BBConf->isEnabled() && !m.BBCont->isEnabled());
    QVERIFY(!m.WinPanel1->isVisible());

    // Enter in an empty field judges nothing.
    Entree(m.edit1);
    QCOMPARE(Etat().NbExercices, 0);
    // Only the characters of a number are typed; a comma becomes a point.
    Tape(m.edit1, QStringLiteral("a-+0,0x35"));
    QCOMPARE(m.edit1->text(), QStringLiteral("0.035"));
    // Pasting would bypass the filter: refused.
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    QTest::keyClick(m.edit1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m.edit1->text(), QStringLiteral("0.035"));
    QVERIFY(m.BBConf->isEnabled());
    Entree(m.edit1);
    QCOMPARE(m.WinPanel1->Titre(), QStringLiteral("C'est juste !"));
    QCOMPARE(m.WinPanel1->Caption(), QStringLiteral("Bravo !"));
    QVERIFY(m.WinPanel1->isVisible() && !m.U_rep->isVisible());
    QCOMPARE(m.P_justes->text(), QStringLiteral(" Juste : 1/1"));
    QCOMPARE(m.P_score->text(), QStringLiteral(" Score : 15"));
    QVERIFY(!m.edit1->isEnabled() && !m.BBConf->isEnabled() && m.BBCont->isEnabled());
    QCOMPARE(Etat().JustesNiveau[1], 1);
    // The help button asks for this drill's section of the help text.
    QSignalSpy aide(&m, &exercices::TExercice::AideDemandee);
    m.BBAideClick();
    QCOMPARE(aide.size(), 1);
    QCOMPARE(aide.at(0).at(0).value<commune::SectionAide>(), commune::SectionAide::Masse);
  }

  void niveauDeuxJustePuisMalEcrit() {
    TirageScripte alea(Masse350dg);
    TM_Form m(alea);
    m.show();
    Tape(m.edit1, QStringLiteral("1"));
    Entree(m.edit1);  // wrong at level 1: the score stays at 0
    QCOMPARE(m.P_score->text(), QStringLiteral(" Score : 0"));
    commune::ReinitialiseEtat();
    // A level change while a verdict is shown poses the next question at once.
    alea.Ajoute(Masse5gEnMg);
    m.SlideBar1->setPosition(2);
    QCOMPARE(m.P_niveau->text(), QStringLiteral(" Niveau II"));
    QCOMPARE(m.Question().Niveau, 2);
    QCOMPARE(m.Unite1->Unite(), QStringLiteral("5 g"));
    Tape(m.edit1, QStringLiteral("5 000"));
    Entree(m.edit1);
    QCOMPARE(m.P_justes->text(), QStringLiteral(" Juste : 1/1"));
    QCOMPARE(m.P_score->text(), QStringLiteral(" Score : 30"));
    alea.Ajoute(Masse5gEnMg);
    QTest::mouseClick(m.BBCont, Qt::LeftButton);
    Tape(m.edit1, QStringLiteral("5000"));
    QTest::mouseClick(m.BBConf, Qt::LeftButton);
    QCOMPARE(m.WinPanel1->Titre(), QStringLiteral("Juste mais mal écrit. C'est :"));
    QVERIFY(m.U_rep->isVisible());
    QCOMPARE(m.U_rep->Unite(), QStringLiteral("5 000 mg"));
    QCOMPARE(m.P_justes->text(), QStringLiteral(" Justes : 2/2"));
    QCOMPARE(m.P_score->text(), QStringLiteral(" Score : 44"));
  }

  void niveauChangeAvantLaReponse() {
    TirageScripte alea(Masse350dg);
    TM_Form m(alea);
    m.show();
    m.SlideBar1->setPosition(3);
    QCOMPARE(m.P_niveau->text(), QStringLiteral(" Niveau III"));
    QCOMPARE(m.Unite1->Unite(), QStringLiteral("350 dg"));  // not replaced
    Tape(m.edit1, QStringLiteral("0.035"));
    Entree(m.edit1);
    QCOMPARE(m.P_score->text(), QStringLiteral(" Score : 15"));  // scored at level 1
    QCOMPARE(Etat().ExercicesNiveau[1], 1);
    alea.Ajoute(Masse5gEnMg);  // level 3 draws r(9000), r(9), r(9), then the picture
    QTest::mouseClick(m.BBCont, Qt::LeftButton);
    QCOMPARE(m.Question().Niveau, 3);
  }

  void scoreJamaisNegatifEtCompteursPartages() {
    TirageScripte aleaP(Poids40daN);
    TP_Form p(aleaP);
    Etat().Score = 10;
    p.SlideBar1->setPosition(3);
    aleaP = TirageScripte(Poids1mNEnkN);
    p.show();
    QCOMPARE(p.Question().Niveau, 3);
    Tape(p.edit1, QStringLiteral("7"));
    Entree(p.edit1);
    QCOMPARE(p.WinPanel1->Titre(), QStringLiteral("Hélas c'est faux ! C'est :"));
    QCOMPARE(p.U_rep->Unite(), QStringLiteral("0.000 001 kN"));
    QCOMPARE(p.P_score->text(), QStringLiteral(" Score : 0"));
    QCOMPARE(Etat().ExercicesNiveau[3], 1);

    // One right answer in each conversion drill: both show the shared counters.
    commune::ReinitialiseEtat();
    TirageScripte aleaM(Masse350dg);
    TM_Form m(aleaM);
    m.show();
    Tape(m.edit1, QStringLiteral("0.035"));
    Entree(m.edit1);
    m.close();
    p.close();
    aleaP = TirageScripte(Poids40daN);
    aleaP.Ajoute(Poids40daN);
    p.SlideBar1->setPosition(1);  // a verdict is still on display: a new question at once
    p.show();
    Tape(p.edit1, QStringLiteral("400"));
    Entree(p.edit1);
    QCOMPARE(p.P_justes->text(), QStringLiteral(" Justes : 2/2"));
    QCOMPARE(p.P_score->text(), QStringLiteral(" Score : 25"));
    aleaM.Ajoute(Masse350dg);
    m.show();
    QCOMPARE(m.P_justes->text(), QStringLiteral(" Justes : 2/2"));
  }

  void fermetureAvecUneQuestionEnAttente() {
    TirageScripte alea(Masse350dg);
    TM_Form m(alea);
    m.show();
    Tape(m.edit1, QStringLiteral("0.035"));
    m.close();
    QCOMPARE(Etat().NbExercices, 0);
    alea.Ajoute(Masse350dg);
    m.show();
    QCOMPARE(m.P_justes->text(), QStringLiteral(" Juste : 0/0"));
    QVERIFY(m.edit1->text().isEmpty() && m.edit1->isEnabled());
    QCOMPARE(alea.Restants(), std::size_t{0});  // a new question was drawn
  }

  void panneauDuVerdictEtImage() {
    TirageScripte alea(Masse350dg);
    TM_Form m(alea);
    m.show();
    const QPoint maison = m.WinPanel1->pos();
    m.Image1Click();  // no verdict yet: the panel stays hidden
    QVERIFY(!m.WinPanel1->isVisible());
    Tape(m.edit1, QStringLiteral("0.035"));
    Entree(m.edit1);
    // The right answer shows the first tile's picture, drawn, not another's.
    const QImage montree = m.Image1->pixmap().toImage();
    QVERIFY2(!montree.isNull(), "the verdict picture was not drawn");
    QCOMPARE(m.Image1->accessibleName(), m.FI[0]->Description());
    QVERIFY(m.FI[0]->Description() != m.FI[2]->Description());
    const QImage juste = m.FI[0]->Picture().toImage();
    QCOMPARE(montree,
             juste.size() == montree.size()
                 ? juste
                 : juste.scaled(montree.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    QVERIFY(montree != m.FI[2]->Picture().toImage());
    m.WinPanel1->move(10, 10);
    QTest::mouseClick(m.WinPanel1->BoutonFermer(), Qt::LeftButton);
    QVERIFY(!m.WinPanel1->isVisible());
    QTest::mouseClick(m.Image1, Qt::LeftButton);
    QVERIFY(m.WinPanel1->isVisible());
    QCOMPARE(m.WinPanel1->pos(), maison);
  }

  void ordreDuClavier() {
    // Tab from the answer walks the named controls in this order.
    const auto ordre = [](QWidget* depart) {
      QStringList noms;
      QWidget* w = depart;
      do {
        if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty())
          noms << w->objectName();
        w = w->nextInFocusChain();
      } while (w != depart);
      return noms.join(QLatin1Char(' '));
    };
    TirageScripte alea;
    TM_Form m(alea);
    QCOMPARE(ordre(m.edit1),
             QStringLiteral("edit1 BBConf BBCont BitBtn3 Image1 BBScore BBAide SlideBar1 BitBtn1"));
    Tg_Form g(alea);
    QCOMPARE(ordre(g.edit1), QStringLiteral("edit1 BBConf BBCont BitBtn3 Image1 SlideBar1 BB_TM "
                                            "BB_TP BBScore BBAide"));
  }

  // Pictures are drawn once and then reused: posing a question or showing a
  // verdict again allocates no new picture.
  void imagesDessineesUneFois() {
    // The same question twice, both with picture 1.
    TirageScripte alea({34, 0, 0, 34, 0, 0});
    TM_Form m(alea);
    m.show();
    const qint64 question = m.ImageQuestion->pixmap().cacheKey();
    QVERIFY(!m.ImageQuestion->pixmap().isNull());
    Tape(m.edit1, QStringLiteral("1"));
    Entree(m.edit1);
    const qint64 verdict = m.Image1->pixmap().cacheKey();
    QVERIFY(!m.Image1->pixmap().isNull());
    m.BBContClick();
    QCOMPARE(m.ImageQuestion->pixmap().cacheKey(), question);
    Tape(m.edit1, QStringLiteral("1"));
    Entree(m.edit1);
    QCOMPARE(m.Image1->pixmap().cacheKey(), verdict);
  }

  void clicDroitDansLaReponse() {
    TirageScripte alea(Masse350dg);
    TM_Form m(alea);
    m.show();
    Tape(m.edit1, QStringLiteral("12"));
    QString message;
    QTimer::singleShot(0, [&] {
      if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        message = boite->windowTitle() + QLatin1Char('|') + boite->text();
        boite->accept();
      }
    });
    QTest::mouseClick(m.edit1, Qt::RightButton);
    QCOMPARE(message, QStringLiteral("Erreur|Utilisez le bouton gauche !"));
    QCOMPARE(m.edit1->text(), QStringLiteral("12"));
  }

  void tablesOuvertesEtVidees() {
    exercices::Tables tables;
    exercices::TTabConversion& tabM = tables.Fenetre(exercices::Table::Masse);
    exercices::TTabConversion& tabP = tables.Fenetre(exercices::Table::Poids);
    // 250 g at g = 9.8, then its picture, twice.
    TirageScripte alea({17, 3, 24, 0, 17, 3, 24, 0});
    Tg_Form g(alea);
    g.setTables(&tables);
    g.show();
    QTest::mouseClick(g.BitBtn1, Qt::LeftButton);
    QVERIFY(tabM.isVisible());
    tabM.Cases()[3]->setText(QStringLiteral("4"));
    tabP.Cases()[3]->setText(QStringLiteral("5"));  // hidden table
    tabP.RxSlider1()->setValue(4);
    Tape(g.edit1, QStringLiteral("1"));
    Entree(g.edit1);
    QTest::mouseClick(g.BBCont, Qt::LeftButton);
    QVERIFY(tabM.isVisible());
    QVERIFY(tabM.Cases()[3]->text().isEmpty());
    QVERIFY(tabP.Cases()[3]->text().isEmpty());
    QCOMPARE(tabP.RxSlider1()->value(), 0);
    QTest::mouseClick(g.BitBtn1, Qt::LeftButton);
    QVERIFY(!tabM.isVisible());
    QTest::mouseClick(g.BB_TP, Qt::LeftButton);
    QVERIFY(tabP.isVisible());
    g.close();  // closes its tables
    QVERIFY(!tabP.isVisible());
  }

  // What a screen reader hears: the question with its unit in the answer
  // field's name, the verdict with the right answer and the score when
  // "Continuer" takes the focus, and the next question in the field again.
  void annoncesPourLecteurDEcran() {
    TirageScripte alea(Masse350dg);
    TM_Form m(alea);
    m.show();
    QCOMPARE(m.edit1->accessibleName(), QStringLiteral("Convertir 350 dg en kg"));
    Tape(m.edit1, QStringLiteral("3"));
    Entree(m.edit1);
    QCOMPARE(m.BBCont->accessibleDescription(),
             QStringLiteral("Hélas c'est faux ! C'est : 0.035 kg. Juste : 0/1. Score : 0. "
                            "demander une nouvelle question"));
    alea.Ajoute(Masse5gEnMg);
    m.SlideBar1->setPosition(2);
    QCOMPARE(m.edit1->accessibleName(), QStringLiteral("Convertir 5 g en mg"));
    QCOMPARE(m.BBCont->accessibleDescription(), QStringLiteral("demander une nouvelle question"));
    Tape(m.edit1, QStringLiteral("5 000"));
    Entree(m.edit1);
    QCOMPARE(m.BBCont->accessibleDescription(),
             QStringLiteral("C'est juste ! Bravo ! Juste : 1/2. Score : 30. "
                            "demander une nouvelle question"));

    TirageScripte aleaG({17, 3, 24, 0});  // 250 g at g = 9.8
    Tg_Form g(aleaG);
    g.show();
    QCOMPARE(g.edit1->accessibleName(),
             QStringLiteral("Si g = 9.8 N/kg, calculer le poids d'un corps de : 250 g, "
                            "réponse en N"));
    Tape(g.edit1, QStringLiteral("3"));
    Entree(g.edit1);
    const QString verdict = g.BBCont->accessibleDescription();
    QVERIFY2(verdict.startsWith(QStringLiteral("Hélas c'est faux ! C'est : ")),
             qPrintable(verdict));
    QVERIFY2(verdict.contains(QStringLiteral("P = 0.25 x 9.8.")), qPrintable(verdict));
    QVERIFY2(verdict.contains(QStringLiteral("P = 2.45 N.")), qPrintable(verdict));
    // The panel's own close cross is not a second "Fermer".
    QCOMPARE(g.WinPanel1->BoutonFermer()->accessibleName(), QStringLiteral("Fermer le panneau"));
  }

  // Escape does not close a drill (the question would be lost); F1 opens the
  // help at the drill's section, as its help button does.
  void toucheEchapEtF1() {
    TirageScripte alea(Masse350dg);
    TP_Form p(alea);
    p.show();
    Tape(p.edit1, QStringLiteral("12"));
    QTest::keyClick(p.edit1, Qt::Key_Escape);
    QVERIFY(p.isVisible());
    QCOMPARE(p.edit1->text(), QStringLiteral("12"));
    QSignalSpy aide(&p, &exercices::TExercice::AideDemandee);
    QTest::keyClick(p.edit1, Qt::Key_F1);
    QCOMPARE(aide.count(), 1);
    QCOMPARE(aide.at(0).at(0).value<commune::SectionAide>(), commune::SectionAide::Poids);
  }

  // Dead keys and compose sequences reach the field as input method text:
  // filtered as keys are.
  void texteDeMethodeDeSaisie_data() {
    QTest::addColumn<QString>("engage");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("accent circonflexe et e") << "ê"
                                             << "1";
    QTest::newRow("accent circonflexe et 2") << "²"
                                             << "1";
    QTest::newRow("chiffre") << "5"
                             << "15";
    QTest::newRow("virgule") << ","
                             << "1.";
    QTest::newRow("mêlé") << "2a3"
                          << "123";
  }
  void texteDeMethodeDeSaisie() {
    QFETCH(QString, engage);
    QFETCH(QString, attendu);
    TirageScripte alea(Masse350dg);
    TM_Form m(alea);
    m.show();
    Tape(m.edit1, QStringLiteral("1"));
    QInputMethodEvent accent(QStringLiteral("^"), {});
    QCoreApplication::sendEvent(m.edit1, &accent);
    QInputMethodEvent engagement;
    engagement.setCommitString(engage);
    QCoreApplication::sendEvent(m.edit1, &engagement);
    QCOMPARE(m.edit1->text(), attendu);
  }

  // Qt's own texts are French: the answer field's standard menu.
  void textesDeQtEnFrancais() {
    QVERIFY(zorb::traductions::ChargeTraductionsQt(*QCoreApplication::instance()));
    TirageScripte alea;
    TM_Form m(alea);
    std::unique_ptr<QMenu> menu(m.edit1->createStandardContextMenu());
    QStringList textes;
    for (const QAction* a : menu->actions())
      if (!a->isSeparator())
        textes << a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    QVERIFY2(textes.contains(QStringLiteral("Coller")), qPrintable(textes.join(QLatin1Char('|'))));
    QVERIFY2(textes.contains(QStringLiteral("Annuler")), qPrintable(textes.join(QLatin1Char('|'))));
    QVERIFY(!textes.contains(QStringLiteral("Paste")) && !textes.contains(QStringLiteral("Undo")));
  }

  // The right answer and the worked solution keep their own fonts inside
  // the bold verdict panel.
  void policesDuPanneau() {
    TirageScripte alea;
    Tg_Form g(alea);
    QVERIFY(g.WinPanel1->font().bold());
    QVERIFY(!g.U_rep->font().bold() && g.U_rep->font().italic());
    QVERIFY(!g.L[0]->font().bold());
    QCOMPARE(g.L[0]->font().pixelSize(), 21);
  }

  void relationCorrigeSeulementSiFaux_data() {
    QTest::addColumn<QString>("tapee");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<bool>("lignes");
    QTest::addColumn<bool>("solution");
    QTest::addColumn<int>("score");
    QTest::newRow("juste") << "2,45"
                           << "C'est juste !" << false << false << 20;
    QTest::newRow("mal écrit") << "2.450"
                               << "Juste mais mal écrit ! C'est :" << false << true << 10;
    QTest::newRow("faux") << "3"
                          << "Hélas c'est faux ! C'est :" << true << true << 0;
  }
  void relationCorrigeSeulementSiFaux() {
    QFETCH(QString, tapee);
    QFETCH(QString, titre);
    QFETCH(bool, lignes);
    QFETCH(bool, solution);
    QFETCH(int, score);
    TirageScripte alea({17, 3, 24, 0});  // 250 g at g = 9.8
    Tg_Form g(alea);
    g.show();
    // Hidden, the verdict panel holds nothing a screen reader could read
    // before the answer.
    for (QLabel* ligne : g.L) QVERIFY(ligne->text().isEmpty());
    QVERIFY(g.U_rep->Unite().isEmpty() && g.WinPanel1->Titre().isEmpty());
    QVERIFY(g.WinPanel1->accessibleName().isEmpty());
    QVERIFY(g.Unite1->isVisible());
    QCOMPARE(g.Unite1->Unite(), QStringLiteral("250 g"));
    QCOMPARE(g.Unite2->Unite(), QStringLiteral("N"));
    Tape(g.edit1, tapee);
    Entree(g.edit1);
    QCOMPARE(g.WinPanel1->Titre(), titre);
    QCOMPARE(g.L[1]->isVisible(), lignes);
    QCOMPARE(g.L[1]->text(), lignes ? QStringLiteral("P = 0.25 x 9.8") : QString());
    QCOMPARE(g.U_rep->isVisible(), solution);
    QCOMPARE(g.U_rep->Unite(), QStringLiteral("P = 2.45 N"));
    QCOMPARE(Etat().Score, score);
  }
};

QTEST_MAIN(TestExercices)
#include "test_exercices.moc"
