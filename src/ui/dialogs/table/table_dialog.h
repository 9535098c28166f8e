#pragma once

#include "dialogs/element_dialog.h"
#include "dialogs/table/cell_dialog.h"
#include "dialogs/table/table_messages.h"
#include "dialogs/table/table_model.h"
#include "dialogs/table/table_sketch.h"
#include "widgets/win95_color_button.h"

#include <functional>
#include <string>
#include <vector>

class QAction;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QMenu;
class QSpinBox;
class QToolButton;

namespace qm {
class Prompt;
}

namespace qm::ui {

class TableSketch;

// The table designer ("Insérer un tableau"). It holds one table
// (`TableDesign`) while it is open: the general properties above (rows,
// columns, width, height, border, padding, spacing, alignment; a button
// collapses them), the tool buttons, and the sketch, whose cells are
// selected by clicks and whose pop-up menu adds and removes rows and
// columns, merges and opens the properties. Every rule is core code
// (dialogs/table/table_grid.h, table_selection.h, table_sketch.h,
// table_number_boxes.h); `Result()` is the table after OK, which the
// command writes with `WriteTable`.
class TTableFrm : public ElementDialog {
    Q_OBJECT
  public:
    struct Services {
        Prompt& prompt;
        std::string documentName;            // for the background's existence check
        std::function<std::string()> browse; // the file chooser's reference
        std::vector<std::string>& history;   // the background history
        TWin95ColorButton::Chooser chooseColour;
        TCelluleFrm::Insertions insertions;  // the cell editor's "&Spécialisés" dialogs
    };

    // `design` is a new table, or the table re-read from the document
    // (`rereading`), which OK then replaces.
    TTableFrm(Services services, const TableDesign& design, bool rereading, QString programFolder,
              QWidget* parent = nullptr);

    const TableDesign& Result() const { return design_; }
    // The question OK asks before it replaces the re-read table, which
    // would lose what the question names; empty asks nothing.
    void SetLossQuestion(std::string question) { lossQuestion_ = std::move(question); }
    // False once "Effacer tout" has started a new table.
    bool Rereading() const { return rereading_; }

    // The commands, as the buttons, menu and keys run them.
    void ClickCell(int column, int row);
    void SetRowCount(int count);
    void SetColumnCount(int count);
    void MergeCells();
    void EditProperties();
    void EditCaption();
    void EditExtensions();
    void ClearAll();
    // Reads the menu's enabled items from the selection (as it opens).
    void UpdateMenu();

    QWidget* GeneralPanel = nullptr;
    QToolButton* CollapseBtn = nullptr;
    QSpinBox* UpDown1 = nullptr; // rows
    QSpinBox* UpDown2 = nullptr; // columns
    QLineEdit* WidthEdit = nullptr;
    QCheckBox* WidthPercentCheck = nullptr;
    QLineEdit* HeightEdit = nullptr;
    QCheckBox* HeightPercentCheck = nullptr;
    QLineEdit* BorderEdit = nullptr;
    QLineEdit* PaddingEdit = nullptr;
    QLineEdit* SpacingEdit = nullptr;
    QButtonGroup* AlignGroup = nullptr;
    QToolButton* MergeBtn = nullptr;
    QToolButton* PropertiesBtn = nullptr;
    QToolButton* CaptionBtn = nullptr;
    QToolButton* ExtensionsBtn = nullptr;
    QToolButton* ClearBtn = nullptr;
    TableSketch* Sketch = nullptr;
    QMenu* PopupMenu = nullptr;
    QAction* AddRowItem = nullptr;
    QAction* AddColumnItem = nullptr;
    QAction* RemoveRowItem = nullptr;
    QAction* RemoveColumnItem = nullptr;
    QAction* MergeItem = nullptr;
    QAction* CellPropertiesItem = nullptr;
    QAction* RowPropertiesItem = nullptr;

  protected:
    bool AcceptFields() override;

  private:
    QWidget* BuildGeneralPanel();
    QWidget* BuildToolBar();
    void BuildPopupMenu();
    void ShowFields();
    void RecolourSketch();
    void Tell(TableMessage message);
    void SizeBoxEdited(QLineEdit* box, QCheckBox* percent, std::string TTableProps::*text);
    void PercentSwitched(QLineEdit* box, bool on, std::string TTableProps::*text,
                         bool TTableProps::*flag);
    void BorderEdited();
    void SpacingEdited();
    TCelluleFrm::Services CellServices();

    Services services_;
    QString programFolder_; // for the help of the dialogs it opens
    TableDesign design_;
    SketchColourGrid colours_{};
    std::string lossQuestion_;
    bool rereading_ = false;
    bool showing_ = false; // fields being filled: their signals change nothing
};

} // namespace qm::ui
