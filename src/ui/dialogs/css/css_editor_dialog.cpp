/*
 * Builds the two-page style sheet editor and hands each widget change to the StyleSheetEditor kept
 * in editor_, then re-reads its state; ShowRule enables the three rule buttons and retitles the
 * window from that state. A category's properties open in a nested TcssPropertyFrm on the current
 * rule, and its result replaces the rule only on OK. Sheet() copies the external page's source
 * field into the editor's sheet before each save, preview or insert, so those always see the
 * field's current text.
 */
#include "dialogs/css/css_editor_dialog.h"

#include "platform/qt_text.h"
#include "widgets/enter_key.h"
#include "widgets/history_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qm::ui {

namespace {

const char* const kEditorTopic = "351";

// With autoDefault off, a focused button does not become the dialog's default, so Enter keeps
// reaching the dialog's own handling.
QPushButton* NewButton(const QString& caption, const char* name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

TcssFrm::TcssFrm(Services services, QString programFolder, QWidget* parent)
    : ElementDialog(ToQ(kNewStyleSheetTitle), kEditorTopic, false, programFolder, parent),
      services_(std::move(services)), programFolder_(std::move(programFolder)) {
    setObjectName(QStringLiteral("TcssFrm"));
    Pages = new QTabWidget(this);
    Pages->addTab(BuildInternalPage(), QStringLiteral("Feuille de style interne"));
    Pages->addTab(BuildExternalPage(), QStringLiteral("Feuille de style externe"));
    Body()->addWidget(Pages, 1);
    // Called once after building, so the rule buttons and the title match the editor's starting
    // state.
    ShowRule();
}

QWidget* TcssFrm::BuildInternalPage() {
    auto* page = new QWidget(Pages);
    auto* layout = new QVBoxLayout(page);
    auto* description =
        new QLabel(QStringLiteral("Une feuille de style rassemble un ensemble de règles qui "
                                  "permettent à un navigateur de changer la facon de présenter "
                                  "un document."),
                   page);
    description->setWordWrap(true);
    layout->addWidget(description);

    auto* grid = new QGridLayout;
    auto* tagLabel = new QLabel(QStringLiteral("&Balise:"), page);
    ComboBox1 = new QComboBox(page);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    for (std::string_view tag : CssTagNames())
        ComboBox1->addItem(ToQ(tag));
    // Adding items to an empty combo box selects the first one; resetting to -1 starts with no tag
    // chosen.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setMaxVisibleItems(16);
    // Watched so Backspace or Delete can clear the tag (see eventFilter).
    ComboBox1->installEventFilter(this);
    tagLabel->setBuddy(ComboBox1);
    auto* classLabel = new QLabel(QStringLiteral("&Classe:"), page);
    Edit1 = new QLineEdit(page);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    classLabel->setBuddy(Edit1);
    grid->addWidget(tagLabel, 0, 0);
    grid->addWidget(ComboBox1, 0, 1);
    grid->addWidget(classLabel, 1, 0);
    grid->addWidget(Edit1, 1, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    CheckBox1 = new QCheckBox(QStringLiteral("Feuille de style &intraligne (SPAN)"), page);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    layout->addWidget(CheckBox1);

    auto* listLabel = new QLabel(QStringLiteral("Propriétés des &feuilles de style:"), page);
    layout->addWidget(listLabel);
    auto* lower = new QHBoxLayout;
    ListBox1 = new QListWidget(page);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    // Rows follow the category enum from 0 up, so a row number can be cast straight back to a
    // CssCategory.
    for (int i = 0; i < kCssCategoryCount; ++i)
        ListBox1->addItem(ToQ(CategoryInfo(static_cast<CssCategory>(i)).name));
    ListBox1->setCurrentRow(0);
    ListBox1->installEventFilter(this);
    listLabel->setBuddy(ListBox1);
    lower->addWidget(ListBox1, 1);
    auto* buttons = new QVBoxLayout;
    ProprietesBtn = NewButton(QStringLiteral("P&ropriétés"), "ProprietesBtn", page);
    NouveauBtn = NewButton(QStringLiteral("&Nouveau"), "NouveauBtn", page);
    SauvegarderBtn = NewButton(QStringLiteral("&Sauvegarder"), "SauvegarderBtn", page);
    buttons->addWidget(ProprietesBtn);
    buttons->addWidget(NouveauBtn);
    buttons->addWidget(SauvegarderBtn);
    buttons->addStretch(1);
    lower->addLayout(buttons);
    layout->addLayout(lower, 1);

    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int index) { ChooseTag(index); });
    // textEdited fires only for typing, not for setText, so the class field written back by
    // ChooseTag and InlineClick does not loop back into the editor.
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& text) {
        editor_.SetClassField(FromQ(text));
        ShowRule();
    });
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) { InlineClick(on); });
    const auto openCurrent = [this] {
        // With no current row, currentRow() is -1; the first category is opened instead.
        const int row = std::max(ListBox1->currentRow(), 0);
        OpenProperties(static_cast<CssCategory>(row));
    };
    connect(ProprietesBtn, &QPushButton::clicked, this, openCurrent);
    // A double click does nothing while the rule buttons are disabled, matching the button itself.
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this, openCurrent] {
        if (ProprietesBtn->isEnabled())
            openCurrent();
    });
    connect(NouveauBtn, &QPushButton::clicked, this, [this] { NouveauBtnClick(); });
    connect(SauvegarderBtn, &QPushButton::clicked, this, [this] { SauvegarderBtnClick(); });
    return page;
}

QWidget* TcssFrm::BuildExternalPage() {
    auto* page = new QWidget(Pages);
    auto* layout = new QVBoxLayout(page);
    auto* label = new QLabel(QStringLiteral("Fichier &source:"), page);
    auto* row = new QHBoxLayout;
    SourceEdit = new QLineEdit(page);
    SourceEdit->setObjectName(QStringLiteral("SourceEdit"));
    label->setBuddy(SourceEdit);
    SourceBrowseBtn = NewBrowseButton(page);
    SourceBrowseBtn->setAutoDefault(false);
    row->addWidget(SourceEdit, 1);
    row->addWidget(SourceBrowseBtn);
    layout->addWidget(label);
    layout->addLayout(row);
    layout->addStretch(1);
    connect(SourceBrowseBtn, &QPushButton::clicked, this, [this] {
        const std::string reference =
            services_.browse ? services_.browse(FileChooserMode::StyleSheet) : std::string();
        if (!reference.empty())
            SourceEdit->setText(ToQ(reference));
    });
    return page;
}

void TcssFrm::ChooseTag(int index) {
    // The editor decides first, since choosing a tag may change the class field, which is then
    // shown from the editor's state.
    editor_.ChooseTag(index);
    Edit1->setText(ToQ(editor_.ClassField()));
    ShowRule();
}

void TcssFrm::InlineClick(bool on) {
    editor_.SetInline(on);
    // An inline sheet takes no tag, so the tag box is disabled while the option is on.
    ComboBox1->setEnabled(!on);
    Edit1->setText(ToQ(editor_.ClassField()));
    ShowRule();
}

void TcssFrm::ShowRule() {
    const bool enabled = editor_.RuleButtonsEnabled();
    ProprietesBtn->setEnabled(enabled);
    NouveauBtn->setEnabled(enabled);
    SauvegarderBtn->setEnabled(enabled);
    setWindowTitle(ToQ(editor_.title));
}

const CssSheet& TcssFrm::Sheet() {
    // Not const: the editor's sheet is updated from the field each time, so callers get the
    // field's current text.
    editor_.sheet.sourceFile = FromQ(SourceEdit->text());
    return editor_.sheet;
}

void TcssFrm::OpenProperties(CssCategory category) {
    // The rule's index is fixed when the dialog opens, so previews always replace that same rule.
    const int current = editor_.CurrentRecord();
    TcssPropertyFrm::Services services{
        services_.prompt, services_.installedFaces, services_.chooseColour, services_.browse,
        services_.imageHistory};
    services.previewInEngine = services_.previewInEngine;
    if (services_.writePreview)
        services.writePreview = [this, current](const RBalise& record) {
            CssSheet sheet = Sheet();
            sheet.rules[static_cast<std::size_t>(current)] = record;
            return services_.writePreview(sheet);
        };
    TcssPropertyFrm dialog(std::move(services), category, editor_.Current(), programFolder_, this);
    // Cancelling leaves the rule unchanged.
    if (dialog.exec() == QDialog::Accepted)
        editor_.Current() = dialog.Result();
}

void TcssFrm::NouveauBtnClick() {
    // StartAgain gets the prompt to ask with; when it returns false, the fields are left as they
    // are.
    if (!editor_.StartAgain(services_.prompt))
        return;
    ComboBox1->setCurrentIndex(-1);
    Edit1->setText(ToQ(editor_.ClassField()));
    ShowRule();
}

void TcssFrm::SauvegarderBtnClick() {
    // No value means nothing was saved, and the title stays as it was.
    const std::optional<std::string> saved =
        SaveStyleSheet(Sheet(), editor_.title, services_.prompt, services_.chooseSaveFile);
    if (!saved)
        return;
    editor_.title = *saved;
    ShowRule();
}

bool TcssFrm::AcceptFields() {
    // With no insert service, OK returns false, which keeps the editor open.
    return services_.insert && services_.insert(Sheet());
}

bool TcssFrm::eventFilter(QObject* watched, QEvent* event) {
    // Backspace or Delete in the tag list clears the choice.
    if (watched == ComboBox1 && IsClearPress(event)) {
        ComboBox1->setCurrentIndex(-1);
        return true;
    }
    // Enter in the category list opens its page, as a double click does,
    // rather than closing the editor with "OK".
    if (watched == ListBox1 && IsEnterPress(event) && ProprietesBtn->isEnabled()) {
        // Goes through the button so Enter behaves exactly as a click on "P&ropriétés".
        ProprietesBtn->click();
        return true;
    }
    return ElementDialog::eventFilter(watched, event);
}

} // namespace qm::ui
