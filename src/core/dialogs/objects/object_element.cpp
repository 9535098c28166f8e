/*
 * Builds the CR LF–ended lines that write an element with parameters back into a document.
 */
#include "dialogs/objects/object_element.h"

namespace qm {

ElementLines ParameterElementLines(const std::string& startTag, const ParameterList& parameters,
                                   const std::vector<std::string>& otherContent,
                                   std::string_view endTag) {
    ElementLines lines{startTag + "\r\n"};
    for (const std::string& entry : parameters.Entries())
        lines.push_back("  " + entry + "\r\n");
    for (const std::string& line : otherContent)
        lines.push_back("  " + line + "\r\n");
    // The end tag always closes the list, even when there are no parameters and no kept content.
    lines.push_back(std::string(endTag) + "\r\n");
    return lines;
}

} // namespace qm
