#pragma once

#include "editor/display_styles.h"
#include "text/attribute_readers.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <array>

#include <functional>
#include <optional>

namespace qm::ui {

// The colour button of the preferences and of every element dialog. It shows
// one colour, or `ColorNone` (no colour: a white swatch crossed out); a click
// drops down the 20 fixed colours and "&Autres...", which opens the colour
// chooser; a double click opens the chooser directly (a mouse click waits the
// double-click time before dropping the palette, so that the palette's
// modal loop does not swallow the second click). A colour that is not one of
// the 20 shows in the palette as the custom choice. Every choice goes to
// `ColourPicked`; the owner decides whether to keep it (SetColour) or not,
// because the preferences check a choice before taking it.
class TWin95ColorButton : public QPushButton {
    Q_OBJECT
  public:
    using Chooser = std::function<std::optional<ColourValue>(ColourValue current)>;

    TWin95ColorButton(ColourValue colour, Chooser chooser, QWidget* parent = nullptr);

    ColourValue Colour() const { return colour_; }
    void SetColour(ColourValue colour);
    // The chooser's choice, as a double click would ask for it.
    void OpenChooser();

  Q_SIGNALS:
    void ColourPicked(qm::ColourValue colour);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void Clicked();
    void ShowPalette();

    ColourValue colour_;
    Chooser chooser_;
    QTimer* paletteDelay_;
    bool mouseClick_ = false;
    QElapsedTimer sinceDoubleClick_;
};

// A dialog's colour button named `name` that shows the colour it is given
// and never takes the dialog's Return key.
TWin95ColorButton* NewColourButton(ColourValue colour, TWin95ColorButton::Chooser chooser,
                                   const char* name, QWidget* parent);

// The 20 colours of the drop-down palette, in order.
const std::array<ColourValue, 20>& PaletteColours();

} // namespace qm::ui
