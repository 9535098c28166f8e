/*
 * Builds and runs the table designer, which edits its own copy of a `TableDesign` until OK. The
 * constructor builds the general panel, the tool bar, the sketch and the pop-up menu, fills the
 * fields from the design, and then connects each widget to a handler. Each handler changes
 * `design_` through the core table functions, writes the normalised value back into its box, and
 * redraws or recolours the sketch. `showing_` makes the count and percent handlers ignore the
 * signals that `ShowFields` causes. `AcceptFields` runs the box handlers once more and can ask
 * before a re-read table is replaced.
 */
#include "dialogs/table/table_dialog.h"

#include "dialogs/table/sketch_widget.h"
#include "dialogs/table/table_extensions_dialog.h"
#include "dialogs/table/table_grid.h"
#include "dialogs/table/table_number_boxes.h"
#include "dialogs/table/table_selection.h"
#include "dialogs/table/table_whats_this.h"
#include "help/dialog_whats_this.h"
#include "platform/prompt.h"
#include "platform/qt_text.h"
#include "widgets/dialog_fields.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace qm::ui {

namespace {

// Makes a numeric entry box that is only as wide as five zero digits plus 12 pixels of room;
// `maxLength` caps how many characters it accepts.
QLineEdit* NumberEdit(const char* name, int maxLength, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(maxLength);
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    return edit;
}

// Makes a count box whose range starts at 0 rather than 1. Its text part is read-only, so only the
// arrows and keys change the value, and the count handlers turn 0 back into 1.
QSpinBox* CountBox(const char* name, int maximum, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(0, maximum);
    box->findChild<QLineEdit*>()->setReadOnly(true); // the arrows only
    return box;
}

} // namespace

// The build order matters. `BuildPopupMenu` dereferences `Sketch`, so it must run after the sketch
// exists. The connections are made only after `ShowFields`, so the first fill of the boxes runs no
// handler.
TTableFrm::TTableFrm(Services services, const TableDesign& design, bool rereading,
                     QString programFolder, QWidget* parent)
    : ElementDialog(QStringLiteral("Insérer un tableau"), "tableau", false, programFolder, parent),
      services_(std::move(services)), programFolder_(std::move(programFolder)), design_(design),
      rereading_(rereading) {
    setObjectName(QStringLiteral("TTableFrm"));
    GeneralPanel = BuildGeneralPanel();
    Body()->addWidget(GeneralPanel);
    Body()->addWidget(BuildToolBar());
    Sketch = new TableSketch(design_, colours_, this);
    Body()->addWidget(Sketch, 1);
    BuildPopupMenu();
    colours_ = SketchColours(design_);
    ShowFields();

    connect(Sketch, &TableSketch::CellClicked, this, [this](int c, int r) { ClickCell(c, r); });
    // `SetRowCount` may set the spin box itself, which emits this signal again. The nested call
    // then finds nothing to change.
    connect(UpDown1, &QSpinBox::valueChanged, this, [this](int count) { SetRowCount(count); });
    connect(UpDown2, &QSpinBox::valueChanged, this, [this](int count) { SetColumnCount(count); });
    connect(WidthEdit, &QLineEdit::editingFinished, this,
            [this] { SizeBoxEdited(WidthEdit, WidthPercentCheck, &TTableProps::width); });
    connect(HeightEdit, &QLineEdit::editingFinished, this,
            [this] { SizeBoxEdited(HeightEdit, HeightPercentCheck, &TTableProps::height); });
    // `toggled` also fires when `ShowFields` sets the check box; `PercentSwitched` ignores it
    // while `showing_` is set.
    connect(WidthPercentCheck, &QCheckBox::toggled, this, [this](bool on) {
        PercentSwitched(WidthEdit, on, &TTableProps::width, &TTableProps::widthPercent);
    });
    connect(HeightPercentCheck, &QCheckBox::toggled, this, [this](bool on) {
        PercentSwitched(HeightEdit, on, &TTableProps::height, &TTableProps::heightPercent);
    });
    connect(BorderEdit, &QLineEdit::editingFinished, this, [this] { BorderEdited(); });
    // Padding is normalised and shown again, but unlike border and spacing it neither recolours
    // nor redraws the sketch.
    connect(PaddingEdit, &QLineEdit::editingFinished, this, [this] {
        design_.props.cellPadding = PaddingBoxText(FromQ(PaddingEdit->text()));
        PaddingEdit->setText(ToQ(design_.props.cellPadding));
    });
    connect(SpacingEdit, &QLineEdit::editingFinished, this, [this] { SpacingEdited(); });
    // The clicked button's id is stored directly as `hAlign`; `ShowFields` shows value 1 on button
    // 1 and any other value on button 0.
    connect(AlignGroup, &QButtonGroup::idClicked, this,
            [this](int id) { design_.props.hAlign = static_cast<std::uint8_t>(id); });
    InstallFieldWhatsThis(*this, TableDesignerWhatsThis());
}

// Lays out a grid of row and column counts, width and height with their percent boxes, then
// border, padding and spacing, then the alignment box spanning three rows in column 7. Each
// label's `&` mnemonic moves focus to its buddy field.
QWidget* TTableFrm::BuildGeneralPanel() {
    auto* panel = new QGroupBox(QStringLiteral("Propriétés générales du tableau"), this);
    panel->setObjectName(QStringLiteral("GeneralPanel"));
    auto* grid = new QGridLayout(panel);
    UpDown1 = CountBox("UpDown1", kTableMaxRows, panel);
    UpDown2 = CountBox("UpDown2", kTableMaxColumns, panel);
    WidthEdit = NumberEdit("WidthEdit", 4, panel);
    WidthPercentCheck = new QCheckBox(QStringLiteral("%"), panel);
    WidthPercentCheck->setObjectName(QStringLiteral("WidthPercentCheck"));
    HeightEdit = NumberEdit("HeightEdit", 4, panel);
    HeightPercentCheck = new QCheckBox(QStringLiteral("%"), panel);
    HeightPercentCheck->setObjectName(QStringLiteral("HeightPercentCheck"));
    BorderEdit = NumberEdit("BorderEdit", 3, panel);
    PaddingEdit = NumberEdit("PaddingEdit", 4, panel);
    SpacingEdit = NumberEdit("SpacingEdit", 4, panel);
    const auto label = [panel](const char* text, QWidget* buddy) {
        auto* l = new QLabel(QString::fromUtf8(text), panel);
        l->setBuddy(buddy);
        return l;
    };
    grid->addWidget(label("&Rangées:", UpDown1), 0, 0);
    grid->addWidget(UpDown1, 0, 1);
    grid->addWidget(label("&Colonnes:", UpDown2), 1, 0);
    grid->addWidget(UpDown2, 1, 1);
    grid->addWidget(label("&Largeur:", WidthEdit), 0, 2);
    grid->addWidget(WidthEdit, 0, 3);
    grid->addWidget(WidthPercentCheck, 0, 4);
    grid->addWidget(label("&Hauteur:", HeightEdit), 1, 2);
    grid->addWidget(HeightEdit, 1, 3);
    grid->addWidget(HeightPercentCheck, 1, 4);
    grid->addWidget(label("&Bordure:", BorderEdit), 0, 5);
    grid->addWidget(BorderEdit, 0, 6);
    grid->addWidget(label("&Marge des cellules:", PaddingEdit), 1, 5);
    grid->addWidget(PaddingEdit, 1, 6);
    grid->addWidget(label("&Espacement des cellules:", SpacingEdit), 2, 5);
    grid->addWidget(SpacingEdit, 2, 6);
    QWidget* alignBox =
        RadioBox(QStringLiteral("Alignement horizontal"),
                 {QStringLiteral("A gauche  (par défaut)"), QStringLiteral("A droite")}, AlignGroup,
                 panel);
    alignBox->setObjectName(QStringLiteral("AlignBox"));
    grid->addWidget(alignBox, 0, 7, 3, 1);
    // The empty column 8 takes all the spare width, so the fields stay packed on the left.
    grid->setColumnStretch(8, 1);
    return panel;
}

// The buttons before the stretch sit on the left. The collapse button is added after it, so it
// sits at the right end and shows only an arrow.
QWidget* TTableFrm::BuildToolBar() {
    auto* bar = new QWidget(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto button = [bar, layout](const char* name, const char* text, const char* hint) {
        auto* b = new QToolButton(bar);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(QString::fromUtf8(text));
        b->setToolTip(QString::fromUtf8(hint));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        layout->addWidget(b);
        return b;
    };
    MergeBtn = button("MergeBtn", "Fusionner", "Fusionner les cellules sélectionnées");
    PropertiesBtn = button("PropertiesBtn", "Propriétés", "Propriétés de la cellule ou de la rangée");
    CaptionBtn = button("CaptionBtn", "Titre", "Propriétés du titre du tableau");
    ExtensionsBtn = button("ExtensionsBtn", "Extensions", "Propriétés additionnelles du tableau");
    ClearBtn = button("ClearBtn", "Effacer tout", "Effacer tout");
    layout->addStretch(1);
    CollapseBtn = button("CollapseBtn", "", "Cacher les propriétés générales");
    CollapseBtn->setArrowType(Qt::UpArrow);
    CollapseBtn->setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(MergeBtn, &QToolButton::clicked, this, [this] { MergeCells(); });
    connect(PropertiesBtn, &QToolButton::clicked, this, [this] { EditProperties(); });
    connect(CaptionBtn, &QToolButton::clicked, this, [this] { EditCaption(); });
    connect(ExtensionsBtn, &QToolButton::clicked, this, [this] { EditExtensions(); });
    connect(ClearBtn, &QToolButton::clicked, this, [this] { ClearAll(); });
    // `isVisibleTo(this)` tests the panel's own visibility within the dialog, so the toggle works
    // even before the dialog is shown. The arrow and the tooltip follow the new state.
    connect(CollapseBtn, &QToolButton::clicked, this, [this] {
        const bool collapse = GeneralPanel->isVisibleTo(this);
        GeneralPanel->setVisible(!collapse);
        CollapseBtn->setArrowType(collapse ? Qt::DownArrow : Qt::UpArrow);
        CollapseBtn->setToolTip(collapse ? QStringLiteral("Montrer les propriétés générales")
                                         : QStringLiteral("Cacher les propriétés générales"));
    });
    return bar;
}

// Each item is also added to the dialog with a window shortcut, so its key works while the menu is
// closed.
void TTableFrm::BuildPopupMenu() {
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    const auto item = [this](const char* name, const char* text, QKeyCombination keys, auto run) {
        QAction* action = PopupMenu->addAction(QString::fromUtf8(text));
        action->setObjectName(QString::fromLatin1(name));
        // An empty key combination means the item gets no shortcut; the row properties item is
        // opened only from the menu.
        if (keys != QKeyCombination())
            action->setShortcut(QKeySequence(keys));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, run);
        addAction(action); // the keys work while the menu is closed
        return action;
    };
    AddRowItem = item("AddRowItem", "Ajouter &rangée", Qt::CTRL | Qt::Key_R,
                      [this] { SetRowCount(design_.rowCount + 1); });
    AddColumnItem = item("AddColumnItem", "Ajouter &colonne", Qt::CTRL | Qt::Key_C,
                         [this] { SetColumnCount(design_.columnCount + 1); });
    // With one row left this asks for 0 rows; `SetRowCount` clamps that back to 1, so nothing
    // happens.
    RemoveRowItem = item("RemoveRowItem", "Supprimer r&angée", Qt::CTRL | Qt::Key_A,
                         [this] { SetRowCount(design_.rowCount - 1); });
    RemoveColumnItem = item("RemoveColumnItem", "Supprimer c&olonne", Qt::CTRL | Qt::Key_O,
                            [this] { SetColumnCount(design_.columnCount - 1); });
    PopupMenu->addSeparator();
    MergeItem = item("MergeItem", "&Fusionner cellules", Qt::CTRL | Qt::Key_F, [this] { MergeCells(); });
    CellPropertiesItem = item("CellPropertiesItem", "&Propriétés de la cellule", Qt::CTRL | Qt::Key_P,
                              [this] { EditProperties(); });
    RowPropertiesItem = item("RowPropertiesItem", "Propriétés de la ra&ngée", QKeyCombination(),
                             [this] { EditProperties(); });
    // `UpdateMenu` disables the items that the current selection does not allow, but only while
    // the menu is open.
    connect(PopupMenu, &QMenu::aboutToShow, this, [this] { UpdateMenu(); });
    // Closed, the menu's keys stay available: the commands check their limits.
    connect(PopupMenu, &QMenu::aboutToHide, this, [this] {
        for (QAction* action : PopupMenu->actions())
            action->setEnabled(true);
    });
    Sketch->setContextMenuPolicy(Qt::CustomContextMenu);
    // The request position is in sketch coordinates, so it is mapped to the screen before the menu
    // runs modally there.
    connect(Sketch, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu->exec(Sketch->mapToGlobal(at)); });
}

// Copies the enabled state of each item from `PopupMenuState`, which is computed from the design
// and its selection.
void TTableFrm::UpdateMenu() {
    const TableMenuState state = PopupMenuState(design_);
    MergeItem->setEnabled(state.merge);
    CellPropertiesItem->setEnabled(state.cellProperties);
    RowPropertiesItem->setEnabled(state.rowProperties);
    AddRowItem->setEnabled(state.addRow);
    AddColumnItem->setEnabled(state.addColumn);
    RemoveRowItem->setEnabled(state.removeRow);
    RemoveColumnItem->setEnabled(state.removeColumn);
}

// Fills every field from the design. While `showing_` is set, the count and percent handlers
// return at once. The text boxes react only to `editingFinished`, which `setText` does not emit.
void TTableFrm::ShowFields() {
    showing_ = true;
    const TTableProps& props = design_.props;
    UpDown1->setValue(design_.rowCount);
    UpDown2->setValue(design_.columnCount);
    WidthEdit->setText(ToQ(props.width));
    WidthPercentCheck->setChecked(props.widthPercent);
    HeightEdit->setText(ToQ(props.height));
    HeightPercentCheck->setChecked(props.heightPercent);
    BorderEdit->setText(ToQ(props.border));
    PaddingEdit->setText(ToQ(props.cellPadding));
    SpacingEdit->setText(ToQ(props.cellSpacing));
    // Any `hAlign` other than 1 checks the first button, so at least one button is always checked.
    AlignGroup->button(props.hAlign == 1 ? 1 : 0)->setChecked(true);
    showing_ = false;
    Sketch->update();
}

// Recomputes the sketch colours from the design and redraws. It is needed after any change to
// rows, columns, border or cell and row properties.
void TTableFrm::RecolourSketch() {
    colours_ = SketchColours(design_);
    Sketch->update();
}

// `None` shows nothing; any other message appears as an information box.
void TTableFrm::Tell(TableMessage message) {
    if (message != TableMessage::None)
        services_.prompt.Message(TableMessageText(message), MessageIcon::Information);
}

void TTableFrm::ClickCell(int column, int row) {
    ToggleCellSelection(design_, column, row);
    Sketch->update();
}

// For example, if the arrow goes to 0 with one row, `count` becomes 1, which equals `rowCount`, so
// nothing is resized. The box still shows 0, so it is set to 1, and that nested call changes
// nothing.
void TTableFrm::SetRowCount(int count) {
    if (showing_)
        return;
    // The arrows go down to 0, which is put back to 1; the keys stop at
    // the limits without a word.
    count = std::clamp(count, 1, kTableMaxRows);
    if (count != design_.rowCount) {
        ResizeRows(design_, count);
        RecolourSketch();
    }
    // This keeps the spin box in step when the count came from the menu or keys, or when it was
    // clamped.
    if (UpDown1->value() != design_.rowCount)
        UpDown1->setValue(design_.rowCount);
}

// Same rules as `SetRowCount`, with the column limit and the column spin box.
void TTableFrm::SetColumnCount(int count) {
    if (showing_)
        return;
    count = std::clamp(count, 1, kTableMaxColumns);
    if (count != design_.columnCount) {
        ResizeColumns(design_, count);
        RecolourSketch();
    }
    if (UpDown2->value() != design_.columnCount)
        UpDown2->setValue(design_.columnCount);
}

// Merges the selected cells; a refusal from the core is shown as a message.
void TTableFrm::MergeCells() {
    Tell(MergeSelectedCells(design_));
    Sketch->update();
}

TCelluleFrm::Services TTableFrm::CellServices() {
    return {services_.prompt, services_.documentName, services_.browse, services_.history,
            services_.chooseColour, services_.insertions};
}

// The selection picks the target. A refusal shows its message. A cell opens the cell editor with
// its page and its row's alignment. A row opens the row editor and replaces the whole row on OK.
void TTableFrm::EditProperties() {
    const PropertiesTarget target = ChoosePropertiesTarget(design_);
    if (target.kind == PropertiesTarget::Refused) {
        Tell(target.message);
        return;
    }
    if (target.kind == PropertiesTarget::Cell) {
        TTableCell& cell = design_.Slot(target.column, target.row);
        TCelluleFrm dialog(CellServices(), CellPageOf(cell), design_.rows[target.row].HAlign,
                           programFolder_, this);
        if (dialog.exec() == QDialog::Accepted)
            StoreCellPage(dialog.CellResult(), cell);
    } else {
        TTableRow& row = design_.rows[target.row];
        TCelluleFrm dialog(CellServices(), row, programFolder_, this);
        if (dialog.exec() == QDialog::Accepted)
            row = dialog.RowResult();
    }
    // The sketch is recoloured even when the editor was cancelled.
    RecolourSketch();
}

// The caption dialog works on a copy of the props and replaces them only on OK; the sketch is not
// redrawn afterwards.
void TTableFrm::EditCaption() {
    TTieFrm dialog({services_.prompt, services_.documentName, services_.browse, services_.history,
                    services_.chooseColour},
                   TTieFrm::Mode::Caption, design_.props, programFolder_, this);
    if (dialog.exec() == QDialog::Accepted)
        design_.props = dialog.Result();
}

// Unlike the caption, accepted extensions recolour the sketch.
void TTableFrm::EditExtensions() {
    TTieFrm dialog({services_.prompt, services_.documentName, services_.browse, services_.history,
                    services_.chooseColour},
                   TTieFrm::Mode::Extensions, design_.props, programFolder_, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    design_.props = dialog.Result();
    RecolourSketch();
}

// Clearing starts a new table. `rereading_` goes false, so OK asks no loss question and
// `Rereading()` reports false. `ShowFields` then shows the cleared values.
void TTableFrm::ClearAll() {
    ClearAllCells(design_);
    rereading_ = false;
    colours_ = SketchColours(design_);
    ShowFields();
}

// The member pointer picks width or height. The text is normalised with the percent state in mind
// and shown back in its box.
void TTableFrm::SizeBoxEdited(QLineEdit* box, QCheckBox* percent,
                              std::string TTableProps::*text) {
    design_.props.*text = SizeBoxText(FromQ(box->text()), percent->isChecked());
    box->setText(ToQ(design_.props.*text));
}

// Ignored during `ShowFields`. Otherwise it stores the new flag and converts the box's current
// text for the new unit.
void TTableFrm::PercentSwitched(QLineEdit* box, bool on, std::string TTableProps::*text,
                                bool TTableProps::*flag) {
    if (showing_)
        return;
    design_.props.*flag = on;
    design_.props.*text = SizeBoxAfterPercentSwitch(FromQ(box->text()), on);
    box->setText(ToQ(design_.props.*text));
}

// The normalised text is always shown back, but the sketch is recoloured only when the border
// really changed.
void TTableFrm::BorderEdited() {
    const std::string border = BorderBoxText(FromQ(BorderEdit->text()));
    BorderEdit->setText(ToQ(border));
    if (border == design_.props.border)
        return;
    design_.props.border = border;
    RecolourSketch();
}

// Spacing also sets the sketch margin, so the sketch is redrawn after each edit.
void TTableFrm::SpacingEdited() {
    design_.props.cellSpacing = SpacingBoxText(FromQ(SpacingEdit->text()));
    SpacingEdit->setText(ToQ(design_.props.cellSpacing));
    design_.sketchMargin = SketchMarginFor(design_.props.cellSpacing);
    Sketch->update();
}

// Returning false keeps the dialog open.
bool TTableFrm::AcceptFields() {
    // The boxes being edited when OK is pressed count as finished.
    SizeBoxEdited(WidthEdit, WidthPercentCheck, &TTableProps::width);
    SizeBoxEdited(HeightEdit, HeightPercentCheck, &TTableProps::height);
    BorderEdited();
    // Padding is stored here without its box being refreshed, since the dialog is about to close.
    design_.props.cellPadding = PaddingBoxText(FromQ(PaddingEdit->text()));
    SpacingEdited();
    // A re-read table that would lose code the designer cannot hold is
    // replaced only when the user agrees; "Non" leaves the dialog open.
    if (rereading_ && !lossQuestion_.empty())
        return services_.prompt.Ask(lossQuestion_, Buttons::YesNo, MessageIcon::Warning) ==
               Answer::Yes;
    return true;
}

} // namespace qm::ui
