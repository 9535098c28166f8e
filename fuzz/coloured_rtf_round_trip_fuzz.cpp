// Builds the coloured RTF of a text under a fuzzed font name and start class,
// reads it back, and checks that the text survives: CR dropped, LF read as
// CR LF, every other byte as it was.
#include "editor/coloured_rtf.h"
#include "fuzz_input.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest = qm::fuzz::AsText(data, size);
    if (rest.empty())
        return 0;
    const auto start = static_cast<qm::CharClass>(static_cast<unsigned char>(rest[0]) % 3);
    rest.remove_prefix(1);
    qm::DisplayStyles styles;
    styles.fontName = std::string(qm::fuzz::TakeField(rest));
    const std::string_view text = rest;

    const auto built = qm::BuildColouredRtf(text, start, styles);
    qm::fuzz::Require(built.has_value());
    const qm::ColouredText read = qm::ReadColouredRtf(built->rtf, styles);

    std::string expected;
    for (char c : text) {
        if (c == '\r')
            continue;
        if (c == '\n')
            expected += '\r';
        expected += c;
    }
    qm::fuzz::Require(read.text == expected);
    qm::fuzz::Require(read.classes.size() == read.text.size());
    return 0;
}
