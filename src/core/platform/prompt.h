#pragma once

#include <string>

namespace qm {

enum class MessageIcon { Information, Warning, Error, Question };
enum class Answer { Yes, No, Cancel, Ok };
enum class Buttons { Ok, YesNo, YesNoCancel, OkCancel };

// Questions and messages to the user. Every box is titled "Quillmark".
// Tests queue the answers and read back every message shown.
class Prompt {
public:
    virtual ~Prompt() = default;
    virtual void Message(const std::string& text, MessageIcon icon) = 0;
    virtual Answer Ask(const std::string& text, Buttons buttons, MessageIcon icon) = 0;
};

} // namespace qm
