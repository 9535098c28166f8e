#pragma once

#include "platform/clipboard.h"

#include <QMetaObject>

namespace qm::ui {

// The system clipboard; text goes in and comes back as UTF-8, line ends
// handled by the editing rules.
class QtClipboard : public Clipboard {
public:
    QtClipboard();
    ~QtClipboard() override;
    // Asked after every key: answered from what the last change of the
    // clipboard said, since asking the system may wait on another program.
    bool HasText() const override;
    std::string GetText() const override;
    void SetText(const std::string& text) override;

private:
    void Refresh();

    bool hasText_ = false;
    QMetaObject::Connection changed_;
};

} // namespace qm::ui
