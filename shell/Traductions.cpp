// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Traductions.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zorb::traductions {

bool ChargeTraductionsQt(QCoreApplication& application) {
  auto* traducteur = new QTranslator(&application);
  // "qt_fr" gathers the catalogues of Qt's modules (qtbase_fr and others).
  if (!traducteur->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qt"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete traducteur;
    return false;
  }
  return QCoreApplication::installTranslator(traducteur);
}

}  // namespace zorb::traductions
