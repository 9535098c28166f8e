#pragma once

#include "dialogs/element_dialog.h"
#include "dialogs/link_model.h"
#include "scripting/script_events.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace qm {
class EditorDocument;
class Prompt;
} // namespace qm

namespace qm::ui {

// The external link dialog ("Lien externe"). The model, the start tag, the
// re-reading and the target preview are core code (dialogs/link_model.h);
// this view binds the pages "Général", "Destination(s) existante(s)",
// "Cibles pour cadres" and "JavaScript" to them. `Result()` is the model
// after OK; the command writes it, or hands its start tag or address to the
// dialog that asked (`LinkDialogMode`). A destination added in the preview
// is written into the target file by OK.
class TlienFrm : public ElementDialog {
    Q_OBJECT
  public:
    struct Services {
        Prompt& prompt;
        std::string documentName;                  // for relative targets
        std::function<std::string()> browse;       // the file chooser's reference
        std::vector<std::string>& history;         // the address history
        std::function<EditorDocument*()> document; // for the event dialog's function button
    };

    // `tagText` not empty: the dialog re-reads that link.
    TlienFrm(Services services, const std::string& tagText, QString programFolder,
             LinkDialogMode mode = LinkDialogMode::Insert, QWidget* parent = nullptr);

    const ExternalLinkModel& Result() const { return model_; }

    QTabWidget* Pages = nullptr;
    QComboBox* AddressBox = nullptr;
    QPushButton* BrowseBtn = nullptr;
    QButtonGroup* TypeGroup = nullptr;
    QLabel* TitleLabel = nullptr;
    QLineEdit* TitleEdit = nullptr;
    QLabel* PreviewLabel = nullptr;
    QListWidget* Preview = nullptr;        // the target file, one entry per line
    QAction* NewDestinationItem = nullptr; // the preview's pop-up menu item
    QListWidget* Destinations = nullptr;
    QLineEdit* TargetEdit = nullptr;
    QButtonGroup* TargetGroup = nullptr;
    QLineEdit* NameEdit = nullptr;
    // The event dialog's entries, kept while this dialog lives.
    EventsModel Events;
    // Asks the name of a new destination in the target file (an input box;
    // tests answer it themselves). Empty: nothing is added.
    std::function<QString()> AskDestinationName;

  protected:
    bool AcceptFields() override;

  private:
    void ChooseType(int type);
    void BrowseBtnClick();
    void RefreshTarget();
    void ScriptBtnClick();
    void NewDestinationClick();
    void ShowDestinations(const std::string& chosen);
    ExternalLinkModel FieldsModel() const;

    Services services_;
    QString programFolder_;
    ExternalLinkModel model_;
    LinkTargetPreview preview_;
    std::string otherAttributes_; // carried through from the re-read link
};

} // namespace qm::ui
