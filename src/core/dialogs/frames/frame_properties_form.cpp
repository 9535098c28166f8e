#include "dialogs/frames/frame_properties_form.h"

#include "dialogs/source_file_check.h"
#include "dialogs/table/table_number_boxes.h"
#include "platform/prompt.h"
#include "text/entities.h"

#include <algorithm>
#include <optional>

namespace qm {

const char* const kFrameSourceAndNameNeeded =
    "Veuillez sp\xe9"
    "cifier un FICHIER SOURCE et un NOM IDENTIFICATEUR au cadre.";

FrameDialogParts PartsOf(FrameDialogMode mode) {
    switch (mode) {
    case FrameDialogMode::Frame:
        return {.framePages = true, .noResize = true, .borderColour = true, .fixedSize = true};
    case FrameDialogMode::FloatingFrame:
        return {.framePages = true, .floatingPlacement = true};
    case FrameDialogMode::Frameset:
        break;
    }
    return {.framesetPage = true};
}

const char* FrameDialogTitle(FrameDialogMode mode) {
    switch (mode) {
    case FrameDialogMode::Frame:
        return "Propri\xe9t\xe9s du cadre";
    case FrameDialogMode::FloatingFrame:
        return "Propri\xe9t\xe9s du cadre unique";
    case FrameDialogMode::Frameset:
        break;
    }
    return "Propri\xe9t\xe9s additionnelles des cadres";
}

const char* FrameDialogDescription(FrameDialogMode mode) {
    return mode == FrameDialogMode::FloatingFrame
               ? "Un cadre unique est une fen\xeatre contenant un document."
               : "";
}

namespace {

// An empty box for 0: sizes and spaces of 0 are not written.
std::string BoxOf(int value) {
    return value == 0 ? std::string() : std::to_string(value);
}

std::string InRangeOrEmpty(std::string_view text, int maximum) {
    const std::optional<int> value = ReadBoxNumber(text);
    if (!value || *value < 1 || *value > maximum)
        return {};
    return std::to_string(*value);
}

std::string MarginText(std::string_view text, const char* fallback) {
    const std::optional<int> value = ReadBoxNumber(text);
    if (!value || *value < 0)
        return fallback;
    return std::to_string(std::min(*value, kMarginMax));
}

int NumberOf(const std::string& boxText) {
    return ReadBoxNumber(boxText).value_or(0);
}

} // namespace

FrameFieldTexts FieldTextsOf(const TFrameProperties& frame) {
    FrameFieldTexts texts;
    texts.src = frame.Src;
    texts.name = frame.Name;
    texts.scrolling = frame.Scrolling;
    texts.marginHeight = std::to_string(frame.MarginHeight);
    texts.marginWidth = std::to_string(frame.MarginWidth);
    texts.noResize = frame.NoResize;
    texts.frameBorder = frame.FrameBorder;
    texts.borderColour = frame.BorderColor;
    texts.fixedWidth = BoxOf(frame.FixedWidth);
    texts.fixedHeight = BoxOf(frame.FixedHeight);
    texts.width = BoxOf(frame.Width);
    texts.widthPercent = frame.WidthPercent;
    texts.height = BoxOf(frame.Height);
    texts.heightPercent = frame.HeightPercent;
    texts.vspace = BoxOf(frame.VSpace);
    texts.hspace = BoxOf(frame.HSpace);
    texts.align = frame.Align;
    texts.frameSpacing = std::to_string(frame.FrameSpacing);
    texts.border = std::to_string(frame.Border);
    return texts;
}

std::string MarginHeightText(std::string_view text) {
    return MarginText(text, "16");
}

std::string MarginWidthText(std::string_view text) {
    return MarginText(text, "10");
}

std::string FixedSizeText(std::string_view text) {
    return InRangeOrEmpty(text, kFrameSizeMax);
}

std::string FloatingSizeText(std::string_view text, bool percent) {
    return SizeBoxText(text, percent);
}

std::string SpaceText(std::string_view text) {
    return InRangeOrEmpty(text, kFrameSizeMax);
}

std::string FrameSpacingText(std::string_view text) {
    const std::optional<int> value = ReadBoxNumber(text);
    return value ? std::to_string(*value) : "2";
}

std::string FramesetBorderText(std::string_view text) {
    const std::optional<int> value = ReadBoxNumber(text);
    return value && *value >= 0 ? std::to_string(*value) : "8";
}

FrameFieldTexts NormalizedFieldTexts(FrameFieldTexts texts) {
    texts.marginHeight = MarginHeightText(texts.marginHeight);
    texts.marginWidth = MarginWidthText(texts.marginWidth);
    texts.fixedWidth = FixedSizeText(texts.fixedWidth);
    texts.fixedHeight = FixedSizeText(texts.fixedHeight);
    texts.width = FloatingSizeText(texts.width, texts.widthPercent);
    texts.height = FloatingSizeText(texts.height, texts.heightPercent);
    texts.vspace = SpaceText(texts.vspace);
    texts.hspace = SpaceText(texts.hspace);
    texts.frameSpacing = FrameSpacingText(texts.frameSpacing);
    texts.border = FramesetBorderText(texts.border);
    return texts;
}

void StoreFieldTexts(const FrameFieldTexts& typed, FrameDialogMode mode, TFrameProperties& frame) {
    const FrameFieldTexts texts = NormalizedFieldTexts(typed);
    const FrameDialogParts parts = PartsOf(mode);
    frame.FrameBorder = texts.frameBorder;
    if (parts.framesetPage) {
        frame.FrameSpacing = NumberOf(texts.frameSpacing);
        frame.Border = NumberOf(texts.border);
        frame.BorderColor = texts.borderColour;
        return;
    }
    frame.Src = texts.src;
    frame.Name = texts.name;
    frame.Scrolling = texts.scrolling;
    frame.MarginHeight = NumberOf(texts.marginHeight);
    frame.MarginWidth = NumberOf(texts.marginWidth);
    if (parts.noResize)
        frame.NoResize = texts.noResize;
    if (parts.borderColour)
        frame.BorderColor = texts.borderColour;
    if (parts.fixedSize) {
        frame.FixedWidth = NumberOf(texts.fixedWidth);
        frame.FixedHeight = NumberOf(texts.fixedHeight);
    }
    if (parts.floatingPlacement) {
        frame.Width = NumberOf(texts.width);
        frame.WidthPercent = texts.widthPercent;
        frame.Height = NumberOf(texts.height);
        frame.HeightPercent = texts.heightPercent;
        frame.VSpace = NumberOf(texts.vspace);
        frame.HSpace = NumberOf(texts.hspace);
        frame.Align = texts.align;
    }
}

bool AcceptFrameFields(FrameFieldTexts& texts, FrameDialogMode mode, Prompt& prompt,
                       std::string_view documentName) {
    if (PartsOf(mode).framesetPage)
        return true;
    texts.name = MakeIdentifier(texts.name);
    if (texts.src.empty() || texts.name.empty()) {
        prompt.Message(kFrameSourceAndNameNeeded, MessageIcon::Information);
        return false;
    }
    return ConfirmSourceFile(prompt, documentName, texts.src);
}

} // namespace qm
