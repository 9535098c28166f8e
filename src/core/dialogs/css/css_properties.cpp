/*
 * Holds the fixed tables behind the CSS style dialog: category names and help texts, units, the
 * choice list of each property, and one entry per property. Each entry gives the property's page,
 * row, writing group, label, CSS name, value kind and length limit. The tables are constexpr,
 * their order is checked at compile time, and the functions hand out references or pointers into
 * them that stay valid for the whole run. PropertyOf indexes by id, while PagePropertiesOf gathers
 * one category's entries and orders them by row.
 */
#include "dialogs/css/css_properties.h"

#include <algorithm>

namespace qm {

namespace {

using enum CssPropertyId;
using C = CssCategory;
using K = CssKind;

// CategoryInfo indexes this array by the category's numeric value, so its entries must follow the
// order of CssCategory.
constexpr std::array<CssCategoryInfo, kCssCategoryCount> kCategories = {{
    {"Niveau de bloc",
     "Les propri\xe9t\xe9s du niveau de bloc comprennent les balises qui d\xe9" "butent sur une nouvelle ligne."},
    {"Bordure", "Les propri\xe9t\xe9s de la bordure sont incluses dans les propri\xe9t\xe9s du niveau de bloc."},
    {"Couleur et arri\xe8re-plan",
     "Les propri\xe9t\xe9s de la couleur du texte et d'arri\xe8re-plan du document."},
    {"Police", "Propri\xe9t\xe9s de la police du document."},
    {"Texte", "Propri\xe9t\xe9s du texte dans le document."},
    {"Classification",
     "La classification permet de changer l'affichage des \xe9l\xe9ments ou des listes dans le document."},
    {"Positionnement", "Le positionnement contr\xf4le l'apparence des \xe9l\xe9ments dans le document."},
    {"Autres", "Autres propri\xe9t\xe9s non incluses dans les autres cat\xe9gories."},
}};

// CssUnits hands out this array whole. Its pairs use the same shown-then-written layout as the
// choice lists.
constexpr std::array<CssChoice, kCssUnitCount> kUnits = {{
    {"pt", "pt"},
    {"pc", "pc"},
    {"pcs", "in"},
    {"cm", "cm"},
    {"mm", "mm"},
    {"px", "px"},
    {"em", "em"},
    {"ex", "ex"},
    {"%", "%"},
}};

// Each CssChoice pairs the label shown with the value written into the CSS. This list serves both
// float and clear.
constexpr CssChoice kFloat[] = {
    {"aucun", "none"}, {"gauche", "left"}, {"droit", "right"}, {"les deux", "both"}};
// The browser notes in some labels are shown text only; the written value stays the plain CSS
// keyword.
constexpr CssChoice kBorderStyle[] = {
    {"aucun", "none"},
    {"solide", "solid"},
    {"double", "double"},
    {"bordure interne", "inset"},
    {"bordure externe", "outset"},
    {"cannelure", "groove"},
    {"strie", "ridge"},
    {"pointill\xe9  (Explorer)", "dotted"},
    {"hachur\xe9   (Explorer)", "dashed"},
};
// Used by background-repeat, whose written values are the four CSS repeat keywords.
constexpr CssChoice kRepeat[] = {{"r\xe9p\xe9tition", "repeat"},
                                 {"r\xe9p\xe9tition-x", "repeat-x"},
                                 {"r\xe9p\xe9tition-y", "repeat-y"},
                                 {"pas de r\xe9p\xe9tition", "no-repeat"}};
constexpr CssChoice kAttachment[] = {{"d\xe9roul\xe9", "scroll"}, {"fixe", "fixed"}};
constexpr CssChoice kFontStyle[] = {{"normal", "normal"}, {"italique", "italic"}};
constexpr CssChoice kFontVariant[] = {{"normal", "normal"}, {"minuscule", "small-caps"}};
// As in the border styles, the browser notes sit in the labels, while the values are the bare
// keyword or weight number.
constexpr CssChoice kFontWeight[] = {
    {"gras", "bold"},
    {"plus gras  (Netscape)", "bolder"},
    {"plus clair  (Netscape)", "lighter"},
    {"100 (Netscape)", "100"},
    {"200 (Netscape)", "200"},
    {"300 (Netscape)", "300"},
    {"400 (Netscape)", "400"},
    {"500 (Netscape)", "500"},
    {"600 (Netscape)", "600"},
    {"700 (Netscape)", "700"},
    {"800 (Netscape)", "800"},
    {"900 (Netscape)", "900"},
};
// Attached to the FontSize property, which has its own kind FontSize instead of Choice.
constexpr CssChoice kFontSize[] = {
    {"plus large", "larger"}, {"plus petit", "smaller"}, {"xx-petit", "xx-small"},
    {"x-petit", "x-small"},   {"petit", "small"},        {"m\xe9" "dium", "medium"},
    {"large", "large"},       {"x-large", "x-large"},    {"xx-large", "xx-large"},
};
constexpr CssChoice kTextDecoration[] = {{"aucun", "none"},
                                         {"soulign\xe9", "underline"},
                                         {"surlign\xe9", "overline"},
                                         {"barr\xe9", "line-through"},
                                         {"clignotement (Netscape)", "blink"}};
constexpr CssChoice kTextTransform[] = {{"aucun", "none"},
                                        {"1er lettre en majuscule", "capitalize"},
                                        {"majuscule", "uppercase"},
                                        {"minuscule", "lowercase"}};
constexpr CssChoice kVerticalAlign[] = {
    {"bas\xe9 sur ligne", "baseline"}, {"indice", "sub"},         {"exposant", "super"},
    {"haut", "top"},                {"texte en haut", "text-top"}, {"milieu", "middle"},
    {"base", "bottom"},             {"texte en bas", "text-bottom"},
};
constexpr CssChoice kTextAlign[] = {
    {"gauche", "left"}, {"droit", "right"}, {"centr\xe9", "center"}, {"justifi\xe9", "justify"}};
constexpr CssChoice kDisplay[] = {{"Bloc (Netscape)", "block"},
                                  {"intraligne (Netscape)", "inline"},
                                  {"puce de liste (Netscape)", "list-item"},
                                  {"aucun", "none"}};
constexpr CssChoice kWhiteSpace[] = {{"normal", "normal"}, {"pre", "pre"}};
constexpr CssChoice kListStyleType[] = {
    {"disque", "disc"},          {"cercle", "circle"},           {"carr\xe9", "square"},
    {"d\xe9" "cimal", "decimal"},      {"bas-roman", "lower-roman"},   {"haut-roman", "upper-roman"},
    {"bas-alpha", "lower-alpha"}, {"haut-alpha", "upper-alpha"}, {"aucun", "none"},
};
constexpr CssChoice kListStylePosition[] = {{"\xe0 l'int\xe9rieur", "inside"},
                                            {"\xe0 l'ext\xe9rieur", "outside"}};
// The examples of the clip list go in as typed.
constexpr CssChoice kClipExamples[] = {{"rect(x1, y1, x2, y2)", "rect(x1, y1, x2, y2)"},
                                       {"circle(x, y, r)", "circle(x, y, r)"}};
constexpr CssChoice kPosition[] = {
    {"absolue", "absolute"}, {"relative", "relative"}, {"statique", "static"}};
constexpr CssChoice kVisibility[] = {
    {"visible", "visible"}, {"cach\xe9" "e", "hidden"}, {"h\xe9rit\xe9" "e", "inherit"}};
// "aucun" and "main" write what current browsers read ("overflow:none" and
// "cursor:hand" are dropped).
constexpr CssChoice kOverflow[] = {
    {"aucun", "hidden"}, {"zone", "clip"}, {"d\xe9roulement", "scroll"}};
// Used only by the cursor property, the one entry that ExplorerOnly marks.
constexpr CssChoice kCursor[] = {
    {"croix", "crosshair"},          {"par d\xe9" "faut", "default"},   {"main", "pointer"},
    {"mouvement", "move"},           {"e-redimension", "e-resize"},  {"ne-redimension", "ne-resize"},
    {"no-redimension", "nw-resize"}, {"n-redimension", "n-resize"},  {"se-redimension", "se-resize"},
    {"so-redimension", "sw-resize"}, {"s-redimension", "s-resize"},  {"o-redimension", "w-resize"},
    {"texte", "text"},               {"sablier", "wait"},            {"aide", "help"},
};

// Of the browsers of the time, only Internet Explorer reads the cursor.
constexpr bool ExplorerOnly(CssPropertyId id) {
    // Cursor is the only property marked this way. P copies the answer into explorerOnly, so every
    // other entry gets false.
    return id == CssPropertyId::Cursor;
}

// Builds an entry with designated initialisers, which C++ requires in the order CssProperty
// declares its members. choices defaults to an empty span and maxLength to 0.
constexpr CssProperty P(CssPropertyId id, CssCategory category, int row, int group,
                        std::string_view label, std::string_view cssName, CssKind kind,
                        std::span<const CssChoice> choices = {}, int maxLength = 0) {
    // explorerOnly is not a parameter. It is derived from the id, so it cannot disagree with
    // ExplorerOnly.
    return {.id = id,
            .category = category,
            .row = row,
            .group = group,
            .label = label,
            .cssName = cssName,
            .kind = kind,
            .choices = choices,
            .maxLength = maxLength,
            .explorerOnly = ExplorerOnly(id)};
}

// The length limit given to the margin, padding, text-indent, letter-spacing and line-height
// fields.
constexpr int kShortText = 4;
// Used only by the list-style image; the background image keeps the default 0.
constexpr int kLongReference = 512;

// Listed in id order, which the first check below enforces. row places a property on its
// category's page, and group gives the order of writing. Both checks run at compile time, so a
// misplaced entry stops the build. Clip is the only FreeText entry, and it gets the example list
// as its choices.
constexpr std::array<CssProperty, kCssPropertyCount> kProperties = {{
    // Group 1: block level.
    P(MarginTop, C::BlockLevel, 0, 1, "Marge du haut:", "margin-top", K::Length, {}, kShortText),
    P(MarginBottom, C::BlockLevel, 1, 1, "Marge du bas:", "margin-bottom", K::Length, {},
      kShortText),
    P(MarginLeft, C::BlockLevel, 2, 1, "Marge de gauche:", "margin-left", K::Length, {},
      kShortText),
    P(MarginRight, C::BlockLevel, 3, 1, "Marge de droite:", "margin-right", K::Length, {},
      kShortText),
    P(PaddingTop, C::BlockLevel, 4, 1, "Remplissage du haut:", "padding-top", K::Length, {},
      kShortText),
    P(PaddingBottom, C::BlockLevel, 5, 1, "Remplissage du bas:", "padding-bottom", K::Length, {},
      kShortText),
    P(PaddingLeft, C::BlockLevel, 6, 1, "Remplissage de gauche:", "padding-left", K::Length, {},
      kShortText),
    P(PaddingRight, C::BlockLevel, 7, 1, "Remplissage de droite:", "padding-right", K::Length, {},
      kShortText),
    P(Height, C::BlockLevel, 8, 1, "Hauteur:", "height", K::WholeLength),
    P(Width, C::BlockLevel, 9, 1, "Largeur:", "width", K::WholeLength),
    P(Float, C::BlockLevel, 10, 1, "Flotter:", "float", K::Choice, kFloat),
    P(Clear, C::BlockLevel, 11, 1, "Lib\xe9rer:", "clear", K::Choice, kFloat),
    // Group 2: font.
    P(FontFamily, C::Font, 0, 2, "Famille de polices:", "font-family", K::FontFamily),
    P(FontStyle, C::Font, 1, 2, "Style de police:", "font-style", K::Choice, kFontStyle),
    P(FontVariant, C::Font, 2, 2, "Variante de la police:", "font-variant", K::Choice,
      kFontVariant),
    P(FontWeight, C::Font, 3, 2, "Poids de la police:", "font-weight", K::Choice, kFontWeight),
    P(FontSize, C::Font, 4, 2, "Taille de police:", "font-size", K::FontSize, kFontSize),
    // Group 3: classification.
    P(Display, C::Classification, 0, 3, "Affichage:", "display", K::Choice, kDisplay),
    P(WhiteSpace, C::Classification, 1, 3, "Espace blanc:", "white-space", K::Choice,
      kWhiteSpace),
    P(ListStyleType, C::Classification, 2, 3, "Type du style de liste:", "list-style-type",
      K::Choice, kListStyleType),
    P(ListStyleImage, C::Classification, 3, 3, "Image du style de liste:", "list-style-image",
      K::Reference, {}, kLongReference),
    P(ListStylePosition, C::Classification, 4, 3, "Position du style de liste:",
      "list-style-position", K::Choice, kListStylePosition),
    // Group 4: colour and background ("Couleur:" comes before the background
    // colour on its page, after it in the text).
    P(BackgroundImage, C::ColourAndBackground, 0, 4, "Image d'arri\xe8re-plan:", "background-image",
      K::Reference),
    P(BackgroundRepeat, C::ColourAndBackground, 1, 4, "R\xe9p\xe9tition de l'arri\xe8re-plan:",
      "background-repeat", K::Choice, kRepeat),
    P(BackgroundAttachment, C::ColourAndBackground, 2, 4, "Attache \xe0 l'arri\xe8re-plan:",
      "background-attachment", K::Choice, kAttachment),
    P(BackgroundPosition, C::ColourAndBackground, 3, 4, "Position de l'arri\xe8re-plan:",
      "background-position", K::BackgroundPosition),
    P(BackgroundColor, C::ColourAndBackground, 5, 4, "Couleur d'arri\xe8re-plan:",
      "background-color", K::Colour),
    P(Color, C::ColourAndBackground, 4, 4, "Couleur:", "color", K::Colour),
    // Group 5: text.
    P(TextDecoration, C::Text, 0, 5, "D\xe9" "coration du texte:", "text-decoration", K::Choice,
      kTextDecoration),
    P(TextTransform, C::Text, 1, 5, "Transformation du texte:", "text-transform", K::Choice,
      kTextTransform),
    P(VerticalAlign, C::Text, 2, 5, "Alignement vertical:", "vertical-align", K::Choice,
      kVerticalAlign),
    P(TextAlign, C::Text, 3, 5, "Alignement du texte:", "text-align", K::Choice, kTextAlign),
    P(TextIndent, C::Text, 4, 5, "Indentation du texte:", "text-indent", K::Length, {},
      kShortText),
    P(LetterSpacing, C::Text, 5, 5, "Espacement des lettres:", "letter-spacing", K::Length, {},
      kShortText),
    P(LineHeight, C::Text, 6, 5, "Hauteur de la Ligne:", "line-height", K::Length, {},
      kShortText),
    // Group 6: border.
    P(BorderTop, C::Border, 0, 6, "Bordure du haut:", "border-top", K::BorderSide),
    P(BorderBottom, C::Border, 1, 6, "Bordure du bas:", "border-bottom", K::BorderSide),
    P(BorderLeft, C::Border, 2, 6, "Bordure de gauche:", "border-left", K::BorderSide),
    P(BorderRight, C::Border, 3, 6, "Bordure de droite:", "border-right", K::BorderSide),
    P(BorderTopWidth, C::Border, 4, 6, "Taille bordure du haut:", "border-top-width",
      K::WholeLength),
    P(BorderBottomWidth, C::Border, 5, 6, "Taille bordure du bas:", "border-bottom-width",
      K::WholeLength),
    P(BorderLeftWidth, C::Border, 6, 6, "Taille bordure de gauche:", "border-left-width",
      K::WholeLength),
    P(BorderRightWidth, C::Border, 7, 6, "Taille bordure de droite:", "border-right-width",
      K::WholeLength),
    P(BorderStyle, C::Border, 8, 6, "Style de bordure:", "border-style", K::Choice, kBorderStyle),
    P(BorderColor, C::Border, 9, 6, "Couleur de bordure:", "border-color", K::Colour),
    // Group 7: positioning.
    P(Clip, C::Positioning, 0, 7, "Zone:", "clip", K::FreeText, kClipExamples),
    P(Position, C::Positioning, 1, 7, "Position:", "position", K::Choice, kPosition),
    P(Visibility, C::Positioning, 2, 7, "Visibilit\xe9:", "visibility", K::Choice, kVisibility),
    P(Overflow, C::Positioning, 3, 7, "D\xe9" "bordement:", "overflow", K::Choice, kOverflow),
    P(Top, C::Positioning, 4, 7, "Haut:", "top", K::WholeLength),
    P(Left, C::Positioning, 5, 7, "Gauche:", "left", K::WholeLength),
    P(ZIndex, C::Positioning, 6, 7, "Z-index:", "z-index", K::WholeNumber),
    // Group 8: others.
    P(Cursor, C::Other, 0, 8, "Type de curseur:", "cursor", K::Choice, kCursor),
}};

// True when every entry's id, as a number, equals its index; PropertyOf relies on this to index by
// id.
constexpr bool IdsMatchPositions() {
    for (std::size_t i = 0; i < kProperties.size(); ++i)
        if (static_cast<std::size_t>(kProperties[i].id) != i)
            return false;
    return true;
}
static_assert(IdsMatchPositions(), "each property sits at the position of its id");

// Groups may repeat but never go down from one entry to the next: for example 1,1,2 passes and 2,1
// fails.
constexpr bool GroupsInWritingOrder() {
    for (std::size_t i = 1; i < kProperties.size(); ++i)
        if (kProperties[i].group < kProperties[i - 1].group)
            return false;
    return true;
}
// Because group only rises, walking the table from the start gives the properties in writing order
// without sorting.
static_assert(GroupsInWritingOrder(), "the table lists the groups in writing order");

} // namespace

// There is no range check, so the value must be a real category below kCssCategoryCount.
const CssCategoryInfo& CategoryInfo(CssCategory category) {
    return kCategories[static_cast<std::size_t>(category)];
}

const std::array<CssChoice, kCssUnitCount>& CssUnits() {
    return kUnits;
}

// Hands out the array in id order, not page order; the layout of a page comes from
// PagePropertiesOf.
const std::array<CssProperty, kCssPropertyCount>& CssProperties() {
    return kProperties;
}

// Works by position alone, which the id check above makes match the id.
const CssProperty& PropertyOf(CssPropertyId id) {
    return kProperties[static_cast<std::size_t>(id)];
}

// Collects the category's entries in table order, then sorts them by row. Rows are distinct within
// each category, so the unstable std::sort still gives a single order. On the colour page this
// puts Color (row 4) before BackgroundColor (row 5), although the table lists them the other way
// round.
std::vector<const CssProperty*> PagePropertiesOf(CssCategory category) {
    std::vector<const CssProperty*> page;
    for (const CssProperty& property : kProperties)
        if (property.category == category)
            page.push_back(&property);
    std::sort(page.begin(), page.end(),
              [](const CssProperty* a, const CssProperty* b) { return a->row < b->row; });
    return page;
}

} // namespace qm
