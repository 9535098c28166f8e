#pragma once

#include <QWidget>

#include <string>
#include <vector>

class QComboBox;
class QListWidget;
class QPushButton;
class QToolButton;

namespace qm {
class Prompt;
}

namespace qm::ui {

// The ordered list of font names of the font dialog and of the style
// sheet's font page: "Polices disponibles:", an editable list of the
// installed families, feeds "Polices sélectionnées:" through "Aj&outer"
// (which asks before taking a name that is not installed); "&Effacer"
// removes the selected name and the arrows move it. The rules are core code
// (AddFace and its neighbours in dialogs/text/font_model.h). Enter after
// typing a name adds it instead of closing the dialog.
class FaceListEditor : public QWidget {
    Q_OBJECT
  public:
    FaceListEditor(std::vector<std::string> installedFaces, Prompt& prompt,
                   QWidget* parent = nullptr);

    const std::vector<std::string>& Faces() const { return faces_; }
    // Shows `faces` with the first one selected.
    void SetFaces(std::vector<std::string> faces);

    QComboBox* FontName = nullptr;   // "Polices disponibles:"
    QListWidget* FontList = nullptr; // "Polices sélectionnées:"
    QPushButton* AjouterBtn = nullptr;
    QPushButton* EffacerBtn = nullptr;
    QToolButton* HautBtn = nullptr;
    QToolButton* BasBtn = nullptr;

  Q_SIGNALS:
    void FacesChanged();
    void TypedFaceChanged();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowFaces(int selected);
    void ShowButtons(int selected);
    void AjouterBtnClick();
    void EffacerBtnClick();
    void MoveClick(int step);

    std::vector<std::string> installed_;
    Prompt& prompt_;
    std::vector<std::string> faces_;
};

} // namespace qm::ui
