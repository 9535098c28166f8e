/*
 * Builds one start tag step by step in either the classic or the HTML5 writing style. A caller
 * constructs it with the element name, chains Attribute, Flag, Presentation, Declaration and
 * Carried, and reads the finished tag with Text. In the HTML5 style, names are lowercased, values
 * are escaped, and presentational attributes become CSS declarations gathered in declarations_.
 * Carried attributes are re-read so that their style and presentational attributes land in
 * keptDeclarations_. Text merges both lists into one style attribute written last.
 */
#include "text/start_tag_builder.h"

#include "text/quoted_value.h"
#include "text/tag_attributes.h"

#include <cctype>

namespace qm {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char keeps tolower defined for bytes above 127.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string Html5Attribute(std::string_view name, std::string_view value) {
    // HTML5 attributes are always double-quoted and escaped, whatever classic quoting the caller
    // asked for.
    return " " + Lower(name) + "=\"" + EscapedAttributeValue(value) + "\"";
}

} // namespace

StartTagBuilder::StartTagBuilder(WritingStyle style, std::string_view element)
    : style_(style), element_(element),
      tag_("<" + (style == WritingStyle::Html5 ? Lower(element) : std::string(element))) {}

StartTagBuilder& StartTagBuilder::Attribute(std::string_view name, std::string_view value,
                                            ClassicQuotes quotes) {
    if (style_ == WritingStyle::Html5) {
        tag_ += Html5Attribute(name, value);
        return *this;
    }
    tag_ += " " + std::string(name) + "=";
    switch (quotes) {
    // None writes the value exactly as given, without quotes.
    case ClassicQuotes::None: tag_ += value; break;
    case ClassicQuotes::Plain: tag_ += "\"" + std::string(value) + "\""; break;
    case ClassicQuotes::Escaped: tag_ += QuotedValue(value); break;
    }
    return *this;
}

StartTagBuilder& StartTagBuilder::Flag(std::string_view name) {
    tag_ += " " + (style_ == WritingStyle::Html5 ? Lower(name) : std::string(name));
    return *this;
}

StartTagBuilder& StartTagBuilder::Presentation(std::string_view name, std::string_view value,
                                               ClassicQuotes quotes) {
    if (style_ == WritingStyle::Html5 && IsPresentationalAttribute(element_, name)) {
        AddDeclarations(PresentationalCss(element_, name, value));
        return *this;
    }
    return Attribute(name, value, quotes);
}

StartTagBuilder& StartTagBuilder::PresentationFlag(std::string_view name) {
    if (style_ == WritingStyle::Html5 && IsPresentationalAttribute(element_, name)) {
        // A flag passes an empty value; for example, NOWRAP still yields white-space:nowrap.
        AddDeclarations(PresentationalCss(element_, name, ""));
        return *this;
    }
    return Flag(name);
}

StartTagBuilder& StartTagBuilder::Declaration(std::string_view property, std::string_view value) {
    // Classic tags carry no style attribute, so there the declaration is dropped.
    if (style_ == WritingStyle::Html5) AddDeclarations({{std::string(property), std::string(value)}});
    return *this;
}

void StartTagBuilder::AddDeclarations(const std::vector<CssDeclaration>& declarations) {
    // SetDeclaration replaces an earlier value of the same property in its place, so the last
    // setter of a property wins.
    for (const CssDeclaration& declaration : declarations) SetDeclaration(declarations_, declaration);
}

StartTagBuilder& StartTagBuilder::Carried(std::string_view attributes) {
    // The classic style keeps the carried text verbatim, including any style attribute it holds.
    if (style_ == WritingStyle::Classic) {
        carried_ += attributes;
        return *this;
    }
    // The text is wrapped in a throwaway "<X ...>" tag so TagAttributes can parse it as a start
    // tag.
    const TagAttributes read("<X" + std::string(attributes) + ">");
    for (const TagAttribute& attribute : read.All()) {
        if (SameAttributeName(attribute.name, "STYLE")) {
            for (CssDeclaration& declaration : ParseStyleDeclarations(attribute.value))
                SetDeclaration(keptDeclarations_, std::move(declaration));
        } else if (IsPresentationalAttribute(element_, attribute.name)) {
            for (CssDeclaration& declaration :
                 PresentationalCss(element_, attribute.name, attribute.value))
                SetDeclaration(keptDeclarations_, std::move(declaration));
        } else if (attribute.hasValue) {
            carried_ += Html5Attribute(attribute.name, attribute.value);
        } else {
            carried_ += " " + Lower(attribute.name);
        }
    }
    return *this;
}

std::string StartTagBuilder::Text() const {
    std::string tag = tag_ + carried_;
    // The writer's declarations first, then the kept ones it did not set.
    std::vector<CssDeclaration> style = declarations_;
    for (const CssDeclaration& kept : keptDeclarations_)
        if (DeclarationValue(declarations_, kept.property).empty()) style.push_back(kept);
    if (!style.empty()) tag += Html5Attribute("style", StyleText(style));
    return tag + ">";
}

} // namespace qm
