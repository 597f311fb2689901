// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Rapport.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "common/Commune.h"

namespace rapport {

namespace {

// The coefficients of levels 1, 2 and 3 are their numbers.
constexpr std::array<int, 3> Niveaux{1, 2, 3};

std::string LigneNiveau(const commune::EtatRun& etat, int niveau) {
  const auto n = static_cast<std::size_t>(niveau);
  const std::string chiffre = std::to_string(niveau);
  return "    " + chiffre + "      :      " +
         commune::CadreAGauche(std::to_string(etat.JustesNiveau[n]), 3) + "   /     " +
         commune::CadreADroite(std::to_string(etat.ExercicesNiveau[n]), 3) + "   (coef " + chiffre +
         ")";
}

// The title as typed; scrambled at compile time so that the program file
// does not hold it in clear.
constexpr char TitreClair[] = "Zorb - Masse et Poids";

constexpr auto Brouille() {
  std::array<char, sizeof(TitreClair) - 1> sortie{};
  for (std::size_t i = 0; i < sortie.size(); ++i) {
    sortie[i] = static_cast<char>(static_cast<unsigned char>(TitreClair[i]) + 98U);
  }
  return sortie;
}

constexpr auto TitreStocke = Brouille();

}  // namespace

std::string CalculeNote(const commune::EtatRun& etat) {
  double note = 0;
  if (etat.NbExercices >= 1) {
    // 64-bit sums: a long run cannot overflow into a wrong grade.
    std::int64_t numerateur = 0;
    std::int64_t denominateur = 0;
    for (int niveau : Niveaux) {
      const auto n = static_cast<std::size_t>(niveau);
      numerateur += niveau * static_cast<std::int64_t>(etat.JustesNiveau[n]);
      denominateur += niveau * static_cast<std::int64_t>(etat.ExercicesNiveau[n]);
    }
    if (denominateur > 0) {
      note = static_cast<double>(20 * numerateur) / static_cast<double>(denominateur);
    }
  }
  // One decimal, rounded half up on the first 18 significant digits.
  return commune::EcritValeur(note, 1);
}

std::string NoteMontree(std::string_view note) {
  return commune::NormaliseNombre(note);
}

std::string TexteRapport(const commune::EtatRun& etat) {
  const std::string fin = "\r\n";
  std::string texte = etat.NomEleve + " " + etat.PrenomEleve + " " + fin;
  texte += fin;
  texte += "Niveau    Juste(s)  /  Exercice(s)" + fin;
  texte += fin;
  for (int niveau : Niveaux) texte += LigneNiveau(etat, niveau) + fin;
  texte += fin;
  texte += "         Note = " + commune::CadreADroite(NoteMontree(CalculeNote(etat)), 4) + " / 20";
  return texte;
}

std::string LigneSauvegarde(const commune::EtatRun& etat, std::string_view dateHeure) {
  return etat.NomEleve + " " + etat.PrenomEleve + "  [" + std::string(dateHeure) + "]  " +
         "    Note = " + NoteMontree(CalculeNote(etat));
}

std::string DecodeTitre(std::string_view brouille) {
  std::string titre(brouille);
  for (char& c : titre) c = static_cast<char>(static_cast<unsigned char>(c) - 98U);
  return titre;
}

std::string TitreBrouille() {
  return {TitreStocke.begin(), TitreStocke.end()};
}

}  // namespace rapport
