#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// One attribute as written in a start tag.
struct TagAttribute {
    std::string name; // as spelt in the tag
    char quote = 0;   // '"' or '\'' around the value, 0 when unquoted or absent
    bool hasValue = false;
    std::string value;     // as written, without its quotes; entities are not decoded
    std::string text;      // the whole attribute as written, from its name to its value's end
    std::size_t begin = 0; // where `text` starts in the tag
    char unclosed = 0;     // the quote left open at the end of `text`, if any
};

// The attributes of one start tag, read as a browser reads them: a name
// counts only where an attribute name may stand (never inside a quoted
// value, never in the middle of another name), values may be double-quoted,
// single-quoted or unquoted, blanks (and line breaks) may stand around "=",
// and a ">" inside a quoted value does not end the tag. The first of two
// attributes with the same name is the one read, as browsers do.
//
// The text given may be a whole element ("<A HREF=x>text</A>"): reading
// stops at the ">" that ends its start tag. Text that does not start with
// "<" is read as a run of attributes (a parameter entry "NAME=a VALUE=b").
//
// Names are looked up case-insensitively. A key in the attribute readers'
// style (" ALIGN=", "SRC=", "TITLE=\"") is accepted and read as its name.
//
// In a FONT or BASEFONT tag, after a double-quoted FACE (the one attribute
// whose value is a list), a comma or a quoted text standing where a name
// should be continues it, so a list of faces FACE="Arial", "Helvetica"
// stays one attribute. Anywhere else such a text is an attribute of its own
// (without a name), so that it is carried through where it stood.
class TagAttributes {
  public:
    explicit TagAttributes(std::string tag);

    // The element's name as written ("A", "img"); empty without a "<".
    const std::string& TagName() const { return tagName_; }
    // Every attribute in the order written.
    const std::vector<TagAttribute>& All() const { return attributes_; }
    // The offset just after the ">" that ends the start tag, or npos.
    std::size_t End() const { return end_; }

    // The first attribute of that name, or nullptr.
    const TagAttribute* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    // The value as written (quotes removed, blanks inside quotes kept);
    // empty when absent or without a value.
    std::string Value(std::string_view name) const;
    // True when the attribute is there and its value equals `value`,
    // ignoring case (LOOP=-1, START=MOUSEOVER).
    bool ValueIs(std::string_view name, std::string_view value) const;
    // The leading decimal digits of the value as a number: -1 when absent,
    // 0 when the value does not start with a digit, stopping where an int
    // would overflow.
    int Number(std::string_view name) const;
    // True when absent or when the value holds a "%".
    bool IsPercent(std::string_view name) const;
    // Alignment codes as ReadHAlign, ReadVAlign and ReadAlignIndex give
    // them, from the first 8 characters of the value.
    std::uint8_t HAlign(std::string_view name) const;
    std::uint8_t VAlign(std::string_view name) const;
    int AlignIndex(std::string_view name) const;
    // The double-quoted items of a list value (FACE="Arial", "Helvetica");
    // empty when the value is not double-quoted.
    std::vector<std::string> QuotedList(std::string_view name) const;
    // An event's script, in whatever quoting it was written.
    std::string EventText(std::string_view attribute) const { return Value(attribute); }

    // Whether a quoted text of the tag (a value, or a stray quoted text)
    // holds `upper`, compared in upper case: a quote left open has run on
    // into what follows the tag when it holds an item or parameter tag.
    bool QuotedTextHolds(std::string_view upper) const;

    // The attributes a writer has no field for, to append after its own:
    // each as written (name, quoting and value), in their original order,
    // each preceded by one blank. An attribute is known when its name is in
    // `known`. A repeat of a known name is left out too: browsers ignore it,
    // and written after the writer's own it would take effect whenever the
    // writer leaves out a default.
    std::string UnknownText(std::initializer_list<std::string_view> known) const;
    std::string UnknownText(const std::vector<std::string_view>& known) const;
    // The same with the writer's own names and the events it offers.
    std::string UnknownText(std::initializer_list<std::string_view> own,
                            std::span<const std::string_view> events) const;

  private:
    void Parse();

    std::string tag_;
    std::string tagName_;
    std::vector<TagAttribute> attributes_;
    std::size_t end_ = std::string::npos;
};

// The offset just after the ">" that ends the start tag beginning at
// `from` (a "<"), skipping ">" inside quoted values; npos when none.
std::size_t StartTagEnd(std::string_view text, std::size_t from = 0);

// An attribute's value in a quoting that keeps it whole: double quotes, or
// single quotes when it holds a double quote and no single one; when it
// holds both, unquoted when it has no blank or ">" (as it was read), else
// double quotes with each double quote written "&quot;".
std::string QuotedAttributeValue(std::string_view value);

// An attribute name compared with a name or reader-style key, ignoring case.
bool SameAttributeName(std::string_view name, std::string_view key);

} // namespace qm
