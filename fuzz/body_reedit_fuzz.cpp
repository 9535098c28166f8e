// Re-reads a fuzzed BODY tag as the page properties do and writes it back
// unchanged: every attribute the dialog does not show is carried, the model
// reads back the same and writing twice gives the same text.
#include "dialogs/page/body_model.h"
#include "reedit_property.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string tag(qm::fuzz::AsText(data, size));
    const qm::BodyModel body = qm::ReadBody(tag);
    const std::string written = qm::BodyStartTag(body);
    qm::fuzz::RequireCarried(tag, written,
                             {"BACKGROUND", "BGCOLOR", "TEXT", "LINK", "VLINK", "ALINK",
                              "BGPROPERTIES", "SCROLL", "LEFTMARGIN", "TOPMARGIN"},
                             qm::BodyEventNames());
    qm::fuzz::Require(qm::ReadBody(written) == body);
    qm::fuzz::Require(qm::BodyStartTag(qm::ReadBody(written)) == written);
    return 0;
}
