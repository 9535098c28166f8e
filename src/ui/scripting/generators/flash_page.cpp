/*
 * Builds the screen flash page: two colour buttons for the start and end colours and a box for the
 * number of steps, all seeded from a default FlashModel. The page has no preview and keeps the
 * base CheckFields, so Plan simply turns the current Model into the core's plan.
 */
#include "scripting/generators/flash_page.h"

#include "platform/qt_text.h"
#include "scripting/generators/generator_widgets.h"
#include "widgets/spin_text_box.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace qm::ui {

FlashPage::FlashPage(const GeneratorServices& services, QWidget* parent) : GeneratorPage(parent) {
    setObjectName(QStringLiteral("FlashPage"));
    const FlashModel defaults;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewDescription(QStringLiteral("Ce script crée un flash de l'écran selon la "
                                                    "couleur de début et de fin choisies."),
                                     this));
    auto* form = new QFormLayout;
    StartColourBtn =
        NewColourButton(defaults.start, services.chooseColour, "StartColourBtn", this);
    EndColourBtn = NewColourButton(defaults.end, services.chooseColour, "EndColourBtn", this);
    // Each button stores its own picked colour. The button is the connection's context, so the
    // connection ends when the button is destroyed.
    for (TWin95ColorButton* button : {StartColourBtn, EndColourBtn})
        connect(button, &TWin95ColorButton::ColourPicked, button,
                [button](ColourValue colour) { button->SetColour(colour); });
    StepsEdit = new SpinTextBox(1, kFlashStepsMax, kFlashStepsLength, this);
    StepsEdit->setObjectName(QStringLiteral("StepsEdit"));
    StepsEdit->SetText(QString::number(defaults.steps));
    form->addRow(QStringLiteral("Couleur de &départ:"), StartColourBtn);
    form->addRow(QStringLiteral("Couleur de &fin:"), EndColourBtn);
    form->addRow(QStringLiteral("&Nombre de dégradés:"), StepsEdit);
    layout->addLayout(form);
    layout->addStretch(1);
}

// The braces follow FlashModel's member order: start, end, then the steps parsed by
// FlashStepsValue from the box's text.
FlashModel FlashPage::Model() const {
    return {StartColourBtn->Colour(), EndColourBtn->Colour(),
            FlashStepsValue(FromQ(StepsEdit->Text()))};
}

GenerationPlan FlashPage::Plan() { return FlashPlan(Model()); }

} // namespace qm::ui
