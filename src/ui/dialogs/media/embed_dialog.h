#pragma once

#include "dialogs/element_dialog.h"
#include "dialogs/media/background_sound_model.h"
#include "dialogs/media/embed_model.h"
#include "filechooser/chooser_modes.h"
#include "scripting/script_events.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;

namespace qm {
class EditorDocument;
class Prompt;
} // namespace qm

namespace qm::ui {

class ReferenceField;
class SpinTextBox;

// The media dialog (`TEmbedFrm`) on one of its writing pages: the embedded
// module (EMBED) or the background sound (BGSOUND). The third page, the
// video extension of the image dialog, is `TVideoExtFrm`. Tags, field rules
// and the source check are core code (dialogs/media/); the dialog binds its
// widgets to them, and `ModuleResult()` / `SoundResult()` are the models
// after OK.
class TEmbedFrm : public ElementDialog {
    Q_OBJECT
  public:
    enum class Page { Module, BackgroundSound };

    struct Services {
        Prompt& prompt;
        std::function<std::string(FileChooserMode)> browse;
        std::vector<std::string>& history; // the page's source history
        std::function<std::string()> documentName;
        std::function<EditorDocument*()> document = {};
    };

    TEmbedFrm(Services services, Page page, QString programFolder, QWidget* parent = nullptr);
    ~TEmbedFrm() override;

    const EmbedModel& ModuleResult() const { return module_; }
    const BackgroundSoundModel& SoundResult() const { return sound_; }

    std::unique_ptr<ReferenceField> Source;
    // The module page's fields (null on the sound page).
    SpinTextBox* BorderEdit = nullptr;
    SpinTextBox* WidthEdit = nullptr;
    SpinTextBox* HeightEdit = nullptr;
    SpinTextBox* VolumeEdit = nullptr;
    QButtonGroup* AlignGroup = nullptr; // ids: EmbedAlign
    QCheckBox* LoopBox = nullptr;
    QCheckBox* AutoStartBox = nullptr;
    QCheckBox* HiddenBox = nullptr;
    QCheckBox* SmallConsoleBox = nullptr;
    // The sound page's field (null on the module page).
    SpinTextBox* RepeatEdit = nullptr;

    EventsModel Events;

  protected:
    bool AcceptFields() override;

  private:
    QWidget* ModulePage();
    QWidget* SoundPage();
    void ScriptBtnClick();

    Services services_;
    Page page_;
    QString programFolder_;
    EmbedModel module_;
    BackgroundSoundModel sound_;
};

} // namespace qm::ui
