#pragma once

#include "dialogs/element_dialog.h"
#include "dialogs/lists/list_model.h"
#include "scripting/script_events.h"

#include <functional>
#include <string>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QSpinBox;
class QTableWidget;
class QTabWidget;

namespace qm {
class EditorDocument;
class Prompt;
} // namespace qm

namespace qm::ui {

class SpinTextBox;

// The list dialog (`TListeFrm`): three pages ("Avec puces", "Numéros",
// "Hiérarchisation") with their style samples above the fields every list
// has: the start number, the item count, the item grid and "Interprétation
// compacte". The page and style, writing and re-reading are core code
// (dialogs/lists/); `Result()` is the model after OK, which the caller
// writes.
class TListeFrm : public ElementDialog {
    Q_OBJECT
  public:
    struct Services {
        Prompt& prompt;
        std::function<EditorDocument*()> document = {};
    };

    // `model`: a new list's defaults (NewListModel) or a re-read list.
    TListeFrm(Services services, const ListModel& model, QString programFolder,
              QWidget* parent = nullptr);

    const ListModel& Result() const { return model_; }

    QTabWidget* PageControl1 = nullptr;  // ids: ListPage
    QButtonGroup* BulletGroup = nullptr; // ids: BulletStyle
    QButtonGroup* NumberGroup = nullptr; // ids: NumberStyle
    SpinTextBox* StartEdit = nullptr;    // "À partir de:"
    QSpinBox* ItemsSpin = nullptr;       // "Élément(s):"
    QTableWidget* ItemsGrid = nullptr;   // "Contenu de la liste:"
    QCheckBox* CompactCheck = nullptr;   // "Interprétation compacte"
    EventsModel Events;

  protected:
    bool AcceptFields() override;

  private:
    QWidget* NewPage(const QString& title, const QString& description, QWidget*& samples);
    void FillFields();
    ListModel FieldsModel() const;
    void PageChanged();
    void ItemCountChanged(int count);
    void ScriptBtnClick();

    Services services_;
    QString programFolder_;
    ListModel model_;
};

} // namespace qm::ui
