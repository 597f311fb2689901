// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/LigneCommande.h"

#include <QCommandLineOption>
#include <algorithm>

#include "programme/Programme.h"

namespace zorb::commande {

namespace {

// The name used in messages and in the help, whatever argv[0] holds.
const QString NomProgramme = QStringLiteral("zorb");

// Options that QApplication reads and removes itself (with whether they take
// a value); accepted here so that they reach it, and left out of the help.
struct OptionQt {
  const char* nom;
  bool valeur;
};
// Listed so that parse() accepts the toolkit's own arguments. `valeur` makes the parser take the
// next word as the value: "-style fusion" is one option, not an option and a positional argument.
constexpr OptionQt OptionsQt[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"reverse", false},
    {"session", true},         {"style", true},
    {"stylesheet", true},      {"widgetcount", false},
    {"display", true},         {"geometry", true},
    {"title", true},           {"visual", true},
    {"nograb", false},         {"dograb", false},
    {"sync", false},
};

QString Invitation() {
  return QStringLiteral("Essayez « %1 --help » pour plus d'informations.\n").arg(NomProgramme);
}

// Gives "zorb : <quoi>", then the line that points to --help.
QString Erreur(const QString& quoi) {
  return QStringLiteral("%1 : %2\n").arg(NomProgramme, quoi) + Invitation();
}

// The option named by a command-line word ("--style=x", "-style"), if any.
const QCommandLineOption* OptionNommee(const QList<QCommandLineOption>& options, QString mot) {
  while (mot.startsWith(QLatin1Char('-'))) mot.remove(0, 1);
  // Strips every leading dash and keeps what comes before the first '=': "--style=x" gives
  // "style". The pointer refers to an element of `options` and lives only as long as that list.
  mot = mot.section(QLatin1Char('='), 0, 0);
  for (const QCommandLineOption& option : options) {
    if (option.names().contains(mot)) return &option;
  }
  return nullptr;
}

QString TexteErreur(const QCommandLineParser& analyseur, const QList<QCommandLineOption>& options,
                    const QStringList& arguments) {
  // Unknown options come first. A one-letter name is shown with one dash and a longer one with
  // two, matching how it was most likely typed.
  const QStringList inconnues = analyseur.unknownOptionNames();
  if (!inconnues.isEmpty()) {
    const QString nom = inconnues.first();
    return Erreur(QStringLiteral("option inconnue « %1%2 »")
                      .arg(nom.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), nom));
  }
  // A value-taking option lacks its value only as the final word, because otherwise the parser
  // takes the next word as its value. "zorb --dossier" gives "valeur manquante". Any other failure
  // quotes every argument after the program name.
  const QString dernier = arguments.size() > 1 ? arguments.last() : QString();
  const QCommandLineOption* option = OptionNommee(options, dernier);
  if (option && !option->valueName().isEmpty() && !dernier.contains(QLatin1Char('='))) {
    return Erreur(QStringLiteral("valeur manquante après « %1 »").arg(dernier));
  }
  return Erreur(
      QStringLiteral("option mal formée dans « %1 »").arg(arguments.mid(1).join(QLatin1Char(' '))));
}

}  // namespace

// Builds a new list on each call. Only help, version and dossier are visible, and only dossier
// takes a value.
QList<QCommandLineOption> Options() {
  QList<QCommandLineOption> options{
      QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                         QStringLiteral("Affiche cette aide et quitte.")),
      QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                         QStringLiteral("Affiche la version et quitte.")),
      QCommandLineOption(QStringLiteral("dossier"),
                         QStringLiteral("Dossier de la classe, partagé par tous les postes."),
                         QStringLiteral("DOSSIER")),
  };
  for (const OptionQt& qt : OptionsQt) {
    QCommandLineOption option(QString::fromLatin1(qt.nom));
    // A value name is what makes the parser expect a value; it is never printed, since these
    // options are hidden.
    if (qt.valeur) option.setValueName(QStringLiteral("valeur"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    options << option;
  }
  return options;
}

// Handed out by pointer because QCommandLineParser cannot be copied.
std::unique_ptr<QCommandLineParser> Analyseur() {
  auto analyseur = std::make_unique<QCommandLineParser>();
  // "-platform xcb" is one option, as QApplication reads it.
  analyseur->setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  analyseur->addOptions(Options());
  return analyseur;
}

// The order sets precedence: parse errors, then stray words, then help before version, so "--help
// --version" prints the help. A launch carries the --dossier value, empty when the option is
// absent.
Decision Analyse(const QStringList& arguments) {
  const auto analyseur = Analyseur();
  if (!analyseur->parse(arguments)) {
    return {Demande::Erreur, TexteErreur(*analyseur, Options(), arguments), {}};
  }
  const QStringList restants = analyseur->positionalArguments();
  if (!restants.isEmpty()) {
    return {Demande::Erreur,
            Erreur(QStringLiteral("argument inattendu « %1 »").arg(restants.first())),
            {}};
  }
  if (analyseur->isSet(QStringLiteral("help"))) return {Demande::Aide, TexteAide(), {}};
  if (analyseur->isSet(QStringLiteral("version"))) return {Demande::Version, TexteVersion(), {}};
  Decision lancer;
  lancer.dossierClasse = analyseur->value(QStringLiteral("dossier"));
  return lancer;
}

QString TexteAide() {
  // Left column: the names of each visible option, with its value.
  QList<std::pair<QString, QString>> lignes;
  for (const QCommandLineOption& option : Options()) {
    // The toolkit's options stay out of the help.
    if (option.flags() & QCommandLineOption::HiddenFromHelp) continue;
    QStringList noms;
    for (const QString& nom : option.names()) {
      noms << (nom.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + nom;
    }
    QString gauche = noms.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty()) gauche += QStringLiteral(" <%1>").arg(option.valueName());
    lignes.append({gauche, option.description()});
  }
  // The width is that of the longest left column. "--dossier <DOSSIER>" has 19 characters against
  // 10 for "-h, --help", so every description starts after 2 + 21 columns.
  qsizetype largeur = 0;
  for (const auto& [gauche, description] : lignes) largeur = std::max(largeur, gauche.size());

  QString texte = QStringLiteral(
                      "Utilisation : %1 [option]\n"
                      "Zorb — Masse et Poids : exercices sur la masse et le poids pour les élèves\n"
                      "de 11 à 14 ans. Sans option, le programme ouvre sa fenêtre principale.\n"
                      "\n"
                      "Options :\n")
                      .arg(NomProgramme);
  for (const auto& [gauche, description] : lignes) {
    texte +=
        QStringLiteral("  ") + gauche.leftJustified(largeur + 2) + description + QLatin1Char('\n');
  }
  texte += QStringLiteral("\nPlus de détails dans le manuel : man %1\n").arg(NomProgramme);
  return texte;
}

QString TexteVersion() {
  // Fills in the program name and its version number.
  return QStringLiteral(
             "%1 (Zorb — Masse et Poids) %2\n"
             "Copyright © 2026 Editions ORBASTEL\n"
             "Licence GPLv3+ : GNU GPL version 3 ou ultérieure "
             "<https://gnu.org/licenses/gpl.html>\n"
             "Ceci est un logiciel libre : vous êtes libre de le modifier et de le redistribuer.\n"
             "Il n'y a AUCUNE GARANTIE, dans les limites permises par la loi.\n")
      .arg(NomProgramme, QString::fromLatin1(programme::Version));
}

}  // namespace zorb::commande
