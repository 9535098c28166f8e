#pragma once

// A main window for dialog tests: memory settings, a fake prompt, one
// untitled document holding a given text with no undo history, and a
// temporary program folder whose ref/, aide/, scripts/ and java/ are the
// source tree's, so that files the window writes beside the program
// (previews of untitled documents) never land in the source tree.

#include "dialogs/element_dialog.h"
#include "fake_documents.h"
#include "fake_platform.h"
#include "help/help_viewer.h"
#include "main/main_window.h"
#include "settings/settings_store.h"
#include "temp_folder.h"
#include "text/tag_reedit.h"
#include "textcommands/text_commands.h"

#include <QAction>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

#include <filesystem>
#include <string>
#include <vector>

namespace qm::test {

struct DialogProgramFolder {
    DialogProgramFolder() {
        for (const char* name : {"ref", "aide", "scripts", "java"})
            std::filesystem::create_directory_symlink(
                std::filesystem::path(QM_SOURCE_DATA_DIR) / name, folder.Path(name));
    }
    QString Path() const { return QString::fromStdString(folder.Path()); }
    TempFolder folder;
};

struct DialogWindow {
    explicit DialogWindow(const std::string& text) : form(program.Path(), store) {
        form.SetPrompt(&prompt);
        form.SetDocumentDialogs(&dialogs);
        dialogs.headFields.push_back(HeadFields{});
        form.Documents().NewDocument("SansNom.html");
        EditorDocument& doc = Doc();
        doc.Memo1().SetSelection(0, doc.Memo1().Length());
        doc.InsertMarkup(text, {}, UndoInsert, false, true);
        doc.ClearHistory();
        doc.Memo1().SetSelection(0, 0);
    }
    EditorDocument& Doc() { return *form.ActiveEditor(); }
    // Runs the main window's action of that object name.
    void Trigger(const char* action) {
        auto* item = form.findChild<QAction*>(QLatin1String(action));
        QVERIFY(item);
        item->trigger();
    }
    std::string Text() { return Doc().Memo1().Text(); }
    // The context menu's re-edit entry for `name` with the caret at `caret`.
    void Reedit(const char* name, int caret) {
        Doc().Memo1().SetSelection(caret, 0);
        ui::TextCommands& commands = *ui::TextCommands::Of(form);
        QVERIFY(Commande1Click(Doc(), commands.TagText(), commands.Registry(), name));
    }
    // One undo puts back the text, the caret and the selection, and is the
    // only step.
    void ExpectOneUndo(const std::string& before, int selStart, int selLength) {
        Doc().Undo();
        QCOMPARE(Text(), before);
        QCOMPARE(Doc().Memo1().SelStart(), selStart);
        QCOMPARE(Doc().Memo1().SelLength(), selLength);
        QVERIFY(!Doc().UndoPossible());
    }
    // The same where only the text matters.
    void ExpectOneUndo(const std::string& before) {
        Doc().Undo();
        QCOMPARE(Text(), before);
        QVERIFY(!Doc().UndoPossible());
    }
    // Undo goes back through `states`, newest first, and then no further.
    void ExpectUndoSteps(const std::vector<std::string>& states) {
        for (const std::string& state : states) {
            QVERIFY(Doc().UndoPossible());
            Doc().Undo();
            QCOMPARE(Text(), state);
        }
        QVERIFY(!Doc().UndoPossible());
    }

    DialogProgramFolder program;
    MemorySettingsStore store;
    FakePrompt prompt;
    FakeDocumentDialogs dialogs;
    ui::TMainForm form;
};

// The address of the page that the dialog's "Aide" button shows.
inline QString HelpPage(ui::ElementDialog& dialog) {
    dialog.AideBtn->click();
    return dialog.Help() ? dialog.Help()->Browser()->source().toString() : QString();
}

} // namespace qm::test
