// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The documentation window: the help text, converted from its mark-up and
// shown formatted in a read-only view, scrolled on each showing to the part
// that the caller asked for (setSectionAide, setPositionAide), and printed as
// plain text, one printed line per line of the view.

#include <QDialog>
#include <QStringList>

#include "common/Aide.h"

class QPushButton;
class QTextEdit;

namespace doc {

// PositionAide of each caller. Each stands for a named place of the help
// text (a bookmark, <ancre=...> in its mark-up): the title (menu) or the
// drill's section heading comes to the top of the view. The numbers are the
// laid-out lines before that place in the original layout; any other
// position scrolls PositionAide + 1 laid-out lines.
inline constexpr int PositionAideMenu = 0;
inline constexpr int PositionAidePoids = 21;
inline constexpr int PositionAideMasse = 38;
inline constexpr int PositionAideRelation = 57;

// The position that stands for a section a window asks for.
[[nodiscard]] constexpr int PositionAideDe(commune::SectionAide section) {
  switch (section) {
    case commune::SectionAide::Menu:
      return PositionAideMenu;
    case commune::SectionAide::Poids:
      return PositionAidePoids;
    case commune::SectionAide::Masse:
      return PositionAideMasse;
    case commune::SectionAide::Relation:
      return PositionAideRelation;
  }
  return PositionAideMenu;
}

// The name of the place in the help text that a position stands for; empty
// for a position that names none.
[[nodiscard]] QString AncreDePosition(int position);

// The laid-out lines of the view, as plain text, in order; none when the
// view holds no text.
[[nodiscard]] QStringList LignesAffichees(QTextEdit& vue);
// The laid-out line at the top of the view, counted from 0.
[[nodiscard]] int PremiereLigneVisible(QTextEdit& vue);
// Scrolls down by one laid-out line, n + 1 times; a negative n scrolls
// nothing, steps past the end have no effect.
void DefileLignes(QTextEdit& vue, int n);

class TDocForm final : public QDialog {
  Q_OBJECT
public:
  explicit TDocForm(QWidget* parent = nullptr);

  [[nodiscard]] QTextEdit& Vue() const { return *RxRichEdit1; }

  // The part of the text the next showing brings into view; each caller
  // tells it before showing the window.
  void setPositionAide(int position) { m_positionAide = position; }
  void setSectionAide(commune::SectionAide section) { m_positionAide = PositionAideDe(section); }
  [[nodiscard]] int PositionAide() const { return m_positionAide; }

  // Back to the start of the text, focus on the view, then to the place
  // PositionAide stands for; the caret goes to the first line shown.
  void FormActivate();
  void BitBtn2Click();
  void Button1Click();

protected:
  void showEvent(QShowEvent* event) override;

private:
  void FormCreate();

  QTextEdit* RxRichEdit1 = nullptr;
  QPushButton* BitBtn2 = nullptr;  // "&Imprimer"
  QPushButton* BitBtn1 = nullptr;  // "&Fermer"
  QPushButton* Button1 = nullptr;  // "aff coord", never visible
  int m_positionAide = PositionAideMenu;
};

}  // namespace doc
