#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The attributes of one start tag, found only where they are attributes:
// names and flag words inside double-quoted values (an ALT text saying
// "ISMAP", a face named "Size=2", a script setting "x.color=") are not
// taken for attributes. Keys are given as the attribute readers take them,
// upper case with their "=" (attribute_readers.h).
class TagAttributes {
  public:
    explicit TagAttributes(std::string tag);

    bool Has(std::string_view word) const;

    // The value after the key, as ReadAttrValue reads it; blanks belong to
    // a value only inside double quotes (and then only with `allowSpaces`):
    // in «lowsrc=a.gif src=b.gif» the blank ends the first value.
    std::string Value(std::string_view key, bool allowSpaces) const;
    // As ReadAttrNumber, IsPercentValue and ReadQuotedList read them.
    int Number(std::string_view key) const;
    bool IsPercent(std::string_view key) const;
    std::vector<std::string> QuotedList(std::string_view key) const;

    // An event's text: between its « ="» and the next double quote or ">";
    // a value not in double quotes is not read.
    std::string EventText(std::string_view attribute) const;

  private:
    // The tag from the key on, or empty when the key is not an attribute.
    std::string_view From(std::string_view key) const;

    std::string tag_;
    std::string mask_;
};

} // namespace qm
