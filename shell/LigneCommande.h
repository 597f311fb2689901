// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line: "--help" and "--version" print in French and end the
// program before any window (or display) is needed; without arguments the
// program starts as usual. Qt's own options (-platform, -style, ...) are let
// through for QApplication.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace zorb::commande {

enum class Demande {
  Lancer,   // start the program
  Aide,     // print the help and end
  Version,  // print the version and end
  Erreur,   // print the error and end with a usage failure
};

struct Decision {
  Demande demande = Demande::Lancer;
  // What to print: on the standard output for the help and the version, on
  // the error output for an error.
  QString texte;
  // The class folder named by --dossier; empty when the option is not given.
  QString dossierClasse;
};

// Exit status of a command line that cannot be understood.
inline constexpr int StatutErreurUsage = 2;

// Every option of the program, Qt's own ones last (hidden from the help); a
// new option goes here, and the parser and the help text take it from here.
[[nodiscard]] QList<QCommandLineOption> Options();

// The parser that knows those options.
[[nodiscard]] std::unique_ptr<QCommandLineParser> Analyseur();

// Decides from the whole argument list (program name first).
[[nodiscard]] Decision Analyse(const QStringList& arguments);

// The French help and version texts.
[[nodiscard]] QString TexteAide();
[[nodiscard]] QString TexteVersion();

}  // namespace zorb::commande
