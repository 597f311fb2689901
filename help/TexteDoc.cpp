// SPDX-FileCopyrightText: 2026 Editions ORBASTEL
// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/TexteDoc.h"

#include "common/Cp1252.h"

namespace doc {

namespace {

// One line of mark-up; the pieces below are joined without line breaks.
// Section headings: I with the bold tags inside the underline tags, II to IV
// the other way round.
constexpr std::string_view kTexte =
    // A paragraph of blanks, then the title: the relation in big type.
    CP1252(
        "                                         <Arial><te=20><br>"
        "<ancre=titre><te=36>                               <cf=bleu ciel> P = M x g "
        "<cf=auto><te=20><br>"
        "<br>"

        "<u><b>I) Fonctionnement du logiciel</b></u><br>"
        "Ce logiciel t'apprend à bien distinguer le poids, la masse et l'attraction : "
        "dans la vie de tous les jours, on confond souvent ces mots.<br>"
        "Il te propose trois sortes d'exercices :<br>"
        "  - des conversions d'unités de poids ;<br>"
        "  - des conversions d'unités de masse ;<br>"
        "  - des calculs du poids, de la masse ou de la constante d'attraction g.<br>"
        "Chaque sorte d'exercice a trois niveaux de difficulté (Niveau I, II et III), que tu "
        "choisis avec le petit curseur en bas à droite de la fenêtre. "
        "Une bonne réponse te fait gagner des points, une réponse fausse t'en fait perdre ; "
        "plus le niveau est élevé, plus les points comptent.<br>"
        "Si ta réponse est fausse, le logiciel te donne la bonne réponse et une explication.<br>"
        "Les dix meilleurs scores sont inscrits dans le tableau des champions.<br>"
        "<b>Attention :</b> dans tes réponses, sépare les chiffres par groupes de trois, "
        "par exemple 1 245,2 ou 1,345 6 ou 123 000 000, et arrondis comme on te le demande.<br>"
        "Les boutons [TP] et [TM] ouvrent les tableaux de conversion des poids et des masses. "
        "Mets un seul chiffre par case : tape-le au clavier ou fais-le glisser avec la souris. "
        "Les touches [Tab] et [Shift]+[Tab] te font passer d'une colonne à l'autre. "
        "La virgule est mobile : déplace-la avec la souris ou les flèches pour lire le nombre "
        "dans une autre unité.<br>"
        "<br>"

        "<ancre=poids>"
        "<b><u>II) Le poids</u></b><br>"
        "Le poids d'un objet est dû à l'attraction de la Terre. Il diminue quand on s'éloigne "
        "de la Terre, par exemple en altitude : loin de toute planète, un objet peut même "
        "ne plus rien peser. Il varie aussi un peu selon la latitude et la nature du sol.<br>"
        "L'unité de poids est le <b><ce=rouge>newton<ce=auto></b> (N). "
        "On mesure un poids avec un <b><ce=rouge>dynamomètre<ce=auto></b>.<br>"
        "À Paris, un litre d'eau pèse environ 10 N.<br>"
        "Le poids est une force : c'est la force avec laquelle la Terre attire l'objet vers son "
        "centre.<br>"
        "Les multiples du newton :<br>"
        "<Courier><cf=jaune>1 décanewton  = 1 daN = 10 N     <cf=auto><Arial><br>"
        "<Courier><cf=jaune>1 hectonewton = 1 hN  = 100 N    <cf=auto><Arial><br>"
        "<Courier><cf=jaune>1 kilonewton  = 1 kN  = 1 000 N  <cf=auto><Arial><br>"
        "Les sous-multiples du newton :<br>"
        "<Courier><cf=jaune>1 décinewton  = 1 dN  = 0,1 N    <cf=auto><Arial><br>"
        "<Courier><cf=jaune>1 centinewton = 1 cN  = 0,01 N   <cf=auto><Arial><br>"
        "<Courier><cf=jaune>1 millinewton = 1 mN  = 0,001 N  <cf=auto><Arial><br>"
        "Pour convertir, aide-toi du tableau de conversion des poids [TP].<br>"
        "<br>"

        "<ancre=masse>"
        "<b><u>III) La masse</u></b><br>"
        "La masse d'un objet dépend de la quantité de matière qu'il contient. "
        "Elle ne varie pas : elle est la même sur la Terre, sur la Lune ou dans l'espace. "
        "Elle mesure aussi l'inertie de l'objet, c'est-à-dire sa résistance quand on veut "
        "le mettre en mouvement ou l'arrêter.<br>"
        "L'unité de masse est le <b><ce=rouge>kilogramme<ce=auto></b> (kg). "
        "On mesure une masse avec une <b><ce=rouge>balance<ce=auto></b> "
        "et des <b><ce=rouge>masses marquées<ce=auto></b>.<br>"
        "Partout, un litre d'eau pure a une masse de 1 kg.<br>"
        "Les multiples du kilogramme :<br>"
        "<Courier><cf=jaune>1 quintal     = 1 q   = 100 kg       <cf=auto><Arial><br>"
        "<Courier><cf=jaune>1 tonne       = 1 t   = 1 000 kg     <cf=auto><Arial><br>"
        "Les sous-multiples du kilogramme :<br>"
        "<Courier><cf=jaune>1 hectogramme = 1 hg  = 0,1 kg       <cf=auto><Arial><br>"
        "<Courier><cf=jaune>1 décagramme  = 1 dag = 0,01 kg      <cf=auto><Arial><br>"
        "<Courier><cf=jaune>1 gramme      = 1 g   = 0,001 kg     <cf=auto><Arial><br>"
        "<Courier><cf=jaune>1 décigramme  = 1 dg  = 0,000 1 kg   <cf=auto><Arial><br>"
        "<Courier><cf=jaune>1 centigramme = 1 cg  = 0,000 01 kg  <cf=auto><Arial><br>"
        "<Courier><cf=jaune>1 milligramme = 1 mg  = 0,000 001 kg <cf=auto><Arial><br>"
        "Pour convertir, aide-toi du tableau de conversion des masses [TM].<br>"
        "<br>"

        "<ancre=relation>"
        "<b><u>IV) Relation entre poids et masse</u></b><br>"
        "Le poids P, en newtons, varie selon le lieu ; la masse M, en kilogrammes, "
        "reste la même partout. Ils sont liés par la relation :<br>"
        "<te=36>            <ce=rouge><cf=jaune>P = M x g<cf=auto><ce=auto><te=20><br>"
        "g est l'intensité de l'attraction (la constante d'attraction). "
        "Elle s'exprime en newtons par kilogramme : N/kg, qu'on écrit aussi N.kg<sup>-1</sup>.<br>"
        "Quelques valeurs de g :<br>"
        "<Courier>  à Paris          g = 9,81 N/kg<Arial><br>"
        "<Courier>  au pôle Nord     g = 9,83 N/kg<Arial><br>"
        "<Courier>  à l'équateur     g = 9,78 N/kg<Arial><br>"
        "Sur la Lune, g = 1,62 N/kg : on y pèse environ six fois moins que sur la Terre, "
        "mais la masse reste la même.<br>"
        "Quand on connaît deux de ces trois grandeurs, on calcule la troisième : "
        "P = M x g, M = P : g ou g = P : M. C'est ce que tu fais dans le troisième exercice, "
        // Non-breaking blanks keep the quotation marks with their words.
        "«\u00A0Relation entre poids et masse\u00A0».<br>"
        "Sur la Terre, pour un calcul approché, on prend g = 10 N/kg : "
        "le poids en newtons vaut à peu près la masse en kilogrammes multipliée par 10.<br>"
        "<br>"
        "<b>Remarque :</b> quand tu as fini, reviens à la fenêtre principale et appuie sur "
        "[CTRL]+[F3] pour voir ta note. Si le logiciel a été fermé avant que tu voies ta note, "
        "relance-le et appuie sur [CTRL]+[MAJ]+[F3] : tu verras la note enregistrée à la "
        "fermeture.<br>"
        "<br>"
        "<ce=bleu>Zorb - Masse et Poids - © 2026 Editions ORBASTEL<ce=auto><br>");

}  // namespace

// Returns mark-up for BalisesVersRtf, not RTF. It is one constant with static storage, so the view
// stays valid for the program's whole life. Tags are lowercased before lookup, so "<Arial>" gives
// "\f0 " and "<Courier>" gives "\f2 ". These are fonts 0 and 2 of the header, which the reader
// maps to Liberation Sans and Liberation Mono. "<te=20>" becomes "\fs20 ", which the reader shows
// as 10 points, and "<te=36>" gives 18 points.
std::string_view TexteDoc() {
  // "<ancre=poids>" becomes "{\*\bkmkstart poids}{\*\bkmkend poids}", which the reader turns into
  // the anchor name "poids" on the heading that follows. The same happens for titre, masse and
  // relation. "<cf=bleu ciel>" gives "\highlight15 ", entry 15 of the header's table (red 0, green
  // 255, blue 255), and "<cf=jaune>" gives entry 12 (255, 255, 0). "<cf=auto>" and "<ce=auto>"
  // give entry 0, which the reader shows with no colour. "<sup>-1</sup>" raises the exponent and
  // "\nosupersub" then lowers it again.
  return kTexte;
}

}  // namespace doc
