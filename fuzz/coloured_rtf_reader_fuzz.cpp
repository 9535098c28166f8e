// Reads arbitrary bytes as coloured RTF, as opening an .rtf-coloured buffer
// does; every character read must get its class.
#include "editor/coloured_rtf.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const qm::DisplayStyles styles;
    const qm::ColouredText read = qm::ReadColouredRtf(qm::fuzz::AsText(data, size), styles);
    qm::fuzz::Require(read.text.size() == read.classes.size());
    return 0;
}
