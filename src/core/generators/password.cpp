/*
 * Splits a chosen file reference into a name and an extension, then writes the password form
 * followed by its library script.
 */
#include "generators/password.h"

#include "generators/browser_version_library.h"

namespace qm {

PasswordModel PasswordModelForReference(std::string_view reference) {
    const std::size_t dot = reference.rfind('.');
    const std::size_t folder = reference.find_last_of("/\\");
    // A dot before the last slash or backslash belongs to a folder, not to the file: "dir.v/page"
    // stays whole with an empty extension, while "dir/page.htm" gives "dir/page" and ".htm".
    if (dot == std::string_view::npos || (folder != std::string_view::npos && dot < folder))
        return {std::string(reference), {}};
    return {std::string(reference.substr(0, dot)), std::string(reference.substr(dot))};
}

ElementLines PasswordLines(const PasswordModel& model) {
    return {"<FORM NAME=\"pswdForm\">\r\n",
            "<INPUT TYPE=\"password\" NAME=\"pswd\" SIZE=24 MAXLENGTH=40>\r\n",
            "<INPUT TYPE=\"button\" VALUE=\"Ok\" onClick=\"checkPswd(" +
                SingleQuotedScriptText(model.extension) + ")\">\r\n",
            "</FORM>\r\n"};
}

GenerationPlan PasswordPlan(const PasswordModel& model) {
    GenerationPlan plan;
    AddVisibleText(plan, PasswordLines(model));
    plan.push_back(LibraryScript{LibraryFile(kPasswordLibraryName)});
    return plan;
}

} // namespace qm
