/*
 * Builds the element palette: a tab bar over a horizontally scrolling strip of tool buttons,
 * filled from the entries the Sources callbacks return for the selected tab. TabsChange rebuilds
 * the strip on each tab change and each time the widget is shown. ShowButton binds one button to
 * one entry: it looks up the entry's command by name at that moment and keeps the button's enabled
 * state in step with that command. Drop-down buttons share a single menu, which FillDropDown
 * refills from the pressed button's hint just before Qt opens it. The arrow buttons appear only
 * while the strip is wider than its viewport.
 */
#include "palette/element_palette.h"

#include "app/whats_this.h"
#include "palette/palette_drop_down.h"
#include "palette/palette_icons.h"
#include "platform/qt_text.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qm::ui {

namespace {

// Pixels the strip moves per arrow click; because the arrows auto-repeat, holding one moves the
// strip again on each repeat.
constexpr int kScrollStep = 30;
constexpr int kIconSize = 24;

// A strip button that fills the shared drop-down list just before its
// press opens it: the list is one menu for every button, so it must hold
// the pressed button's variants.
class PaletteButton : public QToolButton {
  public:
    PaletteButton(std::function<void()> beforePress, QWidget* parent)
        : QToolButton(parent), beforePress_(std::move(beforePress)) {}

  protected:
    // A left press on a button with a menu refills the shared list before the base class runs,
    // since the base class may open the menu during this same press. Presses on buttons without a
    // menu skip the refill.
    void mousePressEvent(QMouseEvent* event) override {
        if (menu() && event->button() == Qt::LeftButton)
            beforePress_();
        QToolButton::mousePressEvent(event);
    }

  private:
    std::function<void()> beforePress_;
};

// Makes a flat scroll arrow that repeats while held and takes no focus, so clicking it leaves the
// keyboard focus where it was.
QToolButton* ArrowButton(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRaise(true);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

ElementPalette::ElementPalette(Sources sources, QWidget* parent)
    : QWidget(parent), sources_(std::move(sources)) {
    setObjectName(QStringLiteral("BarreIconesPnl"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);

    // The bar keeps each tab at its caption's width instead of stretching, takes no focus, and
    // gets one tab per index from 0 to kPaletteTabs - 1.
    Tabs_ = new QTabBar(this);
    Tabs_->setObjectName(QStringLiteral("Tabs"));
    Tabs_->setExpanding(false);
    Tabs_->setDrawBase(false);
    Tabs_->setFocusPolicy(Qt::NoFocus);
    for (std::size_t tab = 0; tab < kPaletteTabs; ++tab)
        Tabs_->addTab(ToQ(std::string(PaletteTabCaption(tab))));
    layout->addWidget(Tabs_);

    auto* stripRow = new QHBoxLayout;
    stripRow->setSpacing(0);
    scrollLeft_ = ArrowButton(Qt::LeftArrow, this);
    scrollRight_ = ArrowButton(Qt::RightArrow, this);
    // The area hides its own scroll bars because the arrows do the scrolling. With
    // setWidgetResizable(false) the strip keeps its natural width and can be wider than the
    // viewport, which is what UpdateArrows tests.
    ScrollingWindow1 = new QScrollArea(this);
    ScrollingWindow1->setObjectName(QStringLiteral("ScrollingWindow1"));
    ScrollingWindow1->setFrameShape(QFrame::StyledPanel);
    ScrollingWindow1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollingWindow1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollingWindow1->setWidgetResizable(false);
    auto* strip = new QWidget(ScrollingWindow1);
    auto* stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(2, 2, 2, 2);
    stripLayout->setSpacing(1);
    // One menu owned by the palette serves every drop-down button and is refilled on each press.
    dropDown_ = new QMenu(this);
    dropDown_->setObjectName(QStringLiteral("PopupMenuPalette"));
    // Every slot gets its button once, here; TabsChange later hides the buttons past the selected
    // tab's last shown entry.
    for (std::size_t i = 0; i < kPaletteSlotsPerTab; ++i) {
        // The slot index is captured by value, so each button refills the list for its own slot.
        auto* button = new PaletteButton([this, i] { FillDropDown(i); }, strip);
        button->setObjectName(QStringLiteral("ExplorerButton%1").arg(i + 1));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(QSize(kIconSize, kIconSize));
        button->setCursor(Qt::PointingHandCursor);
        // A click runs the command bound by the last ShowButton for this slot; a slot with no
        // command does nothing.
        connect(button, &QToolButton::clicked, this, [this, i] {
            if (commands_[i])
                commands_[i]->trigger();
        });
        stripLayout->addWidget(button);
        buttons_[i] = button;
    }
    // The trailing stretch keeps the buttons packed at the left of the strip.
    stripLayout->addStretch(1);
    ScrollingWindow1->setWidget(strip);
    // As tall as a button; the width follows the window.
    const int stripHeight = buttons_[0]->sizeHint().height() + 6;
    // The frame is added on both sides: a 30-pixel button hint gives a strip of 36, plus twice the
    // frame width.
    ScrollingWindow1->setFixedHeight(stripHeight + 2 * ScrollingWindow1->frameWidth());
    // The arrows take the scroll area's full height so the row lines up.
    for (QToolButton* arrow : {scrollLeft_, scrollRight_})
        arrow->setFixedHeight(ScrollingWindow1->height());
    // QScrollBar::setValue clamps to the bar's range, so repeated clicks stop at either end.
    const auto scrollBy = [this](int step) {
        QScrollBar* bar = ScrollingWindow1->horizontalScrollBar();
        bar->setValue(bar->value() + step);
    };
    connect(scrollLeft_, &QToolButton::clicked, this, [scrollBy] { scrollBy(-kScrollStep); });
    connect(scrollRight_, &QToolButton::clicked, this, [scrollBy] { scrollBy(kScrollStep); });
    stripRow->addWidget(scrollLeft_);
    stripRow->addWidget(ScrollingWindow1, 1);
    stripRow->addWidget(scrollRight_);
    layout->addLayout(stripRow);

    // The strip is built once here as well, so the first tab is filled before any tab change
    // happens.
    connect(Tabs_, &QTabBar::currentChanged, this, [this] { TabsChange(); });
    TabsChange();
}

void ElementPalette::TabsChange() {
    // currentIndex is -1 when the bar has no current tab; that case is clamped to tab 0.
    const std::size_t tab = static_cast<std::size_t>(std::max(0, Tabs_->currentIndex()));
    const TabEntries entries = sources_.entriesOf(tab);
    // The entries fill a tab's first slots; a free slot before the last
    // entry (an unknown name in the saved arrangement) shows as an empty,
    // inert button.
    shown_ = 0;
    // shown_ ends one past the last entry that is both occupied and visible. With entries 0, 1 and
    // 4 visible it is 5, so slots 2 and 3 still get buttons from whatever their entries hold.
    // Trailing free or hidden entries add nothing.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!entries[i].IsFree() && entries[i].visible)
            shown_ = i + 1;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // Slots at or past shown_ get a default entry, which drops their previous command and
        // hint.
        ShowButton(i, i < shown_ ? entries[i] : PaletteEntry{});
        buttons_[i]->setVisible(i < shown_);
    }
    // The strip is resized to fit its buttons before the arrows test its width, and the view goes
    // back to the start.
    ScrollingWindow1->widget()->adjustSize();
    ScrollingWindow1->horizontalScrollBar()->setValue(0);
    UpdateArrows();
}

void ElementPalette::ShowButton(std::size_t index, const PaletteEntry& entry) {
    QToolButton* button = buttons_[index];
    // The previous entry's command link is cut first; otherwise changes to the old command would
    // keep setting this button's enabled state.
    QObject::disconnect(followers_[index]);
    // The name is looked up on every build, so a command created since the last build is found
    // now; a null result leaves nothing to trigger.
    QAction* command = entry.command.empty() ? nullptr : sources_.command(entry.command);
    commands_[index] = command;
    // The caption is also the key FillDropDown uses to find this button's variants.
    hints_[index] = entry.caption;
    button->setIcon(entry.IsFree() ? QIcon() : PaletteIcon(entry.key));
    button->setToolTip(ToQ(entry.caption));
    button->setProperty("helpTopic", entry.helpTopic);
    button->setWhatsThis(ToQ(PaletteButtonWhatsThis(entry)));
    // The heading styles have no command of their own: a click opens their
    // list. The other drop-down buttons run their default variant and open
    // the list from their arrow.
    const bool listOnly = entry.dropDown && !command;
    button->setMenu(entry.dropDown ? dropDown_ : nullptr);
    button->setPopupMode(!entry.dropDown ? QToolButton::DelayedPopup
                         : listOnly      ? QToolButton::InstantPopup
                                         : QToolButton::MenuButtonPopup);
    // The button is enabled only when its entry is enabled and either it just opens the list or
    // its command exists and is enabled. For example, a missing command disables a plain button
    // but not a list-only one.
    const auto follow = [button, command, listOnly, enabled = entry.enabled] {
        button->setEnabled(enabled && (listOnly || (command && command->isEnabled())));
    };
    follow();
    // Each change to the command reapplies the rule. The connection is stored so the next
    // ShowButton for this slot can cut it.
    if (command)
        followers_[index] = connect(command, &QAction::changed, button, follow);
}

QMenu* ElementPalette::FillDropDown(std::size_t index) {
    // Cleared first because the same menu last served whichever button was pressed before.
    dropDown_->clear();
    // An out-of-range index returns the list empty.
    if (index >= hints_.size())
        return dropDown_;
    // Qt hides shortcuts in menus opened from a tool button; the variants
    // show theirs (Ctrl+B, Ctrl+P) as in the menu bar.
    for (const TagCommand* item : DropDownItems(hints_[index]))
        if (QAction* action = sources_.command(std::string(item->menu.menuItem))) {
            action->setShortcutVisibleInContextMenu(true);
            dropDown_->addAction(action);
        }
    return dropDown_;
}

// Both arrows appear or hide together, and only while the strip is wider than the visible area.
void ElementPalette::UpdateArrows() {
    const bool tooNarrow =
        ScrollingWindow1->widget()->width() > ScrollingWindow1->viewport()->width();
    scrollLeft_->setVisible(tooNarrow);
    scrollRight_->setVisible(tooNarrow);
}

// A resize changes the viewport width, so the arrows are checked again.
void ElementPalette::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    UpdateArrows();
}

void ElementPalette::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Commands created since the strip was last built are found now.
    TabsChange();
}

} // namespace qm::ui
