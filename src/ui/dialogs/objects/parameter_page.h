#pragma once

#include "dialogs/objects/parameter_list.h"
#include "text/attribute_readers.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QToolButton;

namespace qm::ui {

// The page "Paramètres" of the applet and object dialogs: "Nom:" and
// "Valeur:" with "Aj&outer", the list of PARAM lines with "&Effacer", the
// arrows and "E&diter" (also a double click). The list belongs to the
// dialog's model; the page shows it again after every change.
class ParameterPage : public QWidget {
    Q_OBJECT
  public:
    struct Services {
        // The input box "Edition d'une valeur" for the parameter `name`;
        // nothing when cancelled.
        std::function<std::optional<std::string>(const std::string& name, const std::string& value)>
            askValue;
        // The applet's extra editors (both empty for the object dialog, which
        // then edits with the input box alone): the colour dialog preset with
        // a colour, and a file copied into the document's folder (its bare
        // name, empty when nothing was chosen).
        std::function<std::optional<ColourValue>(ColourValue preset)> chooseColour;
        std::function<std::string()> pickFile;
    };

    ParameterPage(ParameterList& parameters, Services services, QWidget* parent = nullptr);

    // Draws the list again (after the model changed from outside).
    void Show();

    QLineEdit* NomEdit = nullptr;
    QLineEdit* ValeurEdit = nullptr;
    QPushButton* AjouterBtn = nullptr;
    QListWidget* List = nullptr;
    QPushButton* EffacerBtn = nullptr;
    QPushButton* EditerBtn = nullptr;
    QPushButton* EditAvecBtn = nullptr; // the applet's "Editer &avec...", else null
    QToolButton* UpBtn = nullptr;
    QToolButton* DownBtn = nullptr;
    QMenu* EditMenu = nullptr; // the applet's three editors, else null

    // The three editors on the selected entry, or on the value field while
    // it has the focus ("Editer &avec...").
    void EditAsText();
    void EditAsColour();
    void EditAsFile();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void UpdateButtons();
    void AjouterBtnClick();
    void EditerBtnClick();
    void MoveSelected(int step);
    // The value being edited: the field's text for the value field, the
    // selected entry's value otherwise; `apply` puts the new value back.
    bool EditedValue(std::string& name, std::string& value) const;
    void ApplyValue(const std::string& value);

    ParameterList& parameters_;
    Services services_;
    bool editingField_ = false;
};

} // namespace qm::ui
