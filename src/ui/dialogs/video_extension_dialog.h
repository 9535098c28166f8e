#pragma once

#include "dialogs/element_dialog.h"
#include "dialogs/image_model.h"
#include "filechooser/chooser_modes.h"

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace qm {
class Prompt;
}

namespace qm::ui {

class SpinTextBox;

// "Extensions vidéo et VRML": the video that Internet Explorer 3 plays in
// place of a picture (DYNSRC and its companions), over the image dialog's
// video record. The dialog edits a copy; `Result()` is it after OK.
class TVideoExtFrm : public ElementDialog {
    Q_OBJECT
  public:
    struct Services {
        std::function<std::string(FileChooserMode)> browse;
        std::vector<std::string>& history;
        Prompt& prompt;
        std::string documentName; // the active document's path or bare name
    };

    TVideoExtFrm(Services services, const VideoExtension& video, QString programFolder,
                 QWidget* parent = nullptr);

    const VideoExtension& Result() const { return video_; }

    QComboBox* SourceBox = nullptr;
    SpinTextBox* LoopEdit = nullptr;
    QCheckBox* ControlsBox = nullptr;
    QRadioButton* OnOpenRadio = nullptr;
    QRadioButton* MouseOverRadio = nullptr;

  protected:
    bool AcceptFields() override;

  private:
    void BrowseClick();

    Services services_;
    VideoExtension video_;
};

} // namespace qm::ui
