#include "dialogs/table/document_tables.h"

#include "dialogs/table/table_content_check.h"
#include "dialogs/table/table_finder.h"
#include "dialogs/table/table_reader.h"
#include "dialogs/table/table_writer.h"
#include "base/ansi_case.h"

namespace qm {

namespace {

constexpr std::string_view kTableStart = "<TABLE";
constexpr std::string_view kTableEnd = "</TABLE>";
constexpr std::size_t npos = std::string_view::npos;

// Just after the "</TABLE>" that closes the table starting at `start`,
// counting the tables inside it; npos when it is never closed. Each search
// result is kept until the walk passes it, so the text is read once.
std::size_t EndOfOutermost(std::string_view upper, std::size_t start) {
    int depth = 1;
    std::size_t pos = start + kTableStart.size();
    std::size_t nextStart = upper.find(kTableStart, pos);
    std::size_t nextEnd = upper.find(kTableEnd, pos);
    while (nextEnd != npos) {
        if (nextStart != npos && nextStart < nextEnd) {
            ++depth;
            nextStart = upper.find(kTableStart, nextStart + kTableStart.size());
            continue;
        }
        pos = nextEnd + kTableEnd.size();
        if (--depth == 0) return pos;
        nextEnd = upper.find(kTableEnd, pos);
    }
    return npos;
}

std::string Report(int number, const std::string& what) {
    return "table " + std::to_string(number) + ": " + what;
}

std::string MessageReport(TableMessage message) {
    return std::to_string(static_cast<int>(message)) + " " + TableMessageText(message);
}

} // namespace

DocumentTablesResult RereadDocumentTables(std::string_view text, WritingStyle style) {
    const std::string upper = AnsiUpperCase(text);
    DocumentTablesResult result;
    result.text.reserve(text.size());
    std::size_t copied = 0;
    int number = 0;
    for (std::size_t start = upper.find(kTableStart); start != npos;
         start = upper.find(kTableStart, copied)) {
        ++number;
        const TableExtent extent = MeasureTable(upper, start);
        if (extent.kind == TableExtent::Open) {
            result.reports.push_back(Report(number, "open"));
            break;
        }
        if (extent.kind == TableExtent::Nested) {
            result.reports.push_back(Report(number, MessageReport(TableMessage::Nested)));
            const std::size_t end = EndOfOutermost(upper, start);
            if (end == npos) break;
            result.text.append(text.substr(copied, end - copied));
            copied = end;
            continue;
        }
        result.text.append(text.substr(copied, start - copied));
        const std::string_view table = text.substr(start, extent.end - start);
        const TableReadResult read = ReadTableText(table, style);
        if (read.Read()) {
            // As in the window: a table already followed by a line end keeps
            // one, so that a second run over the same file changes nothing.
            ElementLines lines = WriteTable(read.design, style);
            KeepOneLineEndBefore(lines, text.substr(extent.end));
            const std::string written = JoinElementLines(lines);
            // Only a table that lost nothing is replaced; "ok" is a promise.
            const TableLoss loss = FindTableLoss(table, written, style);
            if (loss.Lost()) {
                result.text.append(table);
                result.reports.push_back(Report(number, "kept (" + TableLossReason(loss) + ")"));
            } else {
                result.text += written;
                result.reports.push_back(
                    Report(number, read.message == TableMessage::Corrected ? "108" : "ok"));
            }
        } else {
            result.text.append(table);
            result.reports.push_back(Report(number, MessageReport(read.message)));
        }
        copied = extent.end;
    }
    result.text.append(text.substr(copied));
    return result;
}

} // namespace qm
