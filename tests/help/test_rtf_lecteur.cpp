// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFragment>
#include <QtTest>
#include <functional>
#include <random>
#include <string>

#include "controls/Texte.h"
#include "help/Balises.h"
#include "help/RtfLecteur.h"
#include "help/TexteDoc.h"

namespace {

// The format of the first fragment holding the marker "x".
QTextCharFormat FormatDuX(const QTextDocument& d) {
  // Walks blocks and fragments in document order, so the first run containing 'x' is returned;
  // since adjacent text with an identical format merges into one fragment, this is the format
  // actually applied to 'x'.
  for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      if (it.fragment().text().contains(u'x')) return it.fragment().charFormat();
    }
  }
  // With no 'x' the empty format is returned, whose point size reads as 0, so a size check such as
  // the default of 12 fails instead of passing by accident.
  return {};
}

// Turns no-break spaces into plain spaces and collapses every whitespace run to one space,
// trimming both ends, so only the words and their order are compared, not line breaks or wrapping.
QString Normalise(QString texte) {
  texte.replace(QChar::Nbsp, u' ');
  return texte.simplified();
}

}  // namespace

// Qt Test slots, one per group of reader behaviours; each slot builds a fresh QTextDocument for
// every input so no format or text carries over between cases.
class TestRtfLecteur final : public QObject {
  Q_OBJECT
private slots:
  void formatsDesBalises();
  void paragraphesEtEchappements();
  void memeTexteQuUnrtf();
  void rtfMalForme();
  void signetsNommentLeTexteQuiSuit();
};

// Each case turns a tag string into RTF with doc::BalisesVersRtf, reads it back with doc::LitRtf,
// and runs its check on the format of the run holding the last character 'x'.
void TestRtfLecteur::formatsDesBalises() {
  using Verif = std::function<bool(const QTextCharFormat&)>;
  struct Cas {
    const char* nom;
    const char* balises;
    Verif verif;
  };
  const Cas cas[] = {
      {"normal", "<Arial><te=20>x",
       [](const QTextCharFormat& f) {
         // Sizes are given in half points: te=20 gives 10 pt here and te=36 gives 18 pt below,
         // while an untagged text gets 12 pt.
         return f.fontFamilies().toStringList().value(0) == "Liberation Sans" &&
                f.fontPointSize() == 10 && f.fontWeight() == QFont::Normal && !f.fontItalic() &&
                !f.fontUnderline() && !f.fontStrikeOut() &&
                !f.hasProperty(QTextFormat::ForegroundBrush) &&
                !f.hasProperty(QTextFormat::BackgroundBrush) &&
                f.verticalAlignment() == QTextCharFormat::AlignNormal;
       }},
      {"taille par defaut", "x", [](const QTextCharFormat& f) { return f.fontPointSize() == 12; }},
      {"gras", "<b>x", [](const QTextCharFormat& f) { return f.fontWeight() == QFont::Bold; }},
      {"gras fini", "<b>a</b>x",
       [](const QTextCharFormat& f) { return f.fontWeight() == QFont::Normal; }},
      {"italique", "<i>x", [](const QTextCharFormat& f) { return f.fontItalic(); }},
      {"souligne", "<u>x", [](const QTextCharFormat& f) { return f.fontUnderline(); }},
      {"barre", "<s>x", [](const QTextCharFormat& f) { return f.fontStrikeOut(); }},
      {"exposant", "<sup>x",
       [](const QTextCharFormat& f) {
         return f.verticalAlignment() == QTextCharFormat::AlignSuperScript;
       }},
      {"indice", "<sub>x",
       [](const QTextCharFormat& f) {
         return f.verticalAlignment() == QTextCharFormat::AlignSubScript;
       }},
      {"fin d'exposant", "<sup>1</sup>x",
       [](const QTextCharFormat& f) {
         // The "1" is superscript; the 'x' after the closing tag must be back on the base line.
         return f.verticalAlignment() == QTextCharFormat::AlignNormal;
       }},
      {"times", "<times>x",
       [](const QTextCharFormat& f) {
         return f.fontFamilies().toStringList().value(0) == "Liberation Serif";
       }},
      {"courier", "<Courier>x",
       [](const QTextCharFormat& f) {
         return f.fontFamilies().toStringList().value(0) == "Liberation Mono";
       }},
      {"taille 18", "<te=36>x", [](const QTextCharFormat& f) { return f.fontPointSize() == 18; }},
      {"rouge", "<ce=rouge>x",
       [](const QTextCharFormat& f) { return f.foreground().color() == QColor(255, 0, 0); }},
      {"couleur automatique", "<ce=rouge><ce=auto>x",
       [](const QTextCharFormat& f) { return !f.hasProperty(QTextFormat::ForegroundBrush); }},
      {"surlignage bleu ciel", "<cf=bleu ciel>x",
       [](const QTextCharFormat& f) { return f.background().color() == QColor(0, 255, 255); }},
      {"surlignage jaune puis auto", "<cf=jaune>a<cf=auto>x",
       [](const QTextCharFormat& f) { return !f.hasProperty(QTextFormat::BackgroundBrush); }},
      {"groupe brut referme", "{\\b\\i a}x",
       [](const QTextCharFormat& f) { return f.fontWeight() == QFont::Normal && !f.fontItalic(); }},
      {"plain", "<b><i><te=40><ce=rouge>\\plain x",
       [](const QTextCharFormat& f) {
         // \plain must drop bold, italic, the 20 pt size and the red colour, returning to the 12
         // pt default rather than keeping te=40.
         return f.fontWeight() == QFont::Normal && !f.fontItalic() && f.fontPointSize() == 12 &&
                !f.hasProperty(QTextFormat::ForegroundBrush);
       }},
  };
  for (const Cas& c : cas) {
    QTextDocument d;
    doc::LitRtf(doc::BalisesVersRtf(c.balises), d);
    // The case name is the failure message, so a failing row is identified.
    QVERIFY2(c.verif(FormatDuX(d)), c.nom);
  }
}

void TestRtfLecteur::paragraphesEtEchappements() {
  struct Cas {
    const char* nom;
    std::string rtf;
    QString texte;
  };
  // Rows built on this header are raw RTF and end with their own closing brace.
  const std::string entete(doc::EnteteRtf);
  const Cas cas[] = {
      {"paragraphes", doc::BalisesVersRtf("a<br>b<br>"), "a\nb\n"},
      {"octets 1252", doc::BalisesVersRtf("\xE9t\xE9 \x80"), QString::fromUtf8("été €")},
      {"tabulation", doc::BalisesVersRtf("a\\tab b"), "a\tb"},
      {"accolades et barre", doc::BalisesVersRtf("\\{a\\}\\\\"), "{a}\\"},
      {"hexa et unicode", entete + "caf\\'e9\\u8364?\\uc2\\u-3913??x\\'41}",
       QString::fromUtf8("café€\xEF\x82\xB7xA")},
      {"destinations ignorees", entete + "a{\\*\\cache b}c{\\info{\\title t}}d\\motinconnu e}",
       "acde"},
      {"symbole", doc::BalisesVersRtf("<symbol>ab<Arial>c"), QString::fromUtf8("αβc")},
      {"ligne", entete + "a\\line b}", QString("a") + QChar::LineSeparator + "b"},
  };
  for (const Cas& c : cas) {
    QTextDocument d;
    doc::LitRtf(c.rtf, d);
    // toRawText separates blocks with QChar::ParagraphSeparator, so each expected '\n' is
    // converted before comparing; \line stays a LineSeparator inside one block.
    QCOMPARE(d.toRawText(), c.texte.isEmpty()
                                ? c.texte
                                : QString(c.texte).replace(u'\n', QChar::ParagraphSeparator));
  }
}

// Another RTF reader must find the same words in the whole help document.
void TestRtfLecteur::memeTexteQuUnrtf() {
  // A missing unrtf makes the test fail, not skip.
  const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
  QVERIFY2(!unrtf.isEmpty(), "unrtf is needed (scripts/packages.d/doc.txt)");
  QTemporaryDir dossier;
  QVERIFY(dossier.isValid());
  const std::string rtf = doc::BalisesVersRtf(doc::TexteDoc());
  // unrtf drops raw 8-bit bytes; the same document with them written as
  // \'hh escapes is what it reads, and it writes them back as code page 1252.
  std::string pourUnrtf;
  for (const char c : rtf) {
    const auto o = static_cast<unsigned char>(c);
    // Bytes below 0x80 pass unchanged; a byte such as 0xE9 becomes \'e9 (0xE9 >> 4 = 14 gives 'e',
    // 0xE9 & 15 = 9 gives '9').
    if (o < 0x80) {
      pourUnrtf += c;
    } else {
      static constexpr char kHexa[] = "0123456789abcdef";
      pourUnrtf += {'\\', '\'', kHexa[o >> 4], kHexa[o & 15]};
    }
  }
  QFile fichier(dossier.filePath(QStringLiteral("aide.rtf")));
  QVERIFY(fichier.open(QIODevice::WriteOnly));
  fichier.write(pourUnrtf.data(), static_cast<qint64>(pourUnrtf.size()));
  fichier.close();

  QProcess p;
  p.start(unrtf, {QStringLiteral("--text"), fichier.fileName()});
  // Thirty seconds for unrtf to read the whole help document.
  QVERIFY(p.waitForFinished(30000));
  QCOMPARE(p.exitCode(), 0);
  const QByteArray sortie = p.readAllStandardOutput();
  QString sienne = zorb::VersQString(
      std::string_view(sortie.constData(), static_cast<std::size_t>(sortie.size())));
  // Its text output starts with a block of "###" comment lines.
  sienne.remove(
      QRegularExpression(QStringLiteral("^###[^\n]*\n"), QRegularExpression::MultilineOption));
  // Also drops lines made only of dashes.
  sienne.remove(QRegularExpression(QStringLiteral("^-+\n"), QRegularExpression::MultilineOption));

  QTextDocument d;
  // This reader gets the original bytes, not the escaped copy, so two encodings of the same
  // document must yield the same words.
  doc::LitRtf(rtf, d);
  QCOMPARE(Normalise(d.toPlainText()), Normalise(sienne));
}

void TestRtfLecteur::rtfMalForme() {
  const std::string entete(doc::EnteteRtf);
  // Each row must read without a crash; where the text that survives is
  // clear, it is checked as well (a null `texte`: anything goes).
  struct Cas {
    const char* nom;
    std::string rtf;
    const char* texte;
  };
  // Worked cases: \bin999999 takes the rest as binary so "abc" is gone; out-of-range colour,
  // highlight and font indices still keep "xyz"; a stray closing brace does not stop reading.
  const Cas cas[] = {
      {"vide", "", ""},
      {"accolades fermantes", "}}}}", ""},
      {"accolades ouvrantes", "{{{{{", nullptr},
      {"barre seule", "\\", nullptr},
      {"en-tete seul", entete, nullptr},
      {"en-tete et barre", entete + "\\", nullptr},
      {"taille sans nombre", entete + "\\fs-", nullptr},
      {"octet sans chiffres", "\\'", nullptr},
      {"octet a un chiffre", "\\'4", nullptr},
      {"table de couleurs coupee", "{\\colortbl \\red300;\\green", nullptr},
      {"unicode sans nombre", "\\u-", nullptr},
      {"unicode enorme", "\\u99999999999999 x", ""},
      {"binaire enorme", "\\bin999999 abc", ""},
      {"table de polices coupee", "{\\fonttbl{\\f0 Ari", nullptr},
      {"destination inconnue ouverte", "{\\*", nullptr},
      {"indices hors tables", "\\cf99 x\\highlight-4 y\\f-7 z", "xyz"},
      {"groupe inconnu puis texte", "{\\*\\zorbinconnu cache}vu", "vu"},
      {"texte apres accolade en trop", "a}b", "ab"},
      {"octet coupe puis texte", entete + "a\\'4", "a"},
  };
  for (const Cas& c : cas) {
    QTextDocument d;
    doc::LitRtf(c.rtf, d);
    // A null texte row passes as long as reading returns.
    if (c.texte) QCOMPARE(d.toPlainText(), QString::fromUtf8(c.texte));
  }
  // The fixed seed makes the 500 inputs the same on every run.
  std::mt19937 hasard(4321);
  std::uniform_int_distribution<int> octet(0, 255);
  const std::string alphabet = "{}\\'abfsu0123456789- ;*\r\nclortbpard";
  for (int essai = 0; essai < 500; ++essai) {
    // Two rows in three start with the header; odd rows use any byte, even rows only characters
    // that matter to RTF, so all four pairings occur within each run of six.
    std::string rtf = essai % 3 ? entete : std::string();
    for (int i = 0; i < 200; ++i) {
      rtf += essai % 2 ? static_cast<char>(octet(hasard))
                       : alphabet[static_cast<std::size_t>(octet(hasard)) % alphabet.size()];
    }
    QTextDocument d;
    // No check: the loop passes if every read returns.
    doc::LitRtf(rtf, d);
  }
}

void TestRtfLecteur::signetsNommentLeTexteQuiSuit() {
  QTextDocument d;
  doc::LitRtf(doc::BalisesVersRtf("avant<br><ancre=ici><b>Titre</b><br>apres"), d);
  QCOMPARE(d.toPlainText(), QStringLiteral("avant\nTitre\napres"));
  QStringList noms;
  QString nomme;
  for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
    for (auto f = b.begin(); !f.atEnd(); ++f) {
      const QTextCharFormat format = f.fragment().charFormat();
      // Only anchor-formatted runs count; the tag must give exactly one name, "ici", on the
      // following text "Titre" and not on an empty run.
      if (!format.isAnchor()) continue;
      noms += format.anchorNames();
      nomme += f.fragment().text();
    }
  }
  QCOMPARE(noms, QStringList{QStringLiteral("ici")});
  QCOMPARE(nomme, QStringLiteral("Titre"));
}

QTEST_MAIN(TestRtfLecteur)
#include "test_rtf_lecteur.moc"
