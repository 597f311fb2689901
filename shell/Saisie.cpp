/*
 * Applies the name typing rules. The validator first removes control characters and moves the
 * cursor back by the number removed before it. It then refuses any text outside code page 1252
 * and, in upper-case mode, upper-cases what remains.
 */
#include "shell/Saisie.h"

#include "controls/Texte.h"

namespace saisie {

QString MajusculesCp1252(const QString& texte) {
  QString sortie;
  sortie.reserve(texte.size());
  for (QChar c : texte) {
    const QString haute = QString(c).toUpper();
    // A capital that takes two characters (as "ß" gives "SS") or falls outside code page 1252
    // leaves the letter as typed.
    sortie += haute.size() == 1 && zorb::TientEnCp1252(haute) ? haute : QString(c);
  }
  return sortie;
}

QChar CaractereTape(QChar c, const QString& texte, int position) {
  // Only ASCII a to z are changed; accented letters pass through unchanged.
  if (c < QLatin1Char('a') || c > QLatin1Char('z')) return c;
  const bool debutDeMot = position <= 0 || texte.at(position - 1) == QLatin1Char(' ') ||
                          texte.at(position - 1) == QLatin1Char('-');
  return debutDeMot ? c.toUpper() : c;
}

ValideurNom::ValideurNom(bool majuscules, QObject* parent)
    : QValidator(parent), m_majuscules(majuscules) {}

QString SansControles(const QString& texte) {
  QString sortie;
  sortie.reserve(texte.size());
  for (QChar c : texte)
    if (c.category() != QChar::Other_Control) sortie += c;
  return sortie;
}

QValidator::State ValideurNom::validate(QString& texte, int& position) const {
  const QString propre = SansControles(texte);
  if (propre.size() != texte.size()) {
    // For example, "ab\tc" with the cursor at 3 loses one control before the cursor, so the cursor
    // goes back to 2.
    position -=
        static_cast<int>(texte.left(position).size() - SansControles(texte.left(position)).size());
    texte = propre;
  }
  if (!zorb::TientEnCp1252(texte)) return Invalid;
  if (m_majuscules) texte = MajusculesCp1252(texte);
  return Acceptable;
}

}  // namespace saisie
