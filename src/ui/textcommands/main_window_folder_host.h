#pragma once

#include "text/relative_path.h"

namespace qm::ui {

class TMainForm;

// The active document of the main window as the path conversion sees it:
// its caption is its name, the program's file chooser proposes the Save As
// name, and the document manager saves it.
class MainWindowFolderHost : public DocumentFolderHost {
  public:
    explicit MainWindowFolderHost(TMainForm& window) : window_(window) {}

    std::string DocumentName() const override;
    std::string ChooseSaveName(const std::string& preset) override;
    bool SaveDocumentAs(const std::string& name) override;
    void ForgetDocumentFolder(const std::string& bareName) override;

  private:
    TMainForm& window_;
};

} // namespace qm::ui
