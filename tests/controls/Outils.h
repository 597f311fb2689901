// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small helpers of the control tests: mouse events with explicit button
// states, and a counter of paint events with the regions painted.

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

namespace essai {

inline void Souris(QWidget* w, QEvent::Type type, QPoint point, Qt::MouseButton bouton,
                   Qt::MouseButtons boutons) {
  QMouseEvent evenement(type, QPointF(point), QPointF(w->mapToGlobal(point)), bouton, boutons,
                        Qt::NoModifier);
  QCoreApplication::sendEvent(w, &evenement);
}

class CompteurPeinture final : public QObject {
public:
  explicit CompteurPeinture(QWidget* cible) { cible->installEventFilter(this); }
  int nombre = 0;
  QRegion region;
  void Raz() {
    nombre = 0;
    region = QRegion();
  }

protected:
  bool eventFilter(QObject*, QEvent* evenement) override {
    if (evenement->type() == QEvent::Paint) {
      ++nombre;
      region += static_cast<QPaintEvent*>(evenement)->region();
    }
    return false;
  }
};

}  // namespace essai
