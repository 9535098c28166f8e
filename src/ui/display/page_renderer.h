#pragma once

#include <QStringList>
#include <QWidget>

class QSplitter;
class QStackedLayout;
class QTextBrowser;

namespace qm::ui {

class PageBrowser;

// The program's own page viewer (HTML1): shows a local HTML file with its
// folder as the base of relative references, pictures and fonts on a silver
// background; a FRAMESET page is shown as its frames side by side. Keeps the
// last five pages shown.
class PageRenderer : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kHistorySize = 5;
    // What one page may show: the text browser lays a page out in one go,
    // in the window's thread, in a time that grows faster than the page
    // (a third of a second for 128 KB of table, twenty for 1 MB, minutes for
    // 10 MB), so larger pages (counting every frame's) are not laid out and a
    // note takes their place: at this size even a page that is one long
    // table is laid out within 0.1 s (bench/page_viewer_bench: 82 ms), so
    // that a preview never holds up the typing. And a frameset shows at most
    // this many frame views in all (a page whose frames load itself would
    // otherwise multiply them level after level).
    static constexpr qint64 kLargestPageBytes = 32 * 1024;
    static constexpr int kMostFrameViews = 64;

    explicit PageRenderer(QWidget* parent = nullptr);

    // Shows the file; false (and the view unchanged) when it cannot be read.
    // Its relative references (frames, pictures, style sheets) resolve in
    // its own folder, or in the local folder its BASE element names, as a
    // preview copy kept away from its page does.
    bool LoadFile(const QString& path);
    // Shows what LoadFile shows for a page of `bytes` beyond kLargestPageBytes,
    // without the page: a preview need not write a copy it cannot show.
    void ShowTooLarge(qint64 bytes);
    // Empties the view.
    void Clear();
    // Goes back to the page shown before the current one; false when none.
    bool Back();

    // Vertical scroll position of the page (of the first frame of a frameset).
    int ScrollPosition() const;
    void SetScrollPosition(int position);

    // The pages shown, most recent last.
    const QStringList& History() const { return history_; }
    QString CurrentFile() const { return history_.isEmpty() ? QString() : history_.last(); }
    // The frames' views when a frameset is shown (for tests and callers that
    // look inside); empty otherwise.
    QList<QTextBrowser*> FrameViews() const;
    QTextBrowser* PageView() const;

  private:
    // What is left to show in one load, shared by all its frames.
    struct Allowance {
        qint64 bytes = kLargestPageBytes;
        int frameViews = kMostFrameViews;
    };
    bool Show(const QString& path, int depth, Allowance& allowance);
    void ClearFrames();
    void FollowLink(const QUrl& url);

    PageBrowser* page_ = nullptr;
    QSplitter* frames_ = nullptr;
    QStackedLayout* stack_ = nullptr;
    QStringList history_;
    int depth_ = 0;
};

} // namespace qm::ui
