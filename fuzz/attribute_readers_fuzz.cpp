// Runs every attribute reader on a fuzzed key and tag text (split at the
// first NUL), and the colour readers on the tag text.
#include "fuzz_input.h"
#include "text/attribute_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest = qm::fuzz::AsText(data, size);
    // TakeField splits at the first NUL, so "ALIGN\0<P ALIGN=left>" gives key "ALIGN" and tag "<P
    // ALIGN=left>"; input without a NUL leaves the tag empty.
    const std::string_view key = qm::fuzz::TakeField(rest);
    const std::string_view tag = rest;

    const std::string value = qm::ReadAttrValue(key, tag, false);
    const std::string spaced = qm::ReadAttrValue(key, tag, true);
    // Require aborts the run, so the value read with the flag set must never be shorter than
    // without it, and neither may outgrow the tag.
    qm::fuzz::Require(value.size() <= spaced.size() && value.size() <= tag.size());
    const int number = qm::ReadAttrNumber(key, tag);
    qm::fuzz::Require(number >= -1);
    (void)qm::IsPercentValue(key, tag);
    (void)qm::ReadHAlign(key, tag);
    (void)qm::ReadVAlign(key, tag);
    const int index = qm::ReadAlignIndex(key, tag);
    // Whatever the key and tag hold, the align index must stay within 0 to 2.
    qm::fuzz::Require(index >= 0 && index <= 2);
    for (const std::string& item : qm::ReadQuotedList(key, tag))
        qm::fuzz::Require(item.size() <= tag.size());
    qm::fuzz::Require(qm::CutQuotedValue(tag).size() <= tag.size());
    qm::fuzz::Require(qm::FlattenLines(tag).size() <= tag.size());
    qm::fuzz::Require(qm::StripSpacesOutsideQuotes(tag).size() <= tag.size());

    const qm::ColourValue colour = qm::HtmlColorToColor(tag);
    qm::fuzz::Require(colour == qm::ColorNone || colour <= 0xFFFFFF);
    qm::fuzz::Require(qm::HexToColor(tag) <= 0xFFFFFF);
    // Only a colour that was actually read must survive the trip through its HTML text unchanged.
    if (colour != qm::ColorNone)
        qm::fuzz::Require(qm::HtmlColorToColor(qm::ColorToHtml(colour)) == colour);
    return 0;
}
