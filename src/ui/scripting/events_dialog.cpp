/*
 * Builds the JavaScript event dialog and binds its widgets to an EventsModel. The constructor lays
 * out the edit field with its skeleton button and, in the order given by EventOutputOrder, one
 * radio button and mark picture per event; the mode decides which of the event group, the button
 * and the head box are visible. Each showing calls the model's Show, unchecks every radio button
 * and reloads enabled states and marks from the model. Choosing an event swaps the field's text
 * through the model. Accepting stores the text in the model in event mode, or writes a function
 * skeleton into the document in function mode. The document is fetched through a callback at each
 * use, so it may be absent.
 */
#include "scripting/events_dialog.h"

#include "scripting/event_mark_pictures.h"

#include "editor/editor_document.h"
#include "platform/prompt.h"
#include "platform/qt_text.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace qm::ui {

namespace {

// EventMark::None gives a null picture and an empty hint, which leaves the label blank with no
// tooltip.
void ShowMark(QLabel* label, EventMark mark) {
    label->setPixmap(EventMarkPicture(mark));
    label->setToolTip(EventMarkHint(mark));
}

} // namespace

TEventsFrm::TEventsFrm(EventsModel& model, Mode mode, Prompt& prompt, DocumentSource document,
                       QString programFolder, QWidget* parent)
    : ElementDialog(QStringLiteral("Définition de la fonction JavaScript"), "91", false,
                    std::move(programFolder), parent),
      model_(model), mode_(mode), prompt_(prompt), document_(std::move(document)) {
    setObjectName(QStringLiteral("TEventsFrm"));
    auto* intro = new QLabel(
        QStringLiteral("Définition de l'appel de la fonction selon l'événement donné."), this);
    auto* example = new QLabel(QStringLiteral("e.g. calcul(formu1.subtotal, formu1.taxes)"), this);
    auto* label = new QLabel(
        QStringLiteral("Nom de la fonction (et des paramètres si nécéssaire):"), this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(kEventTextLimit);
    // The filter lets eventFilter block typing while no event is chosen.
    Edit1->installEventFilter(this);
    label->setBuddy(Edit1);
    FunctionBtn = new QToolButton(this);
    FunctionBtn->setObjectName(QStringLiteral("FunctionBtn"));
    FunctionBtn->setText(QStringLiteral("\u2713"));
    FunctionBtn->setToolTip(QStringLiteral(
        "Insérer l'en-tête de la fonction Javascript à l'intérieur du document HTML"));
    connect(FunctionBtn, &QToolButton::clicked, this, [this] { FunctionBtnClick(); });

    Body()->addWidget(intro);
    Body()->addWidget(example);
    Body()->addWidget(label);
    auto* editRow = new QHBoxLayout;
    editRow->addWidget(Edit1, 1);
    editRow->addWidget(FunctionBtn);
    Body()->addLayout(editRow);

    EventGroup = new QGroupBox(QStringLiteral("Événements JavaScript 1.2/JScript 2.0"), this);
    auto* grid = new QGridLayout(EventGroup);
    int slot = 0;
    // radios_ and marks_ are indexed by event number minus one, not by slot, so
    // EventButton(number) finds a button whatever its place in the display order.
    for (int number : EventOutputOrder()) {
        const ScriptEvent& event = ScriptEventByNumber(number);
        auto* radio = new QRadioButton(ToQ(event.caption), EventGroup);
        radio->setObjectName(ToQ(event.control));
        radio->setEnabled(model_.enabled[number - 1]);
        connect(radio, &QRadioButton::clicked, this, [this, number] { ChooseEvent(number); });
        auto* mark = new QLabel(EventGroup);
        mark->setObjectName(ToQ(event.picture));
        mark->setFixedSize(18, 18);
        ShowMark(mark, model_.marks[number - 1]);
        radios_[number - 1] = radio;
        marks_[number - 1] = mark;
        // Each pair of columns holds 14 rows: slot 15 goes to row 1, with the mark in column 2 and
        // the radio button in column 3.
        const int column = slot / 14 * 2;
        grid->addWidget(mark, slot % 14, column);
        grid->addWidget(radio, slot % 14, column + 1);
        ++slot;
    }
    Body()->addWidget(EventGroup);

    HeadBox = new QCheckBox(
        QStringLiteral("Insertion de la nouvelle fonction dans la tête du document"), this);
    HeadBox->setObjectName(QStringLiteral("HeadBox"));
    HeadBox->setChecked(true);
    Body()->addWidget(HeadBox);

    const bool eventMode = mode_ == Mode::Event;
    EventGroup->setVisible(eventMode);
    FunctionBtn->setVisible(eventMode);
    HeadBox->setVisible(!eventMode);
}

void TEventsFrm::showEvent(QShowEvent* event) {
    ElementDialog::showEvent(event);
    // The model's Show is called first, so the enabled states and marks read below are those it
    // leaves behind.
    model_.Show();
    for (int number = 1; number <= kScriptEventCount; ++number) {
        QRadioButton* radio = radios_[number - 1];
        // Exclusive buttons cannot all be unchecked while exclusive.
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
        radio->setEnabled(model_.enabled[number - 1]);
        ShowMark(marks_[number - 1], model_.marks[number - 1]);
    }
    Edit1->clear();
    Edit1->setFocus();
    // The function skeleton goes into a document: without one the button
    // has nothing to write into.
    FunctionBtn->setEnabled(document_ && document_());
}

void TEventsFrm::ChooseEvent(int number) {
    // The current text goes to the model, and the field then takes whatever text the model returns
    // for the newly chosen event.
    Edit1->setText(ToQ(model_.Choose(number, FromQ(Edit1->text()))));
}

bool TEventsFrm::eventFilter(QObject* watched, QEvent* event) {
    // Without a chosen event the field takes no key: a typed character is
    // answered by the warning, editing keys do nothing.
    if (watched == Edit1 && mode_ == Mode::Event && model_.current == 0 &&
        event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Returning false passes focus, accept and cancel keys on to the dialog. Every other key
        // is swallowed: typing "a" shows the warning and inserts nothing, while Backspace, which
        // has no printable text, is dropped silently.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
            key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
            key->key() == Qt::Key_Escape)
            return false;
        if (!key->text().isEmpty() && key->text().at(0).isPrint())
            prompt_.Message(kChooseEventFirst, MessageIcon::Warning);
        return true;
    }
    return ElementDialog::eventFilter(watched, event);
}

bool TEventsFrm::AcceptFields() {
    if (mode_ == Mode::Event) {
        // In event mode the text is only stored; the caller builds the attributes from the model.
        model_.Store(FromQ(Edit1->text()));
        return true;
    }
    // Function mode closes in every case, also after a warning.
    WriteSkeleton(false);
    return true;
}

void TEventsFrm::FunctionBtnClick() { WriteSkeleton(true); }

void TEventsFrm::WriteSkeleton(bool keepCallerSelection) {
    // Without a source or a document, neither the button nor accepting writes anything.
    EditorDocument* document = document_ ? document_() : nullptr;
    if (!document)
        return;
    const std::string name = CreateFunctionSkeleton(
        *document, prompt_,
        {FromQ(Edit1->text()), mode_ == Mode::Event || HeadBox->isChecked(), keepCallerSelection});
    // An empty name leaves the field as the user typed it.
    if (!name.empty())
        Edit1->setText(ToQ(name));
}

} // namespace qm::ui
