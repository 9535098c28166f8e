// Re-reads a fuzzed FONT element and HR tag as the font and rule dialogs do
// and writes them back unchanged: every attribute the dialogs do not show
// is carried with its name and value, the font's text stays whole, the
// models read back the same and writing twice gives the same text.
#include "dialogs/text/font_reader.h"
#include "dialogs/text/font_writer.h"
#include "dialogs/text/rule_model.h"
#include "reedit_property.h"
#include "scripting/script_events.h"
#include "base/ansi_case.h"

#include <array>

namespace {

// The FONT start tag of `element` as the font reader takes it.
std::string FontStartTag(std::string_view element) {
    const std::size_t open = qm::AnsiUpperCase(element).find("<FONT");
    return std::string(qm::StartTagOf(element.substr(open == std::string::npos ? 0 : open)));
}

// Every character of `part` is in `whole` at least as often.
bool CharactersKept(std::string_view part, std::string_view whole) {
    std::array<std::size_t, 256> count{};
    for (const char c : whole)
        ++count[static_cast<unsigned char>(c)];
    for (const char c : part)
        if (count[static_cast<unsigned char>(c)]-- == 0)
            return false;
    return true;
}

void RequireFontKept(std::string_view element) {
    qm::FontModel font = qm::ReadFont(element);
    font.baseFont = false;
    const qm::FontTexts texts = qm::FontElementTexts(font);
    const std::string written = qm::ReplacedFontText(std::string(element), texts);
    qm::fuzz::RequireCarried(FontStartTag(element), FontStartTag(written),
                             {"FACE", "SIZE", "COLOR"}, qm::FontEventNames());
    qm::fuzz::Require(CharactersKept(qm::FontElementContent(std::string(element)), written));
    // Without attributes no FONT element is written: there is nothing to re-edit.
    if (!texts.start.starts_with("<FONT"))
        return;
    qm::FontModel again = qm::ReadFont(written);
    again.baseFont = false;
    qm::fuzz::Require(again == font);
    qm::fuzz::Require(qm::ReplacedFontText(written, texts) == written);
}

void RequireRuleKept(std::string_view text) {
    const qm::RuleModel rule = qm::ReadRule(text);
    const std::string written = qm::RuleTag(rule);
    qm::fuzz::RequireCarried(qm::StartTagOf(text), written,
                             {"WIDTH", "ALIGN", "SIZE", "NOSHADE", "COLOR"}, qm::RuleEventNames());
    qm::fuzz::Require(qm::ReadRule(written) == rule);
    qm::fuzz::Require(qm::RuleTag(qm::ReadRule(written)) == written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = qm::fuzz::AsText(data, size);
    RequireFontKept(text);
    // The rule command hands over an HR tag, never a font's (whose FACE
    // may be a list).
    const std::string name = qm::TagAttributes(std::string(text)).TagName();
    if (!qm::SameAttributeName(name, "FONT") && !qm::SameAttributeName(name, "BASEFONT"))
        RequireRuleKept(text);
    return 0;
}
