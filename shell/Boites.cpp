// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Boites.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace zorb::Boites {

// The box has no standard buttons, only the two French ones, so the answer is read from the
// clicked button rather than from exec()'s return value.
bool Confirme(QWidget* parent, const QString& titre, const QString& texte) {
  QMessageBox boite(QMessageBox::Question, titre, texte, QMessageBox::NoButton, parent);
  QPushButton* oui = boite.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
  QPushButton* non = boite.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
  // Enter picks "&Oui" and Escape "&Non", so closing the box by Escape returns false.
  boite.setDefaultButton(oui);
  boite.setEscapeButton(non);
  boite.exec();
  return boite.clickedButton() == oui;
}

void Rapport(QWidget* parent, const QString& texte) {
  QMessageBox boite(QMessageBox::Information, QStringLiteral("Information"), QString(),
                    QMessageBox::NoButton, parent);
  // Plain text keeps any '<' or '&' in the report from being read as markup.
  boite.setTextFormat(Qt::PlainText);
  // Windows line ends become single newlines, so "a\r\nb" shows as two lines with no stray
  // carriage return.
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
