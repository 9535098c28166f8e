// Re-reads a fuzzed APPLET and OBJECT element as their dialogs do and
// writes them back unchanged: every attribute the dialogs do not show is
// carried with its name and value, the parameters and the other content
// read back the same, and writing twice gives the same text.
#include "dialogs/element_insertion.h"
#include "dialogs/objects/active_object_model.h"
#include "dialogs/objects/applet_model.h"
#include "dialogs/objects/object_fields.h"
#include "reedit_property.h"

namespace {

template <class Model>
void RequireKept(std::string_view element, Model (*read)(std::string_view),
                 std::string (*startTag)(const Model&), qm::ElementLines (*lines)(const Model&),
                 std::initializer_list<std::string_view> own) {
    const Model model = read(element);
    qm::fuzz::RequireCarried(qm::ElementStartTag(element), startTag(model), own);
    const std::string written = qm::JoinElementLines(lines(model));
    const Model again = read(written);
    // What the dialog does not show reads back as it was; its own fields
    // are written as the dialog writes them (a double quote or ">" in a
    // value as an entity), so they read back the same from then on.
    qm::fuzz::Require(again.otherAttributes == model.otherAttributes);
    qm::fuzz::Require(again.events == model.events);
    qm::fuzz::Require(again.parameters == model.parameters);
    qm::fuzz::Require(again.otherContent == model.otherContent);
    qm::fuzz::Require(read(qm::JoinElementLines(lines(again))) == again);
    qm::fuzz::Require(qm::JoinElementLines(lines(again)) == written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view element = qm::fuzz::AsText(data, size);
    // The events are left out of the comparison with the writer's own
    // names: an event the dialog offers is written in its own spelling.
    RequireKept<qm::AppletModel>(element, qm::ReadApplet, qm::AppletStartTag, qm::AppletLines,
                                 {"CODEBASE", "CODE", "ALT", "NAME", "ALIGN", "WIDTH", "HEIGHT",
                                  "VSPACE", "HSPACE", "MAYSCRIPT", "onAfterUpdate",
                                  "onBeforeUpdate", "onHelp", "onKeyDown"});
    RequireKept<qm::ActiveObjectModel>(
        element, qm::ReadActiveObject, qm::ObjectStartTag, qm::ObjectLines,
        {"CODEBASE", "CODETYPE", "TYPE", "CLASSID", "STANDBY", "NAME", "DATA", "ALIGN", "WIDTH",
         "HEIGHT", "HSPACE", "VSPACE", "BORDER", "TABINDEX", "NOTAB", "DECLARE", "onAfterUpdate",
         "onBeforeUpdate", "onBlur", "onClick", "onDblClick", "onFocus", "onHelp", "onKeyDown",
         "onKeyPress", "onKeyUp", "onLoad", "onMouseDown", "onMouseMove", "onMouseOut",
         "onMouseOver", "onMouseUp", "onReadyStateChange"});
    return 0;
}
