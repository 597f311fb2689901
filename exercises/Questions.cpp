// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
// Question logic of the three drills.
#include "exercises/Questions.h"

#include <array>
#include <cstdint>
#include <cstdlib>

#include "common/Cp1252.h"

namespace exercices {

using commune::Etendu;

namespace {

// Per-ladder constants read by PoseQuestion: how many units the ladder has, the fixed arrival unit
// at level 1, and the offset added to r(7) to draw the level-1 departure.
struct Parametres {
  int nbUnites;
  int arriveeNiveau1;
  int departNiveau1Decalage;  // level-1 departure = decalage + r(7)
};

// Mass questions at level 1 convert into IndiceKg, with departures shifted by 2; weight questions
// convert into IndiceNewton, with no shift.
Parametres ParametresDe(Echelle e) {
  if (e == Echelle::Masse) return {commune::NbUnitesMasse, commune::IndiceKg, 2};
  return {commune::NbUnitesPoids, commune::IndiceNewton, 0};
}

std::string Symbole(Echelle e, int indice) {
  return e == Echelle::Masse ? commune::NomMasse(indice) : commune::NomPoids(indice);
}

// The conversion uses the question's own ladder, so a mass question never goes through ConvPoids,
// and a weight question never goes through ConvMasse.
Etendu Convertit(const QuestionConversion& q) {
  return q.Ladder == Echelle::Masse ? commune::ConvMasse(q.Depart, q.Arrivee, q.Valeur)
                                    : commune::ConvPoids(q.Depart, q.Arrivee, q.Valeur);
}

// F: the value with d decimals, plain; G: the plain text grouped by three.
std::string F(Etendu x, int d) {
  return commune::NormaliseNombre(commune::EcritValeur(x, d));
}
std::string G(std::string_view t) {
  return commune::EcritNombre(t);
}

// The value that a plain decimal text denotes, rounded once to extended: the
// digits as a whole number divided by the exact power of ten. Independent of
// the C locale, unlike strtold.
Etendu ValeurDe(std::string_view texte) {
  // Only a leading '-' counts as a sign. Every character other than a digit or '.' is skipped, so
  // grouped text such as "1 234.5" reads as 1234.5. Every digit after the first '.' counts as a
  // decimal. Example: "12.50" gives entier 1250 and decimales 2, so 1250 / 100 = 12.5.
  bool negatif = false;
  if (!texte.empty() && texte.front() == '-') {
    negatif = true;
    texte.remove_prefix(1);
  }
  std::uint64_t entier = 0;
  int decimales = 0;
  bool apresPoint = false;
  for (char c : texte) {
    if (c == '.') {
      apresPoint = true;
    } else if (c >= '0' && c <= '9') {
      // The digits build up in an unsigned 64-bit integer, so a text with more than about 19
      // digits wraps around modulo 2^64.
      entier = entier * 10 + static_cast<std::uint64_t>(c - '0');
      if (apresPoint) ++decimales;
    }
  }
  Etendu diviseur = 1.0L;
  for (int i = 0; i < decimales; ++i) diviseur *= 10.0L;
  const Etendu v = static_cast<Etendu>(entier) / diviseur;
  return negatif ? -v : v;
}

// Given value of a weight or mass question: unit index u is already drawn.
Etendu ValeurDonnee(int u, commune::SourceAleatoire& alea) {
  // Unit index 0 gets a value from 100 upward, and every other unit from 10 upward, always in
  // steps of 10. Example: r(99) = 4 gives 140 for unit 0 and 50 otherwise.
  if (u == 0) return 100 + 10 * alea.r(99);
  return 10 + 10 * alea.r(99);
}

std::string Consigne(int decimales) {
  // The precision words come from TextePrecision, so 1 decimal gives "à 0,1 près" inside the
  // instruction.
  return CP1252("(éventuellement à ") + TextePrecision(decimales) +
         CP1252(" près, en séparant correctement les tranches de 3 chiffres)");
}

// The answer line of the verdict panel: "=" when the rounded answer is the
// exact value, "~" when it was rounded.
std::string LigneSolution(const QuestionRelation& q, const std::string& exact,
                          const std::string& lettre, const std::string& unite) {
  // The two normalised texts are compared. Example: exact "12.3" against answer "12" gives "P ~ 12
  // N", while equal texts give "=".
  return lettre + (exact == q.Reponse ? " = " : " ~ ") + G(q.Reponse) + unite;
}

// Weight and mass questions show the exact value on a third line only when the
// answer had to be rounded.
void Conclut(QuestionRelation& q, const std::string& exact, const std::string& lettre,
             const std::string& unite) {
  // Ligne3 stays empty when nothing was lost by rounding, so the worked solution then has only two
  // lines.
  q.Ligne3 = exact == q.Reponse ? std::string() : lettre + " = " + G(exact) + unite;
  q.Solution = LigneSolution(q, exact, lettre, unite);
}

// Draw order: first the mass unit (r(9) at level 3, r(7) below), then its value through
// ValeurDonnee. The mass is converted to kilograms and multiplied by g. The number of answer
// decimals follows the size of the weight. The exact value is written with 18 decimals.
void CalculPoids(QuestionRelation& q, Etendu g, int niveau, commune::SourceAleatoire& alea) {
  const std::string gT = F(g, 2);
  q.Type = Genre::CalculPoids;
  q.Enonce = "Si g = " + gT + " N/kg, calculer le poids d'un corps de : ";
  const int u = alea.r(niveau == 3 ? 9 : 7);
  const Etendu v = ValeurDonnee(u, alea);
  q.Donnee = G(F(v, 2)) + " " + commune::NomMasse(u);
  q.UniteAttendue = "N";
  const Etendu m = commune::MasseEnKg(u, v);
  const Etendu p = m * g;
  const int d = DecimalesPour(p);
  q.Consigne = Consigne(d);
  q.Reponse = F(p, d);
  const std::string exact = F(p, 18);
  const std::string mT = F(m, 18);
  // The conversion line is left out when the given mass is already in kilograms.
  q.Ligne1 = u == commune::IndiceKg ? "" : "M = " + G(mT) + " kg";
  q.Ligne2 = "P = " + G(mT) + " x " + gT;
  Conclut(q, exact, "P", " N");
}

// Mirrors CalculPoids with the weight converted to newtons and divided by g. The exact value keeps
// only 6 decimals, and the weight unit is always drawn with r(7).
void CalculMasse(QuestionRelation& q, Etendu g, commune::SourceAleatoire& alea) {
  const std::string gT = F(g, 2);
  q.Type = Genre::CalculMasse;
  q.Enonce = "Si g = " + gT + " N/kg, calculer la masse d'un corps de : ";
  const int u = alea.r(7);
  const Etendu v = ValeurDonnee(u, alea);
  q.Donnee = G(F(v, 2)) + " " + commune::NomPoids(u);
  q.UniteAttendue = "kg";
  const Etendu pn = commune::PoidsEnNewton(u, v);
  const Etendu m = pn / g;
  const int d = DecimalesPour(m);
  q.Consigne = Consigne(d);
  q.Reponse = F(m, d);
  const std::string exact = F(m, 6);
  const std::string pT = F(pn, 18);
  // The conversion line is left out when the given weight is already in newtons.
  q.Ligne1 = u == commune::IndiceNewton ? "" : "P = " + G(pT) + " N";
  q.Ligne2 = "M = " + G(pT) + " : " + gT;
  Conclut(q, exact, "M", " kg");
}

// Draw order: the g entry (8 + r(35)), then the mass unit u (r(9)), then the mass value, then the
// weight unit w, redrawn with r(6) as needed.
void CalculConstante(QuestionRelation& q, commune::SourceAleatoire& alea) {
  q.Type = Genre::CalculConstante;
  const Etendu g = TableG(8 + alea.r(35));
  const int u = alea.r(9);
  Etendu v = 0;
  // The range of the mass value depends on u. Indices up to 2 get 10 + r(990), up to 6 get 1 +
  // r(99), and above that a value with one decimal, r(99)/10 + 0.1.
  if (u <= 2)
    v = 10 + alea.r(990);
  else if (u <= 6)
    v = 1 + alea.r(99);
  else
    v = static_cast<Etendu>(alea.r(99)) / 10.0L + 0.1L;
  const Etendu m = commune::MasseEnKg(u, v);
  const Etendu pn = m * g;
  // w is redrawn until it lies at most 3 units from u. Example: u = 8 only accepts w of 5 or more.
  int w = alea.r(6);
  while (std::abs(u - w) > 3) w = alea.r(6);
  // The newton weight is divided by 10^(w−3). Example: w = 5 divides it by 100.
  const Etendu pw = pn / commune::Puissance(10.0L, static_cast<Etendu>(w - 3));
  // The weight is rounded and written exactly as the question shows it, then read back with
  // ValeurDe. This way g is computed from the weight the pupil sees, so the expected g can differ
  // slightly from the table value drawn.
  const std::string wT = F(pw, DecimalesPour(pw));
  const Etendu pr = ValeurDe(wT);
  q.Enonce = "Calculer la constante d'attraction   g,    si un corps de  " + G(F(v, 9)) + " " +
             commune::NomMasse(u) + CP1252(",   pèse   ") + G(wT) + " " + commune::NomPoids(w);
  q.Donnee.clear();
  q.UniteAttendue = "N/kg";
  const Etendu prN = commune::PoidsEnNewton(w, pr);
  const Etendu gC = prN / m;
  q.Consigne = CP1252("(éventuellement à 0.01 près et écrite correctement)");
  // The answer always has 2 decimals, whatever the size of g. The exact value used for "=" or "~"
  // has 6.
  q.Reponse = F(gC, 2);
  const std::string exact = F(gC, 6);
  q.Ligne1 = "P = " + G(F(prN, 12)) + " N";
  q.Ligne2 = "M = " + G(F(m, 9)) + " kg";
  q.Ligne3 = "g = P : M = " + G(exact);
  q.Solution = LigneSolution(q, exact, "g", " N/kg");
}

}  // namespace

// ---- Conversion drills -----------------------------------------------------

QuestionConversion PoseQuestionMasse(int niveau, commune::SourceAleatoire& alea) {
  return PoseQuestion(Echelle::Masse, niveau, alea);
}

QuestionConversion PoseQuestionPoids(int niveau, commune::SourceAleatoire& alea) {
  return PoseQuestion(Echelle::Poids, niveau, alea);
}

QuestionConversion PoseQuestion(Echelle echelle, int niveau, commune::SourceAleatoire& alea) {
  const Parametres p = ParametresDe(echelle);
  QuestionConversion q;
  q.Ladder = echelle;
  // A level below 1 is treated as 1, and any level above 2 as 3. The clamped level is stored in
  // Niveau, which the window reads back.
  if (niveau <= 1) {
    niveau = 1;
    // At level 1 the arrival unit is fixed, and the departure is redrawn until it differs from it.
    q.Valeur = 10 * alea.r(99) + 10;
    q.Arrivee = p.arriveeNiveau1;
    do q.Depart = p.departNiveau1Decalage + alea.r(7);
    while (q.Depart == q.Arrivee);
  } else if (niveau == 2) {
    q.Valeur = alea.r(900) + 1;
    q.Depart = alea.r(p.nbUnites);
    // At level 2 the arrival is redrawn until it differs from the departure and is at most 3 units
    // away. Example: departure 5 accepts only 2–4 or 6–8, as far as the ladder reaches.
    do q.Arrivee = alea.r(p.nbUnites);
    while (q.Arrivee == q.Depart || std::abs(q.Arrivee - q.Depart) >= 4);
  } else {
    niveau = 3;
    // Level 3 allows one decimal and any two distinct units.
    q.Valeur = static_cast<Etendu>(alea.r(9000)) / 10.0L + 1.0L;
    q.Depart = alea.r(p.nbUnites);
    do q.Arrivee = alea.r(p.nbUnites);
    while (q.Arrivee == q.Depart);
  }
  q.Niveau = niveau;
  return q;
}

TexteQuestion TexteDonnee(const QuestionConversion& q) {
  // The value is written with 2 decimals, normalised, then grouped by three, and is followed by
  // the departure symbol. The arrival symbol is returned separately.
  return {G(F(q.Valeur, 2)) + " " + Symbole(q.Ladder, q.Depart), Symbole(q.Ladder, q.Arrivee)};
}

std::string ReponseAttendue(const QuestionConversion& q) {
  // The expected text is not normalised here; JugeReponse receives it with all 18 decimals.
  return commune::EcritValeur(Convertit(q), 18);
}

ResultatConversion JugeConversion(const QuestionConversion& q, std::string_view tapee) {
  const commune::Jugement j = commune::JugeReponse(tapee, ReponseAttendue(q));
  // The right answer shown is the well-written form that JugeReponse returns, followed by the
  // arrival symbol.
  return {j.verdict, j.bienEcrit + " " + Symbole(q.Ladder, q.Arrivee)};
}

// ---- Relation drill ------------------------------------------------------------

Etendu TableG(int indice) {
  // Any index is clamped to 0..TailleTableG−1, so every draw yields a value. Draws of the form 10
  // + r(n) skip indices 0–9, the entries that give 10.
  if (indice < 0) indice = 0;
  if (indice >= TailleTableG) indice = TailleTableG - 1;
  if (indice <= 9) return 10.0L;
  if (indice <= 12) return 9.81L;
  if (indice <= 14) return 9.78L;
  if (indice <= 16) return 9.83L;
  if (indice <= 30) return 9.8L;
  if (indice <= 34) return 1.6L;
  if (indice <= 38) return 1.63L;
  if (indice <= 40) return 8.8L;
  if (indice == 41) return 9.6L;
  return 5.4L;
}

int DecimalesPour(Etendu x) {
  // The bounds are strict: exactly 50 gets 1 decimal, and exactly 5 gets 2.
  if (x > 50.0L) return 0;
  if (x > 5.0L) return 1;
  if (x > 0.01L) return 2;
  if (x > 0.001L) return 3;
  return 4;
}

std::string TextePrecision(int decimales) {
  static const std::array<const char*, 5> textes{"1", "0,1", "0,01", "0,001", "0,000 1"};
  // Any count outside 0..4 gives an empty text, which leaves a gap in the instruction.
  if (decimales < 0 || decimales >= static_cast<int>(textes.size())) return {};
  return textes[static_cast<std::size_t>(decimales)];
}

QuestionRelation PoseQuestionRelation(int niveau, commune::SourceAleatoire& alea) {
  QuestionRelation q;
  // Level 1 only asks for weights. At level 2, r(3) == 0 asks for a weight and any other result
  // for a mass. At level 3, r(3) picks among weight, mass and g.
  if (niveau <= 1) {
    q.Niveau = 1;
    CalculPoids(q, TableG(alea.r(31)), 1, alea);
  } else if (niveau == 2) {
    q.Niveau = 2;
    if (alea.r(3) == 0)
      CalculPoids(q, TableG(10 + alea.r(29)), 2, alea);
    else
      CalculMasse(q, TableG(alea.r(31)), alea);
  } else {
    q.Niveau = 3;
    const int genre = alea.r(3);
    if (genre == 0)
      CalculPoids(q, TableG(10 + alea.r(33)), 3, alea);
    else if (genre == 1)
      CalculMasse(q, TableG(10 + alea.r(33)), alea);
    else
      CalculConstante(q, alea);
  }
  return q;
}

commune::Jugement JugeRelation(const QuestionRelation& q, std::string_view tapee) {
  // The answer is judged against the normalised, rounded Reponse, not against the exact value.
  return commune::JugeReponse(tapee, q.Reponse);
}

}  // namespace exercices
