// Parses a fuzzed settings file. Writing what was read and reading it again
// must give the same settings, and a value set from fuzzed bytes must read
// back as the setter documents (line breaks as blanks, outer blanks dropped).
#include "fuzz_input.h"
#include "settings/ini_file.h"

#include <string>

namespace {

std::string Trimmed(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = qm::fuzz::AsText(data, size);
    qm::IniFile file = qm::IniFile::Parse(text);
    const std::string written = file.Serialize();
    qm::fuzz::Require(qm::IniFile::Parse(written).Serialize() == written);

    std::string_view rest = text;
    const std::string_view value = qm::fuzz::TakeField(rest);
    file.Set("Fuzz", "Valeur", value);
    const auto back = qm::IniFile::Parse(file.Serialize()).Get("Fuzz", "Valeur");
    qm::fuzz::Require(back == Trimmed(std::string(value)));
    return 0;
}
