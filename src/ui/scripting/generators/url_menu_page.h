#pragma once

#include "scripting/generators/generator_page.h"
#include "generators/url_menu.h"

#include <string>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QListWidget;
class QStackedWidget;

namespace qm::ui {

class EntryListButtons;
class SpinTextBox;

// The URL menu's page ("Liste de destinations URL"): the address and text
// of an entry, the buttons that move them into and out of the entries, the
// style with its title or number of visible rows, the target, and the menu
// as it will look (a drop-down or a list box, holding the same entries).
class UrlMenuPage : public GeneratorPage {
    Q_OBJECT
  public:
    UrlMenuPage(const GeneratorServices& services, QWidget* parent);

    GenerationPlan Plan() override;
    // The fields as the core reads them.
    UrlMenuModel Model() const;

    QComboBox* AddressBox = nullptr; // "URL destination:"
    QComboBox* TextBox = nullptr;    // "Texte visible dans le menu:"
    EntryListButtons* Buttons = nullptr;
    QButtonGroup* StyleGroup = nullptr; // ids: UrlMenuStyle
    QLineEdit* TitleEdit = nullptr;
    SpinTextBox* VisibleEdit = nullptr;
    QLineEdit* TargetEdit = nullptr;
    QComboBox* DropDownPreview = nullptr;
    QListWidget* ListPreview = nullptr;

  private:
    int SelectedRow() const;
    void ShowEntries(int selectRow);
    void ShowStyle();

    const GeneratorServices& services_;
    PairedEntries entries_;
    std::vector<std::string> addressHistory_;
    std::vector<std::string> textHistory_;
    QStackedWidget* previews_ = nullptr;
};

} // namespace qm::ui
