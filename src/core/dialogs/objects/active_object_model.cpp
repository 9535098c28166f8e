/*
 * Builds and reads back the ActiveX dialog's OBJECT element. ObjectStartTag writes the model's
 * attributes in a fixed order, with event attributes and the carried-through unknown attributes
 * last; ObjectLines adds the parameters and kept body lines. ReadActiveObject reverses this: it
 * parses the start tag with TagAttributes and the body with ReadElementParameters. It also lists
 * every attribute it handled as known, so the rest survive in otherAttributes. ConfirmActiveObject
 * lets OK through only with a class id.
 */
#include "dialogs/objects/active_object_model.h"

#include "dialogs/objects/object_element.h"
#include "platform/prompt.h"
#include "text/entities.h"
#include "text/tag_attributes.h"

#include <array>

namespace qm {

const char* const kObjectClassIdNeeded = "Veuillez sp\xe9"
                                         "cifier la classe identificatrice (CLASS ID) de l'objet.";

namespace {

// Serves as both lists given to OfferEvents, and is also used by ReadEventEntries and the known
// list. An event added here is therefore offered, read back, and kept out of otherAttributes.
constexpr std::array<std::string_view, 17> kObjectEvents = {
    "onAfterUpdate",     "onBeforeUpdate", "onBlur",      "onClick",
    "onDblClick",        "onFocus",        "onHelp",      "onKeyDown",
    "onKeyPress",        "onKeyUp",        "onLoad",      "onMouseDown",
    "onMouseMove",       "onMouseOut",     "onMouseOver", "onMouseUp",
    "onReadyStateChange"};

} // namespace

void OfferObjectEvents(EventsModel& events) {
    OfferEvents(events, kObjectEvents, kObjectEvents);
}

std::string ObjectStartTag(const ActiveObjectModel& m) {
    std::string tag = "<OBJECT";
    tag += OptionalQuoted("CODEBASE", m.codeBase);
    tag += OptionalQuoted("CODETYPE", m.codeType);
    tag += OptionalQuoted("TYPE", m.type);
    tag += OptionalQuoted("CLASSID", m.classId);
    tag += OptionalQuoted("STANDBY", m.standby);
    // The name goes through MakeIdentifier when written, but ReadActiveObject stores it as found.
    tag += OptionalQuoted("NAME", MakeIdentifier(m.name));
    tag += OptionalQuoted("DATA", m.data);
    tag += ObjectAlignAttribute(m.align);
    tag += OptionalNumber("WIDTH", NormalizeObjectNumber(m.width));
    tag += OptionalNumber("HEIGHT", NormalizeObjectNumber(m.height));
    tag += OptionalNumber("HSPACE", NormalizeObjectNumber(m.hspace));
    tag += OptionalNumber("VSPACE", NormalizeObjectNumber(m.vspace));
    // A border of "0" is left out; any other value, empty included, goes to OptionalNumber like
    // the other numbers.
    if (const std::string border = NormalizeObjectNumber(m.border); border != "0")
        tag += OptionalNumber("BORDER", border);
    // NOTAB and TABINDEX exclude each other: with noTab set, a filled-in tab index is not written.
    if (m.noTab)
        tag += " NOTAB";
    else
        tag += OptionalNumber("TABINDEX", NormalizeObjectNumber(m.tabIndex));
    if (m.declare)
        tag += " DECLARE";
    return tag + EventAttributesOf(m.events) + m.otherAttributes + ">";
}

ElementLines ObjectLines(const ActiveObjectModel& model) {
    return ParameterElementLines(ObjectStartTag(model), model.parameters, model.otherContent,
                                 "</OBJECT>");
}

ActiveObjectModel ReadActiveObject(std::string_view element) {
    const std::string tag(ElementStartTag(element));
    const TagAttributes attributes(tag);
    ActiveObjectModel m;
    m.codeBase = attributes.Value(" CODEBASE=");
    m.codeType = attributes.Value(" CODETYPE=");
    m.type = attributes.Value(" TYPE=");
    m.classId = attributes.Value(" CLASSID=");
    m.standby = attributes.Value(" STANDBY=");
    m.name = attributes.Value(" NAME=");
    m.data = attributes.Value(" DATA=");
    m.align = ObjectAlignFromValue(attributes.Value(" ALIGN="));
    m.width = NormalizeObjectNumber(attributes.Value(" WIDTH="));
    m.height = NormalizeObjectNumber(attributes.Value(" HEIGHT="));
    m.hspace = NormalizeObjectNumber(attributes.Value(" HSPACE="));
    m.vspace = NormalizeObjectNumber(attributes.Value(" VSPACE="));
    m.border = NormalizeObjectNumber(attributes.Value(" BORDER="));
    m.tabIndex = NormalizeObjectNumber(attributes.Value(" TABINDEX="));
    m.noTab = attributes.Has("NOTAB");
    m.declare = attributes.Has("DECLARE");
    m.events = ReadEventEntries(tag, kObjectEvents);
    // Number attributes count as known only as HeldNumberAttributes decides. The names added below
    // are always known, so they never reappear in otherAttributes.
    std::vector<std::string_view> known = HeldNumberAttributes(
        attributes, {"WIDTH", "HEIGHT", "HSPACE", "VSPACE", "BORDER", "TABINDEX"});
    known.insert(known.end(), {"CODEBASE", "CODETYPE", "TYPE", "CLASSID", "STANDBY", "NAME",
                               "DATA", "ALIGN", "NOTAB", "DECLARE"});
    known.insert(known.end(), kObjectEvents.begin(), kObjectEvents.end());
    m.otherAttributes = attributes.UnknownText(known);
    // Parameters go into the list the dialog edits. Any other body lines are kept as otherContent
    // and written back by ObjectLines.
    ElementContent content = ReadElementParameters(element, "</OBJECT>");
    m.parameters.SetEntries(std::move(content.parameters));
    m.otherContent = std::move(content.otherLines);
    return m;
}

bool ConfirmActiveObject(Prompt& prompt, const ActiveObjectModel& model) {
    if (!model.classId.empty())
        return true;
    prompt.Message(kObjectClassIdNeeded, MessageIcon::Information);
    return false;
}

} // namespace qm
