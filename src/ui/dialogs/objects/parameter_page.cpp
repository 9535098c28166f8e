/*
 * Builds and drives the parameter page. Aj&outer adds the name and value fields to the shared
 * ParameterList. After every change to that list, Show redraws the QListWidget from the model and
 * then runs UpdateButtons. The edit menu exists only when both the colour and file services are
 * given. Its three editors read the value through EditedValue and write it back through
 * ApplyValue. editingField_ is true only while the menu runs from Editer avec, so the editors then
 * act on the value field instead of the selected entry.
 */
#include "dialogs/objects/parameter_page.h"

#include "dialogs/objects/object_field_widgets.h"
#include "dialogs/objects/object_fields.h"
#include "platform/qt_text.h"
#include "widgets/enter_key.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace qm::ui {

ParameterPage::ParameterPage(ParameterList& parameters, Services services, QWidget* parent)
    : QWidget(parent), parameters_(parameters), services_(std::move(services)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        DescriptionLabel(QStringLiteral("Les paramètres d'une application ou d'un objet "
                                        "permettent de spécifier ses différentes "
                                        "caractéristiques."),
                         this));

    auto* fields = new QGridLayout;
    NomEdit = new QLineEdit(this);
    NomEdit->setObjectName(QStringLiteral("NomEdit"));
    NomEdit->setMaxLength(kObjectTextLimit);
    ValeurEdit = new QLineEdit(this);
    ValeurEdit->setObjectName(QStringLiteral("ValeurEdit"));
    ValeurEdit->setMaxLength(kObjectTextLimit);
    auto* nameLabel = new QLabel(QStringLiteral("&Nom:"), this);
    nameLabel->setBuddy(NomEdit);
    auto* valueLabel = new QLabel(QStringLiteral("&Valeur:"), this);
    valueLabel->setBuddy(ValeurEdit);
    AjouterBtn = new QPushButton(QStringLiteral("Aj&outer"), this);
    AjouterBtn->setObjectName(QStringLiteral("AjouterBtn"));
    fields->addWidget(nameLabel, 0, 0);
    fields->addWidget(NomEdit, 0, 1);
    fields->addWidget(valueLabel, 1, 0);
    fields->addWidget(ValeurEdit, 1, 1);
    fields->addWidget(AjouterBtn, 1, 3);
    // The menu and its button need both applet editors; if either is missing, EditAvecBtn and
    // EditMenu stay null and editing uses the input box alone.
    const bool withMenu = services_.chooseColour && services_.pickFile;
    if (withMenu) {
        EditAvecBtn = new QPushButton(QStringLiteral("Editer &avec..."), this);
        EditAvecBtn->setObjectName(QStringLiteral("EditAvecBtn"));
        // The button takes no focus, so that the value field keeps it.
        EditAvecBtn->setFocusPolicy(Qt::NoFocus);
        // Beside the value it edits.
        fields->addWidget(EditAvecBtn, 1, 2);
    }
    // The filter lets Enter in either field add the parameter; see eventFilter.
    NomEdit->installEventFilter(this);
    ValeurEdit->installEventFilter(this);
    fields->setColumnStretch(1, 1);
    layout->addLayout(fields);

    auto* listRow = new QHBoxLayout;
    List = new QListWidget(this);
    List->setObjectName(QStringLiteral("List"));
    listRow->addWidget(List, 1);
    auto* buttons = new QVBoxLayout;
    UpBtn = new QToolButton(this);
    UpBtn->setObjectName(QStringLiteral("UpBtn"));
    UpBtn->setArrowType(Qt::UpArrow);
    UpBtn->setToolTip(QStringLiteral("Monter"));
    DownBtn = new QToolButton(this);
    DownBtn->setObjectName(QStringLiteral("DownBtn"));
    DownBtn->setArrowType(Qt::DownArrow);
    DownBtn->setToolTip(QStringLiteral("Descendre"));
    EditerBtn = new QPushButton(QStringLiteral("E&diter"), this);
    EditerBtn->setObjectName(QStringLiteral("EditerBtn"));
    EffacerBtn = new QPushButton(QStringLiteral("&Effacer"), this);
    EffacerBtn->setObjectName(QStringLiteral("EffacerBtn"));
    buttons->addWidget(UpBtn);
    buttons->addWidget(DownBtn);
    buttons->addSpacing(8);
    buttons->addWidget(EditerBtn);
    buttons->addWidget(EffacerBtn);
    buttons->addStretch(1);
    listRow->addLayout(buttons);
    layout->addLayout(listRow, 1);

    if (withMenu) {
        EditMenu = new QMenu(this);
        EditMenu->setObjectName(QStringLiteral("EditMenu"));
        EditMenu->addAction(QStringLiteral("Editer du &texte"), this, [this] { EditAsText(); });
        EditMenu->addAction(QStringLiteral("Editer une &couleur"), this,
                            [this] { EditAsColour(); });
        EditMenu->addAction(QStringLiteral("Insérer un &fichier"), this, [this] { EditAsFile(); });
        // exec blocks until the menu closes, so editingField_ is true only for an editor chosen
        // from this menu, which then targets the value field; the same menu opened by E&diter sees
        // false and edits the selected entry.
        connect(EditAvecBtn, &QPushButton::clicked, this, [this] {
            editingField_ = true;
            EditMenu->exec(EditAvecBtn->mapToGlobal(QPoint(0, EditAvecBtn->height())));
            editingField_ = false;
        });
    }

    connect(NomEdit, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    connect(ValeurEdit, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    connect(List, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
    connect(AjouterBtn, &QPushButton::clicked, this, [this] { AjouterBtnClick(); });
    connect(EffacerBtn, &QPushButton::clicked, this, [this] {
        // The same row index stays selected, or the new last row: removing row 2 of 3 entries
        // leaves 2 and selects row 1, and removing the only entry gives min(0, -1) = -1, so
        // nothing is selected.
        const int row = List->currentRow();
        if (parameters_.Remove(row)) {
            Show();
            List->setCurrentRow(std::min(row, List->count() - 1));
        }
    });
    connect(UpBtn, &QToolButton::clicked, this, [this] { MoveSelected(-1); });
    connect(DownBtn, &QToolButton::clicked, this, [this] { MoveSelected(+1); });
    connect(EditerBtn, &QPushButton::clicked, this, [this] { EditerBtnClick(); });
    connect(List, &QListWidget::itemDoubleClicked, this, [this] { EditerBtnClick(); });
    Show();
}

void ParameterPage::Show() {
    // clear() drops the selection, so the row is read first and restored only if it is still in
    // range.
    const int row = List->currentRow();
    List->clear();
    for (const std::string& entry : parameters_.Entries())
        List->addItem(ToQ(entry));
    if (row >= 0 && row < List->count())
        List->setCurrentRow(row);
    UpdateButtons();
}

void ParameterPage::UpdateButtons() {
    // Aj&outer follows ParameterList::CanAdd on the two field texts, and eventFilter's Enter path
    // tests this enabled state, so both follow the same rule.
    AjouterBtn->setEnabled(
        ParameterList::CanAdd(FromQ(NomEdit->text()), FromQ(ValeurEdit->text())));
    const int row = List->currentRow();
    const bool selected = row >= 0;
    EffacerBtn->setEnabled(selected);
    EditerBtn->setEnabled(selected);
    // Up needs a row above and Down a row below: with 3 entries, row 0 disables Up and row 2
    // disables Down.
    UpBtn->setEnabled(selected && row > 0);
    DownBtn->setEnabled(selected && row + 1 < List->count());
}

void ParameterPage::AjouterBtnClick() {
    // When Add refuses, the fields keep their text so it can be corrected.
    if (!parameters_.Add(FromQ(NomEdit->text()), FromQ(ValeurEdit->text())))
        return;
    NomEdit->clear();
    ValeurEdit->clear();
    Show();
    // The newest entry is taken to be the last row and is selected; focus goes back to the name
    // for the next entry.
    List->setCurrentRow(List->count() - 1);
    NomEdit->setFocus();
}

bool ParameterPage::eventFilter(QObject* watched, QEvent* event) {
    // Enter with a name and a value typed adds the parameter, as
    // "Aj&outer" does, instead of closing the dialog with "OK" and dropping
    // it. With nothing to add, Enter still means "OK".
    if ((watched == NomEdit || watched == ValeurEdit) && IsEnterPress(event) &&
        AjouterBtn->isEnabled()) {
        AjouterBtnClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ParameterPage::EditerBtnClick() {
    if (List->currentRow() < 0)
        return;
    // Without the applet's menu, E&diter goes straight to the input box.
    if (!EditMenu) {
        EditAsText();
        return;
    }
    // The menu opens under the selected item; visualItemRect is in viewport coordinates, hence the
    // viewport's mapToGlobal.
    const QRect item = List->visualItemRect(List->currentItem());
    EditMenu->exec(List->viewport()->mapToGlobal(item.bottomLeft()));
}

void ParameterPage::MoveSelected(int step) {
    // Move returns the row where the entry ends up, and that row is selected again after the
    // redraw.
    const int row = parameters_.Move(List->currentRow(), step);
    Show();
    List->setCurrentRow(row);
}

bool ParameterPage::EditedValue(std::string& name, std::string& value) const {
    if (editingField_) {
        name = FromQ(NomEdit->text());
        value = FromQ(ValeurEdit->text());
        return true;
    }
    const int row = List->currentRow();
    // A row outside the model's entries returns false, so the editors then do nothing.
    if (row < 0 || row >= static_cast<int>(parameters_.Entries().size()))
        return false;
    const std::string& entry = parameters_.Entries()[static_cast<std::size_t>(row)];
    // The stored entry is one text; ParameterName and ParameterValue split it into its two parts.
    name = ParameterName(entry);
    value = ParameterValue(entry);
    return true;
}

void ParameterPage::ApplyValue(const std::string& value) {
    if (editingField_) {
        // On the value field, the new value only fills the field; nothing is added to the list
        // until Aj&outer.
        ValeurEdit->setText(ToQ(value));
        return;
    }
    // The list is redrawn only when SetValue reports success for the selected row.
    if (parameters_.SetValue(List->currentRow(), value))
        Show();
}

void ParameterPage::EditAsText() {
    std::string name, value;
    if (!services_.askValue || !EditedValue(name, value))
        return;
    // A cancelled input box returns nothing and leaves the value unchanged.
    if (const std::optional<std::string> edited = services_.askValue(name, value))
        ApplyValue(*edited);
}

void ParameterPage::EditAsColour() {
    std::string name, value;
    if (!services_.chooseColour || !EditedValue(name, value))
        return;
    if (const std::optional<ColourValue> colour = services_.chooseColour(HexToColor(value)))
        ApplyValue(ColorToHtml(*colour).substr(1));
}

void ParameterPage::EditAsFile() {
    std::string name, value;
    if (!services_.pickFile || !EditedValue(name, value))
        return;
    const std::string file = services_.pickFile();
    // An empty name means nothing was chosen, so the value stays unchanged.
    if (!file.empty())
        ApplyValue(file);
}

} // namespace qm::ui
