#pragma once

#include <span>
#include <string_view>

namespace qm {

// The ready-made JavaScript effects of the generators dialog
// (`TJavaScriptsFrm`). Each opens the dialog on its own page.
enum class GeneratorKind {
    Banner,         // scrolling banner
    TimeDate,       // time or date
    UrlList,        // menu of web addresses
    GradientText,   // gradient text
    ImageSelection, // image chosen from a list
    LinkImages,     // alternative images on a link
    Bubble,         // explanatory bubble
    NewsBox,        // news box
    Advertisements, // rotating advertisements
    Flash,          // screen flash
    Password,       // password form
};

struct GeneratorKindInfo {
    GeneratorKind kind;
    std::string_view menuEntry;      // the menu action's object name
    std::string_view menuCaption;    // the "&JavaScript" menu's text
    std::string_view paletteCaption; // the element palette's text
    std::string_view title;          // the dialog's window title
    std::string_view pageCaption;    // the caption of the dialog's one page
    std::string_view helpTopic;      // the "&Aide" page: aide/qmark/TOPIC.html
    // The bubble wraps the selection; every other effect goes in at the
    // start of the selection, which is collapsed before the dialog opens.
    bool wrapsSelection = false;
};

// Every effect, in menu order. Texts are Windows-1252.
std::span<const GeneratorKindInfo> GeneratorKinds();
const GeneratorKindInfo& GeneratorKindOf(GeneratorKind kind);

} // namespace qm

namespace qm {

// The longest text a generator's text field takes.
inline constexpr int kGeneratorTextLimit = 256;

// The sample text the banner and gradient text pages start with.
inline constexpr std::string_view kGeneratorSampleText =
    "Ce texte est l'esquisse de votre r\xe9sultat.";

} // namespace qm
