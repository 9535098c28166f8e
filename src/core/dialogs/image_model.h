#pragma once

#include "base/writing_style.h"
#include "scripting/script_events.h"

#include <array>
#include <string>
#include <string_view>

namespace qm {

class EditBuffer;
class EditorDocument;
class Prompt;

// The image dialog (`TImgSrcFrm`): the IMG tag, or the form image button
// (an INPUT of type image), its re-reading, and the rules of its fields.

// The alignment items in menu order; `Bottom` ("En bas") writes nothing.
enum class ImageAlign {
    Bottom = 0,
    Middle,
    Top,
    Left,
    Right,
    TextTop,
    AbsMiddle,
    AbsBottom,
    Baseline
};
inline constexpr int kImageAlignCount = 9;

// The captions of the alignment items and the values they write.
inline constexpr std::array<std::string_view, kImageAlignCount> kImageAlignCaptions = {
    "En bas",        "Au milieu",     "En haut",    "A gauche",         "A droite",
    "Texte en haut", "Abs au milieu", "Abs en bas", "Bas\xe9 sur ligne"};
inline constexpr std::array<std::string_view, kImageAlignCount> kImageAlignValues = {
    "", "middle", "top", "left", "right", "texttop", "absmiddle", "absbottom", "baseline"};

// The video extension of Internet Explorer 3 (`RExtensions`). The program
// keeps one record for its whole run, so its values carry over from one
// image to the next.
struct VideoExtension {
    std::string source; // DYNSRC; nothing of the record is written without it
    int loop = 1;       // -1 plays without end
    bool controls = false;
    int start = 0; // 0 on opening the file, 1 when the mouse passes over
    bool operator==(const VideoExtension&) const = default;
};

// The handler texts of the events, by event number - 1 (as `EventsModel`).
using ImageEventEntries = std::array<std::string, kScriptEventCount>;

struct ImageModel {
    std::string source;    // "Image principale:", required
    std::string lowSource; // "Image rapide:" (LOWSRC)
    std::string border = "0";
    std::string width = "0"; // empty or "0" writes no WIDTH
    std::string height = "0";
    std::string vspace; // empty or "1" writes nothing
    std::string hspace;
    std::string name; // written through MakeIdentifier
    std::string alt;
    ImageAlign align = ImageAlign::Bottom;
    bool isMap = false; // "Image en coordonnées (CGI)"
    VideoExtension video;
    ImageEventEntries events;
    // The attributes the dialog has no field for, as written (each with a
    // leading blank), written back after its own so that nothing is lost.
    std::string otherAttributes;
    bool operator==(const ImageModel&) const = default;
};

// The field lengths.
inline constexpr int kImagePathLimit = 256;
inline constexpr int kImageBorderLimit = 3;
inline constexpr int kImageSizeLimit = 4;
inline constexpr int kImageSpaceLimit = 4;
inline constexpr int kImageTextLimit = 256;
inline constexpr int kImageSizeMax = 9999;
inline constexpr int kImageBorderMax = 999;

// The events the image offers in the event dialog, by attribute name.
inline constexpr std::array<std::string_view, 19> kImageEvents = {"onError",
                                                                  "onAbort",
                                                                  "onLoad",
                                                                  "onKeydown",
                                                                  "onKeypress",
                                                                  "onKeyUp",
                                                                  "onAfterUpdate",
                                                                  "onBeforeUpdate",
                                                                  "onBlur",
                                                                  "onClick",
                                                                  "onDblClick",
                                                                  "onFocus",
                                                                  "onHelp",
                                                                  "onMouseDown",
                                                                  "onMouseMove",
                                                                  "onMouseOut",
                                                                  "onMouseOver",
                                                                  "onMouseUp",
                                                                  "onReadyStateChange"};

// Message 40: OK with an empty main image.
extern const char* const kImagePathNeeded;

// The tag: « <IMG SRC="S"[ LOWSRC="Q"] BORDER=B[ WIDTH=W][ HEIGHT=H]
// [ NAME="N"][ ALT="A"][ HSPACE=X][ VSPACE=Y][ ALIGN=V][ DYNSRC="D" LOOP=L
// [ START=MOUSEOVER][ CONTROLS]][ ISMAP]EVENTS>», or for a form image the
// same after « <INPUT TYPE="image"» without the video and ISMAP parts.
// A double quote or ">" inside a quoted value is written as "&quot;" or
// "&gt;", so that the tag stays one tag and can be read back; sizes and
// spaces that are not numbers (N, or N% for the sizes) and a name without
// any identifier character are left out.
// The HTML5 style writes ALT always (empty for a decoration) and the
// border, spaces and alignment as CSS.
std::string ImageTag(const ImageModel& model, bool formImage,
                     WritingStyle style = WritingStyle::Classic);

// An IMG tag or form image tag read back; absent attributes give the
// defaults of "Effacer tout" (border "0", sizes "0", alignment "En bas").
// Attributes may stand on several lines. Attribute names and flag words
// inside quoted values (an ALT text saying "ISMAP") are not taken for
// attributes. The reading never fails.
// In the HTML5 style the style declarations that an image attribute says
// exactly fill its field too; the classic style keeps the style as written.
ImageModel ReadImageTag(std::string_view tagText, WritingStyle style = WritingStyle::Classic);

// The image commands' preparation: `tagText` is cleared; when the selection
// holds an IMG tag (for `formImage`, an INPUT of type image) ended by ">",
// the selection and `tagText` become that tag, which OK replaces (true).
// Otherwise the selection collapses to its start and `tagText` stays empty.
bool PrepareImageCommand(EditBuffer& buffer, std::string& tagText, bool formImage);

// "Bordure:": digits stay; empty, negative or unreadable gives "0"; above
// 999 gives "999".
std::string NormalizeBorder(std::string_view text);

// "Largeur:" and "Hauteur:": empty stays empty (nothing is written); digits,
// optionally followed by "%", stay, above 9999 becoming 9999; a negative or
// unreadable entry becomes the picture's own size `natural` ("0" without a
// picture).
std::string NormalizeImageSize(std::string_view text, int natural);

// The video's "Répétition:" as the record keeps it: "-1" and numbers from 1
// stay; anything else (0, empty, unreadable) plays once.
int VideoLoopFromText(std::string_view text);

// "OK": message 40 for an empty main image, question 75 for a main or quick
// image that names no existing file (No keeps the dialog open). In the
// HTML5 style an empty alternative text is asked about first: Yes writes
// the image as a decoration (alt=""), No keeps the dialog open for a text.
bool ConfirmImageFields(Prompt& prompt, std::string_view documentName, const ImageModel& model,
                        WritingStyle style = WritingStyle::Classic);
extern const char* const kDecorativeImageQuestion;

// Writes the tag into the document as one undo step (`UndoReplaceTag` when
// it replaces the selected old tag, else `UndoInsert`), a form image
// followed by CR LF. The caret ends after the inserted text; the result is
// where that text starts, so that a form image can then be wrapped in a form.
int InsertImageTag(EditorDocument& document, const std::string& tag, bool formImage, bool replaces);

} // namespace qm
