/*
 * Builds the time and date page. There is one radio button per kind caption, with ids 0, 1, … read
 * as TimeDateKind, a list of styles for the checked kind, and a read-only sketch of the chosen
 * style. Clicking a kind refills the style list and selects its first row, and that row change
 * shows the matching sketch.
 */
#include "scripting/generators/time_date_page.h"

#include "platform/qt_text.h"
#include "scripting/generators/generator_widgets.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qm::ui {

TimeDatePage::TimeDatePage(const GeneratorServices&, QWidget* parent) : GeneratorPage(parent) {
    setObjectName(QStringLiteral("TimeDatePage"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewDescription(QStringLiteral("Fonction JavaScript permettant l'affichage "
                                                    "de l'heure ou de la date."),
                                     this));

    auto* kinds = new QHBoxLayout;
    KindGroup = new QButtonGroup(this);
    // Ids follow the caption order, so the casts in FillStyles and Model match only if the
    // captions are listed in TimeDateKind order.
    int id = 0;
    for (const std::string_view caption : kTimeDateKindCaptions) {
        auto* radio = new QRadioButton(ToQ(caption), this);
        KindGroup->addButton(radio, id++);
        kinds->addWidget(radio);
    }
    // Checking the first button before FillStyles runs gives checkedId a real kind instead of -1.
    KindGroup->button(0)->setChecked(true);
    kinds->addStretch(1);
    layout->addLayout(kinds);

    auto* form = new QFormLayout;
    StyleList = new QListWidget(this);
    StyleList->setObjectName(QStringLiteral("StyleList"));
    auto* styleLabel = new QLabel(QStringLiteral("&Style:"), this);
    styleLabel->setBuddy(StyleList);
    form->addRow(styleLabel, StyleList);
    SketchEdit = new QLineEdit(this);
    SketchEdit->setObjectName(QStringLiteral("SketchEdit"));
    SketchEdit->setReadOnly(true);
    form->addRow(QStringLiteral("Esquisse:"), SketchEdit);
    layout->addLayout(form);

    connect(KindGroup, &QButtonGroup::idClicked, this, [this] { FillStyles(); });
    connect(StyleList, &QListWidget::currentRowChanged, this, [this] { ShowSketch(); });
    // FillStyles runs after the connections, so its row-0 selection also fills the sketch.
    FillStyles();
}

void TimeDatePage::FillStyles() {
    // clear() and setCurrentRow(0) both emit currentRowChanged. ShowSketch ignores the -1 row and
    // then shows style 0.
    StyleList->clear();
    for (const std::string_view style :
         TimeDateStyles(static_cast<TimeDateKind>(KindGroup->checkedId())))
        StyleList->addItem(ToQ(style));
    StyleList->setCurrentRow(0);
}

void TimeDatePage::ShowSketch() {
    const TimeDateModel model = Model();
    const auto sketches = TimeDateSketches(model.kind);
    // A style of -1 or a row past the sketches leaves the previous sketch text in place.
    if (model.style >= 0 && static_cast<std::size_t>(model.style) < sketches.size())
        SketchEdit->setText(ToQ(sketches[static_cast<std::size_t>(model.style)]));
}

TimeDateModel TimeDatePage::Model() const {
    return {static_cast<TimeDateKind>(KindGroup->checkedId()), StyleList->currentRow()};
}

GenerationPlan TimeDatePage::Plan() { return TimeDatePlan(Model()); }

} // namespace qm::ui
