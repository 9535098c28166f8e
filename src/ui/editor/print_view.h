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

// Sets a printer up before the print dialog: the job titled `caption`,
// margins of at least 15 mm, and `pdfFile` proposed for printing to a file,
// while a real printer stays the first choice.
void PreparePrinter(QPrinter& printer, const QString& caption, const QString& pdfFile);

// After the print dialog: margins the user made narrower than 15 mm are
// widened back, so that no text is cut at the paper's edge.
void KeepMinimumMargins(QPrinter& printer);

} // namespace qm
