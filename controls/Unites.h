// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TUnite: a unit symbol ("kg", "N/kg", "350 dg") with an optional exponent,
// drawn in a font whose cell height follows the control's height. The control
// paints only its text cells on the parent's surface, takes no input, and
// makes itself exactly as wide as its text.

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

namespace zorb {

namespace unites {

// Character cell heights (ascent + descent) of the symbol and of the
// exponent for a control h pixels high.
struct HauteursPolice {
  int symbole = 0;
  int exposant = 0;
};
[[nodiscard]] HauteursPolice HauteursPourHauteur(int h);

// `base` resized so that its cell height is the largest one not above
// `hauteurCellule` (at least pixel size 1), found from the font's metrics
// and kept for the next asks.
[[nodiscard]] QFont PoliceDeHauteur(const QFont& base, int hauteurCellule);

}  // namespace unites

class TUnite final : public QWidget {
  Q_OBJECT

public:
  explicit TUnite(QWidget* parent = nullptr);

  [[nodiscard]] QString Unite() const { return m_unite; }
  void setUnite(const QString& unite);

  [[nodiscard]] QString Exposant() const { return m_exposant; }
  void setExposant(const QString& exposant);

  // Ground of the text cells when Change_Couleur is true.
  [[nodiscard]] QColor Couleur() const { return m_couleur; }
  void setCouleur(const QColor& couleur);

  // True: the text stands on Couleur; false: on the parent's background.
  [[nodiscard]] bool Change_Couleur() const { return m_changeCouleur; }
  void setChange_Couleur(bool change);

  // Colour of both texts (the font's colour); black by default.
  [[nodiscard]] QColor CouleurPolice() const { return m_couleurPolice; }
  void setCouleurPolice(const QColor& couleur);

  // The family, style and weight of the widget's font() are used; its size
  // is replaced when painting. Width follows the text (LargeurTexte()).
  [[nodiscard]] int LargeurTexte() const;

  [[nodiscard]] QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  void AjusteLargeur();
  void MajAccessible();
  [[nodiscard]] QColor FondTexte() const;

  QString m_unite = QStringLiteral("m");
  QString m_exposant;
  QColor m_couleur{255, 255, 255};
  QColor m_couleurPolice{0, 0, 0};
  bool m_changeCouleur = false;
};

}  // namespace zorb
