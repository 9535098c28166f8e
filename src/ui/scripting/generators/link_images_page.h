#pragma once

#include "scripting/generators/generator_page.h"
#include "generators/link_images.h"
#include "scripting/generators/picture_preview.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qm::ui {

// The alternative images' page ("Images alternatives sur lien"): the two
// pictures, the link made by a link dialog, the target, and the first
// picture that turns into the second under the pointer.
class LinkImagesPage : public GeneratorPage {
    Q_OBJECT
  public:
    LinkImagesPage(const GeneratorServices& services, QWidget* parent);

    bool CheckFields() override;
    GenerationPlan Plan() override;
    const LinkImagesModel& Model();

    QPushButton* OutBtn = nullptr;  // "Curseur &hors Image"
    QPushButton* OverBtn = nullptr; // "Curseur &sur Image"
    QPushButton* LinkBtn = nullptr; // "&Lien", with its menu
    QLineEdit* OutEdit = nullptr;   // the references, read-only
    QLineEdit* OverEdit = nullptr;
    QLineEdit* LinkEdit = nullptr;
    QComboBox* TargetBox = nullptr;
    HoverPicture* Picture = nullptr;

  private:
    void BrowseOut();
    void BrowseOver();
    void AskLink(bool internal);
    void ShowPictures();

    const GeneratorServices& services_;
    LinkImagesModel model_;
};

} // namespace qm::ui
