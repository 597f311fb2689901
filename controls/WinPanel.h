// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TWinPanel: a panel dressed as a miniature window: a coloured title bar with
// a title and a small close button that hides the panel. Dragging the title
// moves the panel inside its parent. The body shows Caption() centred.
// Child controls belong in Client(), whose coordinates are the panel's
// client coordinates (inside the single-line border when there is one).

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;
class QAbstractButton;

namespace zorb {

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TBevelCut { bvNone, bvLowered, bvRaised };
enum class TBorderStyle { bsNone, bsSingle };

namespace panneau {

// Places of the three children, in client coordinates.
struct Disposition {
  QRect barre;
  QRect fermer;
  QRect titre;
};
// W: the panel's width; bw: its bevel width.
[[nodiscard]] Disposition Dispose(int W, int bw, TBorderStyle bordure);

// Width of the single-line border on each side (0 without border).
[[nodiscard]] int EpaisseurBordure(TBorderStyle bordure);

// Top-left of a panel of `taille` moved to `voulu`, kept inside a parent of
// `parent` size (the left/top edges win when the panel is larger).
[[nodiscard]] QPoint GardeDansParent(QPoint voulu, QSize taille, QSize parent);

}  // namespace panneau

class TWinPanel final : public QWidget {
  Q_OBJECT

public:
  explicit TWinPanel(QWidget* parent = nullptr);

  [[nodiscard]] QString Titre() const { return m_titre; }
  void setTitre(const QString& titre);

  [[nodiscard]] QColor CoulTitre() const { return m_coulTitre; }
  void setCoulTitre(const QColor& couleur);

  [[nodiscard]] QColor CoulFondTitre() const { return m_coulFondTitre; }
  void setCoulFondTitre(const QColor& couleur);

  [[nodiscard]] TAlignment PosTitre() const { return m_posTitre; }
  void setPosTitre(TAlignment position);

  // Bevel width (1 or more); also places the title bar.
  [[nodiscard]] int Bordure() const { return m_bordure; }
  void setBordure(int bordure);

  // The usual panel look.
  [[nodiscard]] QColor Color() const { return m_color; }
  void setColor(const QColor& couleur);
  [[nodiscard]] QString Caption() const { return m_caption; }
  void setCaption(const QString& caption);
  // Colour of Caption (black by default); its font is the widget's font().
  [[nodiscard]] QColor CouleurPolice() const { return m_couleurPolice; }
  void setCouleurPolice(const QColor& couleur);
  [[nodiscard]] TBevelCut BevelOuter() const { return m_bevelOuter; }
  void setBevelOuter(TBevelCut cut);
  [[nodiscard]] TBevelCut BevelInner() const { return m_bevelInner; }
  void setBevelInner(TBevelCut cut);
  [[nodiscard]] TBorderStyle BorderStyle() const { return m_borderStyle; }
  void setBorderStyle(TBorderStyle style);

  // Parent for the panel's own content, covering the client area.
  [[nodiscard]] QWidget* Client() const { return m_client; }

  // The three children (for tests and tab order).
  [[nodiscard]] QWidget* BarreTitre() const { return m_barre; }
  [[nodiscard]] QAbstractButton* BoutonFermer() const { return m_fermer; }
  [[nodiscard]] QLabel* TexteTitre() const { return m_texte; }

  [[nodiscard]] QSize sizeHint() const override { return {120, 80}; }

signals:
  // The close button hid the panel.
  void Ferme();

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* objet, QEvent* event) override;

private:
  void Dispose();
  void MajTitre();
  void MajAccessible();
  void FermerClick();

  QString m_titre;
  QString m_caption;
  QColor m_coulTitre{255, 255, 255};
  QColor m_coulFondTitre{0, 0, 128};
  QColor m_color;
  QColor m_couleurPolice{0, 0, 0};
  TAlignment m_posTitre = TAlignment::taLeftJustify;
  TBevelCut m_bevelOuter = TBevelCut::bvRaised;
  TBevelCut m_bevelInner = TBevelCut::bvNone;
  TBorderStyle m_borderStyle = TBorderStyle::bsNone;
  int m_bordure = 1;
  QWidget* m_client = nullptr;
  QWidget* m_barre = nullptr;
  QAbstractButton* m_fermer = nullptr;
  QLabel* m_texte = nullptr;
  bool m_deplace = false;
  QPoint m_prise;
};

}  // namespace zorb
