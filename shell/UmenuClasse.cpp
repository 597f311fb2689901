// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's part in the class folder: where the shared files live,
// the record of each run in the history of grades, and the teacher's window.
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "common/Commune.h"
#include "controls/Habillage.h"
#include "controls/Modules.h"
#include "controls/Texte.h"
#include "scores/FichiersClasse.h"
#include "scores/NotesClasse.h"
#include "shell/DossierClasse.h"
#include "shell/Umenu.h"

namespace zorb {

void TMenuForm::ChoisitDossierClasse() {
  m_dossierHistorique = m_dossierDonnees;
  const QString classe = classe::DossierClasse();
  // A class folder that is not there (a file server not mounted) is never
  // created: the files stay where they would be without it.
  if (classe.isEmpty() || !QFileInfo(classe).isDir()) return;
  commune::Etat().FichierScores =
      QFile::encodeName(QDir(classe).filePath(QStringLiteral("ZORB.SCO"))).toStdString();
  m_dossierHistorique = classe;
}

int TMenuForm::LimiteVerrouScores() const {
  // Shared by other machines: their locks are waited for as long as the
  // class folder's rules say.
  return m_dossierHistorique != m_dossierDonnees ? partage::LimiteVerrouMs : 0;
}

fichiers::Resultat TMenuForm::ConsigneNote(const QDateTime& moment) {
  fichiers::Resultat resultat =
      fichiers::Resultat::Echec(QStringLiteral("Aucun dossier pour l'historique des notes."));
  if (m_dossierHistorique.isEmpty()) return resultat;
  CalculeNote();
  const historique::Enregistrement e = partage::EnregistrementDuRun(Note(), moment);
  // Where it belongs first; when that fails (a full or read-only folder),
  // the folder of the run's other files, then this account's own folder.
  QStringList dossiers;
  for (const QString& dossier : {m_dossierHistorique, m_dossierDonnees, m_dossierUtilisateur})
    if (!dossier.isEmpty() && !dossiers.contains(dossier)) dossiers.append(dossier);
  for (const QString& dossier : dossiers) {
    if (dossier == m_dossierUtilisateur) QDir().mkpath(dossier);
    resultat = partage::AjouteHistorique(dossier, e);
    if (resultat) break;
  }
  return resultat;
}

void TMenuForm::MontreNotesClasse() {
  // Made when first asked for; it belongs to this window.
  QString erreur;
  const auto cree =
      modules::Fonction<CreeNotesClasse>(QStringLiteral("enseignant"), kCreeNotesClasse, erreur);
  const auto charge = cree == nullptr
                          ? nullptr
                          : modules::Fonction<ChargeNotesClasse>(QStringLiteral("enseignant"),
                                                                 kChargeNotesClasse, erreur);
  if (cree == nullptr || charge == nullptr) {
    BoiteErreur(this, erreur);
    return;
  }
  if (m_notesClasse == nullptr) m_notesClasse = cree(this);
  charge(m_notesClasse, &m_dossierHistorique);
  m_notesClasse->exec();
}

}  // namespace zorb
