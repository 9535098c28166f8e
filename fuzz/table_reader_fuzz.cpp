// Re-reads a fuzzed table as the table designer does, and a fuzzed document
// as `qmark-tool tables` does: the grid must always be consistent.
#include "dialogs/table/document_tables.h"
#include "dialogs/table/table_grid.h"
#include "dialogs/table/table_reader.h"
#include "dialogs/table/table_writer.h"
#include "fuzz_input.h"

namespace {

// Every slot of the table is an owner or covered by exactly one owner's
// block; every other slot is outside.
bool Consistent(const qm::TableDesign& design) {
    if (design.columnCount < 1 || design.columnCount > qm::kTableMaxColumns ||
        design.rowCount < 1 || design.rowCount > qm::kTableMaxRows)
        return false;
    int claims[qm::kTableMaxColumns][qm::kTableMaxRows] = {};
    for (int c = 0; c < qm::kTableMaxColumns; ++c) {
        for (int r = 0; r < qm::kTableMaxRows; ++r) {
            const qm::TTableCell& slot = design.Slot(c, r);
            const bool inside = c < design.columnCount && r < design.rowCount;
            if (inside != !slot.IsOutside()) return false;
            if (!slot.IsOwner()) continue;
            if (c + slot.ColSpan > design.columnCount || r + slot.RowSpan > design.rowCount)
                return false;
            for (int dc = 0; dc < slot.ColSpan; ++dc)
                for (int dr = 0; dr < slot.RowSpan; ++dr) ++claims[c + dc][r + dr];
        }
    }
    for (int c = 0; c < design.columnCount; ++c)
        for (int r = 0; r < design.rowCount; ++r)
            if (claims[c][r] != 1 || (design.Slot(c, r).IsOwner() == false &&
                                      !design.Slot(c, r).IsCovered()))
                return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = qm::fuzz::AsText(data, size);
    const qm::TableReadResult read = qm::ReadTableText(text);
    qm::fuzz::Require(Consistent(read.design));
    // What the designer writes from any grid it holds reads back as a grid
    // of the same size (free texts left out: a "<TR" in them may end a row).
    if (read.Read()) {
        qm::TableDesign plain = read.design;
        plain.props.Caption.clear();
        for (auto& column : plain.slots) {
            for (qm::TTableCell& slot : column) {
                slot.Lines.clear();
                slot.Background.clear();
            }
        }
        const qm::TableReadResult again =
            qm::ReadTableText(qm::JoinElementLines(qm::WriteTable(plain)));
        qm::fuzz::Require(again.message == qm::TableMessage::None);
        qm::fuzz::Require(again.design.columnCount == plain.columnCount &&
                          again.design.rowCount == plain.rowCount);
    }
    const qm::DocumentTablesResult document = qm::RereadDocumentTables(text);
    qm::fuzz::Require(document.text.size() + 1 >= document.reports.size());
    return 0;
}
