// What a user sees first: the texts of small dialogs, the magnifier of the
// character bar, and the standard dialogs' language.
#include "dialogs/import_dialog.h"
#include "main/main_window.h"
#include "platform/french_translations.h"
#include "platform/icon_theme.h"
#include "settings/settings_store.h"
#include "textcommands/special_char_grid.h"

#include <QAction>
#include <QLibraryInfo>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>

#include <memory>
#include <vector>

using namespace qm;
using namespace qm::ui;

// Each private slot is one test case; the two magnifier slots pair a _data table, which supplies
// one row per case, with the body that reads those rows through QFETCH.
class AppearanceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void standardDialogsAndMenusSpeakFrench() {
        const QStringList loaded = InstallFrenchTranslations(*QCoreApplication::instance());
        QVERIFY(loaded.contains(QStringLiteral("qtbase")));
        QVERIFY(loaded.contains(QStringLiteral("qscintilla")));
        struct Text {
            const char* context;
            const char* english;
        };
        // A text counts as translated only when the lookup gives something non-empty that differs
        // from the English source, since an unanswered Qt lookup hands back the source text
        // itself.
        for (const Text text : {Text{"QColorDialog", "&Basic colors"}, Text{"QPrintDialog", "Print"},
                                Text{"QLineEdit", "&Undo"}, Text{"QPlatformTheme", "Cancel"},
                                Text{"QsciLexerHTML", "Unknown tag"}}) {
            const QString shown = QCoreApplication::translate(text.context, text.english);
            QVERIFY2(!shown.isEmpty() && shown != QString::fromLatin1(text.english), text.english);
        }
        // One exact wording checks the content of the loaded catalogue, not only that it was
        // loaded.
        QCOMPARE(QCoreApplication::translate("QLineEdit", "&Paste"), QStringLiteral("Co&ller"));
    }

    // Every text the print dialog asks for has a French translation, in
    // Qt's catalogue or in the program's own supplement; folders in file
    // lists are "Dossier".
    void printDialogAsksOnlyForTextsWithAFrenchTranslation() {
        InstallFrenchTranslations(*QCoreApplication::instance());
        // Loaded on its own and never installed, so it can answer the recorded texts without the
        // program's supplement mixing in.
        QTranslator catalogue;
        QVERIFY(catalogue.load(QLocale(QLocale::French), QStringLiteral("qtbase"),
                               QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        std::unique_ptr<QTranslator> supplement(NewFrenchSupplement(nullptr));
        struct Recorder : QTranslator {
            bool isEmpty() const override { return false; }
            QString translate(const char* context, const char* text, const char* disambiguation,
                              int n) const override {
                // A null disambiguation is kept as an empty string, so each record can be passed
                // back to the lookups below.
                asked.push_back({context, text, disambiguation ? disambiguation : "", n});
                return {};
            }
            struct Asked {
                QByteArray context, text, disambiguation;
                int n;
            };
            // Mutable because translate is a const override yet must log every request.
            mutable std::vector<Asked> asked;
        } recorder;
        // Installed last, the recorder is asked before the French translators; its empty answer
        // lets the lookup go on, so every text the dialog requests is logged.
        QCoreApplication::installTranslator(&recorder);
        {
            QPrinter printer;
            QPrintDialog dialog(&printer);
            dialog.show();
            // Lets pending events run, so the texts looked up while the dialog is shown are
            // recorded before it is destroyed.
            QCoreApplication::processEvents();
        }
        QCoreApplication::removeTranslator(&recorder);
        // With nothing recorded, the loop below would pass without checking anything.
        QVERIFY(!recorder.asked.empty());
        for (const auto& a : recorder.asked) {
            // Each text must be answered by Qt's catalogue or by the supplement; either one is
            // enough.
            const bool french =
                !catalogue.translate(a.context, a.text, a.disambiguation, a.n).isEmpty() ||
                !supplement->translate(a.context, a.text, a.disambiguation, a.n).isEmpty();
            QVERIFY2(french, (a.context + " / " + a.text).constData());
        }
        // The disambiguation picks one of the catalogue's entries for "Folder"; it must come out
        // as "Dossier".
        QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Folder",
                                             "All other platforms"),
                 QStringLiteral("Dossier"));
        QCOMPARE(QCoreApplication::translate("QPrintSettingsOutput", "Long side binding"),
                 QStringLiteral("Reliure sur le grand côté"));
    }

    void toolButtonsShowTheIconsTheirCommandsAreKnownBy() {
        QVERIFY(InstallIconTheme());
        MemorySettingsStore settings;
        TMainForm window(QStringLiteral(QM_SOURCE_DATA_DIR), settings);
        // Each pair gives an action's object name and the theme icon name it must carry.
        const std::pair<const char*, const char*> expected[] = {
            {"FileNewItem", "document-new"},
            {"FileOpenItem", "document-open"},
            {"SaveBtn", "document-save"},
            {"FileCloseItem", "document-close"},
            {"Proprits1", "document-print"},
            {"Couper1", "edit-cut"},
            {"CopierMenu", "edit-copy"},
            {"Coller1", "edit-paste"},
            {"Undo1", "edit-undo"},
            {"Refaire1", "edit-redo"},
            {"Contenu1", "help-contents"},
            {"Explorerbtn", "system-file-manager"},
            {"LancerNavigateur1", "internet-web-browser"},
            {"LancerIntBtn", "view-preview"},
            {"RechercherMenu", "edit-find"},
        };
        QStringList onBar;
        // Separators carry no command, so only real actions are gathered by name.
        for (QAction* action : window.ToolBar()->actions())
            if (!action->isSeparator()) onBar << action->objectName();
        for (const auto& [name, icon] : expected) {
            QVERIFY2(onBar.contains(QString::fromLatin1(name)), name);
            auto* action = window.findChild<QAction*>(QString::fromLatin1(name));
            QCOMPARE(action->icon().name(), QString::fromLatin1(icon));
            // An icon can keep its theme name even when no image is found; a non-null 22x22 pixmap
            // shows the installed set really holds the image.
            QVERIFY2(!action->icon().pixmap(22, 22).isNull(), icon); // the set holds it
        }
    }

    void withNoDocumentTheDocumentButtonsAreDisabledLikeTheirMenuItems() {
        MemorySettingsStore settings;
        TMainForm window(QStringLiteral(QM_SOURCE_DATA_DIR), settings);
        QToolBar* bar = window.ToolBar();
        QStringList enabled;
        for (QAction* action : bar->actions()) {
            if (action->isSeparator()) continue;
            QWidget* button = bar->widgetForAction(action);
            // Each toolbar button must follow the enabled state of its action, just as its menu
            // item does.
            QCOMPARE(button->isEnabled(), action->isEnabled());
            if (action->isEnabled()) enabled << action->objectName();
        }
        // Only what needs no document: new, open, the transfer program when
        // set (it is not here), help, the file manager, and new and open
        // project.
        enabled.sort();
        QCOMPARE(enabled, (QStringList{QStringLiteral("Contenu1"), QStringLiteral("Explorerbtn"),
                                       QStringLiteral("FileNewItem"),
                                       QStringLiteral("FileOpenItem"), QStringLiteral("NouvPrjBtn"),
                                       QStringLiteral("SpeedButton60")}));
    }

    void importDialogOffersItsPlacesWithAccents() {
        TImportFrm dialog;
        // Exact strings with accented capitals, so a wrongly encoded label fails here.
        QCOMPARE(dialog.places[0]->text(), QStringLiteral("À la position du curseur"));
        QCOMPARE(dialog.places[1]->text(), QStringLiteral("Au début du fichier"));
        QCOMPARE(dialog.places[2]->text(), QStringLiteral("À la fin du fichier"));
    }

    // The expected points fit centring over the cell with a 4-pixel gap: for (300,200) x is
    // 300+9-21=288 and y is 200-4-42=154; at the top y becomes 10+19+4=33, below the cell; at the
    // edges x is held at 0, or at 1000-42=958.
    void magnifierStaysWhollyOnTheScreen_data() {
        QTest::addColumn<QRect>("cell");
        QTest::addColumn<QPoint>("expected");
        // A 42x42 magnifier on a 1000x800 screen; cells of 19x19.
        QTest::newRow("room above") << QRect(300, 200, 19, 19) << QPoint(288, 154);
        QTest::newRow("bar at the top: below") << QRect(300, 10, 19, 19) << QPoint(288, 33);
        QTest::newRow("left edge") << QRect(0, 200, 19, 19) << QPoint(0, 154);
        QTest::newRow("right edge") << QRect(990, 200, 19, 19) << QPoint(958, 154);
    }

    void magnifierStaysWhollyOnTheScreen() {
        QFETCH(QRect, cell);
        QFETCH(QPoint, expected);
        const QRect screen(0, 0, 1000, 800);
        const QSize size(42, 42);
        // The screen is passed in, so the placement is checked without a real display of that
        // size.
        const QPoint place = MagnifierPosition(cell, size, screen);
        QCOMPARE(place, expected);
        // Whatever the row, the whole 42x42 rectangle must lie inside the screen.
        QVERIFY(screen.contains(QRect(place, size)));
        QVERIFY(!QRect(place, size).intersects(cell)); // the cell stays visible
    }
};

// Supplies main, builds the application object and runs every test slot of AppearanceTest in turn.
QTEST_MAIN(AppearanceTest)
#include "appearance_test.moc"
