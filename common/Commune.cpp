// Units, conversions and number text of the common unit.
#include "common/Commune.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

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
  std::string chiffres;
  int exposant = 0;
  for (const char* p = tampon; *p != '\0'; ++p) {
    if (*p >= '0' && *p <= '9') {
      chiffres += *p;
    } else if (*p == 'e' || *p == 'E') {
      exposant = std::atoi(p + 1);
      break;
    }
  }
  if (chiffres.size() != ChiffresSignificatifs) chiffres.resize(ChiffresSignificatifs, '0');

  // Digit at power p (from haut down to -n); positions past the 18th
  // significant digit are zeros.
  const int haut = std::max(exposant, 0);
  auto chiffreA = [&](int puissance) -> int {
    const int i = exposant - puissance;
    return (i >= 0 && i < ChiffresSignificatifs) ? chiffres[static_cast<std::size_t>(i)] - '0' : 0;
  };
  // One leading slot for a carry out of the top digit.
  std::vector<int> fixe;
  fixe.reserve(static_cast<std::size_t>(haut + n + 2));
  fixe.push_back(0);
  for (int p = haut; p >= -n; --p) fixe.push_back(chiffreA(p));
  if (chiffreA(-n - 1) >= 5) {
    for (std::size_t i = fixe.size(); i-- > 0;) {
      if (++fixe[i] < 10) break;
      fixe[i] = 0;
    }
  }

  const std::size_t nbEntiers = fixe.size() - static_cast<std::size_t>(n);
  std::size_t debut = 0;
  while (debut + 1 < nbEntiers && fixe[debut] == 0) ++debut;
  std::string texte;
  const bool nul = std::all_of(fixe.begin(), fixe.end(), [](int c) { return c == 0; });
  if (valeur < 0 && !nul) texte += '-';
  for (std::size_t i = debut; i < nbEntiers; ++i) texte += static_cast<char>('0' + fixe[i]);
  if (n > 0) {
    texte += '.';
    for (std::size_t i = nbEntiers; i < fixe.size(); ++i) texte += static_cast<char>('0' + fixe[i]);
  }
  return texte;
}

std::string SansBlancs(std::string_view texte) {
  std::string r;
  r.reserve(texte.size());
  for (char c : texte)
    if (c != ' ') r += c;
  return r;
}

std::string NettoieBlancs(std::string_view texte) {
  const auto premier = texte.find_first_not_of(' ');
  if (premier == std::string_view::npos) return {};
  const auto dernier = texte.find_last_not_of(' ');
  texte = texte.substr(premier, dernier - premier + 1);
  std::string r;
  r.reserve(texte.size());
  for (char c : texte)
    if (!(c == ' ' && !r.empty() && r.back() == ' ')) r += c;
  return r;
}

std::string VirguleEnPoint(std::string_view texte) {
  std::string r(texte);
  std::replace(r.begin(), r.end(), ',', '.');
  return r;
}

std::string SansZerosFinaux(std::string_view texte) {
  if (texte.find('.') == std::string_view::npos) return std::string(texte);
  while (!texte.empty() && texte.back() == '0') texte.remove_suffix(1);
  return std::string(texte);
}

std::string SansPointFinal(std::string_view texte) {
  if (!texte.empty() && texte.back() == '.') texte.remove_suffix(1);
  return std::string(texte);
}

std::string NormaliseNombre(std::string_view texte) {
  return SansPointFinal(SansZerosFinaux(VirguleEnPoint(texte)));
}

std::string GroupeEntier(std::string_view chiffres) {
  if (chiffres.size() <= 3) return std::string(chiffres);
  const std::size_t tete = chiffres.size() % 3 == 0 ? 3 : chiffres.size() % 3;
  std::string r(chiffres.substr(0, tete));
  for (std::size_t p = tete; p < chiffres.size(); p += 3) {
    r += ' ';
    r += chiffres.substr(p, 3);
  }
  return r;
}

std::string GroupeDecimales(std::string_view chiffres) {
  if (chiffres.size() <= 3) return std::string(chiffres);
  std::string r;
  std::size_t p = 0;
  for (; p + 3 <= chiffres.size(); p += 3) {
    r += chiffres.substr(p, 3);
    r += ' ';
  }
  // A length that is a multiple of three leaves no rest: no blank at the end.
  if (p == chiffres.size())
    r.pop_back();
  else
    r += chiffres.substr(p);
  return r;
}

std::string EcritNombre(std::string_view texteSimple) {
  // A sign stays in front of the first group instead of making a group of its own.
  std::string signe;
  if (!texteSimple.empty() && texteSimple.front() == '-') {
    signe = "-";
    texteSimple.remove_prefix(1);
  }
  const auto point = texteSimple.find('.');
  if (point == std::string_view::npos) return signe + GroupeEntier(texteSimple);
  return signe + GroupeEntier(texteSimple.substr(0, point)) + "." +
         GroupeDecimales(texteSimple.substr(point + 1));
}

Jugement JugeReponse(std::string_view tapee, std::string_view attendu) {
  const std::string valeurAttendue = NormaliseNombre(attendu);
  const std::string valeurTapee = NormaliseNombre(SansBlancs(tapee));
  // An empty answer is never right, whatever is expected.
  const bool memeValeur = !valeurTapee.empty() && valeurTapee == valeurAttendue;
  Jugement j;
  j.bienEcrit = EcritNombre(valeurAttendue);
  if (memeValeur && NettoieBlancs(tapee) == j.bienEcrit)
    j.verdict = Verdict::Juste;
  else if (memeValeur)
    j.verdict = Verdict::MalEcrit;
  else
    j.verdict = Verdict::Faux;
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
