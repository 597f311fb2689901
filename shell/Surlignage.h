// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program-wide focus highlight: the control that has the keyboard focus,
// in any window, shows a pale yellow ground, and gets its own colour back
// when the focus moves on. Buttons, windows and sliders (the
// conversion tables' comma) keep theirs.

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace surlignage {

inline const QColor CouleurFocus{255, 255, 191};

// True for the controls that take the highlight.
[[nodiscard]] bool Surlignable(const QWidget* controle);

class SurligneFocus final : public QObject {
  Q_OBJECT

public:
  explicit SurligneFocus(QObject* parent = nullptr);
  ~SurligneFocus() override;

  [[nodiscard]] QWidget* FocusControl() const { return m_focusControl; }

private:
  void FocusChange(QWidget* ancien, QWidget* nouveau);

  QPointer<QWidget> m_focusControl;
  QColor m_focusColour;
};

}  // namespace surlignage
