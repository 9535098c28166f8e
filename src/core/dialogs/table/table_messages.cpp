/*
 * Holds the texts of the table messages and gives the one for each TableMessage. A literal is
 * split right after a hex escape because an escape takes in every hex digit after it: the "c" of
 * "cran" or the "E" after "\xc9" would otherwise become part of the escape.
 */
#include "dialogs/table/table_messages.h"

namespace qm {

const char* const kTableNestedMessage =
    "Quillmark ne peut reprendre des tableaux qui sont imbriqu\xe9s.";
const char* const kTableTooManyColumnsMessage =
    "Ce tableau contient un trop grand nombre de colonnes pour \xea" "tre affich\xe9 \xe0 "
    "l'\xe9" "cran.";
const char* const kTableTooManyRowsMessage =
    "Ce tableau contient un trop grand nombre de rang\xe9" "es pour \xea" "tre affich\xe9 \xe0 "
    "l'\xe9" "cran.";
const char* const kTableMergeNeedsCellsMessage =
    "La fusion de cellules n\xe9" "cessite une s\xe9lection de PLUSIEURS cellules.";
const char* const kTableSelectCellOrRowMessage =
    "Veuillez s\xe9lectionner UNE CELLULE ou UNE RANG\xc9" "E compl\xe8te.";
const char* const kTableOneCellOrRowMessage =
    "Veuillez s\xe9lectionner UNE CELLULE \xe0 la fois ou UNE RANG\xc9" "E compl\xe8te.";
const char* const kTableInvalidMessage =
    "Attention, le code HTML de ce tableau est invalide. Quillmark ne peut reprendre un code "
    "contenant des erreurs.";
const char* const kTableCorrectedMessage =
    "Il y a une erreur dans le code HTML de votre tableau. Cependant, Quillmark a repris et "
    "corrig\xe9 le code.";

// The switch names every enumerator. The return after it covers a value that no case names, such
// as static_cast<TableMessage>(5), which an enum class can hold. Such a value gets the same empty
// text as None.
const char* TableMessageText(TableMessage message) {
    switch (message) {
    case TableMessage::None: return "";
    case TableMessage::Nested: return kTableNestedMessage;
    case TableMessage::TooManyColumns: return kTableTooManyColumnsMessage;
    case TableMessage::TooManyRows: return kTableTooManyRowsMessage;
    case TableMessage::MergeNeedsCells: return kTableMergeNeedsCellsMessage;
    case TableMessage::SelectCellOrRow: return kTableSelectCellOrRowMessage;
    case TableMessage::OneCellOrRow: return kTableOneCellOrRowMessage;
    case TableMessage::Invalid: return kTableInvalidMessage;
    case TableMessage::Corrected: return kTableCorrectedMessage;
    }
    return "";
}

} // namespace qm
