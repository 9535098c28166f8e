// Re-reads a fuzzed APPLET and OBJECT start tag as their dialogs do and
// writes them back unchanged: the models read back the same and writing
// twice gives the same text.
#include "dialogs/objects/active_object_model.h"
#include "dialogs/objects/applet_model.h"
#include "reedit_property.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string element(qm::fuzz::AsText(data, size));
    const std::string applet = qm::AppletStartTag(qm::ReadApplet(element));
    qm::fuzz::Require(qm::AppletStartTag(qm::ReadApplet(applet)) == applet);
    const std::string object = qm::ObjectStartTag(qm::ReadActiveObject(element));
    qm::fuzz::Require(qm::ObjectStartTag(qm::ReadActiveObject(object)) == object);
    return 0;
}
