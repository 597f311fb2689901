// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TRzLabel: a text label whose text looks raised or recessed, drawn with two
// offset copies in the palette's light and shadow colours. Text, alignment,
// font and colours are those of QLabel (palette WindowText for the text,
// Window for the ground); the text always wraps.

#include <QLabel>

namespace zorb {

enum class TTextStyle { tsNone, tsRaised, tsRecessed };

class TRzLabel final : public QLabel {
  Q_OBJECT

public:
  explicit TRzLabel(QWidget* parent = nullptr);
  explicit TRzLabel(const QString& texte, QWidget* parent = nullptr);

  // Hides QLabel::setText so that AutoSize follows the text.
  void setText(const QString& texte);

  [[nodiscard]] TTextStyle TextStyle() const { return m_textStyle; }
  void setTextStyle(TTextStyle style);

  // False: the ground is filled with the palette's Window colour.
  [[nodiscard]] bool Transparent() const { return m_transparent; }
  void setTransparent(bool transparent);

  // True: "&" marks the accelerator character; false: "&" is shown as is.
  [[nodiscard]] bool ShowAccelChar() const { return m_showAccelChar; }
  void setShowAccelChar(bool show);

  // True: the label takes the size of its text whenever text or font change.
  [[nodiscard]] bool AutoSize() const { return m_autoSize; }
  void setAutoSize(bool autoSize);

  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  [[nodiscard]] QString TexteAffiche() const;
  [[nodiscard]] int Drapeaux() const;

  TTextStyle m_textStyle = TTextStyle::tsRecessed;
  bool m_transparent = false;
  bool m_showAccelChar = true;
  bool m_autoSize = false;
};

}  // namespace zorb
