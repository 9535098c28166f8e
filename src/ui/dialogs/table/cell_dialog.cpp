/*
 * TCelluleFrm edits either one table cell or one row. The cell constructor builds two tabs from
 * CellPageFields: the content editor, type, colours and wrapping, then alignments, dimensions and
 * background. The row constructor builds a single tab of alignments and colours from TTableRow.
 * rowPage_ decides which of cell_ or row_ AcceptFields fills. In cell mode every insertion into
 * the editor goes through WrapSelection: the formatting menu, the special insertions and pasting.
 * WrapSelection rebuilds the text in the core's character units and clears Qt's undo history. An
 * event filter sends Ctrl+V, Shift+Insert, Ctrl+Insert and Ctrl+Z down those same paths.
 */
#include "dialogs/table/cell_dialog.h"

#include "dialogs/source_file_check.h"
#include "dialogs/table/memo_lines.h"
#include "platform/qt_text.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace qm::ui {

namespace {

// Button ids of the cell-type group; they are used both to check a button and to read checkedId
// back, so both directions agree.
constexpr int kHeaderKindId = 0;
constexpr int kDataKindId = 1;

QLabel* Description(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// A height or width box: 0 to 9999, where 0 shows as an empty box.
QSpinBox* DimensionBox(int value, const char* name, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(0, kCellDimensionMax);
    // At the minimum 0 the box shows this single space instead of a number; an empty special text
    // would switch the feature off in Qt.
    box->setSpecialValueText(QStringLiteral(" "));
    box->setValue(value);
    return box;
}

// Converts stored dimension text to the box's number; an empty entry gives 0, which the box shows
// blank.
int DimensionValue(const std::string& text) {
    const std::string box = CellDimensionEntry(text);
    return box.empty() ? 0 : std::stoi(box);
}

// Only 1 (centre) and 2 (right) are recognised; 0, 3 or any other value gives left. It aligns the
// editor's text like the row it belongs to.
Qt::Alignment RowAlignment(std::uint8_t rowHAlign) {
    switch (rowHAlign) {
    case 1:
        return Qt::AlignHCenter;
    case 2:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

} // namespace

// Cell mode. rowHAlign only sets the alignment of the editor text; the cell's own alignment comes
// from fields.
TCelluleFrm::TCelluleFrm(Services services, const CellPageFields& fields, std::uint8_t rowHAlign,
                         QString programFolder, QWidget* parent)
    : ElementDialog(QStringLiteral("Propriétés de la cellule"), "cellule", false,
                    std::move(programFolder), parent),
      services_(std::move(services)), cell_(fields) {
    setObjectName(QStringLiteral("TCelluleFrm"));
    BuildCellPages(rowHAlign);
}

// Row mode. rowPage_ is set so that AcceptFields writes only row_, and Memo1, Background and the
// cell-only widgets are never created.
TCelluleFrm::TCelluleFrm(Services services, const TTableRow& row, QString programFolder,
                         QWidget* parent)
    : ElementDialog(QStringLiteral("Propriétés de la rangée"), "cellule", false,
                    std::move(programFolder), parent),
      services_(std::move(services)), rowPage_(true), row_(row) {
    setObjectName(QStringLiteral("TCelluleFrm"));
    BuildRowPage();
}

TCelluleFrm::~TCelluleFrm() = default;

TWin95ColorButton* TCelluleFrm::MakeColourButton(ColourValue colour, const char* name) {
    return NewColourButton(colour, services_.chooseColour, name, this);
}

// Reads BgColorBtn and BorderColorBtn, so both buttons must be created before this is called, as
// both builders do.
QWidget* TCelluleFrm::ColourBox(QWidget* parent) {
    auto* box = new QGroupBox(QStringLiteral("Options sur les couleurs"), parent);
    auto* form = new QFormLayout(box);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->addRow(QStringLiteral("Arrière-plan:"), BgColorBtn);
    form->addRow(QStringLiteral("Bordure:"), BorderColorBtn);
    return box;
}

void TCelluleFrm::BuildCellPages(std::uint8_t rowHAlign) {
    Pages = new QTabWidget(this);
    Pages->setUsesScrollButtons(false);
    Body()->addWidget(Pages);

    // Général: the content editor, the cell type, no wrapping, colours.
    auto* general = new QWidget(Pages);
    auto* generalLayout = new QVBoxLayout(general);
    generalLayout->addWidget(Description(
        QStringLiteral("Les propriétés des cellules d'un tableau ont préséance sur les propriétés "
                       "générales du tableau."),
        general));
    Memo1 = new QTextEdit(general);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Plain text only, and Tab types a tab character instead of moving the focus.
    Memo1->setAcceptRichText(false);
    Memo1->setTabChangesFocus(false);
    Memo1->setMinimumSize(360, 140);
    QTextOption option = Memo1->document()->defaultTextOption();
    option.setAlignment(RowAlignment(rowHAlign));
    Memo1->document()->setDefaultTextOption(option);
    Memo1->setPlainText(ToQ(MemoText(cell_.lines)));
    // The filter catches the paste, copy and undo keys before the editor handles them.
    Memo1->installEventFilter(this);
    auto* editorRow = new QHBoxLayout;
    editorRow->addWidget(Memo1, 1);
    auto* menuButtons = new QVBoxLayout;
    CommunsBtn = new QPushButton(QStringLiteral("&Communs"), general);
    CommunsBtn->setObjectName(QStringLiteral("CommunsBtn"));
    SpecialisesBtn = new QPushButton(QStringLiteral("&Spécialisés"), general);
    SpecialisesBtn->setObjectName(QStringLiteral("SpecialisesBtn"));
    for (QPushButton* button : {CommunsBtn, SpecialisesBtn}) {
        // Without autoDefault, pressing Enter in the dialog does not open these menu buttons.
        button->setAutoDefault(false);
        menuButtons->addWidget(button);
    }
    menuButtons->addStretch(1);
    editorRow->addLayout(menuButtons);
    generalLayout->addLayout(editorRow, 1);

    auto* options = new QHBoxLayout;
    options->addWidget(RadioBox(QStringLiteral("Type de cellule"),
                                {QStringLiteral("Cellule d'en-tête"),
                                 QStringLiteral("Cellule de données")},
                                CellKindGroup, general));
    BgColorBtn = MakeColourButton(cell_.bgColor, "BgColorBtn");
    BorderColorBtn = MakeColourButton(cell_.borderColor, "BorderColorBtn");
    options->addWidget(ColourBox(general));
    generalLayout->addLayout(options);
    NoWrapCheck = new QCheckBox(QStringLiteral("Sans coupure de ligne"), general);
    NoWrapCheck->setObjectName(QStringLiteral("NoWrapCheck"));
    generalLayout->addWidget(NoWrapCheck);
    Pages->addTab(general, QStringLiteral("Général"));

    // Autres propriétés: alignments, dimensions, background image.
    auto* other = new QWidget(Pages);
    auto* otherLayout = new QVBoxLayout(other);
    otherLayout->addWidget(Description(
        QStringLiteral("Autres propriétés sur les dimensions, les alignements et le papier peint "
                       "de la cellule."),
        other));
    auto* alignments = new QHBoxLayout;
    alignments->addWidget(RadioBox(QStringLiteral("Alignement horizontal"),
                                   {QStringLiteral("A gauche "), QStringLiteral("A gauche (forcé)"),
                                    QStringLiteral("Au centre "), QStringLiteral("A droite")},
                                   HAlignGroup, other));
    alignments->addWidget(RadioBox(QStringLiteral("Alignement vertical"),
                                   {QStringLiteral("Au milieu  (par défaut)"),
                                    QStringLiteral("Vers le haut"), QStringLiteral("Vers le bas"),
                                    QStringLiteral("Basé sur ligne")},
                                   VAlignGroup, other));
    otherLayout->addLayout(alignments);
    auto* dimensions = new QGridLayout;
    // Stored dimension text becomes the box value; for example, an empty height shows as a blank
    // box.
    HeightBox = DimensionBox(DimensionValue(cell_.height), "HeightBox", other);
    HeightPercentCheck = new QCheckBox(QStringLiteral("%"), other);
    HeightPercentCheck->setObjectName(QStringLiteral("HeightPercentCheck"));
    WidthBox = DimensionBox(DimensionValue(cell_.width), "WidthBox", other);
    WidthPercentCheck = new QCheckBox(QStringLiteral("%"), other);
    WidthPercentCheck->setObjectName(QStringLiteral("WidthPercentCheck"));
    dimensions->addWidget(new QLabel(QStringLiteral("Hauteur:"), other), 0, 0);
    dimensions->addWidget(HeightBox, 0, 1);
    dimensions->addWidget(HeightPercentCheck, 0, 2);
    dimensions->addWidget(new QLabel(QStringLiteral("Largeur:"), other), 1, 0);
    dimensions->addWidget(WidthBox, 1, 1);
    dimensions->addWidget(WidthPercentCheck, 1, 2);
    dimensions->setColumnStretch(3, 1);
    otherLayout->addLayout(dimensions);
    // The background field shares the caller's history and browser; its text is confirmed and
    // remembered only in AcceptFields.
    Background = std::make_unique<ReferenceField>(other, kCellBackgroundLimit, services_.history,
                                                  services_.browse);
    Background->Box->setObjectName(QStringLiteral("BackgroundBox"));
    auto* backgroundRow = new QHBoxLayout;
    backgroundRow->addWidget(new QLabel(QStringLiteral("Papier peint:"), other));
    backgroundRow->addWidget(Background->Box, 1);
    backgroundRow->addWidget(Background->BrowseBtn);
    otherLayout->addLayout(backgroundRow);
    otherLayout->addStretch(1);
    Pages->addTab(other, QStringLiteral("Autres propriétés"));

    // The fields, then the reactions (a type chosen by the user resets the
    // alignment; filling the page does not).
    CellKindGroup->button(cell_.cellKind == TableCellKind::Header ? kHeaderKindId : kDataKindId)
        ->setChecked(true);
    // Header cells show bold. This is set directly rather than through ChooseCellKind, so the
    // stored horizontal alignment is not reset.
    QFont font = Memo1->font();
    font.setBold(cell_.cellKind == TableCellKind::Header);
    Memo1->setFont(font);
    NoWrapCheck->setChecked(cell_.noWrap);
    Memo1->setLineWrapMode(cell_.noWrap ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
    // Clamps the stored alignment to the last button id: an hAlign of 7 checks button 3, "A
    // droite".
    HAlignGroup->button(std::min<int>(cell_.hAlign, 3))->setChecked(true);
    VAlignGroup->button(std::min<int>(cell_.vAlign, 3))->setChecked(true);
    HeightPercentCheck->setChecked(cell_.heightPercent);
    WidthPercentCheck->setChecked(cell_.widthPercent);
    Background->SetText(cell_.background);

    // idClicked fires only on user clicks, not on the setChecked calls above, so filling the page
    // leaves the alignment alone.
    connect(CellKindGroup, &QButtonGroup::idClicked, this, [this](int id) {
        ChooseCellKind(id == kHeaderKindId ? TableCellKind::Header : TableCellKind::Data);
    });
    connect(NoWrapCheck, &QCheckBox::toggled, this, [this](bool on) {
        Memo1->setLineWrapMode(on ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
    });
    // Built last because the menus need Memo1 and both menu buttons to exist.
    BuildEditorMenus();
    Memo1->setFocus();
}

void TCelluleFrm::BuildEditorMenus() {
    CommunsMenu = new QMenu(this);
    CommunsMenu->setObjectName(QStringLiteral("CommunsMenu"));
    for (const CellFormatItem& item : CellFormattingItems()) {
        QAction* action = CommunsMenu->addAction(ToQ(item.caption));
        if (!item.shortcut.empty())
            action->setShortcut(QKeySequence(ToQ(item.shortcut), QKeySequence::PortableText));
        // Together with addAction on the dialog, each shortcut works while the focus is anywhere
        // inside the dialog.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        if (item.fromFontDialog) {
            // "Police" wraps the selection in the font dialog's texts.
            action->setEnabled(static_cast<bool>(services_.insertions.font));
            connect(action, &QAction::triggered, this, [this] {
                const std::optional<FontTexts> texts = services_.insertions.font();
                if (texts && (!texts->start.empty() || !texts->end.empty()))
                    WrapSelection(texts->start, texts->end);
            });
        } else {
            // Copied into strings so that each lambda owns its texts.
            const std::string start(item.start);
            const std::string end(item.end);
            connect(action, &QAction::triggered, this,
                    [this, start, end] { WrapSelection(start, end); });
        }
        addAction(action); // the shortcuts work anywhere in the dialog
    }
    CommunsBtn->setMenu(CommunsMenu);

    SpecialisesMenu = new QMenu(this);
    SpecialisesMenu->setObjectName(QStringLiteral("SpecialisesMenu"));
    const Insertions& insertions = services_.insertions;
    // The dialog pointers point into services_, which lives as long as the dialog, so the lambdas
    // can dereference them later.
    const struct {
        const char* caption;
        const char* shortcut;
        const std::function<std::optional<std::string>()>* dialog;
        bool link;
    } items[] = {
        {"Image", "", &insertions.image, false},
        {"Lien externe", "Ctrl+K", &insertions.externalLink, true},
        {"Lien interne", "", &insertions.internalLink, true},
        {"Image en coordonnées", "", &insertions.imageMap, false},
    };
    for (const auto& item : items) {
        QAction* action = SpecialisesMenu->addAction(QString::fromUtf8(item.caption));
        if (*item.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // Available only when the service function is set; link entries add a closing "</A>" after
        // the selection.
        const bool available = item.dialog && *item.dialog;
        action->setEnabled(available);
        if (available) {
            const auto* dialog = item.dialog;
            const bool link = item.link;
            connect(action, &QAction::triggered, this,
                    [this, dialog, link] { RunInsertion(*dialog, link); });
        }
        addAction(action);
    }
    SpecialisesBtn->setMenu(SpecialisesMenu);

    EditorMenu = new QMenu(this);
    EditorMenu->setObjectName(QStringLiteral("EditorMenu"));
    // These actions belong only to the popup menu, so their shortcuts are shown as labels; the
    // same keys pressed in the editor are handled by eventFilter.
    const auto add = [this](const QString& caption, QKeySequence keys, auto handler) {
        QAction* action = EditorMenu->addAction(caption);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, handler);
    };
    add(QStringLiteral("&Annuler/Refaire"), QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { UndoRedo(); });
    EditorMenu->addSeparator();
    add(QStringLiteral("&Couper"), QKeySequence(Qt::CTRL | Qt::Key_X), [this] { Memo1->cut(); });
    add(QStringLiteral("Co&pier"), QKeySequence(Qt::CTRL | Qt::Key_C), [this] { Memo1->copy(); });
    add(QStringLiteral("C&oller"), QKeySequence(Qt::CTRL | Qt::Key_V), [this] { PasteClipboard(); });
    // Replaces QTextEdit's own context menu, so cutting, copying and pasting go through these
    // handlers.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { EditorMenu->exec(Memo1->mapToGlobal(at)); });
}

void TCelluleFrm::BuildRowPage() {
    Pages = new QTabWidget(this);
    Body()->addWidget(Pages);
    auto* general = new QWidget(Pages);
    auto* layout = new QVBoxLayout(general);
    layout->addWidget(
        Description(QStringLiteral("Définitions des propriétés de la rangée sélectionnée."), general));
    auto* alignments = new QHBoxLayout;
    alignments->addWidget(RadioBox(QStringLiteral("Alignement horizontal"),
                                   {QStringLiteral("A gauche  (par défaut)"),
                                    QStringLiteral("Au centre"), QStringLiteral("A droite")},
                                   HAlignGroup, general));
    alignments->addWidget(RadioBox(QStringLiteral("Alignement vertical"),
                                   {QStringLiteral("Au milieu  (par défaut)"),
                                    QStringLiteral("Vers le haut"), QStringLiteral("Vers le bas"),
                                    QStringLiteral("Basé sur ligne")},
                                   VAlignGroup, general));
    layout->addLayout(alignments);
    BgColorBtn = MakeColourButton(row_.BgColor, "BgColorBtn");
    BorderColorBtn = MakeColourButton(row_.BorderColor, "BorderColorBtn");
    layout->addWidget(ColourBox(general));
    layout->addStretch(1);
    Pages->addTab(general, QStringLiteral("Général"));
    // The row has only three horizontal choices, so the clamp is 2: an HAlign of 3 checks "A
    // droite".
    HAlignGroup->button(std::min<int>(row_.HAlign, 2))->setChecked(true);
    VAlignGroup->button(std::min<int>(row_.VAlign, 3))->setChecked(true);
}

void TCelluleFrm::ChooseCellKind(TableCellKind kind) {
    // Picking a type checks the alignment that HAlignForCellKind gives for it and matches the
    // editor's boldness to the type.
    HAlignGroup->button(HAlignForCellKind(kind))->setChecked(true);
    QFont font = Memo1->font();
    font.setBold(kind == TableCellKind::Header);
    Memo1->setFont(font);
}

void TCelluleFrm::WrapSelection(std::string_view start, std::string_view end) {
    // Memo1 exists only in cell mode.
    if (!Memo1)
        return;
    // The editor's own undo forgets what came before, as the wrapping
    // replaces its text.
    const QString text = Memo1->toPlainText();
    // The selection bounds are Qt positions; they are converted below by measuring the core length
    // of the text before the selection and of the selection itself.
    QTextCursor cursor = Memo1->textCursor();
    const int from = cursor.selectionStart();
    const int to = cursor.selectionEnd();
    // Positions are counted in the core's characters, which may differ from
    // Qt's where a character has no Windows-1252 byte.
    CellEditorText editor{FromQ(text), FromQ(text.left(from)).size(),
                          FromQ(text.mid(from, to - from)).size()};
    // Returns the new text together with its selection as core offsets.
    const CellEditorText wrapped = WrapCellEditorText(editor, start, end);
    Memo1->setPlainText(ToQ(wrapped.text));
    Memo1->document()->clearUndoRedoStacks();
    // Core offsets are turned back into Qt positions by converting each substring, the reverse of
    // the measurement above.
    const int selStart = static_cast<int>(ToQ(wrapped.text.substr(0, wrapped.selStart)).size());
    const int selLength =
        static_cast<int>(ToQ(wrapped.text.substr(wrapped.selStart, wrapped.selLength)).size());
    cursor = Memo1->textCursor();
    cursor.setPosition(selStart);
    // KeepAnchor keeps the start, so the range returned by the wrapping ends up selected.
    cursor.setPosition(selStart + selLength, QTextCursor::KeepAnchor);
    Memo1->setTextCursor(cursor);
    Memo1->setFocus();
}

void TCelluleFrm::PasteClipboard() {
    // Pasting is a wrapping with the clipboard text as the opening text and nothing after it, so
    // it shares the conversion and undo reset; an empty clipboard does nothing.
    const QString text = QGuiApplication::clipboard()->text();
    if (!text.isEmpty())
        WrapSelection(FromQ(text), {});
}

void TCelluleFrm::RunInsertion(const std::function<std::optional<std::string>()>& dialog,
                               bool link) {
    // A cancelled dialog or an empty result inserts nothing.
    const std::optional<std::string> text = dialog();
    if (!text || text->empty())
        return;
    WrapSelection(*text, link ? std::string_view("</A>") : std::string_view());
}

// One key does both: it undoes while the undo history has a step and redoes otherwise. After a
// wrapping has cleared both histories, it does nothing.
void TCelluleFrm::UndoRedo() {
    if (Memo1->document()->isUndoAvailable())
        Memo1->undo();
    else
        Memo1->redo();
}

bool TCelluleFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Memo1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only Shift and Ctrl are compared, so Ctrl+Alt+V counts as Ctrl+V. Returning true stops
        // the editor from handling the key itself.
        const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
        // Pasting always goes through the wrapping; Ctrl+Insert copies.
        if ((key->key() == Qt::Key_Insert && mods == Qt::ShiftModifier) ||
            (key->key() == Qt::Key_V && mods == Qt::ControlModifier)) {
            PasteClipboard();
            return true;
        }
        if (key->key() == Qt::Key_Insert && mods == Qt::ControlModifier) {
            Memo1->copy();
            return true;
        }
        if (key->key() == Qt::Key_Z && mods == Qt::ControlModifier) {
            UndoRedo();
            return true;
        }
    }
    // Every other event, and every event from other objects, goes to the base dialog.
    return ElementDialog::eventFilter(watched, event);
}

bool TCelluleFrm::AcceptFields() {
    if (rowPage_) {
        // Row mode always accepts: the two group ids and both colours are copied back as they are.
        row_.HAlign = static_cast<std::uint8_t>(HAlignGroup->checkedId());
        row_.VAlign = static_cast<std::uint8_t>(VAlignGroup->checkedId());
        row_.BgColor = BgColorBtn->Colour();
        row_.BorderColor = BorderColorBtn->Colour();
        return true;
    }
    // A refused background reference keeps the dialog open, and the history is updated only after
    // the reference is confirmed.
    if (!ConfirmSourceFile(services_.prompt, services_.documentName, Background->Text()))
        return false;
    Background->Remember();
    // The editor's text is split back into the cell's lines.
    cell_.lines = MemoLines(FromQ(Memo1->toPlainText()));
    cell_.cellKind = CellKindGroup->checkedId() == kHeaderKindId ? TableCellKind::Header
                                                                 : TableCellKind::Data;
    cell_.noWrap = NoWrapCheck->isChecked();
    cell_.hAlign = static_cast<std::uint8_t>(HAlignGroup->checkedId());
    cell_.vAlign = static_cast<std::uint8_t>(VAlignGroup->checkedId());
    cell_.bgColor = BgColorBtn->Colour();
    cell_.borderColor = BorderColorBtn->Colour();
    cell_.height = CellDimensionText(HeightBox->value());
    cell_.heightPercent = HeightPercentCheck->isChecked();
    cell_.width = CellDimensionText(WidthBox->value());
    cell_.widthPercent = WidthPercentCheck->isChecked();
    cell_.background = Background->Text();
    return true;
}

} // namespace qm::ui
