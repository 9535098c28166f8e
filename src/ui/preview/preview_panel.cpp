/*
 * Builds the internal preview panel: a title strip with the grip, refresh button, size label and
 * minimise and maximise buttons, above an area in which the viewer in use is placed at the chosen
 * preview size. Each settled height change goes through SetPanelHeight. It clamps the height
 * between the title strip's height and the owner's maximumHeight, or 10000 when that is unset,
 * then lays out the viewer again and emits PanelHeightChanged. The viewer is either the page
 * renderer or an engine view that UseEngine makes on first request; CurrentViewer picks between
 * them by usingEngine_. An event filter on the grip, the size label and the area handles dragging,
 * the size menu and re-layout on resize. rememberedHeight_ is nonzero only while maximised.
 */
#include "preview/preview_panel.h"

#include "display/browser_engine_view.h"
#include "display/page_renderer.h"
#include "platform/qt_text.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace qm::ui {

namespace {

// Makes a flat tool button with a 12-pixel icon taken from the parent's style; the parent must not
// be null, since its style is read.
QToolButton* StripButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon,
                         const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setIconSize(QSize(12, 12));
    return button;
}

} // namespace

PreviewPanel::PreviewPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BrowserPnl"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel5 = new QWidget(this);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setAutoFillBackground(true);
    auto* strip = new QHBoxLayout(Panel5);
    strip->setContentsMargins(2, 1, 2, 1);
    strip->setSpacing(4);
    Image2 = new QLabel(Panel5);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setText(QStringLiteral("\u2261"));
    Image2->setCursor(Qt::SizeVerCursor);
    Image2->setToolTip(QStringLiteral("Glisser pour changer la hauteur"));
    Image2->installEventFilter(this);
    RefreshBtn =
        StripButton(Panel5, "RefreshBtn", QStyle::SP_BrowserReload, QStringLiteral("Rafraîchir"));
    LblRes = new QLabel(Panel5);
    LblRes->setObjectName(QStringLiteral("LblRes"));
    LblRes->setCursor(Qt::PointingHandCursor);
    LblRes->setToolTip(QStringLiteral("Taille de l'aperçu"));
    LblRes->installEventFilter(this);
    MinBtn = StripButton(Panel5, "MinBtn", QStyle::SP_TitleBarMinButton, QStringLiteral("Réduire"));
    MaxBtn =
        StripButton(Panel5, "MaxBtn", QStyle::SP_TitleBarMaxButton, QStringLiteral("Agrandir"));
    strip->addWidget(Image2);
    strip->addWidget(new QLabel(QStringLiteral("Navigateur interne"), Panel5));
    strip->addWidget(RefreshBtn);
    strip->addStretch(1);
    strip->addWidget(LblRes);
    strip->addWidget(MinBtn);
    strip->addWidget(MaxBtn);
    connect(RefreshBtn, &QToolButton::clicked, this, &PreviewPanel::RefreshRequested);
    connect(MinBtn, &QToolButton::clicked, this, [this] { MinBtnClick(); });
    connect(MaxBtn, &QToolButton::clicked, this, [this] { MaxBtnClick(); });

    PopupMenu6 = new QMenu(this);
    PopupMenu6->setObjectName(QStringLiteral("PopupMenu6"));
    auto* group = new QActionGroup(this);
    int index = 0;
    // Each item's position in PreviewSizeItems is captured as the resolution that
    // PreviewSizeChosen emits. SetPreviewSize relies on sizeItems_ keeping that same order. The
    // action group keeps one item checked at a time.
    for (const PreviewSizeItem& item : PreviewSizeItems()) {
        QAction* action = PopupMenu6->addAction(ToQ(item.text));
        action->setObjectName(QString::fromLatin1(item.item));
        action->setCheckable(true);
        group->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, index] { Q_EMIT PreviewSizeChosen(index); });
        sizeItems_.append(action);
        ++index;
    }

    LblNote = new QLabel(this);
    LblNote->setObjectName(QStringLiteral("LblNote"));
    LblNote->setWordWrap(true);
    LblNote->setContentsMargins(4, 1, 4, 1);
    LblNote->hide();

    // The area is filtered so that its own resizes lay out the viewer again; the viewer is placed
    // with setGeometry, not by a layout.
    HTMLPnl = new QWidget(this);
    HTMLPnl->setObjectName(QStringLiteral("HTMLPnl"));
    HTMLPnl->installEventFilter(this);
    HTML1 = new PageRenderer(HTMLPnl);
    layout->addWidget(Panel5);
    layout->addWidget(LblNote);
    layout->addWidget(HTMLPnl, 1);
    // Must come after the size items exist, since SetPreviewSize indexes sizeItems_ and checks
    // item 3.
    SetPreviewSize(3);
}

int PreviewPanel::MinimumPanelHeight() const {
    return Panel5->sizeHint().height();
}

// The maximum is raised to the minimum so that std::clamp never gets an upper bound below its
// lower one. For example, a strip of 22 and a callback giving 10 yield {22, 22}.
PanelHeightLimits PreviewPanel::Limits() const {
    const int minimum = MinimumPanelHeight();
    const int maximum = maximumHeight ? maximumHeight() : 10000;
    return {minimum, std::max(minimum, maximum)};
}

void PreviewPanel::SetPanelHeight(int height) {
    const PanelHeightLimits limits = Limits();
    // A fixed height keeps the layout from resizing the panel until the next call.
    setFixedHeight(std::clamp(height, limits.minimum, limits.maximum));
    LayoutViewer();
    Q_EMIT PanelHeightChanged(this->height());
}

void PreviewPanel::SetPreviewSize(int resolution) {
    // Out-of-range sizes are pinned to the ends: -1 gives 0, and 9 gives the last item.
    resolution_ = std::clamp(resolution, 0, int(sizeItems_.size()) - 1);
    sizeItems_[resolution_]->setChecked(true);
    LblRes->setText(ToQ(PreviewSizeOf(resolution_).text));
    LayoutViewer();
}

// The viewer's rectangle is computed from the chosen size and the area's present size, then
// applied to whichever viewer is in use.
void PreviewPanel::LayoutViewer() {
    // The status bar is the main window's own, below the panel: nothing of
    // the panel's height goes to it.
    const ViewerRect rect =
        qm::LayoutViewer(resolution_, HTMLPnl->width(), HTMLPnl->height(), 0, 0);
    CurrentViewer()->setGeometry(rect.left, rect.top, rect.width, rect.height);
}

QWidget* PreviewPanel::CurrentViewer() const {
    if (usingEngine_)
        return engine_;
    return HTML1;
}

// The engine view is made on the first request only; if Create gives null, the own viewer stays.
// The result tells whether the viewer now in use is the one asked for, so asking for an
// unavailable engine gives false. The viewer put away is cleared and hidden, so it keeps no old
// page.
bool PreviewPanel::UseEngine(bool engine) {
    if (engine && !engine_) {
        engine_ = BrowserEngineView::Create(HTMLPnl);
        if (engine_)
            connect(engine_, &BrowserEngineView::EngineFailed, this, &PreviewPanel::EngineFailed);
    }
    const bool now = engine && engine_;
    // With no change, nothing is cleared or shown again; asking twice for the own viewer returns
    // true at once.
    if (now == usingEngine_)
        return now == engine;
    usingEngine_ = now;
    if (now) {
        HTML1->Clear();
        HTML1->hide();
        engine_->show();
    } else {
        if (engine_) {
            engine_->Clear();
            engine_->hide();
        }
        HTML1->show();
    }
    LayoutViewer();
    return now == engine;
}

void PreviewPanel::DropEngine() {
    if (!engine_)
        return;
    // Not cleared: a failed engine is asked for nothing more.
    engine_->hide();
    // deleteLater rather than delete, since this can run from within the engine's own failure
    // signal.
    engine_->deleteLater();
    // With engine_ null again, a later UseEngine(true) tries to make a new engine view.
    engine_ = nullptr;
    usingEngine_ = false;
    HTML1->show();
    LayoutViewer();
}

void PreviewPanel::SetNote(const QString& note) {
    LblNote->setText(note);
    LblNote->setVisible(!note.isEmpty());
}

QString PreviewPanel::Note() const {
    return LblNote->text();
}

void PreviewPanel::MinBtnClick() {
    rememberedHeight_ = 0;
    MaxBtn->setIcon(style()->standardIcon(QStyle::SP_TitleBarMaxButton));
    SetPanelHeight(MinimumPanelHeight());
}

// Works as a toggle. While maximised, it returns to the height kept before and forgets it.
// Otherwise it keeps the present height and takes the maximum. For example, a 200-pixel panel
// maximised to 600 remembers 200, and the next click sets 200 again.
void PreviewPanel::MaxBtnClick() {
    if (Maximised()) {
        const int back = std::exchange(rememberedHeight_, 0);
        MaxBtn->setIcon(style()->standardIcon(QStyle::SP_TitleBarMaxButton));
        SetPanelHeight(back);
        return;
    }
    const int current = height();
    MaxBtn->setIcon(style()->standardIcon(QStyle::SP_TitleBarNormalButton));
    SetPanelHeight(Limits().maximum);
    rememberedHeight_ = current;
}

bool PreviewPanel::eventFilter(QObject* watched, QEvent* event) {
    // A release on the size label opens the size menu just below the label, and the event is
    // consumed.
    if (watched == LblRes && event->type() == QEvent::MouseButtonRelease) {
        PopupMenu6->popup(LblRes->mapToGlobal(QPoint(0, LblRes->height())));
        return true;
    }
    // Not returned, so the resize still reaches the base filter.
    if (watched == HTMLPnl && event->type() == QEvent::Resize)
        LayoutViewer();
    if (watched == Image2) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            // Only these are mouse events; the grip gets many others.
            if (DragGrip(*static_cast<QMouseEvent*>(event)))
                return true;
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// A left press starts a drag from the global y and the present height, and hides the viewer so it
// is not laid out on every move. Moves follow the pointer within Limits. The release shows the
// viewer again and ends in SetPanelHeight, so the viewer is laid out and PanelHeightChanged is
// emitted once. Other buttons, and moves or releases without a press, are passed on.
bool PreviewPanel::DragGrip(const QMouseEvent& mouse) {
    switch (mouse.type()) {
    case QEvent::MouseButtonPress:
        if (mouse.button() != Qt::LeftButton)
            return false;
        dragging_ = true;
        dragStartY_ = int(mouse.globalPosition().y());
        dragStartHeight_ = height();
        CurrentViewer()->hide();
        return true;
    case QEvent::MouseMove:
        if (!dragging_)
            return false;
        // Moves set the height directly, so PanelHeightChanged is not emitted while dragging.
        setFixedHeight(DraggedPanelHeight(
            dragStartHeight_, int(mouse.globalPosition().y()) - dragStartY_, Limits()));
        return true;
    case QEvent::MouseButtonRelease:
        if (!dragging_)
            return false;
        dragging_ = false;
        rememberedHeight_ = 0; // a drag forgets the height before maximising
        MaxBtn->setIcon(style()->standardIcon(QStyle::SP_TitleBarMaxButton));
        CurrentViewer()->show();
        SetPanelHeight(height());
        return true;
    default:
        return false;
    }
}

// Keeps the viewer placed when the whole panel is resized, not only when the area reports its own
// resize.
void PreviewPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutViewer();
}

} // namespace qm::ui
