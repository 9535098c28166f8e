#pragma once

#include "dialogs/text/font_writer.h"
#include "platform/qt_colour_chooser.h"
#include "widgets/win95_color_button.h"

#include <QObject>

#include <optional>
#include <string>

class QAction;
class QMenu;
class QWidget;

namespace qm {
class EditBuffer;
class EditorDocument;
} // namespace qm

namespace qm::ui {

class TMainForm;

// The text property commands: the font dialog ("&Police..." and
// "&Lettrage..." in the "Communs" menu), the horizontal rule and the spacer
// (in the "Spécialisés" menu), and the re-editing of FONT and HR elements
// from the context menu. Other dialogs use the font dialog through
// `AskFontTexts`.
class TextPropertyCommands : public QObject {
    Q_OBJECT
  public:
    explicit TextPropertyCommands(TMainForm& window);
    static TextPropertyCommands* Of(const TMainForm& window);

    QAction* Police1 = nullptr;
    QAction* Lettrage1 = nullptr;
    QMenu* Specialise1 = nullptr;
    QAction* Lignehorizontale1 = nullptr;
    QAction* Spacer1 = nullptr;

    // The font dialog's return mode: it inserts nothing and hands back its
    // start and end texts; nothing after "Annuler".
    std::optional<FontTexts> FontTextsFromDialog(QWidget* parent);

  private:
    // `FontClick` and `HRClick`: the command's hand-over of the selection,
    // then its dialog.
    void RunFromMenu(bool (*prepare)(EditBuffer&, std::string&),
                     void (TextPropertyCommands::*run)(EditorDocument&, const std::string&, bool));
    void SpacerClick();
    // Shows the font dialog on `tagText`; false after "Annuler".
    bool ExecFont(const std::string& tagText, QWidget* parent, FontModel& result);
    void RunFont(EditorDocument& document, const std::string& tagText, bool replaces);
    void RunRule(EditorDocument& document, const std::string& tagText, bool replaces);
    TWin95ColorButton::Chooser ColourChooser();
    void UpdateStates();

    TMainForm& window_;
};

TextPropertyCommands& InstallTextPropertyCommands(TMainForm& window);

// For other dialogs (the table cell editor): the font dialog in its return
// mode over the window, as `TextPropertyCommands::FontTextsFromDialog` says.
std::optional<FontTexts> AskFontTexts(TMainForm& window, QWidget* parent);

} // namespace qm::ui
