#pragma once

#include "dialogs/text/text_events.h"
#include "editor/display_styles.h"

#include <span>
#include <string>
#include <string_view>

namespace qm {

// The body dialog (`TBodyFrm`): the BODY start tag of a page, its colours
// with the two browsers' default schemes, its writing and its re-reading.

// The default colours follow one browser: Netscape's white background and
// navy links, or Explorer's silver background and blue links.
enum class BodyScheme { Netscape, Explorer };

struct BodyModel {
    std::string background;               // "Papier peint:", a picture reference
    ColourValue backColour = 0xFFFFFF;    // "Arrière-plan:"
    ColourValue textColour = 0x000000;    // "Texte:"
    ColourValue linkColour = 0x800000;    // "Lien:" (#000080, red in the low byte)
    ColourValue activeColour = 0x0000FF;  // "Lien actif:" (#FF0000)
    ColourValue visitedColour = 0x800080; // "Lien visité:" (#800080)
    std::string leftMargin = "10";        // "Marge de gauche:", may be empty
    std::string topMargin = "20";         // "Marge du haut:", may be empty
    bool fixedBackground = false;         // "Arrière-plan figé"
    bool scrollBar = true;                // "Barre de déroulement visible"
    BodyScheme scheme = BodyScheme::Netscape;
    EventEntries events;
    std::string otherAttributes; // as written, carried through (id, class, style, ...)
    bool operator==(const BodyModel&) const = default;
};

// "&Effacer" and a page without a body tag: every field back to its default,
// the colours of `scheme`.
BodyModel DefaultBody(BodyScheme scheme);

// Choosing the other scheme changes only the colours still at the old
// scheme's default (background white <-> silver, link navy <-> blue).
void SwitchBodyScheme(BodyModel& model, BodyScheme scheme);

// A margin box: digits only, 0..9999; a value below 1 shows "0"; an empty
// box stays empty.
std::string NormalizeBodyMargin(std::string_view text);

// « <BODY[ BACKGROUND="PICTURE"] BGCOLOR="#RRGGBB" TEXT=".." LINK=".."
// VLINK=".." ALINK=".."[ BGPROPERTIES=FIXED][ SCROLL=no][ LEFTMARGIN=N]
// [ TOPMARGIN=N]EVENTS>»: the colours always, the margins unless empty or at
// their defaults 10 and 20.
std::string BodyStartTag(const BodyModel& model);

// The page the dialog's "Esquisse" shows: the background, text and link
// colours on sample texts.
std::string BodyPreviewHtml(const BodyModel& model);

// A body tag read back (its text from "<BODY" to its ">", any case, lines
// joined or not): absent attributes keep their defaults, a colour reads as
// HtmlColorToColor reads it (one of the sixteen names such as white keeps
// its colour rather than turning black on OK; anything else is black), the
// page events come back into `events` and every other attribute into
// `otherAttributes`, written back after the dialog's own. Never fails.
BodyModel ReadBody(std::string_view tagText);

// The page events the event dialog offers for a body.
void OfferBodyEvents(EventsModel& events);
std::span<const std::string_view> BodyEventNames();

} // namespace qm
