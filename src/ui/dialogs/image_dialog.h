#pragma once

#include "dialogs/element_dialog.h"
#include "dialogs/image_model.h"
#include "filechooser/chooser_modes.h"
#include "scripting/script_events.h"

#include <QImage>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QActionGroup;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace qm {
class Prompt;
}

namespace qm::ui {

class SpinTextBox;

// What the image dialogs keep for the program's run: the histories of the
// picture lists and the video extension record.
struct ImageDialogMemory {
    std::vector<std::string> mainHistory;
    std::vector<std::string> quickHistory;
    std::vector<std::string> videoHistory;
    VideoExtension video;
};

// The image dialog (`TImgSrcFrm`): the IMG tag or the form image button,
// with the preview "Esquisse". Tag, re-reading and field rules are core code
// (dialogs/image_model.h); this view binds the fields to them. The preview
// reads pictures with QImageReader at a reduced size, so a huge picture is
// never held whole in memory; a picture that cannot be read leaves the
// preview empty. `Result()` is the model after OK; the caller writes it.
class TImgSrcFrm : public ElementDialog {
    Q_OBJECT
  public:
    struct Services {
        Prompt& prompt;
        std::string documentName; // relative references start from its folder
        // The file chooser's reference for a mode; empty when nothing was picked.
        std::function<std::string(FileChooserMode)> browse;
        ImageDialogMemory& memory;
        // The document the events dialog writes a function skeleton into;
        // empty when the dialog serves another dialog.
        std::function<EditorDocument*()> document = {};
        // How the tag is written (the settings' writing style).
        WritingStyle style = WritingStyle::Classic;
    };

    // `tagText` not empty: the dialog re-reads that tag.
    TImgSrcFrm(Services services, bool formImage, const std::string& tagText, QString programFolder,
               QWidget* parent = nullptr);

    const ImageModel& Result() const { return model_; }
    std::string ResultTag() const { return ImageTag(model_, formImage_, services_.style); }

    QLabel* Description = nullptr;
    QComboBox* MainBox = nullptr;
    QPushButton* MainBrowseBtn = nullptr;
    QComboBox* QuickBox = nullptr;
    QPushButton* QuickBrowseBtn = nullptr;
    SpinTextBox* BorderEdit = nullptr;
    SpinTextBox* WidthEdit = nullptr;
    SpinTextBox* HeightEdit = nullptr;
    QLineEdit* VSpaceEdit = nullptr;
    QLineEdit* HSpaceEdit = nullptr;
    QLineEdit* NameEdit = nullptr;
    QLineEdit* AltEdit = nullptr;
    QToolButton* AlignBtn = nullptr;
    QActionGroup* AlignItems = nullptr;
    QCheckBox* MapBox = nullptr;
    QPushButton* VideoBtn = nullptr;
    QPushButton* ClearBtn = nullptr;
    QGroupBox* PreviewGroup = nullptr;
    QLabel* Preview = nullptr;
    QRadioButton* MainRadio = nullptr;
    QRadioButton* QuickRadio = nullptr;
    // The event dialog's entries, kept while this dialog lives.
    EventsModel Events;

    // For the image map editor's picture: the map is the editor's, so the
    // CGI box stays hidden, and the script button is disabled.
    void ServeMapEditor();

    ImageAlign Alignment() const;
    void SetAlignment(ImageAlign align);
    // The natural size of the picture the preview read last (invalid: none).
    QSize NaturalSize() const { return natural_; }

  protected:
    bool AcceptFields() override;

  private:
    void ClearBtnClick();
    void BrowseClick(QComboBox* box, std::vector<std::string>& history, bool main);
    void MainChanged();
    void QuickChanged();
    void ShowPicture(const QString& reference);
    // The size boxes get the size of the picture the preview just read.
    void TakeNaturalSize();
    void DrawPreview();
    void NormalizeFields();
    void ScriptBtnClick();
    void VideoBtnClick();
    void ReadTag(const std::string& tagText);
    ImageModel FieldsModel() const;

    Services services_;
    bool formImage_;
    bool mapPicture_ = false;
    QString programFolder_;
    QImage picture_; // the previewed picture, reduced to the preview's size
    QSize natural_;
    ImageModel model_;
    std::string otherAttributes_; // carried through from the re-read tag
};

} // namespace qm::ui
