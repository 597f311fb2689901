// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DossierClasse.h"

#include <QDir>
#include <QSettings>

namespace zorb::classe {

namespace {

// A function-local static, built on first use. RetientOption must run before DossierClasse, or the
// option reads as empty.
QString& OptionRetenue() {
  static QString option;
  return option;
}

}  // namespace

// The first non-blank source wins, after trimming. A relative value is resolved against the
// current folder and cleaned: " ../classe " run from /home/a/zorb gives /home/a/classe.
QString Choisit(const Sources& sources) {
  for (const QString* valeur : {&sources.Option, &sources.Environnement, &sources.Systeme}) {
    const QString texte = valeur->trimmed();
    if (!texte.isEmpty()) return QDir::cleanPath(QDir::current().absoluteFilePath(texte));
  }
  return {};
}

// A missing key gives an empty string, which Choisit counts as unset.
QString LitReglageSysteme() {
  const QSettings reglage(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("zorb"),
                          QStringLiteral("zorb"));
  return reglage.value(QLatin1String(CleReglage)).toString();
}

void RetientOption(const QString& valeur) {
  OptionRetenue() = valeur;
}

// Reads the environment and the system file again on every call; only the option is kept.
QString DossierClasse() {
  return Choisit({.Option = OptionRetenue(),
                  .Environnement = qEnvironmentVariable(VariableEnvironnement),
                  .Systeme = LitReglageSysteme()});
}

}  // namespace zorb::classe
