#include "dialogs/objects/parameter_list.h"

#include "dialogs/objects/object_fields.h"
#include "base/ansi_case.h"
#include "text/quoted_value.h"
#include "text/tag_attributes.h"

#include <algorithm>

namespace qm {

namespace {

bool ValidIndex(const std::vector<std::string>& entries, int index) {
    return index >= 0 && index < static_cast<int>(entries.size());
}

// The lines of `text` that hold more than blanks, without their blanks.
void AddOtherLines(std::string_view text, std::vector<std::string>& lines) {
    while (!text.empty()) {
        const auto end = text.find_first_of("\r\n");
        const std::string_view line = TrimBlanks(text.substr(0, end));
        if (!line.empty())
            lines.emplace_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
}

} // namespace

bool ParameterList::CanAdd(std::string_view name, std::string_view value) {
    return !name.empty() && !value.empty();
}

bool ParameterList::Add(std::string_view name, std::string_view value) {
    if (!CanAdd(name, value))
        return false;
    entries_.push_back(ParameterLine(name, value));
    return true;
}

bool ParameterList::Remove(int index) {
    if (!ValidIndex(entries_, index))
        return false;
    entries_.erase(entries_.begin() + index);
    return true;
}

int ParameterList::Move(int index, int step) {
    const int target = index + step;
    if (!ValidIndex(entries_, index) || !ValidIndex(entries_, target))
        return index;
    std::swap(entries_[static_cast<std::size_t>(index)],
              entries_[static_cast<std::size_t>(target)]);
    return target;
}

bool ParameterList::SetValue(int index, std::string_view value) {
    if (!ValidIndex(entries_, index))
        return false;
    std::string& entry = entries_[static_cast<std::size_t>(index)];
    entry = ParameterLine(ParameterName(entry), value);
    return true;
}

std::string ParameterLine(std::string_view name, std::string_view value) {
    return "<PARAM NAME=" + QuotedValue(name) + " VALUE=" + QuotedValue(value) + ">";
}

std::string ParameterName(std::string_view entry) {
    return TagAttributes(std::string(entry)).Value(" NAME=");
}

std::string ParameterValue(std::string_view entry) {
    return TagAttributes(std::string(entry)).Value(" VALUE=");
}

namespace {

// The ">" that ends the PARAM tag at `param`: the first one outside quoted
// values (a VALUE may hold a ">"), or the first at all when the quotes run
// on to another line or past the element's end `end` (a quote left open:
// the writer puts each parameter on a line of its own); npos when none.
std::size_t ParameterEnd(std::string_view element, std::size_t param, std::size_t end) {
    const std::size_t plain = element.find('>', param);
    const std::size_t quoted = StartTagEnd(element, param);
    if (plain == std::string_view::npos || quoted == std::string_view::npos || quoted > end)
        return plain;
    const std::string_view beyond = element.substr(plain, quoted - plain);
    return beyond.find_first_of("\r\n") == std::string_view::npos ? quoted - 1 : plain;
}

} // namespace

ElementContent ReadElementParameters(std::string_view element, std::string_view endTag) {
    ElementContent content;
    const std::string upper = AnsiUpperCase(element);
    std::size_t from = ElementStartTag(element).size();
    std::size_t end = upper.find(AnsiUpperCase(endTag), from);
    if (end == std::string::npos)
        end = element.size();
    while (from < end) {
        const std::size_t param = upper.find("<PARAM", from);
        const std::size_t close = param < end ? ParameterEnd(element, param, end) : std::string::npos;
        if (param >= end || close == std::string::npos || close >= end) {
            AddOtherLines(element.substr(from, end - from), content.otherLines);
            break;
        }
        AddOtherLines(element.substr(from, param - from), content.otherLines);
        std::string entry(element.substr(param, close + 1 - param));
        std::replace_if(
            entry.begin(), entry.end(), [](char c) { return c == '\r' || c == '\n' || c == '\t'; },
            ' ');
        // A quote left open is closed before the ">", so that written on
        // its own line the entry cannot run on into the lines after it.
        const TagAttributes read(entry);
        for (const TagAttribute& attribute : read.All())
            if (attribute.unclosed)
                entry.insert(entry.size() - 1, 1, attribute.unclosed);
        content.parameters.push_back(std::move(entry));
        from = close + 1;
    }
    return content;
}

} // namespace qm
