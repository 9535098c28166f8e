// Re-reads a fuzzed link (A element) as the link dialogs do and writes it
// back unchanged: every attribute the dialogs do not show is carried, the
// content stays whole, and a second re-edit changes nothing.
#include "dialogs/internal_link_model.h"
#include "dialogs/link_model.h"
#include "reedit_property.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string element(qm::fuzz::AsText(data, size));
    const qm::ExternalLinkModel link = qm::ReadExternalLink(element);
    const std::string written = qm::ReplacedLinkText(element, qm::ExternalLinkStartTag(link));
    qm::fuzz::RequireCarried(element, written, {"HREF", "TITLE", "TARGET", "NAME"},
                             qm::LinkEventNames());
    qm::fuzz::Require(qm::ReadExternalLink(written) == link);
    qm::fuzz::Require(qm::ReplacedLinkText(written, qm::ExternalLinkStartTag(link)) == written);

    const qm::InternalLinkModel internal = qm::ReadInternalLink(element);
    const std::string tag = qm::InternalLinkStartTag(internal);
    qm::fuzz::RequireCarried(element, tag, {"HREF", "NAME"}, qm::LinkEventNames());
    return 0;
}
