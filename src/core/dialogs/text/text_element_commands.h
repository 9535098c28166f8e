#pragma once

#include "text/tag_reedit.h"

#include <string>

namespace qm {

class EditBuffer;
class EditorDocument;
struct FontModel;
struct RuleModel;
struct SpacerModel;

// How the font, rule and spacer dialogs' elements are taken from and
// written into a document, each as one undo step.

// A FONT element reaches from its "<FONT" to its first "</FONT>"; a rule is
// its one HR tag.
ElementMarkers FontMarkers();
ElementMarkers RuleMarkers();

// The font command's hand-over: `tagText` is cleared; when the selection
// holds "<FONT" followed by "</FONT>" (any case), the selection narrows to
// that element and `tagText` becomes its text, which OK replaces (true).
// Otherwise the selection stays as it is, for the new font to wrap (false).
bool PrepareFontSelection(EditBuffer& buffer, std::string& tagText);

// The font dialog's OK. Replacing: the selected element becomes the new
// texts around its content (ReplacedFontText), kind UndoReplaceTag.
// Otherwise the texts wrap the selection or surround the caret (UndoWrap);
// with no texts at all (a base font with its defaults) nothing happens.
void WriteFontElement(EditorDocument& document, const FontModel& model, bool replaces);

// The rule command's hand-over (HandOverSelection with RuleMarkers).
bool PrepareRuleSelection(EditBuffer& buffer, std::string& tagText);
// The rule dialog's OK: its tag replaces the selected rule (UndoReplaceTag)
// or goes in at the caret (UndoInsert).
void WriteRuleElement(EditorDocument& document, const RuleModel& model, bool replaces);

// The spacer dialog's OK: its start tag and "</SPACER>" wrap the selection
// (UndoWrap).
void WriteSpacerElement(EditorDocument& document, const SpacerModel& model);

} // namespace qm
