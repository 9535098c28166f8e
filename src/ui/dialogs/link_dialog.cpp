/*
 * Builds the external link dialog: a general page with the address box, link type, title and a
 * preview of the target file, a page listing that file's destinations, a frame-target page and an
 * identifier page. Each change of the address text calls RefreshTarget, which rebuilds preview_
 * from PreviewLinkTarget and refills the preview and destination lists; the preview's context menu
 * can add a new destination to preview_. On OK, AcceptFields checks the address and the target
 * file and saves destinations added to preview_. Only then does it remember the address and store
 * the model that Result() returns.
 */
#include "dialogs/link_dialog.h"

#include "dialogs/link_dialog_parts.h"
#include "dialogs/source_file_check.h"
#include "platform/prompt.h"
#include "platform/qt_text.h"
#include "text/combo_history.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qm::ui {

namespace {

// A line of the target file in its own encoding: a UTF-8 file shows its
// characters, not its bytes.
QString FileLineToQ(const std::string& line, const DocumentFormat& format) {
    // Other encodings go through ToQ.
    return format.encoding == TextEncoding::Utf8 ? QString::fromStdString(line) : ToQ(line);
}

// Button ids follow the caption order from 0, and the first button starts checked, so id 0 is the
// starting choice of each group.
QButtonGroup* RadioGroup(QWidget* parent, QVBoxLayout* layout, const QStringList& captions) {
    auto* group = new QButtonGroup(parent);
    int id = 0;
    for (const QString& caption : captions) {
        auto* radio = new QRadioButton(caption, parent);
        group->addButton(radio, id++);
        layout->addWidget(radio);
    }
    group->button(0)->setChecked(true);
    return group;
}

// The typed text is saved before clear() and put back after, so refilling the list keeps what the
// user entered.
void SetHistory(QComboBox* box, const std::vector<std::string>& history) {
    const QString text = box->currentText();
    box->clear();
    for (const std::string& entry : history)
        box->addItem(ToQ(entry));
    box->setCurrentText(text);
}

// The caption above the title field: a subject for an e-mail link.
QString TitleCaption(bool mail) {
    return mail ? QStringLiteral("Sujet du courrier éléctronique:") : QStringLiteral("Astuce:");
}

} // namespace

TlienFrm::TlienFrm(Services services, const std::string& tagText, QString programFolder,
                   LinkDialogMode mode, QWidget* parent)
    : ElementDialog(QStringLiteral("Lien externe"), "lien-externe", true, programFolder, parent),
      services_(std::move(services)), programFolder_(std::move(programFolder)) {
    setObjectName(QStringLiteral("TlienFrm"));
    OfferLinkEvents(Events);
    Pages = AddLinkPages(*this, mode);

    // Général
    auto* general = new QWidget(Pages);
    auto* generalLayout = new QVBoxLayout(general);
    auto* addressRow = new QHBoxLayout;
    AddressBox = new QComboBox(general);
    AddressBox->setObjectName(QStringLiteral("AddressBox"));
    AddressBox->setEditable(true);
    // With NoInsert, Enter does not add the typed text to the list; the history grows only through
    // RememberComboText.
    AddressBox->setInsertPolicy(QComboBox::NoInsert);
    AddressBox->lineEdit()->setMaxLength(kLinkAddressLimit);
    AddressBox->setMinimumContentsLength(36);
    // The history is offered in the drop-down only: completing the typed
    // text silently would turn "page.htm" into a remembered "page.htm#haut".
    AddressBox->setCompleter(nullptr);
    BrowseBtn = new QPushButton(QStringLiteral("..."), general);
    BrowseBtn->setObjectName(QStringLiteral("BrowseBtn"));
    addressRow->addWidget(new QLabel(QStringLiteral("Lien:"), general));
    addressRow->addWidget(AddressBox, 1);
    addressRow->addWidget(BrowseBtn);
    generalLayout->addLayout(addressRow);
    auto* typeBox = new QGroupBox(QStringLiteral("Type de lien"), general);
    auto* typeLayout = new QVBoxLayout(typeBox);
    TypeGroup = RadioGroup(typeBox, typeLayout, ToQList(kLinkTypeCaptions));
    generalLayout->addWidget(typeBox);
    TitleLabel = new QLabel(QStringLiteral("Astuce:"), general);
    TitleEdit = new QLineEdit(general);
    TitleEdit->setObjectName(QStringLiteral("TitleEdit"));
    TitleLabel->setBuddy(TitleEdit);
    generalLayout->addWidget(TitleLabel);
    generalLayout->addWidget(TitleEdit);
    PreviewLabel = new QLabel(QStringLiteral("CONTENU DU LIEN"), general);
    Preview = NewLineView(general, QStringLiteral("Preview"));
    Preview->setMinimumHeight(140);
    Preview->setContextMenuPolicy(Qt::CustomContextMenu);
    NewDestinationItem = new QAction(
        QStringLiteral("&Insérer une nouvelle destination interne dans le lien externe"), this);
    NewDestinationItem->setObjectName(QStringLiteral("NewDestinationItem"));
    generalLayout->addWidget(PreviewLabel);
    generalLayout->addWidget(Preview, 1);
    // With the preview hidden the free space goes below the fields, so that
    // "Astuce:" stays on top of its box.
    generalLayout->addStretch(0);
    Pages->addTab(general, QStringLiteral("Général"));

    // Destination(s) existante(s)
    auto* destinations = new QWidget(Pages);
    auto* destinationsLayout = new QVBoxLayout(destinations);
    destinationsLayout->addWidget(new QLabel(
        QStringLiteral("Destination interne à l'intérieur du lien externe:"), destinations));
    Destinations = NewLineView(destinations, QStringLiteral("Destinations"));
    Destinations->setFont(font());
    destinationsLayout->addWidget(Destinations);
    Pages->addTab(destinations, QStringLiteral("Destination(s) existante(s)"));

    // Cibles pour cadres
    auto* targets = new QWidget(Pages);
    auto* targetsLayout = new QVBoxLayout(targets);
    auto* targetForm = new QFormLayout;
    TargetEdit = new QLineEdit(targets);
    TargetEdit->setObjectName(QStringLiteral("TargetEdit"));
    TargetEdit->setMaxLength(kLinkTargetLimit);
    targetForm->addRow(QStringLiteral("Cible ou nom du cadre:"), TargetEdit);
    targetsLayout->addLayout(targetForm);
    auto* predefined = new QGroupBox(QStringLiteral("Cibles prédéfinies"), targets);
    auto* predefinedLayout = new QVBoxLayout(predefined);
    TargetGroup = RadioGroup(predefined, predefinedLayout, ToQList(kPredefinedTargetCaptions));
    targetsLayout->addWidget(predefined);
    targetsLayout->addStretch(1);
    Pages->addTab(targets, QStringLiteral("Cibles pour cadres"));

    NameEdit = AddIdentifierPage(Pages);

    // The history fills the drop-down, but the box then starts empty; a re-read tag below may set
    // the address.
    SetHistory(AddressBox, services_.history);
    AddressBox->setCurrentText(QString());
    // The preview starts hidden; RefreshTarget shows it only when preview_.shown is set.
    Preview->hide();
    PreviewLabel->hide();

    connect(TypeGroup, &QButtonGroup::idClicked, this, [this](int id) { ChooseType(id); });
    // The button id indexes kPredefinedTargets directly, and the chosen value replaces whatever
    // the target edit held.
    connect(TargetGroup, &QButtonGroup::idClicked, this,
            [this](int id) { TargetEdit->setText(ToQ(kPredefinedTargets[id])); });
    connect(BrowseBtn, &QPushButton::clicked, this, [this] { BrowseBtnClick(); });
    // Fires for text set by code as well as typed, so setting the address below or in ChooseType
    // also rebuilds the preview.
    connect(AddressBox, &QComboBox::currentTextChanged, this, [this] { RefreshTarget(); });
    connect(this, &ElementDialog::ScriptRequested, this, [this] { ScriptBtnClick(); });
    connect(NewDestinationItem, &QAction::triggered, this, [this] { NewDestinationClick(); });
    connect(Preview, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        menu.addAction(NewDestinationItem);
        // The new-destination item is enabled only while a preview line is selected, checked each
        // time the menu opens.
        NewDestinationItem->setEnabled(!Preview->selectedItems().isEmpty());
        menu.exec(Preview->viewport()->mapToGlobal(at));
    });
    // A member rather than a direct call, so the name prompt can be swapped; NewDestinationClick
    // does nothing while it is empty.
    AskDestinationName = [this] {
        return QInputDialog::getText(this, QStringLiteral("Quillmark"),
                                     QStringLiteral("Nom du nouveau lien:"));
    };
    if (!tagText.empty()) {
        const ExternalLinkModel read = ReadExternalLink(tagText);
        AddressBox->setCurrentText(ToQ(read.address));
        TitleEdit->setText(ToQ(read.title));
        TargetEdit->setText(ToQ(read.target));
        // PredefinedTargetIndex picks which radio matches the read target.
        TargetGroup->button(PredefinedTargetIndex(read.target))->setChecked(true);
        NameEdit->setText(ToQ(read.name));
        ReadEventAttributes(tagText, Events, LinkEventNames());
        otherAttributes_ = read.otherAttributes;
        // Only the mail type is restored from the tag; for any other type the first radio stays
        // checked.
        if (read.type == LinkType::Mail) {
            // An e-mail link with its subject: the subject shows as such.
            TypeGroup->button(static_cast<int>(LinkType::Mail))->setChecked(true);
            TitleLabel->setText(TitleCaption(true));
        }
    }
}

// Before the type's example replaces the address, the current text joins the history and the list
// is refilled. Example: typing "page.htm" and then picking another type keeps "page.htm" in the
// drop-down.
void TlienFrm::ChooseType(int type) {
    RememberComboText(services_.history, FromQ(AddressBox->currentText()));
    SetHistory(AddressBox, services_.history);
    const auto linkType = static_cast<LinkType>(type);
    AddressBox->setCurrentText(ToQ(LinkTypeExample(linkType)));
    const bool mail = linkType == LinkType::Mail;
    TitleLabel->setText(TitleCaption(mail));
    // Browsing is offered only for type ids 0 to 2.
    BrowseBtn->setVisible(type <= 2);
    RefreshTarget();
}

void TlienFrm::BrowseBtnClick() {
    if (!services_.browse)
        return;
    const std::string reference = services_.browse();
    // An empty pick, like a missing browse callback, leaves the box as it was.
    if (reference.empty())
        return;
    const auto type = static_cast<LinkType>(TypeGroup->checkedId());
    // The checked type's scheme is put in front of the picked reference; setting the text also
    // rebuilds the preview.
    AddressBox->setCurrentText(ToQ(std::string(LinkTypeScheme(type)) + reference));
    RememberComboText(services_.history, FromQ(AddressBox->currentText()));
    SetHistory(AddressBox, services_.history);
}

void TlienFrm::RefreshTarget() {
    // preview_ is recomputed from the current fields, including the destination selected before
    // the list is refilled.
    preview_ = PreviewLinkTarget(services_.documentName, FieldsModel());
    // Passing an empty name leaves no destination selected after the refill.
    ShowDestinations({});
    Preview->clear();
    for (const std::string& line : TextLines(preview_.text))
        Preview->addItem(FileLineToQ(line, preview_.format));
    // The preview and its label stay hidden unless PreviewLinkTarget marks the target as shown.
    Preview->setVisible(preview_.shown);
    PreviewLabel->setVisible(preview_.shown);
}

// Refills from preview_.destinations and selects each entry equal to chosen.
void TlienFrm::ShowDestinations(const std::string& chosen) {
    Destinations->clear();
    for (const std::string& destination : preview_.destinations) {
        Destinations->addItem(ToQ(destination));
        if (destination == chosen)
            Destinations->item(Destinations->count() - 1)->setSelected(true);
    }
}

void TlienFrm::NewDestinationClick() {
    const QList<QListWidgetItem*> chosen = Preview->selectedItems();
    if (chosen.isEmpty() || !AskDestinationName)
        return;
    const int line = Preview->row(chosen.front());
    const std::string name = FromQ(AskDestinationName());
    // The fields are read before AddTargetDestination so the destination selected beforehand can
    // be selected again once ShowDestinations refills the list.
    const ExternalLinkModel fields = FieldsModel();
    // On false the method returns without touching either list.
    if (!AddTargetDestination(preview_, line, name, services_.prompt))
        return;
    // Only the changed line's item is rewritten, from the updated preview_.text at the same row.
    chosen.front()->setText(
        FileLineToQ(TextLines(preview_.text)[static_cast<std::size_t>(line)], preview_.format));
    ShowDestinations(fields.destination);
}

void TlienFrm::ScriptBtnClick() {
    // Unlike the internal dialog, nothing is reloaded after the events dialog closes.
    ShowLinkEvents(Events, services_.prompt, services_.document, programFolder_, this);
}

ExternalLinkModel TlienFrm::FieldsModel() const {
    ExternalLinkModel m;
    m.address = FromQ(AddressBox->currentText());
    // std::max turns a checkedId() of -1, no type checked, into type 0.
    m.type = static_cast<LinkType>(std::max(0, TypeGroup->checkedId()));
    m.title = FromQ(TitleEdit->text());
    if (const QList<QListWidgetItem*> chosen = Destinations->selectedItems(); !chosen.isEmpty())
        m.destination = FromQ(chosen.front()->text());
    m.target = FromQ(TargetEdit->text());
    m.name = FromQ(NameEdit->text());
    // The events are stored as attribute text built by EventAttributes.
    m.events = EventAttributes(Events);
    m.otherAttributes = otherAttributes_;
    return m;
}

bool TlienFrm::AcceptFields() {
    const ExternalLinkModel m = FieldsModel();
    // An empty address is refused before any file is checked.
    if (m.address.empty()) {
        services_.prompt.Message(kLinkAddressNeeded, MessageIcon::Warning);
        return false;
    }
    // When LinkTargetFile finds no file for the link, the source-file confirmation is skipped.
    const std::string file = LinkTargetFile(m);
    if (!file.empty() && !ConfirmSourceFile(services_.prompt, services_.documentName, file))
        return false;
    // A destination added in the preview goes into the target file; when it
    // cannot be written the link would lead nowhere, so the dialog stays.
    if (!SaveLinkTarget(preview_, services_.prompt))
        return false;
    // The address is remembered only after every check passed, so a refused OK adds nothing to the
    // history.
    RememberComboText(services_.history, m.address);
    model_ = m;
    return true;
}

} // namespace qm::ui
