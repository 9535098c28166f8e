/*
 * Shows the JavaScript reference in a tool window: a version box and mode buttons above a tree of
 * objects and a list of the selected object's members, with a status line. ScriptReferenceState
 * holds the loaded version, the tree and the mode. The window rebuilds the tree when the version
 * changes and refills the member list when the selection or the mode changes. Insert builds a path
 * from the selected node and member and writes it into the document returned by the callback, so
 * the button is enabled only while that callback returns a document.
 */
#include "scripting/script_reference_window.h"

#include "platform/qt_text.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <vector>

namespace qm::ui {

namespace {

// Each tree item stores its node's index here. Items are made in node order, so the value equals
// the node's position in state_.Tree().nodes.
constexpr int kNodeRole = Qt::UserRole + 1;

// The hourglass while a reference file is read.
struct BusyCursor {
    // The destructor restores the cursor, so the early return in LoadTree cannot leave the
    // hourglass showing.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

TScriptFrm::TScriptFrm(const QString& programFolder, Prompt& prompt, DocumentSource document,
                       QWidget* parent)
    : QWidget(parent, Qt::Tool), state_(PathFromQ(programFolder), prompt),
      document_(std::move(document)) {
    setObjectName(QStringLiteral("TScriptFrm"));
    // The window deletes itself when closed, and the QPointer held by ScriptCommands then reads as
    // null.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Objets, méthodes et événements Javascript"));

    VersionBox = new QComboBox(this);
    VersionBox->addItems({QStringLiteral("JavaScript 1.0/JScript 1.0"),
                          QStringLiteral("JavaScript 1.1"), QStringLiteral("JavaScript 1.2")});
    MethodesBtn = new QPushButton(QStringLiteral("Méthodes"), this);
    EvenementsBtn = new QPushButton(QStringLiteral("Evénements"), this);
    InsererBtn = new QPushButton(QStringLiteral("Insérer"), this);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("Version:"), this));
    bar->addWidget(VersionBox);
    bar->addWidget(MethodesBtn);
    bar->addWidget(EvenementsBtn);
    bar->addStretch(1);
    bar->addWidget(InsererBtn);

    ObjectTree = new QTreeWidget(this);
    ObjectTree->setHeaderHidden(true);
    MemberList = new QListWidget(this);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(ObjectTree);
    splitter->addWidget(MemberList);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(splitter, 1);
    layout->addWidget(StatusBar1);
    resize(560, 380);

    connect(VersionBox, &QComboBox::activated, this, [this] {
        LoadTree();
        ObjectTree->setFocus();
    });
    connect(MethodesBtn, &QPushButton::clicked, this,
            [this] { SetMode(ScriptReferenceState::Mode::Methods); });
    connect(EvenementsBtn, &QPushButton::clicked, this,
            [this] { SetMode(ScriptReferenceState::Mode::Events); });
    connect(InsererBtn, &QPushButton::clicked, this, [this] { InsererBtnClick(); });
    connect(ObjectTree, &QTreeWidget::currentItemChanged, this, [this] { FillList(); });
    connect(MemberList, &QListWidget::itemDoubleClicked, this, [this] { InsererBtnClick(); });
    // The mode is set before the first tree load, so the first list shows methods and ShowMode
    // underlines that button.
    state_.SetMode(ScriptReferenceState::Mode::Methods);
    ShowMode();
    LoadTree();
    UpdateInsertState();
}

void TScriptFrm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ObjectTree->setFocus();
    // Selecting the first object fills the list through currentItemChanged.
    if (!ObjectTree->currentItem() && ObjectTree->topLevelItemCount() > 0)
        ObjectTree->setCurrentItem(ObjectTree->topLevelItem(0));
}

void TScriptFrm::UpdateInsertState() {
    InsererBtn->setEnabled(document_ && document_() != nullptr);
}

void TScriptFrm::LoadTree() {
    BusyCursor busy;
    // When a version fails to load, the box goes back to the index of the version state_ still
    // holds, which keeps it in step with the tree shown.
    if (!state_.LoadVersion(VersionBox->currentIndex())) {
        // The tree on screen stays, and the list shows its version again.
        VersionBox->setCurrentIndex(state_.Version());
        return;
    }
    {
        // The list is filled once, after the tree, so that a member file
        // that cannot be read is reported once.
        const QSignalBlocker quiet(ObjectTree);
        ObjectTree->clear();
        std::vector<QTreeWidgetItem*> items;
        for (const ScriptObjectNode& node : state_.Tree().nodes) {
            // Each parent must come before its children in nodes, since a child looks up its
            // parent in items, which holds only items already made.
            auto* item = node.parent < 0 ? new QTreeWidgetItem(ObjectTree)
                                         : new QTreeWidgetItem(items[node.parent]);
            item->setText(0, ToQ(node.text));
            // The stored index is items.size() before the push, which is the node's own position.
            item->setData(0, kNodeRole, static_cast<int>(items.size()));
            items.push_back(item);
        }
        if (!items.empty())
            ObjectTree->setCurrentItem(items.front());
    }
    // FillList runs once the block has ended, for the item made current above.
    FillList();
}

void TScriptFrm::SetMode(ScriptReferenceState::Mode mode) {
    state_.SetMode(mode);
    ShowMode();
    ObjectTree->setFocus();
    FillList();
}

void TScriptFrm::ShowMode() {
    // The chosen mode's caption is underlined.
    const bool methods = state_.CurrentMode() == ScriptReferenceState::Mode::Methods;
    for (QPushButton* button : {MethodesBtn, EvenementsBtn}) {
        QFont font = button->font();
        // The methods button is underlined when methods is the mode, and the events button
        // otherwise.
        font.setUnderline((button == MethodesBtn) == methods);
        button->setFont(font);
    }
}

int TScriptFrm::SelectedNode() const {
    const QTreeWidgetItem* item = ObjectTree ? ObjectTree->currentItem() : nullptr;
    // -1 when no item is current. state_.Members receives it, and InsererBtnClick treats it as
    // nothing to insert.
    return item ? item->data(0, kNodeRole).toInt() : -1;
}

void TScriptFrm::FillList() {
    if (!MemberList)
        return;
    MemberList->clear();
    for (const std::string& member : state_.Members(SelectedNode()))
        MemberList->addItem(ToQ(member));
    // The status text is built from the number of members just listed.
    StatusBar1->showMessage(ToQ(state_.StatusText(MemberList->count())));
}

void TScriptFrm::InsererBtnClick() {
    const int node = SelectedNode();
    EditorDocument* document = document_ ? document_() : nullptr;
    // With no node or no document nothing is inserted, and the button state is rechecked so it
    // turns off once the document has gone.
    if (node < 0 || !document) {
        UpdateInsertState();
        return;
    }
    const QListWidgetItem* member = MemberList->currentItem();
    // With no member selected, an empty member name is passed along with the node.
    const std::string text = ScriptReferencePath(state_.Tree(), node,
                                                 member ? FromQ(member->text()) : std::string());
    InsertScriptReference(*document, text);
    // Focus returns to the tree so keyboard browsing can continue after an insert.
    ObjectTree->setFocus();
}

} // namespace qm::ui
