#pragma once

#include "dialogs/element_insertion.h"
#include "generators/generation_plan.h"

#include <string>
#include <string_view>

namespace qm {

// The password effect ("Mot de passe"): a password field whose "Ok" opens
// the page named by the password with the extension chosen here, through
// the library script "MotPasse.scr" (written every time). The protection is
// only that the page's name is not shown.

inline constexpr std::string_view kPasswordLibraryName = "MotPasse.scr";

struct PasswordModel {
    std::string document;  // "Nom du document (mot de passe):", shown without its extension
    std::string extension; // the chosen file's extension with its dot, empty until one is chosen
    bool operator==(const PasswordModel&) const = default;
};

// The fields after a file was chosen: its reference split at the dot of its
// extension, when its last part has one.
PasswordModel PasswordModelForReference(std::string_view reference);

// The form, one piece per line.
ElementLines PasswordLines(const PasswordModel& model);

// The form as one undo step, then "MotPasse.scr" every time.
GenerationPlan PasswordPlan(const PasswordModel& model);

} // namespace qm
