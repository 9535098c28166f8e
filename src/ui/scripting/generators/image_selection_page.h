#pragma once

#include "scripting/generators/generator_page.h"
#include "generators/image_selection.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace qm::ui {

class PicturePreview;
class SpinTextBox;

// The image selection's page ("Sélection d'une image"): entries made of a
// text and a picture chosen when the text is added, shown as a drop-down or
// as a list where they are edited, deleted and moved; the size the picture
// is written at, and the selected entry's picture at that size.
class ImageSelectionPage : public GeneratorPage {
    Q_OBJECT
  public:
    ImageSelectionPage(const GeneratorServices& services, QWidget* parent);

    bool CheckFields() override;
    GenerationPlan Plan() override;
    // The fields as the core reads them.
    ImageSelectionModel Model() const;

    QLineEdit* EntryEdit = nullptr;
    QPushButton* AddBtn = nullptr;
    QCheckBox* ListViewCheck = nullptr; // "Voir comme une liste"
    QComboBox* DropDownPreview = nullptr;
    QListWidget* ListPreview = nullptr;
    QPushButton* EditBtn = nullptr;
    QPushButton* DeleteBtn = nullptr;
    QPushButton* UpBtn = nullptr;
    QPushButton* DownBtn = nullptr;
    SpinTextBox* WidthEdit = nullptr;
    SpinTextBox* HeightEdit = nullptr;
    PicturePreview* Picture = nullptr;

  protected:
    // Enter in a typed new entry adds it instead of closing the dialog.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int SelectedRow() const;
    void AddEntry();
    void MoveSelected(int step);
    void ShowEntries(int selectRow);
    void ShowView();
    // Applies the boxes' rules, then shows the selected entry's picture;
    // a box holding 0 shows that picture's own size.
    void ShowPicture();

    const GeneratorServices& services_;
    PairedEntries entries_;
    QStackedWidget* views_ = nullptr;
};

} // namespace qm::ui
