// Re-reads a fuzzed table as the table designer does, and a fuzzed document
// as `qmark-tool tables` does: the grid must always be consistent, a table
// the tool rewrites loses nothing, and a second run changes nothing.
#include "dialogs/element_insertion.h"
#include "dialogs/table/document_tables.h"
#include "dialogs/table/table_content_check.h"
#include "dialogs/table/table_grid.h"
#include "dialogs/table/table_reader.h"
#include "dialogs/table/table_writer.h"
#include "fuzz_input.h"
#include "base/ansi_case.h"

namespace {

// What the designer writes from any grid it holds reads back as a grid of
// the same size (free texts left out: a "<TR" in them may end a row).
void RequireSameSizeWithoutFreeText(const qm::TableDesign& design) {
    qm::TableDesign plain = design;
    plain.props.Caption.clear();
    plain.props.carriedAttributes.clear();
    plain.props.captionCarriedAttributes.clear();
    plain.props.textAfterRows.clear();
    for (qm::TTableRow& row : plain.rows) {
        row.carriedAttributes.clear();
        row.textBefore.clear();
        row.textAfter.clear();
    }
    for (auto& column : plain.slots) {
        for (qm::TTableCell& slot : column) {
            slot.Lines.clear();
            slot.Background.clear();
            slot.carriedAttributes.clear();
            slot.textBefore.clear();
        }
    }
    const qm::TableReadResult again =
        qm::ReadTableText(qm::JoinElementLines(qm::WriteTable(plain)));
    qm::fuzz::Require(again.message == qm::TableMessage::None);
    qm::fuzz::Require(again.design.columnCount == plain.columnCount &&
                      again.design.rowCount == plain.rowCount);
}

// A table written without a loss reads back as the same grid and is
// written again to the same text.
void RequireStableWhenNothingLost(std::string_view text, const qm::TableReadResult& read) {
    const std::string upper = qm::AnsiUpperCase(text);
    const std::size_t start = upper.find("<TABLE");
    const std::size_t end = upper.find("</TABLE>", start);
    if (start == std::string::npos || end == std::string::npos)
        return;
    text = text.substr(start, end + 8 - start);
    const std::string written = qm::JoinElementLines(qm::WriteTable(read.design));
    if (qm::FindTableLoss(text, written).Lost())
        return;
    const qm::TableReadResult again = qm::ReadTableText(written);
    qm::fuzz::Require(again.Read());
    qm::fuzz::Require(again.design.columnCount == read.design.columnCount &&
                      again.design.rowCount == read.design.rowCount);
    const std::string rewritten = qm::JoinElementLines(qm::WriteTable(again.design));
    qm::fuzz::Require(rewritten == written);
    qm::fuzz::Require(!qm::FindTableLoss(written, rewritten).Lost());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = qm::fuzz::AsText(data, size);
    const qm::TableReadResult read = qm::ReadTableText(text);
    qm::fuzz::Require(qm::IsConsistentGrid(read.design));
    if (read.Read()) {
        RequireSameSizeWithoutFreeText(read.design);
        RequireStableWhenNothingLost(text, read);
    }
    const qm::DocumentTablesResult document = qm::RereadDocumentTables(text);
    qm::fuzz::Require(document.text.size() + 1 >= document.reports.size());
    const qm::DocumentTablesResult again = qm::RereadDocumentTables(document.text);
    qm::fuzz::Require(again.text == document.text);
    return 0;
}
