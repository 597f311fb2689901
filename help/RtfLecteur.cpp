// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/RtfLecteur.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "common/Cp1252.h"

namespace doc {

// Compares the name trimmed and lower-cased with the table, so " Arial " and "ARIAL" both give
// Liberation Sans. A name not in the table falls back on its family class: "Wingdings" with Swiss
// gives Liberation Sans. With a class that has no fallback (Script, Decor, Tech, Inconnue) the
// trimmed name is returned unchanged, and an empty name gives Liberation Sans.
QString PoliceInstallee(const QString& nomWindows, FamillePolice famille) {
  struct Equivalence {
    const char* windows;
    const char* installee;
  };
  // Whole-name matches only: "Arial Black" is not "arial", so it goes to the family fallback.
  static constexpr std::array<Equivalence, 15> kPolices{{
      {"arial", "Liberation Sans"},
      {"helvetica", "Liberation Sans"},
      {"arial narrow", "Liberation Sans Narrow"},
      {"times new roman", "Liberation Serif"},
      {"times", "Liberation Serif"},
      {"courier new", "Liberation Mono"},
      {"courier", "Liberation Mono"},
      {"ms sans serif", "Liberation Sans"},
      {"system", "DejaVu Sans"},
      {"tahoma", "DejaVu Sans"},
      {"verdana", "DejaVu Sans"},
      {"serif", "DejaVu Serif"},
      {"ms serif", "DejaVu Serif"},
      {"symbol", "DejaVu Sans"},  // its letters are read as Greek
      {"lucida console", "DejaVu Sans Mono"},
  }};
  const QString nom = nomWindows.trimmed().toLower();
  for (const Equivalence& e : kPolices) {
    if (nom == QLatin1String(e.windows)) return QString::fromLatin1(e.installee);
  }
  switch (famille) {
    case FamillePolice::Swiss:
      return QStringLiteral("Liberation Sans");
    case FamillePolice::Roman:
      return QStringLiteral("Liberation Serif");
    case FamillePolice::Modern:
      return QStringLiteral("Liberation Mono");
    case FamillePolice::Script:
    case FamillePolice::Decor:
    case FamillePolice::Tech:
    case FamillePolice::Inconnue:
      break;
  }
  return nomWindows.trimmed().isEmpty() ? QStringLiteral("Liberation Sans") : nomWindows.trimmed();
}

namespace {

// RTF sizes are in half-points, so \fs24 and this default are both 12 points.
constexpr int kTailleParDefaut = 24;  // half-points: 12 points

// Texte writes into the document, TablePolices and TableCouleurs fill the two tables, Signet
// collects a bookmark name, and Ignoree drops everything until the group ends.
enum class Destination { Texte, TablePolices, TableCouleurs, Signet, Ignoree };
enum class Position { Normale, Exposant, Indice };

// Character and reading state of one group; a group starts with a copy of
// its parent's and the parent's comes back at its end.
struct Etat {
  Destination destination = Destination::Texte;
  bool gras = false;
  bool italique = false;
  bool souligne = false;
  bool barre = false;
  Position position = Position::Normale;
  int police = 0;
  int taille = kTailleParDefaut;
  int couleur = 0;
  int surlignage = 0;
  int octetsUnicode = 1;  // \ucN: fallback characters after \uN
  Qt::Alignment alignement = Qt::AlignLeft;
};

struct Police {
  QString nom;
  FamillePolice famille = FamillePolice::Inconnue;
  // Set by \fcharset2; CaractereDe then reads the letters of this font from the two tables below.
  bool symbole = false;  // \fcharset2
};

// The Greek letters of the Symbol font's encoding, for 'A'..'Z' and 'a'..'z'.
constexpr std::array<char16_t, 26> kSymboleMajuscules{
    u'\u0391', u'\u0392', u'\u03A7', u'\u0394', u'\u0395', u'\u03A6', u'\u0393',
    u'\u0397', u'\u0399', u'\u03D1', u'\u039A', u'\u039B', u'\u039C', u'\u039D',
    u'\u039F', u'\u03A0', u'\u0398', u'\u03A1', u'\u03A3', u'\u03A4', u'\u03A5',
    u'\u03C2', u'\u03A9', u'\u039E', u'\u03A8', u'\u0396'};
constexpr std::array<char16_t, 26> kSymboleMinuscules{
    u'\u03B1', u'\u03B2', u'\u03C7', u'\u03B4', u'\u03B5', u'\u03C6', u'\u03B3',
    u'\u03B7', u'\u03B9', u'\u03D5', u'\u03BA', u'\u03BB', u'\u03BC', u'\u03BD',
    u'\u03BF', u'\u03C0', u'\u03B8', u'\u03C1', u'\u03C3', u'\u03C4', u'\u03C5',
    u'\u03D6', u'\u03C9', u'\u03BE', u'\u03C8', u'\u03B6'};

[[nodiscard]] bool EstLettre(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
[[nodiscard]] bool EstChiffre(char c) {
  return c >= '0' && c <= '9';
}
// Returns -1 for anything that is not a hex digit, which ends a \' escape early.
[[nodiscard]] int ValeurHexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Destinations whose text is not part of the document.
[[nodiscard]] bool EstDestinationCachee(std::string_view mot) {
  // Checked against the whole control word, so "footnote" matches but "footnotes" does not.
  static constexpr std::array<std::string_view, 28> kCachees{
      "info",         "stylesheet", "pict",
      "header",       "headerl",    "headerr",
      "headerf",      "footer",     "footerl",
      "footerr",      "footerf",    "object",
      "fldinst",      "listtable",  "listoverridetable",
      "revtbl",       "rsidtbl",    "generator",
      "xmlnstbl",     "themedata",  "colorschememapping",
      "latentstyles", "datastore",  "filetbl",
      "footnote",     "annotation", "pntext",
      "nonshppict"};
  return std::find(kCachees.begin(), kCachees.end(), mot) != kCachees.end();
}

// One reader per call of LitRtf. It makes a single pass over the bytes. Text is buffered in
// m_texte and written with the current format each time that format or the group is about to
// change.
class Lecteur {
public:
  Lecteur(std::string_view rtf, QTextDocument& document)
      : m_rtf(rtf), m_document(document), m_curseur(&document) {}

  // The pending text is written before every '{' and '}', so it gets the format of the group it
  // was typed in. A '{' pushes a copy of the state and a '}' pops it. Bare CR and LF are not text
  // in RTF, so they are dropped.
  void Lit() {
    m_document.clear();
    m_curseur = QTextCursor(&m_document);
    m_curseur.setBlockCharFormat(FormatCourant());
    while (m_pos < m_rtf.size()) {
      const char c = m_rtf[m_pos++];
      switch (c) {
        case '{':
          Vide();
          m_pile.push_back(m_etat);
          m_aSauter = 0;
          break;
        case '}':
          Vide();
          FinDeGroupe();
          break;
        case '\\':
          ControleOuSymbole();
          break;
        case '\r':
        case '\n':
          break;
        default:
          Octet(static_cast<unsigned char>(c));
          break;
      }
    }
    Vide();
    // An empty last paragraph takes the final format, so its height matches the text around it.
    if (m_curseur.block().length() <= 1) m_curseur.setBlockCharFormat(FormatCourant());
  }

private:
  void FinDeGroupe() {
    // An extra '}' with nothing on the stack is ignored and the current state is kept.
    if (m_pile.empty()) return;  // a stray '}'
    // A font entry that was never closed by ';' is stored when its group ends. The subgroups of
    // the header's table inherit TablePolices from the copied state.
    if (m_etat.destination == Destination::TablePolices) ValidePolice();
    if (m_etat.destination == Destination::Signet && !m_nomSignet.isEmpty())
      m_signets.append(m_nomSignet);
    // The parent's state comes back, so "{\b x}" ends the bold at the brace.
    m_etat = m_pile.back();
    m_pile.pop_back();
    m_aSauter = 0;
  }

  // A text byte, in the current destination.
  void Octet(unsigned char octet) {
    if (m_aSauter > 0) {
      --m_aSauter;
      return;
    }
    switch (m_etat.destination) {
      case Destination::Ignoree:
        return;
      case Destination::Signet:
        // Blanks and control bytes are left out of bookmark names.
        if (octet > ' ') m_nomSignet += QChar(static_cast<char16_t>(octet));
        return;
      case Destination::TablePolices:
        if (octet == ';') {
          ValidePolice();
        } else {
          m_nomPolice += QChar(static_cast<char16_t>(commune::Cp1252VersUnicode(octet)));
        }
        return;
      case Destination::TableCouleurs:
        // Each ';' closes one entry. An entry with no \red, \green or \blue is stored empty, so
        // the header's leading "\colortbl ;" makes entry 0 the automatic colour.
        if (octet == ';') {
          m_couleurs.push_back(m_couleurVue ? std::optional<QColor>(QColor(m_rouge, m_vert, m_bleu))
                                            : std::nullopt);
          m_rouge = m_vert = m_bleu = 0;
          m_couleurVue = false;
        }
        return;
      case Destination::Texte:
        break;
    }
    // Control bytes below 32 are dropped, except tab.
    if (octet < 32 && octet != '\t') return;
    Caractere(CaractereDe(octet));
  }

  // In a font marked as symbol, letters index the tables: 'p' takes entry 15 of the lower-case
  // one. Every other byte goes through the code page 1252 conversion.
  [[nodiscard]] char16_t CaractereDe(unsigned char octet) const {
    const auto p = m_polices.find(m_etat.police);
    if (p != m_polices.end() && p->second.symbole) {
      if (octet >= 'A' && octet <= 'Z') return kSymboleMajuscules[octet - 'A'];
      if (octet >= 'a' && octet <= 'z') return kSymboleMinuscules[octet - 'a'];
    }
    return static_cast<char16_t>(commune::Cp1252VersUnicode(octet));
  }

  void Caractere(char16_t c) {
    if (m_etat.destination != Destination::Texte) return;
    m_texte += QChar(c);
  }

  // Writes the pending text with the current format.
  void Vide() {
    // Bookmarks gathered since the last write become anchor names on this run of text. That is how
    // a window can find the text that follows an "ancre" tag.
    if (m_texte.isEmpty()) return;
    QTextCharFormat format = FormatCourant();
    if (!m_signets.isEmpty()) {
      // The bookmarks name the text that follows them.
      format.setAnchor(true);
      format.setAnchorNames(m_signets);
      m_signets.clear();
    }
    m_curseur.insertText(m_texte, format);
    m_texte.clear();
  }

  [[nodiscard]] QTextCharFormat FormatCourant() const {
    QTextCharFormat f;
    const auto p = m_polices.find(m_etat.police);
    // A font number missing from the table falls back on Liberation Sans.
    f.setFontFamilies(
        {p != m_polices.end() ? p->second.nom : PoliceInstallee(QString(), FamillePolice::Swiss)});
    f.setFontPointSize(m_etat.taille / 2.0);
    f.setFontWeight(m_etat.gras ? QFont::Bold : QFont::Normal);
    f.setFontItalic(m_etat.italique);
    f.setFontUnderline(m_etat.souligne);
    f.setFontStrikeOut(m_etat.barre);
    switch (m_etat.position) {
      case Position::Normale:
        f.setVerticalAlignment(QTextCharFormat::AlignNormal);
        break;
      case Position::Exposant:
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        break;
      case Position::Indice:
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        break;
    }
    // Without a table colour, the foreground and background are left unset and keep the view's
    // defaults.
    if (const auto c = Couleur(m_etat.couleur)) f.setForeground(*c);
    if (const auto c = Couleur(m_etat.surlignage)) f.setBackground(*c);
    return f;
  }

  // Entry 0, a missing entry and an automatic entry give no colour.
  [[nodiscard]] std::optional<QColor> Couleur(int entree) const {
    // With the header's table of 17 entries, \cf20 gives no colour, and so does entry 0.
    if (entree <= 0 || static_cast<std::size_t>(entree) >= m_couleurs.size()) return std::nullopt;
    return m_couleurs[static_cast<std::size_t>(entree)];
  }

  // Stores the collected name, family and charset under the number from the last \fN, then resets
  // the collector. It is called on ';', on a new \fN and at the end of the group, so a second call
  // with nothing pending only resets. A repeated number overwrites the earlier entry.
  void ValidePolice() {
    if (m_policeEnCours) {
      Police& p = m_polices[*m_policeEnCours];
      p.nom = PoliceInstallee(m_nomPolice, m_famille);
      p.famille = m_famille;
      p.symbole = m_symbole;
    }
    m_policeEnCours.reset();
    m_nomPolice.clear();
    m_famille = FamillePolice::Inconnue;
    m_symbole = false;
  }

  // Only text paragraphs are split. The new block takes the current alignment and character
  // format, so a following empty line keeps the current size.
  void NouveauParagraphe() {
    Vide();
    if (m_etat.destination != Destination::Texte) return;
    // An empty paragraph takes its height from the format of its mark.
    if (m_curseur.block().length() <= 1) m_curseur.setBlockCharFormat(FormatCourant());
    QTextBlockFormat bloc;
    bloc.setAlignment(m_etat.alignement);
    m_curseur.insertBlock(bloc, FormatCourant());
  }

  // Changes the current block at once and is remembered in the state for the blocks that follow.
  void AligneParagraphe(Qt::Alignment a) {
    m_etat.alignement = a;
    if (m_etat.destination != Destination::Texte) return;
    QTextBlockFormat bloc = m_curseur.blockFormat();
    bloc.setAlignment(a);
    m_curseur.setBlockFormat(bloc);
  }

  // After a backslash: a control word, a control symbol or \'hh.
  void ControleOuSymbole() {
    // A backslash at the very end of the input is ignored.
    if (m_pos >= m_rtf.size()) return;
    const char c = m_rtf[m_pos];
    if (!EstLettre(c)) {
      ++m_pos;
      Symbole(c);
      return;
    }
    std::string mot;
    while (m_pos < m_rtf.size() && EstLettre(m_rtf[m_pos])) {
      // Letters after the 32nd are still consumed but are not kept in the word.
      if (mot.size() < 32) mot += m_rtf[m_pos];
      ++m_pos;
    }
    std::optional<long long> parametre;
    bool negatif = false;
    // A '-' is a sign only when a digit follows it; otherwise it stays in the input as text.
    if (m_pos < m_rtf.size() && m_rtf[m_pos] == '-' && m_pos + 1 < m_rtf.size() &&
        EstChiffre(m_rtf[m_pos + 1])) {
      negatif = true;
      ++m_pos;
    }
    if (m_pos < m_rtf.size() && EstChiffre(m_rtf[m_pos])) {
      long long v = 0;
      while (m_pos < m_rtf.size() && EstChiffre(m_rtf[m_pos])) {
        // Capped at 10^9 so that a long run of digits cannot overflow.
        v = std::min(v * 10 + (m_rtf[m_pos] - '0'), 1'000'000'000LL);
        ++m_pos;
      }
      parametre = negatif ? -v : v;
    }
    // Only one blank belongs to the control word; any further blanks are text.
    if (m_pos < m_rtf.size() && m_rtf[m_pos] == ' ') ++m_pos;  // the delimiting blank
    MotDeControle(mot, parametre);
  }

  void Symbole(char c) {
    switch (c) {
      case '\\':
      case '{':
      case '}':
        // Escaped braces and backslash are literal bytes. They go through Octet, so they count in
        // tables and can be skipped as fallback.
        Octet(static_cast<unsigned char>(c));
        break;
      case '~':
        Caractere(u'\u00A0');
        break;
      case '_':
        Caractere(u'\u2011');
        break;
      case '-':
        break;  // optional hyphen
      // MotDeControle tests bkmkstart, fonttbl and colortbl before it looks at Ignoree, so
      // "{\*\bkmkstart x}" still becomes a Signet.
      case '*':
        // An ignorable destination: skipped unless this reader knows the
        // word that follows, which it does not need for display.
        m_etat.destination = Destination::Ignoree;
        break;
      case '\r':
      case '\n':
        // A backslash before a line break is read as \par.
        NouveauParagraphe();
        break;
      case '\'': {
        // "\'e" with only one hex digit gives byte 14; "\'" with no hex digit adds nothing.
        const int h1 = m_pos < m_rtf.size() ? ValeurHexa(m_rtf[m_pos]) : -1;
        if (h1 < 0) return;
        ++m_pos;
        const int h2 = m_pos < m_rtf.size() ? ValeurHexa(m_rtf[m_pos]) : -1;
        int octet = h1;
        if (h2 >= 0) {
          ++m_pos;
          octet = h1 * 16 + h2;
        }
        Octet(static_cast<unsigned char>(octet));
        break;
      }
      default:
        break;
    }
  }

  void MotDeControle(const std::string& mot, std::optional<long long> parametre) {
    // A missing parameter counts as 1, so "\b" switches bold on. Only an explicit 0, as in "\b0",
    // switches it off.
    const int n = static_cast<int>(std::clamp(parametre.value_or(1), -1'000'000LL, 1'000'000LL));
    const bool actif = !parametre || *parametre != 0;
    // Destinations first: they change where the text goes.
    if (mot == "fonttbl") {
      Vide();
      m_etat.destination = Destination::TablePolices;
      return;
    }
    if (mot == "colortbl") {
      Vide();
      m_etat.destination = Destination::TableCouleurs;
      m_couleurs.clear();
      m_couleurVue = false;
      return;
    }
    if (mot == "bkmkstart") {
      Vide();
      m_etat.destination = Destination::Signet;
      m_nomSignet.clear();
      return;
    }
    if (EstDestinationCachee(mot)) {
      Vide();
      m_etat.destination = Destination::Ignoree;
      return;
    }
    // Inside a skipped group or a bookmark name, only the destination words above can change
    // anything.
    if (m_etat.destination == Destination::Ignoree || m_etat.destination == Destination::Signet)
      return;
    if (m_etat.destination == Destination::TablePolices) {
      MotDeTablePolices(mot, parametre);
      return;
    }
    if (m_etat.destination == Destination::TableCouleurs) {
      // Components are clamped to 0..255: \red300 gives 255.
      const int v = std::clamp(n, 0, 255);
      if (mot == "red")
        m_rouge = v, m_couleurVue = true;
      else if (mot == "green")
        m_vert = v, m_couleurVue = true;
      else if (mot == "blue")
        m_bleu = v, m_couleurVue = true;
      return;
    }
    if (mot == "bin") {
      // Binary data: skipped whole.
      const auto octets = static_cast<std::size_t>(std::max(0LL, parametre.value_or(0)));
      // The skip is limited to the bytes that are left, so a \bin count that is too large stops at
      // the end of the input.
      m_pos += std::min(octets, m_rtf.size() - m_pos);
      return;
    }
    if (mot == "u" && parametre) {
      long long point = *parametre;
      if (point < 0) point += 65536;
      if (point >= 0 && point <= 0xFFFF) Caractere(static_cast<char16_t>(point));
      m_aSauter = m_etat.octetsUnicode;
      return;
    }
    if (mot == "par") return NouveauParagraphe();
    if (mot == "line") {
      Caractere(QChar::LineSeparator);
      return;
    }
    if (mot == "tab") return Caractere(u'\t');
    if (mot == "emdash") return Caractere(u'\u2014');
    if (mot == "endash") return Caractere(u'\u2013');
    if (mot == "bullet") return Caractere(u'\u2022');
    if (mot == "lquote") return Caractere(u'\u2018');
    if (mot == "rquote") return Caractere(u'\u2019');
    if (mot == "ldblquote") return Caractere(u'\u201C');
    if (mot == "rdblquote") return Caractere(u'\u201D');
    if (mot == "uc") {
      m_etat.octetsUnicode = std::clamp(n, 0, 8);
      return;
    }
    // Also sets the font that \plain goes back to.
    if (mot == "deff") {
      m_policeParDefaut = n;
      m_etat.police = n;
      return;
    }
    // Character and paragraph formatting: pending text keeps its format.
    Vide();
    // For \fs, a missing or non-positive size falls back on 24 half-points, and a size is capped
    // at 3276: \fs20 gives 10 points and \fs36 gives 18. \cb is treated like \highlight. \pard
    // resets only the alignment.
    if (mot == "b")
      m_etat.gras = actif;
    else if (mot == "i")
      m_etat.italique = actif;
    else if (mot == "ul")
      m_etat.souligne = actif;
    else if (mot == "ulnone")
      m_etat.souligne = false;
    else if (mot == "strike")
      m_etat.barre = actif;
    else if (mot == "super")
      m_etat.position = actif ? Position::Exposant : Position::Normale;
    else if (mot == "sub")
      m_etat.position = actif ? Position::Indice : Position::Normale;
    else if (mot == "nosupersub")
      m_etat.position = Position::Normale;
    else if (mot == "f")
      m_etat.police = n;
    else if (mot == "fs")
      m_etat.taille = (parametre && n > 0) ? std::min(n, 3276) : kTailleParDefaut;
    else if (mot == "cf")
      m_etat.couleur = n;
    else if (mot == "highlight" || mot == "cb")
      m_etat.surlignage = n;
    else if (mot == "plain")
      PoliceSimple();
    else if (mot == "pard")
      AligneParagraphe(Qt::AlignLeft);
    else if (mot == "ql")
      AligneParagraphe(Qt::AlignLeft);
    else if (mot == "qc")
      AligneParagraphe(Qt::AlignHCenter);
    else if (mot == "qr")
      AligneParagraphe(Qt::AlignRight);
    else if (mot == "qj")
      AligneParagraphe(Qt::AlignJustify);
    // Anything else is a control word this view has no use for.
  }

  void MotDeTablePolices(const std::string& mot, std::optional<long long> parametre) {
    // A new \fN closes the entry before it, even without ';'.
    if (mot == "f" && parametre) {
      ValidePolice();
      m_policeEnCours = static_cast<int>(std::clamp(*parametre, -1'000'000LL, 1'000'000LL));
    } else if (mot == "fswiss") {
      m_famille = FamillePolice::Swiss;
    } else if (mot == "froman") {
      m_famille = FamillePolice::Roman;
    } else if (mot == "fmodern") {
      m_famille = FamillePolice::Modern;
    } else if (mot == "fscript") {
      m_famille = FamillePolice::Script;
    } else if (mot == "fdecor") {
      m_famille = FamillePolice::Decor;
    } else if (mot == "ftech") {
      m_famille = FamillePolice::Tech;
    } else if (mot == "fcharset") {
      // Only charset 2 is read as the symbol encoding.
      m_symbole = parametre.value_or(0) == 2;
    }
  }

  void PoliceSimple() {
    const Destination d = m_etat.destination;
    const int uc = m_etat.octetsUnicode;
    const Qt::Alignment a = m_etat.alignement;
    m_etat = Etat{};
    m_etat.destination = d;
    m_etat.octetsUnicode = uc;
    m_etat.alignement = a;
    m_etat.police = m_policeParDefaut;
  }

  // A view: the caller's text must outlive the reader.
  std::string_view m_rtf;
  std::size_t m_pos = 0;
  QTextDocument& m_document;
  QTextCursor m_curseur;
  Etat m_etat;
  std::vector<Etat> m_pile;
  QString m_texte;        // text waiting to be written with the current format
  QString m_nomSignet;    // the name of the bookmark being read
  QStringList m_signets;  // bookmarks waiting for the text they name
  int m_aSauter = 0;      // fallback characters still to skip after \uN

  // Indexed by \fN number, which may be sparse or negative.
  std::map<int, Police> m_polices;
  int m_policeParDefaut = 0;
  std::optional<int> m_policeEnCours;
  QString m_nomPolice;
  FamillePolice m_famille = FamillePolice::Inconnue;
  bool m_symbole = false;

  // Indexed by entry number; an empty entry means automatic.
  std::vector<std::optional<QColor>> m_couleurs;
  int m_rouge = 0;
  int m_vert = 0;
  int m_bleu = 0;
  bool m_couleurVue = false;
};

}  // namespace

// Each call builds a fresh reader, so no fonts, colours or bookmarks carry over from a previous
// document.
void LitRtf(std::string_view rtf, QTextDocument& document) {
  Lecteur lecteur(rtf, document);
  lecteur.Lit();
}

}  // namespace doc
