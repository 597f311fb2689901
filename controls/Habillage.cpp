// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/Habillage.h"

#include <QHash>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QWidget>

namespace zorb {

QFont Police(const QString& famille, int pixels, bool italique) {
  QFont police(famille);
  police.setPixelSize(pixels);
  police.setItalic(italique);
  // Set, not inherited: a bold panel must not make the controls in it bold.
  police.setWeight(QFont::Normal);
  return police;
}

void Colore(QWidget* controle, QPalette::ColorRole role, const QColor& couleur) {
  QPalette palette = controle->palette();
  palette.setColor(role, couleur);
  controle->setPalette(palette);
}

QIcon IconeBouton(const QString& chemin) {
  // Each picture is drawn once per run and kept: the windows that share a
  // glyph (the close buttons) do not draw it again.
  static QHash<QString, QIcon> dessines;
  if (const auto trouve = dessines.constFind(chemin); trouve != dessines.constEnd()) return *trouve;
  constexpr int Cote = 16;
  QSvgRenderer dessin(chemin);
  QIcon icone;
  if (dessin.isValid()) {
    QPixmap double_(2 * Cote, Cote);
    double_.fill(Qt::transparent);
    QPainter peintre(&double_);
    dessin.render(&peintre);
    peintre.end();
    icone.addPixmap(double_.copy(0, 0, Cote, Cote), QIcon::Normal);
    icone.addPixmap(double_.copy(Cote, 0, Cote, Cote), QIcon::Disabled);
  }
  dessines.insert(chemin, icone);
  return icone;
}

void BoiteErreur(QWidget* parent, const QString& texte) {
  QMessageBox boite(QMessageBox::Critical, QStringLiteral("Erreur"), texte, QMessageBox::NoButton,
                    parent);
  boite.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  boite.exec();
}

}  // namespace zorb
