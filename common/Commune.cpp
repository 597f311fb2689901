// Units, conversions and number text of the common unit.
#include "common/Commune.h"

namespace commune {

std::string NomMasse(int) {
  return {};
}
Etendu MasseEnKg(int, Etendu valeur) {
  return valeur;
}
Etendu ConvMasse(int, int, Etendu valeur) {
  return valeur;
}
std::string NomPoids(int) {
  return {};
}
Etendu PoidsEnNewton(int, Etendu valeur) {
  return valeur;
}
Etendu ConvPoids(int, int, Etendu valeur) {
  return valeur;
}
Etendu Puissance(Etendu, Etendu) {
  return 0;
}
std::string EcritValeur(Etendu, int) {
  return {};
}
std::string SansBlancs(std::string_view t) {
  return std::string(t);
}
std::string NettoieBlancs(std::string_view t) {
  return std::string(t);
}
std::string VirguleEnPoint(std::string_view t) {
  return std::string(t);
}
std::string SansZerosFinaux(std::string_view t) {
  return std::string(t);
}
std::string SansPointFinal(std::string_view t) {
  return std::string(t);
}
std::string NormaliseNombre(std::string_view t) {
  return std::string(t);
}
std::string GroupeEntier(std::string_view t) {
  return std::string(t);
}
std::string GroupeDecimales(std::string_view t) {
  return std::string(t);
}
std::string EcritNombre(std::string_view t) {
  return std::string(t);
}
Jugement JugeReponse(std::string_view, std::string_view attendu) {
  return {Verdict::Faux, std::string(attendu)};
}
std::string CadreADroite(std::string_view t, int) {
  return std::string(t);
}
std::string CadreAGauche(std::string_view t, int) {
  return std::string(t);
}

}  // namespace commune
