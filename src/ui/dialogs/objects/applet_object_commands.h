#pragma once

#include "dialogs/objects/parameter_page.h"
#include "platform/qt_colour_chooser.h"
#include "textcommands/main_window_folder_host.h"

#include <QObject>

#include <string>
#include <vector>

class QAction;
class QMenu;

namespace qm {
class EditorDocument;
} // namespace qm

namespace qm::ui {

class TMainForm;

// The applet and object commands: "Applet &Java..." in the "&Spécialisés"
// menu and "&ActiveX (Explorer)..." in the "E&xtensions" menu, and the
// re-editing of APPLET and OBJECT elements from the context menu. The
// applet dialog's code history lasts for the program's run.
class ObjectCommands : public QObject {
    Q_OBJECT
  public:
    explicit ObjectCommands(TMainForm& window);
    static ObjectCommands* Of(const TMainForm& window);

    QMenu* Specialise1 = nullptr;
    QMenu* Extensions1 = nullptr;
    QAction* AppletdeJava1 = nullptr;
    QAction* Active1 = nullptr;

  private:
    void JavaClick();
    void ActiveXClick();
    // Show the dialog and write its element; `replaces` when the selection
    // holds the element it replaces.
    void RunApplet(EditorDocument& document, const std::string& tagText, bool replaces);
    void RunObject(EditorDocument& document, const std::string& tagText, bool replaces);
    ParameterPage::Services ParameterEditors(bool appletEditors);
    std::string ActiveDocumentName() const;

    TMainForm& window_;
    MainWindowFolderHost folderHost_;
    std::vector<std::string> codeHistory_;
};

ObjectCommands& InstallObjectCommands(TMainForm& window);

} // namespace qm::ui
