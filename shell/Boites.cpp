// SPDX-FileCopyrightText: 2026 Éditions Zorb
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Boites.h"

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSvgRenderer>

namespace zorb::Boites {

namespace {

constexpr int Cote = 16;

QPixmap Moitie(QSvgRenderer& dessin, int gauche) {
  QPixmap image(Cote, Cote);
  image.fill(Qt::transparent);
  QPainter peintre(&image);
  dessin.render(&peintre, QRectF(-gauche, 0, 2 * Cote, Cote));
  return image;
}

}  // namespace

QIcon IconeBouton(const QString& chemin) {
  if (!QFile::exists(chemin)) return {};
  QSvgRenderer dessin(chemin);
  if (!dessin.isValid()) return {};
  QIcon icone;
  icone.addPixmap(Moitie(dessin, 0), QIcon::Normal);
  icone.addPixmap(Moitie(dessin, Cote), QIcon::Disabled);
  return icone;
}

bool Confirme(QWidget* parent, const QString& titre, const QString& texte) {
  QMessageBox boite(QMessageBox::Question, titre, texte, QMessageBox::NoButton, parent);
  QPushButton* oui = boite.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
  QPushButton* non = boite.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
  boite.setDefaultButton(oui);
  boite.setEscapeButton(non);
  boite.exec();
  return boite.clickedButton() == oui;
}

void Erreur(QWidget* parent, const QString& texte) {
  QMessageBox boite(QMessageBox::Critical, QStringLiteral("Erreur"), texte, QMessageBox::NoButton,
                    parent);
  boite.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  boite.exec();
}

void Rapport(QWidget* parent, const QString& texte) {
  QMessageBox boite(QMessageBox::Information, QStringLiteral("Information"), QString(),
                    QMessageBox::NoButton, parent);
  boite.setTextFormat(Qt::PlainText);
  boite.setText(QString(texte).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  boite.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  // The report lines up its counts with blanks: a fixed-pitch font keeps
  // the columns straight.
  if (auto* etiquette = boite.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
    QFont police(QStringLiteral("Liberation Mono"));
    police.setPixelSize(13);
    etiquette->setFont(police);
  }
  boite.exec();
}

}  // namespace zorb::Boites
