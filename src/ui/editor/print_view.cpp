/*
 * Prints a Scintilla view page by page through a QPainter, and sets up the printer on both sides
 * of the print dialog: PreparePrinter before it, KeepMinimumMargins after it, then
 * PrintEditorView. Scintilla lays out each page from the position where the previous one ended,
 * and only the pages in the chosen range are drawn.
 */
#include "editor/print_view.h"

#include "app/print_file.h"
#include "editor/qsci_headers.h"

#include <QPainter>
#include <QPrinter>
#include <QRect>

#include <algorithm>

namespace qm {

bool PrintEditorView(QsciScintillaBase& view, QPrinter& printer, const QString& caption) {
    printer.setDocName(caption);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    view.SendScintilla(QsciScintillaBase::SCI_SETPRINTCOLOURMODE,
                       static_cast<unsigned long>(QsciScintillaBase::SC_PRINT_COLOURONWHITE));
    view.SendScintilla(QsciScintillaBase::SCI_SETPRINTWRAPMODE,
                       static_cast<unsigned long>(QsciScintillaBase::SC_WRAP_WORD));
    // Zero adds no magnification, so the print uses the screen's text size.
    view.SendScintilla(QsciScintillaBase::SCI_SETPRINTMAGNIFICATION, 0UL);

    const QRect page(0, 0, printer.width(), printer.height());
    const long end = view.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    // QPrinter gives 0 for both ends when no range was chosen, and the checks below read 0 as no
    // limit.
    const int firstPage = printer.fromPage();
    const int lastPage = printer.toPage();
    bool pageStarted = false;
    long pos = 0;
    // For a range of 3 to 4, pages 1 and 2 are laid out but not drawn, page 3 is drawn without a
    // newPage, page 4 is drawn after one, and the loop stops at page 5.
    for (int number = 1; pos < end; ++number) {
        if (lastPage > 0 && number > lastPage)
            break;
        // Pages before the chosen range are laid out but not drawn.
        const bool render = firstPage == 0 || number >= firstPage;
        if (render) {
            if (pageStarted && !printer.newPage())
                return false;
            pageStarted = true;
        }
        // Returns the position after the last character that fitted on the page, which becomes the
        // start of the next page.
        const long next = view.SendScintilla(QsciScintillaBase::SCI_FORMATRANGE, render ? 1UL : 0UL,
                                             &painter, page, pos, end);
        if (next <= pos)
            break; // nothing fitted: stop rather than loop
        pos = next;
    }
    return painter.end();
}

void PreparePrinter(QPrinter& printer, const QString& caption, const QString& pdfFile) {
    printer.setDocName(caption);
    const qreal margin = kMinimumPrintMarginMm;
    printer.setPageMargins(QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
    // A name ending in ".pdf" turns the printer into a PDF writer: the
    // format goes back to the system's printers, the name stays proposed.
    printer.setOutputFileName(pdfFile);
    printer.setOutputFormat(QPrinter::NativeFormat);
}

void KeepMinimumMargins(QPrinter& printer) {
    const QMarginsF chosen = printer.pageLayout().margins(QPageLayout::Millimeter);
    const qreal minimum = kMinimumPrintMarginMm;
    const QMarginsF kept(std::max(chosen.left(), minimum), std::max(chosen.top(), minimum),
                         std::max(chosen.right(), minimum), std::max(chosen.bottom(), minimum));
    if (kept != chosen)
        printer.setPageMargins(kept, QPageLayout::Millimeter);
}

} // namespace qm
