#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The attributes of one start tag as they are written, so that a single
// attribute can be read or cut out without touching the others. Values may
// be in double or single quotes or bare; a ">" inside quotes does not end
// the tag.
struct AttributeSpan {
    std::string name;      // upper case, without "="
    std::string value;     // without its quotes; empty when there is none
    std::size_t begin = 0; // the blanks before the name start here
    std::size_t end = 0;   // just after the value (or the name)
};

// The attributes of the start tag at the beginning of `tag` ("<NAME ...>"),
// up to its closing ">" or the end of the text.
std::vector<AttributeSpan> TagAttributeSpans(std::string_view tag);

// The first attribute called `name` (upper case), or null.
const AttributeSpan* FindAttribute(const std::vector<AttributeSpan>& spans, std::string_view name);

// The value of attribute `name` of the tag, empty when it is absent.
std::string AttributeValue(std::string_view tag, std::string_view name);

// The tag without its attribute `name` (blanks before it included);
// unchanged when it has none.
std::string WithoutAttribute(std::string_view tag, std::string_view name);

} // namespace qm
