// Reads a fuzzed page as the page viewer does to find its frames.
#include "display/frameset_reader.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view page = qm::fuzz::AsText(data, size);
    const qm::ui::FramesetPage frameset = qm::ui::ReadFramesetPage(page);
    if (!frameset.isFrameset)
        qm::fuzz::Require(frameset.frames.empty());
    for (const std::string& source : frameset.frames)
        qm::fuzz::Require(source.size() <= page.size());
    return 0;
}
