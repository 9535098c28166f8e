// The chooser window over a real temporary folder: what the list shows for
// a type, a pattern and a text; what OK gives back in open and save modes;
// where Enter in the name box leads; and the folder operations, with their
// questions answered by a fake prompt.

#include "fake_platform.h"
#include "filechooser/file_man_frm.h"
#include "platform/qt_clock.h"
#include "temp_folder.h"
#include "base/cp1252.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QtTest>

#include <filesystem>
#include <memory>

using namespace qm;
using namespace qm::ui;

namespace {

// A folder with documents of several types, a picture and a sub-folder.
struct Files {
    Files() {
        folder.Write("a.html", "<p>\r\n<TABLE BORDER=1>\r\n");
        folder.Write("b.htm", "<p>nothing here</p>");
        folder.Write("c.css", "p { color: red }");
        folder.Write("table.gif", "GIF89a");
        folder.Write("notes.txt", "some notes");
        std::filesystem::create_directory(folder.Path("sub"));
        folder.Write("sub/inner.html", "<p>inner</p>");
    }
    QString Path(const char* name = "") const { return QString::fromStdString(folder.Path(name)); }
    test::TempFolder folder;
};

struct Window {
    Window(const Files& files, FileChooserMode mode)
        : frm(mode, ChooserFolders{files.folder.Path(), files.folder.Path(), {}, {}}, prompt,
              clock) {}

    QStringList Listed() const {
        QStringList names;
        for (const QString& path : frm.ListedPaths())
            names << QFileInfo(path).fileName();
        return names;
    }
    void Select(const QStringList& names) {
        QItemSelectionModel* selection = frm.FileList->selectionModel();
        selection->clearSelection();
        const QStringList listed = Listed();
        for (const QString& name : names) {
            const int row = int(listed.indexOf(name));
            QVERIFY2(row >= 0, qPrintable(name));
            // As a click in the list view does: the name column only.
            selection->select(frm.FileList->model()->index(row, 0), QItemSelectionModel::Select);
        }
    }
    void PressEnterInNameBox() { QTest::keyClick(frm.NameBox->lineEdit(), Qt::Key_Return); }

    test::FakePrompt prompt;
    QtClock clock;
    TFileManFrm frm;
};

std::string Utf8(const std::string& cp1252) {
    return Cp1252ToUtf8(cp1252);
}

} // namespace

// Stands for the desktop's programs: records what it is asked to open.
class DesktopPrograms : public QObject {
    Q_OBJECT
  public Q_SLOTS:
    void Open(const QUrl& url) { opened << url.toLocalFile(); }

  public:
    QStringList opened;
};

class FileChooserTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void ListingFollowsTypePatternAndText_data();
    void ListingFollowsTypePatternAndText();
    void OkInOpenModesTakesTheSelection();
    void SaveModesCompleteTheTypedName();
    void EnterInNameBoxMovesBetweenFolders();
    void NewFolderIsCreatedOnce();
    void ClickWritesTheNamesAndEnterChoosesThem();
    void NewFolderWaitsForItsNameAndF2Renames();
    void DoubleClickInTheFileManagerOpensTheFile();
    void ShiftDeleteRemovesOnlyAfterYes();
};

void FileChooserTest::ListingFollowsTypePatternAndText_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("listed");
    // Mode 1 lists the HTML types first; index 4 is CSS, 7 all files.
    QTest::newRow("first type") << 0 << ""
                                << "" << QStringList{"sub", "a.html", "b.htm"};
    QTest::newRow("css type") << 4 << ""
                              << "" << QStringList{"sub", "c.css"};
    QTest::newRow("all files") << 7 << ""
                               << "" << QStringList{"sub",   "a.html",    "b.htm",
                                                    "c.css", "notes.txt", "table.gif"};
    QTest::newRow("typed patterns beat the type")
        << 0 << "*.GIF;*.txt"
        << "" << QStringList{"sub", "notes.txt", "table.gif"};
    QTest::newRow("question mark takes one character")
        << 7 << "?.htm*"
        << "" << QStringList{"sub", "a.html", "b.htm"};
    // By name for the picture, by a line of the file (any case) for pages.
    QTest::newRow("text in name or line") << 7 << ""
                                          << "table" << QStringList{"sub", "a.html", "table.gif"};
}

void FileChooserTest::ListingFollowsTypePatternAndText() {
    QFETCH(int, type);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QStringList, listed);
    Files files;
    Window w(files, FileChooserMode::OpenDocument);
    w.frm.TypeBox->setCurrentIndex(type);
    w.frm.TextBox->setText(text);
    w.frm.SetNameText(typed);
    w.frm.FindNowBtnClick();
    QCOMPARE(w.Listed(), listed);
    QCOMPARE(w.frm.ListFolder(), files.Path());
    // "Nouvelle rech." forgets the text but keeps the type and the pattern.
    if (!text.isEmpty()) {
        w.frm.NewSearchBtnClick();
        QVERIFY(w.frm.TextBox->text().isEmpty());
        QVERIFY(w.Listed().contains("c.css"));
    }
}

void FileChooserTest::OkInOpenModesTakesTheSelection() {
    Files files;
    {
        // Mode 0: every selected file, in list order, and the remembered folder.
        Window w(files, FileChooserMode::OpenDocuments);
        w.Select({"b.htm", "sub", "a.html"});
        // A drag from the list carries the items as file addresses.
        const std::unique_ptr<QMimeData> drag(
            w.frm.FileList->model()->mimeData(w.frm.FileList->selectionModel()->selectedIndexes()));
        QCOMPARE(drag->urls().size(), 3);
        QCOMPARE(drag->urls().front().toLocalFile(), files.Path("sub"));
        w.frm.OkBtnClick();
        QCOMPARE(w.frm.result(), int(QDialog::Accepted));
        const std::vector<std::string> expected{files.folder.Path("a.html"),
                                                files.folder.Path("b.htm")};
        QCOMPARE(w.frm.Result().chosenFiles, expected);
        QCOMPARE(w.frm.Result().lastDocumentFolder.value_or(""), files.folder.Path());
    }
    {
        Window w(files, FileChooserMode::OpenDocument);
        w.Select({"b.htm"});
        w.frm.OkBtnClick();
        QCOMPARE(w.frm.Result().nameText, files.folder.Path("b.htm"));
    }
    {
        // A folder selected and nothing typed chooses nothing: the window stays.
        Window w(files, FileChooserMode::Picture);
        w.frm.TypeBox->setCurrentIndex(w.frm.TypeBox->count() - 1);
        w.Select({"sub"});
        w.frm.OkBtnClick();
        QCOMPARE(w.frm.result(), int(QDialog::Rejected));
        QCOMPARE(w.frm.Result().action, OkAction::StayOpen);
    }
}

void FileChooserTest::SaveModesCompleteTheTypedName() {
    Files files;
    {
        Window w(files, FileChooserMode::SaveDocumentAs);
        w.frm.TypeBox->setCurrentIndex(3); // "Fichiers SHTML"
        w.frm.SetNameText("index");
        w.frm.OkBtnClick();
        QCOMPARE(w.frm.result(), int(QDialog::Accepted));
        QCOMPARE(w.frm.Result().nameText, files.folder.Path("index.shtml"));
    }
    {
        // Changing the type changes the typed name's extension.
        Window w(files, FileChooserMode::SaveDocumentAs);
        w.frm.SetNameText("page.html");
        w.frm.TypeBox->setCurrentIndex(2); // "Fichiers HTML (*.htm)"
        QCOMPARE(w.frm.NameText(), QString("page.htm"));
    }
    {
        // A bare extension is no name: warned, and the window stays open.
        Window w(files, FileChooserMode::SaveProjectAs);
        w.frm.SetNameText(".proj");
        w.frm.OkBtnClick();
        QCOMPARE(w.frm.result(), int(QDialog::Rejected));
        QCOMPARE(w.prompt.shown.size(), size_t(1));
        QCOMPARE(w.prompt.shown[0].second, MessageIcon::Warning);
        QCOMPARE(Utf8(w.prompt.shown[0].first),
                 std::string("Veuillez spécifier un nom valide au fichier à sauvegarder."));
        // Enter in a save mode is OK: the project extension is added.
        w.frm.SetNameText("site");
        w.PressEnterInNameBox();
        QCOMPARE(w.frm.result(), int(QDialog::Accepted));
        QCOMPARE(w.frm.Result().nameText, files.folder.Path("site.proj"));
    }
}

void FileChooserTest::EnterInNameBoxMovesBetweenFolders() {
    Files files;
    Window w(files, FileChooserMode::OpenDocument);
    w.frm.SetNameText("sub");
    w.PressEnterInNameBox();
    QCOMPARE(w.frm.ListFolder(), files.Path("sub"));
    QCOMPARE(w.Listed(), QStringList{"inner.html"});
    QVERIFY(w.frm.NameText().isEmpty());

    w.frm.SetNameText("..");
    w.PressEnterInNameBox();
    QCOMPARE(w.frm.ListFolder(), files.Path());
    QVERIFY(w.frm.NameText().isEmpty());
    QCOMPARE(w.frm.result(), int(QDialog::Rejected)); // Enter was no OK here

    // A path with a folder part: the list goes there, the name stays as pattern.
    w.frm.SetNameText("sub/*.html");
    w.PressEnterInNameBox();
    QCOMPARE(w.frm.ListFolder(), files.Path("sub"));
    QCOMPARE(w.frm.NameText(), QString("*.html"));
    QCOMPARE(w.Listed(), QStringList{"inner.html"});
}

void FileChooserTest::NewFolderIsCreatedOnce() {
    Files files;
    Window w(files, FileChooserMode::FileManager);
    w.frm.FileList->setFocus();
    w.frm.NewFolderClick();
    QVERIFY(QFileInfo(files.Path("Nouveau Dossier")).isDir());
    QVERIFY(w.Listed().contains("Nouveau Dossier"));
    QVERIFY(w.prompt.shown.empty());

    w.frm.NewFolderClick();
    QCOMPARE(w.prompt.shown.size(), size_t(1));
    QCOMPARE(w.prompt.shown[0].second, MessageIcon::Error);
    QVERIFY(Utf8(w.prompt.shown[0].first).starts_with("Impossible de créer le dossier "));
}

void FileChooserTest::ClickWritesTheNamesAndEnterChoosesThem() {
    Files files;
    Window w(files, FileChooserMode::OpenDocuments);
    w.Select({"b.htm"});
    QCOMPARE(w.frm.NameText(), QString("b.htm"));
    w.Select({"a.html", "sub", "b.htm"});
    QCOMPARE(w.frm.NameText(), QString("\"a.html\" \"b.htm\""));
    // Names written by a click are no pattern: listing again shows every file.
    w.frm.DateBoxChange(w.frm.DateBox->currentIndex());
    QVERIFY(w.Listed().contains("a.html") && w.Listed().contains("b.htm"));
    QVERIFY(w.frm.NameText().isEmpty()); // the selection went with the new listing
    // Enter after a click is OK, in an open mode too.
    w.Select({"b.htm", "a.html"});
    w.PressEnterInNameBox();
    QCOMPARE(w.frm.result(), int(QDialog::Accepted));
    const std::vector<std::string> expected{files.folder.Path("a.html"), files.folder.Path("b.htm")};
    QCOMPARE(w.frm.Result().chosenFiles, expected);

    // A typed pattern still filters.
    Window typed(files, FileChooserMode::OpenDocument);
    typed.frm.SetNameText("*.css");
    typed.frm.FindNowBtnClick();
    QCOMPARE(typed.Listed(), (QStringList{"sub", "c.css"}));
}

void FileChooserTest::NewFolderWaitsForItsNameAndF2Renames() {
    Files files;
    Window w(files, FileChooserMode::FileManager);
    w.frm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.frm));
    w.frm.FileList->setFocus();
    w.frm.NewFolderClick();
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    QCOMPARE(editor->text(), QString("Nouveau Dossier"));
    editor->setText("images");
    QTest::keyClick(editor, Qt::Key_Return); // the view commits on its next turn
    QTRY_VERIFY(QFileInfo(files.Path("images")).isDir());
    QVERIFY(!QFileInfo::exists(files.Path("Nouveau Dossier")));
    QVERIFY(w.Listed().contains("images"));

    // F2 on a file; a name already taken is refused with a word, the file stays.
    w.frm.TypeBox->setCurrentIndex(w.frm.TypeBox->count() - 1);
    const int row = int(w.Listed().indexOf("b.htm"));
    w.frm.FileList->setCurrentIndex(w.frm.FileList->model()->index(row, 0));
    QTest::keyClick(w.frm.FileList, Qt::Key_F2);
    editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->setText("a.html");
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(w.prompt.shown.size(), size_t(1));
    QVERIFY(QFileInfo::exists(files.Path("b.htm")));
    QCOMPARE(Utf8(w.prompt.shown[0].first), std::string("Un élément nommé [a.html] existe déjà."));
}

void FileChooserTest::DoubleClickInTheFileManagerOpensTheFile() {
    Files files;
    Window w(files, FileChooserMode::FileManager);
    w.frm.TypeBox->setCurrentIndex(w.frm.TypeBox->count() - 1);
    QSignalSpy toEditor(&w.frm, &TFileManFrm::OpenInEditorRequested);
    DesktopPrograms desktop;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "Open");
    auto doubleClick = [&w](const QString& name) {
        const int row = int(w.Listed().indexOf(name));
        Q_EMIT w.frm.FileList->doubleClicked(w.frm.FileList->model()->index(row, 0));
    };
    doubleClick("a.html"); // a document: the editor
    QCOMPARE(toEditor.count(), 1);
    QCOMPARE(toEditor.first().first().toStringList(), QStringList{files.Path("a.html")});
    doubleClick("table.gif"); // anything else: the desktop's program
    QCOMPARE(desktop.opened, QStringList{files.Path("table.gif")});
    QCOMPARE(toEditor.count(), 1);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QVERIFY(w.frm.isVisible() == false && w.frm.result() == QDialog::Rejected); // no OK
}

void FileChooserTest::ShiftDeleteRemovesOnlyAfterYes() {
    Files files;
    Window w(files, FileChooserMode::FileManager);
    w.frm.TypeBox->setCurrentIndex(w.frm.TypeBox->count() - 1);
    w.Select({"c.css", "sub"});
    w.prompt.QueueAnswer(Answer::No);
    QTest::keyClick(w.frm.FileList, Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(w.prompt.shown.size(), size_t(1));
    QVERIFY(w.prompt.shown[0].first.find(" 2 ") != std::string::npos);
    QVERIFY(QFileInfo::exists(files.Path("c.css")));

    w.Select({"c.css", "sub"});
    w.prompt.QueueAnswer(Answer::Yes);
    QTest::keyClick(w.frm.FileList, Qt::Key_Delete, Qt::ShiftModifier);
    QVERIFY(!QFileInfo::exists(files.Path("c.css")));
    QVERIFY(!QFileInfo::exists(files.Path("sub")));
    QVERIFY(!w.Listed().contains("c.css"));
    QVERIFY(!w.Listed().contains("sub"));
    QVERIFY(QFileInfo::exists(files.Path("a.html")));
}

QTEST_MAIN(FileChooserTest)
#include "file_chooser_test.moc"
