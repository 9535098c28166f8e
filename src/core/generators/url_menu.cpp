/*
 * Builds the HTML form of a URL menu as a list of lines: a SELECT whose options carry the
 * addresses and an OK button whose onClick sends the page, or a named frame, to the chosen
 * option's value. UrlMenuLines builds the lines and UrlMenuPlan names the SELECT from the prefix
 * and a number before adding them as visible text. The drop-down style puts the title first as an
 * option with an empty value, which the button refuses. The list style takes its SIZE from the
 * visible count and preselects the first address.
 */
#include "generators/url_menu.h"

#include "generators/picture_size_fields.h"

namespace qm {

namespace {

// Every generated line ends with CR LF.
constexpr std::string_view kLineEnd = "\r\n";

std::string Line(std::string text) {
    return text + std::string(kLineEnd);
}

std::string OptionLine(std::string_view attributes, std::string_view text) {
    return Line("  <OPTION " + std::string(attributes) + ">" + std::string(text));
}

// The window that opens the address: the named frame, or the page itself.
std::string LocationOf(const UrlMenuModel& model) {
    // For example, target "main" gives "parent.frames['main'].location".
    return model.target.empty() ? "location" : "parent.frames['" + model.target + "'].location";
}

std::string ButtonLine(const UrlMenuModel& model, const std::string& name) {
    // The value is read when the button is clicked, so name "liste3" gives
    // "form.liste3.options[form.liste3.selectedIndex].value".
    const std::string chosen = "form." + name + ".options[form." + name + ".selectedIndex].value";
    const std::string open = LocationOf(model) + " = " + chosen;
    if (model.style == UrlMenuStyle::List)
        return Line("<INPUT TYPE=\"button\" VALUE=\"OK\" onClick=\"" + open + ";\">");
    // The drop-down's first row is the title, which leads nowhere.
    return Line("<INPUT TYPE=\"button\" VALUE=\"OK\" onClick=\"if (form." + name +
                ".selectedIndex != 0) " + open +
                "; else alert('Veuillez faire un choix au menu.')\">");
}

} // namespace

// "5" is kept as typed, while "1" or "abc" both become "2".
std::string UrlMenuVisibleCountText(std::string_view text) {
    const std::optional<int> value = ScriptNumber(text);
    return value && *value >= kUrlMenuVisibleMin ? std::string(text)
                                                 : std::to_string(kUrlMenuVisibleMin);
}

ElementLines UrlMenuLines(const UrlMenuModel& model, std::string_view name) {
    if (model.entries.Empty())
        return {};
    const std::string select(name);
    const auto& texts = model.entries.Shown();
    const auto& addresses = model.entries.Hidden();
    const bool list = model.style == UrlMenuStyle::List;
    ElementLines lines{Line("<FORM>")};
    lines.push_back(Line("<SELECT NAME=\"" + select + "\" SIZE=" +
                         (list ? UrlMenuVisibleCountText(model.visibleCount) : "1") + ">"));
    // The title option is the selected row and has an empty value, so index 0 never holds an
    // address.
    if (!list)
        lines.push_back(OptionLine("SELECTED VALUE=\"\"", model.title));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string selected = list && i == 0 ? " SELECTED" : "";
        // Each shown text is paired with the hidden address at the same position.
        lines.push_back(OptionLine("VALUE=\"" + addresses[i] + "\"" + selected, texts[i]));
    }
    lines.push_back(Line("</SELECT>"));
    if (list)
        lines.push_back(Line("<BR><BR>"));
    lines.push_back(ButtonLine(model, select));
    lines.push_back(Line("</FORM>"));
    return lines;
}

// For example, number 4 names the list "liste4".
GenerationPlan UrlMenuPlan(const UrlMenuModel& model, int number) {
    GenerationPlan plan;
    AddVisibleText(plan,
                   UrlMenuLines(model, std::string(kUrlMenuNamePrefix) + std::to_string(number)));
    return plan;
}

} // namespace qm
