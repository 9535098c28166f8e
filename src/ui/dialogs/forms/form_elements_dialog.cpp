/*
 * Builds the form elements dialog for a single control kind and keeps a FormControlModel in step
 * with it. The constructor picks one page builder from the model's page, and each builder starts
 * from NewPage and fills in only the widget pointers its page uses, so the other pointers stay
 * null and later code tests them before use. Value-list actions (AddClick, ViewAsListClick) change
 * the model at once and redraw the list, while ReadFields copies the plain fields into the model
 * only when AcceptFields runs, just before validation. TypeChanged keeps the description, help
 * topic, script button and password echo in line with the type selectors, and ResultPieces turns
 * the final model into the text to insert.
 */
#include "dialogs/forms/form_elements_dialog.h"

#include "dialogs/forms/form_control_writer.h"
#include "dialogs/forms/value_list_view.h"
#include "platform/qt_text.h"
#include "scripting/events_dialog.h"
#include "base/line_ends.h"
#include "widgets/enter_key.h"
#include "widgets/spin_text_box.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qm::ui {

namespace {

// The widest the text box preview grows, in characters.
constexpr int kPreviewColumnsShown = 50;

// Each field gets an object name so it can be found by name, and a length cap that defaults to
// kFormTextLimit; the text box's initial value passes the model's maximum length instead.
QLineEdit* TextEdit(QWidget* parent, const char* name, int limit = kFormTextLimit) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(limit);
    return edit;
}

// A group of radio buttons, one per caption, their ids in caption order.
QButtonGroup* Choices(QGroupBox* group, const char* name, std::initializer_list<QString> captions,
                      int checked) {
    // The caller's `checked` must be one of the ids made here (0 to captions minus one), since
    // button() returns null for any other id. Radio names are the group name plus the id, for
    // example "WrapChoice0" to "WrapChoice2". Because ids follow caption order, callers list
    // captions in the order of the enum they cast checkedId() to.
    auto* layout = new QVBoxLayout(group);
    auto* choice = new QButtonGroup(group);
    choice->setObjectName(QLatin1String(name));
    int id = 0;
    for (const QString& caption : captions) {
        auto* radio = new QRadioButton(caption, group);
        radio->setObjectName(QLatin1String(name) + QString::number(id));
        choice->addButton(radio, id++);
        layout->addWidget(radio);
    }
    choice->button(checked)->setChecked(true);
    return choice;
}

// A short field on its own at the left of a form row.
QLayout* LeftAligned(QWidget* field) {
    // The stretch after the field takes the spare width, so a narrow number box keeps its own size
    // instead of filling the form row.
    auto* row = new QHBoxLayout;
    row->addWidget(field);
    row->addStretch(1);
    return row;
}

// A push button shows "&" as an accelerator mark; its preview doubles it.
QString ButtonCaption(const QString& text) {
    // A copy is made because replace() changes the string in place. For example "Save & Exit"
    // becomes "Save && Exit", which the preview button shows as a literal ampersand.
    QString caption = text;
    return caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

// The base class is built first, so it receives a copy of programFolder before the member
// initialiser moves it into programFolder_. model_ is built before the body runs, and the page
// builders read their starting values from it.
TBoitesFrm::TBoitesFrm(FormControlKind kind, Services services, QString programFolder,
                       QWidget* parent)
    : ElementDialog(QStringLiteral("Eléments du formulaire"), {}, true, programFolder, parent),
      services_(std::move(services)), programFolder_(std::move(programFolder)),
      model_(NewFormControl(kind)) {
    setObjectName(QStringLiteral("TBoitesFrm"));
    Pages = new QTabWidget(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    QWidget* page = nullptr;
    // One builder runs for each opening, so only one page and one tab exist. Check boxes and radio
    // buttons share the same page.
    switch (model_.page) {
    case FormPage::CheckBoxes:
    case FormPage::RadioButtons:
        page = BuildChoicesPage();
        break;
    case FormPage::ListBox:
        page = BuildListBoxPage();
        break;
    case FormPage::DropDownList:
        page = BuildDropDownPage();
        break;
    case FormPage::TextArea:
        page = BuildTextAreaPage();
        break;
    case FormPage::TextBox:
        page = BuildTextBoxPage();
        break;
    case FormPage::PushButton:
        page = BuildButtonPage();
        break;
    case FormPage::HiddenInput:
        page = BuildHiddenPage();
        break;
    case FormPage::FileAttachment:
        page = BuildFilePage();
        break;
    }
    Pages->addTab(page, ToQ(FormPageCaption(model_.page)));
    Body()->addWidget(Pages);
    // The base dialog's script request opens the events dialog for this control.
    connect(this, &ElementDialog::ScriptRequested, this, [this] { ScriptBtnClick(); });
    // This runs after the page exists because it writes into Description, reads the page's type
    // selectors and sets the first help topic and script button state.
    TypeChanged();
    // The typing starts in the page's first text: the name, or the button's text.
    if (QLineEdit* first = NameEdit ? NameEdit : ButtonTextEdit)
        first->setFocus();
}

// AddBtn starts disabled and is re-enabled only while the typed text passes ValueList::CanAdd. It
// is not auto-default, and Enter in the field is caught by the event filter installed here.
// CheckedBox exists only on pages that pass withCheckedBox, so it stays null on the list box and
// drop-down pages.
QLayout* TBoitesFrm::NewValueRow(QWidget* page, bool withCheckedBox) {
    auto* row = new QHBoxLayout;
    NewValueEdit = TextEdit(page, "NewValueEdit");
    NewValueEdit->installEventFilter(this);
    AddBtn = new QPushButton(QStringLiteral("Aj&outer"), page);
    AddBtn->setObjectName(QStringLiteral("AddBtn"));
    AddBtn->setAutoDefault(false);
    AddBtn->setEnabled(false);
    row->addWidget(NewValueEdit, 1);
    row->addWidget(AddBtn);
    if (withCheckedBox) {
        CheckedBox = new QCheckBox(QStringLiteral("Marqué par défaut"), page);
        CheckedBox->setObjectName(QStringLiteral("CheckedBox"));
        row->addWidget(CheckedBox);
    }
    connect(NewValueEdit, &QLineEdit::textChanged, this,
            [this](const QString& text) { AddBtn->setEnabled(ValueList::CanAdd(FromQ(text))); });
    connect(AddBtn, &QPushButton::clicked, this, [this] { AddClick(); });
    return row;
}

// The range is 1 to 10^digits − 1. For example, 3 digits loops maximum up to 1000 and gives a box
// from 1 to 999.
SpinTextBox* TBoitesFrm::NumberEdit(QWidget* page, const char* name, NumberField field, int value) {
    const NumberFieldRule rule = RuleOf(field);
    int maximum = 1;
    for (int digit = 0; digit < rule.digits; ++digit)
        maximum *= 10;
    auto* box = new SpinTextBox(1, maximum - 1, rule.digits, page);
    box->setObjectName(QLatin1String(name));
    box->SetText(QString::number(value));
    // The field corrects itself while the user types, and an emptied field
    // takes its replacement once the user leaves it.
    connect(box, &SpinTextBox::TextEdited, this, [box, field](const QString& typed) {
        // The correction is written back only when it differs from the typed text, so unchanged
        // input is not rewritten.
        const QString corrected = ToQ(CorrectedNumberText(field, FromQ(typed)));
        if (corrected != typed)
            box->SetText(corrected);
    });
    connect(box, &SpinTextBox::editingFinished, this, [box, field] {
        box->SetText(QString::number(NumberFieldValue(field, FromQ(box->Text()))));
    });
    return box;
}

// Description is reassigned on every call, which is sound because only one page is built per
// dialog. An empty caption leaves NameEdit null, as on the push button page.
TBoitesFrm::PageParts TBoitesFrm::NewPage(const QString& nameCaption) {
    PageParts parts;
    parts.page = new QWidget(Pages);
    parts.layout = new QVBoxLayout(parts.page);
    Description = new QLabel(parts.page);
    Description->setObjectName(QStringLiteral("Description"));
    Description->setWordWrap(true);
    parts.layout->addWidget(Description);
    parts.form = new QFormLayout;
    parts.layout->addLayout(parts.form);
    if (!nameCaption.isEmpty()) {
        NameEdit = TextEdit(parts.page, "NameEdit");
        parts.form->addRow(nameCaption, NameEdit);
    }
    return parts;
}

QVBoxLayout* TBoitesFrm::ValuesGroup(const PageParts& parts, bool withCheckedBox) {
    // The group is added with stretch 1, so it takes the page's spare height for the list.
    auto* group = new QGroupBox(QStringLiteral("Valeur(s) de l'élément"), parts.page);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(NewValueRow(group, withCheckedBox));
    parts.layout->addWidget(group, 1);
    return groupLayout;
}

QWidget* TBoitesFrm::BuildChoicesPage() {
    const PageParts parts = NewPage(QStringLiteral("Nom identificateur"));
    LineBreakBox = new QCheckBox(
        QStringLiteral("Insertion d'une nouvelle ligne après chaque valeur"), parts.page);
    LineBreakBox->setObjectName(QStringLiteral("LineBreakBox"));
    LineBreakBox->setChecked(model_.lineBreak);
    parts.layout->addWidget(LineBreakBox);
    QVBoxLayout* values = ValuesGroup(parts, true);
    // The view works on model_.values itself, so its toggles, moves, deletions and edits land
    // straight in the model that ReadFields and the result use.
    Values = new ValueListView(model_.values, true, parts.page);
    values->addWidget(Values, 1);
    return parts.page;
}

QWidget* TBoitesFrm::BuildListBoxPage() {
    const PageParts parts = NewPage(QStringLiteral("Nom identificateur"));
    VisibleLinesEdit =
        NumberEdit(parts.page, "VisibleLinesEdit", NumberField::VisibleLines, model_.visibleLines);
    parts.form->addRow(QStringLiteral("Lignes visibles:"), LeftAligned(VisibleLinesEdit));
    MultipleBox = new QCheckBox(QStringLiteral("Liste à sélection multiple"), parts.page);
    MultipleBox->setObjectName(QStringLiteral("MultipleBox"));
    parts.layout->addWidget(MultipleBox);
    QVBoxLayout* values = ValuesGroup(parts, false);
    Values = new ValueListView(model_.values, false, parts.page);
    values->addWidget(Values, 1);
    return parts.page;
}

// The drop-down page stacks two views over the same values: page 0 is a combo box preview, and
// page 1 is the editable list over model_.dropDown.list. The first page added becomes current, so
// the page opens on the preview.
QWidget* TBoitesFrm::BuildDropDownPage() {
    const PageParts parts = NewPage(QStringLiteral("Nom identificateur"));
    QVBoxLayout* values = ValuesGroup(parts, false);
    DropDownViews = new QStackedWidget(parts.page);
    DropDownViews->setObjectName(QStringLiteral("DropDownViews"));
    auto* previewPage = new QWidget(DropDownViews);
    auto* previewLayout = new QVBoxLayout(previewPage);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    DropDownPreview = new QComboBox(previewPage);
    DropDownPreview->setObjectName(QStringLiteral("DropDownPreview"));
    DropDownPreview->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    DropDownPreview->setMinimumContentsLength(20);
    previewLayout->addWidget(DropDownPreview, 0, Qt::AlignLeft);
    previewLayout->addStretch(1);
    DropDownViews->addWidget(previewPage);
    // This list view edits dropDown.list, not model_.values, so AddClick sends drop-down values to
    // model_.dropDown.
    Values = new ValueListView(model_.dropDown.list, false, DropDownViews);
    DropDownViews->addWidget(Values);
    values->addWidget(DropDownViews, 1);
    ViewAsListBox = new QCheckBox(QStringLiteral("Voir comme une liste"), parts.page);
    ViewAsListBox->setObjectName(QStringLiteral("ViewAsListBox"));
    values->addWidget(ViewAsListBox);
    connect(ViewAsListBox, &QCheckBox::toggled, this, [this](bool on) { ViewAsListClick(on); });
    return parts.page;
}

QWidget* TBoitesFrm::BuildTextAreaPage() {
    const PageParts parts = NewPage(QStringLiteral("Nom identificateur"));
    ColumnsEdit = NumberEdit(parts.page, "ColumnsEdit", NumberField::Columns, model_.columns);
    RowsEdit = NumberEdit(parts.page, "RowsEdit", NumberField::Rows, model_.rows);
    auto* sizes = new QHBoxLayout;
    sizes->addWidget(ColumnsEdit);
    sizes->addSpacing(12);
    auto* rowsLabel = new QLabel(QStringLiteral("Rangée:"), parts.page);
    rowsLabel->setBuddy(RowsEdit);
    sizes->addWidget(rowsLabel);
    sizes->addWidget(RowsEdit);
    sizes->addStretch(1);
    parts.form->addRow(QStringLiteral("Colonne:"), sizes);
    auto* wrap =
        new QGroupBox(QStringLiteral("Coupure de ligne (extension de Netscape)"), parts.page);
    // The cast relies on TextWrap's order matching these three captions.
    WrapChoice = Choices(wrap, "WrapChoice",
                         {QStringLiteral("Désactivée (par défaut)"), QStringLiteral("Virtuelle"),
                          QStringLiteral("Physique")},
                         static_cast<int>(model_.wrap));
    parts.layout->addWidget(wrap);
    auto* sketch = new QGroupBox(QStringLiteral("Esquisse"), parts.page);
    auto* sketchLayout = new QVBoxLayout(sketch);
    InitialTextEdit = new QPlainTextEdit(sketch);
    InitialTextEdit->setObjectName(QStringLiteral("InitialTextEdit"));
    // No wrapping lets the sketch show lines as they will be sent. Tab moves focus instead of
    // typing a tab character.
    InitialTextEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    InitialTextEdit->setTabChangesFocus(true);
    sketchLayout->addWidget(InitialTextEdit);
    parts.layout->addWidget(sketch, 1);
    return parts.page;
}

QWidget* TBoitesFrm::BuildTextBoxPage() {
    const PageParts parts = NewPage(QStringLiteral("Nom identificateur:"));
    auto* type = new QGroupBox(QStringLiteral("Type de boîte texte"), parts.page);
    TextTypeChoice = Choices(type, "TextTypeChoice",
                             {QStringLiteral("Boîte texte"), QStringLiteral("Boîte mot de passe")},
                             static_cast<int>(model_.textType));
    // Index 0 is the description, so index 1 puts the type group just above the form layout.
    parts.layout->insertWidget(1, type); // under the description, above the fields
    VisibleLengthEdit = NumberEdit(parts.page, "VisibleLengthEdit", NumberField::VisibleLength,
                                   model_.visibleLength);
    MaxLengthEdit =
        NumberEdit(parts.page, "MaxLengthEdit", NumberField::MaxLength, model_.maxLength);
    parts.form->addRow(QStringLiteral("Longueur maximale visible:"),
                       LeftAligned(VisibleLengthEdit));
    parts.form->addRow(QStringLiteral("Longueur maximale permise:"), LeftAligned(MaxLengthEdit));
    auto* properties = new QGroupBox(QStringLiteral("Propriétés"), parts.page);
    auto* propertiesLayout = new QHBoxLayout(properties);
    // The starting cap comes from the model; SizeTextBoxPreview replaces it whenever the maximum
    // length changes.
    InitialValueEdit = TextEdit(properties, "InitialValueEdit", model_.maxLength);
    InitialValueEdit->setToolTip(QStringLiteral("Valeur initiale de la boîte texte"));
    // The box holds the value itself, not attributes: it says so.
    auto* initialValueLabel = new QLabel(QStringLiteral("Valeur &initiale:"), properties);
    initialValueLabel->setObjectName(QStringLiteral("InitialValueLabel"));
    initialValueLabel->setBuddy(InitialValueEdit);
    propertiesLayout->addWidget(initialValueLabel);
    propertiesLayout->addWidget(InitialValueEdit);
    propertiesLayout->addStretch(1);
    parts.layout->addWidget(properties);
    parts.layout->addStretch(1);
    // Switching between plain text and password runs TypeChanged, which updates the description,
    // help topic, script button and echo mode.
    connect(TextTypeChoice, &QButtonGroup::idClicked, this, [this] { TypeChanged(); });
    for (SpinTextBox* box : {VisibleLengthEdit, MaxLengthEdit}) {
        connect(box, &SpinTextBox::TextEdited, this, [this] { SizeTextBoxPreview(); });
        connect(box, &SpinTextBox::editingFinished, this, [this] { SizeTextBoxPreview(); });
    }
    // Sizes the preview once from the starting values, before any edit signal has fired.
    SizeTextBoxPreview();
    return parts.page;
}

QWidget* TBoitesFrm::BuildButtonPage() {
    // No name row here, so NameEdit stays null and the constructor puts focus on ButtonTextEdit.
    const PageParts parts = NewPage({});
    auto* type = new QGroupBox(QStringLiteral("Type de bouton"), parts.page);
    ButtonTypeChoice = Choices(type, "ButtonTypeChoice",
                               {QStringLiteral("Bouton"), QStringLiteral("Bouton recommencer"),
                                QStringLiteral("Bouton soumettre")},
                               static_cast<int>(model_.buttonType));
    parts.layout->insertWidget(1, type);
    ButtonTextEdit = TextEdit(parts.page, "ButtonTextEdit");
    parts.form->addRow(QStringLiteral("Texte visible sur le bouton"), ButtonTextEdit);
    auto* sketch = new QGroupBox(QStringLiteral("Esquisse"), parts.page);
    auto* sketchLayout = new QHBoxLayout(sketch);
    ButtonPreview = new QPushButton(sketch);
    ButtonPreview->setObjectName(QStringLiteral("ButtonPreview"));
    // The preview cannot take focus, so Tab skips it and it cannot become the default button.
    ButtonPreview->setFocusPolicy(Qt::NoFocus);
    ButtonPreview->setAutoDefault(false);
    sketchLayout->addWidget(ButtonPreview);
    sketchLayout->addStretch(1);
    parts.layout->addWidget(sketch);
    parts.layout->addStretch(1);
    connect(ButtonTypeChoice, &QButtonGroup::idClicked, this, [this] { TypeChanged(); });
    connect(ButtonTextEdit, &QLineEdit::textChanged, this,
            [this](const QString& text) { ButtonPreview->setText(ButtonCaption(text)); });
    return parts.page;
}

QWidget* TBoitesFrm::BuildHiddenPage() {
    const PageParts parts = NewPage(QStringLiteral("Nom identificateur:"));
    HiddenValueEdit = TextEdit(parts.page, "HiddenValueEdit");
    parts.form->addRow(QStringLiteral("Valeur cachée associée:"), HiddenValueEdit);
    parts.layout->addStretch(1);
    return parts.page;
}

QWidget* TBoitesFrm::BuildFilePage() {
    const PageParts parts = NewPage(QStringLiteral("Nom identificateur:"));
    AcceptEdit = TextEdit(parts.page, "AcceptEdit");
    AcceptEdit->setToolTip(QStringLiteral("Types de fichiers acceptés, par exemple image/*"));
    parts.form->addRow(QStringLiteral("Fichier en attache:"), AcceptEdit);
    parts.layout->addStretch(1);
    return parts.page;
}

// Any open label editor is committed first, so its text reaches the model before the list changes
// and is redrawn.
void TBoitesFrm::AddClick() {
    const std::string label = FromQ(NewValueEdit->text());
    if (!ValueList::CanAdd(label))
        return;
    Values->CommitEdit();
    bool added = true;
    // On the drop-down page the add is always treated as done, and the preview is rebuilt from the
    // model.
    if (model_.page == FormPage::DropDownList) {
        model_.dropDown.Add(label, services_.prompt);
        ShowDropDownPreview();
    } else {
        // CheckedBox is null on the list box page, so values are added unchecked there. If Add
        // returns false, the typed text stays in the field and the list is not redrawn.
        added = model_.values.Add(label, CheckedBox && CheckedBox->isChecked(), services_.prompt);
    }
    if (!added)
        return;
    NewValueEdit->clear();
    Values->Show();
}

// The order matters: commit any open edit, change the model's mode, then rebuild the preview and
// list before switching the stack. DropDownPreview's parent is the preview page created in
// BuildDropDownPage.
void TBoitesFrm::ViewAsListClick(bool on) {
    Values->CommitEdit();
    model_.dropDown.SetViewAsList(on);
    ShowDropDownPreview();
    Values->Show();
    DropDownViews->setCurrentWidget(on ? static_cast<QWidget*>(Values)
                                       : DropDownPreview->parentWidget());
}

void TBoitesFrm::ShowDropDownPreview() {
    // The combo is cleared before refilling so the preview never keeps stale entries.
    DropDownPreview->clear();
    for (const std::string& label : model_.dropDown.preview)
        DropDownPreview->addItem(ToQ(label));
}

bool TBoitesFrm::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the new-value field adds the value instead of closing the
    // dialog with OK.
    if (watched == NewValueEdit && IsEnterPress(event) && AddBtn->isEnabled()) {
        AddClick();
        return true;
    }
    return ElementDialog::eventFilter(watched, event);
}

void TBoitesFrm::TypeChanged() {
    // Each selector exists only on its own page; checkedId() is the enum value because Choices
    // numbers buttons in caption order.
    if (TextTypeChoice)
        model_.textType = static_cast<TextBoxType>(TextTypeChoice->checkedId());
    if (ButtonTypeChoice)
        model_.buttonType = static_cast<ButtonType>(ButtonTypeChoice->checkedId());
    Description->setText(ToQ(FormPageDescription(model_.page, model_.textType, model_.buttonType)));
    // The topic is the controls help page plus "#" and the number from HelpTopic, so it changes
    // with the text or button type.
    SetHelpTopic(std::string(kFormControlsHelpPage) + "#" + std::to_string(HelpTopic()));
    ScriptBtn->setVisible(FormPageTakesScript(model_.page, model_.textType));
    // Password echo hides the initial value in the preview, matching how a password box shows it.
    if (InitialValueEdit)
        InitialValueEdit->setEchoMode(model_.textType == TextBoxType::Password ? QLineEdit::Password
                                                                               : QLineEdit::Normal);
}

int TBoitesFrm::HelpTopic() const {
    return FormPageHelpTopic(model_.page, model_.textType, model_.buttonType);
}

void TBoitesFrm::SizeTextBoxPreview() {
    // The initial value holds no more than the maximum length allows, and
    // the box is as wide as the visible length (up to a reasonable width).
    InitialValueEdit->setMaxLength(
        NumberFieldValue(NumberField::MaxLength, FromQ(MaxLengthEdit->Text())));
    // The width is the advance of 'x' times the columns, plus two spaces and 8 pixels. For
    // example, with 'x' at 7 px and a space at 3 px, a visible length of 20 gives 140 + 6 + 8 =
    // 154 px. A visible length of 80 is capped to 50 columns and gives 364 px.
    const int columns =
        std::min(NumberFieldValue(NumberField::VisibleLength, FromQ(VisibleLengthEdit->Text())),
                 kPreviewColumnsShown);
    const QFontMetrics metrics(InitialValueEdit->font());
    InitialValueEdit->setFixedWidth(metrics.horizontalAdvance(QLatin1Char('x')) * columns +
                                    2 * metrics.horizontalAdvance(QLatin1Char(' ')) + 8);
}

void TBoitesFrm::ScriptBtnClick() {
    // The page's events are offered into Events before every opening. Events lives as long as the
    // dialog, so entries made in an earlier opening are still there.
    OfferFormControlEvents(model_.page, Events);
    TEventsFrm events(Events, TEventsFrm::Mode::Event, services_.prompt, services_.document,
                      programFolder_, this);
    events.exec();
}

// Every block is guarded by a widget that exists only on its page. Widgets built together are read
// together under one guard, such as ColumnsEdit with RowsEdit, WrapChoice and InitialTextEdit.
void TBoitesFrm::ReadFields() {
    if (Values)
        Values->CommitEdit();
    if (NameEdit)
        model_.name = FromQ(NameEdit->text());
    if (LineBreakBox)
        model_.lineBreak = LineBreakBox->isChecked();
    if (VisibleLinesEdit)
        model_.visibleLines =
            NumberFieldValue(NumberField::VisibleLines, FromQ(VisibleLinesEdit->Text()));
    if (MultipleBox)
        model_.multiple = MultipleBox->isChecked();
    if (ColumnsEdit) {
        model_.columns = NumberFieldValue(NumberField::Columns, FromQ(ColumnsEdit->Text()));
        model_.rows = NumberFieldValue(NumberField::Rows, FromQ(RowsEdit->Text()));
        model_.wrap = static_cast<TextWrap>(WrapChoice->checkedId());
        // Line ends are normalised so the initial text of the multi-line box does not depend on
        // how the editor returns them.
        model_.initialText = NormaliseLineEnds(FromQ(InitialTextEdit->toPlainText()));
    }
    if (VisibleLengthEdit) {
        model_.visibleLength =
            NumberFieldValue(NumberField::VisibleLength, FromQ(VisibleLengthEdit->Text()));
        model_.maxLength = NumberFieldValue(NumberField::MaxLength, FromQ(MaxLengthEdit->Text()));
        model_.initialValue = FromQ(InitialValueEdit->text());
    }
    if (ButtonTextEdit)
        model_.buttonText = FromQ(ButtonTextEdit->text());
    if (HiddenValueEdit)
        model_.hiddenValue = FromQ(HiddenValueEdit->text());
    if (AcceptEdit)
        model_.accept = FromQ(AcceptEdit->text());
    // Event attributes are rebuilt from Events on every read, so script events are taken in for
    // every kind, whatever the page.
    model_.events = EventAttributes(Events);
}

bool TBoitesFrm::AcceptFields() {
    ReadFields();
    // The model is filled in before validation, so the checks see exactly what the user entered.
    return ValidateFormControl(model_, services_.prompt);
}

ElementLines TBoitesFrm::ResultPieces() const {
    return FormControlPieces(model_);
}

} // namespace qm::ui
