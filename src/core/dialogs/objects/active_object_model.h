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

// The ActiveX object dialog (`TActiveFrm`): the OBJECT element with its
// parameters, its re-reading and the check of its OK.
struct ActiveObjectModel {
    std::string codeBase; // "Base URL du code:"
    std::string codeType; // "Type de code:"
    std::string type;     // "Type de média:"
    std::string classId;  // "Classe ID:", required
    std::string standby;  // "Message:"
    ObjectAlign align = ObjectAlign::Left;
    std::string name; // written through MakeIdentifier
    std::string data; // "Données:"
    std::string width = "320";
    std::string height = "240";
    std::string hspace;
    std::string vspace;
    std::string border = "0"; // empty or 0 writes nothing
    std::string tabIndex;     // "Ordre de l'objet:", not written with NOTAB
    bool noTab = false;       // "Exclure de l'ordre"
    bool declare = false;     // "Déclarer l'objet"
    ParameterList parameters;
    std::vector<std::string> otherContent;
    EventEntries events;
    std::string otherAttributes; // the start tag's others, as written, carried through
    bool operator==(const ActiveObjectModel&) const = default;
};

extern const char* const kObjectClassIdNeeded;

// The events the object offers in the event dialog, all marked Explorer.
void OfferObjectEvents(EventsModel& events);

// « <OBJECT[ CODEBASE=".."][ CODETYPE=".."][ TYPE=".."][ CLASSID=".."]
// [ STANDBY=".."][ NAME=".."][ DATA=".."][ ALIGN=V][ WIDTH=W][ HEIGHT=H]
// [ HSPACE=X][ VSPACE=Y][ BORDER=B][ NOTAB| TABINDEX=T][ DECLARE]EVENTS>».
std::string ObjectStartTag(const ActiveObjectModel& model);

// The start tag, the parameters and kept content after two blanks, and
// "</OBJECT>", each ended by CR LF.
ElementLines ObjectLines(const ActiveObjectModel& model);

// An OBJECT element read back; absent attributes empty their field (the
// border too). Never fails.
ActiveObjectModel ReadActiveObject(std::string_view element);

// "OK": the message for an empty class id; false keeps the dialog open.
bool ConfirmActiveObject(Prompt& prompt, const ActiveObjectModel& model);

} // namespace qm
