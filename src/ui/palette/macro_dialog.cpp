/*
 * Runs the custom button list dialog on an ElementDialog frame, working on a CustomButtonConfig
 * built from the given buttons. Every change (adding, removing, or editing through TMacroPropFrm)
 * goes to the config first. FillList then rebuilds the whole list from the config and decides
 * which row is selected and which buttons are enabled. Insert and Delete typed in the list go
 * through the same handlers as the buttons, and only while those buttons are enabled.
 */
#include "palette/macro_dialog.h"

#include "palette/custom_button_icons.h"
#include "palette/macro_properties_dialog.h"
#include "platform/qt_text.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::ui {

TMacroFrm::TMacroFrm(const CustomButtonSet& buttons, Prompt& prompt, FileChooser& chooser,
                     QString programFolder, QWidget* parent)
    : ElementDialog(ToQ("Configurer les boutons personnalis\xe9s"), "349", false,
                    std::move(programFolder), parent),
      config_(buttons), prompt_(prompt), chooser_(chooser) {
    setObjectName(QStringLiteral("TMacroFrm"));
    // The frame's buttons under the names this dialog gives them.
    Button1 = OkBtn;
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = AnnulerBtn;
    Button2->setObjectName(QStringLiteral("Button2"));
    BtnHelp = AideBtn;
    BtnHelp->setObjectName(QStringLiteral("BtnHelp"));

    Body()->addWidget(new QLabel(QStringLiteral("Personnaliser de nouveaux boutons selon vos besoins."), this));
    auto* listLabel = new QLabel(ToQ("Les boutons personnalis\xe9s ci-dessous sont actifs:"), this);
    Body()->addWidget(listLabel);
    auto* row = new QHBoxLayout;
    TreeView = new QListWidget(this);
    TreeView->setObjectName(QStringLiteral("TreeView"));
    TreeView->installEventFilter(this);
    listLabel->setBuddy(TreeView);
    row->addWidget(TreeView, 1);
    auto* column = new QVBoxLayout;
    BtnAjouter = new QPushButton(QStringLiteral("Aj&outer"), this);
    BtnAjouter->setObjectName(QStringLiteral("BtnAjouter"));
    BtnEnlever = new QPushButton(QStringLiteral("&Effacer"), this);
    BtnEnlever->setObjectName(QStringLiteral("BtnEnlever"));
    BtnProp = new QPushButton(ToQ("P&ropri\xe9t\xe9s"), this);
    BtnProp->setObjectName(QStringLiteral("BtnProp"));
    // With autoDefault off, Enter does not press these buttons when they have focus.
    for (QPushButton* button : {BtnAjouter, BtnEnlever, BtnProp}) {
        button->setAutoDefault(false);
        column->addWidget(button);
    }
    column->addStretch(1);
    row->addLayout(column);
    Body()->addLayout(row, 1);

    connect(BtnAjouter, &QPushButton::clicked, this, [this] { BtnAjouterClick(); });
    connect(BtnEnlever, &QPushButton::clicked, this, [this] { BtnEnleverClick(); });
    connect(BtnProp, &QPushButton::clicked, this, [this] { BtnPropClick(); });
    connect(TreeView, &QListWidget::itemDoubleClicked, this, [this] { BtnPropClick(); });
    // The first fill selects row 0 when there is at least one button.
    FillList(0);
    resize(440, 320);
    // The list takes the keys at once: Insert adds and Delete removes
    // without a click first.
    TreeView->setFocus();
}

// Rebuilds the list from the config and clamps the selection to the last row: removing row 4 of 5
// leaves 4 rows, so row 3 is selected. An empty config selects nothing and disables removing and
// properties.
void TMacroFrm::FillList(int selected) {
    TreeView->clear();
    const std::size_t count = config_.Count();
    for (std::size_t slot = 0; slot < count; ++slot) {
        const CustomButton& button = config_.Buttons()[slot];
        TreeView->addItem(new QListWidgetItem(CustomButtonIcon(button.kind), ToQ(button.title)));
    }
    if (count > 0)
        TreeView->setCurrentRow(std::min(selected, int(count) - 1));
    // Adding stays enabled only while the config can take another button.
    BtnAjouter->setEnabled(config_.CanAdd());
    BtnEnlever->setEnabled(count > 0);
    BtnProp->setEnabled(count > 0);
}

bool TMacroFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TreeView && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Insert && BtnAjouter->isEnabled()) {
            BtnAjouterClick();
            return true;
        }
        if (key == Qt::Key_Delete && BtnEnlever->isEnabled()) {
            BtnEnleverClick();
            return true;
        }
    }
    // All other keys and objects go to the frame's own filter.
    return ElementDialog::eventFilter(watched, event);
}

void TMacroFrm::BtnAjouterClick() {
    if (!config_.CanAdd())
        return;
    // The dialog opens on the config's defaults for a new button; cancelling adds nothing.
    TMacroPropFrm properties(config_.NewButtonProperties(), prompt_, chooser_, this);
    if (properties.exec() != QDialog::Accepted)
        return;
    config_.Add(properties.Properties());
    // The new button is selected, as the last row.
    FillList(int(config_.Count()) - 1);
}

void TMacroFrm::BtnEnleverClick() {
    const int row = TreeView->currentRow();
    if (row < 0)
        return;
    config_.Remove(std::size_t(row));
    // The same row number is selected again, so the next button takes the removed one's place;
    // FillList moves the selection up when the removed button was last.
    FillList(row);
}

void TMacroFrm::BtnPropClick() {
    const int row = TreeView->currentRow();
    if (row < 0)
        return;
    // The dialog opens on the row's current properties; cancelling leaves the config unchanged.
    TMacroPropFrm properties(config_.PropertiesOf(std::size_t(row)), prompt_, chooser_, this);
    if (properties.exec() != QDialog::Accepted)
        return;
    config_.Update(std::size_t(row), properties.Properties());
    FillList(row);
}

} // namespace qm::ui
