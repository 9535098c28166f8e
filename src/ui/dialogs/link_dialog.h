#pragma once

#include "dialogs/element_dialog.h"
#include "dialogs/link_model.h"
#include "scripting/script_events.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace qm {
class Prompt;
}

namespace qm::ui {

// The external link dialog ("Lien externe"). The model, the start tag, the
// re-reading and the target preview are core code (dialogs/link_model.h);
// this view binds the pages "Général", "Destination(s) existante(s)",
// "Cibles pour cadres" and "JavaScript" to them. `Result()` is the model
// after OK; the command writes it.
class TlienFrm : public ElementDialog {
    Q_OBJECT
  public:
    struct Services {
        Prompt& prompt;
        std::string documentName;                       // for relative targets
        std::function<std::string()> browse;            // the file chooser's reference
        std::vector<std::string>& history;              // the address history
    };

    // `tagText` not empty: the dialog re-reads that link.
    TlienFrm(Services services, const std::string& tagText, QString programFolder,
             QWidget* parent = nullptr);

    const ExternalLinkModel& Result() const { return model_; }

    QTabWidget* Pages = nullptr;
    QComboBox* AddressBox = nullptr;
    QPushButton* BrowseBtn = nullptr;
    QButtonGroup* TypeGroup = nullptr;
    QLabel* TitleLabel = nullptr;
    QLineEdit* TitleEdit = nullptr;
    QLabel* PreviewLabel = nullptr;
    QPlainTextEdit* Preview = nullptr;
    QListWidget* Destinations = nullptr;
    QLineEdit* TargetEdit = nullptr;
    QButtonGroup* TargetGroup = nullptr;
    QLineEdit* NameEdit = nullptr;
    // The event dialog's entries, kept while this dialog lives.
    EventsModel Events;

  protected:
    bool AcceptFields() override;

  private:
    void ChooseType(int type);
    void BrowseBtnClick();
    void RefreshTarget();
    void ScriptBtnClick();
    ExternalLinkModel FieldsModel() const;

    Services services_;
    QString programFolder_;
    ExternalLinkModel model_;
};

} // namespace qm::ui
