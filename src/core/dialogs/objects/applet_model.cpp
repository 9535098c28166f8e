/*
 * Builds and reads back the applet dialog's APPLET element, in the same way as the OBJECT element.
 * AppletStartTag writes the known attributes, then the events and the carried-through unknown
 * ones; AppletLines adds the parameters and kept body lines. ReadApplet parses these back and
 * keeps unhandled attributes. AppletPreviewPage wraps the tag and parameters in a minimal page,
 * and ConfirmApplet requires a code and passes the file it names to ConfirmSourceFile.
 */
#include "dialogs/objects/applet_model.h"

#include "dialogs/objects/object_element.h"
#include "dialogs/source_file_check.h"
#include "platform/prompt.h"
#include "text/entities.h"
#include "text/quoted_value.h"
#include "text/tag_attributes.h"

#include <array>

namespace qm {

const char* const kAppletCodeNeeded = "Veuillez sp\xe9"
                                      "cifier le CODE de votre applet.";

namespace {

constexpr std::array<std::string_view, 4> kAppletEvents = {"onAfterUpdate", "onBeforeUpdate",
                                                           "onHelp", "onKeyDown"};

// The file the code names: under its code base when that is a folder.
std::string CodeReference(const AppletModel& model) {
    // With no code base, the code is used as is. Otherwise a separator is added only if missing,
    // so "classes" and "classes/" both give "classes/Ticker.class" for code "Ticker.class".
    if (model.codeBase.empty())
        return model.code;
    std::string base = model.codeBase;
    if (!base.ends_with('/') && !base.ends_with('\\'))
        base += '/';
    return base + model.code;
}

} // namespace

void OfferAppletEvents(EventsModel& events) {
    OfferEvents(events, kAppletEvents, kAppletEvents);
}

std::string AppletStartTag(const AppletModel& m) {
    std::string tag = "<APPLET";
    tag += OptionalQuoted("CODEBASE", m.codeBase);
    // Unlike the optional attributes, CODE is always written, quoted even when empty.
    tag += " CODE=" + QuotedValue(m.code);
    tag += OptionalQuoted("ALT", m.alt);
    tag += OptionalQuoted("NAME", MakeIdentifier(m.name));
    tag += ObjectAlignAttribute(m.align);
    tag += OptionalNumber("WIDTH", NormalizeObjectNumber(m.width));
    tag += OptionalNumber("HEIGHT", NormalizeObjectNumber(m.height));
    tag += OptionalNumber("HSPACE", NormalizeObjectNumber(m.hspace));
    tag += OptionalNumber("VSPACE", NormalizeObjectNumber(m.vspace));
    if (m.mayScript)
        tag += " MAYSCRIPT";
    return tag + EventAttributesOf(m.events) + m.otherAttributes + ">";
}

ElementLines AppletLines(const AppletModel& model) {
    return ParameterElementLines(AppletStartTag(model), model.parameters, model.otherContent,
                                 "</APPLET>");
}

std::string AppletPreviewPage(const AppletModel& model) {
    // Only the parameters are written, not otherContent, and each line ends with CR LF.
    std::string page = "<HTML><BODY>\r\n" + AppletStartTag(model) + "\r\n";
    for (const std::string& entry : model.parameters.Entries())
        page += entry + "\r\n";
    return page + "</APPLET></BODY></HTML>\r\n";
}

AppletModel ReadApplet(std::string_view element) {
    const std::string tag(ElementStartTag(element));
    const TagAttributes attributes(tag);
    AppletModel m;
    m.codeBase = attributes.Value(" CODEBASE=");
    m.code = attributes.Value(" CODE=");
    m.alt = attributes.Value(" ALT=");
    m.name = attributes.Value(" NAME=");
    m.align = ObjectAlignFromValue(attributes.Value(" ALIGN="));
    m.width = NormalizeObjectNumber(attributes.Value(" WIDTH="));
    m.height = NormalizeObjectNumber(attributes.Value(" HEIGHT="));
    m.vspace = NormalizeObjectNumber(attributes.Value(" VSPACE="));
    m.hspace = NormalizeObjectNumber(attributes.Value(" HSPACE="));
    m.mayScript = attributes.Has("MAYSCRIPT");
    m.events = ReadEventEntries(tag, kAppletEvents);
    // MAYSCRIPT and the events are listed as known, so they are not also copied into
    // otherAttributes.
    std::vector<std::string_view> known =
        HeldNumberAttributes(attributes, {"WIDTH", "HEIGHT", "VSPACE", "HSPACE"});
    known.insert(known.end(), {"CODEBASE", "CODE", "ALT", "NAME", "ALIGN", "MAYSCRIPT"});
    known.insert(known.end(), kAppletEvents.begin(), kAppletEvents.end());
    m.otherAttributes = attributes.UnknownText(known);
    ElementContent content = ReadElementParameters(element, "</APPLET>");
    m.parameters.SetEntries(std::move(content.parameters));
    m.otherContent = std::move(content.otherLines);
    return m;
}

bool ConfirmApplet(Prompt& prompt, std::string_view documentName, const AppletModel& model) {
    if (model.code.empty()) {
        prompt.Message(kAppletCodeNeeded, MessageIcon::Information);
        return false;
    }
    // ConfirmSourceFile takes this path from the folder of documentName, as for media sources.
    return ConfirmSourceFile(prompt, documentName, CodeReference(model));
}

} // namespace qm
