// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
// Units, conversions and number text of the common unit.
#include "common/Commune.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace commune {

namespace {

constexpr std::array<const char*, NbUnitesMasse> SymbolesMasse{"mg", "cg", "dg", "g", "dag",
                                                               "hg", "kg", "q",  "t"};
// Factors below 1 are the nearest extended values of the decimal fractions,
// written as constants: a division would round differently.
constexpr std::array<Etendu, NbUnitesMasse> VersKg{0.000001L, 0.00001L, 0.0001L, 0.001L, 0.01L,
                                                   0.1L,      1.0L,     100.0L,  1000.0L};
constexpr std::array<Etendu, NbUnitesMasse> DepuisKg{
    1000000.0L, 100000.0L, 10000.0L, 1000.0L, 100.0L, 10.0L, 1.0L, 0.01L, 0.001L};

constexpr std::array<const char*, NbUnitesPoids> SymbolesPoids{"mN",  "cN", "dN", "N",
                                                               "daN", "hN", "kN"};
constexpr std::array<Etendu, NbUnitesPoids> VersNewton{0.001L, 0.01L,  0.1L,   1.0L,
                                                       10.0L,  100.0L, 1000.0L};
constexpr std::array<Etendu, NbUnitesPoids> DepuisNewton{1000.0L, 100.0L, 10.0L, 1.0L,
                                                         0.1L,    0.01L,  0.001L};

template <std::size_t N>
bool IndiceValide(int indice, const std::array<Etendu, N>&) {
  return indice >= 0 && static_cast<std::size_t>(indice) < N;
}

// One multiplication rounded to extended; the base unit (factor 1) and an
// index off the ladder leave the value unchanged.
template <std::size_t N>
Etendu Multiplie(int indice, int base, Etendu valeur, const std::array<Etendu, N>& facteurs) {
  if (indice == base || !IndiceValide(indice, facteurs)) return valeur;
  const Etendu produit = valeur * facteurs[static_cast<std::size_t>(indice)];
  return produit;
}

constexpr int ChiffresSignificatifs = 18;
// Beyond this the fixed text would only grow without carrying information.
constexpr int DecimalesMax = 4096;

}  // namespace

// ---- Units -----------------------------------------------------------------------

std::string NomMasse(int indice) {
  if (indice < 0 || indice >= NbUnitesMasse) return {};
  return SymbolesMasse[static_cast<std::size_t>(indice)];
}

Etendu MasseEnKg(int indice, Etendu valeur) {
  return Multiplie(indice, IndiceKg, valeur, VersKg);
}

Etendu ConvMasse(int depart, int arrivee, Etendu valeur) {
  const Etendu enKg = MasseEnKg(depart, valeur);
  return Multiplie(arrivee, IndiceKg, enKg, DepuisKg);
}

std::string NomPoids(int indice) {
  if (indice < 0 || indice >= NbUnitesPoids) return {};
  return SymbolesPoids[static_cast<std::size_t>(indice)];
}

Etendu PoidsEnNewton(int indice, Etendu valeur) {
  return Multiplie(indice, IndiceNewton, valeur, VersNewton);
}

Etendu ConvPoids(int depart, int arrivee, Etendu valeur) {
  const Etendu enNewton = PoidsEnNewton(depart, valeur);
  return Multiplie(arrivee, IndiceNewton, enNewton, DepuisNewton);
}

Etendu Puissance(Etendu base, Etendu exposant) {
  return std::exp(exposant * std::log(base));
}

// ---- Number text ---------------------------------------------------------------------

std::string EcritValeur(Etendu valeur, int decimales) {
  if (std::isnan(valeur)) return "NAN";
  if (std::isinf(valeur)) return valeur < 0 ? "-INF" : "INF";
  const int n = std::clamp(decimales, 0, DecimalesMax);

  // The 18 significant digits, correctly rounded, and the power of ten of the
  // first. Only digits and the exponent are read from the printed text, so the
  // decimal separator of the current C locale does not matter.
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.*Le", ChiffresSignificatifs - 1, std::fabs(valeur));
  char chiffres[ChiffresSignificatifs];
  int nbChiffres = 0;
  int exposant = 0;
  for (const char* p = tampon; *p != '\0'; ++p) {
    if (*p >= '0' && *p <= '9') {
      if (nbChiffres < ChiffresSignificatifs) chiffres[nbChiffres++] = *p;
    } else if (*p == 'e' || *p == 'E') {
      exposant = std::atoi(p + 1);
      break;
    }
  }
  while (nbChiffres < ChiffresSignificatifs) chiffres[nbChiffres++] = '0';

  // Fixed digits from power haut down to -n, behind one slot for a carry;
  // positions past the 18th significant digit stay zeros. Short texts (all
  // that the drills write) are built on the stack.
  const int haut = std::max(exposant, 0);
  const auto taille = static_cast<std::size_t>(haut + n + 2);
  char local[128];
  std::string grand;
  char* fixe = local;
  if (taille > sizeof local) {
    grand.resize(taille);
    fixe = grand.data();
  }
  std::fill(fixe, fixe + taille, '0');
  for (int i = 0; i < ChiffresSignificatifs; ++i) {
    const int puissance = exposant - i;
    if (puissance < -n) break;
    if (puissance <= haut) fixe[haut - puissance + 1] = chiffres[i];
  }
  // Half up on the first digit left out.
  const int suivant = exposant + n + 1;
  if (suivant >= 0 && suivant < ChiffresSignificatifs && chiffres[suivant] >= '5') {
    for (std::size_t i = taille; i-- > 0;) {
      if (fixe[i] != '9') {
        ++fixe[i];
        break;
      }
      fixe[i] = '0';
    }
  }

  const std::size_t nbEntiers = taille - static_cast<std::size_t>(n);
  std::size_t debut = 0;
  while (debut + 1 < nbEntiers && fixe[debut] == '0') ++debut;
  bool nul = true;
  for (std::size_t i = 0; i < taille && nul; ++i) nul = fixe[i] == '0';
  std::string texte(taille - debut + 2, '\0');
  char* cible = texte.data();
  std::size_t k = 0;
  if (valeur < 0 && !nul) cible[k++] = '-';
  for (std::size_t i = debut; i < nbEntiers; ++i) cible[k++] = fixe[i];
  if (n > 0) {
    cible[k++] = '.';
    for (std::size_t i = nbEntiers; i < taille; ++i) cible[k++] = fixe[i];
  }
  texte.resize(k);
  return texte;
}

// The text routines below walk raw characters: they run for every judged
// answer and over every possible question in the tests.

std::string SansBlancs(std::string_view texte) {
  std::string r(texte.size(), '\0');
  const char* source = texte.data();
  char* cible = r.data();
  const std::size_t n = texte.size();
  std::size_t k = 0;
  for (std::size_t i = 0; i < n; ++i)
    if (source[i] != ' ') cible[k++] = source[i];
  r.resize(k);
  return r;
}

std::string NettoieBlancs(std::string_view texte) {
  const auto premier = texte.find_first_not_of(' ');
  if (premier == std::string_view::npos) return {};
  const auto dernier = texte.find_last_not_of(' ');
  texte = texte.substr(premier, dernier - premier + 1);
  std::string r(texte.size(), '\0');
  const char* source = texte.data();
  char* cible = r.data();
  const std::size_t n = texte.size();
  std::size_t k = 0;
  for (std::size_t i = 0; i < n; ++i)
    if (!(source[i] == ' ' && k > 0 && cible[k - 1] == ' ')) cible[k++] = source[i];
  r.resize(k);
  return r;
}

std::string VirguleEnPoint(std::string_view texte) {
  std::string r(texte);
  char* c = r.data();
  const std::size_t n = r.size();
  for (std::size_t i = 0; i < n; ++i)
    if (c[i] == ',') c[i] = '.';
  return r;
}

std::string SansZerosFinaux(std::string_view texte) {
  if (texte.find('.') == std::string_view::npos) return std::string(texte);
  const auto dernier = texte.find_last_not_of('0');
  return std::string(texte.substr(0, dernier == std::string_view::npos ? 0 : dernier + 1));
}

std::string SansPointFinal(std::string_view texte) {
  if (!texte.empty() && texte.back() == '.') texte.remove_suffix(1);
  return std::string(texte);
}

std::string NormaliseNombre(std::string_view texte) {
  // The three steps in one text: commas, trailing zeros, one final point.
  std::string r = VirguleEnPoint(texte);
  const char* c = r.data();
  std::size_t n = r.size();
  bool point = false;
  for (std::size_t i = 0; i < n && !point; ++i) point = c[i] == '.';
  if (point)
    while (n > 0 && c[n - 1] == '0') --n;
  if (n > 0 && c[n - 1] == '.') --n;
  r.resize(n);
  return r;
}

namespace {

// Writes the groups of chiffres at cible; returns the number of characters
// written. Groups of three are counted from the right for the integer part,
// from the left for the decimals.
std::size_t Groupe(std::string_view chiffres, bool depuisLaDroite, char* cible) {
  const std::size_t n = chiffres.size();
  const char* source = chiffres.data();
  if (n <= 3) {
    for (std::size_t i = 0; i < n; ++i) cible[i] = source[i];
    return n;
  }
  const std::size_t tete = !depuisLaDroite ? 3 : (n % 3 == 0 ? 3 : n % 3);
  std::size_t k = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (i >= tete && (i - tete) % 3 == 0) cible[k++] = ' ';
    cible[k++] = source[i];
  }
  return k;
}

std::string Groupe(std::string_view chiffres, bool depuisLaDroite) {
  std::string r(chiffres.size() + chiffres.size() / 3 + 1, '\0');
  r.resize(Groupe(chiffres, depuisLaDroite, r.data()));
  return r;
}

}  // namespace

std::string GroupeEntier(std::string_view chiffres) {
  return Groupe(chiffres, true);
}

std::string GroupeDecimales(std::string_view chiffres) {
  return Groupe(chiffres, false);
}

std::string EcritNombre(std::string_view texteSimple) {
  std::string r(texteSimple.size() + texteSimple.size() / 3 + 2, '\0');
  char* cible = r.data();
  std::size_t k = 0;
  // A sign stays in front of the first group instead of making a group of its own.
  if (!texteSimple.empty() && texteSimple.front() == '-') {
    cible[k++] = '-';
    texteSimple.remove_prefix(1);
  }
  const auto point = texteSimple.find('.');
  k += Groupe(texteSimple.substr(0, point), true, cible + k);
  if (point != std::string_view::npos) {
    cible[k++] = '.';
    k += Groupe(texteSimple.substr(point + 1), false, cible + k);
  }
  r.resize(k);
  return r;
}

namespace {

// Length of the text once normalised (a comma counts as a point): the
// normalised text is always a prefix of the text, commas aside.
std::size_t LongueurNormalisee(std::string_view texte) {
  const char* c = texte.data();
  std::size_t n = texte.size();
  bool point = false;
  for (std::size_t i = 0; i < n && !point; ++i) point = c[i] == '.' || c[i] == ',';
  if (point)
    while (n > 0 && c[n - 1] == '0') --n;
  if (n > 0 && (c[n - 1] == '.' || c[n - 1] == ',')) --n;
  return n;
}

bool MemeTexteNormalise(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  const char* x = a.data();
  const char* y = b.data();
  const std::size_t n = a.size();
  for (std::size_t i = 0; i < n; ++i)
    if (x[i] != y[i] && !((x[i] == ',' || x[i] == '.') && (y[i] == ',' || y[i] == '.')))
      return false;
  return true;
}

// Whether NettoieBlancs(texte) equals cible, without building it.
bool NettoyeEgal(std::string_view texte, std::string_view cible) {
  const auto premier = texte.find_first_not_of(' ');
  if (premier == std::string_view::npos) return cible.empty();
  const auto dernier = texte.find_last_not_of(' ');
  const char* t = texte.data();
  const char* c = cible.data();
  const std::size_t nc = cible.size();
  std::size_t k = 0;
  for (std::size_t i = premier; i <= dernier; ++i) {
    if (t[i] == ' ' && t[i - 1] == ' ') continue;
    if (k >= nc || c[k] != t[i]) return false;
    ++k;
  }
  return k == nc;
}

}  // namespace

Jugement JugeReponse(std::string_view tapee, std::string_view attendu) {
  // Works on views of the texts: the same result as normalising both texts
  // and cleaning the blanks of the typed one, with less copying.
  const std::string_view valeurAttendue = attendu.substr(0, LongueurNormalisee(attendu));
  const std::string compacte = SansBlancs(tapee);
  const std::string_view valeurTapee =
      std::string_view(compacte).substr(0, LongueurNormalisee(compacte));
  // An empty answer is never right, whatever is expected; a right writing
  // always carries the right value.
  const bool memeValeur = !valeurTapee.empty() && MemeTexteNormalise(valeurTapee, valeurAttendue);
  Jugement j;
  j.bienEcrit = valeurAttendue.find(',') == std::string_view::npos
                    ? EcritNombre(valeurAttendue)
                    : EcritNombre(VirguleEnPoint(valeurAttendue));
  if (!memeValeur)
    j.verdict = Verdict::Faux;
  else if (NettoyeEgal(tapee, j.bienEcrit))
    j.verdict = Verdict::Juste;
  else
    j.verdict = Verdict::MalEcrit;
  return j;
}

std::string CadreADroite(std::string_view texte, int largeur) {
  if (largeur <= 0 || texte.size() >= static_cast<std::size_t>(largeur)) return std::string(texte);
  return std::string(static_cast<std::size_t>(largeur) - texte.size(), ' ') + std::string(texte);
}

std::string CadreAGauche(std::string_view texte, int largeur) {
  if (largeur <= 0 || texte.size() >= static_cast<std::size_t>(largeur)) return std::string(texte);
  return std::string(texte) + std::string(static_cast<std::size_t>(largeur) - texte.size(), ' ');
}

}  // namespace commune
