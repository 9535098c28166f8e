#include "dialogs/page/title_fields.h"

#include "editor/edit_buffer.h"
#include "editor/editor_document.h"
#include "editor/memory_buffer.h"
#include "base/ansi_case.h"
#include "text/document_search.h"
#include "text/tag_commands.h"

#include <algorithm>

namespace qm {

namespace {

struct MetaField {
    std::string_view name;
    std::string HeadFields::*field;
    // Where the old line ends: its ">", or for the description the double
    // quote and ">" after its content, which may itself hold a ">".
    std::string_view end;
};

// The order of the steps; each missing line goes in just after "</TITLE>",
// in front of the ones inserted before it.
constexpr MetaField kMetaFields[] = {
    {"Author", &HeadFields::author, ">"},
    {"Description", &HeadFields::description, "\">"},
    {"Keywords", &HeadFields::keywords, ">"},
};

std::string MetaStart(const MetaField& meta) {
    std::string start = "<META NAME=\"" + std::string(meta.name) + "\"";
    if (meta.end == "\">")
        start += " CONTENT=\"";
    return start;
}

// The CONTENT text of a META line read from the page.
std::string ContentOf(const std::string& line) {
    const std::size_t at = AnsiUpperCase(line).find("CONTENT=\"");
    if (at == std::string::npos)
        return {};
    std::string content = line.substr(at + 9);
    const std::size_t end = content.find("\">");
    if (end != std::string::npos)
        content.resize(end);
    else if (content.ends_with('>'))
        content.pop_back();
    return content;
}

// The text of a META line as its replacement will find it: the
// description from just after its opening quote (so that a text starting
// with ">" is read whole) to the double quote and ">" that end it.
std::string MetaContent(const EditBuffer& buffer, const MetaField& meta) {
    const std::string start = MetaStart(meta);
    if (meta.end == "\">") {
        const std::string line = ReadElementContent(buffer, start, meta.end);
        if (line.size() >= start.size() + meta.end.size())
            return line.substr(start.size(), line.size() - start.size() - meta.end.size());
    }
    return ContentOf(
        ReadElementContent(buffer, "<META NAME=\"" + std::string(meta.name) + "\"", meta.end));
}

// Selects the first `start` marker up to the end of the first `end` marker
// after it, when no other tag starts in between (a title's text may hold a
// "<": it ends only at its end tag, so `textContent` lets one stand there).
// False otherwise.
bool SelectWholeElement(EditBuffer& buffer, std::string_view start, std::string_view end,
                        bool textContent) {
    const std::string upperStart = AnsiUpperCase(start);
    const int s = FindNoCase(buffer, upperStart, 0);
    if (s < 0)
        return false;
    const int from = s + static_cast<int>(upperStart.size());
    const int e = FindNoCase(buffer, AnsiUpperCase(end), from);
    if (e < 0)
        return false;
    const int nextTag = textContent ? -1 : FindNoCase(buffer, "<", s + 1);
    if (nextTag >= 0 && nextTag < e)
        return false;
    buffer.SetSelection(s, e + static_cast<int>(end.size()) - s);
    return true;
}

void ReplaceSelection(EditBuffer& buffer, const std::string& text) {
    buffer.Replace(buffer.SelStart(), buffer.SelLength(), text, CharClass::Text);
    buffer.SetSelection(buffer.SelStart() + static_cast<int>(text.size()), 0);
}

// Replaces the old element or, when there is none, puts CR LF and the
// element right after `after` (at the caret when the page lacks it).
void ReplaceOrInsert(EditBuffer& buffer, std::string_view start, std::string_view end,
                     std::string_view after, const std::string& element, bool textContent) {
    if (SelectWholeElement(buffer, start, end, textContent)) {
        ReplaceSelection(buffer, element);
        return;
    }
    buffer.SetSelection(buffer.SelStart(), 0);
    MoveCaretToMarker(buffer, AnsiUpperCase(after), false);
    ReplaceSelection(buffer, "\r\n" + element);
}

// The text between the first "<TITLE>" and the "</TITLE>" after it, its
// line breaks read as blanks: a "<" in the title is part of it, so the
// title is read whole wherever it stands (and the same stretch is replaced).
std::string TitleText(const EditBuffer& buffer) {
    const int s = FindNoCase(buffer, "<TITLE>", 0);
    const int e = s < 0 ? -1 : FindNoCase(buffer, "</TITLE>", s + 7);
    if (e < 0)
        return {};
    const std::string raw = buffer.TextRange(s + 7, e - s - 7);
    std::string text;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')
            ++i;
        text += raw[i] == '\r' || raw[i] == '\n' ? ' ' : raw[i];
    }
    return text;
}

} // namespace

HeadFields ReadTitleFields(const EditorDocument& document) {
    const EditBuffer& buffer = document.Memo1();
    HeadFields fields;
    fields.title = document.ToProgramText(TitleText(buffer));
    for (const MetaField& meta : kMetaFields)
        fields.*meta.field = document.ToProgramText(MetaContent(buffer, meta));
    return fields;
}

std::string RewriteTitleFields(std::string_view text, int caret, const HeadFields& fields) {
    MemoryBuffer page(text);
    page.SetSelection(std::clamp(caret, 0, page.Length()), 0);
    ReplaceOrInsert(page, "<TITLE>", "</TITLE>", "<HEAD>", "<TITLE>" + fields.title + "</TITLE>",
                    true);
    for (const MetaField& meta : kMetaFields)
        ReplaceOrInsert(page, MetaStart(meta), meta.end, "</TITLE>",
                        MetaLine(meta.name, fields.*meta.field), false);
    return page.TextRange(0, page.Length());
}

void WriteTitleFields(EditorDocument& document, const HeadFields& fields) {
    EditBuffer& buffer = document.Memo1();
    const HeadFields inPage{
        document.FromProgramText(fields.title), document.FromProgramText(fields.description),
        document.FromProgramText(fields.author), document.FromProgramText(fields.keywords)};
    const std::string before = buffer.TextRange(0, buffer.Length());
    const std::string after = RewriteTitleFields(before, buffer.SelStart(), inPage);
    // The stretch that changed: what lies between the common beginning and
    // the common end of the two texts.
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t head = 0;
    while (head < shorter && before[head] == after[head])
        ++head;
    std::size_t tail = 0;
    while (tail < shorter - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    if (head == before.size() && head == after.size())
        return;
    // Whole characters only: a UTF-8 page must not be cut inside one.
    const auto continuation = [](const std::string& text, std::size_t at) {
        return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
    };
    while (head > 0 && (continuation(before, head) || continuation(after, head)))
        --head;
    while (tail > 0 &&
           (continuation(before, before.size() - tail) || continuation(after, after.size() - tail)))
        --tail;
    const int start = static_cast<int>(head);
    const int oldEnd = static_cast<int>(before.size() - tail);
    const int shift = static_cast<int>(after.size()) - static_cast<int>(before.size());
    const auto moved = [&](int pos) {
        return pos <= start ? pos : pos >= oldEnd ? pos + shift : oldEnd + shift;
    };
    const int selStart = buffer.SelStart();
    const int selEnd = selStart + buffer.SelLength();
    buffer.SetSelection(start, oldEnd - start);
    document.InsertMarkup(after.substr(head, after.size() - tail - head), {}, UndoReplaceTag, true,
                          true);
    const int newStart = moved(selStart);
    buffer.SetSelection(newStart, std::max(0, moved(selEnd) - newStart));
}

} // namespace qm
