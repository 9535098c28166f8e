#pragma once

#include "base/writing_style.h"

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// One CSS declaration, "property:value".
struct CssDeclaration {
    std::string property;
    std::string value;
    bool operator==(const CssDeclaration&) const = default;
};

// The one table every writer of the HTML5 style follows: whether an
// attribute is one of the presentational attributes HTML5 made obsolete on
// that element (names in any case)...
bool IsPresentationalAttribute(std::string_view element, std::string_view attribute);

// ...and the declarations that say the same in CSS. BGCOLOR gives
// background-color, ALIGN text-align (a table or an image floats, a caption
// moves to the bottom), VALIGN vertical-align, WIDTH and HEIGHT of cells
// and tables width and height (a number in pixels, "50%" as it is), BORDER
// a solid border, BORDERCOLOR border-color, CELLSPACING border-spacing,
// NOWRAP white-space:nowrap, HSPACE and VSPACE margins, BACKGROUND
// background-image, FACE/SIZE/COLOR of FONT font-family/font-size/color,
// TEXT of BODY color. Empty for any other attribute, which stays one.
std::vector<CssDeclaration> PresentationalCss(std::string_view element,
                                              std::string_view attribute,
                                              std::string_view value);

// The re-reading side of the table: the attributes of a start tag
// (`attributes`, the text after the element's name) with each declaration
// of its "style" attribute that an attribute of `element` says exactly
// turned back into that attribute (" BGCOLOR=\"#ff0000\""), appended after
// the others; the style keeps the other declarations, or goes when none is
// left. An attribute already written wins over the style. So a reader of
// the classic attributes fills its fields from either style, and the
// declarations it has no field for stay in the style it carries.
std::string PresentationFromStyle(std::string_view element, std::string_view attributes);
// The same for a whole element ("<IMG ...>" and whatever follows its start
// tag, which stays as it is).
std::string TagWithPresentationFromStyle(std::string_view tagText);

// The declarations of a "style" attribute's value, in order; a later
// declaration of a property replaces an earlier one in its place.
std::vector<CssDeclaration> ParseStyleDeclarations(std::string_view style);
// "a:b;c:d", the value of a "style" attribute.
std::string StyleText(const std::vector<CssDeclaration>& declarations);
// Adds or replaces (in its place) the declaration of `declaration.property`.
void SetDeclaration(std::vector<CssDeclaration>& declarations, CssDeclaration declaration);
// The value of a property, empty when not declared (names in any case).
std::string DeclarationValue(const std::vector<CssDeclaration>& declarations,
                             std::string_view property);


} // namespace qm
