/*
 * Builds and runs the internal link dialog's view: a tab for a new destination, a tab for the
 * document's existing anchors and an identifier page, bound to the internal link model.
 * LoadDocument fills the line list and the destination list from the active document, at
 * construction and again after the events dialog, which may have written into that document.
 * AcceptFields gathers the fields through FieldsModel and lets CheckInternalLink reject them with
 * a message. Only then does it store the model that Result() returns.
 */
#include "dialogs/internal_link_dialog.h"

#include "dialogs/link_dialog_parts.h"
#include "editor/editor_document.h"
#include "platform/prompt.h"
#include "platform/qt_text.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qm::ui {

TLienIntFrm::TLienIntFrm(Services services, const std::string& tagText, StartPage page,
                         QString programFolder, LinkDialogMode mode, QWidget* parent)
    : ElementDialog(QStringLiteral("Lien interne dans un document"), "lien-interne", true,
                    programFolder, parent),
      services_(std::move(services)), programFolder_(std::move(programFolder)) {
    setObjectName(QStringLiteral("TLienIntFrm"));
    OfferLinkEvents(Events);
    Pages = AddLinkPages(*this, mode);

    // Nouvelle destination
    auto* fresh = new QWidget(Pages);
    auto* freshLayout = new QVBoxLayout(fresh);
    auto* nameForm = new QFormLayout;
    NewNameEdit = new QLineEdit(fresh);
    NewNameEdit->setObjectName(QStringLiteral("NewNameEdit"));
    NewNameEdit->setMaxLength(kLinkTargetLimit);
    nameForm->addRow(QStringLiteral("Nom du nouveau lien:"), NewNameEdit);
    freshLayout->addLayout(nameForm);
    LinesLabel = new QLabel(QStringLiteral("CHOISIR LA LIGNE DE DESTINATION DU LIEN"), fresh);
    Lines = NewLineView(fresh, QStringLiteral("Lines"));
    Lines->setMinimumSize(420, 220);
    freshLayout->addWidget(LinesLabel);
    freshLayout->addWidget(Lines, 1);
    Pages->addTab(fresh, QStringLiteral("Nouvelle destination"));

    // Destination(s) existante(s)
    auto* existing = new QWidget(Pages);
    auto* existingLayout = new QVBoxLayout(existing);
    existingLayout->addWidget(new QLabel(QStringLiteral("DESTINATION(S) EXISTANTE(S)"), existing));
    Destinations = NewLineView(existing, QStringLiteral("Destinations"));
    Destinations->setFont(font());
    existingLayout->addWidget(Destinations, 1);
    Pages->addTab(existing, QStringLiteral("Destination(s) existante(s)"));

    NameEdit = AddIdentifierPage(Pages);

    // The line view is shown only while a new name is typed.
    const auto showLines = [this] {
        const bool named = !NewNameEdit->text().isEmpty();
        LinesLabel->setVisible(named);
        Lines->setVisible(named);
    };
    connect(NewNameEdit, &QLineEdit::textChanged, this, showLines);
    // Runs once now so that an empty name starts with the line view hidden; afterwards it runs on
    // each edit of the name.
    showLines();
    connect(this, &ElementDialog::ScriptRequested, this, [this] { ScriptBtnClick(); });

    // A re-read link always opens on the existing destinations, whatever page the caller asked
    // for; its destination is kept in reeditDestination_ so LoadDocument can select it even when
    // no anchor carries that name.
    if (!tagText.empty()) {
        const InternalLinkModel read = ReadInternalLink(tagText);
        reeditDestination_ = read.destination;
        NameEdit->setText(ToQ(read.identifier));
        Events.entries = read.events.entries;
        otherAttributes_ = read.otherAttributes;
        page = StartPage::Existing;
    }
    Pages->setCurrentIndex(page == StartPage::Existing ? 1 : 0);
    LoadDocument();
}

void TLienIntFrm::LoadDocument() {
    const EditorDocument* document = services_.document ? services_.document() : nullptr;
    // The old lines are moved out first so FollowChosenLine can map the selected row from the old
    // text onto the new lines; a result below 0 leaves no row selected after the reload.
    const std::vector<std::string> before = std::move(lines_);
    lines_ = document ? DocumentLinesForView(*document) : std::vector<std::string>{};
    const int chosenLine = Lines->selectedItems().isEmpty()
                               ? -1
                               : FollowChosenLine(before, lines_, Lines->currentRow());
    Lines->clear();
    for (const std::string& line : lines_)
        Lines->addItem(ToQ(line));
    if (chosenLine >= 0) {
        Lines->setCurrentRow(chosenLine);
        Lines->scrollToItem(Lines->currentItem());
    }

    // The destination to keep selected: the row chosen in the list if there is one, otherwise the
    // re-read tag's destination.
    std::string chosen = reeditDestination_;
    if (const auto selected = Destinations->selectedItems(); !selected.isEmpty())
        chosen = FromQ(selected.front()->text());
    // Anchors come from the memo's whole text, passed through ToProgramText first; with no
    // document both lists end up empty.
    destinations_ = document
                        ? DocumentDestinations(document->ToProgramText(document->Memo1().Text()))
                        : std::vector<std::string>{};
    Destinations->clear();
    // A re-edited link to a place that has no anchor (any more) keeps its
    // destination, so that OK on it changes nothing.
    std::vector<std::string> shown = destinations_;
    // Example: a re-read link to "haut" in a document whose anchors are "a" and "b" shows "a",
    // "b", "haut", with "haut" selected.
    if (!chosen.empty() && std::find(shown.begin(), shown.end(), chosen) == shown.end())
        shown.push_back(chosen);
    for (const std::string& destination : shown) {
        Destinations->addItem(ToQ(destination));
        if (destination == chosen)
            Destinations->setCurrentRow(Destinations->count() - 1);
    }
}

void TLienIntFrm::showEvent(QShowEvent* event) {
    ElementDialog::showEvent(event);
    // shown_ makes the warning below appear on the first show only, not when the dialog is shown
    // again.
    if (shown_)
        return;
    shown_ = true;
    // Warns only when the dialog opens on the second tab with no anchors and no re-read
    // destination, that is, when the list there is empty.
    if (Pages->currentIndex() == 1 && destinations_.empty() && reeditDestination_.empty())
        services_.prompt.Message(kNoDestinationInDocument, MessageIcon::Information);
}

void TLienIntFrm::ScriptBtnClick() {
    // Runs the events dialog over the shared Events entries, so changes made there are what
    // FieldsModel copies on OK.
    ShowLinkEvents(Events, services_.prompt, services_.document, programFolder_, this);
    // The function button may have written a script into the document.
    LoadDocument();
}

InternalLinkModel TLienIntFrm::FieldsModel() const {
    InternalLinkModel m;
    m.newName = FromQ(NewNameEdit->text());
    // With no selected row, m.line and m.destination are left as the model sets them by default.
    if (const auto chosen = Lines->selectedItems(); !chosen.isEmpty())
        m.line = Lines->row(chosen.front());
    if (const auto chosen = Destinations->selectedItems(); !chosen.isEmpty())
        m.destination = FromQ(chosen.front()->text());
    m.identifier = FromQ(NameEdit->text());
    m.events = Events;
    m.otherAttributes = otherAttributes_;
    return m;
}

bool TLienIntFrm::AcceptFields() {
    const InternalLinkModel m = FieldsModel();
    // The check gets destinations_, the document's own anchors, not the shown list that may have
    // the re-read destination appended.
    if (const LinkProblem* problem = CheckInternalLink(m, destinations_)) {
        services_.prompt.Message(problem->message, problem->icon);
        return false;
    }
    // model_ changes only when the check passes, so Result() keeps its earlier value after a
    // refused OK.
    model_ = m;
    return true;
}

} // namespace qm::ui
