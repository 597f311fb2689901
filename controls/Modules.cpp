// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>
#include <map>
#include <memory>

// By default only warnings and worse of this category are shown.
Q_LOGGING_CATEGORY(zorbModules, "zorb.modules", QtWarningMsg)

namespace zorb::modules {

namespace {

// Folders from AjouteDossier, the latest first; Dossiers puts them before the program's own
// folders.
QStringList& DossiersAjoutes() {
  static QStringList dossiers;
  return dossiers;
}

// Modules stay loaded until the program ends: their windows and their
// meta-objects may be in use until then (deleting a QLibrary does not
// unload its library).
std::map<QString, std::unique_ptr<QLibrary>>& Charges() {
  static std::map<QString, std::unique_ptr<QLibrary>> charges;
  return charges;
}

}  // namespace

QStringList Dossiers() {
  QStringList dossiers = DossiersAjoutes();
  const QString programme = QCoreApplication::applicationDirPath();
  if (!programme.isEmpty()) {
    dossiers << programme;
    // cleanPath folds the relative part so removeDuplicates can match it with the same folder
    // written otherwise.
    dossiers << QDir::cleanPath(programme + QLatin1Char('/') +
                                QStringLiteral(ZORB_MODULES_DEPUIS_PROGRAMME));
  }
  // removeDuplicates keeps each folder's first place, so an added folder that is also the
  // program's folder is still searched first.
  dossiers.removeDuplicates();
  return dossiers;
}

void AjouteDossier(const QString& dossier) {
  DossiersAjoutes().prepend(dossier);
}

QFunctionPointer Resout(const QString& nom, const char* fonction, QString& erreur) {
  // operator[] inserts an empty entry on the first request for a name; a failed load erases it
  // below, so the next call tries again.
  std::unique_ptr<QLibrary>& module = Charges()[nom];
  if (module == nullptr) {
    const QString fichier = QStringLiteral("zorb-%1.so").arg(nom);
    QString raison = QStringLiteral("le fichier %1 est introuvable").arg(fichier);
    for (const QString& dossier : Dossiers()) {
      const QFileInfo chemin(QDir(dossier).filePath(fichier));
      if (!chemin.isFile()) continue;
      auto essai = std::make_unique<QLibrary>(chemin.absoluteFilePath());
      if (essai->load()) {
        module = std::move(essai);
        break;
      }
      // The last failure is kept; a later folder whose file loads wins over it.
      raison = essai->errorString();
    }
    if (module == nullptr) {
      Charges().erase(nom);
      qCWarning(zorbModules) << "module" << nom << "non chargé :" << raison;
      erreur = QStringLiteral("Le module « %1 » du logiciel n'a pas pu être chargé (%2).")
                   .arg(nom, raison);
      return nullptr;
    }
  }
  // A loaded module stays in Charges even when this function is missing from it.
  QFunctionPointer f = module->resolve(fonction);
  if (f == nullptr) {
    qCWarning(zorbModules) << "module" << nom << ": pas de fonction" << fonction;
    erreur = QStringLiteral("Le module « %1 » du logiciel est incomplet.").arg(nom);
    return nullptr;
  }
  return f;
}

}  // namespace zorb::modules
