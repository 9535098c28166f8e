/*
 * Turns the attributes read by TagAttributes into spans with upper-case names and offsets that
 * take in the whitespace before each name. With these spans, a single attribute can be looked up
 * by name or cut out of the tag text without touching the others. AttributeValue and
 * WithoutAttribute each read the tag again from scratch.
 */
#include "dialogs/map/tag_attribute_spans.h"

#include "base/ansi_case.h"
#include "text/tag_attributes.h"

namespace qm {

std::vector<AttributeSpan> TagAttributeSpans(std::string_view tag) {
    // Read by TagAttributes, the one attribute reader; a span starts at the
    // blanks before its name so that cutting it out leaves no gap.
    const TagAttributes attributes{std::string(tag)};
    std::vector<AttributeSpan> spans;
    for (const TagAttribute& attribute : attributes.All()) {
        AttributeSpan span;
        span.name = AnsiUpperCase(attribute.name);
        span.value = attribute.value;
        span.begin = attribute.begin;
        // The span's start moves back over spaces, tabs, CR and LF, so erasing [begin, end)
        // removes those blanks too. In `<A  HREF="x">`, the HREF span begins right after "<A".
        while (span.begin > 0 && (tag[span.begin - 1] == ' ' || tag[span.begin - 1] == '\t' ||
                                  tag[span.begin - 1] == '\r' || tag[span.begin - 1] == '\n'))
            --span.begin;
        // The end is measured from the attribute's own start, not from the widened begin, so it
        // lands just after the written text.
        span.end = attribute.begin + attribute.text.size();
        spans.push_back(std::move(span));
    }
    return spans;
}

const AttributeSpan* FindAttribute(const std::vector<AttributeSpan>& spans, std::string_view name) {
    // Only the first match is returned, and the name must be given in upper case because span
    // names are stored that way.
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
