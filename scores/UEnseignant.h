// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TEnseignantForm: the teacher's window on the history of grades. The list
// of the records (most recent first, filtered by name and by dates, sorted
// by any column), the class average, the best and the last grade of each
// pupil, a chart of the grades over time (the class week by week, or the
// pupil chosen in the table of pupils), and the list saved as a CSV file.

#include <QDate>
#include <QDialog>
#include <QString>
#include <vector>

#include "scores/Historique.h"
#include "scores/Resultat.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;
class QTableWidget;

class QChart;
class QChartView;

namespace zorb {

class TEnseignantForm final : public QDialog {
  Q_OBJECT

public:
  explicit TEnseignantForm(QWidget* parent = nullptr);

  // Reads the history of `dossier` again and shows it.
  void Charge(const QString& dossier);
  // The records shown, in the order shown.
  [[nodiscard]] std::vector<historique::Enregistrement> Affiches() const;
  // Saves the records shown to `chemin` in the history's own format.
  fichiers::Resultat Exporte(const QString& chemin) const;

  [[nodiscard]] QLineEdit* FiltreNom() const { return m_filtreNom; }
  [[nodiscard]] QLabel* Moyenne() const { return m_moyenne; }
  [[nodiscard]] QTableWidget* Eleves() const { return m_eleves; }
  [[nodiscard]] QChart* Graphique() const { return m_graphique; }

private:
  void Filtre();
  void Resume();
  void Trace();
  void ExporteClick();

  std::vector<historique::Enregistrement> m_liste;
  QString m_dossier;
  QLineEdit* m_filtreNom = nullptr;
  QDateEdit* m_du = nullptr;
  QDateEdit* m_au = nullptr;
  QStandardItemModel* m_modele = nullptr;
  QSortFilterProxyModel* m_filtre = nullptr;
  QTableView* m_table = nullptr;
  QLabel* m_moyenne = nullptr;
  QTableWidget* m_eleves = nullptr;
  QChart* m_graphique = nullptr;
  QChartView* m_vueGraphique = nullptr;
  QPushButton* m_exporter = nullptr;
  QPushButton* m_fermer = nullptr;
};

}  // namespace zorb
