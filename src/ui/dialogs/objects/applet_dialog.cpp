/*
 * Edits an APPLET element through a modal dialog with an "Attributs" page, a "Paramètres" page, a
 * library of predefined applets and, when the engine preview is offered, an "Esquisse" page. The
 * constructor re-reads a non-empty `tagText` into `model_`, builds the pages, then calls
 * `ShowModel` and `LoadLibrary`. Inserting a library applet turns its description into element
 * text, re-reads that text into `model_` and shows it again, replacing every field. Whenever the
 * preview tab becomes current, a preview page is written from the unsaved fields and shown; that
 * file is deleted on the next refresh, when the dialog finishes and in the destructor. On OK,
 * `AcceptFields` checks the fields with `ConfirmApplet`, records the code in the shared history
 * and stores the model.
 */
#include "dialogs/objects/applet_dialog.h"

#include "app/help_topics.h"
#include "dialogs/objects/object_field_widgets.h"
#include "display/sketch_view.h"
#include "help/help_viewer.h"
#include "platform/qt_text.h"
#include "scripting/events_dialog.h"
#include "text/combo_history.h"
#include "widgets/history_box.h"
#include "widgets/spin_text_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <vector>

namespace qm::ui {

TAppletFrm::TAppletFrm(Services services, const std::string& tagText, QString programFolder,
                       QWidget* parent)
    : ElementDialog(QStringLiteral("Applet JAVA"), "applet-java", true, programFolder, parent),
      services_(std::move(services)), programFolder_(std::move(programFolder)) {
    setObjectName(QStringLiteral("TAppletFrm"));
    // `Events` receives its offered event list first; `ShowModel` later replaces its entries with
    // `model_.events`.
    OfferAppletEvents(Events);
    if (!tagText.empty())
        model_ = ReadApplet(tagText);

    Pages = new QTabWidget(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    Pages->addTab(BuildAttributePage(), QStringLiteral("Attributs"));
    // Built after the re-read so the page starts from the element's parameters; `ShowModel` calls
    // `Parameters->Show()`, so this page must exist before it runs.
    Parameters = new ParameterPage(model_.parameters, services_.parameterEditors, Pages);
    Pages->addTab(Parameters, QStringLiteral("Paramètres"));
    Pages->addTab(BuildLibraryPage(), QStringLiteral("Applets prédéfinis"));
    // The program's own page viewer runs no applets and would only ever
    // show a grey area: the preview is offered through the engine alone.
    if (services_.previewInEngine)
        Pages->addTab(BuildPreviewPage(), QStringLiteral("Esquisse"));
    Body()->addWidget(Pages);
    connect(this, &ElementDialog::ScriptRequested, this, [this] { ScriptBtnClick(); });
    // `currentChanged` can report -1, for which `widget()` returns null. Without the `PreviewPage`
    // test, a dialog that has no preview page would then call `RefreshPreview` with a null
    // `Sketch`.
    connect(Pages, &QTabWidget::currentChanged, this, [this](int index) {
        if (PreviewPage && Pages->widget(index) == PreviewPage)
            RefreshPreview();
    });
    // Runs on accept and on cancel alike. Because `DeletePreview` clears the path, the
    // destructor's later call does nothing.
    connect(this, &QDialog::finished, this, [this] { DeletePreview(); });

    ShowModel();
    LoadLibrary();
    CodeBox->setFocus();
}

// Covers a dialog that is destroyed without ever emitting `finished`.
TAppletFrm::~TAppletFrm() {
    DeletePreview();
}

QWidget* TAppletFrm::BuildAttributePage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(DescriptionLabel(
        QStringLiteral("Permet l'insertion d'un applet JAVA à l'intérieur du document HTML."),
        page));
    auto* grid = new QGridLayout;
    CodeBaseEdit = ObjectTextEdit(page, "CodeBaseEdit", kObjectTextLimit);
    AddFieldRow(grid, 0, 0, QStringLiteral("&Base URL du code:"), CodeBaseEdit);
    // The drop-down list comes from `codeHistory`, which the header describes as lasting for the
    // program's run, so codes used in earlier dialogs show up here.
    CodeBox = NewHistoryBox(page, "CodeBox", kAppletCodeLimit, services_.codeHistory);
    CodeBrowseBtn = NewBrowseButton(page);
    CodeBrowseBtn->setObjectName(QStringLiteral("CodeBrowseBtn"));
    AddFieldRow(grid, 1, 0, QStringLiteral("&Code:"), CodeBox);
    grid->addWidget(CodeBrowseBtn, 1, 2);
    AltEdit = ObjectTextEdit(page, "AltEdit", kObjectTextLimit);
    AddFieldRow(grid, 2, 0, QStringLiteral("&Texte alternatif:"), AltEdit);
    NameEdit = ObjectTextEdit(page, "NameEdit", kObjectTextLimit);
    AddFieldRow(grid, 3, 0, QStringLiteral("&Nom identificateur:"), NameEdit);
    AlignBox = ObjectAlignBox(page);
    AddFieldRow(grid, 4, 0, QStringLiteral("A&lignement:"), AlignBox);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    auto* numbers = new QGridLayout;
    WidthEdit = ObjectSpinBox(page, "WidthEdit");
    HeightEdit = ObjectSpinBox(page, "HeightEdit");
    VSpaceEdit = ObjectNumberEdit(page, "VSpaceEdit");
    HSpaceEdit = ObjectNumberEdit(page, "HSpaceEdit");
    AddFieldRow(numbers, 0, 0, QStringLiteral("La&rgeur:"), WidthEdit);
    AddFieldRow(numbers, 1, 0, QStringLiteral("&Hauteur:"), HeightEdit);
    AddFieldRow(numbers, 0, 3, QStringLiteral("Espace &vertical:"), VSpaceEdit);
    AddFieldRow(numbers, 1, 3, QStringLiteral("Espace h&orizontal:"), HSpaceEdit);
    numbers->setColumnMinimumWidth(2, 16);
    numbers->setColumnStretch(5, 1);
    layout->addLayout(numbers);

    auto* scriptRow = new QHBoxLayout;
    MayScriptBox = new QCheckBox(QStringLiteral("Accès &JavaScript"), page);
    MayScriptBox->setObjectName(QStringLiteral("MayScriptBox"));
    // The mark of the browser that reads MAYSCRIPT.
    auto* netscape = new QLabel(QStringLiteral("<i>(Netscape)</i>"), page);
    netscape->setToolTip(QStringLiteral("Extension Netscape"));
    scriptRow->addWidget(MayScriptBox);
    scriptRow->addWidget(netscape);
    scriptRow->addStretch(1);
    layout->addLayout(scriptRow);
    layout->addStretch(1);

    // `browse` may be empty, and an empty reference means the user chose nothing. Otherwise the
    // reference fills the code box, is added to the history, and the list is redrawn from that
    // history.
    connect(CodeBrowseBtn, &QPushButton::clicked, this, [this] {
        if (!services_.browse)
            return;
        const std::string reference = services_.browse(FileChooserMode::JavaClass);
        if (reference.empty())
            return;
        CodeBox->setCurrentText(ToQ(reference));
        RememberComboText(services_.codeHistory, reference);
        ShowHistory(CodeBox, services_.codeHistory);
    });
    return page;
}

QWidget* TAppletFrm::BuildLibraryPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(DescriptionLabel(
        QStringLiteral("Choisissez un applet de la bibliothèque: ses attributs et ses paramètres "
                       "remplissent les autres pages."),
        page));
    AppletTree = new QTreeWidget(page);
    AppletTree->setObjectName(QStringLiteral("AppletTree"));
    AppletTree->setHeaderHidden(true);
    AppletTree->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(AppletTree, 1);
    auto* buttons = new QHBoxLayout;
    InsererBtn = new QPushButton(QStringLiteral("&Insérer"), page);
    InsererBtn->setObjectName(QStringLiteral("InsererBtn"));
    AideAppletBtn = new QPushButton(QStringLiteral("Aide a&pplet"), page);
    AideAppletBtn->setObjectName(QStringLiteral("AideAppletBtn"));
    buttons->addWidget(InsererBtn);
    buttons->addWidget(AideAppletBtn);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    // Only an item with no children counts as an applet; groups and the empty selection disable
    // both buttons. The lambda is called once at the end because no item is current yet.
    const auto updateButtons = [this] {
        const QTreeWidgetItem* item = AppletTree->currentItem();
        const bool applet = item && item->childCount() == 0;
        InsererBtn->setEnabled(applet);
        AideAppletBtn->setEnabled(applet);
    };
    connect(AppletTree, &QTreeWidget::currentItemChanged, this, updateButtons);
    connect(AppletTree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (item && item->childCount() == 0)
            InsertLibraryApplet();
    });
    // The menu appears only over an applet item. That item is made current first because
    // `InsertLibraryApplet` reads `currentItem()` through `ChosenScript`.
    connect(AppletTree, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QTreeWidgetItem* item = AppletTree->itemAt(at);
        if (!item || item->childCount() > 0)
            return;
        AppletTree->setCurrentItem(item);
        QMenu menu(this);
        menu.addAction(QStringLiteral("Insérer"), this, [this] { InsertLibraryApplet(); });
        menu.exec(AppletTree->viewport()->mapToGlobal(at));
    });
    connect(InsererBtn, &QPushButton::clicked, this, [this] { InsertLibraryApplet(); });
    connect(AideAppletBtn, &QPushButton::clicked, this, [this] { ShowAppletHelp(); });
    updateButtons();
    return page;
}

void TAppletFrm::ShowModel() {
    CodeBaseEdit->setText(ToQ(model_.codeBase));
    CodeBox->setCurrentText(ToQ(model_.code));
    AltEdit->setText(ToQ(model_.alt));
    NameEdit->setText(ToQ(model_.name));
    AlignBox->setCurrentIndex(static_cast<int>(model_.align));
    WidthEdit->SetText(ToQ(model_.width));
    HeightEdit->SetText(ToQ(model_.height));
    VSpaceEdit->setText(ToQ(model_.vspace));
    HSpaceEdit->setText(ToQ(model_.hspace));
    MayScriptBox->setChecked(model_.mayScript);
    Events.entries = model_.events;
    Parameters->Show();
}

AppletModel TAppletFrm::FieldsModel() const {
    AppletModel m;
    m.codeBase = FromQ(CodeBaseEdit->text());
    m.code = FromQ(CodeBox->currentText());
    m.alt = FromQ(AltEdit->text());
    m.name = FromQ(NameEdit->text());
    m.align = static_cast<ObjectAlign>(AlignBox->currentIndex());
    m.width = NormalizeObjectNumber(FromQ(WidthEdit->Text()));
    m.height = NormalizeObjectNumber(FromQ(HeightEdit->Text()));
    m.vspace = NormalizeObjectNumber(FromQ(VSpaceEdit->text()));
    m.hspace = NormalizeObjectNumber(FromQ(HSpaceEdit->text()));
    m.mayScript = MayScriptBox->isChecked();
    m.parameters = model_.parameters;
    m.otherContent = model_.otherContent;
    m.otherAttributes = model_.otherAttributes;
    m.events = Events.entries;
    return m;
}

// The items are built in the order of `library_.nodes`, and `items[i]` is the item for node `i`. A
// node's `parent` indexes `items`, so each parent must come earlier in the list. For example,
// nodes [group with parent -1, applet with parent 0] give a top-level item and one child under it.
void TAppletFrm::LoadLibrary() {
    AppletLibrary library(PathFromQ(programFolder_), services_.prompt);
    library_ = library.LoadTree();
    AppletTree->clear();
    // Applets and groups are told apart at a glance, as in a file tree.
    const QIcon groupIcon =
        QIcon::fromTheme(QStringLiteral("folder"), style()->standardIcon(QStyle::SP_DirIcon));
    const QIcon appletIcon = QIcon::fromTheme(QStringLiteral("application-x-java"),
                                              style()->standardIcon(QStyle::SP_FileIcon));
    std::vector<QTreeWidgetItem*> items;
    for (std::size_t i = 0; i < library_.nodes.size(); ++i) {
        const ScriptObjectNode& node = library_.nodes[i];
        QTreeWidgetItem* item =
            node.parent < 0 ? new QTreeWidgetItem(AppletTree)
                            : new QTreeWidgetItem(items[static_cast<std::size_t>(node.parent)]);
        item->setText(0, ToQ(node.text));
        // Keeps the node's index in `library_.nodes` on the item.
        item->setData(0, Qt::UserRole, static_cast<int>(i));
        item->setIcon(0, IsAppletNode(library_, static_cast<int>(i)) ? appletIcon : groupIcon);
        items.push_back(item);
    }
    AppletTree->expandAll();
}

// Returns nothing for a group or when no item is current. Otherwise the script is loaded by the
// item's displayed text, not by its stored node index, using a fresh `AppletLibrary` on each call.
std::optional<AppletScript> TAppletFrm::ChosenScript() {
    const QTreeWidgetItem* item = AppletTree->currentItem();
    if (!item || item->childCount() > 0)
        return std::nullopt;
    return AppletLibrary(PathFromQ(programFolder_), services_.prompt)
        .LoadScript(FromQ(item->text(0)));
}

// `TakeLibraryApplet` receives the script, its Java folder, whether the document has a name, and a
// callback that copies files beside the document. An empty result abandons the insert; otherwise
// the element is re-read and every field, including the parameters, is replaced.
void TAppletFrm::InsertLibraryApplet() {
    const std::optional<AppletScript> script = ChosenScript();
    if (!script)
        return;
    const AppletLibrary library(PathFromQ(programFolder_), services_.prompt);
    const std::string element = TakeLibraryApplet(
        *script, library.JavaFolderOf(*script), !IsUntitledDocument(services_.documentName),
        services_.prompt, LocalPathProbe(), [this](const std::string& path) {
            if (services_.copyIntoDocumentFolder)
                services_.copyIntoDocumentFolder(path);
        });
    if (element.empty())
        return;
    model_ = ReadApplet(element);
    ShowModel();
}

// The help viewer is not modal and frees itself when closed. A `helpContext` of 12 opens the
// anchor "applets-predefinis#applet-12".
void TAppletFrm::ShowAppletHelp() {
    const std::optional<AppletScript> script = ChosenScript();
    if (!script)
        return;
    auto* help = new HelpViewer(programFolder_, this);
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->Show(ResolveHelpPage(
        DialogHelp("applets-predefinis#applet-" + std::to_string(script->helpContext)),
        PathFromQ(programFolder_)));
}

QWidget* TAppletFrm::BuildPreviewPage() {
    PreviewPage = new QWidget(this);
    auto* layout = new QVBoxLayout(PreviewPage);
    layout->addWidget(
        DescriptionLabel(QStringLiteral("Si les fichiers .class sont présents dans votre "
                                        "répertoire, cette fenêtre affiche un aperçu de "
                                        "votre applet."),
                         PreviewPage));
    // Only `RefreshPreview` uses this view; it exists only when the engine preview is offered.
    Sketch = new SketchView(true, PreviewPage);
    Sketch->setObjectName(QStringLiteral("Preview"));
    Sketch->setMinimumSize(320, 200);
    layout->addWidget(Sketch, 1);
    return PreviewPage;
}

// The previous file is removed and the view cleared first, so an untitled document or a failed
// write leaves a blank view. The page is written from the current fields, not from `model_`, so it
// reflects edits that have not been accepted.
void TAppletFrm::RefreshPreview() {
    DeletePreview();
    Sketch->Clear();
    if (IsUntitledDocument(services_.documentName))
        return;
    const PreviewCopy copy = WritePreviewCopy(services_.documentName, services_.previewFolders,
                                              kAppletPreviewFile, AppletPreviewPage(FieldsModel()));
    // An empty `copy.file` means no preview file was written.
    if (copy.file.empty())
        return;
    previewFile_ = copy.file;
    // A page the viewer refuses is not kept; it is written again the next
    // time the page is shown.
    if (!Sketch->ShowFile(PathToQ(previewFile_.string())))
        DeletePreview();
}

// The empty path marks that no preview file is held, which makes repeated calls harmless.
void TAppletFrm::DeletePreview() {
    if (previewFile_.empty())
        return;
    DeletePreviewFile(previewFile_);
    previewFile_.clear();
}

void TAppletFrm::ScriptBtnClick() {
    TEventsFrm events(Events, TEventsFrm::Mode::Event, services_.prompt, services_.document,
                      programFolder_, this);
    events.exec();
}

// On failure `model_` is unchanged and the first page is shown. The code enters the history only
// once the fields are accepted.
bool TAppletFrm::AcceptFields() {
    const AppletModel fields = FieldsModel();
    if (!ConfirmApplet(services_.prompt, services_.documentName, fields)) {
        Pages->setCurrentIndex(0);
        return false;
    }
    RememberComboText(services_.codeHistory, fields.code);
    model_ = fields;
    return true;
}

} // namespace qm::ui
