#pragma once

#include "filechooser/chooser_result.h"
#include "filechooser/file_man_frm.h"
#include "platform/file_chooser.h"
#include "platform/qt_clock.h"

#include <string>

namespace qm::ui {

class TMainForm;

// The program's one file dialog: TFileManFrm in the mode asked for. It
// starts from the main window's remembered folders and updates them on OK.
class OwnFileChooser : public FileChooser {
  public:
    explicit OwnFileChooser(TMainForm& window) : window_(window) {}

    ChooserResult Choose(FileChooserMode mode, const std::string& preset) override;
    ChooserResult ChooseIn(FileChooserMode mode, const std::string& preset,
                           const std::string& startFolder) override;

    // The window for a mode, over the main window, not shown yet.
    TFileManFrm* CreateWindow(FileChooserMode mode);
    // The remembered folder a mode starts in.
    std::string StartFolder(FileChooserMode mode) const;
    // What an OK changes in the remembered folders.
    void Remember(const OkResult& result);

    // The last picture folder lives as long as the program runs.
    const std::string& LastPictureFolder() const { return lastPictureFolder_; }

  private:
    ChooserFolders Folders() const;

    TMainForm& window_;
    QtClock clock_;
    std::string lastPictureFolder_;
};

// What a chosen picture measures, "WxH"; empty for anything else.
std::string PictureSizeText(const std::string& path);

// Makes the program's own chooser the file dialog of every command, and
// adds the stand-alone file manager to the tool bar and the File menu.
void InstallFileManager(TMainForm& window);

} // namespace qm::ui
