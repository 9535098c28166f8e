#include "dialogs/internal_link_model.h"

#include "editor/editor_document.h"
#include "text/attribute_readers.h"
#include "text/entities.h"
#include "text/tag_attributes.h"

#include <algorithm>
#include <optional>

namespace qm {

namespace {

bool HasNewDestination(const InternalLinkModel& m) {
    return !MakeIdentifier(m.newName).empty();
}

int CountLineBreaks(std::string_view text) {
    int count = 0;
    for (auto at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2))
        ++count;
    return count;
}

// Line `line` of the buffer: from its first character to its CR LF (or the
// end of the text).
struct LineSpan {
    int start = 0;
    int end = 0;
};

std::optional<LineSpan> LineOfBuffer(const EditBuffer& buffer, int line) {
    const std::string text = buffer.Text();
    std::size_t begin = 0;
    for (int i = 0; i < line; ++i) {
        const auto at = text.find("\r\n", begin);
        if (at == std::string::npos)
            return std::nullopt;
        begin = at + 2;
    }
    const auto end = std::min(text.find("\r\n", begin), text.size());
    return LineSpan{static_cast<int>(begin), static_cast<int>(end)};
}

// Wraps the line in the destination's anchor, as a new undo step or as part
// of the step just written, and puts the selection back on the same text:
// a position after the line moves by both tags, one inside it by the start
// tag; one at the line's start stays before the anchor.
void WrapLineInAnchor(EditorDocument& document, int line, std::string_view name,
                      bool continueStep, bool remember) {
    EditBuffer& buffer = document.Memo1();
    const auto span = LineOfBuffer(buffer, line);
    if (!span)
        return;
    const int selStart = buffer.SelStart();
    const int selEnd = selStart + buffer.SelLength();
    const std::string start = document.FromProgramText(DestinationAnchorStart(name));
    const std::string_view end = "</A>";
    buffer.SetSelection(span->start, span->end - span->start);
    document.InsertMarkup(start, end, UndoWrap, remember, !continueStep);
    const auto follow = [&](int pos) {
        if (pos <= span->start)
            return pos;
        if (pos >= span->end)
            return pos + static_cast<int>(start.size() + end.size());
        return pos + static_cast<int>(start.size());
    };
    const int newStart = follow(selStart);
    buffer.SetSelection(newStart, follow(selEnd) - newStart);
}

} // namespace

std::string InternalLinkDestination(const InternalLinkModel& m) {
    return HasNewDestination(m) ? MakeIdentifier(m.newName) : m.destination;
}

std::string InternalLinkStartTag(const InternalLinkModel& m) {
    std::string events;
    if (HasNewDestination(m)) {
        // A link to a new destination carries only these three events.
        for (std::string_view name : {"onMouseOver", "onMouseOut", "onClick"})
            if (const std::string& text = m.events.Entry(ScriptEventNumber(name)); !text.empty())
                events += " " + std::string(name) + "=" + QuotedAttributeValue(text);
    } else {
        events = EventAttributes(m.events);
    }
    return InternalLinkStartTag(InternalLinkDestination(m), m.identifier,
                                events + m.otherAttributes);
}

std::string InternalLinkAddress(const InternalLinkModel& m) {
    return "#" + InternalLinkDestination(m);
}

const LinkProblem* CheckInternalLink(const InternalLinkModel& m,
                                     const std::vector<std::string>& destinations) {
    static const LinkProblem exists{kDestinationExists, MessageIcon::Warning};
    static const LinkProblem noLine{kChooseDestinationLine, MessageIcon::Information};
    static const LinkProblem nothing{kChooseDestination, MessageIcon::Information};
    if (HasNewDestination(m)) {
        if (DestinationListed(destinations, m.newName) ||
            DestinationListed(destinations, MakeIdentifier(m.newName)))
            return &exists;
        return m.line < 0 ? &noLine : nullptr;
    }
    return m.destination.empty() ? &nothing : nullptr;
}

bool IsInternalLinkElement(std::string_view element) {
    return TagAttributes(std::string(element)).Value("HREF").starts_with('#');
}

InternalLinkModel ReadInternalLink(std::string_view element) {
    const TagAttributes attributes{std::string(element)};
    InternalLinkModel m;
    const std::string address = attributes.Value("HREF");
    if (address.starts_with('#'))
        m.destination = address.substr(1);
    m.identifier = attributes.Value("NAME");
    ReadEventAttributes(element, m.events, LinkEventNames());
    std::vector<std::string_view> known = {"HREF", "NAME"};
    known.insert(known.end(), LinkEventNames().begin(), LinkEventNames().end());
    m.otherAttributes = attributes.UnknownText(known);
    return m;
}

void WriteInternalLink(EditorDocument& document, const InternalLinkModel& m, bool reedit,
                       bool linkToo) {
    const bool anchor = HasNewDestination(m) && m.line >= 0;
    const std::string name = InternalLinkDestination(m);
    if (!linkToo || !reedit) {
        // The anchor first, then the link around the selection (which the
        // anchor left on the same text) as part of the same step.
        const TextSpan user{document.Memo1().SelStart(), document.Memo1().SelLength()};
        // Only the link is remembered for repetition: the anchor names one
        // place and a repeated one would nest a second anchor in the link.
        if (anchor)
            WrapLineInAnchor(document, m.line, name, false, !linkToo);
        if (linkToo) {
            document.ForgetLastCommand();
            document.InsertMarkup(document.FromProgramText(InternalLinkStartTag(m)), "</A>",
                                  UndoWrap, true, !anchor);
        }
        if (anchor && linkToo)
            document.SetGroupSelectionBefore(user.start, user.length);
        return;
    }
    // Re-editing replaces the selected link first: wrapping its line first
    // could put the anchor's start tag into the selection that is replaced.
    // The old start tag may have stood on several lines: lines after the
    // link move by what the new one adds or removes.
    EditBuffer& buffer = document.Memo1();
    const std::string old = buffer.SelectedText();
    const std::string replaced =
        ReplacedLinkText(old, document.FromProgramText(InternalLinkStartTag(m)));
    const int lastLine =
        CountLineBreaks(buffer.TextRange(0, buffer.SelStart())) + CountLineBreaks(old);
    int line = m.line;
    if (line > lastLine)
        line += CountLineBreaks(replaced) - CountLineBreaks(old);
    document.InsertMarkup(replaced, {}, UndoReplaceTag, true, true);
    if (anchor)
        WrapLineInAnchor(document, line, name, true, false);
}

std::vector<std::string> DocumentLinesForView(const EditorDocument& document) {
    return TextLines(document.ToProgramText(document.Memo1().Text()));
}

int FollowChosenLine(const std::vector<std::string>& before, const std::vector<std::string>& after,
                     int line) {
    if (line < 0)
        return -1;
    std::size_t firstChange = 0;
    while (firstChange < before.size() && firstChange < after.size() &&
           before[firstChange] == after[firstChange])
        ++firstChange;
    if (static_cast<std::size_t>(line) < firstChange)
        return line;
    const int moved = line + static_cast<int>(after.size()) - static_cast<int>(before.size());
    const bool same =
        moved >= 0 && moved < static_cast<int>(after.size()) &&
        after[static_cast<std::size_t>(moved)] == before[static_cast<std::size_t>(line)];
    return same ? moved : -1;
}

} // namespace qm
