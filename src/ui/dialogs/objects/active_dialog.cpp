/*
 * Edits an OBJECT element through a modal dialog with an "Attributs" page of fields and a
 * "Paramètres" page. The constructor re-reads a non-empty `tagText` into `model_`, builds both
 * pages and calls `ShowModel` to copy the model into the widgets. On OK, `AcceptFields` collects a
 * fresh model from the widgets with `FieldsModel` and asks `ConfirmActiveObject`. Only if that
 * check passes does `model_` change, and `Result()` then exposes it. Events live in the `Events`
 * member: `ShowModel` fills it, the events dialog edits it, and `FieldsModel` copies it back.
 * Parameters, other content and other attributes have no field here and are carried over from
 * `model_`.
 */
#include "dialogs/objects/active_dialog.h"

#include "dialogs/objects/object_field_widgets.h"
#include "platform/qt_text.h"
#include "scripting/events_dialog.h"
#include "widgets/spin_text_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qm::ui {

TActiveFrm::TActiveFrm(Services services, const std::string& tagText, QString programFolder,
                       QWidget* parent)
    : ElementDialog(QStringLiteral("ActiveX (Explorer)"), "activex", true, programFolder, parent),
      services_(std::move(services)), programFolder_(std::move(programFolder)) {
    setObjectName(QStringLiteral("TActiveFrm"));
    // `Events` gets the events it may offer here, before the model is read; its entries are
    // replaced from `model_.events` later in `ShowModel`.
    OfferObjectEvents(Events);
    // With an empty `tagText`, `model_` stays default-constructed and the dialog describes a new
    // element.
    if (!tagText.empty())
        model_ = ReadActiveObject(tagText);

    Pages = new QTabWidget(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    Pages->addTab(BuildAttributePage(), QStringLiteral("Attributs"));
    // Built after `model_` is read so the page starts from the re-read parameters; it must exist
    // before `ShowModel`, which calls `Parameters->Show()`.
    Parameters = new ParameterPage(model_.parameters, services_.parameterEditors, Pages);
    Pages->addTab(Parameters, QStringLiteral("Paramètres"));
    Body()->addWidget(Pages);
    connect(this, &ElementDialog::ScriptRequested, this, [this] { ScriptBtnClick(); });
    // `ShowModel` dereferences every field widget, so it can only run once both pages are built.
    ShowModel();
    ClassIdEdit->setFocus();
}

QWidget* TActiveFrm::BuildAttributePage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(DescriptionLabel(QStringLiteral("Permet l'insertion d'un contrôle ActiveX "
                                                      "ou autres types de média à l'intérieur du "
                                                      "document HTML."),
                                       page));

    auto* grid = new QGridLayout;
    // Every free-text field gets the same character limit, `kObjectTextLimit`.
    const auto text = [page](const char* name) {
        return ObjectTextEdit(page, name, kObjectTextLimit);
    };
    CodeBaseEdit = text("CodeBaseEdit");
    CodeTypeEdit = text("CodeTypeEdit");
    TypeEdit = text("TypeEdit");
    ClassIdEdit = text("ClassIdEdit");
    StandbyEdit = text("StandbyEdit");
    NameEdit = text("NameEdit");
    DataEdit = text("DataEdit");
    AlignBox = ObjectAlignBox(page);
    int row = 0;
    AddFieldRow(grid, row++, 0, QStringLiteral("&Base URL du code:"), CodeBaseEdit);
    AddFieldRow(grid, row++, 0, QStringLiteral("&Type de code:"), CodeTypeEdit);
    AddFieldRow(grid, row++, 0, QStringLiteral("Type de &média:"), TypeEdit);
    AddFieldRow(grid, row++, 0, QStringLiteral("&Classe ID:"), ClassIdEdit);
    AddFieldRow(grid, row++, 0, QStringLiteral("M&essage:"), StandbyEdit);
    AddFieldRow(grid, row++, 0, QStringLiteral("A&lignement:"), AlignBox);
    AddFieldRow(grid, row++, 0, QStringLiteral("&Nom identificateur:"), NameEdit);
    AddFieldRow(grid, row++, 0, QStringLiteral("&Données:"), DataEdit);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    auto* numbers = new QGridLayout;
    WidthEdit = ObjectSpinBox(page, "WidthEdit");
    HeightEdit = ObjectSpinBox(page, "HeightEdit");
    BorderEdit = ObjectSpinBox(page, "BorderEdit");
    HSpaceEdit = ObjectNumberEdit(page, "HSpaceEdit");
    VSpaceEdit = ObjectNumberEdit(page, "VSpaceEdit");
    TabIndexEdit = ObjectNumberEdit(page, "TabIndexEdit");
    // The number boxes form two label/box columns, starting at grid columns 0 and 3. Column 2 is
    // kept at least 16 pixels wide as a gap, and column 5 takes the spare width so the boxes keep
    // their size.
    AddFieldRow(numbers, 0, 0, QStringLiteral("La&rgeur:"), WidthEdit);
    AddFieldRow(numbers, 1, 0, QStringLiteral("&Hauteur:"), HeightEdit);
    AddFieldRow(numbers, 2, 0, QStringLiteral("Bor&dure:"), BorderEdit);
    AddFieldRow(numbers, 0, 3, QStringLiteral("Espace h&orizontal:"), HSpaceEdit);
    AddFieldRow(numbers, 1, 3, QStringLiteral("Espace &vertical:"), VSpaceEdit);
    AddFieldRow(numbers, 2, 3, QStringLiteral("Ordre de l'ob&jet:"), TabIndexEdit);
    numbers->setColumnMinimumWidth(2, 16);
    numbers->setColumnStretch(5, 1);
    layout->addLayout(numbers);

    NoTabBox = new QCheckBox(QStringLiteral("E&xclure de l'ordre"), page);
    NoTabBox->setObjectName(QStringLiteral("NoTabBox"));
    DeclareBox = new QCheckBox(QStringLiteral("Décl&arer l'objet"), page);
    DeclareBox->setObjectName(QStringLiteral("DeclareBox"));
    layout->addWidget(NoTabBox);
    layout->addWidget(DeclareBox);
    layout->addStretch(1);
    // The tab order means nothing for an object left out of it.
    connect(NoTabBox, &QCheckBox::toggled, TabIndexEdit, &QWidget::setDisabled);
    return page;
}

void TActiveFrm::ShowModel() {
    CodeBaseEdit->setText(ToQ(model_.codeBase));
    CodeTypeEdit->setText(ToQ(model_.codeType));
    TypeEdit->setText(ToQ(model_.type));
    ClassIdEdit->setText(ToQ(model_.classId));
    StandbyEdit->setText(ToQ(model_.standby));
    // The `ObjectAlign` values are used directly as combo indexes; `FieldsModel` casts the index
    // back, so the enum order and the item order of `ObjectAlignBox` must match.
    AlignBox->setCurrentIndex(static_cast<int>(model_.align));
    NameEdit->setText(ToQ(model_.name));
    DataEdit->setText(ToQ(model_.data));
    WidthEdit->SetText(ToQ(model_.width));
    HeightEdit->SetText(ToQ(model_.height));
    HSpaceEdit->setText(ToQ(model_.hspace));
    VSpaceEdit->setText(ToQ(model_.vspace));
    BorderEdit->SetText(ToQ(model_.border));
    TabIndexEdit->setText(ToQ(model_.tabIndex));
    NoTabBox->setChecked(model_.noTab);
    // `setChecked` emits `toggled` only when the state changes, so the tab-order box is disabled
    // here explicitly; without this line, a model with `noTab` set would leave it enabled whenever
    // the check box was already ticked.
    TabIndexEdit->setDisabled(model_.noTab);
    DeclareBox->setChecked(model_.declare);
    Events.entries = model_.events;
    Parameters->Show();
}

// Text fields are copied as typed, while every number box passes through `NormalizeObjectNumber`.
// The spin boxes are read with `Text()` and the plain edits with `text()`.
ActiveObjectModel TActiveFrm::FieldsModel() const {
    ActiveObjectModel m;
    m.codeBase = FromQ(CodeBaseEdit->text());
    m.codeType = FromQ(CodeTypeEdit->text());
    m.type = FromQ(TypeEdit->text());
    m.classId = FromQ(ClassIdEdit->text());
    m.standby = FromQ(StandbyEdit->text());
    m.align = static_cast<ObjectAlign>(AlignBox->currentIndex());
    m.name = FromQ(NameEdit->text());
    m.data = FromQ(DataEdit->text());
    m.width = NormalizeObjectNumber(FromQ(WidthEdit->Text()));
    m.height = NormalizeObjectNumber(FromQ(HeightEdit->Text()));
    m.hspace = NormalizeObjectNumber(FromQ(HSpaceEdit->text()));
    m.vspace = NormalizeObjectNumber(FromQ(VSpaceEdit->text()));
    m.border = NormalizeObjectNumber(FromQ(BorderEdit->Text()));
    m.tabIndex = NormalizeObjectNumber(FromQ(TabIndexEdit->text()));
    m.noTab = NoTabBox->isChecked();
    m.declare = DeclareBox->isChecked();
    // These members have no widget on this page, so they come from the current `model_` unchanged.
    m.parameters = model_.parameters;
    m.otherContent = model_.otherContent;
    m.otherAttributes = model_.otherAttributes;
    m.events = Events.entries;
    return m;
}

// The events editor works on the `Events` member itself, and `FieldsModel` later reads it back.
void TActiveFrm::ScriptBtnClick() {
    TEventsFrm events(Events, TEventsFrm::Mode::Event, services_.prompt, services_.document,
                      programFolder_, this);
    events.exec();
}

// When the check fails, `model_` is left as it was and the user is sent back to the first page,
// with the focus on the class ID field.
bool TActiveFrm::AcceptFields() {
    const ActiveObjectModel fields = FieldsModel();
    if (!ConfirmActiveObject(services_.prompt, fields)) {
        Pages->setCurrentIndex(0);
        ClassIdEdit->setFocus();
        return false;
    }
    model_ = fields;
    return true;
}

} // namespace qm::ui
