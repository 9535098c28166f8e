#include "dialogs/table/table_whats_this.h"

namespace qm {

namespace {

// clang-format off
constexpr FieldWhatsThis kTableDesigner[] = {
    {"UpDown1", {"Rang\xe9" "es", "Le nombre de rang\xe9" "es du tableau, de 1 \xe0 40. Chaque pas ajoute ou enl\xe8ve la derni\xe8re rang\xe9" "e ; les cellules qui commencent dans une rang\xe9" "e enlev\xe9" "e sont perdues (Ctrl+R, Ctrl+A)."}},
    {"UpDown2", {"Colonnes", "Le nombre de colonnes du tableau, de 1 \xe0 12. Chaque pas ajoute ou enl\xe8ve la derni\xe8re colonne ; les cellules qui commencent dans une colonne enlev\xe9" "e sont perdues (Ctrl+C, Ctrl+O)."}},
    {"WidthEdit", {"Largeur", "La largeur du tableau (WIDTH) : en pixels, de 1 \xe0 9999, ou en pour cent de la page, de 1 \xe0 100, quand \xab % \xbb est coch\xe9. Laiss\xe9" "e vide, elle n'est pas \xe9" "crite."}},
    {"WidthPercentCheck", {"Largeur en pour cent", "Coch\xe9, la largeur se compte en pour cent de la page (au plus 100) ; sinon, en pixels."}},
    {"HeightEdit", {"Hauteur", "La hauteur du tableau (HEIGHT) : en pixels, de 1 \xe0 9999, ou en pour cent, de 1 \xe0 100, quand \xab % \xbb est coch\xe9. Laiss\xe9" "e vide, elle n'est pas \xe9" "crite."}},
    {"HeightPercentCheck", {"Hauteur en pour cent", "Coch\xe9, la hauteur se compte en pour cent de la fen\xeatre (au plus 100) ; sinon, en pixels."}},
    {"BorderEdit", {"Bordure", "L'\xe9paisseur du cadre en pixels (BORDER), de 0 \xe0 100. Elle est toujours \xe9" "crite ; 0 ne dessine aucun trait."}},
    {"PaddingEdit", {"Marge des cellules", "L'espace entre le bord d'une cellule et son contenu (CELLPADDING). La valeur par d\xe9" "faut, 1, n'est pas \xe9" "crite."}},
    {"SpacingEdit", {"Espacement des cellules", "L'espace entre deux cellules voisines (CELLSPACING). La valeur par d\xe9" "faut, 2, n'est pas \xe9" "crite."}},
    {"AlignBox", {"Alignement horizontal", "La place du tableau dans la page : \xe0 gauche, par d\xe9" "faut, ou \xe0 droite (ALIGN=right), le texte qui suit coulant alors \xe0 sa gauche."}},
    {"CollapseBtn", {"Bouton de repli", "Cache les propri\xe9t\xe9s g\xe9n\xe9rales pour donner toute la fen\xeatre \xe0 l'esquisse, puis les montre de nouveau."}},
    {"MergeBtn", {"Fusionner", "Fait une seule cellule des cellules s\xe9lectionn\xe9" "es (Ctrl+F) ; elle garde le contenu et les propri\xe9t\xe9s de celle du coin sup\xe9rieur gauche. Il en faut au moins deux, et une cellule fusionn\xe9" "e ne se s\xe9pare plus."}},
    {"PropertiesBtn", {"Propri\xe9t\xe9s", "Ouvre les propri\xe9t\xe9s de la cellule s\xe9lectionn\xe9" "e (contenu, alignement, couleurs, taille) ou, quand une rang\xe9" "e enti\xe8re est s\xe9lectionn\xe9" "e, celles de la rang\xe9" "e (Ctrl+P)."}},
    {"CaptionBtn", {"Titre", "Ouvre le titre du tableau (CAPTION) : son texte et sa place au-dessus ou au-dessous du tableau."}},
    {"ExtensionsBtn", {"Extensions", "Ouvre les propri\xe9t\xe9s du tableau entier : couleurs de fond et de bordure, papier peint, alignement vertical, bordures et r\xe8gles."}},
    {"ClearBtn", {"Effacer tout", "Recommence un tableau neuf de 2 \xd7 2 cellules vides ; le titre du tableau est gard\xe9."}},
    {"Esquisse", {"Esquisse", "Chaque rectangle est une cellule, de sa couleur de fond. Un clic la s\xe9lectionne et \xe9tend la s\xe9lection au plus petit rectangle qui ne coupe aucune cellule fusionn\xe9" "e ; un clic sur une cellule s\xe9lectionn\xe9" "e efface la s\xe9lection. Le bouton droit ouvre le menu des rang\xe9" "es, des colonnes, de la fusion et des propri\xe9t\xe9s."}},
    {"OkBtn", {"OK", "\xc9" "crit l'\xe9l\xe9ment TABLE complet au curseur, ou \xe0 la place du tableau relu. Une seule annulation (Ctrl+Z) le retire."}},
    {"AnnulerBtn", {"Annuler", "Ferme le concepteur sans rien \xe9" "crire."}},
    {"AideBtn", {"Aide", "Ouvre la page d'aide du concepteur de tableaux."}},
};
// clang-format on

} // namespace

// Returns a view over the whole array. The array has static storage at namespace scope, so the
// span stays valid for the life of the program, and its size comes from the array itself, so
// entries can be added without touching this function.
std::span<const FieldWhatsThis> TableDesignerWhatsThis() {
    // The array converts implicitly to std::span<const FieldWhatsThis>; finding an entry by object
    // name is left to callers.
    return kTableDesigner;
}

} // namespace qm
