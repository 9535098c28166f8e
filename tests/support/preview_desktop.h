#pragma once

// A main window for the preview tests: a temporary program folder that
// stands for the user's home too, with scripted prompts, dialogs and
// launcher, and the preview's private folder inside it.

#include "display/page_renderer.h"
#include "fake_documents.h"
#include "fake_platform.h"
#include "main/main_window.h"
#include "platform/qt_text.h"
#include "preview/browser_preview_command.h"
#include "preview/preview_panel.h"
#include "settings/settings_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

namespace qm::test {

inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

struct Desktop {
    Desktop() : window(folder.path(), store) {
        window.SetPrompt(&prompt);
        window.SetDocumentDialogs(&dialogs);
        preview = window.findChild<ui::BrowserPreview*>(QStringLiteral("BrowserPreview"));
        preview->SetLauncher(&launcher);
        // The temporary folder stands for the user's home.
        QDir(folder.path()).mkdir(QStringLiteral("private"));
        preview->SetFolders(
            {ui::PathFromQ(Path(QStringLiteral("private"))), ui::PathFromQ(folder.path())});
    }
    QString Path(const QString& name) const { return folder.filePath(name); }
    DocumentWindow& Open(const QString& name, const QByteArray& text) {
        WriteFile(Path(name), text);
        window.Documents().OpenDocument(Path(name).toStdString());
        return *window.Documents().Active();
    }
    QString Shown() const {
        return preview->Panel()->Viewer()->PageView()->toPlainText().trimmed();
    }

    QTemporaryDir folder;
    MemorySettingsStore store;
    ui::TMainForm window;
    FakePrompt prompt;
    FakeDocumentDialogs dialogs;
    FakeLauncher launcher;
    ui::BrowserPreview* preview = nullptr;
};

} // namespace qm::test
