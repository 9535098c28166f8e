#pragma once

#include "palette/palette_table.h"

#include <QWidget>

#include <array>
#include <functional>
#include <string>

class QAction;
class QMenu;
class QScrollArea;
class QTabBar;
class QToolButton;

namespace qm::ui {

// The element palette under the tool bar (`BarreIconesPnl`): the tab row
// `Tabs` over the strip `ScrollingWindow1` of twenty buttons
// (`ExplorerButton1` to `ExplorerButton20`), with arrows that scroll the
// strip when the window is too narrow for it.
//
// The palette owns no entries and no commands. It asks for the entries of
// the selected tab each time it builds the strip, and turns each entry's
// command name into the main window's menu item then, so that items created
// after the palette (or missing: their buttons are disabled) are found as
// soon as the strip is built again. A click triggers that item, so a button
// and its menu entry run the same handler.
class ElementPalette : public QWidget {
    Q_OBJECT
  public:
    using TabEntries = std::array<PaletteEntry, kPaletteSlotsPerTab>;
    struct Sources {
        // The entries of a tab (0 to 7).
        std::function<TabEntries(std::size_t)> entriesOf;
        // The menu item of a command name, or null.
        std::function<QAction*(const std::string&)> command;
    };
    ElementPalette(Sources sources, QWidget* parent);

    QTabBar* Tabs() const { return Tabs_; }
    QToolButton* Button(std::size_t index) const { return buttons_[index]; }
    // How many buttons the selected tab shows.
    std::size_t ShownButtons() const { return shown_; }

    // Builds the strip for the selected tab (`TabsChange`).
    void TabsChange();

    // Fills the shared drop-down list with the variants of the button's
    // hint and returns it (shown under the button by a press on its arrow).
    QMenu* FillDropDown(std::size_t index);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void ShowButton(std::size_t index, const PaletteEntry& entry);
    void UpdateArrows();

    Sources sources_;
    QTabBar* Tabs_ = nullptr;
    QScrollArea* ScrollingWindow1 = nullptr;
    QToolButton* scrollLeft_ = nullptr;
    QToolButton* scrollRight_ = nullptr;
    std::array<QToolButton*, kPaletteSlotsPerTab> buttons_{};
    std::array<QAction*, kPaletteSlotsPerTab> commands_{};
    std::array<std::string, kPaletteSlotsPerTab> hints_{};
    std::array<QMetaObject::Connection, kPaletteSlotsPerTab> followers_{};
    std::size_t shown_ = 0;
    QMenu* dropDown_ = nullptr;
};

} // namespace qm::ui
