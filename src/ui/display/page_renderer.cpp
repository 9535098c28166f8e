/*
 * Shows a local HTML page in a text browser, or a frameset as nested renderers in a splitter, one
 * of the two at a time through a stacked layout. LoadFile and Back call Show with a fresh
 * Allowance. Every frame renderer of that load draws from that same Allowance, so a page and its
 * frames together stay within the byte and frame-view limits. Frames past kMaxFrameDepth get an
 * empty view. Before layout the bytes have their style comment marks blanked and their encoding
 * guessed, and the base folder is taken from the BASE element. A link clicked in any view loads
 * into the renderer that owns that view.
 */
#include "display/page_renderer.h"

#include "display/frameset_reader.h"
#include "display/style_comment_marks.h"
#include "platform/qt_text.h"
#include "preview/page_base_address.h"
#include "base/document_encoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedLayout>
#include <QTextBrowser>
#include <QUrl>

namespace qm::ui {

namespace {

// Frames inside frames are followed this deep; a page that names itself as
// its own frame stops there instead of nesting forever.
constexpr int kMaxFrameDepth = 3;

// The families are tried in order; the serif style hint covers a system that has none of them.
QFont PageFont() {
    QFont font;
    // Times New Roman, or a face with the same metrics where it is missing.
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("Tinos"), QStringLiteral("DejaVu Serif")});
    font.setStyleHint(QFont::Serif);
    return font;
}

// The note shown in place of a page or frame whose file is larger than what is left of the
// allowance; bytes is the file's full size.
QString TooLargeNote(qint64 bytes) {
    return QStringLiteral("page trop grande pour l'aper\u00e7u interne: %1 octets").arg(bytes);
}

QString TooManyFramesNote() {
    return QStringLiteral("cadres non affich\u00e9s: l'aper\u00e7u interne en montre au plus %1")
        .arg(PageRenderer::kMostFrameViews);
}

// The monospace families fall back in order, as PageFont's do. The sheet is set as every page
// document's default style sheet.
const QString& PreformattedStyle() {
    static const QString style = QStringLiteral(
        "pre, tt, code, kbd, samp, xmp, listing, plaintext { font-family: 'Courier New', "
        "'Liberation Mono', 'Cousine', monospace; }");
    return style;
}

} // namespace

// A text browser whose relative references resolve in the page's folder.
class PageBrowser : public QTextBrowser {
  public:
    explicit PageBrowser(QWidget* parent) : QTextBrowser(parent) {
        // The browser does not follow links itself; anchorClicked reaches FollowLink, which keeps
        // the history and ignores non-local targets.
        setOpenLinks(false);
        QPalette colours = palette();
        colours.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
        colours.setColor(QPalette::Text, Qt::black);
        setPalette(colours);
        document()->setDefaultFont(PageFont());
        document()->setDefaultStyleSheet(PreformattedStyle());
    }

    void ShowHtml(const QString& html, const QString& folder) {
        folder_ = folder;
        // The trailing slash makes the folder the base directory; without it the folder's own name
        // would be dropped when relative names resolve.
        document()->setBaseUrl(QUrl::fromLocalFile(folder + QLatin1Char('/')));
        setHtml(html);
    }
    void Empty() {
        folder_.clear();
        clear();
    }
    void ShowNote(const QString& note) {
        // Clearing the folder makes Resolve hand names back unchanged while a note, or nothing, is
        // shown.
        folder_.clear();
        setPlainText(note);
    }
    QUrl Resolve(const QUrl& name) const {
        if (!name.isRelative() || folder_.isEmpty())
            return name;
        return QUrl::fromLocalFile(folder_ + QLatin1Char('/')).resolved(name);
    }

  protected:
    QVariant loadResource(int type, const QUrl& name) override {
        // Pictures and style sheets named by the page go through Resolve before the browser loads
        // them.
        return QTextBrowser::loadResource(type, Resolve(name));
    }

  private:
    QString folder_;
};

PageRenderer::PageRenderer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HTML1"));
    // The stack's first widget is the single page and its second the frames; Show and Clear switch
    // between them.
    stack_ = new QStackedLayout(this);
    stack_->setContentsMargins(0, 0, 0, 0);
    page_ = new PageBrowser(this);
    frames_ = new QSplitter(Qt::Horizontal, this);
    // Frames cannot be dragged down to nothing.
    frames_->setChildrenCollapsible(false);
    stack_->addWidget(page_);
    stack_->addWidget(frames_);
    connect(page_, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& url) { FollowLink(url); });
}

bool PageRenderer::LoadFile(const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    // A fresh allowance for each load: 32,768 bytes and 64 frame views for the page and all of its
    // frames together.
    Allowance allowance;
    // depth_ is 0 for the top renderer. A frame renderer keeps its own depth, so a link followed
    // inside a frame nests no deeper than the frames around it.
    if (!Show(full, depth_, allowance))
        return false;
    // Reloading the page that is already last adds no entry; beyond five pages the oldest are
    // dropped first.
    if (history_.isEmpty() || history_.last() != full)
        history_.append(full);
    while (history_.size() > kHistorySize)
        history_.removeFirst();
    return true;
}

void PageRenderer::ShowTooLarge(qint64 bytes) {
    ClearFrames();
    stack_->setCurrentWidget(page_);
    page_->ShowNote(TooLargeNote(bytes));
}

bool PageRenderer::Back() {
    if (history_.size() < 2)
        return false;
    // The current page is dropped first, so the page before it becomes last and is the one shown.
    history_.removeLast();
    Allowance allowance;
    return Show(history_.last(), depth_, allowance);
}

namespace {

// The page read as the editor opens documents: UTF-8 or Windows-1252; its
// style sheets readable by the text browser.
QString PageText(std::string_view page) {
    // The marks are blanked on the raw bytes first, so the style rules survive whichever encoding
    // is chosen.
    const std::string unhidden = WithStyleCommentMarksBlanked(page);
    const std::string_view bytes = unhidden;
    const EncodingGuess guess = GuessEncoding(bytes);
    if (guess.encoding == TextEncoding::Windows1252)
        return ToQ(bytes);
    // A UTF-8 byte order mark is skipped so it does not reach the text as a character.
    const std::string_view body = bytes.substr(guess.byteOrderMark ? kUtf8ByteOrderMark.size() : 0);
    return QString::fromUtf8(body.data(), static_cast<qsizetype>(body.size()));
}

// Where the page's relative references resolve: the local folder its BASE
// element names, else the page's own folder.
QString BaseFolder(std::string_view page, const QString& ownFolder) {
    // For example, own folder /a and BASE b/x.htm give /a/b. An absolute local href is used as it
    // resolves, and a non-local one is ignored.
    const std::string href = BaseAddressOf(page);
    if (href.empty())
        return ownFolder;
    const QUrl base = QUrl::fromLocalFile(ownFolder + QLatin1Char('/'))
                          .resolved(QUrl(QString::fromUtf8(href.data(), qsizetype(href.size()))));
    if (!base.isLocalFile())
        return ownFolder;
    return QDir::cleanPath(base.adjusted(QUrl::RemoveFilename).toLocalFile());
}

} // namespace

bool PageRenderer::Show(const QString& path, int depth, Allowance& allowance) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The old frames are deleted only once the file has opened, so an unreadable file leaves the
    // view as it was.
    ClearFrames();
    stack_->setCurrentWidget(page_);
    const qint64 size = file.size();
    // A file over what is left is not read at all. For example, a top page of 10,000 bytes leaves
    // 22,768, so a 30,000-byte frame shows the note in its own view while its sibling frames still
    // load.
    if (size > allowance.bytes) {
        page_->ShowNote(TooLargeNote(size));
        return true;
    }
    // Reading at most the remaining bytes keeps the allowance from going below zero, even if the
    // file grew after its size was taken.
    const QByteArray bytes = file.read(allowance.bytes);
    allowance.bytes -= bytes.size();
    const std::string_view text(bytes.constData(), std::size_t(bytes.size()));
    const QString folder = BaseFolder(text, QFileInfo(path).absolutePath());
    const FramesetPage frameset = ReadFramesetPage(text);
    if (!frameset.isFrameset) {
        page_->ShowHtml(PageText(text), folder);
        return true;
    }
    // The page view is emptied so its folder no longer resolves names while the frames are shown.
    page_->Empty();
    frames_->setOrientation(frameset.stacked ? Qt::Vertical : Qt::Horizontal);
    for (const std::string& source : frameset.frames) {
        if (allowance.frameViews <= 0) {
            auto* note = new QLabel(TooManyFramesNote(), frames_);
            note->setObjectName(QStringLiteral("FramesNotShown"));
            note->setWordWrap(true);
            frames_->addWidget(note);
            break;
        }
        // Every frame created counts against the allowance, including empty ones with no source or
        // past the depth limit.
        --allowance.frameViews;
        auto* frame = new PageRenderer(frames_);
        frames_->addWidget(frame);
        // The depth is set before Show, so this frame's own frames, and later links loaded in it,
        // count one level further.
        frame->depth_ = depth + 1;
        if (!source.empty() && frame->depth_ <= kMaxFrameDepth) {
            // Frame sources resolve against the base folder; a source that resolves to a non-local
            // URL leaves its frame empty.
            const QUrl url =
                QUrl::fromLocalFile(folder + QLatin1Char('/')).resolved(QUrl(PathToQ(source)));
            if (url.isLocalFile())
                frame->Show(url.toLocalFile(), frame->depth_, allowance);
        }
    }
    stack_->setCurrentWidget(frames_);
    return true;
}

void PageRenderer::ClearFrames() {
    // Deleting a child takes it out of the splitter, so the count falls and the loop ends; nested
    // renderers go with their frames.
    while (frames_->count() > 0)
        delete frames_->widget(0);
}

void PageRenderer::Clear() {
    ClearFrames();
    page_->Empty();
    stack_->setCurrentWidget(page_);
}

void PageRenderer::FollowLink(const QUrl& url) {
    // A link that names only a fragment of the same page just scrolls to that anchor.
    if (url.path().isEmpty() && url.hasFragment()) {
        page_->scrollToAnchor(url.fragment());
        return;
    }
    // A link in a frame resolves against that frame's folder and loads in that frame, since each
    // renderer connects its own browser.
    const QUrl target = page_->Resolve(url);
    // Only local pages are shown; the viewer does not go on the network.
    if (target.isLocalFile())
        LoadFile(target.toLocalFile());
}

QTextBrowser* PageRenderer::PageView() const {
    return page_;
}

QList<QTextBrowser*> PageRenderer::FrameViews() const {
    QList<QTextBrowser*> views;
    for (int i = 0; i < frames_->count(); ++i) {
        // A nested renderer's leaf views are listed in its place, so the list is flat, depth
        // first, in splitter order.
        auto* frame = qobject_cast<PageRenderer*>(frames_->widget(i));
        if (!frame)
            continue; // the note in place of frames not shown
        const QList<QTextBrowser*> inner = frame->FrameViews();
        if (inner.isEmpty())
            views.append(frame->PageView());
        else
            views.append(inner);
    }
    return views;
}

int PageRenderer::ScrollPosition() const {
    const QList<QTextBrowser*> frames = FrameViews();
    // With frames, the first leaf frame's scroll bar stands for the whole page.
    const QTextBrowser* view = frames.isEmpty() ? page_ : frames.first();
    return view->verticalScrollBar()->value();
}

void PageRenderer::SetScrollPosition(int position) {
    const QList<QTextBrowser*> frames = FrameViews();
    QTextBrowser* view = frames.isEmpty() ? page_ : frames.first();
    view->verticalScrollBar()->setValue(position);
}

} // namespace qm::ui
