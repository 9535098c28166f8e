#pragma once

#include "palette/custom_button.h"

#include <optional>
#include <string_view>

namespace qm {

class EditorDocument;

// Runs a button on the document as one new undo step remembered for
// "Répéter dernière commande": a start/end pair wraps the selection (which
// stays selected), a text block replaces it.
void RunCustomButton(EditorDocument& doc, const CustomButton& button);

// The used slot whose title is `caption`, for a menu item or palette button
// known only by its caption.
std::optional<std::size_t> FindButtonByTitle(const CustomButtonSet& buttons,
                                             std::string_view caption);

} // namespace qm
