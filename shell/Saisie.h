#pragma once
// Typing rules of the pupil's names on the main menu: the surname in upper
// case, the first name with capital initials, and only characters that the
// run's code page 1252 texts can hold, so the files keep what was typed.

#include <QChar>
#include <QString>
#include <QValidator>

namespace saisie {

inline constexpr int LongueurNom = 14;
inline constexpr int LongueurPrenom = 12;

// Upper case letter by letter, keeping a letter whose capital does not fit
// in one code page 1252 character (as "ß" or "µ").
[[nodiscard]] QString MajusculesCp1252(const QString& texte);

// The character that typing `c` puts into the first-name box: a lower-case
// ASCII letter becomes a capital at the start of the text or after a blank
// or a hyphen. `position` is where it goes in `texte`.
[[nodiscard]] QChar CaractereTape(QChar c, const QString& texte, int position);

// The text without control characters (C0, DEL, C1): a line break or a
// tab pasted from a spreadsheet would split the table's file and the save
// file's line.
[[nodiscard]] QString SansControles(const QString& texte);

// Removes control characters, refuses texts with characters outside code
// page 1252; in upper-case mode turns every letter to upper case (typed or
// pasted).
class ValideurNom final : public QValidator {
public:
  ValideurNom(bool majuscules, QObject* parent);
  State validate(QString& texte, int& position) const override;

private:
  bool m_majuscules;
};

}  // namespace saisie
