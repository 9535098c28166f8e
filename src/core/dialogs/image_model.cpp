#include "dialogs/image_model.h"

#include "dialogs/source_file_check.h"
#include "editor/edit_buffer.h"
#include "editor/editor_document.h"
#include "editor/undo_ring.h"
#include "platform/prompt.h"
#include "base/ansi_case.h"
#include "text/attribute_readers.h"
#include "text/entities.h"
#include "text/presentational_css.h"
#include "text/quoted_value.h"
#include "text/start_tag_builder.h"
#include "text/tag_attributes.h"
#include "text/tag_reedit.h"

#include <algorithm>

namespace qm {

const char* const kImagePathNeeded = "Veuillez sp\xe9"
                                     "cifier un chemin d'acc\xe8s \xe0 votre "
                                     "fichier image.";

namespace {

constexpr std::string_view kFormImageStart = "<INPUT TYPE=\"image\"";

bool AllDigits(std::string_view text) {
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// The unquoted values are numbers; anything else read from a hand-written
// tag (such as «WIDTH=ALT=») would spill into the attributes after it.
bool IsNumberValue(std::string_view text, bool percentAllowed) {
    if (percentAllowed && !text.empty() && text.back() == '%')
        text.remove_suffix(1);
    return AllDigits(text);
}

// The leading number of a run of digits, capped at `max`.
int CappedNumber(std::string_view digits, int max) {
    int value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        if (value > max)
            return max;
    }
    return value;
}

ImageAlign AlignOf(std::string_view value) {
    const std::string upper = AnsiUpperCase(value);
    // Searched in this order so that ABSMIDDLE is not taken for MIDDLE nor
    // TEXTTOP for TOP.
    constexpr std::pair<std::string_view, ImageAlign> order[] = {
        {"ABSMIDDLE", ImageAlign::AbsMiddle}, {"MIDDLE", ImageAlign::Middle},
        {"TEXTTOP", ImageAlign::TextTop},     {"TOP", ImageAlign::Top},
        {"LEFT", ImageAlign::Left},           {"RIGHT", ImageAlign::Right},
        {"ABSBOTTOM", ImageAlign::AbsBottom}, {"BASELINE", ImageAlign::Baseline}};
    for (const auto& [word, align] : order)
        if (upper.find(word) != std::string::npos)
            return align;
    return ImageAlign::Bottom;
}

// The first "<IMG" followed by a blank, tab or line end, or npos.
std::size_t FindImageStart(const std::string& upper) {
    for (std::size_t at = upper.find("<IMG"); at != std::string::npos;
         at = upper.find("<IMG", at + 1)) {
        const char next = at + 4 < upper.size() ? upper[at + 4] : '\0';
        if (next == ' ' || next == '\t' || next == '\r' || next == '\n')
            return at;
    }
    return std::string::npos;
}

std::size_t FindFormImageStart(const std::string& upper) {
    const std::size_t quoted = upper.find("<INPUT TYPE=\"IMAGE\"");
    return quoted != std::string::npos ? quoted : upper.find("<INPUT TYPE=IMAGE");
}

} // namespace

std::string ImageTag(const ImageModel& m, bool formImage, WritingStyle style) {
    constexpr ClassicQuotes kQuoted = ClassicQuotes::Escaped;
    StartTagBuilder tag(style, formImage ? "INPUT" : "IMG");
    if (formImage) tag.Attribute("TYPE", "image", ClassicQuotes::Plain);
    tag.Attribute("SRC", m.source, kQuoted);
    if (!m.lowSource.empty())
        tag.Attribute("LOWSRC", m.lowSource, kQuoted);
    tag.Presentation("BORDER", NormalizeBorder(m.border));
    if (IsNumberValue(m.width, true) && m.width != "0")
        tag.Attribute("WIDTH", m.width);
    if (IsNumberValue(m.height, true) && m.height != "0")
        tag.Attribute("HEIGHT", m.height);
    // A name of punctuation only has no identifier left: no NAME="".
    if (const std::string name = MakeIdentifier(m.name); !name.empty())
        tag.Attribute("NAME", name, kQuoted);
    // HTML5 always says what the picture is for; "" marks a decoration.
    if (!m.alt.empty() || style == WritingStyle::Html5)
        tag.Attribute("ALT", m.alt, kQuoted);
    if (IsNumberValue(m.hspace, false) && m.hspace != "1")
        tag.Presentation("HSPACE", m.hspace);
    if (IsNumberValue(m.vspace, false) && m.vspace != "1")
        tag.Presentation("VSPACE", m.vspace);
    if (m.align != ImageAlign::Bottom)
        tag.Presentation("ALIGN", kImageAlignValues[static_cast<int>(m.align)]);
    if (!formImage) {
        if (!m.video.source.empty()) {
            tag.Attribute("DYNSRC", m.video.source, kQuoted);
            tag.Attribute("LOOP", std::to_string(m.video.loop));
            if (m.video.start == 1)
                tag.Attribute("START", "MOUSEOVER");
            if (m.video.controls)
                tag.Flag("CONTROLS");
        }
        if (m.isMap)
            tag.Flag("ISMAP");
    }
    EventsModel events;
    events.entries = m.events;
    tag.Carried(EventAttributes(events) + m.otherAttributes);
    return tag.Text();
}

ImageModel ReadImageTag(std::string_view tagText, WritingStyle style) {
    const TagAttributes attrs{style == WritingStyle::Html5 ? TagWithPresentationFromStyle(tagText)
                                                           : std::string(tagText)};
    ImageModel m;
    m.border = attrs.Value("BORDER=");
    if (m.border.empty())
        m.border = "0";
    m.vspace = attrs.Value("VSPACE=");
    m.hspace = attrs.Value("HSPACE=");
    // " SRC=" with its blank, so that LOWSRC= and DYNSRC= are never taken
    // for the main picture.
    m.source = attrs.Value(" SRC=");
    m.lowSource = attrs.Value("LOWSRC=");
    m.video.source = attrs.Value(" DYNSRC=");
    // A video without LOOP plays once and stops: its count reads as 0. An
    // image without video keeps the default for a video added later.
    if (attrs.ValueIs("LOOP", "-1"))
        m.video.loop = -1;
    else if (const int loop = attrs.Number("LOOP="); loop >= 0)
        m.video.loop = loop;
    else if (!m.video.source.empty())
        m.video.loop = 0;
    m.video.controls = attrs.Has("CONTROLS");
    m.video.start = attrs.ValueIs("START", "MOUSEOVER") ? 1 : 0;
    m.width = attrs.Value("WIDTH=");
    if (m.width.empty())
        m.width = "0";
    m.height = attrs.Value("HEIGHT=");
    if (m.height.empty())
        m.height = "0";
    m.name = attrs.Value(" NAME=");
    m.alt = attrs.Value("ALT=");
    if (attrs.Has(" ALIGN="))
        m.align = AlignOf(attrs.Value(" ALIGN="));
    m.isMap = attrs.Has("ISMAP");
    for (std::string_view event : kImageEvents)
        m.events[ScriptEventNumber(event) - 1] = attrs.EventText(event);
    std::vector<std::string_view> known = {"SRC",  "LOWSRC", "BORDER", "WIDTH", "HEIGHT",
                                           "NAME", "ALT",    "HSPACE", "VSPACE", "ALIGN"};
    // A form's image button writes its own TYPE="image" but neither the
    // video nor ISMAP: those it carries as written.
    if (SameAttributeName(attrs.TagName(), "INPUT"))
        known.push_back("TYPE");
    else
        known.insert(known.end(), {"DYNSRC", "LOOP", "START", "CONTROLS", "ISMAP"});
    known.insert(known.end(), kImageEvents.begin(), kImageEvents.end());
    m.otherAttributes = attrs.UnknownText(known);
    return m;
}

bool PrepareImageCommand(EditBuffer& buffer, std::string& tagText, bool formImage) {
    tagText.clear();
    if (!buffer.HasSelection())
        return false;
    const int start = buffer.SelStart();
    // Positions are found in the document's own bytes; the dialog gets the
    // element as program text.
    const std::string selected = buffer.SelectedText();
    const std::string upper = AnsiUpperCase(selected);
    const std::size_t open = formImage ? FindFormImageStart(upper) : FindImageStart(upper);
    // The tag ends at its first ">" outside a quoted value: a script may compare with ">".
    const std::size_t end = open == std::string::npos ? open : StartTagEnd(selected, open);
    if (end == std::string::npos) {
        buffer.SetSelection(start, 0);
        return false;
    }
    buffer.SetSelection(start + static_cast<int>(open), static_cast<int>(end - open));
    CopySelectionToTagText(buffer, tagText);
    return true;
}

std::string NormalizeBorder(std::string_view text) {
    if (!AllDigits(text))
        return "0";
    // Written as a plain number, so that leading zeros cannot push it past
    // the field's three digits.
    return std::to_string(std::min(CappedNumber(text, kImageBorderMax + 1), kImageBorderMax));
}

std::string NormalizeImageSize(std::string_view text, int natural) {
    if (text.empty())
        return {};
    const bool percent = text.back() == '%';
    const std::string_view digits = percent ? text.substr(0, text.size() - 1) : text;
    if (!AllDigits(digits))
        return std::to_string(natural > 0 ? natural : 0);
    return std::to_string(std::min(CappedNumber(digits, kImageSizeMax + 1), kImageSizeMax)) +
           (percent ? "%" : "");
}

int VideoLoopFromText(std::string_view text) {
    if (text == "-1")
        return -1;
    if (!AllDigits(text))
        return 1;
    const int loop = CappedNumber(text, kImageSizeMax);
    return loop > 0 ? loop : 1;
}

const char* const kDecorativeImageQuestion =
    "Le texte de remplacement de l'image est vide. Est-ce une image d\xe9" "corative, "
    "que les lecteurs d'\xe9" "cran peuvent passer (alt=\"\") ? Non : revenir au dialogue "
    "pour d\xe9" "crire l'image.";

bool ConfirmImageFields(Prompt& prompt, std::string_view documentName, const ImageModel& model,
                        WritingStyle style) {
    if (model.source.empty()) {
        prompt.Message(kImagePathNeeded, MessageIcon::Information);
        return false;
    }
    if (style == WritingStyle::Html5 && model.alt.empty() &&
        prompt.Ask(kDecorativeImageQuestion, Buttons::YesNo, MessageIcon::Question) != Answer::Yes)
        return false;
    return ConfirmSourceFile(prompt, documentName, model.source) &&
           ConfirmSourceFile(prompt, documentName, model.lowSource);
}

int InsertImageTag(EditorDocument& document, const std::string& tag, bool formImage,
                   bool replaces) {
    const UndoKind kind = replaces ? UndoReplaceTag : UndoInsert;
    const int start = document.Memo1().SelStart();
    document.InsertProgramMarkup(formImage ? tag + "\r\n" : tag, {}, kind, true, true);
    return start;
}

} // namespace qm
