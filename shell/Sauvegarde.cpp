#include "shell/Sauvegarde.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <QTemporaryFile>

#include "controls/Texte.h"

namespace sauvegarde {

namespace {

// The save file holds one line: anything beyond this is not ours.
constexpr qint64 TailleSauvegardeMax = 4096;
// The largest scores file worth copying (the table's own read limit).
constexpr qint64 TailleScoresMax = 16 * 1024 * 1024;

bool Inscriptible(const QString& dossier) {
  if (!QFileInfo(dossier).isDir() || DossierSysteme(dossier)) return false;
  if (::access(QFile::encodeName(dossier).constData(), W_OK | X_OK) != 0) return false;
  // A real attempt, once at start-up: the superuser passes access() where
  // nobody can create a file.
  QTemporaryFile essai(dossier + QStringLiteral("/.zorb-XXXXXX"));
  if (!essai.open()) return false;
  // A table there that this user may not replace (the teacher's, another
  // account's, a link): the run's files go to the user's folder, whose
  // table starts from it, so the pupil sees his entry.
  const QByteArray table = QFile::encodeName(dossier + QStringLiteral("/ZORB.SCO"));
  struct stat etat {};
  if (::lstat(table.constData(), &etat) != 0) return true;
  return S_ISREG(etat.st_mode) && (etat.st_mode & 0222) != 0 &&
         ::access(table.constData(), W_OK) == 0;
}

// Removes the time-zone part of a time format (outside quoted text).
QString SansFuseau(const QString& format) {
  QString sortie;
  bool citation = false;
  for (QChar c : format) {
    if (c == QLatin1Char('\'')) citation = !citation;
    if (!citation && c == QLatin1Char('t')) continue;
    sortie += c;
  }
  return sortie.trimmed();
}

}  // namespace

bool DossierSysteme(const QString& dossier) {
  const QString canonique = QFileInfo(dossier).canonicalFilePath();
  const QString chemin = canonique.isEmpty() ? QDir::cleanPath(dossier) : canonique;
  static const char* const Systeme[] = {"/usr",   "/bin",    "/sbin", "/lib", "/lib32",
                                        "/lib64", "/libx32", "/etc",  "/snap"};
  for (const char* racine : Systeme) {
    const QString r = QString::fromLatin1(racine);
    if (chemin == r || chemin.startsWith(r + QLatin1Char('/'))) return true;
  }
  return false;
}

void CopieTable(const QString& depuis, const QString& vers) {
  const QString cible = vers + QStringLiteral("/ZORB.SCO");
  if (QFileInfo(cible).exists() || QFileInfo(cible).isSymLink()) return;
  const fichiers::Lecture table =
      fichiers::LitBorne(depuis + QStringLiteral("/ZORB.SCO"), TailleScoresMax);
  if (table.Lu() && !table.tronque) (void)fichiers::EcritAtomique(cible, table.octets);
}

QString DossierDonnees(const QString& dossierProgramme, const QString& dossierUtilisateur) {
  if (Inscriptible(dossierProgramme)) return dossierProgramme;
  QDir().mkpath(dossierUtilisateur);
  CopieTable(dossierProgramme, dossierUtilisateur);
  return dossierUtilisateur;
}

QString TexteDateHeure(const QDateTime& moment, const QLocale& locale) {
  QString texte = locale.toString(moment.date(), QLocale::ShortFormat);
  if (moment.time() != QTime(0, 0)) {
    texte += QLatin1Char(' ') +
             locale.toString(moment.time(), SansFuseau(locale.timeFormat(QLocale::LongFormat)));
  }
  return texte;
}

fichiers::Resultat EcritLignes(const QString& chemin, const std::string& lignes) {
  return fichiers::EcritAtomique(
      chemin, QByteArrayView(lignes.data(), static_cast<qsizetype>(lignes.size())));
}

std::optional<QStringList> LitLignes(const QString& chemin) {
  const fichiers::Lecture lecture = fichiers::LitBorne(chemin, TailleSauvegardeMax);
  if (!lecture.Lu()) return std::nullopt;
  const QByteArray& contenu = lecture.octets;
  QStringList lignes = zorb::VersQString(std::string_view(contenu.constData(),
                                                          static_cast<std::size_t>(contenu.size())))
                           .split(QStringLiteral("\n"));
  for (QString& ligne : lignes) {
    if (ligne.endsWith(QLatin1Char('\r'))) ligne.chop(1);
  }
  if (!lignes.isEmpty() && lignes.last().isEmpty()) lignes.removeLast();
  return lignes;
}

}  // namespace sauvegarde
