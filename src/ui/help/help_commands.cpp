/*
 * Adds the main window's help commands and routes help requests. The constructor creates the
 * what's-this action for the menu and tool bar, and inserts it and the help pages into the Help
 * menu. It then installs itself as an event filter for the whole application. Entering what's-this
 * mode first refreshes the texts of the tool bar actions, status panels and tabs. The filter opens
 * a help topic from an "aide:" link in a what's-this text, and answers plain F1 in other windows
 * with the page registered for that window's object name.
 */
#include "help/help_commands.h"

#include "app/help_topics.h"
#include "app/whats_this.h"
#include "help/help_viewer.h"
#include "main/main_window.h"
#include "platform/icon_theme.h"
#include "platform/qt_text.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QWhatsThis>
#include <QWhatsThisClickedEvent>

namespace qm::ui {

namespace {

// The prefix of the what's-this links that open a help topic; the rest of the link is the topic.
constexpr auto kHelpLink = QLatin1String("aide:");

// An entry with no title means the name has no help, and gives an empty string.
QString WhatsThisOf(std::string_view objectName) {
    const WhatsThis help = MainWindowWhatsThis(objectName);
    return help.title.empty() ? QString() : ToQ(WhatsThisHtml(help.title, help.text));
}

} // namespace

HelpCommands::HelpCommands(TMainForm& window) : QObject(&window), window_(window) {
    setObjectName(QStringLiteral("HelpCommands"));
    MnuWhatisit = new QAction(CommandIcon("help-whatsthis"),
                              QStringLiteral("&Qu'est-ce que c'est ?"), &window_);
    MnuWhatisit->setObjectName(QStringLiteral("MnuWhatisit"));
    MnuWhatisit->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
    connect(MnuWhatisit, &QAction::triggered, this, [this] { WhatsThisClick(); });
    window_.addAction(MnuWhatisit);
    CaptionBtnHelp = new QAction(CommandIcon("help-whatsthis"),
                                 QStringLiteral("Qu'est-ce que c'est ?"), &window_);
    CaptionBtnHelp->setObjectName(QStringLiteral("CaptionBtnHelp"));
    connect(CaptionBtnHelp, &QAction::triggered, this, [this] { WhatsThisClick(); });
    window_.ToolBar()->addAction(CaptionBtnHelp);

    QMenu* help = window_.MenuNamed(QStringLiteral("Help1"));
    const QList<QAction*> items = help->actions();
    // If Aidesurlacommande1 is not in the menu, indexOf gives -1 and the insertion point becomes
    // the first item. If it is the last item, value gives null and insertAction appends.
    QAction* afterCommandHelp = items.value(items.indexOf(window_.Aidesurlacommande1) + 1);
    help->insertAction(afterCommandHelp, MnuWhatisit);
    help->insertSeparator(afterCommandHelp);
    // Each page is inserted before the same item, so the pages follow the what's-this entry and
    // its separator in table order.
    for (const HelpMenuPage& page : HelpMenuPages()) {
        auto* item = new QAction(ToQ(page.caption), &window_);
        item->setObjectName(ToQ(page.menuItem));
        connect(item, &QAction::triggered, this,
                [this, topic = std::string(page.page)] { window_.ShowHelp(DialogHelp(topic)); });
        help->insertAction(afterCommandHelp, item);
    }
    // Filtering the whole application catches F1 presses and what's-this link clicks in every
    // window, dialogs included.
    qApp->installEventFilter(this);
}

void HelpCommands::ApplyWhatsThisTexts() {
    // A tool bar action without a text keeps any it had. Status panels and tabs are overwritten,
    // possibly with an empty text.
    for (QAction* action : window_.ToolBar()->actions()) {
        const QString text = WhatsThisOf(action->objectName().toStdString());
        if (!text.isEmpty())
            action->setWhatsThis(text);
    }
    // Four status panels are looked up, and any that is missing is skipped.
    for (int i = 0; i < 4; ++i)
        if (QLabel* panel = window_.StatusPanel(i))
            panel->setWhatsThis(WhatsThisOf(panel->objectName().toStdString()));
    window_.Tabs()->setWhatsThis(WhatsThisOf("TabSet2"));
}

void HelpCommands::WhatsThisClick() {
    // The texts are applied just before the mode starts, so they are current whenever it begins.
    ApplyWhatsThisTexts();
    QWhatsThis::enterWhatsThisMode();
}

// Returns false when the window has no page, which lets the F1 event go on to its normal handlers.
bool HelpCommands::ShowWindowPage(QWidget* window) {
    const std::string_view page = WindowHelpPage(window->objectName().toStdString());
    if (page.empty())
        return false;
    ShowTopicOver(window, window_.ProgramFolder(), page);
    return true;
}

bool HelpCommands::eventFilter(QObject* watched, QEvent* event) {
    // A link of a what's-this text ("Voir l'aide" of a palette button).
    if (event->type() == QEvent::WhatsThisClicked) {
        const QString href = static_cast<QWhatsThisClickedEvent*>(event)->href();
        if (href.startsWith(kHelpLink)) {
            window_.ShowHelp(DialogHelp(FromQ(href.mid(kHelpLink.size()))));
            return true;
        }
    }
    // Only an unmodified F1 sent to a widget counts. The main window itself is passed over here.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier && watched->isWidgetType()) {
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (window != &window_ && ShowWindowPage(window))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

HelpCommands& InstallHelpCommands(TMainForm& window) {
    // The commands are parented to the window, which owns and deletes them.
    return *new HelpCommands(window);
}

} // namespace qm::ui
