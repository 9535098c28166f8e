#pragma once

#include "dialogs/element_insertion.h"
#include "dialogs/objects/object_fields.h"
#include "dialogs/objects/parameter_list.h"
#include "dialogs/text/text_events.h"

#include <string>
#include <string_view>
#include <vector>

namespace qm {

class Prompt;

// The Java applet dialog (`TAppletFrm`): the APPLET element with its
// parameters, its re-reading and the check of its OK.
struct AppletModel {
    std::string codeBase; // "Base URL du code:"
    std::string code;     // "Code:", required
    std::string alt;      // "Texte alternatif:"
    std::string name;     // "Nom identificateur:", written through MakeIdentifier
    ObjectAlign align = ObjectAlign::Left;
    std::string width = "320"; // empty writes no WIDTH
    std::string height = "240";
    std::string vspace;
    std::string hspace;
    bool mayScript = false; // "Accès JavaScript"
    ParameterList parameters;
    std::vector<std::string> otherContent; // kept from a re-read element
    EventEntries events;
    std::string otherAttributes; // the start tag's others, as written, carried through
    bool operator==(const AppletModel&) const = default;
};

extern const char* const kAppletCodeNeeded;

// The events the applet offers in the event dialog, all marked Explorer.
void OfferAppletEvents(EventsModel& events);

// « <APPLET[ CODEBASE="B"] CODE="C"[ ALT="A"][ NAME="N"][ ALIGN=V][ WIDTH=W]
// [ HEIGHT=H][ HSPACE=X][ VSPACE=Y][ MAYSCRIPT]EVENTS>».
std::string AppletStartTag(const AppletModel& model);

// The element as it is written: the start tag, each parameter after two
// blanks, the kept content likewise, and "</APPLET>", each ended by CR LF.
ElementLines AppletLines(const AppletModel& model);

// An APPLET element read back. Absent attributes empty their field; an
// element without its end tag gives its parameters up to the end of the
// text. Never fails.
AppletModel ReadApplet(std::string_view element);

// The page the preview "Esquisse" shows, one piece a line: "<HTML><BODY>",
// the start tag, the parameters and "</APPLET></BODY></HTML>". Its file
// name beside the document.
std::string AppletPreviewPage(const AppletModel& model);
inline constexpr const char* kAppletPreviewFile = "prvw0002.htm";

// "OK": the message for an empty code, then question 75 when the code
// (under its code base) names no existing file; false keeps the dialog open.
bool ConfirmApplet(Prompt& prompt, std::string_view documentName, const AppletModel& model);

} // namespace qm
