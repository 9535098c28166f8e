#pragma once

#include "dialogs/element_dialog.h"
#include "dialogs/table/cell_content_editor.h"
#include "dialogs/table/cell_page.h"
#include "dialogs/table/table_model.h"
#include "dialogs/text/font_writer.h"
#include "widgets/dialog_fields.h"
#include "widgets/win95_color_button.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QMenu;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTextEdit;

namespace qm {
class Prompt;
}

namespace qm::ui {

// The cell and row properties dialog of the table designer. On one cell
// ("Propriétés de la cellule") it shows the pages "Général" (the content
// editor, cell type, no wrapping, colours) and "Autres propriétés"
// (alignments, height, width, background image); on one complete row
// ("Propriétés de la rangée") one page "Général" with the row's
// alignments and colours. The exchange with the designer's cell and row
// is core code (dialogs/table/cell_page.h); the content editor's menus
// wrap its selection through `WrapCellEditorText`.
class TCelluleFrm : public ElementDialog {
    Q_OBJECT
  public:
    // The other dialogs the content editor's "&Spécialisés" menu opens, each
    // handing back the text to put in (nothing when cancelled). An empty
    // function leaves its item disabled.
    struct Insertions {
        std::function<std::optional<std::string>()> image;
        std::function<std::optional<std::string>()> externalLink; // a complete A start tag
        std::function<std::optional<std::string>()> internalLink; // a complete A start tag
        std::function<std::optional<std::string>()> imageMap;     // the map and its picture
        // The "&Communs" menu's "Police": the font dialog's start and end texts.
        std::function<std::optional<FontTexts>()> font;
    };
    struct Services {
        Prompt& prompt;
        std::string documentName;                // for the background's existence check
        std::function<std::string()> browse;     // the file chooser's reference
        std::vector<std::string>& history;       // the background history
        TWin95ColorButton::Chooser chooseColour;
        Insertions insertions;
    };

    // The cell page, filled from `fields`; `rowHAlign` aligns the editor
    // like the cell's row (0 left, 1 center, 2 right).
    TCelluleFrm(Services services, const CellPageFields& fields, std::uint8_t rowHAlign,
                QString programFolder, QWidget* parent = nullptr);
    // The row page, filled from `row`.
    TCelluleFrm(Services services, const TTableRow& row, QString programFolder,
                QWidget* parent = nullptr);
    ~TCelluleFrm() override;

    // The pages after OK.
    const CellPageFields& CellResult() const { return cell_; }
    const TTableRow& RowResult() const { return row_; }

    // Runs one item of the content editor's menus: wraps the selection.
    void WrapSelection(std::string_view start, std::string_view end);
    // Pastes the clipboard through the same wrapping.
    void PasteClipboard();

    QTabWidget* Pages = nullptr;
    // Cell page.
    QTextEdit* Memo1 = nullptr;
    QPushButton* CommunsBtn = nullptr;
    QPushButton* SpecialisesBtn = nullptr;
    QMenu* CommunsMenu = nullptr;
    QMenu* SpecialisesMenu = nullptr;
    QMenu* EditorMenu = nullptr;
    QButtonGroup* CellKindGroup = nullptr; // 0 header, 1 data
    QCheckBox* NoWrapCheck = nullptr;
    QSpinBox* HeightBox = nullptr;
    QCheckBox* HeightPercentCheck = nullptr;
    QSpinBox* WidthBox = nullptr;
    QCheckBox* WidthPercentCheck = nullptr;
    std::unique_ptr<ReferenceField> Background;
    // Both pages.
    QButtonGroup* HAlignGroup = nullptr;
    QButtonGroup* VAlignGroup = nullptr;
    TWin95ColorButton* BgColorBtn = nullptr;
    TWin95ColorButton* BorderColorBtn = nullptr;

  protected:
    bool AcceptFields() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    TWin95ColorButton* MakeColourButton(ColourValue colour, const char* name);
    QWidget* ColourBox(QWidget* parent);
    void BuildCellPages(std::uint8_t rowHAlign);
    void BuildEditorMenus();
    void BuildRowPage();
    void ChooseCellKind(TableCellKind kind);
    void RunInsertion(const std::function<std::optional<std::string>()>& dialog, bool link);
    void UndoRedo();

    Services services_;
    bool rowPage_ = false;
    CellPageFields cell_;
    TTableRow row_;
};

} // namespace qm::ui
