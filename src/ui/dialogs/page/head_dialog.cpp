/*
 * Runs the HEAD dialog's four tabs: BASE, META, LINK and the search index. Each tab is built by
 * its own page method into the grid that NewPage returns. PageChanged picks the help topic and the
 * focused field for the current tab, for the starting tab and on every change. On the Meta tab, a
 * preset fills the name and content fields, and ShowPresetFields shows or hides the extra and
 * delay rows. On the Link tab, the style-sheet box hides the relation rows. OK gathers all tabs
 * into a HeadModel, asks ConfirmHead, then records the URL and link texts in their histories.
 */
#include "dialogs/page/head_dialog.h"

#include "platform/qt_text.h"
#include "text/combo_history.h"
#include "widgets/dialog_fields.h"
#include "widgets/history_box.h"
#include "widgets/spin_text_box.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>

namespace qm::ui {

namespace {

// The help page's part for each page, in page order.
constexpr std::array<const char*, 4> kPageTopics = {
    "tete-du-document#base", "tete-du-document#meta", "tete-du-document#lien",
    "tete-du-document#index"};

// fields is an out parameter: the page's grid sits under the description with a stretch below it,
// so the rows stay at the top.
QWidget* NewPage(const QString& description, QGridLayout*& fields, QTabWidget* parent) {
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    auto* text = new QLabel(description, page);
    text->setWordWrap(true);
    layout->addWidget(text);
    fields = new QGridLayout;
    layout->addLayout(fields);
    layout->addStretch(1);
    return page;
}

// The limit is 256 characters unless another is given.
QLineEdit* NewEdit(QWidget* parent, const char* name, int maxLength = 256) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(maxLength);
    return edit;
}

QLabel* AddRow(QGridLayout* fields, int row, const QString& caption, QWidget* field,
               QWidget* button = nullptr) {
    // The caption goes in column 0, the field in column 1 and an optional button in column 2; the
    // label is returned for pages that later rename or hide it.
    auto* label = new QLabel(caption, field->parentWidget());
    label->setBuddy(field);
    fields->addWidget(label, row, 0);
    fields->addWidget(field, row, 1);
    if (button)
        fields->addWidget(button, row, 2);
    return label;
}

} // namespace

THeaderFrm::THeaderFrm(Services services, HeadPage page, QString programFolder, QWidget* parent)
    : ElementDialog(QStringLiteral("Tête du document"), kPageTopics[static_cast<int>(page)], false,
                    std::move(programFolder), parent),
      services_(std::move(services)) {
    setObjectName(QStringLiteral("THeaderFrm"));
    Pages = new QTabWidget(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    // Tabs are added in kPageTopics' order, so a tab index also indexes that array and
    // PageChanged's focus list.
    Pages->addTab(BasePage(), QStringLiteral("Base"));
    Pages->addTab(MetaPage(), QStringLiteral("Meta"));
    Pages->addTab(LinkPage(), QStringLiteral("Lien de relation"));
    Pages->addTab(IndexPage(), QStringLiteral("Index de recherche"));
    Body()->addWidget(Pages);
    connect(Pages, &QTabWidget::currentChanged, this, [this](int index) { PageChanged(index); });
    // setCurrentIndex emits currentChanged only when the index changes, and the first tab is
    // already current after addTab, so PageChanged is also called directly.
    Pages->setCurrentIndex(static_cast<int>(page));
    PageChanged(static_cast<int>(page));
}

QWidget* THeaderFrm::BasePage() {
    QGridLayout* fields = nullptr;
    QWidget* page =
        NewPage(QStringLiteral("L'élément BASE permet à l'URL du document d'être enregistré."),
                fields, Pages);
    ComboBox3 = NewHistoryBox(page, "ComboBox3", 256, services_.memory.baseHistory);
    SpeedButton1 = NewBrowseButton(page);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    AddRow(fields, 0, QStringLiteral("&URL:"), ComboBox3, SpeedButton1);
    Edit5 = NewEdit(page, "Edit5");
    AddRow(fields, 1, QStringLiteral("&Cible ou nom du cadre:"), Edit5);
    QGroupBox* targets = RadioBox(
        QStringLiteral("Cibles prédéfinies"),
        {QStringLiteral("Aucune    (Lien vers le nom du cadre donné)"),
         QStringLiteral("_blank      (Lien vers une nouvelle fenêtre du navigateur)"),
         QStringLiteral("_self         (Lien vers le cadre d'où le lien est appelé)"),
         QStringLiteral("_parent    (Lien vers le premier cadre parent) "),
         QStringLiteral("_top         (Lien vers une pleine page pour sortir des cadres)")},
        RadioGroup2, page);
    targets->setObjectName(QStringLiteral("RadioGroup2"));
    fields->addWidget(targets, 2, 0, 1, 3);
    fields->setColumnStretch(1, 1);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] {
        // Browse both fills the box and records the reference in the base history at once.
        Browse(ComboBox3, &services_.memory.baseHistory, FileChooserMode::OpenDocument);
    });
    // PredefinedTarget turns the clicked radio's id into the text of the target field.
    connect(RadioGroup2, &QButtonGroup::idClicked, this,
            [this](int id) { Edit5->setText(ToQ(PredefinedTarget(id))); });
    return page;
}

QWidget* THeaderFrm::MetaPage() {
    QGridLayout* fields = nullptr;
    QWidget* page = NewPage(QStringLiteral("Les méta-informations sont utilisées pour indexer "
                                           "ou identifier les documents."),
                            fields, Pages);
    QGroupBox* presets =
        RadioBox(QStringLiteral("Eléments prédéfinis"),
                 {QStringLiteral("-----"), QStringLiteral("Refresh"), QStringLiteral("Ext-Cache"),
                  QStringLiteral("Reply-to"), QStringLiteral("Expires")},
                 RadioGroup1, page);
    presets->setObjectName(QStringLiteral("RadioGroup1"));
    fields->addWidget(presets, 0, 0, 1, 3);
    Edit2 = NewEdit(page, "Edit2");
    AddRow(fields, 1, QStringLiteral("&Méta-Informations:"), Edit2);
    Edit11 = NewEdit(page, "Edit11");
    OuvrirBtn = NewBrowseButton(page);
    OuvrirBtn->setObjectName(QStringLiteral("OuvrirBtn"));
    AddRow(fields, 2, QStringLiteral("C&ontenu:"), Edit11, OuvrirBtn);
    Edit1 = NewEdit(page, "Edit1");
    Label4 = AddRow(fields, 3, QStringLiteral("&Nom:"), Edit1);
    Label4->setObjectName(QStringLiteral("Label4"));
    // Wide enough for the longer of its two captions.
    Label4->setMinimumWidth(
        Label4->fontMetrics().horizontalAdvance(QStringLiteral("Instructions:")) + 4);
    Edit3 = new SpinTextBox(0, 9999, 4, page);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    // The delay starts at 20; it is visible only for presets whose delayShown is set.
    Edit3->SetText(QStringLiteral("20"));
    DelayLabel = AddRow(fields, 4, QStringLiteral("&Délai:"), Edit3);
    fields->setAlignment(Edit3, Qt::AlignLeft);
    fields->setColumnStretch(1, 1);
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this](int id) { PresetClick(id); });
    connect(OuvrirBtn, &QPushButton::clicked, this, [this] {
        // Unlike Browse, the content field keeps no history.
        const std::string reference = services_.browse(FileChooserMode::OpenDocument);
        if (!reference.empty())
            Edit11->setText(ToQ(reference));
    });
    // No preset radio is checked yet; FieldsModel reads that as preset 0.
    ShowPresetFields(MetaPreset::None);
    return page;
}

QWidget* THeaderFrm::LinkPage() {
    QGridLayout* fields = nullptr;
    QWidget* page = NewPage(QStringLiteral("Commande indiquant la présence d'une relation entre "
                                           "un document et un lien."),
                            fields, Pages);
    ComboBox1 = NewHistoryBox(page, "ComboBox1", 256, services_.memory.linkHistory);
    OuvrirBtn2 = NewBrowseButton(page);
    OuvrirBtn2->setObjectName(QStringLiteral("OuvrirBtn2"));
    AddRow(fields, 0, QStringLiteral("&Lien:"), ComboBox1, OuvrirBtn2);
    Edit7 = NewEdit(page, "Edit7");
    RelationLabel = AddRow(fields, 1, QStringLiteral("&Relation:"), Edit7);
    Edit6 = NewEdit(page, "Edit6");
    ReverseLabel = AddRow(fields, 2, QStringLiteral("Relation &inverse:"), Edit6);
    CheckBox1 = new QCheckBox(QStringLiteral("Lien vers &feuille de style (CSS)"), page);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    fields->addWidget(CheckBox1, 3, 0, 1, 3);
    fields->setColumnStretch(1, 1);
    connect(OuvrirBtn2, &QPushButton::clicked, this, [this] {
        // The chooser's mode follows the style-sheet box: a style sheet when it is checked, a
        // document otherwise.
        Browse(ComboBox1, &services_.memory.linkHistory,
               CheckBox1->isChecked() ? FileChooserMode::StyleSheet
                                      : FileChooserMode::OpenDocument);
    });
    // StyleSheetClick runs only on toggles, so with the box starting unchecked the relation rows
    // start visible.
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { StyleSheetClick(); });
    return page;
}

QWidget* THeaderFrm::IndexPage() {
    QGridLayout* fields = nullptr;
    QWidget* page =
        NewPage(QStringLiteral("Cette commande indique la présence d'un index de recherche."),
                fields, Pages);
    Edit8 = NewEdit(page, "Edit8");
    AddRow(fields, 0, QStringLiteral("&Action:"), Edit8);
    Edit9 = NewEdit(page, "Edit9");
    AddRow(fields, 1, QStringLiteral("&Texte alternatif:"), Edit9);
    fields->setColumnStretch(1, 1);
    return page;
}

void THeaderFrm::PresetClick(int index) {
    // The radio id is used as a MetaPreset directly, so the five radio items must stay in the
    // enum's order.
    const auto preset = static_cast<MetaPreset>(index);
    const MetaPresetFields fields = MetaPresetChoice(preset);
    Edit2->setText(ToQ(fields.metaName));
    Edit11->setText(ToQ(fields.content));
    ShowPresetFields(preset);
}

void THeaderFrm::ShowPresetFields(MetaPreset preset) {
    const MetaPresetFields fields = MetaPresetChoice(preset);
    // One row serves as Nom or Instructions depending on the preset, which is why Label4 was given
    // its minimum width.
    Label4->setText(fields.extraIsInstructions ? QStringLiteral("&Instructions:")
                                               : QStringLiteral("&Nom:"));
    Label4->setVisible(fields.extraShown);
    Edit1->setVisible(fields.extraShown);
    // The browse button beside the content is shown and hidden together with the delay.
    for (QWidget* delay : {static_cast<QWidget*>(DelayLabel), static_cast<QWidget*>(Edit3),
                           static_cast<QWidget*>(OuvrirBtn)})
        delay->setVisible(fields.delayShown);
}

void THeaderFrm::StyleSheetClick() {
    // Hiding the relation rows while the box is checked keeps their text, and FieldsModel still
    // reads it.
    const bool relations = !CheckBox1->isChecked();
    for (QWidget* widget : {static_cast<QWidget*>(RelationLabel), static_cast<QWidget*>(Edit7),
                            static_cast<QWidget*>(ReverseLabel), static_cast<QWidget*>(Edit6)})
        widget->setVisible(relations);
}

void THeaderFrm::PageChanged(int index) {
    // An index of -1 (no tab) or beyond the four topics is ignored.
    if (index < 0 || index >= static_cast<int>(kPageTopics.size()))
        return;
    SetHelpTopic(kPageTopics[static_cast<std::size_t>(index)]);
    // The first field of each tab, in tab order, takes the focus.
    QWidget* focus[] = {ComboBox3, Edit2, ComboBox1, Edit8};
    focus[index]->setFocus();
}

void THeaderFrm::Browse(QComboBox* box, std::vector<std::string>* history, FileChooserMode mode) {
    const std::string reference = services_.browse(mode);
    if (reference.empty())
        return;
    box->setCurrentText(ToQ(reference));
    // A chosen reference enters the history at once, and the box's list is redrawn from that
    // history.
    RememberComboText(*history, reference);
    ShowHistory(box, *history);
}

HeadModel THeaderFrm::FieldsModel() const {
    HeadModel m;
    m.baseUrl = FromQ(ComboBox3->currentText());
    m.target = FromQ(Edit5->text());
    // checkedId is -1 while no preset is checked, and max turns that into preset 0.
    m.preset = static_cast<MetaPreset>(std::max(0, RadioGroup1->checkedId()));
    m.metaName = FromQ(Edit2->text());
    m.content = FromQ(Edit11->text());
    m.extra = FromQ(Edit1->text());
    m.delay = FromQ(Edit3->Text());
    m.link = FromQ(ComboBox1->currentText());
    m.relation = FromQ(Edit7->text());
    m.reverse = FromQ(Edit6->text());
    m.styleSheet = CheckBox1->isChecked();
    m.action = FromQ(Edit8->text());
    m.prompt = FromQ(Edit9->text());
    return m;
}

bool THeaderFrm::AcceptFields() {
    const HeadModel m = FieldsModel();
    if (!ConfirmHead(services_.prompt, services_.documentName, m))
        return false;
    // Only non-empty URL and link texts are recorded, and only after ConfirmHead has accepted the
    // head.
    for (auto [box, history] : {std::pair{ComboBox3, &services_.memory.baseHistory},
                                std::pair{ComboBox1, &services_.memory.linkHistory}})
        if (!box->currentText().isEmpty())
            RememberComboText(*history, FromQ(box->currentText()));
    model_ = m;
    return true;
}

} // namespace qm::ui
