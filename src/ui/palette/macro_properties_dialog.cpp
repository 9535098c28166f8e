/*
 * Builds the property dialog for one custom button: title, shortcut, icon kind, and either a
 * content box or a start/end tag pair. The two editors sit on a stacked widget whose page follows
 * the icon kind. Properties reads back every field from both pages, whatever kind is selected. OK
 * closes the dialog only once AcceptProperties approves those properties using the prompt. The
 * content box has its own context menu and an import button that reads a document into it.
 */
#include "palette/macro_properties_dialog.h"

#include "editor/document_file.h"
#include "palette/custom_button_icons.h"
#include "palette/shortcut_box.h"
#include "platform/file_chooser.h"
#include "platform/prompt.h"
#include "platform/qt_text.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace qm::ui {

namespace {

// The box shows line breaks as the widget does; the button keeps CR LF.
QString BoxTextOf(std::string_view content) {
    // Only CR LF pairs change; a lone CR or LF is left as it is.
    return ToQ(content).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

TMacroPropFrm::TMacroPropFrm(const CustomButtonProperties& properties, Prompt& prompt,
                             FileChooser& chooser, QWidget* parent)
    : QDialog(parent), prompt_(prompt), chooser_(chooser) {
    setObjectName(QStringLiteral("TMacroPropFrm"));
    setWindowTitle(ToQ("Configurer les boutons personnalis\xe9s"));
    auto* outer = new QVBoxLayout(this);
    auto* group = new QGroupBox(ToQ("Propri\xe9t\xe9s"), this);
    outer->addWidget(group, 1);
    auto* fields = new QVBoxLayout(group);
    auto* explanation = new QLabel(
        ToQ("Ins\xe9rer dans le contenu du bouton, une nouvelle commande HTML, un javascript ou "
            "tout autre script."),
        group);
    explanation->setWordWrap(true);
    fields->addWidget(explanation);

    auto* form = new QFormLayout;
    EditTitle = new QLineEdit(ToQ(properties.title), group);
    EditTitle->setObjectName(QStringLiteral("EditTitle"));
    CmbShortCut = new ShortcutBox(group);
    CmbShortCut->setObjectName(QStringLiteral("CmbShortCut"));
    CmbShortCut->setText(ToQ(properties.shortcut));
    IconCombo = new QComboBox(group);
    IconCombo->setObjectName(QStringLiteral("IconCombo"));
    // The rows follow this order, matching the row set from static_cast<int>(properties.kind)
    // below and the row read back by KindFromNumber.
    for (CustomButtonKind kind : {CustomButtonKind::TextBlock, CustomButtonKind::OtherTextBlock,
                                  CustomButtonKind::StartEndPair})
        IconCombo->addItem(CustomButtonIcon(kind), QString());
    IconCombo->setCurrentIndex(static_cast<int>(properties.kind));
    form->addRow(QStringLiteral("Titre du bouton:"), EditTitle);
    form->addRow(QStringLiteral("Raccourci:"), CmbShortCut);
    form->addRow(ToQ("Ic\xf4ne:"), IconCombo);
    fields->addLayout(form);

    // Text blocks: the content box and its import button.
    layouts_ = new QStackedWidget(group);
    auto* blockPage = new QWidget(layouts_);
    auto* blockLayout = new QVBoxLayout(blockPage);
    blockLayout->setContentsMargins(0, 0, 0, 0);
    auto* contentLabel = new QLabel(QStringLiteral("Contenu:"), blockPage);
    // Wrapping is off so each content line shows on one line.
    RTFContenu = new QPlainTextEdit(BoxTextOf(properties.content), blockPage);
    RTFContenu->setObjectName(QStringLiteral("RTFContenu"));
    RTFContenu->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The custom policy sends right clicks to ShowContentMenu instead of the widget's own menu.
    RTFContenu->setContextMenuPolicy(Qt::CustomContextMenu);
    contentLabel->setBuddy(RTFContenu);
    BtnImport = new QPushButton(QStringLiteral("&Importer"), blockPage);
    BtnImport->setObjectName(QStringLiteral("BtnImport"));
    blockLayout->addWidget(contentLabel);
    blockLayout->addWidget(RTFContenu, 1);
    auto* importRow = new QHBoxLayout;
    importRow->addStretch(1);
    importRow->addWidget(BtnImport);
    blockLayout->addLayout(importRow);
    // Page 0 is the block page; IconComboChange shows it for every kind except the pair.
    layouts_->addWidget(blockPage);

    // Start/end pairs: the two texts.
    auto* pairPage = new QWidget(layouts_);
    auto* pairLayout = new QFormLayout(pairPage);
    pairLayout->setContentsMargins(0, 0, 0, 0);
    Edit1 = new QLineEdit(ToQ(properties.startText), pairPage);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit(ToQ(properties.endText), pairPage);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    pairLayout->addRow(ToQ("D\xe9" "but de balise:"), Edit1);
    pairLayout->addRow(QStringLiteral("Fin de balise:"), Edit2);
    // Page 1 is the pair page.
    layouts_->addWidget(pairPage);
    fields->addWidget(layouts_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // As the default button, OK is pressed by Enter in a line edit.
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("Annuler"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    outer->addLayout(buttons);

    connect(IconCombo, &QComboBox::currentIndexChanged, this, [this] { IconComboChange(); });
    connect(BtnImport, &QPushButton::clicked, this, [this] { BtnImportClick(); });
    connect(RTFContenu, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ShowContentMenu(at); });
    // OK checks the fields first; when AcceptProperties refuses them, the dialog stays open with
    // the fields as typed.
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (AcceptProperties(Properties(), prompt_))
            accept();
    });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // Called once so the page matches the starting kind, because the index was set before the
    // signal was connected.
    IconComboChange();
    resize(480, 400);
}

// Every field is read whichever page is showing, so a pair's texts and a block's content both
// survive a switch of kind.
CustomButtonProperties TMacroPropFrm::Properties() const {
    CustomButtonProperties properties;
    properties.title = FromQ(EditTitle->text());
    properties.shortcut = FromQ(CmbShortCut->text());
    properties.kind = KindFromNumber(IconCombo->currentIndex());
    properties.content = FromQ(RTFContenu->toPlainText());
    properties.startText = FromQ(Edit1->text());
    properties.endText = FromQ(Edit2->text());
    return properties;
}

void TMacroPropFrm::IconComboChange() {
    const bool wraps = KindFromNumber(IconCombo->currentIndex()) == CustomButtonKind::StartEndPair;
    layouts_->setCurrentIndex(wraps ? 1 : 0);
}

void TMacroPropFrm::BtnImportClick() {
    // Nothing happens when the chooser returns no file or an empty first path.
    const ChooserResult chosen = chooser_.Choose(FileChooserMode::OpenDocument, {});
    if (chosen.files.empty() || chosen.files.front().empty())
        return;
    const std::string& path = chosen.files.front();
    const auto file = ReadDocumentFile(path);
    // An unreadable file gives an error message naming the path and leaves the box unchanged.
    if (!file) {
        prompt_.Message("Le fichier " + PathForMessage(path) + " ne peut pas \xeatre lu.",
                        MessageIcon::Error);
        return;
    }
    // The file text is converted from its format's encoding, its CR LF ends become line breaks,
    // and it replaces the whole box, which also clears the box's undo history.
    RTFContenu->setPlainText(BoxTextOf(ProgramTextOf(file->text, file->format.encoding)));
}

void TMacroPropFrm::ShowContentMenu(const QPoint& at) {
    // A fresh menu is built for each right click and run modally at the click point.
    QMenu menu(this);
    // One item undoes, or redoes what was just undone, as the box's own
    // single-level undo did.
    QAction* undo = menu.addAction(QStringLiteral("&Annuler/Refaire"), this, [this] {
        if (RTFContenu->document()->isUndoAvailable())
            RTFContenu->undo();
        else
            RTFContenu->redo();
    });
    // The item is enabled when either undoing or redoing is possible.
    undo->setEnabled(RTFContenu->document()->isUndoAvailable() ||
                     RTFContenu->document()->isRedoAvailable());
    menu.addSeparator();
    // Cut and copy need a selection; paste needs content the box can paste.
    const bool selected = RTFContenu->textCursor().hasSelection();
    menu.addAction(QStringLiteral("Co&uper"), RTFContenu, &QPlainTextEdit::cut)->setEnabled(selected);
    menu.addAction(QStringLiteral("&Copier"), RTFContenu, &QPlainTextEdit::copy)->setEnabled(selected);
    menu.addAction(QStringLiteral("C&oller"), RTFContenu, &QPlainTextEdit::paste)
        ->setEnabled(RTFContenu->canPaste());
    menu.exec(RTFContenu->mapToGlobal(at));
}

} // namespace qm::ui
