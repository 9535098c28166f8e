/*
 * Turns a HeadModel filled by the head dialog into BASE, META, ISINDEX and LINK tag lines and
 * writes them into the editor document. Each line builder chains Quoted attributes onto a tag
 * name. HeadElementLines calls only the builders whose main field is filled, in a fixed order.
 * WriteHeadElements hands that list to InsertElementLines once HeadIsEmpty has ruled out an empty
 * model.
 */
#include "dialogs/page/head_elements.h"

#include "dialogs/source_file_check.h"
#include "editor/edit_buffer.h"
#include "editor/editor_document.h"
#include "text/entities.h"
#include "text/tag_commands.h"

#include <array>
#include <cctype>

namespace qm {

namespace {

// The leading space lets calls chain straight onto a tag name, so Quoted("HREF", "a.htm") gives `
// HREF="a.htm"`; the value goes in as it stands.
std::string Quoted(std::string_view name, std::string_view value) {
    return " " + std::string(name) + "=\"" + std::string(value) + "\"";
}

std::string BaseLine(const HeadModel& m) {
    std::string line = "<BASE" + Quoted("HREF", m.baseUrl);
    if (!m.target.empty())
        line += Quoted("TARGET", MakeIdentifier(m.target));
    return line + ">";
}

std::string MetaElementLine(const HeadModel& m) {
    std::string line = "<META";
    switch (m.preset) {
    // With no preset, metaName becomes HTTP-EQUIV and NAME is added only when extra is filled;
    // metaName "X" and content "y" with no extra give <META HTTP-EQUIV="X" CONTENT="y">, and with
    // both empty CONTENT is left out.
    case MetaPreset::None:
        line += Quoted("HTTP-EQUIV", m.metaName);
        if (!m.extra.empty())
            line += Quoted("NAME", m.extra);
        // A content typed without a name is kept too.
        if (!m.extra.empty() || !m.content.empty())
            line += Quoted("CONTENT", m.content);
        break;
    case MetaPreset::Refresh:
        // The delay is normalized first, so the default "20" with content "p.htm" gives
        // CONTENT="20;URL=p.htm"; an empty content leaves only the delay.
        line += Quoted("HTTP-EQUIV", "Refresh") + " CONTENT=\"" + NormalizeMetaDelay(m.delay);
        if (!m.content.empty())
            line += ";URL=" + m.content;
        line += "\"";
        break;
    case MetaPreset::ExtCache:
        line += Quoted("HTTP-EQUIV", m.metaName) + " CONTENT=\"" + m.content +
                ";instructions=" + m.extra + "\"";
        break;
    case MetaPreset::ReplyTo:
    case MetaPreset::Expires:
        line += Quoted("NAME", m.metaName) + Quoted("CONTENT", m.content);
        break;
    }
    return line + ">";
}

std::string IndexLine(const HeadModel& m) {
    std::string line = "<ISINDEX" + Quoted("ACTION", m.action);
    if (!m.prompt.empty())
        line += Quoted("PROMPT", m.prompt);
    return line + ">";
}

std::string LinkLine(const HeadModel& m) {
    std::string line = "<LINK";
    if (m.styleSheet) {
        line += Quoted("REL", "stylesheet") + Quoted("TYPE", "text/css");
    } else {
        // Without the style sheet box, REL and REV are written only when filled, and their values
        // go in without quotes.
        if (!m.relation.empty())
            line += " REL=" + m.relation;
        if (!m.reverse.empty())
            line += " REV=" + m.reverse;
    }
    return line + Quoted("HREF", m.link) + ">";
}

} // namespace

MetaPresetFields MetaPresetChoice(MetaPreset preset) {
    switch (preset) {
    case MetaPreset::None:
        return {};
    case MetaPreset::Refresh:
        return {"Refresh", "", false, false, true};
    case MetaPreset::ExtCache:
        return {"Ext-cache", "name=", true, true, false};
    case MetaPreset::ReplyTo:
        return {"Reply-to", "", false, false, false};
    case MetaPreset::Expires:
        return {"Expires", "", false, false, false};
    }
    return {};
}

void ChooseMetaPreset(HeadModel& model, MetaPreset preset) {
    const MetaPresetFields fields = MetaPresetChoice(preset);
    model.preset = preset;
    model.metaName = fields.metaName;
    model.content = fields.content;
}

std::string_view PredefinedTarget(int index) {
    static constexpr std::array<std::string_view, 5> kTargets = {"", "_blank", "_self", "_parent",
                                                                 "_top"};
    // Index 0 and any index outside 0 to 4 both give an empty view.
    return index >= 0 && index < static_cast<int>(kTargets.size())
               ? kTargets[static_cast<std::size_t>(index)]
               : std::string_view();
}

std::string NormalizeMetaDelay(std::string_view text) {
    std::string digits;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        digits += c;
    }
    // Only the leading run of digits counts, then leading zeros are dropped: "0045s" gives "45",
    // "abc" or "000" give "1", and more than four digits, as in "123456", give "9999".
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return "1";
    digits.erase(0, first);
    return digits.size() > 4 ? "9999" : digits;
}

bool HeadIsEmpty(const HeadModel& m) {
    // Tests the same four fields HeadElementLines checks, so a model that passes here always
    // yields at least one line.
    return m.baseUrl.empty() && m.metaName.empty() && m.link.empty() && m.action.empty();
}

ElementLines HeadElementLines(const HeadModel& m) {
    ElementLines lines;
    if (!m.baseUrl.empty())
        lines.push_back(BaseLine(m) + "\r\n");
    if (!m.metaName.empty())
        lines.push_back(MetaElementLine(m) + "\r\n");
    if (!m.action.empty())
        lines.push_back(IndexLine(m) + "\r\n");
    if (!m.link.empty())
        lines.push_back(LinkLine(m) + "\r\n");
    return lines;
}

bool ConfirmHead(Prompt& prompt, std::string_view documentName, const HeadModel& model) {
    // Only the link field is checked for an existing file; the base URL and index action are not
    // looked up.
    return ConfirmSourceFile(prompt, documentName, model.link);
}

void WriteHeadElements(EditorDocument& document, Prompt& prompt, const HeadModel& model) {
    if (HeadIsEmpty(model))
        return;
    EditBuffer& buffer = document.Memo1();
    // Collapses any selection to its start so that inserting cannot overwrite selected text,
    // before OfferHeadPlacement decides where the lines go.
    buffer.SetSelection(buffer.SelStart(), 0);
    OfferHeadPlacement(buffer, prompt);
    InsertElementLines(document, HeadElementLines(model), false);
}

} // namespace qm
