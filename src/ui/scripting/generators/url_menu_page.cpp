/*
 * Builds the URL menu page: address and text boxes with histories, an EntryListButtons row that
 * edits entries_, style radios, the title, visible-count and target fields, and a sketch that
 * stacks a drop-down and a list box over the same entries. The two sketch boxes mirror each
 * other's selection, and the drop-down's index is the row the buttons read. ShowStyle switches the
 * stacked page and enables only the field that applies to the chosen style. Plan returns an empty
 * plan while there are no entries; otherwise it asks the services for a free script name.
 */
#include "scripting/generators/url_menu_page.h"

#include "platform/qt_text.h"
#include "scripting/generators/entry_list_buttons.h"
#include "generators/generator_kinds.h"
#include "scripting/generators/page_widgets.h"
#include "widgets/dialog_fields.h"
#include "widgets/history_box.h"
#include "widgets/spin_text_box.h"

#include <QButtonGroup>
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

UrlMenuPage::UrlMenuPage(const GeneratorServices& services, QWidget* parent)
    : GeneratorPage(parent), services_(services) {
    setObjectName(QStringLiteral("UrlMenuPage"));
    const UrlMenuModel defaults;
    auto* layout = new QVBoxLayout(this);

    auto* fields = new QFormLayout;
    AddressBox = NewHistoryBox(this, "AddressBox", kGeneratorTextLimit, addressHistory_);
    QPushButton* browse = nullptr;
    AddRowWithBrowse(fields, QStringLiteral("&URL destination:"), AddressBox, browse,
                     "AddressBrowseBtn", this);
    TextBox = NewHistoryBox(this, "TextBox", kGeneratorTextLimit, textHistory_);
    fields->addRow(QStringLiteral("&Texte visible dans le menu:"), TextBox);
    layout->addLayout(fields);
    // The text pair comes first and ShowEntries fills both sketch boxes from entries_.Shown(). The
    // buttons read the selection through SelectedRow.
    Buttons = new EntryListButtons(
        {TextBox, &textHistory_}, {AddressBox, &addressHistory_}, entries_, services.prompt,
        [this] { return SelectedRow(); }, [this](int row) { ShowEntries(row); }, this);
    layout->addLayout(Buttons->Row());

    auto* middle = new QHBoxLayout;
    middle->addWidget(
        RadioBox(QStringLiteral("Style"), ToQList(kUrlMenuStyleCaptions), StyleGroup, this));
    auto* options = new QFormLayout;
    TitleEdit = new QLineEdit(ToQ(defaults.title), this);
    TitleEdit->setObjectName(QStringLiteral("TitleEdit"));
    TitleEdit->setMaxLength(kGeneratorTextLimit);
    options->addRow(QStringLiteral("T&itre du menu \u00e0 l'apparition:"), TitleEdit);
    VisibleEdit =
        new SpinTextBox(kUrlMenuVisibleMin, kUrlMenuVisibleMax, kUrlMenuVisibleDigits, this);
    VisibleEdit->setObjectName(QStringLiteral("VisibleEdit"));
    VisibleEdit->SetText(ToQ(defaults.visibleCount));
    // The fixed horizontal policy keeps the short number box from stretching across the form,
    // while its vertical policy is kept.
    VisibleEdit->setSizePolicy(QSizePolicy::Fixed, VisibleEdit->sizePolicy().verticalPolicy());
    options->addRow(QStringLiteral("&Nombre d'\u00e9l\u00e9ments visibles:"), VisibleEdit);
    TargetEdit = new QLineEdit(this);
    TargetEdit->setObjectName(QStringLiteral("TargetEdit"));
    TargetEdit->setMaxLength(kGeneratorTextLimit);
    options->addRow(QStringLiteral("Cible ou nom du c&adre:"), TargetEdit);
    middle->addLayout(options, 1);
    layout->addLayout(middle);

    auto* sketch = new QGroupBox(QStringLiteral("Esquisse"), this);
    auto* sketchLayout = new QVBoxLayout(sketch);
    previews_ = new QStackedWidget(sketch);
    DropDownPreview = new QComboBox(previews_);
    DropDownPreview->setObjectName(QStringLiteral("DropDownPreview"));
    auto* dropDownPage = new QWidget(previews_);
    auto* dropDownLayout = new QVBoxLayout(dropDownPage);
    dropDownLayout->setContentsMargins(0, 0, 0, 0);
    dropDownLayout->addWidget(DropDownPreview);
    dropDownLayout->addStretch(1);
    // The drop-down page is added first (index 0) and the list second (index 1); ShowStyle relies
    // on these indexes. The stretch keeps the drop-down at the top of its page.
    previews_->addWidget(dropDownPage);
    ListPreview = new QListWidget(previews_);
    ListPreview->setObjectName(QStringLiteral("ListPreview"));
    previews_->addWidget(ListPreview);
    sketchLayout->addWidget(previews_);
    layout->addWidget(sketch, 1);

    connect(browse, &QPushButton::clicked, this, [this] {
        const std::string reference = services_.browse(FileChooserMode::OpenDocument, nullptr);
        if (!reference.empty())
            AddressBox->setCurrentText(ToQ(reference));
    });
    connect(StyleGroup, &QButtonGroup::idClicked, this, [this] { ShowStyle(); });
    // Both boxes keep the same selected entry, so switching the style keeps it.
    connect(ListPreview, &QListWidget::currentRowChanged, DropDownPreview,
            &QComboBox::setCurrentIndex);
    // The mirror ends by itself, because setting the row a box already has emits no change. The
    // two connections therefore do not loop.
    connect(DropDownPreview, &QComboBox::currentIndexChanged, this,
            [this](int row) { ListPreview->setCurrentRow(row); });
    // The visible count is normalised when editing ends, by the same rule Model uses.
    connect(VisibleEdit, &SpinTextBox::editingFinished, this, [this] {
        VisibleEdit->SetText(ToQ(UrlMenuVisibleCountText(FromQ(VisibleEdit->Text()))));
    });
    // Both boxes start with no selection, then the stack and field states are set to match the
    // checked style.
    ShowEntries(-1);
    ShowStyle();
}

UrlMenuModel UrlMenuPage::Model() const {
    UrlMenuModel model;
    model.entries = entries_;
    model.style = static_cast<UrlMenuStyle>(StyleGroup->checkedId());
    model.title = FromQ(TitleEdit->text());
    model.visibleCount = UrlMenuVisibleCountText(FromQ(VisibleEdit->Text()));
    model.target = FromQ(TargetEdit->text());
    return model;
}

GenerationPlan UrlMenuPage::Plan() {
    const UrlMenuModel model = Model();
    // With no entries, freeScriptName is never called and the plan is empty.
    if (model.entries.Empty())
        return {};
    return UrlMenuPlan(model, services_.freeScriptName(kUrlMenuNamePrefix));
}

int UrlMenuPage::SelectedRow() const {
    // The drop-down serves as the selection for both styles, since the mirror keeps the list's row
    // equal to its index. -1 means nothing is selected.
    return DropDownPreview->currentIndex();
}

void UrlMenuPage::ShowEntries(int selectRow) {
    // Both boxes are blocked so refilling does not bounce through the mirror connections. Each box
    // is then given the selection directly.
    const QSignalBlocker blockList(ListPreview);
    const QSignalBlocker blockDropDown(DropDownPreview);
    ListPreview->clear();
    DropDownPreview->clear();
    for (const std::string& text : entries_.Shown()) {
        ListPreview->addItem(ToQ(text));
        DropDownPreview->addItem(ToQ(text));
    }
    DropDownPreview->setCurrentIndex(selectRow);
    ListPreview->setCurrentRow(selectRow);
}

void UrlMenuPage::ShowStyle() {
    // Switching shows the same entries in the other kind of box.
    const bool list = StyleGroup->checkedId() == static_cast<int>(UrlMenuStyle::List);
    // The title applies only to the drop-down style and the visible count only to the list style.
    // The other field is disabled but keeps its text.
    previews_->setCurrentIndex(list ? 1 : 0);
    TitleEdit->setEnabled(!list);
    VisibleEdit->setEnabled(list);
}

} // namespace qm::ui
