/*
 * Builds the modeless find and replace dialog and connects its controls to SearchCommands. The
 * constructor builds two tab pages through MakePage, each with a find box, a replacement box and
 * two options, plus radio groups of its own. SetReplaceMode shows or hides the replacement widgets
 * and resizes the window. Button handlers read the fields of the page shown and call search_. They
 * store the typed texts in the combo histories through Remember, and after a match call
 * MatchSelected to move the dialog clear of the caret. Messages from the search go through
 * OverDialogPrompt, so their boxes open above this stay-on-top window.
 */
#include "search/search_dialog.h"

#include "app/help_topics.h"
#include "editor/editor_view.h"
#include "editor/scintilla_buffer.h"
#include "main/main_window.h"
#include "platform/qt_text.h"
#include "text/combo_history.h"
#include "textcommands/busy_conversion.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qm::ui {

namespace {

// Longest text the edit box of any combo accepts; MakeCombo applies it to every find and
// replacement box.
constexpr int kLongestSearchText = 256;

// Adds a titled group of radio buttons to the given row and returns their group. Buttons get ids
// 0, 1, ... in caption order, so callers compare checkedId() against these positions. The caption
// list must not be empty, since button(0) is used below.
QButtonGroup* RadioBox(QWidget* parent, QBoxLayout* into, const char* title,
                       std::initializer_list<const char*> captions) {
    auto* box = new QGroupBox(ToQ(title), parent);
    auto* layout = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    int id = 0;
    for (const char* caption : captions) {
        auto* radio = new QRadioButton(ToQ(caption), box);
        group->addButton(radio, id++);
        layout->addWidget(radio);
    }
    // One choice always starts selected, so checkedId() does not return -1 before the user acts.
    group->button(0)->setChecked(true);
    into->addWidget(box);
    return group;
}

// The edit box's own menu: cut, copy, paste and delete, enabled as usual.
void GiveEditMenu(QComboBox* combo) {
    QLineEdit* edit = combo->lineEdit();
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is built fresh on each request, so cut, copy and delete follow the selection at
    // that moment; paste stays enabled.
    QObject::connect(edit, &QLineEdit::customContextMenuRequested, edit, [edit](const QPoint& at) {
        QMenu menu;
        const bool selected = edit->hasSelectedText();
        menu.addAction(ToQ("Co&uper"), edit, &QLineEdit::cut)->setEnabled(selected);
        menu.addAction(ToQ("&Copier"), edit, &QLineEdit::copy)->setEnabled(selected);
        menu.addAction(ToQ("C&oller"), edit, &QLineEdit::paste);
        menu.addAction(ToQ("&Effacer"), edit, &QLineEdit::del)->setEnabled(selected);
        // exec blocks until the menu closes; the menu lives on the stack and is destroyed right
        // after.
        menu.exec(edit->mapToGlobal(at));
    });
}

} // namespace

// Both prompt calls are forwarded to whichever prompt Target picks at the time of the call.
void TRechercheFrm::OverDialogPrompt::Message(const std::string& text, MessageIcon icon) {
    Target().Message(text, icon);
}

Answer TRechercheFrm::OverDialogPrompt::Ask(const std::string& text, Buttons buttons,
                                            MessageIcon icon) {
    return Target().Ask(text, buttons, icon);
}

Prompt& TRechercheFrm::OverDialogPrompt::Target() {
    Prompt& windowPrompt = window_.CurrentPrompt();
    // When the main window's current prompt is a QtPrompt, the dialog's own boxes_, parented to
    // this dialog, are used instead; any other prompt is returned unchanged.
    return dynamic_cast<QtPrompt*>(&windowPrompt) ? boxes_ : windowPrompt;
}

// prompt_ is declared before search_, so it is already built when search_ receives a reference to
// it here; reordering those members would hand search_ an unbuilt prompt.
TRechercheFrm::TRechercheFrm(TMainForm& window)
    : QDialog(&window, Qt::Tool | Qt::WindowStaysOnTopHint), window_(window), prompt_(window, this),
      search_(window.Documents(), window.Project(), prompt_) {
    setObjectName(QStringLiteral("TRechercheFrm"));
    setModal(false);
    auto* layout = new QHBoxLayout(this);
    PageRecherche = new QTabWidget(this);
    PageRecherche->setObjectName(QStringLiteral("PageRecherche"));
    // Both pages must exist before the connect below and before SetReplaceMode at the end, which
    // use ComboBox1, ComboBox2, ComboBox4, the labels and Button5.
    Tab1Fichier = MakeCurrentPage();
    TabFichiers = MakeFilesPage();
    PageRecherche->addTab(Tab1Fichier, ToQ("Fichier courant"));
    PageRecherche->addTab(TabFichiers, ToQ("Rechercher dans des fichiers"));
    layout->addWidget(PageRecherche, 1);
    // The shared search text is what "Répéter encore" offers to search again.
    connect(ComboBox1, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { window_.Shared().searchText = FromQ(text); });

    auto* buttons = new QVBoxLayout;
    // Creates one button, stores it in the given member and stacks it in the right-hand column in
    // call order.
    const auto button = [&](QPushButton*& member, const char* name, const char* caption) {
        member = new QPushButton(ToQ(caption), this);
        member->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(member);
    };
    button(Button1, "Button1", "&Trouver");
    button(Button4, "Button4", "&Remplacer");
    button(Button5, "Button5", "Remplacer t&ous");
    button(Button2, "Button2", "&Fermer");
    button(Button3, "Button3", "&Aide");
    buttons->addStretch();
    layout->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, &window_, [this] { window_.ShowHelp(DialogHelp("143")); });
    // Starts in find mode, which hides the replacement rows and sizes the window to match.
    SetReplaceMode(false);
}

QComboBox* TRechercheFrm::MakeCombo(QWidget* page) {
    auto* combo = new QComboBox(page);
    combo->setEditable(true);
    // NoInsert stops Enter from adding the typed text as an item; the history is kept only by
    // Remember, after a successful search.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->lineEdit()->setMaxLength(kLongestSearchText);
    combo->setMinimumWidth(240);
    GiveEditMenu(combo);
    // A changed text begins a new walk round the document.
    connect(combo, &QComboBox::editTextChanged, this, [this] { search_.state.SearchStart = -1; });
    return combo;
}

QHBoxLayout* TRechercheFrm::MakePage(QWidget* page, QComboBox*& find, QComboBox*& replacement,
                                     QLabel*& replacementLabel, QCheckBox*& matchCase,
                                     QCheckBox*& wholeWord) {
    // Both pages share this layout: find and replacement rows in a grid, then a row holding the
    // options box. The row is returned so each page appends its own radio groups to its right.
    auto* layout = new QVBoxLayout(page);
    auto* grid = new QGridLayout;
    find = MakeCombo(page);
    replacement = MakeCombo(page);
    grid->addWidget(new QLabel(ToQ("Texte \xe0 trouver:"), page), 0, 0);
    grid->addWidget(find, 0, 1);
    // The label is handed back through the out parameter so SetReplaceMode can hide it together
    // with the replacement box.
    replacementLabel = new QLabel(ToQ("Texte \xe0 remplacer:"), page);
    grid->addWidget(replacementLabel, 1, 0);
    grid->addWidget(replacement, 1, 1);
    layout->addLayout(grid);

    auto* row = new QHBoxLayout;
    auto* options = new QGroupBox(ToQ("Options"), page);
    auto* optionsLayout = new QVBoxLayout(options);
    matchCase = new QCheckBox(ToQ("Distinction des majuscules/minuscules"), options);
    wholeWord = new QCheckBox(ToQ("Mot au complet seulement"), options);
    optionsLayout->addWidget(matchCase);
    optionsLayout->addWidget(wholeWord);
    row->addWidget(options);
    layout->addLayout(row);
    return row;
}

QWidget* TRechercheFrm::MakeCurrentPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Tab1Fichier"));
    QHBoxLayout* row = MakePage(page, ComboBox1, ComboBox2, replaceLabel1_, CheckBox1, CheckBox2);
    // Id 0 of each group is its first caption; the handlers treat direction id 0 as fromStart and
    // scope id 1 as inSelection.
    RadioGroup1 = RadioBox(page, row, "Direction", {"Du d\xe9""but", "Vers le bas"});
    RadioEtendue = RadioBox(page, row, "\xc9tendue", {"Globalement", "S\xe9lection"});
    return page;
}

QWidget* TRechercheFrm::MakeFilesPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabFichiers"));
    QHBoxLayout* row = MakePage(page, ComboBox3, ComboBox4, replaceLabel3_, CheckBox3, CheckBox4);
    // FilesScope maps id 1 to SearchScope::ProjectDocuments and any other id to OpenDocuments.
    RadioTypeRecherche = RadioBox(page, row, "Type de recherche",
                                  {"Dans tous les fichiers ouverts",
                                   "Dans tous les fichiers ouverts du projet"});
    return page;
}

void TRechercheFrm::SetReplaceMode(bool on) {
    replaceMode_ = on;
    // The replacement boxes and labels of both pages, and Button5, are shown only in replace mode.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ComboBox2, ComboBox4, replaceLabel1_, replaceLabel3_, Button5})
        widget->setVisible(on);
    setWindowTitle(ToQ(on ? "Remplacer" : "Rechercher"));
    PageRecherche->setTabText(1, ToQ(on ? "Remplacer dans des fichiers"
                                        : "Rechercher dans des fichiers"));
    // The default button follows the mode, so Enter runs Trouver while finding and Remplacer while
    // replacing.
    Button1->setDefault(!on);
    Button4->setDefault(on);
    // Find mode has one row fewer: the window loses the strip it left. The
    // pages' layouts are brought up to date first, the hidden one included,
    // or the tabs would still ask for the replace row's height.
    for (int i = 0; i < PageRecherche->count(); ++i) {
        QWidget* page = PageRecherche->widget(i);
        page->layout()->invalidate();
        page->layout()->activate();
        page->updateGeometry();
    }
    PageRecherche->updateGeometry();
    layout()->invalidate();
    layout()->activate();
    // Width is kept; only the height takes the new size hint.
    resize(width(), sizeHint().height());
}

void TRechercheFrm::ShowFor(bool replaceMode) {
    SetReplaceMode(replaceMode);
    // Resetting SearchStart makes the next search begin a new walk instead of continuing the
    // previous one.
    search_.state.SearchStart = -1;
    show();
    raise();
    activateWindow();
    // The tab is not reset, so the focused find box belongs to whichever page was current at the
    // last use.
    QComboBox* findBox = OnFilesPage() ? ComboBox3 : ComboBox1;
    findBox->setFocus();
    // Selecting the whole text lets the user type over the previous search at once.
    findBox->lineEdit()->selectAll();
}

// Always the current-document page's box, whichever page is shown.
QString TRechercheFrm::FindText() const { return ComboBox1->currentText(); }

bool TRechercheFrm::OnFilesPage() const { return PageRecherche->currentIndex() == 1; }

SearchFields TRechercheFrm::CurrentFields() const {
    return {FromQ(ComboBox1->currentText()), FromQ(ComboBox2->currentText()),
            {CheckBox1->isChecked(), CheckBox2->isChecked()}};
}

SearchFields TRechercheFrm::FilesFields() const {
    return {FromQ(ComboBox3->currentText()), FromQ(ComboBox4->currentText()),
            {CheckBox3->isChecked(), CheckBox4->isChecked()}};
}

SearchScope TRechercheFrm::FilesScope() const {
    return RadioTypeRecherche->checkedId() == 1 ? SearchScope::ProjectDocuments
                                                : SearchScope::OpenDocuments;
}

void TRechercheFrm::Remember(QComboBox* box) {
    std::vector<std::string> history;
    // The history is copied out of the box in item order, updated with the current text by
    // RememberComboText, then written back.
    for (int i = 0; i < box->count(); ++i) history.push_back(box->itemText(i).toStdString());
    const QString text = box->currentText();
    RememberComboText(history, text.toStdString());
    // Signals are blocked while the items are rebuilt. clear() and addItem change the edit text,
    // which would otherwise reset SearchStart through MakeCombo's handler and, for ComboBox1,
    // overwrite the shared search text.
    const QSignalBlocker blocker(box);
    box->clear();
    for (const std::string& entry : history) box->addItem(QString::fromStdString(entry));
    // clear() emptied the edit text, so the typed text is put back.
    box->setEditText(text);
}

void TRechercheFrm::Button1Click() {
    const bool fromStart = RadioGroup1->checkedId() == 0;
    const bool inSelection = RadioEtendue->checkedId() == 1;
    if (!OnFilesPage()) {
        // Only a successful search records the find text in the history; a miss leaves the history
        // as it was.
        if (search_.Find(CurrentFields(), fromStart, inSelection).found) {
            Remember(ComboBox1);
            MatchSelected(false, ComboBox1);
        }
    } else if (search_.FindInFiles(FilesFields(), FilesScope()).found) {
        Remember(ComboBox3);
        MatchSelected(false, ComboBox3);
    }
}

void TRechercheFrm::Button4Click() {
    // In find mode the first press only switches to replace mode and focuses the replacement box;
    // nothing is replaced until the next press.
    if (!replaceMode_) {
        SetReplaceMode(true);
        (OnFilesPage() ? ComboBox4 : ComboBox2)->setFocus();
        return;
    }
    // Captured before the replace, so the state update goes to the document that was active when
    // the command began.
    const int before = window_.Documents().ActiveIndex();
    SearchOutcome outcome;
    QComboBox* replacementBox = OnFilesPage() ? ComboBox4 : ComboBox2;
    if (!OnFilesPage())
        outcome = search_.Replace(CurrentFields(), RadioGroup1->checkedId() == 0,
                                  RadioEtendue->checkedId() == 1);
    else
        outcome = search_.ReplaceInFiles(FilesFields(), FilesScope());
    if (outcome.replaced) {
        // The replacement text enters the history only when something was replaced.
        Remember(replacementBox);
        window_.DocumentStateChanged(before);
    }
    // The focus returns to the replacement box, not the find box, so it can be edited before the
    // next replace.
    if (outcome.found) MatchSelected(false, replacementBox);
    window_.UpdateCommandStates();
}

void TRechercheFrm::Button5Click() {
    const bool files = OnFilesPage();
    QComboBox* findBox = files ? ComboBox3 : ComboBox1;
    // An empty find text does nothing, and nothing is added to either history.
    if (findBox->currentText().isEmpty()) return;
    Remember(findBox);
    Remember(files ? ComboBox4 : ComboBox2);
    // While the replace runs, the guard keeps the window busy and holds input back. Its destructor
    // clears the busy state when the function returns, even if End is never reached.
    BusyConversion progress(window_.Shared().progress, [this](bool busy) { window_.SetBusy(busy); });
    const std::vector<int> changed =
        files ? search_.ReplaceAll(FilesFields(), FilesScope(), true, &progress)
              : search_.ReplaceAll(CurrentFields(), SearchScope::ActiveDocument,
                                   RadioGroup1->checkedId() == 0, &progress);
    // Each document index the replace reported as changed is refreshed, then wrap, margins and
    // command states.
    DocumentsChanged(changed);
}

void TRechercheFrm::Button2Click() {
    // Closing only hides the window, so its texts, options and histories remain for the next
    // ShowFor.
    hide();
    FocusDocument();
}

void TRechercheFrm::RepeatSearch() {
    // After a replacement, only the document active before the repeat is refreshed.
    const std::vector<int> before{window_.Documents().ActiveIndex()};
    // Uses the current-document page's fields and options whichever page is shown; in replace mode
    // the repeat also replaces.
    const SearchOutcome outcome = search_.Repeat(CurrentFields(), replaceMode_,
                                                 RadioGroup1->checkedId() == 0,
                                                 RadioEtendue->checkedId() == 1);
    if (outcome.replaced) DocumentsChanged(before);
    // keepPlace is true: F3 leaves the window where it is, and no box takes the focus.
    if (outcome.found) MatchSelected(true, nullptr);
}

void TRechercheFrm::DocumentsChanged(const std::vector<int>& changed) {
    for (const int index : changed) window_.DocumentStateChanged(index);
    window_.ApplyWrapAndMargins();
    window_.UpdateCommandStates();
}

void TRechercheFrm::MatchSelected(bool keepPlace, QComboBox* focusBox) {
    window_.ShowCaretPosition();
    if (!keepPlace) {
        // The main window is raised first and the dialog after it, so the dialog stays in front
        // once it has moved.
        window_.raise();
        MoveAwayFromCaret();
        raise();
    }
    if (focusBox) focusBox->setFocus();
}

void TRechercheFrm::MoveAwayFromCaret() {
    DocumentWindow* doc = window_.Documents().Active();
    auto* buffer = doc ? dynamic_cast<ScintillaBuffer*>(doc->buffer.get()) : nullptr;
    EditorView* view = buffer ? buffer->View() : nullptr;
    // Nothing moves unless the active document has a Scintilla view and this window is visible.
    if (!view || !isVisible()) return;
    // The caret is scrolled into view first, so its y position is measured inside the viewport.
    view->ensureCursorVisible();
    const long caret = view->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const long y = view->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, caret);
    // Example: a viewport 440 pixels high gives a threshold of (440 - 40) / 2 = 200, so a caret at
    // y = 120 counts as upper half and one at y = 250 does not.
    const bool upperHalf = y < (view->viewport()->height() - 40) / 2;
    // Against the main window's bottom edge when the match is high up,
    // against its top edge otherwise, two pixels inside.
    const QRect main = window_.frameGeometry();
    // Example: main frame top 100, bottom 800, dialog frame height 300. The upper half gives top =
    // 800 - 300 - 2 = 498, otherwise 102. Only the vertical position changes.
    const int top = upperHalf ? main.bottom() - frameGeometry().height() - 2 : main.top() + 2;
    move(pos().x(), top);
}

void TRechercheFrm::FocusDocument() {
    DocumentWindow* doc = window_.Documents().Active();
    auto* buffer = doc ? dynamic_cast<ScintillaBuffer*>(doc->buffer.get()) : nullptr;
    if (buffer && buffer->View()) {
        // The main window is activated before the view takes the focus, since this dialog is a
        // separate top-level window.
        window_.activateWindow();
        buffer->View()->setFocus();
    }
}

} // namespace qm::ui
