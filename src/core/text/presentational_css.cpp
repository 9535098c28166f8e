/*
 * Translates between presentational HTML attributes and CSS declarations in both directions. Going
 * forward, RuleFor finds the kRules row for an element and attribute, and Convert turns the value
 * into one or more declarations. Going back, PresentationFromStyle reads a tag's STYLE value,
 * decodes its character references and parses its declarations. AttributesFromDeclarations then
 * takes out the declarations an attribute can express exactly, checking each against the same
 * table through Applies so the two directions agree. What remains is written back as STYLE, and
 * the new attributes are appended unless the tag already has them. The declaration helpers at the
 * end keep one entry per lower-case property.
 */
#include "text/presentational_css.h"


#include "text/tag_attributes.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <optional>
#include <utility>

namespace qm {

namespace {

// The kinds of value translation a Rule selects. Several attributes can share one kind, as COLOR
// and TEXT both give color.
enum class Conversion {
    BackgroundColour, // BGCOLOR
    Colour,           // COLOR of FONT, TEXT of BODY
    TextAlign,        // ALIGN of blocks and cells
    TableAlign,       // ALIGN of TABLE: it floats, or is centred by its margins
    CaptionAlign,     // ALIGN of CAPTION: a side (top, bottom) or the text's alignment
    CaptionSide,      // VALIGN of CAPTION
    ObjectAlign,      // ALIGN of IMG and embedded objects: floats, or lines up
    VerticalAlign,    // VALIGN
    Width,
    Height,
    Border,           // a width in pixels, as a solid border
    BorderColour,
    Spacing,          // CELLSPACING
    NoWrap,
    HorizontalSpace,  // HSPACE
    VerticalSpace,    // VSPACE
    BackgroundImage,
    FontFamily,
    FontSize,
};

// One table row. RuleFor takes the first row whose attribute matches and whose element list is
// empty or contains the element. The ALIGN rows and the CAPTION row of VALIGN therefore come
// before the rows for every element.
struct Rule {
    std::string_view attribute;
    // The elements (upper case, each between blanks) it is presentational
    // on; empty for every element.
    std::string_view elements;
    Conversion conversion;
};

// Each name is padded with blanks, so searching for " TH " cannot match inside " THEAD ".
constexpr std::string_view kCellsAndBlocks =
    " TD TH TR THEAD TBODY TFOOT COL COLGROUP P DIV H1 H2 H3 H4 H5 H6 ";
constexpr std::string_view kObjects = " IMG APPLET OBJECT EMBED IFRAME INPUT ";

// clang-format off
constexpr Rule kRules[] = {
    {"BGCOLOR", "", Conversion::BackgroundColour},
    {"ALIGN", " TABLE ", Conversion::TableAlign},
    {"ALIGN", " CAPTION ", Conversion::CaptionAlign},
    {"ALIGN", kObjects, Conversion::ObjectAlign},
    {"ALIGN", kCellsAndBlocks, Conversion::TextAlign},
    {"VALIGN", " CAPTION ", Conversion::CaptionSide},
    {"VALIGN", "", Conversion::VerticalAlign},
    {"WIDTH", " TABLE TD TH COL COLGROUP ", Conversion::Width},
    {"HEIGHT", " TABLE TD TH TR ", Conversion::Height},
    {"BORDER", " TABLE IMG OBJECT INPUT ", Conversion::Border},
    {"BORDERCOLOR", "", Conversion::BorderColour},
    {"CELLSPACING", " TABLE ", Conversion::Spacing},
    {"NOWRAP", " TD TH ", Conversion::NoWrap},
    {"HSPACE", kObjects, Conversion::HorizontalSpace},
    {"VSPACE", kObjects, Conversion::VerticalSpace},
    {"BACKGROUND", "", Conversion::BackgroundImage},
    {"FACE", " FONT BASEFONT ", Conversion::FontFamily},
    {"SIZE", " FONT BASEFONT ", Conversion::FontSize},
    {"COLOR", " FONT BASEFONT ", Conversion::Colour},
    {"TEXT", " BODY ", Conversion::Colour},
};
// clang-format on

std::string Lower(std::string_view text) {
    // The cast to unsigned char keeps bytes above 127 from reaching tolower as negative values,
    // which it does not accept.
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Both names are compared in upper case, so bgcolor on td finds the BGCOLOR row. VALIGN on caption
// gives CaptionSide, because that row comes before the general VALIGN row.
const Rule* RuleFor(std::string_view element, std::string_view attribute) {
    const std::string name = Upper(attribute);
    const std::string within = " " + Upper(element) + " ";
    for (const Rule& rule : kRules)
        if (rule.attribute == name &&
            (rule.elements.empty() || rule.elements.find(within) != std::string_view::npos))
            return &rule;
    return nullptr;
}

bool AllDigits(std::string_view text) {
    // An empty value is not all digits, so an empty length does not get "px".
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A length: a number of pixels, or a percentage as it is.
std::string Length(std::string_view value) {
    value = Trimmed(value);
    // "120" becomes "120px"; "50%" and any other value, such as "10em" or "auto", stay as written
    // apart from trimming.
    if (AllDigits(value)) return std::string(value) + "px";
    if (value.size() > 1 && value.back() == '%' && AllDigits(value.substr(0, value.size() - 1)))
        return std::string(value);
    return std::string(value);
}

// Colours in lower case ("#ff0000", "red").
std::string Colour(std::string_view value) {
    return Lower(Trimmed(value));
}

std::string FontSize(std::string_view value) {
    static const char* const kSizes[] = {"x-small", "small",    "medium",   "large",
                                         "x-large", "xx-large", "xxx-large"};
    value = Trimmed(value);
    // Sizes 1 to 7 map to x-small through xxx-large. "+0" and "-0" give medium, and any other
    // signed digit gives larger or smaller whatever its size, so "+1" and "+3" both give larger.
    if (value.size() == 1 && value[0] >= '1' && value[0] <= '7') return kSizes[value[0] - '1'];
    if (value.size() == 2 && (value[0] == '+' || value[0] == '-') && value[1] >= '0' &&
        value[1] <= '9')
        return value[1] == '0' ? "medium" : value[0] == '+' ? "larger" : "smaller";
    return std::string(value);
}

// A font list as written ("Arial", "Helvetica" or Arial,Helvetica), names
// with blanks quoted.
std::string FontFamily(std::string_view value) {
    std::string family;
    std::size_t start = 0;
    // The condition uses <=, so the part after a trailing comma is visited too, as an empty name
    // that is dropped. For example, "Times New Roman", Arial, gives 'Times New Roman', Arial.
    while (start <= value.size()) {
        // With no comma left, the name runs to the end of the value.
        const std::size_t comma = std::min(value.find(',', start), value.size());
        std::string_view name = Trimmed(value.substr(start, comma - start));
        while (!name.empty() && (name.front() == '"' || name.front() == '\'')) name.remove_prefix(1);
        while (!name.empty() && (name.back() == '"' || name.back() == '\'')) name.remove_suffix(1);
        name = Trimmed(name);
        if (!name.empty()) {
            if (!family.empty()) family += ", ";
            const bool blank = name.find(' ') != std::string_view::npos;
            family += blank ? "'" + std::string(name) + "'" : std::string(name);
        }
        start = comma + 1;
    }
    return family;
}

std::vector<CssDeclaration> Convert(Conversion conversion, std::string_view value) {
    // word is the trimmed, lower-case value used by the keyword cases; colours and lengths pass
    // the raw value to their own helpers.
    const std::string word = Lower(Trimmed(value));
    switch (conversion) {
    case Conversion::BackgroundColour: return {{"background-color", Colour(value)}};
    case Conversion::Colour: return {{"color", Colour(value)}};
    case Conversion::TextAlign:
        return {{"text-align", word == "middle" ? std::string("center") : word}};
    case Conversion::TableAlign:
        // A centred table is centred by automatic side margins; any other word becomes a float, as
        // with "left".
        if (word == "center" || word == "middle")
            return {{"margin-left", "auto"}, {"margin-right", "auto"}};
        return {{"float", word}};
    case Conversion::CaptionAlign:
    case Conversion::CaptionSide:
        // top and bottom choose the caption's side; any other word aligns the caption's text.
        if (word == "top" || word == "bottom") return {{"caption-side", word}};
        return {{"text-align", word}};
    case Conversion::ObjectAlign:
        if (word == "left" || word == "right") return {{"float", word}};
        // The old object words are mapped to CSS vertical-align values; left and right float the
        // object instead.
        if (word == "absmiddle" || word == "center") return {{"vertical-align", "middle"}};
        if (word == "absbottom") return {{"vertical-align", "bottom"}};
        if (word == "texttop") return {{"vertical-align", "text-top"}};
        return {{"vertical-align", word}};
    case Conversion::VerticalAlign:
        return {{"vertical-align", word == "center" ? std::string("middle") : word}};
    case Conversion::Width: return {{"width", Length(value)}};
    case Conversion::Height: return {{"height", Length(value)}};
    case Conversion::Border:
        // BORDER=0 gives no declaration at all. At most nine digits are read, which always fit an
        // unsigned long, so stoul cannot overflow.
        if (AllDigits(word) && std::stoul(word.substr(0, 9)) == 0) return {};
        // Any other width, for example "2", gives border: 2px solid.
        return {{"border", Length(value) + " solid"}};
    case Conversion::BorderColour: return {{"border-color", Colour(value)}};
    case Conversion::Spacing: return {{"border-spacing", Length(value)}};
    case Conversion::NoWrap: return {{"white-space", "nowrap"}};
    case Conversion::HorizontalSpace:
        return {{"margin-left", Length(value)}, {"margin-right", Length(value)}};
    case Conversion::VerticalSpace:
        return {{"margin-top", Length(value)}, {"margin-bottom", Length(value)}};
    case Conversion::BackgroundImage: {
        std::string address;
        // Quotes and backslashes are escaped with a backslash so the address can sit inside
        // url('...'). UrlAddress reverses this.
        for (char c : Trimmed(value)) {
            if (c == '\'' || c == '\\') address += '\\';
            address += c;
        }
        return {{"background-image", "url('" + address + "')"}};
    }
    case Conversion::FontFamily: return {{"font-family", FontFamily(value)}};
    case Conversion::FontSize: return {{"font-size", FontSize(value)}};
    }
    return {};
}

// A length as an attribute holds it: "12px" as "12", "50%" as it is;
// nothing for any other unit.
std::optional<std::string> AttributeLength(std::string_view value) {
    // "12px" gives "12", "0" gives "0" and "50%" gives "50%". Values such as "1.5px", "2em" or
    // "auto" give nothing, and their declaration then stays in the style.
    value = Trimmed(value);
    if (value.size() > 2 && value.substr(value.size() - 2) == "px" &&
        AllDigits(value.substr(0, value.size() - 2)))
        return std::string(value.substr(0, value.size() - 2));
    if (value == "0") return std::string(value);
    if (value.size() > 1 && value.back() == '%' && AllDigits(value.substr(0, value.size() - 1)))
        return std::string(value);
    return std::nullopt;
}

bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// The address of "url('x')", "url(\"x\")" or "url(x)".
std::optional<std::string> UrlAddress(std::string_view value) {
    value = Trimmed(value);
    // The shortest accepted value is url(), five characters; the url( prefix is matched in any
    // case.
    if (value.size() < 5 || Lower(value.substr(0, 4)) != "url(" || value.back() != ')')
        return std::nullopt;
    std::string_view inside = Trimmed(value.substr(4, value.size() - 5));
    // Quotes are removed only when both ends carry the same quote character.
    if (inside.size() >= 2 && (inside.front() == '\'' || inside.front() == '"') &&
        inside.back() == inside.front())
        inside = inside.substr(1, inside.size() - 2);
    std::string address;
    for (std::size_t i = 0; i < inside.size(); ++i) {
        // A backslash keeps the next character as written, so a\'b gives a'b. A lone final
        // backslash is kept.
        if (inside[i] == '\\' && i + 1 < inside.size()) ++i;
        address += inside[i];
    }
    return address;
}

// A style attribute's value with the references an attribute writer uses
// ("&amp;", "&quot;", "&lt;", "&gt;", "&#39;") read as their characters.
std::string DecodedStyleValue(std::string_view value) {
    // Each position is checked against the list, and the first matching reference wins. Other
    // references, such as &eacute;, stay as written.
    static const std::pair<std::string_view, char> kReferences[] = {
        {"&amp;", '&'}, {"&quot;", '"'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&#39;", '\''}};
    std::string decoded;
    for (std::size_t i = 0; i < value.size(); ++i) {
        bool replaced = false;
        for (const auto& [reference, character] : kReferences)
            if (value.substr(i, reference.size()) == reference) {
                decoded += character;
                // The minus one is there because the loop's own ++i then moves past the
                // reference's last character.
                i += reference.size() - 1;
                replaced = true;
                break;
            }
        if (!replaced) decoded += value[i];
    }
    return decoded;
}

using Attributes = std::vector<std::pair<std::string, std::string>>;

// True only when the table would convert this attribute on this element with exactly this
// conversion. The reverse direction therefore writes only attributes that the forward direction
// turns back into the same property.
bool Applies(std::string_view element, std::string_view attribute, Conversion conversion) {
    const Rule* rule = RuleFor(element, attribute);
    return rule && rule->conversion == conversion;
}

// The attributes the declarations say exactly, taking those declarations
// out of `declarations`.
Attributes AttributesFromDeclarations(std::string_view element,
                                      std::vector<CssDeclaration>& declarations) {
    Attributes attributes;
    std::vector<CssDeclaration> rest;
    // Reads the full declaration list, before any are taken out, so paired properties can be
    // compared.
    const auto value = [&](std::string_view property) {
        return Lower(DeclarationValue(declarations, property));
    };
    // Pairs of margins come back together or not at all.
    const std::string left = value("margin-left"), right = value("margin-right");
    const std::string top = value("margin-top"), bottom = value("margin-bottom");
    for (const CssDeclaration& declaration : declarations) {
        const std::string& property = declaration.property;
        const std::string word = Lower(Trimmed(declaration.value));
        const auto take = [&](std::string_view attribute, std::string attributeValue) {
            attributes.emplace_back(std::string(attribute), std::move(attributeValue));
            return true;
        };
        // Each declaration goes through the branches in order, and the first branch whose property
        // and element match decides. A branch that cannot express the value leaves the declaration
        // in the style. A caption-side becomes ALIGN unless a text-align is also present; then
        // text-align takes ALIGN and the side goes to VALIGN.
        bool taken = false;
        // color tries COLOR before TEXT, so on FONT it gives COLOR and on BODY it gives TEXT.
        if (property == "background-color" && Applies(element, "BGCOLOR", Conversion::BackgroundColour))
            taken = take("BGCOLOR", declaration.value);
        else if (property == "color" && Applies(element, "COLOR", Conversion::Colour))
            taken = take("COLOR", declaration.value);
        else if (property == "color" && Applies(element, "TEXT", Conversion::Colour))
            taken = take("TEXT", declaration.value);
        else if (property == "text-align" && (Applies(element, "ALIGN", Conversion::TextAlign) ||
                                              Applies(element, "ALIGN", Conversion::CaptionAlign)))
            taken = take("ALIGN", word);
        else if (property == "float" && IsOneOf(word, {"left", "right"}) &&
                 (Applies(element, "ALIGN", Conversion::TableAlign) ||
                  Applies(element, "ALIGN", Conversion::ObjectAlign)))
            taken = take("ALIGN", word);
        else if (property == "caption-side" && IsOneOf(word, {"top", "bottom"}) &&
                 Applies(element, "ALIGN", Conversion::CaptionAlign))
            taken = DeclarationValue(declarations, "text-align").empty() ? take("ALIGN", word)
                                                                         : take("VALIGN", word);
        else if (property == "vertical-align" && Applies(element, "ALIGN", Conversion::ObjectAlign)) {
            // Only the object vertical-align values that an attribute can express come back, and
            // text-top returns as texttop. Values such as sub stay in the style.
            if (IsOneOf(word, {"top", "middle", "bottom", "baseline", "text-top"}))
                taken = take("ALIGN", word == "text-top" ? std::string("texttop") : word);
        } else if (property == "vertical-align" && Applies(element, "VALIGN", Conversion::VerticalAlign))
            taken = take("VALIGN", word);
        else if ((property == "width" || property == "height") &&
                 Applies(element, Upper(property), property == "width" ? Conversion::Width
                                                                      : Conversion::Height)) {
            // Width and height need a length an attribute can hold; "2em" stays in the style.
            if (const auto length = AttributeLength(word)) taken = take(Upper(property), *length);
        } else if (property == "border" && Applies(element, "BORDER", Conversion::Border)) {
            // Only the exact form "<length> solid" returns. "2px solid" gives BORDER=2; "2px
            // dashed" or a percentage stays in the style.
            const std::size_t blank = word.find(' ');
            if (blank != std::string::npos && Trimmed(word.substr(blank)) == "solid")
                if (const auto length = AttributeLength(word.substr(0, blank));
                    length && length->back() != '%')
                    taken = take("BORDER", *length);
        } else if (property == "border-color" && Applies(element, "BORDERCOLOR", Conversion::BorderColour))
            taken = take("BORDERCOLOR", declaration.value);
        else if (property == "border-spacing" && Applies(element, "CELLSPACING", Conversion::Spacing)) {
            // CELLSPACING takes pixels only, never a percentage.
            if (const auto length = AttributeLength(word); length && length->back() != '%')
                taken = take("CELLSPACING", *length);
        } else if (property == "white-space" && word == "nowrap" &&
                   Applies(element, "NOWRAP", Conversion::NoWrap))
            taken = take("NOWRAP", "");
        else if ((property == "margin-left" || property == "margin-right") && left == right &&
                 Applies(element, "HSPACE", Conversion::HorizontalSpace)) {
            // Equal left and right margins become one HSPACE. margin-right then counts as taken
            // without adding a second attribute, because the || skips take. margin-left:4px with
            // margin-right:4px gives HSPACE=4; a margin-left alone differs from the empty right
            // value and stays.
            if (const auto length = AttributeLength(left); length && length->back() != '%')
                taken = property == "margin-right" || take("HSPACE", *length);
        } else if ((property == "margin-top" || property == "margin-bottom") && top == bottom &&
                   Applies(element, "VSPACE", Conversion::VerticalSpace)) {
            // The same pairing for the top and bottom margins, which become VSPACE.
            if (const auto length = AttributeLength(top); length && length->back() != '%')
                taken = property == "margin-bottom" || take("VSPACE", *length);
        } else if (property == "background-image" &&
                   Applies(element, "BACKGROUND", Conversion::BackgroundImage)) {
            // Only a url(...) value gives BACKGROUND; other image values stay in the style.
            if (const auto address = UrlAddress(declaration.value)) taken = take("BACKGROUND", *address);
        } else if (property == "font-family" && Applies(element, "FACE", Conversion::FontFamily))
            taken = take("FACE", declaration.value);
        else if (property == "font-size" && Applies(element, "SIZE", Conversion::FontSize)) {
            static const char* const kSizes[] = {"x-small", "small",    "medium",   "large",
                                                 "x-large", "xx-large", "xxx-large"};
            // Only the seven keywords map back, so large gives SIZE=4, while larger or 12px stays
            // in the style.
            for (int size = 0; size < 7; ++size)
                if (word == kSizes[size]) taken = take("SIZE", std::to_string(size + 1));
        }
        // Untaken declarations keep their order.
        if (!taken) rest.push_back(declaration);
    }
    // The caller's list now holds only the declarations that no attribute replaced.
    declarations = std::move(rest);
    return attributes;
}

} // namespace

std::string PresentationFromStyle(std::string_view element, std::string_view attributes) {
    // The attribute list is wrapped in a minimal tag so that TagAttributes can read it.
    const TagAttributes read("<X" + std::string(attributes) + ">");
    const TagAttribute* style = read.Find("STYLE");
    // Without a STYLE attribute the list is returned unchanged.
    if (!style) return std::string(attributes);
    // The writers escape the style's value as a whole; the CSS is what it
    // stands for.
    std::vector<CssDeclaration> declarations = ParseStyleDeclarations(DecodedStyleValue(style->value));
    const Attributes fromStyle = AttributesFromDeclarations(element, declarations);
    // A style that says nothing an attribute says stays exactly as written.
    if (fromStyle.empty()) return std::string(attributes);
    std::string rebuilt;
    for (const TagAttribute& attribute : read.All()) {
        // STYLE keeps its position, rewritten with what remains, and is dropped when nothing
        // remains. Every other attribute is copied exactly as written.
        if (&attribute == style) {
            if (!declarations.empty())
                rebuilt += " " + attribute.name + "=" + QuotedAttributeValue(StyleText(declarations));
            continue;
        }
        rebuilt += " " + attribute.text;
    }
    for (const auto& [name, value] : fromStyle) {
        // An attribute the tag already has is left as it is and not added twice.
        if (read.Has(name)) continue;
        rebuilt += " " + name;
        // NOWRAP is written bare, with no value.
        if (name != "NOWRAP") rebuilt += "=" + QuotedAttributeValue(value);
    }
    return rebuilt;
}

std::string TagWithPresentationFromStyle(std::string_view tagText) {
    const std::size_t open = tagText.find('<');
    // The slices below treat end - 1 as the position of the tag's closing character.
    const std::size_t end = open == std::string_view::npos ? open : StartTagEnd(tagText, open);
    if (end == std::string_view::npos) return std::string(tagText);
    std::size_t nameEnd = open + 1;
    while (nameEnd < end - 1 && std::isalnum(static_cast<unsigned char>(tagText[nameEnd]))) ++nameEnd;
    const std::string_view name = tagText.substr(open + 1, nameEnd - open - 1);
    std::string_view inside = tagText.substr(nameEnd, end - 1 - nameEnd);
    // A final "/" is kept out of the attributes and written back just before the closing ">".
    const bool selfClosed = !inside.empty() && inside.back() == '/';
    if (selfClosed) inside.remove_suffix(1);
    // Text before the "<" and from the closing character on is copied unchanged.
    return std::string(tagText.substr(0, nameEnd)) + PresentationFromStyle(name, inside) +
           (selfClosed ? "/" : "") + std::string(tagText.substr(end - 1));
}

bool IsPresentationalAttribute(std::string_view element, std::string_view attribute) {
    return RuleFor(element, attribute) != nullptr;
}

std::vector<CssDeclaration> PresentationalCss(std::string_view element,
                                              std::string_view attribute,
                                              std::string_view value) {
    const Rule* rule = RuleFor(element, attribute);
    // A pair with no rule gives no declarations.
    return rule ? Convert(rule->conversion, value) : std::vector<CssDeclaration>{};
}

std::vector<CssDeclaration> ParseStyleDeclarations(std::string_view style) {
    std::vector<CssDeclaration> declarations;
    std::size_t start = 0;
    while (start < style.size()) {
        // A ";" inside quotes or parentheses (a url) does not end a declaration.
        std::size_t end = start;
        char quote = 0;
        int depth = 0;
        for (; end < style.size(); ++end) {
            const char c = style[end];
            if (quote) {
                // Inside quotes, a backslash skips the next character, so an escaped quote does
                // not close the string.
                if (c == '\\') ++end;
                else if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '(') {
                ++depth;
            } else if (c == ')') {
                // A stray ")" cannot push the depth below zero.
                depth = std::max(0, depth - 1);
            } else if (c == ';' && depth == 0) {
                break;
            }
        }
        // end can pass the text's length after a backslash in the last position, so it is clamped
        // before slicing.
        const std::string_view item = style.substr(start, std::min(end, style.size()) - start);
        const std::size_t colon = item.find(':');
        // Items with no colon or an empty property are dropped. The property is lower-cased and
        // the value kept as written. A repeated property keeps its first position and its last
        // value: color:red;COLOR:blue gives one color:blue.
        if (colon != std::string_view::npos && !Trimmed(item.substr(0, colon)).empty())
            SetDeclaration(declarations, {Lower(Trimmed(item.substr(0, colon))),
                                          std::string(Trimmed(item.substr(colon + 1)))});
        // Adding one skips the ";" that ended the item.
        start = end + 1;
    }
    return declarations;
}

std::string StyleText(const std::vector<CssDeclaration>& declarations) {
    std::string text;
    for (const CssDeclaration& declaration : declarations)
        text += (text.empty() ? "" : ";") + declaration.property + ":" + declaration.value;
    return text;
}

void SetDeclaration(std::vector<CssDeclaration>& declarations, CssDeclaration declaration) {
    for (CssDeclaration& existing : declarations)
        if (existing.property == declaration.property) {
            existing.value = std::move(declaration.value);
            return;
        }
    declarations.push_back(std::move(declaration));
}

std::string DeclarationValue(const std::vector<CssDeclaration>& declarations,
                             std::string_view property) {
    // The stored properties are lower case, so the lookup is lower-cased too. An absent property
    // gives an empty string, the same as an empty value.
    const std::string name = Lower(property);
    for (const CssDeclaration& declaration : declarations)
        if (declaration.property == name) return declaration.value;
    return {};
}

} // namespace qm
