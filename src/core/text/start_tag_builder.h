#pragma once

#include "text/presentational_css.h"
#include "base/writing_style.h"

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// How the classic style quotes a value: as the writer always did, bare,
// between double quotes as it is, or with '"' and '>' escaped (QuotedValue).
enum class ClassicQuotes { None, Plain, Escaped };

// A start tag as a writer builds it, attribute by attribute in the writer's
// own order, in either writing style. The classic style writes exactly what
// the writer asks for (" NAME=value", quoted only when asked), so a writer
// built on it keeps its output to the byte. The HTML5 style writes the
// element and attribute names in lower case, every value between double
// quotes (escaped), and turns the presentational attributes into one
// "style" attribute after the others, through the shared table.
class StartTagBuilder {
  public:
    // `element` as the classic style spells it ("TD").
    StartTagBuilder(WritingStyle style, std::string_view element);

    // An attribute HTML5 keeps (COLSPAN, SRC, ...), quoted in the classic
    // style as `quotes` says.
    StartTagBuilder& Attribute(std::string_view name, std::string_view value,
                               ClassicQuotes quotes = ClassicQuotes::None);
    // An attribute without a value (" NOWRAP").
    StartTagBuilder& Flag(std::string_view name);
    // An attribute HTML5 may have made obsolete: written as Attribute in
    // the classic style; in the HTML5 style as CSS when the table has it.
    StartTagBuilder& Presentation(std::string_view name, std::string_view value,
                                  ClassicQuotes quotes = ClassicQuotes::None);
    // A presentational attribute without a value (" NOWRAP").
    StartTagBuilder& PresentationFlag(std::string_view name);
    // A declaration only the HTML5 style writes (a table's cell padding on
    // its cells); nothing in the classic style.
    StartTagBuilder& Declaration(std::string_view property, std::string_view value);
    // The attributes a re-read element kept without a field, as written
    // (each after a blank). The classic style appends them as they are; the
    // HTML5 style rewrites them in its spelling, converts the presentational
    // ones, and merges a kept "style" with the declarations written: each
    // property the writer set takes the writer's value, every other
    // declaration stays.
    StartTagBuilder& Carried(std::string_view attributes);

    // "<TD ...>" or "<td ...>".
    std::string Text() const;

  private:
    void AddDeclarations(const std::vector<CssDeclaration>& declarations);

    WritingStyle style_;
    std::string element_;
    std::string tag_;
    std::vector<CssDeclaration> declarations_;
    std::vector<CssDeclaration> keptDeclarations_;
    std::string carried_;
};

} // namespace qm
