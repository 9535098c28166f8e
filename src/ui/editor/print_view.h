#pragma once

class QPrinter;
class QString;
class QsciScintillaBase;

namespace qm {

// Prints the whole buffer of a view as it is shown, with its colours on white
// paper and long lines wrapped, as a print job titled `caption`, honouring
// the page range chosen on the printer. The caller has set the printer up
// (the print dialog is the main window's). Returns false when printing
// failed.
bool PrintEditorView(QsciScintillaBase& view, QPrinter& printer, const QString& caption);

} // namespace qm
