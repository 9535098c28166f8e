#include "dialogs/map/tag_attribute_spans.h"

#include "text/ansi_case.h"

namespace qm {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

std::vector<AttributeSpan> TagAttributeSpans(std::string_view tag) {
    std::vector<AttributeSpan> spans;
    std::size_t at = tag.starts_with('<') ? 1 : 0;
    while (at < tag.size() && !IsBlank(tag[at]) && tag[at] != '>')
        ++at; // the tag's own name
    while (at < tag.size()) {
        const std::size_t begin = at;
        while (at < tag.size() && (IsBlank(tag[at]) || tag[at] == '/'))
            ++at;
        if (at >= tag.size() || tag[at] == '>')
            break;
        AttributeSpan span;
        span.begin = begin;
        const std::size_t nameBegin = at;
        while (at < tag.size() && !IsBlank(tag[at]) && tag[at] != '=' && tag[at] != '>')
            ++at;
        span.name = AnsiUpperCase(tag.substr(nameBegin, at - nameBegin));
        std::size_t afterName = at;
        while (afterName < tag.size() && IsBlank(tag[afterName]))
            ++afterName;
        if (afterName < tag.size() && tag[afterName] == '=') {
            at = afterName + 1;
            while (at < tag.size() && IsBlank(tag[at]))
                ++at;
            if (at < tag.size() && (tag[at] == '"' || tag[at] == '\'')) {
                const char quote = tag[at];
                const std::size_t close = tag.find(quote, at + 1);
                const std::size_t valueEnd = close == std::string_view::npos ? tag.size() : close;
                span.value = std::string(tag.substr(at + 1, valueEnd - at - 1));
                at = close == std::string_view::npos ? tag.size() : close + 1;
            } else {
                const std::size_t valueBegin = at;
                while (at < tag.size() && !IsBlank(tag[at]) && tag[at] != '>')
                    ++at;
                span.value = std::string(tag.substr(valueBegin, at - valueBegin));
            }
        }
        span.end = at;
        spans.push_back(std::move(span));
    }
    return spans;
}

const AttributeSpan* FindAttribute(const std::vector<AttributeSpan>& spans, std::string_view name) {
    for (const AttributeSpan& span : spans)
        if (span.name == name)
            return &span;
    return nullptr;
}

std::string AttributeValue(std::string_view tag, std::string_view name) {
    const std::vector<AttributeSpan> spans = TagAttributeSpans(tag);
    const AttributeSpan* span = FindAttribute(spans, name);
    return span ? span->value : std::string();
}

std::string WithoutAttribute(std::string_view tag, std::string_view name) {
    const std::vector<AttributeSpan> spans = TagAttributeSpans(tag);
    const AttributeSpan* span = FindAttribute(spans, name);
    std::string result(tag);
    if (span)
        result.erase(span->begin, span->end - span->begin);
    return result;
}

} // namespace qm
