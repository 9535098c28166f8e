/*
 * Builds the frame properties dialog, whose widgets depend on the mode. `parts_` picks either two
 * tabs ("Général" and "Autres propriétés") or a single frameset page, and which optional fields
 * the second tab holds. Widget pointers that stay null are skipped when fields are shown or read.
 * Data flows from `record_` through `FieldTextsOf` into `ShowFields`. `Fields` reads the widgets
 * back over those texts and normalizes them, and `NormalizeBoxes` repeats that round trip after
 * each box edit. `AcceptFields` validates the texts, then `StoreFieldTexts` writes them into
 * `record_`, which `Result` returns.
 */
#include "dialogs/frames/frame_properties_dialog.h"

#include "platform/qt_text.h"
#include "widgets/spin_text_box.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qm::ui {

namespace {

QLabel* Caption(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // The buddy ties the caption to its field, so a mnemonic in the caption moves focus there.
    label->setBuddy(buddy);
    return label;
}

SpinTextBox* NumberBox(int minimum, int maximum, int length, const char* name, QWidget* parent) {
    auto* box = new SpinTextBox(minimum, maximum, length, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// An exclusive group cannot have every button unchecked. Turning exclusivity off lets an id that
// matches no button leave every button cleared.
void CheckRadio(QButtonGroup* group, int id) {
    // No button checked is a value of its own (no alignment).
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(group->id(button) == id);
    // Exclusivity comes back on, so the user still picks only one button.
    group->setExclusive(true);
}

// The frameset page's hint beside each "Espace entre les cadres:" box: the
// attribute it writes, since both boxes share their caption.
QLabel* AttributeHint(const char* attribute, QWidget* parent) {
    auto* hint = new QLabel(QLatin1String(attribute), parent);
    // Disabled, the hint draws greyed out as a note rather than a caption.
    hint->setEnabled(false);
    return hint;
}

} // namespace

// `record_` is a copy of the caller's record, so the caller sees changes only through `Result()`
// after OK.
TCadreFrm::TCadreFrm(Services services, FrameDialogMode mode, const TFrameProperties& record,
                     QString programFolder, QWidget* parent)
    : ElementDialog(ToQ(FrameDialogTitle(mode)), "proprietes-cadre", false,
                    std::move(programFolder), parent),
      services_(std::move(services)), mode_(mode), parts_(PartsOf(mode)), record_(record) {
    setObjectName(QStringLiteral("TCadreFrm"));
    // Some modes have no description; an empty text adds no label.
    if (const QString description = ToQ(FrameDialogDescription(mode)); !description.isEmpty()) {
        auto* label = new QLabel(description, this);
        label->setWordWrap(true);
        Body()->addWidget(label);
    }
    if (parts_.framePages) {
        Pages = new QTabWidget(this);
        Pages->setObjectName(QStringLiteral("Pages"));
        Pages->addTab(BuildGeneralPage(), QStringLiteral("Général"));
        Pages->addTab(BuildOtherPage(), QStringLiteral("Autres propriétés"));
        Body()->addWidget(Pages);
    } else {
        Body()->addWidget(BuildFramesetPage());
    }
    // Must run after the pages are built, because it fills only the widgets the builders created.
    ShowFields(FieldTextsOf(record_));
    // `findChildren` reaches the boxes on every page. Finishing an edit in any of them rewrites
    // all fields in their normalized form.
    for (SpinTextBox* box : findChildren<SpinTextBox*>())
        connect(box, &QAbstractSpinBox::editingFinished, this, [this] { NormalizeBoxes(); });
    // A percent toggle also renormalizes, since `NormalizedFieldTexts` sees the percent flags
    // along with the sizes.
    for (QCheckBox* percent : {WidthPercentCheck, HeightPercentCheck})
        if (percent)
            connect(percent, &QCheckBox::toggled, this, [this] { NormalizeBoxes(); });
    // A picked colour is shown on the button itself, and `Fields` later reads it from `Colour()`.
    if (BorderColourBtn)
        connect(BorderColourBtn, &TWin95ColorButton::ColourPicked, BorderColourBtn,
                &TWin95ColorButton::SetColour);
    // Typing starts in the first field of the page: the source when the
    // dialog has one, else the name.
    if (SourceBox)
        SourceBox->setFocus();
    else if (NameEdit)
        NameEdit->setFocus();
}

TCadreFrm::~TCadreFrm() = default;

QWidget* TCadreFrm::BuildGeneralPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    // The field shares the command's history by reference, and its browse button calls
    // `pickSource`.
    source_ = std::make_unique<ReferenceField>(page, kFrameSourceLimit, services_.sourceHistory,
                                               services_.pickSource);
    SourceBox = source_->Box;
    SourceBox->setObjectName(QStringLiteral("SourceBox"));
    SourceBrowseBtn = source_->BrowseBtn;
    SourceBrowseBtn->setObjectName(QStringLiteral("SourceBrowseBtn"));
    layout->addWidget(Caption(QStringLiteral("Fichier source:"), SourceBox, page));
    auto* sourceRow = new QHBoxLayout;
    sourceRow->addWidget(SourceBox, 1);
    sourceRow->addWidget(SourceBrowseBtn);
    layout->addLayout(sourceRow);

    NameEdit = new QLineEdit(page);
    NameEdit->setObjectName(QStringLiteral("NameEdit"));
    // Typing stops at `kFrameNameLimit` characters.
    NameEdit->setMaxLength(kFrameNameLimit);
    layout->addWidget(Caption(QStringLiteral("Nom identificateur du cadre:"), NameEdit, page));
    layout->addWidget(NameEdit);

    auto* row = new QHBoxLayout;
    // `ShowFields` and `Fields` treat this group's button ids as `FrameScrolling` values.
    QGroupBox* scrolling =
        RadioBox(QStringLiteral("Déroulement"),
                 {QStringLiteral("Automatique"), QStringLiteral("Oui"), QStringLiteral("Non")},
                 ScrollingGroup, page);
    scrolling->setObjectName(QStringLiteral("ScrollingGroup"));
    row->addWidget(scrolling);

    auto* margins = new QGroupBox(QStringLiteral("Marges"), page);
    auto* grid = new QGridLayout(margins);
    MarginHeightBox = NumberBox(0, kMarginMax, kMarginBoxLength, "MarginHeightBox", margins);
    MarginWidthBox = NumberBox(0, kMarginMax, kMarginBoxLength, "MarginWidthBox", margins);
    grid->addWidget(Caption(QStringLiteral("Du haut:"), MarginHeightBox, margins), 0, 0);
    grid->addWidget(MarginHeightBox, 0, 1);
    grid->addWidget(Caption(QStringLiteral("De gauche:"), MarginWidthBox, margins), 1, 0);
    grid->addWidget(MarginWidthBox, 1, 1);
    // The stretch row keeps both margin boxes at the top of the group.
    grid->setRowStretch(2, 1);
    row->addWidget(margins);
    layout->addLayout(row);
    layout->addStretch(1);
    return page;
}

QWidget* TCadreFrm::BuildOtherPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    if (parts_.noResize) {
        NoResizeCheck = new QCheckBox(QStringLiteral("Sans redimensionner"), page);
        NoResizeCheck->setObjectName(QStringLiteral("NoResizeCheck"));
        layout->addWidget(NoResizeCheck);
    }
    BorderCheck = new QCheckBox(QStringLiteral("Présence d'une bordure autour du cadre"), page);
    BorderCheck->setObjectName(QStringLiteral("BorderCheck"));
    layout->addWidget(BorderCheck);
    // Without this part, `BorderColourBtn` stays null and its colour is neither shown nor read.
    if (parts_.borderColour) {
        auto* colourRow = new QHBoxLayout;
        BorderColourBtn =
            NewColourButton(record_.BorderColor, services_.chooseColour, "BorderColourBtn", page);
        colourRow->addWidget(
            Caption(QStringLiteral("Couleur de la bordure:"), BorderColourBtn, page));
        colourRow->addWidget(BorderColourBtn);
        colourRow->addStretch(1);
        layout->addLayout(colourRow);
    }
    // The fixed size and the floating placement both use `WidthBox`/`HeightBox`. `ShowFields` and
    // `Fields` map them to `fixedWidth`/`fixedHeight` here and to `width`/`height` in the floating
    // case.
    if (parts_.fixedSize) {
        auto* size = new QGroupBox(QStringLiteral("Taille du cadre en pixel"), page);
        auto* grid = new QGridLayout(size);
        AddSizeBoxes(grid, size);
        grid->setColumnStretch(2, 1);
        layout->addWidget(size);
    }
    if (parts_.floatingPlacement) {
        auto* grid = new QGridLayout;
        AddSizeBoxes(grid, page);
        WidthPercentCheck = new QCheckBox(QStringLiteral("%"), page);
        WidthPercentCheck->setObjectName(QStringLiteral("WidthPercentCheck"));
        HeightPercentCheck = new QCheckBox(QStringLiteral("%"), page);
        HeightPercentCheck->setObjectName(QStringLiteral("HeightPercentCheck"));
        VSpaceBox = NumberBox(0, kFrameSizeMax, kFrameSizeBoxLength, "VSpaceBox", page);
        HSpaceBox = NumberBox(0, kFrameSizeMax, kFrameSizeBoxLength, "HSpaceBox", page);
        // Columns 0–1 hold the size boxes from `AddSizeBoxes`, column 2 the percent checks, and
        // columns 3–4 the spacing boxes.
        grid->addWidget(WidthPercentCheck, 0, 2);
        grid->addWidget(Caption(QStringLiteral("Espace vertical:"), VSpaceBox, page), 0, 3);
        grid->addWidget(VSpaceBox, 0, 4);
        grid->addWidget(HeightPercentCheck, 1, 2);
        grid->addWidget(Caption(QStringLiteral("Espace horizontal:"), HSpaceBox, page), 1, 3);
        grid->addWidget(HSpaceBox, 1, 4);
        grid->setColumnStretch(5, 1);
        layout->addLayout(grid);
        // The button ids are read as `FrameAlign` values; no checked button means
        // `FrameAlign::None`.
        QGroupBox* align = RadioBox(
            QStringLiteral("Alignement du cadre"),
            {QStringLiteral("Vers le haut        (cadre aligné vers le haut de la page)"),
             QStringLiteral("Vers le milieu      (cadre aligné vers le milieu de la page)"),
             QStringLiteral("Vers le bas         (cadre aligné vers le bas de la page)"),
             QStringLiteral("A gauche           (cadre flottant à ras vers la gauche)"),
             QStringLiteral("A droite              (cadre flottant à ras vers la droite)")},
            AlignGroup, page);
        align->setObjectName(QStringLiteral("AlignGroup"));
        layout->addWidget(align);
    }
    layout->addStretch(1);
    return page;
}

void TCadreFrm::AddSizeBoxes(QGridLayout* grid, QWidget* parent) {
    WidthBox = NumberBox(0, kFrameSizeMax, kFrameSizeBoxLength, "WidthBox", parent);
    HeightBox = NumberBox(0, kFrameSizeMax, kFrameSizeBoxLength, "HeightBox", parent);
    grid->addWidget(Caption(QStringLiteral("Largeur:"), WidthBox, parent), 0, 0);
    grid->addWidget(WidthBox, 0, 1);
    grid->addWidget(Caption(QStringLiteral("Hauteur:"), HeightBox, parent), 1, 0);
    grid->addWidget(HeightBox, 1, 1);
}

QWidget* TCadreFrm::BuildFramesetPage() {
    auto* page = new QGroupBox(this);
    page->setObjectName(QStringLiteral("FramesetPage"));
    auto* grid = new QGridLayout(page);
    // Only this box takes negative values (down to -9999); `BorderBox` starts at 0.
    FrameSpacingBox = NumberBox(-9999, 99999, kFramesetBoxLength, "FrameSpacingBox", page);
    BorderBox = NumberBox(0, 99999, kFramesetBoxLength, "BorderBox", page);
    grid->addWidget(Caption(QStringLiteral("Espace entre les cadres:"), FrameSpacingBox, page), 0,
                    0);
    grid->addWidget(FrameSpacingBox, 0, 1);
    grid->addWidget(AttributeHint("FRAMESPACING", page), 0, 2);
    // Both rows share their caption; the hint beside each names the attribute it writes.
    grid->addWidget(Caption(QStringLiteral("Espace entre les cadres:"), BorderBox, page), 1, 0);
    grid->addWidget(BorderBox, 1, 1);
    grid->addWidget(AttributeHint("BORDER", page), 1, 2);
    // In frameset mode `BorderCheck` is created here, and `BuildOtherPage` always creates it
    // otherwise. That is why `ShowFields` and `Fields` use it without a null check.
    BorderCheck = new QCheckBox(QStringLiteral("Présence d'une bordure autour des cadres"), page);
    BorderCheck->setObjectName(QStringLiteral("BorderCheck"));
    grid->addWidget(BorderCheck, 2, 0, 1, 3);
    BorderColourBtn =
        NewColourButton(record_.BorderColor, services_.chooseColour, "BorderColourBtn", page);
    grid->addWidget(Caption(QStringLiteral("Couleur de la bordure:"), BorderColourBtn, page), 3, 0);
    grid->addWidget(BorderColourBtn, 3, 1, Qt::AlignLeft);
    grid->setColumnStretch(3, 1);
    return page;
}

void TCadreFrm::ShowFields(const FrameFieldTexts& texts) {
    if (source_)
        source_->SetText(texts.src);
    if (NameEdit)
        NameEdit->setText(ToQ(texts.name));
    if (ScrollingGroup)
        CheckRadio(ScrollingGroup, static_cast<int>(texts.scrolling));
    // Skips boxes this mode did not create, such as the margins on the frameset page.
    const auto show = [](SpinTextBox* box, const std::string& text) {
        if (box)
            box->SetText(ToQ(text));
    };
    show(MarginHeightBox, texts.marginHeight);
    show(MarginWidthBox, texts.marginWidth);
    if (NoResizeCheck)
        NoResizeCheck->setChecked(texts.noResize);
    BorderCheck->setChecked(texts.frameBorder);
    if (BorderColourBtn)
        BorderColourBtn->SetColour(texts.borderColour);
    if (parts_.fixedSize) {
        show(WidthBox, texts.fixedWidth);
        show(HeightBox, texts.fixedHeight);
    }
    if (parts_.floatingPlacement) {
        show(WidthBox, texts.width);
        show(HeightBox, texts.height);
        // No null checks here: the `floatingPlacement` part always creates these widgets.
        WidthPercentCheck->setChecked(texts.widthPercent);
        HeightPercentCheck->setChecked(texts.heightPercent);
        show(VSpaceBox, texts.vspace);
        show(HSpaceBox, texts.hspace);
        CheckRadio(AlignGroup, static_cast<int>(texts.align));
    }
    // These two boxes exist only on the frameset page; elsewhere `show` skips them.
    show(FrameSpacingBox, texts.frameSpacing);
    show(BorderBox, texts.border);
}

FrameFieldTexts TCadreFrm::Fields() const {
    // Starts from the record's texts, so fields with no widget in this mode keep their stored
    // values.
    FrameFieldTexts texts = FieldTextsOf(record_);
    const auto read = [](const SpinTextBox* box, std::string& text) {
        if (box)
            text = FromQ(box->Text());
    };
    if (source_)
        texts.src = source_->Text();
    if (NameEdit)
        texts.name = FromQ(NameEdit->text());
    if (ScrollingGroup)
        texts.scrolling = static_cast<FrameScrolling>(std::max(ScrollingGroup->checkedId(), 0));
    read(MarginHeightBox, texts.marginHeight);
    read(MarginWidthBox, texts.marginWidth);
    if (NoResizeCheck)
        texts.noResize = NoResizeCheck->isChecked();
    texts.frameBorder = BorderCheck->isChecked();
    if (BorderColourBtn)
        texts.borderColour = BorderColourBtn->Colour();
    if (parts_.fixedSize) {
        read(WidthBox, texts.fixedWidth);
        read(HeightBox, texts.fixedHeight);
    }
    if (parts_.floatingPlacement) {
        read(WidthBox, texts.width);
        read(HeightBox, texts.height);
        texts.widthPercent = WidthPercentCheck->isChecked();
        texts.heightPercent = HeightPercentCheck->isChecked();
        read(VSpaceBox, texts.vspace);
        read(HSpaceBox, texts.hspace);
        const int align = AlignGroup->checkedId();
        // -1 (no alignment checked) maps to `FrameAlign::None`, matching `CheckRadio` leaving all
        // buttons cleared.
        texts.align = align < 0 ? FrameAlign::None : static_cast<FrameAlign>(align);
    }
    read(FrameSpacingBox, texts.frameSpacing);
    read(BorderBox, texts.border);
    // Everything read passes through the core's normalization before callers see it.
    return NormalizedFieldTexts(texts);
}

void TCadreFrm::NormalizeBoxes() {
    // A round trip: the normalized texts replace what was typed, such as a value beyond a box's
    // range.
    ShowFields(Fields());
}

bool TCadreFrm::AcceptFields() {
    FrameFieldTexts texts = Fields();
    // The user sees the normalized values before any message about them.
    ShowFields(texts);
    // The name is read at this point rather than at construction; without a provider it is empty.
    const std::string documentName = services_.documentName ? services_.documentName() : "";
    if (!AcceptFrameFields(texts, mode_, services_.prompt, documentName)) {
        if (Pages)
            Pages->setCurrentIndex(0);
        if (NameEdit)
            NameEdit->setFocus();
        return false;
    }
    if (source_)
        source_->Remember();
    // Writes into the dialog's own copy, which `Result()` then returns.
    StoreFieldTexts(texts, mode_, record_);
    return true;
}

} // namespace qm::ui
