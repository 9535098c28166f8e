#pragma once

#include "base/whats_this_text.h"

#include <span>

namespace qm {

// The what's-this texts of the table designer ("Ins\xe9rer un tableau"),
// whose title bar has a help button: one for each of its fields and
// buttons, by object name.
std::span<const FieldWhatsThis> TableDesignerWhatsThis();

} // namespace qm
