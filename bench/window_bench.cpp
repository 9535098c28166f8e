// Large documents in the real window, offscreen, with the default settings:
//
//   window_bench open [MB ...]   open generated pages of these sizes (10 and
//                                100 by default) in the program's window and
//                                in a bare QScintilla widget; both times and
//                                their ratio
//   window_bench keys            one key plus the repaint it causes, caret in
//                                the middle of 10 KB and of 10 MB, wrap on
//                                (while the background wrap runs, and after)
//                                and off; the medians and their ratio
//   window_bench memory          peak memory of opening the 10 MB page,
//                                beyond the empty editor
//   window_bench first-key [KB ...]  the first key after opening 10 KB,
//                                10 MB and 100 MB (caret in the middle, wrap
//                                off) against the median of later keys, in
//                                the window and in a bare widget
//   window_bench long-line [KB]  a key in the middle of a page that is one
//                                line of 256 KB (or KB), wrap on and off,
//                                window and bare widget (typed keys, and
//                                "direct": the widget's own insertion and
//                                deletion at the caret); and the longest
//                                time the window is blocked while the
//                                background wrap runs after opening it
//   window_bench live [RUNS]     typing with the preview panel and live
//                                preview on, in a 100 KB and a 1 MB page,
//                                through the own viewer and the engine:
//                                per key and the longest time the window's
//                                thread was held (live refreshes included);
//                                min, median and max over the runs (3)
//
// Run it with QT_QPA_PLATFORM=offscreen and, for the figures, a Release build.

#include "editor/editor_document.h"
#include "editor/editor_view.h"
#include "display/browser_engine_view.h"
#include "editor/scintilla_buffer.h"
#include "generated_page.h"
#include "main/main_window.h"
#include "preview/browser_preview_command.h"
#include "preview/preview_panel.h"
#include "settings/settings_store.h"
#include "base/cp1252.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using qm::ui::TMainForm;

constexpr long kMegabyte = 1L << 20;

double Milliseconds(const QElapsedTimer& timer) { return timer.nsecsElapsed() / 1e6; }

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A main window as the program starts it, on settings that hold nothing yet
// (so every setting has its default), shown at a usual size.
struct Window {
    Window() : Window(qm::MemorySettingsStore()) {}
    explicit Window(qm::MemorySettingsStore stored)
        : settings(std::move(stored)), form(QStringLiteral(QM_SOURCE_DATA_DIR), settings) {
        form.resize(1000, 750);
        form.show();
        QApplication::processEvents();
    }
    qm::EditorView* View() {
        auto* doc = form.Documents().Active();
        return doc ? static_cast<qm::ScintillaBuffer*>(doc->buffer.get())->View() : nullptr;
    }
    // Opens and shows the first screen painted.
    double Open(const std::string& path) {
        QElapsedTimer timer;
        timer.start();
        form.Documents().OpenDocument(path);
        QApplication::processEvents();
        View()->viewport()->repaint();
        return Milliseconds(timer);
    }
    qm::MemorySettingsStore settings;
    TMainForm form;
};

// The reference: the same page converted to UTF-8 and set into a plain
// QScintilla widget in one call, then the first screen painted.
double OpenBare(const std::string& path, bool utf8File) {
    QsciScintilla widget;
    widget.resize(1000, 700);
    widget.show();
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    const std::string utf8 = utf8File ? ReadFile(path) : qm::Cp1252ToUtf8(ReadFile(path));
    widget.SendScintilla(QsciScintillaBase::SCI_SETCODEPAGE, QsciScintillaBase::SC_CP_UTF8);
    widget.SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0UL, utf8.c_str());
    QApplication::processEvents();
    widget.viewport()->repaint();
    return Milliseconds(timer);
}

int OpenFigures(const std::vector<long>& megabytes, bool utf8) {
    std::printf("%-8s %14s %14s %8s\n", utf8 ? "UTF-8" : "page", "window (ms)", "bare (ms)",
                "ratio");
    for (long mb : megabytes) {
        const std::string path =
            utf8 ? qm::bench::GeneratedUtf8PagePath(mb * kMegabyte, qm::Cp1252ToUtf8).string()
                 : qm::bench::GeneratedPagePath(mb * kMegabyte).string();
        const double bare = OpenBare(path, utf8);
        double window = 0;
        {
            Window w;
            window = w.Open(path);
        }
        std::printf("%5ld MB %14.0f %14.0f %8.1f\n", mb, window, bare, window / bare);
        std::fflush(stdout);
    }
    return 0;
}

void SendKey(QWidget* target, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// Median of `count` keys (a typed "x", then Backspace, in turn), each timed
// with the repaint it causes.
// With `direct`, the widget's own insertion and deletion at the caret
// replace the keys: no key handling of QScintilla's, the least any key costs.
double MedianKeyCost(QsciScintilla* view, int count, bool direct = false) {
    std::vector<double> samples;
    for (int k = 0; k < count; ++k) {
        QElapsedTimer timer;
        timer.start();
        if (direct && k % 2 == 0)
            view->SendScintilla(QsciScintillaBase::SCI_ADDTEXT, 1UL, "x");
        else if (direct)
            view->SendScintilla(QsciScintillaBase::SCI_DELETEBACK);
        else if (k % 2 == 0)
            SendKey(view, Qt::Key_X, QStringLiteral("x"));
        else
            SendKey(view, Qt::Key_Backspace, QString());
        if (direct)
            view->SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
        view->viewport()->repaint();
        samples.push_back(Milliseconds(timer));
    }
    std::nth_element(samples.begin(), samples.begin() + count / 2, samples.end());
    return samples[static_cast<std::size_t>(count / 2)];
}

void PutCaretInTheMiddle(Window& w) {
    qm::EditBuffer& buffer = *w.form.Documents().Active()->buffer;
    int middle = buffer.Find("\r\n<p", buffer.Length() / 2);
    middle = middle < 0 ? buffer.Length() / 2 : middle + 2;
    // Inside the paragraph's text, after its start tag.
    const int text = buffer.Find(">", middle);
    buffer.SetSelection(text < 0 ? middle : text + 1, 0);
    w.View()->setFocus();
    QApplication::processEvents();
}

// Runs the event loop until Scintilla's idle work (the background wrap) has
// stopped changing the number of display lines for a while.
void WaitForBackgroundWrap(qm::EditorView* view) {
    long last = -1;
    QElapsedTimer stable;
    stable.start();
    while (stable.elapsed() < 1000) {
        QApplication::processEvents();
        const long lines = view->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT);
        const long shown = view->SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE,
                                               static_cast<unsigned long>(lines));
        if (shown != last) {
            last = shown;
            stable.restart();
        }
    }
}

int KeyFigures() {
    const std::string small = qm::bench::GeneratedPagePath(10 * 1024).string();
    const std::string large = qm::bench::GeneratedPagePath(10 * kMegabyte).string();
    struct Row {
        const char* name;
        double small = 0, large = 0;
    };
    std::vector<Row> rows = {{"wrap on, background wrap running"}, {"wrap on"}, {"wrap off"}};
    for (const std::string& path : {small, large}) {
        const bool isLarge = path == large;
        auto cell = [&](Row& row) -> double& { return isLarge ? row.large : row.small; };
        Window w;
        w.Open(path);
        PutCaretInTheMiddle(w);
        cell(rows[0]) = MedianKeyCost(w.View(), 21);
        WaitForBackgroundWrap(w.View());
        cell(rows[1]) = MedianKeyCost(w.View(), 101);
        w.View()->ApplyWrapAndMargins(false, 0, 0);
        QApplication::processEvents();
        cell(rows[2]) = MedianKeyCost(w.View(), 101);
    }
    std::printf("%-36s %10s %10s %8s\n", "key + repaint (median ms)", "10 KB", "10 MB", "ratio");
    for (const Row& row : rows)
        std::printf("%-36s %10.2f %10.2f %8.2f\n", row.name, row.small, row.large,
                    row.large / row.small);
    return 0;
}

long StatusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
    return -1;
}

int MemoryFigures() {
    const std::string path = qm::bench::GeneratedPagePath(10 * kMegabyte).string();
    const auto fileBytes = static_cast<double>(ReadFile(path).size());
    Window w;
    // The peak is measured from here: resetting it needs Linux 4.0 or later.
    std::ofstream("/proc/self/clear_refs") << "5";
    const long empty = StatusKilobytes("VmHWM:");
    w.Open(path);
    QApplication::processEvents();
    const long peak = StatusKilobytes("VmHWM:");
    const long after = StatusKilobytes("VmRSS:");
    const double beyond = (peak - empty) * 1024.0;
    std::printf("empty editor %.1f MB, peak with the 10 MB page %.1f MB, resident after %.1f MB\n",
                empty / 1024.0, peak / 1024.0, after / 1024.0);
    std::printf("peak beyond the empty editor: %.1f MB = %.2f x the file (%.1f MB)\n",
                beyond / kMegabyte, beyond / fileBytes, fileBytes / kMegabyte);
    return 0;
}

// The longest time the window's thread was held: a 5 ms timer notes the
// gaps between its ticks, whatever held the thread (a key, a paint, a
// refresh of the preview).
class Heartbeat {
  public:
    Heartbeat() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const double now = Milliseconds(clock_);
            longest_ = std::max(longest_, now - last_);
            last_ = now;
        });
        clock_.start();
        timer_.start();
    }
    double Longest() const { return longest_; }

  private:
    QTimer timer_;
    QElapsedTimer clock_;
    double last_ = 0;
    double longest_ = 0;
};

// Runs the event loop for `ms` milliseconds, as the user's pauses leave it.
void RunFor(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct LiveRun {
    double keyMedian = 0, keyMax = 0, longestHold = 0;
    int refreshes = 0;
};

// Types three bursts of 25 letters, 80 ms apart, with a 1.5 s pause after
// each for the live refresh, into the middle of the page.
LiveRun TypeWithLivePreview(const std::string& path, bool engine) {
    qm::MemorySettingsStore stored;
    stored.Set(qm::SettingId::VoirNavigateur, "1");
    stored.Set(qm::SettingId::ApercuDirect, "1");
    stored.Set(qm::SettingId::TypeInterne, engine ? "0" : "1");
    Window w(std::move(stored));
    w.Open(path);
    auto* preview = w.form.findChild<qm::ui::BrowserPreview*>(QStringLiteral("BrowserPreview"));
    // The engine starts and shows the page first.
    QElapsedTimer started;
    started.start();
    while (started.elapsed() < 20000 &&
           (engine && (!preview->Panel()->Engine() || preview->Panel()->Engine()->Busy())))
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    RunFor(500);
    PutCaretInTheMiddle(w);
    LiveRun run;
    if (qm::ui::BrowserEngineView* view = preview->Panel()->Engine())
        QObject::connect(view, &qm::ui::BrowserEngineView::LoadFinished, view,
                         [&run] { ++run.refreshes; });
    std::vector<double> keys;
    Heartbeat heartbeat;
    for (int burst = 0; burst < 3; ++burst) {
        for (int k = 0; k < 25; ++k) {
            QElapsedTimer timer;
            timer.start();
            const char letter = char('a' + (burst * 25 + k) % 26);
            SendKey(w.View(), Qt::Key_A + (letter - 'a'), QString(QChar(letter)));
            w.View()->viewport()->repaint();
            keys.push_back(Milliseconds(timer));
            RunFor(80);
        }
        RunFor(1500);
    }
    run.longestHold = heartbeat.Longest();
    std::sort(keys.begin(), keys.end());
    run.keyMedian = keys[keys.size() / 2];
    run.keyMax = keys.back();
    return run;
}

int LiveFigures(int runs) {
    const bool engine = qm::ui::BrowserEngineView::Available();
    std::printf("min/median/max over %d runs, ms\n", runs);
    std::printf("%-22s %-20s %-20s %-20s %s\n", "typing, live preview", "median key+repaint",
                "slowest key+repaint", "longest hold", "engine loads");
    for (const long bytes : {100L * 1024, kMegabyte}) {
        const std::string path = qm::bench::GeneratedPagePath(bytes).string();
        for (const bool useEngine : {false, true}) {
            if (useEngine && !engine)
                continue;
            std::vector<double> medians, maxima, holds;
            int refreshes = 0;
            for (int r = 0; r < runs; ++r) {
                const LiveRun run = TypeWithLivePreview(path, useEngine);
                medians.push_back(run.keyMedian);
                maxima.push_back(run.keyMax);
                holds.push_back(run.longestHold);
                refreshes += run.refreshes;
            }
            const auto spread = [](std::vector<double> v) {
                std::sort(v.begin(), v.end());
                char text[64];
                std::snprintf(text, sizeof text, "%.1f/%.1f/%.1f", v.front(), v[v.size() / 2],
                              v.back());
                return std::string(text);
            };
            const std::string name = std::string(bytes < kMegabyte ? "100 KB" : "1 MB") +
                                     (useEngine ? ", engine" : ", own viewer");
            std::printf("%-22s %-20s %-20s %-20s %d\n", name.c_str(), spread(medians).c_str(),
                        spread(maxima).c_str(), spread(holds).c_str(), refreshes);
            std::fflush(stdout);
        }
    }
    if (!engine)
        std::printf("(this build has no engine: own viewer only)\n");
    return 0;
}

} // namespace

// A plain QScintilla widget holding a page, typed into directly.
struct BareWidget {
    explicit BareWidget(const std::string& path, bool wrap) {
        widget.resize(1000, 700);
        widget.show();
        widget.SendScintilla(QsciScintillaBase::SCI_SETCODEPAGE, QsciScintillaBase::SC_CP_UTF8);
        // Without change notices, for which QScintilla counts the characters
        // from the start of the text at every key.
        widget.SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, 0UL);
        widget.SendScintilla(QsciScintillaBase::SCI_SETWRAPMODE,
                             wrap ? QsciScintillaBase::SC_WRAP_WORD : QsciScintillaBase::SC_WRAP_NONE);
        const std::string utf8 = qm::Cp1252ToUtf8(ReadFile(path));
        widget.SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0UL, utf8.c_str());
        const long middle = static_cast<long>(utf8.size() / 2);
        const long line = widget.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, middle);
        const long lineStart = widget.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
        // Within a paragraph's text, as in the window.
        const long inText = lineStart == 0 ? middle : lineStart + 8;
        widget.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, inText);
        widget.setFocus();
        QApplication::processEvents();
        widget.viewport()->repaint();
    }
    QsciScintilla widget;
};

// The first key's cost, then the median of `later` keys.
template <class View> std::pair<double, double> FirstAndLaterKeys(View* view, int later) {
    QElapsedTimer timer;
    timer.start();
    SendKey(view, Qt::Key_X, QStringLiteral("x"));
    view->viewport()->repaint();
    const double first = Milliseconds(timer);
    SendKey(view, Qt::Key_Backspace, QString());
    view->viewport()->repaint();
    return {first, MedianKeyCost(view, later)};
}

int FirstKeyFigures(std::vector<long> kilobytes) {
    if (kilobytes.empty()) kilobytes = {10, 10 * 1024, 100 * 1024};
    std::printf("first key after open, caret in the middle, wrap off (ms)\n");
    std::printf("%-8s %12s %12s %8s %12s %12s %8s\n", "page", "window 1st", "later", "ratio",
                "bare 1st", "later", "ratio");
    for (long kb : kilobytes) {
        const long bytes = kb * 1024;
        const std::string path = qm::bench::GeneratedPagePath(bytes).string();
        std::pair<double, double> window, bare;
        {
            Window w;
            w.form.Settings().margins = false;
            w.form.ApplyWrapAndMargins();
            w.Open(path);
            PutCaretInTheMiddle(w);
            window = FirstAndLaterKeys(w.View(), 21);
        }
        {
            BareWidget b(path, false);
            bare = FirstAndLaterKeys(&b.widget, 21);
        }
        std::printf("%6ld KB %12.2f %12.2f %8.1f %12.2f %12.2f %8.1f\n", bytes / 1024, window.first,
                    window.second, window.first / window.second, bare.first, bare.second,
                    bare.first / bare.second);
        std::fflush(stdout);
    }
    return 0;
}

// A minified page: paragraphs one after another on a single line.
std::string LongLinePage(long bytes) {
    const std::string paragraph =
        "<p class=\"note\">Lorem ipsum dolor sit amet, <b>consectetur</b> adipiscing elit, sed "
        "do eiusmod tempor incididunt ut labore et dolore magna aliqua.</p> ";
    std::string page = "<html><head><title>Minified</title></head><body>";
    while (static_cast<long>(page.size()) < bytes) page += paragraph;
    return page + "</body></html>\r\n";
}

// Runs the event loop until the background wrap is done; the longest single
// turn of the loop is how long the window was blocked at a time.
double LongestBlock(QWidget* view, const std::function<long()>& shownLines) {
    double longest = 0;
    long last = -1;
    QElapsedTimer stable;
    stable.start();
    while (stable.elapsed() < 1000) {
        QElapsedTimer turn;
        turn.start();
        QApplication::processEvents();
        view->repaint();
        longest = std::max(longest, Milliseconds(turn));
        const long shown = shownLines();
        if (shown != last) {
            last = shown;
            stable.restart();
        }
    }
    return longest;
}

long ShownLines(QsciScintilla* view) {
    const long lines = view->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT);
    return view->SendScintilla(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(lines));
}

int LongLineFigures(long kilobytes) {
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("minified.html")).toStdString();
    std::ofstream(path, std::ios::binary) << LongLinePage(kilobytes * 1024);
    std::printf("one line of %ld KB: key + repaint (median of 5, ms)\n", kilobytes);
    std::printf("%-10s %10s %10s %8s %10s %8s %22s\n", "", "window", "bare", "ratio", "direct",
                "ratio", "longest block (ms)");
    for (bool wrap : {true, false}) {
        double window = 0, bare = 0, direct = 0, windowBlock = 0, bareBlock = 0;
        {
            Window w;
            w.form.Settings().margins = wrap;
            w.form.ApplyWrapAndMargins();
            w.Open(path);
            windowBlock = LongestBlock(w.View(), [&] { return ShownLines(w.View()); });
            qm::EditBuffer& buffer = *w.form.Documents().Active()->buffer;
            buffer.SetSelection(buffer.Find("<p", buffer.Length() / 2) + 20, 0);
            w.View()->setFocus();
            QApplication::processEvents();
            window = MedianKeyCost(w.View(), 5);
        }
        {
            BareWidget b(path, wrap);
            bareBlock = LongestBlock(&b.widget, [&] { return ShownLines(&b.widget); });
            bare = MedianKeyCost(&b.widget, 5);
            direct = MedianKeyCost(&b.widget, 5, true);
        }
        std::printf("%-10s %10.1f %10.1f %8.2f %10.1f %8.2f %10.0f / %-10.0f\n",
                    wrap ? "wrap on" : "wrap off", window, bare, window / bare, direct,
                    window / direct, windowBlock, bareBlock);
        std::fflush(stdout);
    }
    return 0;
}

int main(int argc, char** argv) {
    qm::ui::BrowserEngineView::PrepareBeforeApplication();
    QApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "open" || mode == "open-utf8") {
        std::vector<long> sizes;
        for (int i = 2; i < argc; ++i) sizes.push_back(std::atol(argv[i]));
        if (sizes.empty()) sizes = {10, 100};
        return OpenFigures(sizes, mode == "open-utf8");
    }
    if (mode == "keys") return KeyFigures();
    if (mode == "memory") return MemoryFigures();
    if (mode == "first-key") {
        std::vector<long> sizes;
        for (int i = 2; i < argc; ++i) sizes.push_back(std::atol(argv[i]));
        return FirstKeyFigures(sizes);
    }
    if (mode == "long-line") return LongLineFigures(argc > 2 ? std::atol(argv[2]) : 256);
    if (mode == "live") return LiveFigures(argc > 2 ? std::max(1, std::atoi(argv[2])) : 3);
    std::fprintf(stderr,
                 "usage: window_bench open|open-utf8 [MB ...] | keys | memory | first-key [KB ...] | "
                 "long-line [KB] | live [RUNS]\n");
    return 2;
}
