// How long the program's own page viewer (a text browser, laid out in the
// window's thread) takes to lay a page out, by page size: the figure behind
// its size limit (PageRenderer::kLargestPageBytes), which keeps every page
// it takes within 0.1 s so that the preview never stops the typing.
//
//   page_viewer_bench [KB ...]   pages of these sizes (8 to 256 KB by
//                                default): one long table, the generated
//                                mixed page (tables, forms, scripts, styles)
//                                and a plain page of paragraphs; the median
//                                of five layouts each, in processor time
//
// Run it with QT_QPA_PLATFORM=offscreen and, for the figures, a Release build.

#include "display/page_renderer.h"
#include "generated_page.h"
#include "platform/qt_text.h"

#include <QApplication>
#include <QTextBrowser>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A page of plain paragraphs of about `bytes` bytes.
QString PlainPage(long bytes) {
    QString page = QStringLiteral("<HTML><BODY>\n");
    while (page.size() < bytes)
        page += QStringLiteral("<P>Le texte d'un paragraphe ordinaire, sans tableau ni style, "
                               "tel qu'une page simple en contient beaucoup.</P>\n");
    return page + QStringLiteral("</BODY></HTML>\n");
}

// One table of six columns, row after row, of about `bytes` bytes: the
// hardest page for the text browser, which lays a table out as a whole.
QString TablePage(long bytes) {
    QString page = QStringLiteral("<HTML><BODY><TABLE BORDER=1 WIDTH=\"100%\">\n");
    for (int row = 0; page.size() < bytes; ++row) {
        page += QStringLiteral("<TR>");
        for (int column = 0; column < 6; ++column)
            page += QStringLiteral("<TD>Cellule %1, %2</TD>").arg(row).arg(column);
        page += QStringLiteral("</TR>\n");
    }
    return page + QStringLiteral("</TABLE></BODY></HTML>\n");
}

// The mixed page of the generator, of at least `bytes` bytes.
QString MixedPage(long bytes) {
    std::string page = qm::bench::GeneratedPage(bytes);
    return qm::ui::ToQ(page);
}

// The processor time of this thread: what the window's thread spends, which
// other programs running on the machine at the same time do not inflate.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Median processor time of showing the page in a shown viewer of the
// panel's size, laid out and painted, as the window's thread spends it.
double LayoutMilliseconds(const QString& html) {
    std::vector<double> samples;
    for (int run = 0; run < 5; ++run) {
        QTextBrowser view;
        view.resize(800, 300);
        view.show();
        QApplication::processEvents();
        const double start = ThreadMilliseconds();
        view.setHtml(html);
        view.document()->size(); // the whole page laid out
        QApplication::processEvents();
        view.viewport()->repaint();
        samples.push_back(ThreadMilliseconds() - start);
    }
    std::nth_element(samples.begin(), samples.begin() + 2, samples.end());
    return samples[2];
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::vector<long> kilobytes;
    for (int i = 1; i < argc; ++i)
        kilobytes.push_back(std::stol(argv[i]));
    if (kilobytes.empty())
        kilobytes = {8, 16, 24, 32, 48, 64, 96, 128, 192, 256};
    std::printf("processor time of the window's thread, median of five (ms)\n");
    std::printf("%8s %12s %12s %12s\n", "KB", "table", "mixed", "plain");
    long largestWithin = 0;
    for (long kb : kilobytes) {
        const double table = LayoutMilliseconds(TablePage(kb * 1024));
        const double mixed = LayoutMilliseconds(MixedPage(kb * 1024));
        const double plain = LayoutMilliseconds(PlainPage(kb * 1024));
        if (std::max({table, mixed, plain}) <= 100)
            largestWithin = std::max(largestWithin, kb);
        std::printf("%8ld %12.1f %12.1f %12.1f\n", kb, table, mixed, plain);
        std::fflush(stdout);
    }
    std::printf("largest size laid out within 100 ms whatever the page: %ld KB (limit now %lld KB)\n",
                largestWithin, qm::ui::PageRenderer::kLargestPageBytes / 1024);
    return 0;
}
