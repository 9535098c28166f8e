// Re-reads a fuzzed IMG or form image tag and writes it again: the reading
// never fails, and what the dialog writes reads back to the same tag, so
// that re-editing an image twice changes nothing the second time; every
// attribute the dialog does not show is carried with its name and value.
#include "dialogs/image_model.h"
#include "reedit_property.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view tag = qm::fuzz::AsText(data, size);
    // The form image command takes an INPUT, the image command an IMG.
    const bool formImage = qm::SameAttributeName(qm::TagAttributes(std::string(tag)).TagName(),
                                                 "INPUT");
    const qm::ImageModel read = qm::ReadImageTag(tag);
    const std::string written = qm::ImageTag(read, formImage);
    qm::fuzz::Require(written.back() == '>');
    qm::fuzz::Require(qm::StartTagEnd(written) == written.size());
    const std::string_view start = tag.substr(0, qm::StartTagEnd(tag));
    if (formImage)
        qm::fuzz::RequireCarried(start, written,
                                 {"SRC", "LOWSRC", "BORDER", "WIDTH", "HEIGHT", "NAME", "ALT",
                                  "HSPACE", "VSPACE", "ALIGN", "TYPE"},
                                 qm::kImageEvents);
    else
        qm::fuzz::RequireCarried(start, written,
                                 {"SRC", "LOWSRC", "BORDER", "WIDTH", "HEIGHT", "NAME", "ALT",
                                  "HSPACE", "VSPACE", "ALIGN", "DYNSRC", "LOOP", "START",
                                  "CONTROLS", "ISMAP"},
                                 qm::kImageEvents);
    const std::string again = qm::ImageTag(qm::ReadImageTag(written), formImage);
    qm::fuzz::Require(again == written);
    (void)qm::NormalizeImageSize(tag, static_cast<int>(size));
    qm::fuzz::Require(qm::NormalizeBorder(tag).size() <= 3);
    return 0;
}
