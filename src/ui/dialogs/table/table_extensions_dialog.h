#pragma once

#include "dialogs/element_dialog.h"
#include "dialogs/table/table_model.h"
#include "widgets/dialog_fields.h"
#include "widgets/win95_color_button.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QTabWidget;

namespace qm {
class Prompt;
}

namespace qm::ui {

// The table extensions dialog of the designer, in one of two modes: the
// caption ("Titre du tableau", one page "Général" with the caption and its
// places) or the table-wide extensions ("Extensions sur les tableaux",
// pages "Général" with the colours and "Autres propriétés" with the
// background image, vertical alignment, frame and rules). What each page
// shows and stores is core code (dialogs/table/table_property_pages.h);
// `Result()` is the table's properties after OK.
class TTieFrm : public ElementDialog {
    Q_OBJECT
  public:
    enum class Mode { Caption, Extensions };
    struct Services {
        Prompt& prompt;
        std::string documentName;            // for the background's existence check
        std::function<std::string()> browse; // the file chooser's reference
        std::vector<std::string>& history;   // the background history
        TWin95ColorButton::Chooser chooseColour;
    };

    TTieFrm(Services services, Mode mode, const TTableProps& props, QString programFolder,
            QWidget* parent = nullptr);
    ~TTieFrm() override;

    const TTableProps& Result() const { return props_; }

    QTabWidget* Pages = nullptr;
    // Caption mode.
    QLineEdit* CaptionEdit = nullptr;
    QButtonGroup* StyleGroup = nullptr;      // 0 Netscape, 1 Microsoft Explorer
    QButtonGroup* VerticalGroup = nullptr;   // 0 top, 1 bottom
    QButtonGroup* HorizontalGroup = nullptr; // 0 center, 1 left, 2 right
    QGroupBox* HorizontalBox = nullptr;      // shown for Microsoft Explorer only
    // Extensions mode.
    TWin95ColorButton* BgColorBtn = nullptr;
    TWin95ColorButton* BorderColorBtn = nullptr;
    std::unique_ptr<ReferenceField> Background;
    QButtonGroup* VAlignGroup = nullptr;
    QButtonGroup* FrameGroup = nullptr;
    QButtonGroup* RulesGroup = nullptr;

  protected:
    bool AcceptFields() override;

  private:
    void BuildCaptionPage();
    void BuildExtensionPages();
    TWin95ColorButton* MakeColourButton(ColourValue colour, const char* name);

    Services services_;
    Mode mode_;
    TTableProps props_;
};

} // namespace qm::ui
