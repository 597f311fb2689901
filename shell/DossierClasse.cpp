#include "shell/DossierClasse.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QSettings>

namespace zorb::classe {

namespace {

const QString NomOption = QStringLiteral("dossier");

QString& OptionRetenue() {
  static QString option;
  return option;
}

}  // namespace

QString Choisit(const Sources& sources) {
  for (const QString* valeur : {&sources.Option, &sources.Environnement, &sources.Systeme}) {
    const QString texte = valeur->trimmed();
    if (!texte.isEmpty()) return QDir::cleanPath(QDir::current().absoluteFilePath(texte));
  }
  return {};
}

QString LitReglageSysteme() {
  const QSettings reglage(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("zorb"),
                          QStringLiteral("zorb"));
  return reglage.value(QLatin1String(CleReglage)).toString();
}

void DeclareOption(QCommandLineParser& analyseur) {
  analyseur.addOption(QCommandLineOption(
      NomOption, QStringLiteral("Dossier de la classe, partagé par tous les postes."),
      QStringLiteral("DOSSIER")));
}

void RetientOption(const QCommandLineParser& analyseur) {
  OptionRetenue() = analyseur.value(NomOption);
}

QString DossierClasse() {
  return Choisit({.Option = OptionRetenue(),
                  .Environnement = qEnvironmentVariable(VariableEnvironnement),
                  .Systeme = LitReglageSysteme()});
}

}  // namespace zorb::classe
