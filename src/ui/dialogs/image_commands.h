#pragma once

#include "dialogs/image_dialog.h"

#include <QObject>

#include <string>

class QAction;
class QWidget;

namespace qm {
class EditorDocument;
}

namespace qm::ui {

class TMainForm;

// The image commands: "Image..." and "Image de formulaire..." in the
// "Communs" menu (with the quick image beside them), and the re-editing of
// IMG tags from the context menu, all through the image dialog. The
// dialog's histories and video record last for the program's run.
class ImageCommands : public QObject {
    Q_OBJECT
  public:
    explicit ImageCommands(TMainForm& window);
    static ImageCommands* Of(const TMainForm& window);

    QAction* Image1 = nullptr;
    QAction* ImageFormulaire1 = nullptr;

    // Shows the image dialog without writing anything: the tag after OK,
    // empty after "Annuler". `tagText` not empty: the dialog re-reads it.
    std::string RunForTag(const std::string& tagText, QWidget* parent, bool mapPicture);

  private:
    void ImageClick(bool formImage);
    // Shows the dialog and writes its tag; `reread` when the selection holds
    // the tag to replace.
    void RunImage(EditorDocument& document, bool formImage, const std::string& tagText,
                  bool reread);
    TImgSrcFrm::Services DialogServices();

    TMainForm& window_;
    ImageDialogMemory memory_;
};

ImageCommands& InstallImageCommands(TMainForm& window);

// The image dialog for another dialog (the cell dialog's "Image", the image
// map editor): it inserts nothing and returns the tag written by OK, or
// empty when cancelled. `tagText` not empty: the dialog opens filled from
// that tag. Uses the window's histories and video record. For the image map
// editor's picture (`mapPicture`) the CGI box is hidden and "&Script" is
// disabled.
std::string ImageTagFromDialog(TMainForm& window, const std::string& tagText,
                               QWidget* parent = nullptr, bool mapPicture = false);

} // namespace qm::ui
