#include "text/tag_attributes.h"

#include "text/ansi_case.h"
#include "text/attribute_readers.h"

namespace qm {

namespace {

// The upper-case tag with the inside of every closed pair of double quotes
// blanked out, so that attribute names and flag words are found only where
// they are attributes.
std::string AttributeMask(std::string_view tag) {
    std::string mask = AnsiUpperCase(tag);
    for (std::size_t open = mask.find('"'); open != std::string::npos;) {
        const std::size_t close = mask.find('"', open + 1);
        if (close == std::string::npos)
            break;
        for (std::size_t i = open + 1; i < close; ++i)
            mask[i] = '_';
        open = mask.find('"', close + 1);
    }
    return mask;
}

} // namespace

TagAttributes::TagAttributes(std::string tag) : tag_(std::move(tag)), mask_(AttributeMask(tag_)) {}

bool TagAttributes::Has(std::string_view word) const {
    return mask_.find(word) != std::string::npos;
}

std::string_view TagAttributes::From(std::string_view key) const {
    const std::size_t at = mask_.find(key);
    return at == std::string::npos ? std::string_view() : std::string_view(tag_).substr(at);
}

std::string TagAttributes::Value(std::string_view key, bool allowSpaces) const {
    const std::string_view from = From(key);
    if (from.empty())
        return {};
    const bool quoted = key.size() < from.size() && from[key.size()] == '"';
    return ReadAttrValue(key, from, allowSpaces && quoted);
}

int TagAttributes::Number(std::string_view key) const {
    const std::string_view from = From(key);
    return from.empty() ? -1 : ReadAttrNumber(key, from);
}

bool TagAttributes::IsPercent(std::string_view key) const {
    return IsPercentValue(key, From(key));
}

std::vector<std::string> TagAttributes::QuotedList(std::string_view key) const {
    return ReadQuotedList(key, From(key));
}

std::string TagAttributes::EventText(std::string_view attribute) const {
    const std::string key = AnsiUpperCase(attribute) + "=\"";
    const std::size_t at = mask_.find(key);
    if (at == std::string::npos)
        return {};
    const std::size_t begin = at + key.size();
    const std::size_t end = tag_.find_first_of("\">", begin);
    return tag_.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

} // namespace qm
