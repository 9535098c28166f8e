// Re-reads a fuzzed FONT element and HR tag and writes them again: the
// reading never fails, and what the font and rule dialogs write reads back
// to the same text, so that re-editing an element twice changes nothing the
// second time.
#include "dialogs/text/font_reader.h"
#include "dialogs/text/font_writer.h"
#include "dialogs/text/rule_model.h"
#include "fuzz_input.h"
#include "text/tag_attributes.h"

namespace {

// A written font as its element: the texts around a word, inside FONT tags
// when the texts have none.
std::string FontElement(const qm::FontModel& font) {
    const qm::FontTexts texts = qm::FontElementTexts(font);
    const bool element = texts.start.starts_with("<FONT");
    return (element ? "" : "<FONT>") + texts.start + "mot" + texts.end + (element ? "" : "</FONT>");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = qm::fuzz::AsText(data, size);

    qm::FontModel font = qm::ReadFont(text);
    font.baseFont = false;
    const std::string written = FontElement(font);
    qm::fuzz::Require(FontElement(qm::ReadFont(written)) == written);
    (void)qm::ReplacedFontText(std::string(text), qm::FontElementTexts(font));

    // The rule command hands over an HR tag, never a font's (whose FACE
    // may be a list).
    const std::string name = qm::TagAttributes(std::string(text)).TagName();
    if (qm::SameAttributeName(name, "FONT") || qm::SameAttributeName(name, "BASEFONT"))
        return 0;
    const std::string rule = qm::RuleTag(qm::ReadRule(text));
    qm::fuzz::Require(qm::StartTagEnd(rule) == rule.size());
    qm::fuzz::Require(qm::RuleTag(qm::ReadRule(rule)) == rule);
    return 0;
}
