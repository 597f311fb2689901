// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QScrollBar>
#include <QTextEdit>
#include <QtTest>

#include "common/Commune.h"
#include "help/Udoc.h"

class TestUdoc final : public QObject {
  Q_OBJECT
private slots:
  void positionsDesAppelants();
  void repartDuDebut();
  void coordonneesDuCurseur();

private:
  // Shows the window as a caller would, with that PositionAide.
  void Montre(doc::TDocForm& f, int position) {
    f.setPositionAide(position);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCoreApplication::processEvents();
  }
  [[nodiscard]] static QString LigneDuHaut(doc::TDocForm& f) {
    return doc::LignesAffichees(f.Vue()).value(doc::PremiereLigneVisible(f.Vue()));
  }
};

void TestUdoc::positionsDesAppelants() {
  struct Cas {
    const char* nom;
    int position;
    int premiereLigne;  // -1: any
    QString debut;
  };
  const Cas cas[] = {
      {"menu", doc::PositionAideMenu, 1, QStringLiteral(" P = M x g ")},
      {"poids", doc::PositionAidePoids, doc::PositionAidePoids + 1, QStringLiteral("II) Le poids")},
      {"masse", doc::PositionAideMasse, doc::PositionAideMasse + 1,
       QStringLiteral("III) La masse")},
      {"relation", doc::PositionAideRelation, doc::PositionAideRelation + 1,
       QStringLiteral("IV) Relation entre poids et masse")},
      {"negative", -3, 0, QString()},
      {"au-dela de la fin", 100000, -1, QString()},
  };
  doc::TDocForm f;
  for (const Cas& c : cas) {
    Montre(f, c.position);
    if (c.premiereLigne >= 0) QCOMPARE(doc::PremiereLigneVisible(f.Vue()), c.premiereLigne);
    QVERIFY2(LigneDuHaut(f).contains(c.debut), qPrintable(QString(c.nom) + ": " + LigneDuHaut(f)));
    // The view is the window's focus, active or not (offscreen it may not be).
    QCOMPARE(f.focusWidget(), static_cast<QWidget*>(&f.Vue()));
    f.hide();
  }
  // The callers' places are named: they hold when the lines are laid out
  // otherwise (a narrower text makes more lines before each heading).
  f.Vue().setLineWrapMode(QTextEdit::FixedPixelWidth);
  f.Vue().setLineWrapColumnOrWidth(f.Vue().viewport()->width() * 2 / 3);
  for (const Cas& c : cas) {
    if (c.premiereLigne < 1) continue;
    Montre(f, c.position);
    QVERIFY2(LigneDuHaut(f).contains(c.debut), qPrintable(QString(c.nom) + ": " + LigneDuHaut(f)));
    if (c.position > 0) QVERIFY(doc::PremiereLigneVisible(f.Vue()) > c.premiereLigne);
    f.hide();
  }
  f.Vue().setLineWrapMode(QTextEdit::WidgetWidth);

  // Past the end: the view stops at the end of the text.
  Montre(f, 100000);
  QCOMPARE(f.Vue().verticalScrollBar()->value(), f.Vue().verticalScrollBar()->maximum());
}

void TestUdoc::repartDuDebut() {
  doc::TDocForm f;
  Montre(f, doc::PositionAideMasse);
  f.Vue().verticalScrollBar()->setValue(f.Vue().verticalScrollBar()->maximum());
  f.hide();
  Montre(f, doc::PositionAidePoids);
  QVERIFY2(LigneDuHaut(f).startsWith(QStringLiteral("II) Le poids")), qPrintable(LigneDuHaut(f)));
  // Reading on with the keyboard goes on from the section, not from the start.
  QTest::keyClick(&f.Vue(), Qt::Key_Down);
  QVERIFY2(LigneDuHaut(f).startsWith(QStringLiteral("II) Le poids")), qPrintable(LigneDuHaut(f)));
  QTest::keyClick(&f.Vue(), Qt::Key_PageDown);
  QVERIFY(doc::PremiereLigneVisible(f.Vue()) > doc::PositionAidePoids + 1);
  // A second activation without hiding starts from the top too.
  f.FormActivate();
  QVERIFY(LigneDuHaut(f).startsWith(QStringLiteral("II) Le poids")));
}

void TestUdoc::coordonneesDuCurseur() {
  doc::TDocForm f;
  Montre(f, 0);
  QTextCursor c = f.Vue().textCursor();
  c.movePosition(QTextCursor::Start);
  c.movePosition(QTextCursor::Down, QTextCursor::MoveAnchor, 3);
  c.movePosition(QTextCursor::StartOfLine);
  f.Vue().setTextCursor(c);
  f.Button1Click();
  QCOMPARE(f.windowTitle(), QStringLiteral("3 ; 1"));
}

QTEST_MAIN(TestUdoc)
#include "test_udoc.moc"
