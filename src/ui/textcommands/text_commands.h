#pragma once

#include "filechooser/chooser_modes.h"
#include "platform/project_state.h"
#include "text/tag_commands.h"
#include "text/tag_reedit.h"
#include "textcommands/main_window_folder_host.h"

#include <QObject>
#include <QPointer>

#include <map>
#include <string>
#include <vector>

class QAction;
class QMenu;

namespace qm {
enum class EntityDirection;
}

namespace qm::ui {

class SpecialCharBar;
class TcharsetFrm;
class TMainForm;

// The text commands of the main window: the "Communs" formatting menu, the
// font colour, the quick image and link, the repetition of the last
// command, the special-character conversions, bar and tool window, and the
// context-menu entry that takes the element under the caret back into its
// dialog.
class TextCommands : public QObject {
    Q_OBJECT
  public:
    explicit TextCommands(TMainForm& window);
    ~TextCommands() override;

    // The family installed on `window`, or null.
    static TextCommands* Of(const TMainForm& window);

    // Element dialogs register here to be offered by "Reprise de la balise".
    ReeditRegistry& Registry() { return registry_; }
    // The element text handed to the dialogs.
    std::string& TagText() { return tagText_; }

    // The drop-down list of a "Communs" sub-menu (its caption as the core
    // names it), for the element palette; null for an unknown caption.
    QMenu* SubMenu(std::string_view caption) const;
    // What a sub-menu's palette button inserts when pressed without opening
    // its list; false for the sub-menus without a default.
    bool RunSubMenuDefault(std::string_view caption);

    // The browse button of every element dialog: the file chooser in `mode`,
    // and the picked file turned into a reference as the settings say
    // (relative, or copied into the document's folder). Empty when nothing
    // was picked or no reference could be made (the user was told why).
    // `sizeText` receives the chooser's picture size, when asked for.
    // `AlwaysCopy` copies the file into the document's folder whatever the
    // settings say (the password page needs the file beside the page).
    enum class PickedFile { AsSettingsSay, AlwaysCopy };
    std::string PickReference(FileChooserMode mode, std::string* sizeText = nullptr,
                              PickedFile picked = PickedFile::AsSettingsSay);

    // Menu items, named as the menus call them.
    QMenu* Commun1 = nullptr;
    QAction* Couleurenhexadcimal1 = nullptr;
    QAction* Rpterdernirecommande1 = nullptr;
    QAction* ImageRapide1 = nullptr;
    QAction* Lienexternerapide1 = nullptr;
    QAction* Conversioncaractres1 = nullptr;
    QAction* Retourverscaractres1 = nullptr;
    QAction* Conversion1 = nullptr;
    QAction* Reconversion1 = nullptr;
    QAction* mnuCarSpeciaux = nullptr;
    QAction* Caractresspciaux1 = nullptr;
    QAction* Commande1 = nullptr;

  private:
    // Menus of the formatting commands (tag_command_menus.cpp).
    void CreateTagMenus();
    void RunOnActive(const TagCommand& command);
    void CouleurClick();
    void Rpterdernirecommande1Click();
    void ImageRapide1Click();
    void Lienexternerapide1Click();

    // Special characters (special_char_commands.cpp).
    void CreateSpecialCharCommands();
    void ConvertEntities(EntityDirection direction);
    void InsertEntity(const std::string& entity);
    void ShowSpecialCharBar(bool shown);
    void Caractresspciaux1Click();
    void FocusActiveDocument();

    // Re-editing (reedit_entry.cpp).
    void CreateReeditEntry();
    void PopupMenu1Popup(QMenu* menu);
    void Commande1Click();

    void UpdateStates();

    TMainForm& window_;
    ReeditRegistry registry_;
    std::string tagText_;
    std::string reeditName_;
    QAction* reeditSeparator_ = nullptr;
    MainWindowFolderHost folderHost_;
    std::map<std::string, QMenu*, std::less<>> subMenus_;
    std::vector<QAction*> tagActions_; // every item of the formatting menu
    SpecialCharBar* bar_ = nullptr;
    QPointer<TcharsetFrm> charsetWindow_;
};

// Installs the family on the main window (it owns the family).
TextCommands& InstallTextCommands(TMainForm& window);

} // namespace qm::ui
