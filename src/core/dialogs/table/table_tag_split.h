#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The table reading's view of one start tag: its attributes one by one, in
// the order and spelling they were written, found only at name boundaries
// outside quoted values. Values may be double-quoted, single-quoted or bare,
// with blanks around "=".

struct WrittenAttribute {
    std::string_view name;  // as written
    std::string_view value; // without its quotes; empty when there is no "="
    std::string_view text;  // the whole attribute as written, name to value end
    bool hasValue = false;
};

// The attributes of `inside`, the text between a tag's name and its ">".
std::vector<WrittenAttribute> SplitTagAttributes(std::string_view inside);

// The ">" that ends the tag whose name ends at `from`: the first one that
// does not stand inside a quoted value. A value whose quote is never closed
// before the end of `text` gives the first ">" after `from`, as a plain
// search would. npos when there is none.
std::size_t FindTagEnd(std::string_view text, std::size_t from);

// Whether `name` is `upperName` in any case.
bool SameName(std::string_view name, std::string_view upperName);

} // namespace qm
