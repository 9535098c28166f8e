/*
 * Builds the gradient text page and turns its fields into a gradient text model and a plan. The
 * constructor lays out the sample text field, the font and size boxes and the colour radio group.
 * Model reads them as they stand. Plan reads the model first, then rewrites the text field into
 * its script form, then hands the model to GradientTextPlan.
 */
#include "scripting/generators/gradient_text_page.h"

#include "platform/qt_text.h"
#include "scripting/generators/generator_widgets.h"
#include "widgets/dialog_fields.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace qm::ui {

GradientTextPage::GradientTextPage(const GeneratorServices& services, QWidget* parent)
    : GeneratorPage(parent) {
    setObjectName(QStringLiteral("GradientTextPage"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewDescription(QStringLiteral("Ce script permet de dégrader votre texte "
                                                    "selon la couleur choisie, du plus foncé au "
                                                    "plus pâle."),
                                     this));
    TextEdit = AddSampleTextField(layout, this);

    auto* row = new QHBoxLayout;
    auto* form = new QFormLayout;
    FontBox = NewFontBox(services, this);
    // Passing false makes the size list selection-only, so currentText is always one of the listed
    // sizes.
    SizeBox = NewFontSizeBox(false, this);
    form->addRow(QStringLiteral("Type de &police:"), FontBox);
    form->addRow(QStringLiteral("&Taille de la police:"), SizeBox);
    row->addLayout(form, 1);
    row->addWidget(RadioBox(QStringLiteral("Dégradé sur couleur"),
                            ToQList(kGradientColourCaptions), ColourGroup, this));
    layout->addLayout(row);
    layout->addStretch(1);
}

GradientTextModel GradientTextPage::Model() const {
    GradientTextModel model;
    model.text = FromQ(TextEdit->text());
    model.font = FromQ(FontBox->currentText());
    model.size = FromQ(SizeBox->currentText());
    // QButtonGroup::checkedId gives the checked button's id, or -1 when no button in the group is
    // checked.
    model.colour = ColourGroup->checkedId();
    return model;
}

GenerationPlan GradientTextPage::Plan() {
    // The model is read before ShowAsScriptText rewrites the field, so the plan gets the text as
    // typed, not its escaped form.
    const GradientTextModel model = Model();
    ShowAsScriptText(TextEdit);
    return GradientTextPlan(model);
}

} // namespace qm::ui
