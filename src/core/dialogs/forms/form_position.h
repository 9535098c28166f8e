#pragma once

namespace qm {

class EditBuffer;

// Where the caret stands relative to the document's FORM elements. Form
// controls written outside any form are offered a form around them.

// Whether the caret lies inside a FORM element: the document holds "<FORM",
// one is found before the caret (`FindBeforeCaret`), "</FORM>" after it
// (`FindAfterCaret`), and no "</FORM" found before the caret lies after that
// "<FORM". Like those searches, it looks only at the first occurrence on
// each line.
bool CaretInsideForm(const EditBuffer& buffer);

// When the caret lies outside every form, selects [start, end) and says so;
// otherwise leaves the buffer as it is and returns false.
bool SelectWhenOutsideForm(EditBuffer& buffer, int start, int end);

} // namespace qm
