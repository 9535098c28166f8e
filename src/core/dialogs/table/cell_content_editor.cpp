/*
 * Supplies the cell content editor's formatting. WrapCellEditorText puts a start and an end text
 * around the selection or at the caret. CellFormattingItems lists the menu entries whose texts are
 * fed to it.
 */
#include "dialogs/table/cell_content_editor.h"

#include <algorithm>

namespace qm {

CellEditorText WrapCellEditorText(const CellEditorText& editor, std::string_view start,
                                  std::string_view end) {
    // Out-of-range selections are clamped: a start past the text moves to its end, and a length
    // past the end is cut. For example, "abc" with start 1 and length 1, wrapped in <B> and </B>,
    // gives "a<B>b</B>c" with the selection at 4, length 1.
    const std::size_t from = std::min(editor.selStart, editor.text.size());
    const std::size_t length = std::min(editor.selLength, editor.text.size() - from);
    CellEditorText result;
    result.text.reserve(editor.text.size() + start.size() + end.size());
    result.text.append(editor.text, 0, from);
    result.text.append(start);
    result.text.append(editor.text, from, length);
    result.text.append(end);
    result.text.append(editor.text, from + length);
    result.selStart = from + start.size();
    result.selLength = length;
    return result;
}

const std::array<CellFormatItem, kCellFormatItemCount>& CellFormattingItems() {
    // A function-local static constexpr table, so the returned reference stays valid. The font
    // item has empty texts, and items with an empty end insert only their start.
    static constexpr std::array<CellFormatItem, kCellFormatItemCount> kItems = {{
        {"Police", "", "", "Ctrl+D", true},
        {"Style de titre 1", "<H1>", "</H1>", "Ctrl+Shift+1"},
        {"Style de titre 2", "<H2>", "</H2>", "Ctrl+Shift+2"},
        {"Style de titre 3", "<H3>", "</H3>", "Ctrl+Shift+3"},
        {"Style de titre 4", "<H4>", "</H4>", "Ctrl+Shift+4"},
        {"Style de titre 5", "<H5>", "</H5>", "Ctrl+Shift+5"},
        {"Style de titre 6", "<H6>", "</H6>", "Ctrl+Shift+6"},
        {"Gras", "<B>", "</B>", "Ctrl+G"},
        {"Italique", "<I>", "</I>", "Ctrl+I"},
        {"Soulign\xe9", "<U>", "</U>", "Ctrl+U"},
        {"Aligner \xe0 gauche", "<DIV ALIGN=\"LEFT\">", "</DIV>", "Ctrl+Shift+G"},
        {"Centr\xe9", "<CENTER>", "</CENTER>", "Ctrl+E"},
        {"Aligner \xe0 droite", "<DIV ALIGN=\"RIGHT\">", "</DIV>", "Ctrl+Shift+D"},
        {"Justifier", "<DIV STYLE=\"text-align:justify;\">", "</DIV>", "Ctrl+J"},
        {"Pr\xe9" "format\xe9", "<PRE>", "</PRE>", ""},
        {"Bloc de citations", "<BLOCKQUOTE>", "</BLOCKQUOTE>", ""},
        {"Nouvelle ligne", "<BR>", "", "Ctrl+B"},
        {"&Emp\xea" "cher un changement de ligne", "&nbsp;", "", ""},
        {"Paragraphe", "<P>", "", "Ctrl+P"},
        {"Commentaire", "<!-- ", " --->", "Ctrl+Shift+M"},
    }};
    return kItems;
}

} // namespace qm
