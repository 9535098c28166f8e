#pragma once

#include "dialogs/element_dialog.h"
#include "dialogs/internal_link_model.h"
#include "scripting/script_events.h"

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;

namespace qm {
class EditorDocument;
class Prompt;
} // namespace qm

namespace qm::ui {

// The internal link dialog ("Lien interne dans un document"): a link to a
// destination of the active document. Page "Nouvelle destination" names a
// new destination and picks the line its anchor wraps; page "Destination(s)
// existante(s)" lists the document's anchors; page "JavaScript" holds the
// identifier. The rules and the writing are core code
// (dialogs/internal_link_model.h); `Result()` is the model after OK and the
// command writes it.
class TLienIntFrm : public ElementDialog {
    Q_OBJECT
  public:
    enum class StartPage { NewDestination, Existing };
    struct Services {
        Prompt& prompt;
        std::function<EditorDocument*()> document; // the document linked within
    };

    // `tagText` not empty: the dialog re-reads that link and opens on the
    // existing destinations.
    TLienIntFrm(Services services, const std::string& tagText, StartPage page,
                QString programFolder, LinkDialogMode mode = LinkDialogMode::Insert,
                QWidget* parent = nullptr);

    const InternalLinkModel& Result() const { return model_; }

    QTabWidget* Pages = nullptr;
    QLineEdit* NewNameEdit = nullptr;
    QLabel* LinesLabel = nullptr;
    QListWidget* Lines = nullptr;
    QListWidget* Destinations = nullptr;
    QLineEdit* NameEdit = nullptr;
    // The event dialog's entries, kept while this dialog lives.
    EventsModel Events;

  protected:
    bool AcceptFields() override;
    void showEvent(QShowEvent* event) override;

  private:
    void LoadDocument();
    void ScriptBtnClick();
    InternalLinkModel FieldsModel() const;

    Services services_;
    QString programFolder_;
    std::string reeditDestination_;
    std::string otherAttributes_; // carried through from the re-read link
    std::vector<std::string> lines_;
    std::vector<std::string> destinations_;
    bool shown_ = false;
    InternalLinkModel model_;
};

} // namespace qm::ui
