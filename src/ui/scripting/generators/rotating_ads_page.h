#pragma once

#include "scripting/generators/generator_page.h"
#include "generators/rotating_ads.h"

#include <string>
#include <vector>

class QComboBox;
class QListWidget;

namespace qm::ui {

class EntryListButtons;
class PicturePreview;
class SpinTextBox;

// The rotating advertisements' page ("Publicités rotatives"): the picture
// and address of an advertisement, the buttons that move them into and out
// of the list, the delay, the size, and the selected advertisement's picture.
class RotatingAdsPage : public GeneratorPage {
    Q_OBJECT
  public:
    RotatingAdsPage(const GeneratorServices& services, QWidget* parent);

    bool CheckFields() override;
    GenerationPlan Plan() override;
    // The fields as the core reads them.
    RotatingAdsModel Model() const;

    QComboBox* ImageBox = nullptr;   // "Image graphique:"
    QComboBox* AddressBox = nullptr; // "URL destination:"
    EntryListButtons* Buttons = nullptr;
    QListWidget* AdsList = nullptr; // "Liste des publicités:"
    SpinTextBox* DelayEdit = nullptr;
    SpinTextBox* WidthEdit = nullptr;
    SpinTextBox* HeightEdit = nullptr;
    PicturePreview* Picture = nullptr;

  private:
    void BrowseImage();
    void ShowEntries(int selectRow);
    void ShowPicture();

    const GeneratorServices& services_;
    PairedEntries entries_;
    std::vector<std::string> imageHistory_;
    std::vector<std::string> addressHistory_;
};

} // namespace qm::ui
