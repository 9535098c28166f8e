/*
 * Builds the news box page: a plain text area for the messages and two number boxes for columns
 * and rows, which start from a default-constructed NewsBoxModel. Model converts the current
 * contents through TextAreaText and NewsBoxNumberValue. Plan builds the plan from that model. The
 * services argument is not used.
 */
#include "scripting/generators/news_box_page.h"

#include "platform/qt_text.h"
#include "generators/generator_fields.h"
#include "scripting/generators/generator_widgets.h"
#include "widgets/spin_text_box.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace qm::ui {

NewsBoxPage::NewsBoxPage(const GeneratorServices&, QWidget* parent) : GeneratorPage(parent) {
    setObjectName(QStringLiteral("NewsBoxPage"));
    const NewsBoxModel defaults;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewDescription(QStringLiteral("La boîte de nouvelles est utile pour "
                                                    "l'affichage de plusieurs messages en "
                                                    "différés."),
                                     this));
    auto* sketch = new QGroupBox(QStringLiteral("Esquisse"), this);
    auto* sketchLayout = new QVBoxLayout(sketch);
    MessagesEdit = new QPlainTextEdit(sketch);
    MessagesEdit->setObjectName(QStringLiteral("MessagesEdit"));
    // Tab moves focus instead of inserting a tab character, so the keyboard can reach the number
    // boxes and the dialog's buttons.
    MessagesEdit->setTabChangesFocus(true);
    sketchLayout->addWidget(MessagesEdit);
    layout->addWidget(sketch, 1);

    auto* numbers = new QHBoxLayout;
    // Each call makes a box ranging from 1 to kNewsBoxNumberMax with kNewsBoxNumberLength
    // characters. The box gets a buddy caption and is appended to the numbers row in call order.
    const auto numberBox = [this, numbers](const QString& label, const char* name, int value) {
        auto* box = new SpinTextBox(1, kNewsBoxNumberMax, kNewsBoxNumberLength, this);
        box->setObjectName(QLatin1String(name));
        box->SetText(QString::number(value));
        auto* caption = new QLabel(label, this);
        caption->setBuddy(box);
        numbers->addWidget(caption);
        numbers->addWidget(box);
        return box;
    };
    ColumnsEdit = numberBox(QStringLiteral("&Colonne:"), "ColumnsEdit", defaults.columns);
    RowsEdit = numberBox(QStringLiteral("&Rangée:"), "RowsEdit", defaults.rows);
    numbers->addStretch(1);
    layout->addLayout(numbers);
}

NewsBoxModel NewsBoxPage::Model() const {
    // The braces fill NewsBoxModel's members in declaration order, so the messages, column and row
    // values must keep this order.
    return {TextAreaText(FromQ(MessagesEdit->toPlainText())),
            NewsBoxNumberValue(FromQ(ColumnsEdit->Text())),
            NewsBoxNumberValue(FromQ(RowsEdit->Text()))};
}

GenerationPlan NewsBoxPage::Plan() { return NewsBoxPlan(Model()); }

} // namespace qm::ui
