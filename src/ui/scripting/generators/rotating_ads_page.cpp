/*
 * Builds the rotating advertisements page: image and address boxes with histories, an
 * EntryListButtons row that moves pairs between those boxes and entries_, the list of entries, the
 * delay and size boxes, and a preview of the selected entry's picture. EntryListButtons reads the
 * selection through a callback and calls ShowEntries after changing entries_, which refills the
 * list and then the preview. Model gathers entries_ and the normalised box texts. CheckFields and
 * Plan both work from Model; Plan first rewrites the delay box and refreshes the preview, so the
 * boxes show what the plan uses.
 */
#include "scripting/generators/rotating_ads_page.h"

#include "dialogs/source_file_check.h"
#include "platform/qt_text.h"
#include "scripting/generators/entry_list_buttons.h"
#include "generators/generator_kinds.h"
#include "scripting/generators/generator_widgets.h"
#include "scripting/generators/page_widgets.h"
#include "scripting/generators/picture_preview.h"
#include "widgets/history_box.h"
#include "widgets/spin_text_box.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qm::ui {

RotatingAdsPage::RotatingAdsPage(const GeneratorServices& services, QWidget* parent)
    : GeneratorPage(parent), services_(services) {
    setObjectName(QStringLiteral("RotatingAdsPage"));
    // A default model supplies the starting delay, width and height texts.
    const RotatingAdsModel defaults;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewDescription(
        QStringLiteral("Ce script permet l'affichage de plusieurs publicit\u00e9s l'une apr\u00e8s "
                       "l'autre et selon un d\u00e9lai d\u00e9termin\u00e9."),
        this));

    auto* fields = new QFormLayout;
    ImageBox = NewHistoryBox(this, "ImageBox", kGeneratorTextLimit, imageHistory_);
    QPushButton* imageBrowse = nullptr;
    AddRowWithBrowse(fields, QStringLiteral("&Image graphique:"), ImageBox, imageBrowse,
                     "ImageBrowseBtn", this);
    AddressBox = NewHistoryBox(this, "AddressBox", kGeneratorTextLimit, addressHistory_);
    QPushButton* addressBrowse = nullptr;
    AddRowWithBrowse(fields, QStringLiteral("&URL destination:"), AddressBox, addressBrowse,
                     "AddressBrowseBtn", this);
    layout->addLayout(fields);
    // The selection callback gives -1 when no item is selected, even if currentRow still points at
    // a row. The image pair comes first, so entries_.Shown() lists image names.
    Buttons = new EntryListButtons(
        {ImageBox, &imageHistory_}, {AddressBox, &addressHistory_}, entries_, services.prompt,
        [this] { return AdsList->selectedItems().isEmpty() ? -1 : AdsList->currentRow(); },
        [this](int row) { ShowEntries(row); }, this);
    layout->addLayout(Buttons->Row());

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* listLabel = new QLabel(QStringLiteral("Liste des p&ublicit\u00e9s:"), this);
    AdsList = new QListWidget(this);
    AdsList->setObjectName(QStringLiteral("AdsList"));
    listLabel->setBuddy(AdsList);
    left->addWidget(listLabel);
    left->addWidget(AdsList, 1);
    auto* numbers = new QFormLayout;
    DelayEdit = ScriptNumberBox("DelayEdit", 1, defaults.delay, this);
    numbers->addRow(QStringLiteral("&D\u00e9lai d'affichage:"), DelayEdit);
    WidthEdit = ScriptNumberBox("WidthEdit", 0, defaults.width, this);
    numbers->addRow(QStringLiteral("&L:"), WidthEdit);
    HeightEdit = ScriptNumberBox("HeightEdit", 0, defaults.height, this);
    numbers->addRow(QStringLiteral("&H:"), HeightEdit);
    left->addLayout(numbers);
    columns->addLayout(left, 1);
    auto* sketch = new QGroupBox(QStringLiteral("Esquisse"), this);
    auto* sketchLayout = new QVBoxLayout(sketch);
    Picture = new PicturePreview(kPicturePreviewArea, sketch);
    sketchLayout->addWidget(Picture);
    columns->addWidget(sketch);
    layout->addLayout(columns, 1);

    connect(imageBrowse, &QPushButton::clicked, this, [this] { BrowseImage(); });
    connect(addressBrowse, &QPushButton::clicked, this, [this] {
        // The address chooser is given no size output, and an empty result leaves the box
        // unchanged.
        const std::string reference = services_.browse(FileChooserMode::OpenDocument, nullptr);
        if (!reference.empty())
            AddressBox->setCurrentText(ToQ(reference));
    });
    connect(AdsList, &QListWidget::currentRowChanged, this, [this] { ShowPicture(); });
    // The delay is normalised when editing ends, by the same AdsDelayText rule that Model and Plan
    // use.
    connect(DelayEdit, &SpinTextBox::editingFinished, this,
            [this] { DelayEdit->SetText(ToQ(AdsDelayText(FromQ(DelayEdit->Text())))); });
    // Editing width or height reshows the preview, and ShowPictureAtBoxes also applies the size
    // rules to both boxes.
    for (SpinTextBox* box : {WidthEdit, HeightEdit})
        connect(box, &SpinTextBox::editingFinished, this, [this] { ShowPicture(); });
}

RotatingAdsModel RotatingAdsPage::Model() const {
    RotatingAdsModel model;
    model.entries = entries_;
    model.delay = AdsDelayText(FromQ(DelayEdit->Text()));
    model.width = PictureSideText(FromQ(WidthEdit->Text()), kDefaultPictureWidth);
    model.height = PictureSideText(FromQ(HeightEdit->Text()), kDefaultPictureHeight);
    return model;
}

bool RotatingAdsPage::CheckFields() {
    return CheckRotatingAds(Model(), services_.prompt);
}

GenerationPlan RotatingAdsPage::Plan() {
    // Normalising the delay and refreshing the preview before building the plan makes the boxes
    // show the same values that Model reads.
    DelayEdit->SetText(ToQ(AdsDelayText(FromQ(DelayEdit->Text()))));
    ShowPicture();
    return RotatingAdsPlan(Model());
}

void RotatingAdsPage::BrowseImage() {
    std::string sizeText;
    // The picture chooser can also report the chosen picture's size through sizeText. Only a
    // non-empty reference is taken.
    const std::string reference = services_.browse(FileChooserMode::Picture, &sizeText);
    if (reference.empty())
        return;
    ImageBox->setCurrentText(ToQ(reference));
    std::string width = FromQ(WidthEdit->Text());
    std::string height = FromQ(HeightEdit->Text());
    // TakeFirstPictureSize decides from the list's emptiness and the size text whether to replace
    // the width and height texts. The boxes change only when it returns true.
    if (TakeFirstPictureSize(entries_.Empty(), sizeText, width, height)) {
        WidthEdit->SetText(ToQ(width));
        HeightEdit->SetText(ToQ(height));
    }
}

void RotatingAdsPage::ShowEntries(int selectRow) {
    {
        // Signals are blocked while refilling, so clearing and reselecting do not call ShowPicture
        // at each step. ShowPicture runs once after the block ends.
        const QSignalBlocker block(AdsList);
        AdsList->clear();
        for (const std::string& image : entries_.Shown())
            AdsList->addItem(ToQ(image));
        AdsList->setCurrentRow(selectRow);
    }
    ShowPicture();
}

void RotatingAdsPage::ShowPicture() {
    const int row = AdsList->currentRow();
    // The row is also checked against entries_.Size(), because currentRow is -1 on an empty list.
    const bool shown = row >= 0 && static_cast<std::size_t>(row) < entries_.Size();
    // Entry names are resolved against the current document's name. With no valid row the path is
    // empty, so the preview is cleared, but the box rules still apply.
    const QString path =
        shown ? PathToQ(SourceFilePath(services_.documentName(),
                                       entries_.Shown()[static_cast<std::size_t>(row)]))
              : QString();
    ShowPictureAtBoxes(*Picture, path, *WidthEdit, *HeightEdit);
}

} // namespace qm::ui
