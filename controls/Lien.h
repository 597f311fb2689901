// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TLien: one line of text that opens something, as a link on a web page:
// the pointer over it makes it bold; a click, Enter or Space activates it.
// It takes the focus with Tab. Painted as plain text in the palette's
// WindowText colour, which costs far less than a label that can take the
// focus (such a label lays its text out as a rich-text document).

#include <QString>
#include <QWidget>

namespace zorb {

class TLien final : public QWidget {
  Q_OBJECT

public:
  explicit TLien(const QString& texte, QWidget* parent = nullptr);

  [[nodiscard]] QString Texte() const { return m_texte; }
  void setAlignement(Qt::Alignment alignement);

  // Bold while the pointer is over it; the window sets it back.
  void setGras(bool gras);

  // What a click, Enter or Space does; assistive technologies call it too.
  void Active();

  [[nodiscard]] QSize sizeHint() const override;

signals:
  void Activation();

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  QString m_texte;
  Qt::Alignment m_alignement = Qt::AlignLeft | Qt::AlignVCenter;
};

}  // namespace zorb
