#pragma once

#include "platform/clipboard.h"

namespace qm::ui {

// The system clipboard; text goes in as Unicode and comes back as
// Windows-1252 with CR LF line ends handled by the editing rules.
class QtClipboard : public Clipboard {
public:
    bool HasText() const override;
    std::string GetText() const override;
    void SetText(const std::string& text) override;
};

} // namespace qm::ui
