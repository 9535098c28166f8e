#pragma once

#include "filechooser/chooser_modes.h"
#include "filechooser/chooser_result.h"
#include "filechooser/listing_filter.h"

#include <QDialog>

#include <string>
#include <vector>

class QAbstractItemView;
class QButtonGroup;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QTreeView;
class QWidget;

namespace qm {
class Clock;
class Prompt;
} // namespace qm

namespace qm::ui {

class ChooserPreviewPane;
class FolderListModel;

// The folders the chooser starts from and leads to.
struct ChooserFolders {
    std::string lastDocument;
    std::string lastPicture;
    std::string iconBank;  // setting Icones
    std::string soundBank; // setting Midi
};

// The program's file chooser, in one of its sixteen modes, and in mode 12
// the stand-alone file manager. The window is a view over the core's
// chooser logic: the listing filter decides what the list shows, FindNow
// where the name box leads, PressOk what is chosen.
class TFileManFrm : public QDialog {
    Q_OBJECT
  public:
    enum class ViewStyle { LargeIcons, SmallIcons, List, Details };

    TFileManFrm(FileChooserMode mode, const ChooserFolders& folders, Prompt& prompt,
                const Clock& clock, QWidget* parent = nullptr);
    ~TFileManFrm() override;

    FileChooserMode Mode() const { return mode_; }
    // What OK decided; meaningful once the window closed with OK.
    const OkResult& Result() const { return result_; }

    // The folder the list shows, and moving the list (the filter applies).
    QString ListFolder() const;
    void SetListFolder(const QString& folder);
    // The name box's text (a name to save, a pattern, a path to go to).
    void SetNameText(const QString& text);
    QString NameText() const;
    // Full paths of the selected list items, in list order.
    QStringList SelectedPaths() const;
    // Full paths of the listed items, in list order.
    QStringList ListedPaths() const;
    void SetViewStyle(ViewStyle style);

    // --- Commands, as the buttons and keys call them --------------------
    void OkBtnClick();
    void FindNowBtnClick();
    void NewSearchBtnClick();
    void TypeBoxChange(int index);
    void DateBoxChange(int index);
    void BankBtnClick();
    // "&Nouveau" > "&Dossier": in the tree when it has the focus, else in
    // the list's folder.
    void NewFolderClick();
    // Shift+Delete: the selected items of the list (or the tree's folder
    // when the tree has the focus), after the question.
    void DeleteForGoodClick();
    void PasteClick();
    void PropertiesClick();
    // F2: the selected list item's name becomes editable.
    void RenameClick();

  Q_SIGNALS:
    // A double click in the file manager on a document the editor takes.
    void OpenInEditorRequested(const QStringList& paths);

  public:
    // The widgets, named by role.
    QComboBox* FolderBox = nullptr; // the folder and the folders above it
    QToolButton* UpBtn = nullptr;
    QToolButton* FoldersBtn = nullptr;
    QToolButton* PreviewBtn = nullptr;
    QToolButton* PropertiesBtn = nullptr;
    QToolButton* BankBtn = nullptr;
    QTreeView* FolderTree = nullptr;
    QListView* FileList = nullptr;
    QTreeView* DetailsList = nullptr;
    QComboBox* NameBox = nullptr;
    QComboBox* TypeBox = nullptr;
    QComboBox* DateBox = nullptr;
    QLineEdit* TextBox = nullptr;
    QPushButton* FindNowBtn = nullptr;
    QPushButton* NewSearchBtn = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    ChooserPreviewPane* Preview = nullptr;
    QLabel* StatusLine = nullptr;
    QLabel* SizeLbl = nullptr;
    QLabel* DateLbl = nullptr;
    QLabel* DimensionLbl = nullptr;

  protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildWidgets();
    void BuildListMenu();
    void ApplyMode(const ChooserFolders& folders);
    // Rebuilds the pattern list and lists the folder again (or `folder`,
    // when the list moves there).
    void ApplyFilter(const QString& folder = {});
    void SelectionChanged();
    void ShowProperties(const QString& path);
    void ItemActivated(const QModelIndex& index);
    void RememberNameText();
    // The name box holds the names a click on files put there, not a
    // typed pattern: it does not filter the list, and Enter is OK.
    bool NameFromSelection() const;
    void UpdateFolderBox();
    QAbstractItemView* CurrentView() const;
    QString TreeFolder() const;
    bool TreeHasFocus() const;

    FileChooserMode mode_;
    const ChooserModeInfo& info_;
    Prompt& prompt_;
    const Clock& clock_;
    std::vector<FileType> types_;
    std::vector<std::string> history_;
    ListingFilter filter_;
    bool filtering_ = false; // re-entry guard: a refill selects nothing new
    QString filledName_;     // what the last click on files wrote in the name box
    QString bankFolder_;
    OkResult result_;
    FolderListModel* model_ = nullptr;
    QFileSystemModel* treeModel_ = nullptr;
    QStackedWidget* views_ = nullptr;
    QWidget* sidePanel_ = nullptr;
    QWidget* propertiesPanel_ = nullptr;
    QMenu* listMenu_ = nullptr;
};

} // namespace qm::ui
