#pragma once

#include <string>

namespace qm {

class EditBuffer;

// The 2·|k| characters at positions p+k .. p+|k|-1 (k negative); positions
// outside the text read as NUL, so the result always has that length. With
// k = -5, index 4 is the character before the caret and index 5 the one
// after it.
std::string CaretWindow(const EditBuffer& buffer, int p, int k);

// Position just after the last character.
int DocumentEndPosition(const EditBuffer& buffer);

} // namespace qm
