/*
 * Checks and writes the image selection effect: a warning when the list is empty, the form holding
 * a picture and a SELECT that swaps it, and the plan that adds the version library after the form.
 */
#include "generators/image_selection.h"

#include "platform/prompt.h"
#include "generators/browser_version_library.h"

namespace qm {

bool CheckImageSelection(const ImageSelectionModel& model, Prompt& prompt) {
    if (!model.entries.Empty())
        return true;
    // The caller writes nothing after the false result.
    prompt.Message(std::string(kEmptyImageListMessage), MessageIcon::Warning);
    return false;
}

ElementLines ImageSelectionLines(const ImageSelectionModel& model, int number) {
    // An empty list gives no lines, which also keeps front() from being taken on an empty list.
    if (model.entries.Empty())
        return {};
    const std::string n = std::to_string(number);
    const std::string picture = "imgDepart" + n;
    const std::string list = "listeImg" + n;
    // The list view shows three rows; the drop-down is a one-row SELECT.
    const std::string size = model.view == ImageSelectionView::List ? "3" : "1";
    ElementLines lines{"<FORM>\r\n"};
    // The picture starts on the first entry's image. Example: number 2 names it "imgDepart2" and
    // the list "listeImg2".
    lines.push_back("<IMG NAME=\"" + picture + "\" SRC=\"" + model.entries.Hidden().front() +
                    "\" BORDER=0 WIDTH=" + model.width + " HEIGHT=" + model.height + ">\r\n");
    // Picking an option sets the picture's src to that option's value, only when the version test
    // holds.
    lines.push_back("<SELECT NAME=\"" + list + "\" SIZE=" + size + " onChange =\"if (" +
                    std::string(kVersionCondition) + ") " + picture + ".src=form." + list +
                    ".options[form." + list + ".selectedIndex].value;\">\r\n");
    // One OPTION for each entry, with the hidden image reference as its value and the shown text
    // as its label, read at the same index.
    for (std::size_t i = 0; i < model.entries.Size(); ++i)
        lines.push_back("  <OPTION VALUE=\"" + model.entries.Hidden()[i] + "\">" +
                        model.entries.Shown()[i] + "\r\n");
    lines.push_back("</SELECT>\r\n");
    lines.push_back("</FORM>\r\n");
    return lines;
}

GenerationPlan ImageSelectionPlan(const ImageSelectionModel& model, int number) {
    GenerationPlan plan;
    AddVisibleText(plan, ImageSelectionLines(model, number));
    plan.push_back(VersionLibrary());
    return plan;
}

} // namespace qm
