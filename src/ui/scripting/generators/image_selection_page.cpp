/*
 * Builds the image selection page, where each entry in entries_ pairs a shown text with a hidden
 * picture reference, and keeps two views of those entries in step. A drop-down and an editable
 * list sit in a stacked widget that the list checkbox switches between. Selecting in either view
 * moves the other, and the drop-down's index is the selected row that delete, move and the sketch
 * use. Every change to entries_ goes through ShowEntries, which rebuilds both views and then shows
 * the selected picture. Plan refreshes the sketch before Model copies the entries and reads the
 * view and size boxes.
 */
#include "scripting/generators/image_selection_page.h"

#include "dialogs/source_file_check.h"
#include "platform/qt_text.h"
#include "generators/generator_kinds.h"
#include "scripting/generators/generator_widgets.h"
#include "scripting/generators/page_widgets.h"
#include "scripting/generators/picture_preview.h"
#include "widgets/enter_key.h"
#include "widgets/spin_text_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace qm::ui {

ImageSelectionPage::ImageSelectionPage(const GeneratorServices& services, QWidget* parent)
    : GeneratorPage(parent), services_(services) {
    setObjectName(QStringLiteral("ImageSelectionPage"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        NewDescription(QStringLiteral("Ce script permet d'associer une image au "
                                      "choix effectu\u00e9 dans la bo\u00eete liste."),
                       this));

    auto* entryRow = new QHBoxLayout;
    auto* entryLabel = new QLabel(QStringLiteral("Te&xte de l'\u00e9l\u00e9ment:"), this);
    EntryEdit = new QLineEdit(this);
    EntryEdit->setObjectName(QStringLiteral("EntryEdit"));
    EntryEdit->setMaxLength(kGeneratorTextLimit);
    entryLabel->setBuddy(EntryEdit);
    AddBtn = PageButton(QStringLiteral("Aj&outer"), "AddBtn", this);
    // AddBtn starts disabled because the entry field starts empty; the textChanged connection
    // below enables it only while the field holds text.
    AddBtn->setEnabled(false);
    entryRow->addWidget(entryLabel);
    entryRow->addWidget(EntryEdit, 1);
    entryRow->addWidget(AddBtn);
    layout->addLayout(entryRow);

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    ListViewCheck = new QCheckBox(QStringLiteral("&Voir comme une liste"), this);
    ListViewCheck->setObjectName(QStringLiteral("ListViewCheck"));
    left->addWidget(ListViewCheck);
    views_ = new QStackedWidget(this);
    auto* dropDownPage = new QWidget(views_);
    auto* dropDownLayout = new QVBoxLayout(dropDownPage);
    dropDownLayout->setContentsMargins(0, 0, 0, 0);
    DropDownPreview = new QComboBox(dropDownPage);
    DropDownPreview->setObjectName(QStringLiteral("DropDownPreview"));
    dropDownLayout->addWidget(DropDownPreview);
    dropDownLayout->addStretch(1);
    // The drop-down page is index 0 and the list page is index 1; ShowView depends on this order.
    views_->addWidget(dropDownPage);
    auto* listPage = new QWidget(views_);
    auto* listLayout = new QHBoxLayout(listPage);
    listLayout->setContentsMargins(0, 0, 0, 0);
    ListPreview = new QListWidget(listPage);
    ListPreview->setObjectName(QStringLiteral("ListPreview"));
    // "E&diter" opens the selected text for editing; Enter keeps, Escape restores.
    ListPreview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listLayout->addWidget(ListPreview, 1);
    auto* listButtons = new QVBoxLayout;
    EditBtn = PageButton(QStringLiteral("E&diter"), "EditBtn", listPage);
    DeleteBtn = PageButton(QStringLiteral("&Effacer"), "DeleteBtn", listPage);
    UpBtn = PageButton(QString(QChar(0x2191)), "UpBtn", listPage);
    UpBtn->setToolTip(QStringLiteral("Monter"));
    DownBtn = PageButton(QString(QChar(0x2193)), "DownBtn", listPage);
    DownBtn->setToolTip(QStringLiteral("Descendre"));
    for (QPushButton* button : {EditBtn, DeleteBtn, UpBtn, DownBtn})
        listButtons->addWidget(button);
    listButtons->addStretch(1);
    listLayout->addLayout(listButtons);
    views_->addWidget(listPage);
    left->addWidget(views_, 1);
    auto* sizes = new QFormLayout;
    // A default-constructed model supplies the boxes' starting width and height texts; the boxes
    // accept 0 as their lowest value.
    const ImageSelectionModel defaults;
    WidthEdit = ScriptNumberBox("WidthEdit", 0, defaults.width, this);
    HeightEdit = ScriptNumberBox("HeightEdit", 0, defaults.height, this);
    sizes->addRow(QStringLiteral("&L:"), WidthEdit);
    sizes->addRow(QStringLiteral("&H:"), HeightEdit);
    left->addLayout(sizes);
    columns->addLayout(left, 1);
    auto* sketch = new QGroupBox(QStringLiteral("Esquisse"), this);
    auto* sketchLayout = new QVBoxLayout(sketch);
    Picture = new PicturePreview(kPicturePreviewArea, sketch);
    sketchLayout->addWidget(Picture);
    columns->addWidget(sketch);
    layout->addLayout(columns, 1);

    connect(EntryEdit, &QLineEdit::textChanged, this,
            [this](const QString& text) { AddBtn->setEnabled(!text.isEmpty()); });
    connect(AddBtn, &QPushButton::clicked, this, [this] { AddEntry(); });
    // Without this filter, eventFilter never sees EntryEdit's key presses.
    EntryEdit->installEventFilter(this);
    connect(ListViewCheck, &QCheckBox::toggled, this, [this] { ShowView(); });
    // Selecting in the list moves the drop-down, whose handler sets the list back to the row it
    // already has. Setting the current row a view already has emits nothing, so the pair does not
    // loop.
    connect(ListPreview, &QListWidget::currentRowChanged, this, [this](int row) {
        DropDownPreview->setCurrentIndex(row);
        ShowPicture();
    });
    // A choice made in the drop-down reaches ShowPicture through the list's currentRowChanged
    // handler above.
    connect(DropDownPreview, &QComboBox::currentIndexChanged, this,
            [this](int row) { ListPreview->setCurrentRow(row); });
    // itemChanged fires when the list's editor commits a text. Both views are built in the same
    // order, so the list row also indexes entries_ and the drop-down.
    connect(ListPreview, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // An edited text goes to the visible list only; its picture stays.
        entries_.SetShown(static_cast<std::size_t>(ListPreview->row(item)), FromQ(item->text()));
        DropDownPreview->setItemText(ListPreview->row(item), item->text());
    });
    connect(EditBtn, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* item = ListPreview->currentItem())
            ListPreview->editItem(item);
    });
    connect(DeleteBtn, &QPushButton::clicked, this, [this] {
        const int row = SelectedRow();
        if (row < 0)
            return;
        entries_.Remove(static_cast<std::size_t>(row));
        // With three entries, deleting row 2 leaves Size 2 and selects row 1. Deleting the only
        // entry gives min(0, -1) = -1, which leaves both views with nothing selected.
        ShowEntries(std::min(row, static_cast<int>(entries_.Size()) - 1));
    });
    connect(UpBtn, &QPushButton::clicked, this, [this] { MoveSelected(-1); });
    connect(DownBtn, &QPushButton::clicked, this, [this] { MoveSelected(1); });
    // ShowPicture runs when a size box finishes editing, so the sketch follows the typed width and
    // height.
    for (SpinTextBox* box : {WidthEdit, HeightEdit})
        connect(box, &SpinTextBox::editingFinished, this, [this] { ShowPicture(); });
    // The checkbox starts unchecked, so the drop-down page is shown first.
    ShowView();
}

ImageSelectionModel ImageSelectionPage::Model() const {
    ImageSelectionModel model;
    model.entries = entries_;
    model.view =
        ListViewCheck->isChecked() ? ImageSelectionView::List : ImageSelectionView::DropDown;
    model.width = PictureSideText(FromQ(WidthEdit->Text()), kDefaultPictureWidth);
    model.height = PictureSideText(FromQ(HeightEdit->Text()), kDefaultPictureHeight);
    return model;
}

bool ImageSelectionPage::CheckFields() {
    // A false result from the check keeps the dialog's OK from taking a plan.
    return CheckImageSelection(Model(), services_.prompt);
}

GenerationPlan ImageSelectionPage::Plan() {
    // ShowPicture applies the boxes' rules first, so Model then reads the width and height as
    // adjusted.
    ShowPicture();
    const ImageSelectionModel model = Model();
    return ImageSelectionPlan(model, services_.freeScriptName(kImageSelectionNamePrefix));
}

bool ImageSelectionPage::eventFilter(QObject* watched, QEvent* event) {
    // Only Enter with text in EntryEdit is consumed here. On an empty field, Enter goes to the
    // base class and normal handling.
    if (watched == EntryEdit && IsEnterPress(event) && !EntryEdit->text().isEmpty()) {
        AddEntry();
        return true;
    }
    return GeneratorPage::eventFilter(watched, event);
}

int ImageSelectionPage::SelectedRow() const {
    // The connections keep the list's current row equal to this index, so it stands for the
    // selection in both views; -1 means nothing is selected.
    return DropDownPreview->currentIndex();
}

void ImageSelectionPage::AddEntry() {
    const QString text = EntryEdit->text();
    if (text.isEmpty())
        return;
    std::string sizeText;
    // browse may report the chosen picture's size in sizeText. An empty reference adds nothing and
    // leaves the typed text in the field.
    const std::string reference = services_.browse(FileChooserMode::Picture, &sizeText);
    if (reference.empty())
        return;
    std::string width = FromQ(WidthEdit->Text());
    std::string height = FromQ(HeightEdit->Text());
    // TakeFirstPictureSize decides whether the reported size replaces the boxes, given whether
    // this is the first entry. When it returns true, the boxes show the new width and height.
    if (TakeFirstPictureSize(entries_.Empty(), sizeText, width, height)) {
        WidthEdit->SetText(ToQ(width));
        HeightEdit->SetText(ToQ(height));
    }
    entries_.Append(FromQ(text), reference);
    EntryEdit->clear();
    // Size() - 1 is the index of the entry just appended, so the new entry becomes the selection.
    ShowEntries(static_cast<int>(entries_.Size()) - 1);
}

void ImageSelectionPage::MoveSelected(int step) {
    const int row = SelectedRow();
    // If Move rejects the target row, the views stay as they are. For row 0 with step -1, the
    // target converts to the largest std::size_t value.
    if (row < 0 ||
        !entries_.Move(static_cast<std::size_t>(row), static_cast<std::size_t>(row + step)))
        return;
    ShowEntries(row + step);
}

void ImageSelectionPage::ShowEntries(int selectRow) {
    {
        // Blocking both views stops clear, addItem and the selection calls from firing the sync,
        // itemChanged and picture handlers at each step. The blockers end at the closing brace, so
        // ShowPicture then runs once.
        const QSignalBlocker blockList(ListPreview);
        const QSignalBlocker blockDropDown(DropDownPreview);
        ListPreview->clear();
        DropDownPreview->clear();
        // Only the shown texts go into the views; the hidden references stay in entries_ and are
        // looked up by row in ShowPicture.
        for (const std::string& text : entries_.Shown()) {
            auto* item = new QListWidgetItem(ToQ(text), ListPreview);
            // The editable flag is what lets EditBtn's editItem open an editor on the item.
            item->setFlags(item->flags() | Qt::ItemIsEditable);
            DropDownPreview->addItem(ToQ(text));
        }
        DropDownPreview->setCurrentIndex(selectRow);
        ListPreview->setCurrentRow(selectRow);
    }
    ShowPicture();
}

void ImageSelectionPage::ShowView() {
    const bool list = ListViewCheck->isChecked();
    // 1 shows the list page and 0 the drop-down page, in the order views_ was filled.
    views_->setCurrentIndex(list ? 1 : 0);
}

void ImageSelectionPage::ShowPicture() {
    const int row = SelectedRow();
    // The bounds check guards Hidden()[row]. A row of -1 or past the end yields an empty path for
    // ShowPictureAtBoxes.
    const bool shown = row >= 0 && static_cast<std::size_t>(row) < entries_.Size();
    const QString path =
        shown ? PathToQ(SourceFilePath(services_.documentName(),
                                       entries_.Hidden()[static_cast<std::size_t>(row)]))
              : QString();
    ShowPictureAtBoxes(*Picture, path, *WidthEdit, *HeightEdit);
}

} // namespace qm::ui
