// Question logic of the three drills.
#include "exercises/Questions.h"

namespace exercices {

QuestionConversion PoseQuestionMasse(int niveau, commune::SourceAleatoire& alea) {
  return PoseQuestion(Echelle::Masse, niveau, alea);
}
QuestionConversion PoseQuestionPoids(int niveau, commune::SourceAleatoire& alea) {
  return PoseQuestion(Echelle::Poids, niveau, alea);
}
QuestionConversion PoseQuestion(Echelle echelle, int niveau, commune::SourceAleatoire&) {
  QuestionConversion q;
  q.Ladder = echelle;
  q.Niveau = niveau;
  return q;
}
TexteQuestion TexteDonnee(const QuestionConversion&) {
  return {};
}
std::string ReponseAttendue(const QuestionConversion&) {
  return {};
}
ResultatConversion JugeConversion(const QuestionConversion&, std::string_view) {
  return {};
}
commune::Etendu TableG(int) {
  return 9.81L;
}
int DecimalesPour(commune::Etendu) {
  return 0;
}
std::string TextePrecision(int) {
  return {};
}
QuestionRelation PoseQuestionRelation(int niveau, commune::SourceAleatoire&) {
  QuestionRelation q;
  q.Niveau = niveau;
  return q;
}
commune::Jugement JugeRelation(const QuestionRelation& q, std::string_view tapee) {
  return commune::JugeReponse(tapee, q.Reponse);
}

}  // namespace exercices
