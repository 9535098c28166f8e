// Re-reads a fuzzed table as the table designer does, and a fuzzed document
// as `qmark-tool tables` does: the grid must always be consistent.
#include "dialogs/table/document_tables.h"
#include "dialogs/table/table_grid.h"
#include "dialogs/table/table_reader.h"
#include "dialogs/table/table_writer.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = qm::fuzz::AsText(data, size);
    const qm::TableReadResult read = qm::ReadTableText(text);
    qm::fuzz::Require(qm::IsConsistentGrid(read.design));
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
