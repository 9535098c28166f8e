/*
 * Keeps the horizontal-rule dialog's field rules, writes its HR tag and reads one back. ReadRule
 * applies the same normalizers as the boxes. Attributes it cannot hold, such as an emptied width
 * or an unknown alignment, go into otherAttributes, which RuleTag appends after its own attributes
 * and events. A tag read and rewritten therefore keeps what the dialog does not show.
 */
#include "dialogs/text/rule_model.h"

#include "base/ansi_case.h"
#include "text/attribute_readers.h"
#include "text/tag_attributes.h"

#include <charconv>

namespace qm {

namespace {

// The text as a whole number, or -1 when it is not one (or too long).
int WholeNumber(std::string_view text) {
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // This rejects trailing text ("12px"), empty text, values too large for an int, and any
    // leading minus. The minus check also rejects "-0", which from_chars would read as 0.
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || text[0] == '-')
        return -1;
    return value;
}

} // namespace

std::string NormalizeRuleWidth(std::string_view text, bool percent) {
    // A trailing "%" is ignored either way; the flag only sets the range. For example, "150%" with
    // percent is empty, "150" without percent gives "150", and "0" is always empty.
    if (text.ends_with('%'))
        text.remove_suffix(1);
    const int value = WholeNumber(text);
    if (value < 1 || value > (percent ? 100 : 9999))
        return {};
    return std::to_string(value);
}

std::string NormalizeRuleSize(std::string_view text) {
    const int value = WholeNumber(text);
    // Not a number: "abc" gives "2". A number out of range: "15" and "0" give "1".
    if (value < 0)
        return "2";
    return value >= 1 && value <= 10 ? std::to_string(value) : "1";
}

std::string RuleTag(const RuleModel& m) {
    std::string tag = "<HR";
    // "100" without percent still writes WIDTH=100, since only 100 % is the default.
    if (!m.width.empty() && (m.width != "100" || !m.percent))
        tag += " WIDTH=" + m.width + (m.percent ? "%" : "");
    if (m.align == RuleAlign::Left)
        tag += " ALIGN=left";
    else if (m.align == RuleAlign::Right)
        tag += " ALIGN=right";
    // Size 2, the default, is not written, and neither is text outside 1..10 or text that is not a
    // number.
    if (const int size = WholeNumber(m.size); size == 1 || (size >= 3 && size <= 10))
        tag += " SIZE=" + std::to_string(size);
    if (!m.shaded)
        tag += " NOSHADE";
    // Black (0) and ColorNone both leave COLOR out.
    if (m.colour != 0 && m.colour != ColorNone)
        tag += " COLOR=\"" + ColorToHtml(m.colour) + '"';
    return tag + EventAttributesOf(m.events) + m.otherAttributes + ">";
}

RuleModel ReadRule(std::string_view tagText) {
    const std::string tag(StartTagOf(tagText));
    const TagAttributes attributes(tag);
    RuleModel m;
    m.percent = attributes.IsPercent("WIDTH=");
    const int width = attributes.Number("WIDTH=");
    // A negative Number is read as 100 and then normalized. For example, WIDTH=580% is a
    // percentage over 100, so the width box ends up empty.
    m.width = NormalizeRuleWidth(std::to_string(width < 0 ? 100 : width), m.percent);
    if (const std::string size = attributes.Value(" SIZE="); !size.empty())
        m.size = NormalizeRuleSize(size);
    // Lower-cased so that ALIGN=LEFT or Right are recognized.
    const std::string align = AnsiLowerCase(attributes.Value(" ALIGN="));
    if (align == "left")
        m.align = RuleAlign::Left;
    else if (align == "right")
        m.align = RuleAlign::Right;
    if (const std::string colour = attributes.Value(" COLOR="); !colour.empty())
        m.colour = HtmlColorToColor(colour.substr(0, 7));
    m.shaded = !attributes.Has("NOSHADE");
    m.events = ReadEventEntries(tag, RuleEventNames());
    // A width or alignment the boxes cannot hold (WIDTH=580%, ALIGN=justify)
    // is carried as written rather than dropped.
    std::vector<std::string_view> known = {"SIZE", "NOSHADE", "COLOR"};
    // WIDTH counts as known only when it is absent or the box kept it. An emptied width leaves the
    // attribute to UnknownText, which carries it as written.
    if (!attributes.Has("WIDTH") || !m.width.empty())
        known.push_back("WIDTH");
    // "center" is known because the centre is the default and writes nothing; a value such as
    // "justify" is carried instead.
    if (!attributes.Has("ALIGN") || align == "left" || align == "right" || align == "center")
        known.push_back("ALIGN");
    // The event names are known because ReadEventEntries has already taken them into m.events.
    known.insert(known.end(), RuleEventNames().begin(), RuleEventNames().end());
    m.otherAttributes = attributes.UnknownText(known);
    return m;
}

} // namespace qm
