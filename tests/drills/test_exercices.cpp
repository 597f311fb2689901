// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
// The drill windows driven as a user drives them, with scripted draws: the
// controls are found by their names, then typed into, clicked and keyed.
#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <array>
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

// A drill window's controls, found by their names as any code outside the
// window finds them; `manquants` names those not found.
struct Controles {
  explicit Controles(const QWidget& f) : fenetre(f) {}

  template <typename T>
  T* Trouve(const char* nom) {
    T* controle = fenetre.findChild<T*>(QString::fromLatin1(nom));
    if (!controle) manquants << QString::fromLatin1(nom);
    return controle;
  }

  const QWidget& fenetre;
  QStringList manquants;
  QLabel* Label1 = Trouve<QLabel>("Label1");
  zorb::TUnite* Unite1 = Trouve<zorb::TUnite>("Unite1");
  zorb::TUnite* Unite2 = Trouve<zorb::TUnite>("Unite2");
  QLabel* ImageQuestion = Trouve<QLabel>("ImageQuestion");
  QLabel* Image1 = Trouve<QLabel>("Image1");
  QLineEdit* edit1 = Trouve<QLineEdit>("edit1");
  zorb::TWinPanel* WinPanel1 = Trouve<zorb::TWinPanel>("WinPanel1");
  zorb::TUnite* U_rep = Trouve<zorb::TUnite>("U_rep");
  QPushButton* BBConf = Trouve<QPushButton>("BBConf");
  QPushButton* BBCont = Trouve<QPushButton>("BBCont");
  QPushButton* BBAide = Trouve<QPushButton>("BBAide");
  QLabel* P_nom = Trouve<QLabel>("P_nom");
  QLabel* P_justes = Trouve<QLabel>("P_justes");
  QLabel* P_score = Trouve<QLabel>("P_score");
  QLabel* P_niveau = Trouve<QLabel>("P_niveau");
  zorb::TSlideBar* SlideBar1 = Trouve<zorb::TSlideBar>("SlideBar1");
  std::array<zorb::TFontImage*, 3> FI{Trouve<zorb::TFontImage>("FI1"),
                                      Trouve<zorb::TFontImage>("FI2"),
                                      Trouve<zorb::TFontImage>("FI3")};
};

// The relation drill's own controls too: its two table buttons and the
// lines of its worked solution.
struct ControlesRelation : Controles {
  using Controles::Controles;
  QPushButton* BB_TM = Trouve<QPushButton>("BB_TM");
  QPushButton* BB_TP = Trouve<QPushButton>("BB_TP");
  std::array<QLabel*, 3> L{Trouve<QLabel>("L1"), Trouve<QLabel>("L2"), Trouve<QLabel>("L3")};
};

// Drags the verdict panel by its title bar, as the mouse does.
void GlissePanneau(zorb::TWinPanel* panneau, QPoint ecart) {
  QWidget* barre = panneau->BarreTitre();
  const auto souris = [barre](QEvent::Type type, QPoint point, Qt::MouseButton bouton,
                              Qt::MouseButtons boutons) {
    QMouseEvent e(type, QPointF(point), QPointF(barre->mapToGlobal(point)), bouton, boutons,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(barre, &e);
  };
  const QPoint prise(barre->width() / 2, barre->height() / 2);
  souris(QEvent::MouseButtonPress, prise, Qt::LeftButton, Qt::LeftButton);
  souris(QEvent::MouseMove, prise + ecart, Qt::NoButton, Qt::LeftButton);
  souris(QEvent::MouseButtonRelease, prise + ecart, Qt::LeftButton, Qt::NoButton);
}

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
    const Controles c(m);
    QVERIFY2(c.manquants.isEmpty(), qPrintable(c.manquants.join(u' ')));
    m.show();
    QCOMPARE(c.P_nom->text(), QStringLiteral(" DUPONT Marie"));
    QCOMPARE(c.P_nom->textFormat(), Qt::PlainText);  // names typed by the pupil
    QCOMPARE(c.P_justes->text(), QStringLiteral(" Juste : 0/0"));
    QCOMPARE(c.P_score->text(), QStringLiteral(" Score : 0"));
    QCOMPARE(c.P_niveau->text(), QStringLiteral(" Niveau I"));
    QCOMPARE(m.Question().Niveau, 1);
    QCOMPARE(c.Unite1->Unite(), QStringLiteral("350 dg"));
    QCOMPARE(c.Unite2->Unite(), QStringLiteral("kg"));
    QVERIFY(c.edit1->isEnabled() && !c.BBConf->isEnabled() && !c.BBCont->isEnabled());
    QVERIFY(!c.WinPanel1->isVisible());

    // Enter in an empty field judges nothing.
    Entree(c.edit1);
    QCOMPARE(Etat().NbExercices, 0);
    // Only the characters of a number are typed; a comma becomes a point.
    Tape(c.edit1, QStringLiteral("a-+0,0x35"));
    QCOMPARE(c.edit1->text(), QStringLiteral("0.035"));
    // Pasting would bypass the filter: refused.
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    QTest::keyClick(c.edit1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(c.edit1->text(), QStringLiteral("0.035"));
    QVERIFY(c.BBConf->isEnabled());
    Entree(c.edit1);
    QCOMPARE(c.WinPanel1->Titre(), QStringLiteral("C'est juste !"));
    QCOMPARE(c.WinPanel1->Caption(), QStringLiteral("Bravo !"));
    QVERIFY(c.WinPanel1->isVisible() && !c.U_rep->isVisible());
    QCOMPARE(c.P_justes->text(), QStringLiteral(" Juste : 1/1"));
    QCOMPARE(c.P_score->text(), QStringLiteral(" Score : 15"));
    QVERIFY(!c.edit1->isEnabled() && !c.BBConf->isEnabled() && c.BBCont->isEnabled());
    QCOMPARE(Etat().JustesNiveau[1], 1);
    // The help button asks for this drill's section of the help text.
    QSignalSpy aide(&m, &exercices::TExercice::AideDemandee);
    QTest::mouseClick(c.BBAide, Qt::LeftButton);
    QCOMPARE(aide.size(), 1);
    QCOMPARE(aide.at(0).at(0).value<commune::SectionAide>(), commune::SectionAide::Masse);
  }

  void niveauDeuxJustePuisMalEcrit() {
    TirageScripte alea(Masse350dg);
    TM_Form m(alea);
    const Controles c(m);
    QVERIFY2(c.manquants.isEmpty(), qPrintable(c.manquants.join(u' ')));
    m.show();
    Tape(c.edit1, QStringLiteral("1"));
    Entree(c.edit1);  // wrong at level 1: the score stays at 0
    QCOMPARE(c.P_score->text(), QStringLiteral(" Score : 0"));
    commune::ReinitialiseEtat();
    // A level change while a verdict is shown poses the next question at once.
    alea.Ajoute(Masse5gEnMg);
    QTest::keyClick(c.SlideBar1, Qt::Key_Right);
    QCOMPARE(c.P_niveau->text(), QStringLiteral(" Niveau II"));
    QCOMPARE(m.Question().Niveau, 2);
    QCOMPARE(c.Unite1->Unite(), QStringLiteral("5 g"));
    Tape(c.edit1, QStringLiteral("5 000"));
    Entree(c.edit1);
    QCOMPARE(c.P_justes->text(), QStringLiteral(" Juste : 1/1"));
    QCOMPARE(c.P_score->text(), QStringLiteral(" Score : 30"));
    alea.Ajoute(Masse5gEnMg);
    QTest::mouseClick(c.BBCont, Qt::LeftButton);
    Tape(c.edit1, QStringLiteral("5000"));
    QTest::mouseClick(c.BBConf, Qt::LeftButton);
    QCOMPARE(c.WinPanel1->Titre(), QStringLiteral("Juste mais mal écrit. C'est :"));
    QVERIFY(c.U_rep->isVisible());
    QCOMPARE(c.U_rep->Unite(), QStringLiteral("5 000 mg"));
    QCOMPARE(c.P_justes->text(), QStringLiteral(" Justes : 2/2"));
    QCOMPARE(c.P_score->text(), QStringLiteral(" Score : 44"));
  }

  void niveauChangeAvantLaReponse() {
    TirageScripte alea(Masse350dg);
    TM_Form m(alea);
    const Controles c(m);
    QVERIFY2(c.manquants.isEmpty(), qPrintable(c.manquants.join(u' ')));
    m.show();
    QTest::keyClick(c.SlideBar1, Qt::Key_End);
    QCOMPARE(c.P_niveau->text(), QStringLiteral(" Niveau III"));
    QCOMPARE(c.Unite1->Unite(), QStringLiteral("350 dg"));  // not replaced
    Tape(c.edit1, QStringLiteral("0.035"));
    Entree(c.edit1);
    QCOMPARE(c.P_score->text(), QStringLiteral(" Score : 15"));  // scored at level 1
    QCOMPARE(Etat().ExercicesNiveau[1], 1);
    alea.Ajoute(Masse5gEnMg);  // level 3 draws r(9000), r(9), r(9), then the picture
    QTest::mouseClick(c.BBCont, Qt::LeftButton);
    QCOMPARE(m.Question().Niveau, 3);
  }

  void scoreJamaisNegatifEtCompteursPartages() {
    TirageScripte aleaP(Poids40daN);
    TP_Form p(aleaP);
    const Controles cp(p);
    QVERIFY2(cp.manquants.isEmpty(), qPrintable(cp.manquants.join(u' ')));
    Etat().Score = 10;
    QTest::keyClick(cp.SlideBar1, Qt::Key_End);
    aleaP = TirageScripte(Poids1mNEnkN);
    p.show();
    QCOMPARE(p.Question().Niveau, 3);
    Tape(cp.edit1, QStringLiteral("7"));
    Entree(cp.edit1);
    QCOMPARE(cp.WinPanel1->Titre(), QStringLiteral("Hélas c'est faux ! C'est :"));
    QCOMPARE(cp.U_rep->Unite(), QStringLiteral("0.000 001 kN"));
    QCOMPARE(cp.P_score->text(), QStringLiteral(" Score : 0"));
    QCOMPARE(Etat().ExercicesNiveau[3], 1);

    // One right answer in each conversion drill: both show the shared counters.
    commune::ReinitialiseEtat();
    TirageScripte aleaM(Masse350dg);
    TM_Form m(aleaM);
    const Controles cm(m);
    QVERIFY2(cm.manquants.isEmpty(), qPrintable(cm.manquants.join(u' ')));
    m.show();
    Tape(cm.edit1, QStringLiteral("0.035"));
    Entree(cm.edit1);
    m.close();
    p.close();
    aleaP = TirageScripte(Poids40daN);
    aleaP.Ajoute(Poids40daN);
    // A verdict is still on display: a new question at once.
    QTest::keyClick(cp.SlideBar1, Qt::Key_Home);
    p.show();
    Tape(cp.edit1, QStringLiteral("400"));
    Entree(cp.edit1);
    QCOMPARE(cp.P_justes->text(), QStringLiteral(" Justes : 2/2"));
    QCOMPARE(cp.P_score->text(), QStringLiteral(" Score : 25"));
    aleaM.Ajoute(Masse350dg);
    m.show();
    QCOMPARE(cm.P_justes->text(), QStringLiteral(" Justes : 2/2"));
  }

  void fermetureAvecUneQuestionEnAttente() {
    TirageScripte alea(Masse350dg);
    TM_Form m(alea);
    const Controles c(m);
    QVERIFY2(c.manquants.isEmpty(), qPrintable(c.manquants.join(u' ')));
    m.show();
    Tape(c.edit1, QStringLiteral("0.035"));
    m.close();
    QCOMPARE(Etat().NbExercices, 0);
    alea.Ajoute(Masse350dg);
    m.show();
    QCOMPARE(c.P_justes->text(), QStringLiteral(" Juste : 0/0"));
    QVERIFY(c.edit1->text().isEmpty() && c.edit1->isEnabled());
    QCOMPARE(alea.Restants(), std::size_t{0});  // a new question was drawn
  }

  void panneauDuVerdictEtImage() {
    TirageScripte alea(Masse350dg);
    TM_Form m(alea);
    const Controles c(m);
    QVERIFY2(c.manquants.isEmpty(), qPrintable(c.manquants.join(u' ')));
    m.show();
    const QPoint maison = c.WinPanel1->pos();
    QTest::mouseClick(c.Image1, Qt::LeftButton);  // no verdict yet: the panel stays hidden
    QVERIFY(!c.WinPanel1->isVisible());
    Tape(c.edit1, QStringLiteral("0.035"));
    Entree(c.edit1);
    // The right answer shows the first tile's picture, drawn, not another's.
    const QImage montree = c.Image1->pixmap().toImage();
    QVERIFY2(!montree.isNull(), "the verdict picture was not drawn");
    QCOMPARE(c.Image1->accessibleName(), c.FI[0]->Description());
    QVERIFY(c.FI[0]->Description() != c.FI[2]->Description());
    const QImage juste = c.FI[0]->Picture().toImage();
    QCOMPARE(montree,
             juste.size() == montree.size()
                 ? juste
                 : juste.scaled(montree.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    QVERIFY(montree != c.FI[2]->Picture().toImage());
    // Dragged away and closed, the panel comes back to its place with a
    // click on the picture.
    GlissePanneau(c.WinPanel1, QPoint(10, 10) - maison);
    QVERIFY(c.WinPanel1->pos() != maison);
    QTest::mouseClick(c.WinPanel1->BoutonFermer(), Qt::LeftButton);
    QVERIFY(!c.WinPanel1->isVisible());
    QTest::mouseClick(c.Image1, Qt::LeftButton);
    QVERIFY(c.WinPanel1->isVisible());
    QCOMPARE(c.WinPanel1->pos(), maison);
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
    const Controles cm(m);
    QVERIFY2(cm.manquants.isEmpty(), qPrintable(cm.manquants.join(u' ')));
    QCOMPARE(ordre(cm.edit1),
             QStringLiteral("edit1 BBConf BBCont BitBtn3 Image1 BBScore BBAide SlideBar1 BitBtn1"));
    Tg_Form g(alea);
    const Controles cg(g);
    QVERIFY2(cg.manquants.isEmpty(), qPrintable(cg.manquants.join(u' ')));
    QCOMPARE(ordre(cg.edit1), QStringLiteral("edit1 BBConf BBCont BitBtn3 Image1 SlideBar1 BB_TM "
                                             "BB_TP BBScore BBAide"));
  }

  // Pictures are drawn once and then reused: posing a question or showing a
  // verdict again allocates no new picture.
  void imagesDessineesUneFois() {
    // The same question twice, both with picture 1.
    TirageScripte alea({34, 0, 0, 34, 0, 0});
    TM_Form m(alea);
    const Controles c(m);
    QVERIFY2(c.manquants.isEmpty(), qPrintable(c.manquants.join(u' ')));
    m.show();
    const qint64 question = c.ImageQuestion->pixmap().cacheKey();
    QVERIFY(!c.ImageQuestion->pixmap().isNull());
    Tape(c.edit1, QStringLiteral("1"));
    Entree(c.edit1);
    const qint64 verdict = c.Image1->pixmap().cacheKey();
    QVERIFY(!c.Image1->pixmap().isNull());
    QTest::mouseClick(c.BBCont, Qt::LeftButton);
    QCOMPARE(c.ImageQuestion->pixmap().cacheKey(), question);
    Tape(c.edit1, QStringLiteral("1"));
    Entree(c.edit1);
    QCOMPARE(c.Image1->pixmap().cacheKey(), verdict);
  }

  void clicDroitDansLaReponse() {
    TirageScripte alea(Masse350dg);
    TM_Form m(alea);
    const Controles c(m);
    QVERIFY2(c.manquants.isEmpty(), qPrintable(c.manquants.join(u' ')));
    m.show();
    Tape(c.edit1, QStringLiteral("12"));
    QString message;
    QTimer::singleShot(0, [&] {
      if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        message = boite->windowTitle() + QLatin1Char('|') + boite->text();
        boite->accept();
      }
    });
    QTest::mouseClick(c.edit1, Qt::RightButton);
    QCOMPARE(message, QStringLiteral("Erreur|Utilisez le bouton gauche !"));
    QCOMPARE(c.edit1->text(), QStringLiteral("12"));
  }

  void tablesOuvertesEtVidees() {
    exercices::Tables tables;
    exercices::TTabConversion& tabM = tables.Fenetre(exercices::Table::Masse);
    exercices::TTabConversion& tabP = tables.Fenetre(exercices::Table::Poids);
    // 250 g at g = 9.8, then its picture, twice.
    TirageScripte alea({17, 3, 24, 0, 17, 3, 24, 0});
    Tg_Form g(alea);
    const ControlesRelation c(g);
    QVERIFY2(c.manquants.isEmpty(), qPrintable(c.manquants.join(u' ')));
    g.setTables(&tables);
    g.show();
    QTest::mouseClick(c.BB_TM, Qt::LeftButton);
    QVERIFY(tabM.isVisible());
    tabM.Cases()[3]->setText(QStringLiteral("4"));
    tabP.Cases()[3]->setText(QStringLiteral("5"));  // hidden table
    tabP.RxSlider1()->setValue(4);
    Tape(c.edit1, QStringLiteral("1"));
    Entree(c.edit1);
    QTest::mouseClick(c.BBCont, Qt::LeftButton);
    QVERIFY(tabM.isVisible());
    QVERIFY(tabM.Cases()[3]->text().isEmpty());
    QVERIFY(tabP.Cases()[3]->text().isEmpty());
    QCOMPARE(tabP.RxSlider1()->value(), 0);
    QTest::mouseClick(c.BB_TM, Qt::LeftButton);
    QVERIFY(!tabM.isVisible());
    QTest::mouseClick(c.BB_TP, Qt::LeftButton);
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
    const Controles cm(m);
    QVERIFY2(cm.manquants.isEmpty(), qPrintable(cm.manquants.join(u' ')));
    m.show();
    QCOMPARE(cm.edit1->accessibleName(), QStringLiteral("Convertir 350 dg en kg"));
    Tape(cm.edit1, QStringLiteral("3"));
    Entree(cm.edit1);
    QCOMPARE(cm.BBCont->accessibleDescription(),
             QStringLiteral("Hélas c'est faux ! C'est : 0.035 kg. Juste : 0/1. Score : 0. "
                            "demander une nouvelle question"));
    alea.Ajoute(Masse5gEnMg);
    QTest::keyClick(cm.SlideBar1, Qt::Key_Right);
    QCOMPARE(cm.edit1->accessibleName(), QStringLiteral("Convertir 5 g en mg"));
    QCOMPARE(cm.BBCont->accessibleDescription(), QStringLiteral("demander une nouvelle question"));
    Tape(cm.edit1, QStringLiteral("5 000"));
    Entree(cm.edit1);
    QCOMPARE(cm.BBCont->accessibleDescription(),
             QStringLiteral("C'est juste ! Bravo ! Juste : 1/2. Score : 30. "
                            "demander une nouvelle question"));

    TirageScripte aleaG({17, 3, 24, 0});  // 250 g at g = 9.8
    Tg_Form g(aleaG);
    const ControlesRelation cg(g);
    QVERIFY2(cg.manquants.isEmpty(), qPrintable(cg.manquants.join(u' ')));
    g.show();
    QCOMPARE(cg.edit1->accessibleName(),
             QStringLiteral("Si g = 9.8 N/kg, calculer le poids d'un corps de : 250 g, "
                            "réponse en N"));
    Tape(cg.edit1, QStringLiteral("3"));
    Entree(cg.edit1);
    const QString verdict = cg.BBCont->accessibleDescription();
    QVERIFY2(verdict.startsWith(QStringLiteral("Hélas c'est faux ! C'est : ")),
             qPrintable(verdict));
    QVERIFY2(verdict.contains(QStringLiteral("P = 0.25 x 9.8.")), qPrintable(verdict));
    QVERIFY2(verdict.contains(QStringLiteral("P = 2.45 N.")), qPrintable(verdict));
    // The panel's own close cross is not a second "Fermer".
    QCOMPARE(cg.WinPanel1->BoutonFermer()->accessibleName(), QStringLiteral("Fermer le panneau"));
  }

  // Escape does not close a drill (the question would be lost); F1 opens the
  // help at the drill's section, as its help button does.
  void toucheEchapEtF1() {
    TirageScripte alea(Masse350dg);
    TP_Form p(alea);
    const Controles c(p);
    QVERIFY2(c.manquants.isEmpty(), qPrintable(c.manquants.join(u' ')));
    p.show();
    Tape(c.edit1, QStringLiteral("12"));
    QTest::keyClick(c.edit1, Qt::Key_Escape);
    QVERIFY(p.isVisible());
    QCOMPARE(c.edit1->text(), QStringLiteral("12"));
    QSignalSpy aide(&p, &exercices::TExercice::AideDemandee);
    QTest::keyClick(c.edit1, Qt::Key_F1);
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
    const Controles c(m);
    QVERIFY2(c.manquants.isEmpty(), qPrintable(c.manquants.join(u' ')));
    m.show();
    Tape(c.edit1, QStringLiteral("1"));
    QInputMethodEvent accent(QStringLiteral("^"), {});
    QCoreApplication::sendEvent(c.edit1, &accent);
    QInputMethodEvent engagement;
    engagement.setCommitString(engage);
    QCoreApplication::sendEvent(c.edit1, &engagement);
    QCOMPARE(c.edit1->text(), attendu);
  }

  // Qt's own texts are French: the answer field's standard menu.
  void textesDeQtEnFrancais() {
    QVERIFY(zorb::traductions::ChargeTraductionsQt(*QCoreApplication::instance()));
    TirageScripte alea;
    TM_Form m(alea);
    const Controles c(m);
    QVERIFY2(c.manquants.isEmpty(), qPrintable(c.manquants.join(u' ')));
    std::unique_ptr<QMenu> menu(c.edit1->createStandardContextMenu());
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
    const ControlesRelation c(g);
    QVERIFY2(c.manquants.isEmpty(), qPrintable(c.manquants.join(u' ')));
    QVERIFY(c.WinPanel1->font().bold());
    QVERIFY(!c.U_rep->font().bold() && c.U_rep->font().italic());
    QVERIFY(!c.L[0]->font().bold());
    QCOMPARE(c.L[0]->font().pixelSize(), 21);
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
    const ControlesRelation c(g);
    QVERIFY2(c.manquants.isEmpty(), qPrintable(c.manquants.join(u' ')));
    g.show();
    // Hidden, the verdict panel holds nothing a screen reader could read
    // before the answer.
    for (QLabel* ligne : c.L) QVERIFY(ligne->text().isEmpty());
    QVERIFY(c.U_rep->Unite().isEmpty() && c.WinPanel1->Titre().isEmpty());
    QVERIFY(c.WinPanel1->accessibleName().isEmpty());
    QVERIFY(c.Unite1->isVisible());
    QCOMPARE(c.Unite1->Unite(), QStringLiteral("250 g"));
    QCOMPARE(c.Unite2->Unite(), QStringLiteral("N"));
    Tape(c.edit1, tapee);
    Entree(c.edit1);
    QCOMPARE(c.WinPanel1->Titre(), titre);
    QCOMPARE(c.L[1]->isVisible(), lignes);
    QCOMPARE(c.L[1]->text(), lignes ? QStringLiteral("P = 0.25 x 9.8") : QString());
    QCOMPARE(c.U_rep->isVisible(), solution);
    QCOMPARE(c.U_rep->Unite(), QStringLiteral("P = 2.45 N"));
    QCOMPARE(Etat().Score, score);
  }
};

QTEST_MAIN(TestExercices)
#include "test_exercices.moc"
