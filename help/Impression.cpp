// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/Impression.h"

#include <cups/cups.h>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace doc {

namespace {

constexpr double kPointsImpression = 10;
constexpr double kPointsImpressionMin = 5;

[[nodiscard]] QString SansTabulations(const QString& ligne) {
  QString sortie;
  for (const QChar c : ligne) {
    if (c == u'\t') {
      do sortie += u' ';
      while (sortie.size() % 8 != 0);
    } else {
      sortie += c;
    }
  }
  return sortie;
}

}  // namespace

ResultatImpression ImprimeLignes(const QStringList& lignes) {
  ResultatImpression resultat;
  // Without a printer Qt would quietly write a file instead: refuse that.
  // Printers installed but none chosen as the default: the only one, or the
  // first one, as the print system lists them.
  QPrinterInfo imprimante = QPrinterInfo::defaultPrinter();
  if (imprimante.isNull()) {
    const QList<QPrinterInfo> imprimantes = QPrinterInfo::availablePrinters();
    if (!imprimantes.isEmpty()) imprimante = imprimantes.front();
  }
  if (imprimante.isNull()) return resultat;
  QPrinter printer(imprimante, QPrinter::HighResolution);
  if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat) return resultat;
  printer.setDocName(QStringLiteral("Zorb - Documentation"));
  QPainter p;
  if (!p.begin(&printer)) return resultat;
  // Plain text, as a text printer writes it: one fixed font, no styles.
  QFont police(QStringLiteral("Liberation Mono"));
  police.setPointSizeF(kPointsImpression);
  p.setFont(police);
  // Lines wider than the page at this size take a smaller size rather than
  // losing words past the right edge.
  int plusLarge = 0;
  for (const QString& ligne : lignes) {
    plusLarge = std::max(plusLarge, p.fontMetrics().horizontalAdvance(SansTabulations(ligne)));
  }
  if (plusLarge > printer.width()) {
    police.setPointSizeF(
        std::max(kPointsImpressionMin, kPointsImpression * 0.98 * printer.width() / plusLarge));
    p.setFont(police);
  }
  const QFontMetrics mesures = p.fontMetrics();
  const int interligne = mesures.lineSpacing();
  const int hauteurPage = printer.height();
  int pages = 1;
  int y = 0;
  for (const QString& ligne : lignes) {
    if (y > 0 && y + interligne > hauteurPage) {
      if (!printer.newPage()) {
        p.end();
        return resultat;
      }
      ++pages;
      y = 0;
    }
    p.drawText(0, y + mesures.ascent(), SansTabulations(ligne));
    y += interligne;
  }
  if (!p.end() || printer.printerState() == QPrinter::Error) return resultat;
  // Qt hands the job to CUPS when the painter ends and does not look at the
  // answer: a queue that refuses jobs would print nothing and say nothing.
  // The answer is CUPS's last status in this thread.
  if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) return resultat;
  resultat.reussie = true;
  resultat.pages = pages;
  return resultat;
}

}  // namespace doc
