#pragma once

namespace qm {

class EditBuffer;

// Word movement as the edit control does it for Ctrl+Left/Right and for
// Ctrl+Backspace/Ctrl+Delete: words are runs of letters, digits, "_" and
// accented characters, other printable characters form runs of their own,
// blanks are skipped, and a line end counts as one stop.
int WordStartLeft(const EditBuffer& buffer, int pos);
int WordStartRight(const EditBuffer& buffer, int pos);

} // namespace qm
