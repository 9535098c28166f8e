/*
 * Builds the three-page form dialog and gathers its fields into a FormModel on OK. The action text
 * lives in a FormActionField, which holds the recent entries and gives the text to show when the
 * destination type changes; the combo box is filled from it and writes every edit back to it. The
 * button groups use enum values as ids, so a checked id is cast straight to LinkType, FormMethod
 * or FormEncoding. Script events live in Events, which the events dialog gets and AcceptFields
 * turns into attributes.
 */
#include "dialogs/forms/form_dialog.h"

#include "dialogs/frame_targets.h"
#include "platform/qt_text.h"
#include "scripting/events_dialog.h"
#include "widgets/dialog_fields.h"
#include "widgets/history_box.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qm::ui {

namespace {

// A page of the dialog, opened by its one-line description.
QVBoxLayout* AddPage(QTabWidget* pages, const QString& caption, const QString& description) {
    // The page widget owns the layout, so callers reach the page again through the layout's
    // parentWidget().
    auto* page = new QWidget(pages);
    auto* layout = new QVBoxLayout(page);
    auto* text = new QLabel(description, page);
    text->setWordWrap(true);
    layout->addWidget(text);
    pages->addTab(page, caption);
    return layout;
}

// A labelled text field of the form's length on a page.
QLineEdit* AddTextField(QVBoxLayout* page, const QString& label, const char* name) {
    // The field is parented to the page widget; kFormTextLimit caps the length the user can type.
    auto* edit = new QLineEdit(page->parentWidget());
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(kFormTextLimit);
    auto* row = new QFormLayout;
    row->addRow(label, edit);
    page->addLayout(row);
    return edit;
}

} // namespace

TFormeFrm::TFormeFrm(Services services, QString programFolder, QWidget* parent)
    : ElementDialog(QStringLiteral("Feuille de formulaire"), "formulaire", true, programFolder,
                    parent),
      services_(std::move(services)), programFolder_(std::move(programFolder)) {
    setObjectName(QStringLiteral("TFormeFrm"));
    OfferFormEvents(Events);
    Pages = new QTabWidget(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    Body()->addWidget(Pages);

    // Général
    QVBoxLayout* general =
        AddPage(Pages, QStringLiteral("Général"),
                QStringLiteral("Un formulaire contient les méthodes de traitement des entrées."));
    QWidget* generalPage = general->parentWidget();
    ActionBox = NewHistoryBox(generalPage, "ActionBox", kFormTextLimit, action_.History());
    // Set before the currentTextChanged connection below, so this first fill does not write back
    // into action_.
    ActionBox->setCurrentText(ToQ(action_.Text()));
    auto* actionLabel = new QLabel(QStringLiteral("&Action:"), generalPage);
    actionLabel->setBuddy(ActionBox);
    general->addWidget(actionLabel);
    general->addWidget(ActionBox);
    // The example starts at Http to match the destination button checked just below.
    ExampleLabel = new QLabel(ToQ(FormActionExample(LinkType::Http)), generalPage);
    ExampleLabel->setObjectName(QStringLiteral("ExampleLabel"));
    general->addWidget(ExampleLabel);
    auto* choices = new QHBoxLayout;
    QGroupBox* destinations = RadioBox(QStringLiteral("Type destinataire"),
                                       ToQList(kLinkTypeCaptions), DestinationGroup, generalPage);
    DestinationGroup->button(static_cast<int>(LinkType::Http))->setChecked(true);
    choices->addWidget(destinations);
    auto* methodAndEncoding = new QVBoxLayout;
    methodAndEncoding->addWidget(RadioBox(QStringLiteral("Méthode d'envoi"),
                                          ToQList(kFormMethodCaptions), MethodGroup, generalPage));
    MethodGroup->button(static_cast<int>(FormMethod::Post))->setChecked(true);
    methodAndEncoding->addWidget(RadioBox(QStringLiteral("Type d'encodage"),
                                          ToQList(kFormEncodingCaptions), EncodingGroup,
                                          generalPage));
    methodAndEncoding->addStretch(1);
    choices->addLayout(methodAndEncoding);
    general->addLayout(choices);
    general->addStretch(1);

    // Cible pour cadre
    QVBoxLayout* targets =
        AddPage(Pages, QStringLiteral("Cible pour cadre"),
                QStringLiteral("Une cible sert à spécifier le cadre ou le document sera chargé."));
    TargetEdit = AddTextField(targets, QStringLiteral("&Cible ou nom du cadre:"), "TargetEdit");
    targets->addWidget(RadioBox(QStringLiteral("Cibles prédéfinies"),
                                ToQList(kPredefinedTargetCaptions), TargetGroup,
                                targets->parentWidget()));
    targets->addStretch(1);

    // JavaScript
    QVBoxLayout* script =
        AddPage(Pages, QStringLiteral("JavaScript"),
                QStringLiteral("Nom identifiant le formulaire lors d'une référence JavaScript."));
    NameEdit =
        AddTextField(script, QStringLiteral("&Nom identificateur du formulaire:"), "NameEdit");
    script->addStretch(1);

    // Every change, typed or set by code, goes into action_, so ChooseDestination always starts
    // from the latest text.
    connect(ActionBox, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { action_.SetText(FromQ(text)); });
    connect(DestinationGroup, &QButtonGroup::idClicked, this,
            [this](int id) { ChooseDestination(id); });
    connect(TargetGroup, &QButtonGroup::idClicked, this,
            [this](int id) { TargetEdit->setText(ToQ(kPredefinedTargets[id])); });
    connect(this, &ElementDialog::ScriptRequested, this, [this] { ScriptBtnClick(); });
    ActionBox->setFocus();
}

void TFormeFrm::ChooseDestination(int destination) {
    const auto type = static_cast<LinkType>(destination);
    // The list is refilled first and the text set after it, so the box ends showing the text
    // action_ chose for the new type; setting it also sends that same text back into action_
    // through the signal.
    const std::string& text = action_.ChooseDestination(type);
    ShowHistory(ActionBox, action_.History());
    ActionBox->setCurrentText(ToQ(text));
    ExampleLabel->setText(ToQ(FormActionExample(type)));
}

void TFormeFrm::ScriptBtnClick() {
    TEventsFrm events(Events, TEventsFrm::Mode::Event, services_.prompt, services_.document,
                      programFolder_, this);
    // The result code is ignored; whatever the events dialog leaves in Events is read only when OK
    // builds the model.
    events.exec();
}

bool TFormeFrm::AcceptFields() {
    // A fresh model is built from the widgets each time, and the method always returns true, so OK
    // never keeps this dialog open.
    FormModel m;
    m.action = FromQ(ActionBox->currentText());
    m.destination = static_cast<LinkType>(DestinationGroup->checkedId());
    m.method = static_cast<FormMethod>(MethodGroup->checkedId());
    m.encoding = static_cast<FormEncoding>(EncodingGroup->checkedId());
    m.target = FromQ(TargetEdit->text());
    m.name = FromQ(NameEdit->text());
    m.events = EventAttributes(Events);
    // model_ is written only here, so Result gives the default model until OK has been pressed.
    model_ = m;
    return true;
}

} // namespace qm::ui
