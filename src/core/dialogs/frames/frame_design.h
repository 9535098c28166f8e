#pragma once

#include "dialogs/frames/frame_properties_form.h"
#include "dialogs/frames/frame_tree.h"

#include <string_view>

namespace qm {

class EditorDocument;
class Prompt;
struct EventsModel;

// The frameset designer's (`TFrameFrm`) own rules: the events it offers,
// which record its two properties commands open and how, and its OK, which
// writes either one floating frame or the whole frameset into the document.

// onLoad, onUnload, onBlur, onFocus, onMove, onResize, onClick, onDblClick,
// onHelp and the five mouse events.
void OfferFramesetEvents(EventsModel& events);

struct FramePropertiesTarget {
    FrameDialogMode mode;
    FrameNode* record;
};
// "Propriétés du cadre": the current frame in frame mode; while nothing is
// split, the same as the frameset's properties.
FramePropertiesTarget FramePropertiesOf(FrameTree& tree);
// "Propriétés de l'ensemble des cadres": the root's record, as the floating
// frame while nothing is split, else on the frameset page.
FramePropertiesTarget FramesetPropertiesOf(FrameTree& tree);

// Message 49 of the designer.
extern const char* const kFramesSourceAndNameNeeded;

// Whether every frame (the floating frame when nothing is split) has a
// source and a name.
bool FrameDesignComplete(const FrameTree& tree);
// OK of the designer: message 49 and false (the designer stays) while a
// frame lacks its source or name.
bool AcceptFrameDesign(const FrameTree& tree, Prompt& prompt);

// Writes the design as one undo step, which also puts the caret and the
// selection back. Unsplit: the floating frame around the selection. Split,
// in a page with a body ("<BODY" and a later "</BODY>"): the frameset before
// "<BODY", which it closes with "<NOFRAMES>", and "</NOFRAMES>" and
// "</FRAMESET>" on lines of their own after "</BODY>", so that the old body
// is what browsers without frames show. Split, without a body: the frameset
// on the lines after "</HEAD>", or before the selection in a page without
// a head. `events` go into the outermost FRAMESET.
void InsertFrameDesign(EditorDocument& document, const FrameTree& tree, std::string_view events);

} // namespace qm
