#include "dialogs/table/table_finder.h"

#include "editor/edit_buffer.h"
#include "base/ansi_case.h"
#include "text/document_search.h"

namespace qm {

namespace {

constexpr std::string_view kTableStart = "<TABLE";
constexpr std::string_view kTableEnd = "</TABLE>";

} // namespace

TableExtent MeasureTable(std::string_view upperText, std::size_t start) {
    const std::size_t end = upperText.find(kTableEnd, start);
    // The next start is looked for from the sixth character of the table on.
    const std::size_t next = upperText.find(kTableStart, start + 5);
    if (next != std::string_view::npos && (end == std::string_view::npos || next < end))
        return {TableExtent::Nested, 0};
    if (end == std::string_view::npos) return {TableExtent::Open, 0};
    return {TableExtent::Whole, end + kTableEnd.size()};
}

TableCommandStart FindTableAroundSelection(EditBuffer& buffer) {
    if (!buffer.HasSelection()) return {};
    const std::string selected = buffer.SelectedText();
    const std::string upper = AnsiUpperCase(selected);
    const std::size_t offset = upper.find(kTableStart);
    if (offset == std::string::npos) {
        buffer.SetSelection(buffer.SelStart(), 0);
        return {};
    }
    const int start = buffer.SelStart() + static_cast<int>(offset);
    const TableExtent extent = MeasureTable(upper, offset);
    switch (extent.kind) {
    case TableExtent::Nested:
        buffer.SetSelection(start, 0);
        return {{}, false, TableMessage::Nested};
    case TableExtent::Whole:
        buffer.SetSelection(start, static_cast<int>(extent.end - offset));
        // The dialog reads program text (docs/architecture.md).
        return {ProgramTextOf(selected.substr(offset, extent.end - offset), buffer.Format().encoding),
                true, TableMessage::None};
    case TableExtent::Open:
        break;
    }
    // The document is searched as plain text from just after this "<TABLE",
    // so a second table later on the same line is seen too.
    const int from = start + static_cast<int>(kTableStart.size());
    const int end = FindNoCase(buffer, kTableEnd, from);
    const int next = FindNoCase(buffer, kTableStart, from);
    if (end < 0 || (next >= 0 && next < end)) {
        buffer.SetSelection(start, 0);
        return {};
    }
    const int length = end + static_cast<int>(kTableEnd.size()) - start;
    buffer.SetSelection(start, length);
    return {ProgramTextOf(buffer.TextRange(start, length), buffer.Format().encoding), true,
            TableMessage::None};
}

} // namespace qm
