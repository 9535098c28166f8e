#pragma once

#include <string>

namespace qm {

// The system clipboard, holding UTF-8 text; documents convert it to and from
// their own encoding.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual bool HasText() const = 0;
    virtual std::string GetText() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

} // namespace qm
