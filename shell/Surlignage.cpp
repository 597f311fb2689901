// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Surlignage.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QPalette>

namespace surlignage {

namespace {

// The role that paints the control's ground (the viewport's for lists and
// grids).
QPalette::ColorRole RoleFond(const QWidget* controle) {
  if (const auto* zone = qobject_cast<const QAbstractScrollArea*>(controle)) {
    return zone->viewport()->backgroundRole();
  }
  return controle->backgroundRole();
}

QColor Couleur(const QWidget* controle) {
  return controle->palette().color(RoleFond(controle));
}

void Colore(QWidget* controle, const QColor& couleur) {
  QPalette palette = controle->palette();
  palette.setColor(RoleFond(controle), couleur);
  controle->setPalette(palette);
}

}  // namespace

bool Surlignable(const QWidget* controle) {
  return controle && !controle->isWindow() && !qobject_cast<const QAbstractButton*>(controle) &&
         !qobject_cast<const QAbstractSlider*>(controle);
}

SurligneFocus::SurligneFocus(QObject* parent) : QObject(parent) {
  connect(qApp, &QApplication::focusChanged, this, &SurligneFocus::FocusChange);
}

SurligneFocus::~SurligneFocus() {
  disconnect(qApp, &QApplication::focusChanged, this, &SurligneFocus::FocusChange);
}

void SurligneFocus::FocusChange(QWidget* /*ancien*/, QWidget* nouveau) {
  // The focus left the program: the highlighted control stays known, so
  // that its colour comes back when the focus lands again.
  if (!nouveau) return;
  if (m_focusControl && Surlignable(m_focusControl)) Colore(m_focusControl, m_focusColour);
  m_focusControl = nouveau;
  if (Surlignable(nouveau)) {
    m_focusColour = Couleur(nouveau);
    Colore(nouveau, CouleurFocus);
  }
}

}  // namespace surlignage
