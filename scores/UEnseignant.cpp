// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/UEnseignant.h"

#include <QChart>
#include <QChartView>
#include <QDateEdit>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QValueAxis>
#include <algorithm>
#include <map>

#include "controls/Habillage.h"
#include "scores/FichiersClasse.h"

namespace zorb {

namespace {

// The value that sorting and the date filter use, which is not the text shown.
constexpr int RoleTri = Qt::UserRole;
// Kept on each row's date cell: the record's position in m_liste, so a row can be traced back to
// its record after filtering and sorting.
constexpr int RoleIndice = Qt::UserRole + 1;

// The order must match the nine headers set in the constructor.
enum Colonne { CDate, CNom, CPrenom, CNote, CNiveau1, CNiveau2, CNiveau3, CMachine, CCompte };

// The history's texts are UTF-8.
QString Texte(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

// The result is an invalid QDateTime when DateHeure is not an ISO date.
QDateTime Moment(const historique::Enregistrement& e) {
  return QDateTime::fromString(Texte(e.DateHeure), Qt::ISODate);
}

// An unreadable grade counts as 0 in the averages and on the chart.
double Note(const historique::Enregistrement& e) {
  return historique::ValeurNote(e.Note).value_or(0.0);
}

// One decimal with a French comma: 15 gives "15,0" and 12.7 gives "12,7".
QString TexteNote(double note) {
  return QLocale(QLocale::French).toString(note, 'f', 1);
}

// A pupil: surname and first name together, on whatever machine.
QString Eleve(const historique::Enregistrement& e) {
  // Records are grouped under this key, so the same name on two machines or accounts is one pupil,
  // and two pupils with the same name are merged.
  return Texte(e.Nom) + QLatin1Char(' ') + Texte(e.Prenom);
}

// Sorted by the value kept for sorting, not by the text shown.
class Element final : public QTableWidgetItem {
public:
  Element(const QString& texte, const QVariant& tri) : QTableWidgetItem(texte) {
    setData(RoleTri, tri);
  }
  // The sort values are compared instead of the texts, so "9,0" sorts before "12,0". Values that
  // cannot be ordered count as not less.
  bool operator<(const QTableWidgetItem& autre) const override {
    return QVariant::compare(data(RoleTri), autre.data(RoleTri)) == QPartialOrdering::Less;
  }
};

// Keeps the rows whose names hold the text typed and whose date is in the
// chosen days.
class FiltreNotes final : public QSortFilterProxyModel {
public:
  using QSortFilterProxyModel::QSortFilterProxyModel;
  // The typed text is trimmed, and invalidateFilter runs filterAcceptsRow again on every row.
  void Regle(const QString& nom, QDate du, QDate au) {
    m_nom = nom.trimmed();
    m_du = du;
    m_au = au;
    invalidateFilter();
  }

protected:
  bool filterAcceptsRow(int ligne, const QModelIndex& parent) const override {
    const QAbstractItemModel* modele = sourceModel();
    // The day is taken from the date column's sort value, the record's QDateTime.
    const QDate jour = modele->index(ligne, CDate, parent).data(RoleTri).toDateTime().date();
    // Both bounds are inclusive, and an invalid bound is ignored.
    if ((m_du.isValid() && jour < m_du) || (m_au.isValid() && jour > m_au)) return false;
    if (m_nom.isEmpty()) return true;
    // Surname and first name are joined with a space, so "martin lou" matches Martin Louise, case
    // ignored.
    const QString nom = modele->index(ligne, CNom, parent).data().toString() + QLatin1Char(' ') +
                        modele->index(ligne, CPrenom, parent).data().toString();
    return nom.contains(m_nom, Qt::CaseInsensitive);
  }

private:
  QString m_nom;
  QDate m_du;
  QDate m_au;
};

// The model's items are read-only, and each holds a shown text and a sort value.
QStandardItem* Cellule(const QString& texte, const QVariant& tri) {
  auto* cellule = new QStandardItem(texte);
  cellule->setData(tri, RoleTri);
  cellule->setEditable(false);
  return cellule;
}

// Correct answers over exercises, e.g. "3 / 5".
QString Niveau(const historique::Enregistrement& e, std::size_t n) {
  return QStringLiteral("%1 / %2").arg(e.Justes[n]).arg(e.Exercices[n]);
}

}  // namespace

// Only builds the widgets and their connections; the data come from Charge.
TEnseignantForm::TEnseignantForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Notes de la classe"));
  setAccessibleName(windowTitle());
  resize(1100, 680);

  m_filtreNom = new QLineEdit(this);
  m_filtreNom->setAccessibleName(QStringLiteral("Filtrer par nom"));
  m_filtreNom->setClearButtonEnabled(true);
  auto* etiquetteNom = new QLabel(QStringLiteral("&Nom :"), this);
  etiquetteNom->setBuddy(m_filtreNom);
  m_du = new QDateEdit(this);
  m_au = new QDateEdit(this);
  for (QDateEdit* date : {m_du, m_au}) {
    date->setCalendarPopup(true);
    date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  }
  m_du->setAccessibleName(QStringLiteral("Du"));
  m_au->setAccessibleName(QStringLiteral("Au"));
  auto* etiquetteDu = new QLabel(QStringLiteral("&Du :"), this);
  etiquetteDu->setBuddy(m_du);
  auto* etiquetteAu = new QLabel(QStringLiteral("&au :"), this);
  etiquetteAu->setBuddy(m_au);

  // Nine columns, one for each value of Colonne.
  m_modele = new QStandardItemModel(0, 9, this);
  m_modele->setHorizontalHeaderLabels(
      {QStringLiteral("Date et heure"), QStringLiteral("Nom"), QStringLiteral("Prénom"),
       QStringLiteral("Note /20"), QStringLiteral("Niveau I"), QStringLiteral("Niveau II"),
       QStringLiteral("Niveau III"), QStringLiteral("Machine"), QStringLiteral("Compte")});
  // m_filtre keeps this object as its base class, so Filtre casts it back to call Regle.
  auto* filtre = new FiltreNotes(this);
  m_filtre = filtre;
  m_filtre->setSourceModel(m_modele);
  // Rows sort by RoleTri: dates in time order, names with case ignored, levels by their ratio.
  m_filtre->setSortRole(RoleTri);
  m_table = new QTableView(this);
  m_table->setModel(m_filtre);
  m_table->setAccessibleName(QStringLiteral("Liste des notes"));
  m_table->setSortingEnabled(true);
  m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_table->setTabKeyNavigation(false);
  m_table->verticalHeader()->hide();
  m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  auto* etiquetteListe =
      new QLabel(QStringLiteral("&Liste des notes (la plus récente en tête) :"), this);
  etiquetteListe->setBuddy(m_table);

  // The label takes the focus and its text can be selected, so the keyboard can reach the average;
  // it is in the tab order below.
  m_moyenne = new QLabel(this);
  m_moyenne->setAccessibleName(QStringLiteral("Moyenne de la classe"));
  m_moyenne->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  m_moyenne->setFocusPolicy(Qt::StrongFocus);

  m_eleves = new QTableWidget(0, 5, this);
  m_eleves->setHorizontalHeaderLabels({QStringLiteral("Nom"), QStringLiteral("Prénom"),
                                       QStringLiteral("Meilleure note"),
                                       QStringLiteral("Dernière note"), QStringLiteral("Notes")});
  m_eleves->setAccessibleName(QStringLiteral("Élèves : meilleure et dernière note"));
  m_eleves->setSortingEnabled(true);
  m_eleves->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_eleves->setSelectionMode(QAbstractItemView::SingleSelection);
  m_eleves->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_eleves->setTabKeyNavigation(false);
  m_eleves->verticalHeader()->hide();
  m_eleves->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  auto* etiquetteEleves =
      new QLabel(QStringLiteral("É&lèves (choisir un élève pour voir ses notes) :"), this);
  etiquetteEleves->setBuddy(m_eleves);

  // The chart is created without a parent; the QChartView that shows it takes ownership.
  m_graphique = new QChart();
  m_graphique->legend()->hide();
  m_vueGraphique = new QChartView(m_graphique, this);
  m_vueGraphique->setRenderHint(QPainter::Antialiasing);
  m_vueGraphique->setMinimumSize(420, 260);
  m_vueGraphique->setAccessibleName(QStringLiteral("Graphique des notes"));

  m_exporter = new QPushButton(QStringLiteral("&Enregistrer la liste en CSV..."), this);
  m_exporter->setAccessibleName(QStringLiteral("Enregistrer la liste en CSV"));
  m_fermer = new QPushButton(QStringLiteral("&Fermer"), this);

  auto* filtres = new QHBoxLayout;
  filtres->addWidget(etiquetteNom);
  filtres->addWidget(m_filtreNom, 1);
  filtres->addWidget(etiquetteDu);
  filtres->addWidget(m_du);
  filtres->addWidget(etiquetteAu);
  filtres->addWidget(m_au);
  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  boutons->addWidget(m_exporter);
  boutons->addWidget(m_fermer);
  // The list fills the left column over rows 2 to 5. The right column holds the average, the
  // pupils and the chart, and the buttons span row 6.
  auto* grille = new QGridLayout(this);
  grille->addLayout(filtres, 0, 0, 1, 2);
  grille->addWidget(etiquetteListe, 1, 0);
  grille->addWidget(m_table, 2, 0, 4, 1);
  grille->addWidget(m_moyenne, 1, 1);
  grille->addWidget(etiquetteEleves, 2, 1);
  grille->addWidget(m_eleves, 3, 1);
  grille->addWidget(m_vueGraphique, 4, 1, 2, 1);
  grille->addLayout(boutons, 6, 0, 1, 2);
  grille->setColumnStretch(0, 3);
  grille->setColumnStretch(1, 2);
  grille->setRowStretch(3, 1);
  grille->setRowStretch(4, 2);

  // The tab order follows the order in which the layout reads.
  setTabOrder(m_filtreNom, m_du);
  setTabOrder(m_du, m_au);
  setTabOrder(m_au, m_table);
  setTabOrder(m_table, m_moyenne);
  setTabOrder(m_moyenne, m_eleves);
  setTabOrder(m_eleves, m_exporter);
  setTabOrder(m_exporter, m_fermer);

  // Any change to a filter runs Filtre, which refreshes the average, the pupils' table and the
  // chart.
  connect(m_filtreNom, &QLineEdit::textChanged, this, &TEnseignantForm::Filtre);
  connect(m_du, &QDateEdit::dateChanged, this, &TEnseignantForm::Filtre);
  connect(m_au, &QDateEdit::dateChanged, this, &TEnseignantForm::Filtre);
  // A change in the pupil selected redraws the chart; Resume blocks this signal while it rebuilds
  // the table.
  connect(m_eleves, &QTableWidget::itemSelectionChanged, this, &TEnseignantForm::Trace);
  connect(m_exporter, &QPushButton::clicked, this, &TEnseignantForm::ExporteClick);
  connect(m_fermer, &QPushButton::clicked, this, &QDialog::close);
}

// Reads the history again, rebuilds every row, sets the date bounds to cover the records, then
// filters.
void TEnseignantForm::Charge(const QString& dossier) {
  m_dossier = dossier;
  m_liste = partage::LitHistorique(dossier);
  // Sorting is off while rows are added, so they are not sorted one at a time; a single sort
  // follows at the end.
  m_table->setSortingEnabled(false);
  m_modele->removeRows(0, m_modele->rowCount());
  // premier starts invalid and takes the oldest day. dernier starts at today and only moves later,
  // so the upper bound is never before today.
  QDate premier;
  QDate dernier = QDate::currentDate();
  for (std::size_t i = 0; i < m_liste.size(); ++i) {
    const historique::Enregistrement& e = m_liste[i];
    const QDateTime moment = Moment(e);
    const double note = Note(e);
    QList<QStandardItem*> ligne{
        Cellule(QLocale(QLocale::French).toString(moment, QStringLiteral("dd/MM/yyyy HH:mm")),
                moment),
        Cellule(Texte(e.Nom), Texte(e.Nom).toUpper()),
        Cellule(Texte(e.Prenom), Texte(e.Prenom).toUpper()), Cellule(TexteNote(note), note)};
    // A level sorts by its ratio: 3 / 4 gives 0.75. A level with no exercise gets -1, so it sorts
    // below 0 / n.
    for (std::size_t n = 0; n < 3; ++n)
      ligne.append(Cellule(Niveau(e, n), e.Exercices[n] > 0
                                             ? static_cast<double>(e.Justes[n]) / e.Exercices[n]
                                             : -1.0));
    ligne.append(Cellule(Texte(e.Machine), Texte(e.Machine)));
    ligne.append(Cellule(Texte(e.Compte), Texte(e.Compte)));
    // Only the first column holds the index, and Affiches reads it there.
    ligne.front()->setData(static_cast<qulonglong>(i), RoleIndice);
    m_modele->appendRow(ligne);
    if (!premier.isValid() || moment.date() < premier) premier = moment.date();
    if (moment.date() > dernier) dernier = moment.date();
  }
  // The blockers keep the two setDate calls from running Filtre; it runs once at the end.
  const QSignalBlocker b1(m_du);
  const QSignalBlocker b2(m_au);
  // With no record, both bounds are today.
  m_du->setDate(premier.isValid() ? premier : dernier);
  m_au->setDate(dernier);
  m_table->setSortingEnabled(true);
  // Newest first, as the list's label says.
  m_table->sortByColumn(CDate, Qt::DescendingOrder);
  Filtre();
}

// The records in the order the filtered and sorted view shows them. An index past the end of
// m_liste is skipped.
std::vector<historique::Enregistrement> TEnseignantForm::Affiches() const {
  std::vector<historique::Enregistrement> affiches;
  for (int r = 0; r < m_filtre->rowCount(); ++r) {
    const auto i = m_filtre->index(r, CDate).data(RoleIndice).toULongLong();
    if (i < m_liste.size()) affiches.push_back(m_liste[i]);
  }
  return affiches;
}

void TEnseignantForm::Filtre() {
  static_cast<FiltreNotes*>(m_filtre)->Regle(m_filtreNom->text(), m_du->date(), m_au->date());
  Resume();
}

// Works from the rows shown, so the average, the pupils and the chart always follow the filters.
void TEnseignantForm::Resume() {
  const auto affiches = Affiches();
  if (affiches.empty()) {
    m_moyenne->setText(QStringLiteral("Aucune note dans la liste."));
  } else {
    double somme = 0;
    for (const auto& e : affiches) somme += Note(e);
    // With one record the text reads "(1 note)"; with three it reads "(3 notes)".
    m_moyenne->setText(QStringLiteral("Moyenne de la classe : %1 / 20 (%2 note%3)")
                           .arg(TexteNote(somme / static_cast<double>(affiches.size())))
                           .arg(affiches.size())
                           .arg(affiches.size() > 1 ? QStringLiteral("s") : QString()));
  }
  // meilleure starts at -1, so any grade, even 0, replaces it.
  struct Bilan {
    QString nom, prenom;
    double meilleure = -1;
    QDateTime quand;
    double derniere = 0;
    int nombre = 0;
  };
  // Keyed by the "Nom Prénom" text, so each pupil appears once and rows are created in key order.
  std::map<QString, Bilan> eleves;
  for (const auto& e : affiches) {
    Bilan& b = eleves[Eleve(e)];
    b.nom = Texte(e.Nom);
    b.prenom = Texte(e.Prenom);
    b.meilleure = std::max(b.meilleure, Note(e));
    // Uses >=, so when two records share a time the later one in list order becomes the last
    // grade.
    if (!b.quand.isValid() || Moment(e) >= b.quand) {
      b.quand = Moment(e);
      b.derniere = Note(e);
    }
    ++b.nombre;
  }
  // Rebuilding clears the selection, and the blocker keeps this from calling Trace each time. The
  // single Trace at the end therefore draws the class average.
  const QSignalBlocker bloque(m_eleves);
  // With sorting on, rows would move while setItem fills them and later cells would go into the
  // wrong row.
  m_eleves->setSortingEnabled(false);
  m_eleves->setRowCount(0);
  for (const auto& [cle, b] : eleves) {
    const int r = m_eleves->rowCount();
    m_eleves->insertRow(r);
    m_eleves->setItem(r, 0, new Element(b.nom, b.nom.toUpper()));
    m_eleves->setItem(r, 1, new Element(b.prenom, b.prenom.toUpper()));
    m_eleves->setItem(r, 2, new Element(TexteNote(b.meilleure), b.meilleure));
    m_eleves->setItem(r, 3, new Element(TexteNote(b.derniere), b.derniere));
    m_eleves->setItem(r, 4, new Element(QString::number(b.nombre), b.nombre));
  }
  // Kept in the teacher's chosen order, by name at first.
  const int colonne = m_eleves->horizontalHeader()->isSortIndicatorShown()
                          ? m_eleves->horizontalHeader()->sortIndicatorSection()
                          : 0;
  // The first time no indicator is shown, so the table sorts by surname ascending. After that, the
  // column and order the teacher chose are kept.
  const Qt::SortOrder ordre = m_eleves->horizontalHeader()->isSortIndicatorShown()
                                  ? m_eleves->horizontalHeader()->sortIndicatorOrder()
                                  : Qt::AscendingOrder;
  m_eleves->setSortingEnabled(true);
  m_eleves->sortByColumn(colonne, ordre);
  // Shown from now on, so the next Resume reads it.
  m_eleves->horizontalHeader()->setSortIndicatorShown(true);
  Trace();
}

void TEnseignantForm::Trace() {
  // removeAllSeries also deletes the series, but removeAxis does not delete an axis, hence the
  // delete.
  m_graphique->removeAllSeries();
  for (QAbstractAxis* axe : m_graphique->axes()) {
    m_graphique->removeAxis(axe);
    delete axe;
  }
  auto* serie = new QLineSeries;
  serie->setPointsVisible(true);
  const auto affiches = Affiches();
  // With single row selection, the first selected item gives the pupil's row.
  const QList<QTableWidgetItem*> choix = m_eleves->selectedItems();
  QDateTime debut;
  QDateTime fin;
  // Widens the time span to cover each point drawn.
  auto Etend = [&](const QDateTime& m) {
    if (!debut.isValid() || m < debut) debut = m;
    if (!fin.isValid() || m > fin) fin = m;
  };
  if (!choix.isEmpty()) {
    const int r = choix.front()->row();
    // Built in the same form as Eleve, so the records match this pupil's key.
    const QString eleve =
        m_eleves->item(r, 0)->text() + QLatin1Char(' ') + m_eleves->item(r, 1)->text();
    m_graphique->setTitle(QStringLiteral("Notes de %1").arg(eleve));
    std::vector<std::pair<QDateTime, double>> points;
    for (const auto& e : affiches)
      if (Eleve(e) == eleve) points.emplace_back(Moment(e), Note(e));
    // Points sorted by time, so the line runs left to right.
    std::sort(points.begin(), points.end());
    for (const auto& [m, note] : points) {
      // A QDateTimeAxis takes x as milliseconds since the epoch.
      serie->append(static_cast<qreal>(m.toMSecsSinceEpoch()), note);
      Etend(m);
    }
  } else {
    m_graphique->setTitle(QStringLiteral("Moyenne de la classe, semaine par semaine"));
    // Weeks start on Monday.
    std::map<QDate, std::pair<double, int>> semaines;
    for (const auto& e : affiches) {
      const QDate jour = Moment(e).date();
      // dayOfWeek counts 1 for Monday up to 7, so a Wednesday (3) goes back 2 days to its Monday.
      auto& [somme, nombre] = semaines[jour.addDays(1 - jour.dayOfWeek())];
      somme += Note(e);
      ++nombre;
    }
    for (const auto& [lundi, sn] : semaines) {
      // Each week's point is placed at noon on its Monday.
      const QDateTime m(lundi, QTime(12, 0));
      serie->append(static_cast<qreal>(m.toMSecsSinceEpoch()), sn.first / sn.second);
      Etend(m);
    }
  }
  m_graphique->addSeries(serie);
  auto* axeX = new QDateTimeAxis;
  axeX->setFormat(QStringLiteral("dd/MM/yy"));
  axeX->setTitleText(QStringLiteral("Date"));
  // With no point, the span comes from the chosen period rather than from the epoch.
  if (!debut.isValid()) {
    // No grade to draw: the period chosen, not the start of the clock.
    debut = QDateTime(m_du->date(), QTime(0, 0));
    fin = QDateTime(m_au->date(), QTime(0, 0));
  }
  if (debut.isValid() && fin.isValid()) {
    // Whole days from one tick to the next, so that no date is written twice.
    const QDateTime de(debut.date().addDays(-1), QTime(0, 0));
    const QDateTime a(fin.date().addDays(1), QTime(0, 0));
    const qint64 jours = de.daysTo(a);
    axeX->setRange(de, a);
    axeX->setTickCount(jours <= 6 ? static_cast<int>(jours) + 1 : 7);
  }
  auto* axeY = new QValueAxis;
  // The scale is fixed at 0 to 20, with whole numbers as labels.
  axeY->setRange(0, 20);
  axeY->setLabelFormat(QStringLiteral("%d"));
  axeY->setTitleText(QStringLiteral("Note /20"));
  m_graphique->addAxis(axeX, Qt::AlignBottom);
  m_graphique->addAxis(axeY, Qt::AlignLeft);
  serie->attachAxis(axeX);
  serie->attachAxis(axeY);
  // The view's accessible description repeats the chart's title.
  m_vueGraphique->setAccessibleDescription(m_graphique->title());
}

// Builds the CSV from the records shown, in the order shown. Ajoute puts the byte order mark and
// the header before the first record. An empty list still gets them both.
fichiers::Resultat TEnseignantForm::Exporte(const QString& chemin) const {
  std::string texte;
  for (const auto& e : Affiches()) texte = historique::Ajoute(texte, e);
  if (texte.empty()) texte = std::string(historique::Bom) + historique::EnTete();
  return partage::Remplace(chemin, QByteArray(texte.data(), static_cast<qsizetype>(texte.size())));
}

void TEnseignantForm::ExporteClick() {
  const QString chemin =
      QFileDialog::getSaveFileName(this, QStringLiteral("Enregistrer la liste des notes"),
                                   QDir::home().filePath(QStringLiteral("notes-zorb.csv")),
                                   QStringLiteral("Fichiers CSV (*.csv)"));
  // A cancelled dialog gives an empty path, and nothing is written.
  if (chemin.isEmpty()) return;
  // The reason with the file: a full disk, a read-only folder, a link.
  if (const fichiers::Resultat exporte = Exporte(chemin); !exporte)
    BoiteErreur(this, exporte.message);
}

}  // namespace zorb
