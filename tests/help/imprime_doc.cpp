// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the documentation's printing for the print queue test:
//   imprime_doc lignes N   prints N numbered lines, the second one wider than a
//                          page; writes "pages P" or "erreur"
//   imprime_doc fenetre    clicks "Imprimer" in the documentation window and
//                          writes the text of any message box, then whether
//                          the window is still open
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

#include "controls/Modules.h"
#include "help/Impression.h"
#include "help/Udoc.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  zorb::modules::AjouteDossier(QStringLiteral(ZORB_DOSSIER_MODULES_CONSTRUCTION));
  const QStringList args = app.arguments();
  if (args.size() == 3 && args[1] == QLatin1String("lignes")) {
    QStringList lignes;
    for (int i = 1; i <= args[2].toInt(); ++i) lignes << QStringLiteral("Ligne %1").arg(i);
    // One line far wider than a page: its end must still be on paper.
    if (lignes.size() > 1) lignes[1] = QStringLiteral("0123456789").repeated(14) + "FIN";
    const doc::ResultatImpression r = doc::ImprimeLignes(lignes);
    if (!r.reussie) {
      std::puts("erreur");
      return 2;
    }
    std::printf("pages %d\n", r.pages);
    return 0;
  }
  if (args.size() == 2 && args[1] == QLatin1String("fenetre")) {
    doc::TDocForm f;
    f.show();
    QTimer guet;
    QObject::connect(&guet, &QTimer::timeout, [] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* boite = qobject_cast<QMessageBox*>(w);
        if (boite && boite->isVisible()) {
          std::printf("message %s\n", qPrintable(boite->text()));
          boite->accept();
        }
      }
    });
    guet.start(50);
    f.BitBtn2Click();
    guet.stop();
    std::printf("%s\n", f.isVisible() ? "ouverte" : "fermee");
    return 0;
  }
  std::fputs("usage: imprime_doc lignes N | fenetre\n", stderr);
  return 1;
}
