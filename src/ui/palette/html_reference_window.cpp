/*
 * Builds the HTML reference tool window: a list of the reference's commands, a read-only box
 * showing the selected command's description, 26 letter buttons, and an insert button. The
 * reference is loaded in the constructor from the program folder, with the prompt passed to the
 * loader. Selection changes drive ShowDescription. Letter buttons and typed letters both go
 * through GoToLetter. A double-click, Enter and the button all go through Button1Click, which
 * writes the command into the document the callback returns and emits Inserted.
 */
#include "palette/html_reference_window.h"

#include "platform/qt_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qm::ui {

TTagFrm::TTagFrm(const QString& programFolder, Prompt& prompt, DocumentSource document,
                 QWidget* parent)
    : QWidget(parent, Qt::Tool), reference_(LoadHtmlReference(PathFromQ(programFolder), prompt)),
      document_(std::move(document)) {
    setObjectName(QStringLiteral("TTagFrm"));
    // Closing deletes the window, which a QPointer holding it then reads as null.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Les commandes HTML en bref"));

    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setRootIsDecorated(false);
    // Icon 1 marks an element with its end tag, icon 2 a single tag.
    const QIcon icons[] = {QIcon(), style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                           style()->standardIcon(QStyle::SP_FileIcon)};
    for (const HtmlReferenceEntry& entry : reference_.entries) {
        auto* item = new QTreeWidgetItem(TreeView1);
        item->setText(0, ToQ(entry.command));
        // entry.icon picks from the three-entry array, where 0 gives no icon.
        item->setIcon(0, icons[entry.icon]);
    }
    // The filter lets eventFilter see the list's keys before the list does.
    TreeView1->installEventFilter(this);

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    // The description box is capped at about four lines of text.
    RichEdit1->setMaximumHeight(RichEdit1->fontMetrics().height() * 4);

    auto* letters = new QGridLayout;
    letters->setSpacing(1);
    // The letters sit in two rows of 13: i = 15 ('P') goes to row 1, column 2.
    for (int i = 0; i < 26; ++i) {
        const char letter = static_cast<char>('A' + i);
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("ExplorerButton%1").arg(i + 1));
        button->setText(QString(QLatin1Char(letter)));
        button->setAutoRaise(true);
        letters->addWidget(button, i / 13, i % 13);
        connect(button, &QToolButton::clicked, this, [this, letter] { GoToLetter(letter); });
        ExplorerButtons[static_cast<std::size_t>(i)] = button;
    }

    Button1 = new QPushButton(QStringLiteral("Insérer"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setToolTip(QStringLiteral("Insérer la commande HTML"));
    StatusLine = new QLabel(ToQ(HtmlReferenceStatus(reference_.entries.size())), this);
    StatusLine->setObjectName(QStringLiteral("StatusLine"));
    StatusLine->setFrameShape(QFrame::StyledPanel);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(StatusLine, 1);
    bottom->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(letters);
    layout->addWidget(TreeView1, 1);
    layout->addWidget(RichEdit1);
    layout->addLayout(bottom);
    resize(sizeHint().width(), 420);

    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this] { ShowDescription(); });
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, [this] { Button1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // Setting the first item fires currentItemChanged through the connection made above, so the
    // description box starts filled; an empty list leaves it blank.
    if (TreeView1->topLevelItemCount() > 0)
        TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
}

// Returns the current item's row, or -1 when there is no current item.
int TTagFrm::Selected() const {
    QTreeWidgetItem* item = TreeView1->currentItem();
    return item ? TreeView1->indexOfTopLevelItem(item) : -1;
}

void TTagFrm::ShowDescription() {
    // A row of -1 clears the box.
    const int index = Selected();
    RichEdit1->setPlainText(
        index < 0 ? QString()
                  : ToQ(reference_.entries[static_cast<std::size_t>(index)].description));
}

void TTagFrm::GoToLetter(char letter) {
    // The target is worked out from the current row and the letter; a negative result leaves the
    // selection as it is. Focus goes back to the list either way, so keys keep reaching it after a
    // letter button is clicked.
    const int target = HtmlReferenceLetterTarget(reference_.entries, Selected(), letter);
    if (target >= 0)
        TreeView1->setCurrentItem(TreeView1->topLevelItem(target));
    TreeView1->setFocus();
}

// The list takes no typed text: a letter jumps as its button does, and
// Enter inserts the chosen command as a double click does.
bool TTagFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TreeView1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Button1Click();
            return true;
        }
        // Upper-casing makes 'p' and 'P' jump alike. A key held with Ctrl or Alt passes on, so
        // shortcuts keep working.
        const QString text = key->text().toUpper();
        if (text.size() == 1 && text[0] >= QLatin1Char('A') && text[0] <= QLatin1Char('Z') &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            GoToLetter(text[0].toLatin1());
            return true;
        }
        // Any other printable character is swallowed, so the list's own type-ahead search never
        // runs. Navigation keys have no printable text and pass through.
        if (!text.isEmpty() && text[0].isPrint())
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TTagFrm::Button1Click() {
    const int index = Selected();
    EditorDocument* document = document_ ? document_() : nullptr;
    // Nothing happens without a selection or without an active document.
    if (index < 0 || !document)
        return;
    InsertHtmlCommand(*document, reference_.entries[static_cast<std::size_t>(index)].command);
    Q_EMIT Inserted();
    // After inserting, the parent window is raised and activated so typing can continue there.
    if (QWidget* main = parentWidget()) {
        main->raise();
        main->activateWindow();
    }
}

} // namespace qm::ui
