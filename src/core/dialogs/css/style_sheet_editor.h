#pragma once

#include "dialogs/css/style_text.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

class EditorDocument;
class Prompt;

inline constexpr std::string_view kNewStyleSheetTitle = "sansnom.css";
inline constexpr std::string_view kNothingToInsertMessage =
    "Il n'y a aucune feuille de style \xe0 ins\xe9rer.";
inline constexpr std::string_view kNothingToSaveMessage =
    "Il n'y a aucune feuille de style \xe0 sauvegarder.";
inline constexpr std::string_view kStartAgainQuestion = "Etes-vous certain de vouloir recommencer?";

// The state of the style sheet editor (`TcssFrm`) and its rules; the view
// shows it and passes the user's choices in. The sheet always starts empty:
// the editor never reads an existing style sheet back.
//
// The class field shows and edits the class of the current record: the
// chosen tag's, or record 0's (the class-only rule, also the inline style)
// when no tag is chosen or the inline option is on. Record 0 keeps its own
// class, so that choosing a tag afterwards does not rename the class rule.
class StyleSheetEditor {
  public:
    CssSheet sheet;
    std::string title{kNewStyleSheetTitle};

    // The tag list's choice, -1 for none.
    int TagChoice() const { return tagChoice_; }
    void ChooseTag(int index);
    void SetInline(bool on);

    // The record the class field and the property dialog work on.
    int CurrentRecord() const;
    RBalise& Current() { return sheet.rules[static_cast<std::size_t>(CurrentRecord())]; }
    const std::string& ClassField() const;
    void SetClassField(std::string text);

    // "P&ropriétés", "&Nouveau" and "&Sauvegarder" need a rule to work on: a
    // chosen tag, the inline option or a class.
    bool RuleButtonsEnabled() const;

    // "&Nouveau": asks first; Yes empties every rule, the tag choice and the
    // title. True when it started again.
    bool StartAgain(Prompt& prompt);

  private:
    int tagChoice_ = -1;
};

// "OK" of the editor: writes the sheet into the document as one undo step,
// as a SPAN around the selection in inline mode, else as the STYLE text
// (inside the head when the user agrees) with each of its line breaks,
// the source file's LF CR included, as one CR LF. False, after telling the user,
// when there is nothing to insert: the editor stays open.
bool InsertStyleSheet(EditorDocument& document, Prompt& prompt, const CssSheet& sheet);

// The SPAN start tag of the inline style; a double quote inside the style
// or the class, which would end the attribute early, is written as a single
// quote.
std::string InlineSpanStart(std::string_view className, std::string_view style);

// The style text the preview page shows the sheet with: in inline mode the
// SPAN start tag OK would write (its STYLE holds declarations only, which is
// all a STYLE attribute applies), otherwise the sheet's STYLE element.
std::string PreviewStyleText(const CssSheet& sheet);

// "&Sauvegarder": the sheet as plain CSS (PlainStyleSheetText), saved as a
// whole file through the safe writer. `chooseFile` gets the name part of `title`
// as the proposed name and returns the chosen path (empty: cancelled). An
// existing file is replaced only after the user agrees. Returns the chosen
// path, the editor's new title, when the file was written; nothing when
// there was nothing to save (told), the user gave up, or the write failed
// (told, naming the reason).
std::optional<std::string> SaveStyleSheet(const CssSheet& sheet, std::string_view title,
                                          Prompt& prompt,
                                          const std::function<std::string(const std::string&)>& chooseFile);

} // namespace qm
