/*
 * Runs the horizontal-rule dialog. The widgets hold the live state. `FieldsModel` reads them into
 * a `RuleModel` for each preview refresh and on OK; from the tag's model it keeps only
 * `otherAttributes`. The width box's range follows the "%" check. Leaving either box normalizes
 * both, and OK normalizes again before storing the model.
 */
#include "dialogs/text/rule_dialog.h"

#include "dialogs/text/rule_preview.h"
#include "platform/qt_text.h"
#include "scripting/events_dialog.h"
#include "widgets/dialog_fields.h"
#include "widgets/spin_text_box.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace qm::ui {

THrFrm::THrFrm(Services services, const std::string& tagText, QString programFolder,
               QWidget* parent)
    : ElementDialog(QStringLiteral("Ligne horizontale"), "ligne-horizontale", true, programFolder,
                    parent),
      services_(std::move(services)), programFolder_(std::move(programFolder)) {
    setObjectName(QStringLiteral("THrFrm"));
    // `Events` is set up first; a re-read tag then replaces only its entries.
    OfferRuleEvents(Events);
    if (!tagText.empty()) {
        model_ = ReadRule(tagText);
        Events.entries = model_.events;
    }
    auto* description = new QLabel(QStringLiteral("La ligne horizontale est le plus souvent "
                                                  "utilisée comme séparateur de section."),
                                   this);
    description->setWordWrap(true);
    Body()->addWidget(description);

    auto* group = new QGroupBox(QStringLiteral("Propriétés de la ligne"), this);
    auto* columns = new QHBoxLayout(group);
    auto* fields = new QGridLayout;
    auto* widthLabel = new QLabel(QStringLiteral("&Largeur:"), group);
    // Width box: 1 to 9999 in 4 characters, the pixel range; `ApplyWidthRange` narrows it when "%"
    // is checked.
    Edit1 = new SpinTextBox(1, 9999, 4, group);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    widthLabel->setBuddy(Edit1);
    LargeurCheck = new QCheckBox(QStringLiteral("%"), group);
    LargeurCheck->setObjectName(QStringLiteral("LargeurCheck"));
    fields->addWidget(widthLabel, 0, 0);
    fields->addWidget(Edit1, 0, 1);
    fields->addWidget(LargeurCheck, 0, 2);
    auto* sizeLabel = new QLabel(QStringLiteral("&Taille:"), group);
    // Size box: 1 to 10 pixels in 2 characters.
    Edit2 = new SpinTextBox(1, 10, 2, group);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    sizeLabel->setBuddy(Edit2);
    fields->addWidget(sizeLabel, 1, 0);
    fields->addWidget(Edit2, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("pixel(s)"), group), 1, 2);
    CheckBox2 = new QCheckBox(QStringLiteral("Effet 3D (&ombrage)"), group);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    fields->addWidget(CheckBox2, 2, 0, 1, 3);
    auto* colourLabel = new QLabel(QStringLiteral("&Couleur de la ligne:"), group);
    ColorButton1 = NewColourButton(model_.colour, services_.chooseColour, "ColorButton1", group);
    colourLabel->setBuddy(ColorButton1);
    fields->addWidget(colourLabel, 3, 0, 1, 2);
    fields->addWidget(ColorButton1, 3, 2);
    fields->setRowStretch(4, 1);
    columns->addLayout(fields);
    // The radio button ids are `RuleAlign` values, so the model's alignment selects its button and
    // `checkedId` converts back.
    QGroupBox* alignBox = RadioBox(
        QStringLiteral("Alignement horizontal"),
        {QStringLiteral("A gauche"), QStringLiteral("Au centre"), QStringLiteral("A droite")},
        RadioGroup1, group);
    alignBox->setObjectName(QStringLiteral("RadioGroup1"));
    columns->addWidget(alignBox, 0, Qt::AlignTop);
    Body()->addWidget(group);

    auto* previewBox = new QGroupBox(QStringLiteral("Esquisse"), this);
    auto* previewLayout = new QVBoxLayout(previewBox);
    Preview = new RulePreview(previewBox);
    previewLayout->addWidget(Preview);
    Body()->addWidget(previewBox, 1);

    // The fields take the model's values. The range is applied once the "%" check matches the
    // model, so a percent rule starts with the 1 to 100 range.
    Edit1->SetText(ToQ(model_.width));
    LargeurCheck->setChecked(model_.percent);
    Edit2->SetText(ToQ(model_.size));
    RadioGroup1->button(static_cast<int>(model_.align))->setChecked(true);
    CheckBox2->setChecked(model_.shaded);
    ApplyWidthRange();

    // Typing refreshes only the preview; leaving a box normalizes both boxes.
    for (SpinTextBox* box : {Edit1, Edit2}) {
        connect(box, &SpinTextBox::TextEdited, this, [this] { UpdatePreview(); });
        connect(box, &SpinTextBox::editingFinished, this, [this] { NormalizeFields(); });
    }
    // A width out of the new range is emptied before the box is narrowed, so
    // that "1000" does not become "100" by losing a digit.
    connect(LargeurCheck, &QCheckBox::toggled, this, [this] {
        NormalizeFields();
        ApplyWidthRange();
    });
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { UpdatePreview(); });
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this] { UpdatePreview(); });
    connect(ColorButton1, &TWin95ColorButton::ColourPicked, this, [this](ColourValue colour) {
        ColorButton1->SetColour(colour);
        UpdatePreview();
    });
    connect(this, &ElementDialog::ScriptRequested, this, [this] { ScriptBtnClick(); });
    UpdatePreview();
    Edit1->setFocus();
}

// Builds the model from the widgets. The event entries come from `Events`, and attributes the
// dialog does not edit are carried over from the model read from the tag.
RuleModel THrFrm::FieldsModel() const {
    RuleModel m;
    m.percent = LargeurCheck->isChecked();
    m.width = FromQ(Edit1->Text());
    m.size = FromQ(Edit2->Text());
    m.align = static_cast<RuleAlign>(RadioGroup1->checkedId());
    m.shaded = CheckBox2->isChecked();
    m.colour = ColorButton1->Colour();
    m.events = Events.entries;
    m.otherAttributes = model_.otherAttributes;
    return m;
}

// For example, with "%" checked the box takes 1 to 100 in 3 characters; unchecked, 1 to 9999 in 4.
void THrFrm::ApplyWidthRange() {
    const bool percent = LargeurCheck->isChecked();
    Edit1->SetRange(1, percent ? 100 : 9999, percent ? 3 : 4);
}

// The width is normalized against the current unit, so the same text can be kept or emptied
// depending on "%".
void THrFrm::NormalizeFields() {
    const bool percent = LargeurCheck->isChecked();
    Edit1->SetText(ToQ(NormalizeRuleWidth(FromQ(Edit1->Text()), percent)));
    Edit2->SetText(ToQ(NormalizeRuleSize(FromQ(Edit2->Text()))));
    UpdatePreview();
}

void THrFrm::UpdatePreview() {
    Preview->SetRule(FieldsModel());
}

void THrFrm::ScriptBtnClick() {
    TEventsFrm events(Events, TEventsFrm::Mode::Event, services_.prompt, services_.document,
                      programFolder_, this);
    events.exec();
}

// Normalizes first so the stored width and size are in their final form. It never refuses.
bool THrFrm::AcceptFields() {
    NormalizeFields();
    model_ = FieldsModel();
    return true;
}

} // namespace qm::ui
