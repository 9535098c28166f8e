#pragma once

namespace qm {

// The messages of the table designer and of the re-reading of a table, by
// their number in the string table. Texts are Windows-1252.
enum class TableMessage {
    None = 0,
    Nested = 18,          // nested tables cannot be re-read
    TooManyColumns = 58,  // a first row of more than 12 cells
    TooManyRows = 59,     // more than 40 rows
    MergeNeedsCells = 60, // merge without two or more selected cells
    SelectCellOrRow = 61, // properties without a selection
    OneCellOrRow = 63,    // properties on cells that are not one complete row
    Invalid = 90,         // the table's code could not be read (error icon)
    Corrected = 108,      // read, with spans corrected
};

extern const char* const kTableNestedMessage;          // 18
extern const char* const kTableTooManyColumnsMessage;  // 58
extern const char* const kTableTooManyRowsMessage;     // 59
extern const char* const kTableMergeNeedsCellsMessage; // 60
extern const char* const kTableSelectCellOrRowMessage; // 61
extern const char* const kTableOneCellOrRowMessage;    // 63
extern const char* const kTableInvalidMessage;         // 90
extern const char* const kTableCorrectedMessage;       // 108

// The text of a message; empty for `None`.
const char* TableMessageText(TableMessage message);

} // namespace qm
