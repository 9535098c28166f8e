/*
 * Keeps the editor's tag choice and inline flag, routes the class field to one rule record, and
 * carries the sheet out to the document, the preview and a file. CurrentRecord picks the record
 * that the class field and Current() reach: record 0 whenever inline is on, otherwise the chosen
 * tag's record, or record 0 when no tag is chosen. Insertion, preview and saving all start from
 * BuildStyleText or PlainStyleSheetText. Insertion and saving tell the user through Prompt when
 * that text is empty.
 */
#include "dialogs/css/style_sheet_editor.h"

#include "base/frame_texts.h"
#include "base/path_names.h"
#include "editor/document_file.h"
#include "editor/editor_document.h"
#include "editor/undo_ring.h"
#include "platform/prompt.h"
#include "text/tag_commands.h"

#include <filesystem>

namespace qm {

namespace {

// Example: a family typed as "Times" comes out as 'Times', so it stays inside the attribute's
// double quotes.
std::string WithoutDoubleQuotes(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c == '"')
            c = '\'';
    return result;
}

} // namespace

void StyleSheetEditor::ChooseTag(int index) {
    // An out-of-range index clears the choice, and the class record then becomes current.
    tagChoice_ = index >= 0 && index < kCssTagCount ? index : -1;
}

void StyleSheetEditor::SetInline(bool on) {
    sheet.inlineStyle = on;
}

int StyleSheetEditor::CurrentRecord() const {
    // The inline option overrides the tag choice without clearing it, so switching inline off
    // returns to the chosen tag's record.
    return sheet.inlineStyle ? kClassRecord : RecordOfTagChoice(tagChoice_);
}

const std::string& StyleSheetEditor::ClassField() const {
    return sheet.rules[static_cast<std::size_t>(CurrentRecord())].className;
}

void StyleSheetEditor::SetClassField(std::string text) {
    Current().className = std::move(text);
}

bool StyleSheetEditor::RuleButtonsEnabled() const {
    // With inline off and no tag chosen, it is record 0's class that enables the buttons.
    return tagChoice_ >= 0 || sheet.inlineStyle || !ClassField().empty();
}

bool StyleSheetEditor::StartAgain(Prompt& prompt) {
    if (prompt.Ask(std::string(kStartAgainQuestion), Buttons::YesNo, MessageIcon::Question) !=
        Answer::Yes)
        return false;
    // Only rules, tag choice and title are reset; the inline flag and the source file keep their
    // values.
    sheet.rules = EmptyRuleTable();
    tagChoice_ = -1;
    title = std::string(kNewStyleSheetTitle);
    return true;
}

std::string InlineSpanStart(std::string_view className, std::string_view style) {
    std::string start = "<SPAN";
    if (!className.empty())
        start += " CLASS=\"" + WithoutDoubleQuotes(className) + "\"";
    if (!style.empty())
        start += " STYLE=\"" + WithoutDoubleQuotes(style) + "\"";
    return start + ">";
}

std::string PreviewStyleText(const CssSheet& sheet) {
    if (!sheet.inlineStyle)
        return BuildStyleText(sheet, false);
    // BuildStyleText with true in inline mode gives record 0's bare declarations, which are
    // flattened to one line for the STYLE attribute.
    return InlineSpanStart(sheet.rules[kClassRecord].className,
                           FlattenStyleText(BuildStyleText(sheet, true)));
}

bool InsertStyleSheet(EditorDocument& document, Prompt& prompt, const CssSheet& sheet) {
    const std::string text = BuildStyleText(sheet, true);
    const std::string& className = sheet.rules[kClassRecord].className;
    // A class with no declarations still gets a SPAN, carrying only CLASS.
    if (sheet.inlineStyle && (!text.empty() || !className.empty())) {
        document.InsertProgramMarkup(InlineSpanStart(className, FlattenStyleText(text)), "</SPAN>",
                                     UndoWrap, true, true);
        return true;
    }
    if (!text.empty()) {
        // Head placement is offered before insertion, so the text goes where that step leaves the
        // caret.
        OfferHeadPlacement(document.Memo1(), prompt);
        // The buffer holds CR LF only: each LF CR separator of the source
        // file's element goes in as one line break, not as two.
        document.InsertProgramMarkup(WithCrLfLineBreaks(text), {}, UndoInsert, true, true);
        return true;
    }
    prompt.Message(std::string(kNothingToInsertMessage), MessageIcon::Information);
    return false;
}

std::optional<std::string> SaveStyleSheet(
    const CssSheet& sheet, std::string_view title, Prompt& prompt,
    const std::function<std::string(const std::string&)>& chooseFile) {
    const std::string text = PlainStyleSheetText(sheet);
    if (text.empty()) {
        prompt.Message(std::string(kNothingToSaveMessage), MessageIcon::Information);
        return std::nullopt;
    }
    // The proposed name is the file-name part of the title, e.g. "sansnom.css" for a new sheet.
    const std::string path = chooseFile(FileNameOf(title));
    if (path.empty())
        return std::nullopt;
    std::error_code ec;
    // With the error_code overload, a failed existence check reads as "does not exist": no
    // question is asked and the write is attempted.
    if (std::filesystem::exists(path, ec) &&
        prompt.Ask(OverwriteQuestion(path), Buttons::YesNo, MessageIcon::Question) !=
            Answer::Yes)
        return std::nullopt;
    const FileWriteResult written = SaveDocumentText(path, text, false);
    if (!written.ok) {
        prompt.Message(written.error, MessageIcon::Error);
        return std::nullopt;
    }
    return path;
}

} // namespace qm
