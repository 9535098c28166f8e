/*
 * Builds a three-page preferences dialog over a model made from the settings, which holds every
 * edit until the dialog closes. The general page fills the browser path boxes and runs a
 * synchronous browser search of the disk. The environment page shows the model's flags as check
 * boxes through a single table. The appearance page changes font and colours through the model,
 * which may refuse a change, and then redraws a sample. OK copies every box back into the model;
 * while a search runs, OK and Annuler only ask it to stop, and the dialog closes once the search
 * returns.
 */
#include "preferences/preference_dialog.h"

#include "platform/file_chooser.h"
#include "platform/prompt.h"
#include "platform/qt_text.h"
#include "widgets/win95_color_button.h"
#include "settings/app_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>
#include <vector>

namespace qm::ui {

namespace {

// The longest path a browser box takes.
constexpr int kBrowserPathLength = 256;
// The activity sign moves to its next place after this many entries.
constexpr int kEntriesPerMagnifierStep = 10;
// The sign cycles through four places 22 pixels apart. After 35 entries it sits in place 35 / 10 %
// 4 = 3, at x 66; after 47 entries it is back in place 0.
constexpr int kMagnifierPlaces = 4;
constexpr int kMagnifierStride = 22;

// Adds a check box with the given object name and state, and returns it so the caller can keep it
// in a member.
QCheckBox* AddCheck(QLayout* layout, const char* name, const QString& caption, bool checked) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(checked);
    layout->addWidget(box);
    return box;
}

// The group box takes over the layout together with the widgets already added to it.
QGroupBox* Group(const QString& title, QLayout* layout) {
    auto* group = new QGroupBox(title);
    group->setLayout(layout);
    return group;
}

// A 20-pixel square picture on a transparent background: a filled lens at the top left and a thick
// handle running towards the bottom right corner.
QPixmap MagnifierPixmap() {
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(QColor(0xA6, 0xCA, 0xF0));
    painter.drawEllipse(QRectF(2, 2, 11, 11));
    painter.setPen(QPen(QColor(0x80, 0x40, 0x00), 3));
    painter.drawLine(QPointF(12, 12), QPointF(18, 18));
    return pixmap;
}

// The colour as "#rrggbb", used both inside rich-text styles and to build a QColor again.
QString HtmlColour(ColourValue c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c)).name();
}

// One piece of the sample as rich text. The text goes in as given, so callers write "<" and ">" as
// entities; an empty ClassStyle adds neither bold nor italic.
QString StyledSpan(const QString& text, ColourValue colour, ClassStyle style) {
    return QStringLiteral("<span style=\"color:%1;%2%3\">%4</span>")
        .arg(HtmlColour(colour), style.bold ? QStringLiteral("font-weight:bold;") : QString(),
             style.italic ? QStringLiteral("font-style:italic;") : QString(), text);
}

// Where a search may start: the root, the user's folder and the mounted
// volumes, with the model's starting folder first.
QStringList SearchRoots(const QString& start) {
    // With start "/", the root is not added a second time, so the list is "/", then the home
    // folder, then each ready volume whose root is not listed yet.
    QStringList roots{start};
    for (const QString& root : {QDir::rootPath(), QDir::homePath()})
        if (!roots.contains(root))
            roots << root;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
            roots << volume.rootPath();
    return roots;
}

} // namespace

TPreferenceFrm::TPreferenceFrm(const AppSettings& settings, bool embeddedViewerAvailable,
                               Services services, QWidget* parent)
    : QDialog(parent), model_(settings, embeddedViewerAvailable), services_(std::move(services)) {
    setObjectName(QStringLiteral("TPreferenceFrm"));
    setWindowTitle(QStringLiteral("Préférences générales"));
    // The order of the tabs gives the order of the pages; the Apparence page must be built before
    // ShowAppearance below runs.
    PageControl1 = new QTabWidget(this);
    PageControl1->addTab(BuildGeneralPage(), QStringLiteral("Général"));
    PageControl1->addTab(BuildEnvironmentPage(), QStringLiteral("Environnement"));
    PageControl1->addTab(BuildAppearancePage(), QStringLiteral("Apparence"));

    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("Button2"));
    ok->setDefault(true);
    auto* cancel = buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    auto* help = buttons->addButton(QStringLiteral("&Aide"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("BitBtn1"));
    // These go to the overridden accept and reject, which can defer closing while a search is
    // running.
    connect(buttons, &QDialogButtonBox::accepted, this, &TPreferenceFrm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TPreferenceFrm::reject);
    // Help does nothing when no help service was given.
    connect(buttons, &QDialogButtonBox::helpRequested, this, [this] {
        if (services_.showHelp)
            services_.showHelp();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addWidget(buttons);
    // Called last: it paints Esquisse, which exists only once the Apparence page is built.
    ShowAppearance();
}

TPreferenceFrm::~TPreferenceFrm() = default;

// --- Page "Général" ---------------------------------------------------------------

QWidget* TPreferenceFrm::BuildGeneralPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(
        new QLabel(QStringLiteral("Spécification des chemins d'accès aux navigateurs externes.")));

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(QStringLiteral("Recherche sur le disque:")));
    ComboDrive = new QComboBox;
    ComboDrive->setObjectName(QStringLiteral("ComboDrive"));
    ComboDrive->setEditable(true);
    // The model's search root is the first entry and the one selected; the box stays editable, so
    // any folder can be typed in.
    ComboDrive->addItems(SearchRoots(PathToQ(model_.searchRoot.string())));
    ComboDrive->setCurrentIndex(0);
    searchRow->addWidget(ComboDrive, 1);
    auto* magnifierTrack = new QWidget;
    // The track is as wide as the sign's last place plus the sign: 22 × 3 + 20 = 86 pixels, and
    // the sign is moved by its left edge inside it.
    magnifierTrack->setFixedSize(kMagnifierStride * (kMagnifierPlaces - 1) + 20, 20);
    Magnifier = new QLabel(magnifierTrack);
    Magnifier->setObjectName(QStringLiteral("Magnifier"));
    Magnifier->setPixmap(MagnifierPixmap());
    // Shown only while a walk runs.
    Magnifier->hide();
    searchRow->addWidget(magnifierTrack);
    layout->addWidget(Group(QStringLiteral("Recherche automatique du navigateur"), searchRow));

    auto* browsers = new QGridLayout;
    RadioButton1 = new QRadioButton(QStringLiteral("Netscape"));
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("Microsoft Explorer"));
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    // Both radios follow the model; when it selects neither slot, no radio is checked and
    // RadioSlot later gives None.
    RadioButton1->setChecked(model_.selectedBrowser == BrowserSlot::First);
    RadioButton2->setChecked(model_.selectedBrowser == BrowserSlot::Second);
    Edit2 = new QLineEdit(PathToQ(model_.browserPath1));
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit4 = new QLineEdit(PathToQ(model_.browserPath2));
    Edit4->setObjectName(QStringLiteral("Edit4"));
    for (QLineEdit* edit : {Edit2, Edit4})
        edit->setMaxLength(kBrowserPathLength);
    browsers->addWidget(RadioButton1, 0, 0);
    browsers->addWidget(Edit2, 0, 1);
    browsers->addWidget(RadioButton2, 1, 0);
    browsers->addWidget(Edit4, 1, 1);
    layout->addLayout(browsers);

    auto* buttons = new QHBoxLayout;
    SpeedButton1 = new QPushButton(QStringLiteral("&Chercher"));
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setToolTip(QStringLiteral("Débuter la recherche"));
    Button3 = new QPushButton(QStringLiteral("A&rrêter"));
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setToolTip(QStringLiteral("Arrêter la recherche"));
    Button3->setEnabled(false);
    BitBtn2 = new QPushButton(QStringLiteral("&Parcourir..."));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    for (QPushButton* button : {SpeedButton1, Button3, BitBtn2}) {
        // Not auto-default, so giving one of these focus does not make it the default button; OK
        // stays the default.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });

    ListBox1 = new QListWidget;
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setToolTip(QStringLiteral("Cliquez 2 fois pour insérer"));
    // The list and the result line stay hidden until a first search ends.
    ListBox1->hide();
    connect(ListBox1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { ListBox1DblClick(item); });
    ResultLabel = new QLabel;
    ResultLabel->setObjectName(QStringLiteral("ResultLabel"));
    ResultLabel->hide();
    layout->addWidget(ListBox1, 1);
    layout->addWidget(ResultLabel);
    layout->addStretch(0);
    return page;
}

// None when neither radio is checked.
BrowserSlot TPreferenceFrm::RadioSlot() const {
    if (RadioButton1->isChecked())
        return BrowserSlot::First;
    if (RadioButton2->isChecked())
        return BrowserSlot::Second;
    return BrowserSlot::None;
}

// Copies both path boxes and the radio choice into the model. It runs before each model step that
// reads them, and in accept.
void TPreferenceFrm::StoreBrowserBoxes() {
    model_.browserPath1 = PathFromQ(Edit2->text());
    model_.browserPath2 = PathFromQ(Edit4->text());
    model_.selectedBrowser = RadioSlot();
}

// Place = (visited / 10) % 4, x = place × 22; the sign's y stays 0.
void TPreferenceFrm::MoveMagnifier(long long visited) {
    const int place = int((visited / kEntriesPerMagnifierStep) % kMagnifierPlaces);
    Magnifier->move(place * kMagnifierStride, 0);
}

void TPreferenceFrm::SpeedButton1Click() {
    // A second start while a walk runs, which processEvents below makes reachable, is ignored.
    if (searching_)
        return;
    StoreBrowserBoxes();
    // Nothing is searched when the model refuses the browser choice; the model is handed the
    // prompt to speak to the user.
    if (!model_.RequireSelectedBrowser(*services_.prompt))
        return;
    model_.searchRoot = PathFromQ(ComboDrive->currentText());
    ListBox1->clear();
    // These flags are read by the stop callback, by StopSearch and by accept and reject while the
    // walk runs.
    searching_ = true;
    stopRequested_ = false;
    SpeedButton1->setEnabled(false);
    Button3->setEnabled(true);
    Magnifier->show();
    MoveMagnifier(0);
    // SearchBrowsers returns only when the walk ends. The first callback hands it stopRequested_
    // each time it is polled, and the second receives the count of entries visited so far.
    const BrowserSearchResult result = SearchBrowsers(
        model_.searchRoot, model_.selectedBrowser,
        [this] {
            // The window stays alive during the walk: stop and close reach it here.
            QCoreApplication::processEvents();
            // Set by Button3, OK or Annuler during processEvents above.
            return stopRequested_;
        },
        [this](long long visited) { MoveMagnifier(visited); });
    // Cleared before the results are shown, so that an OK or Annuler pressed later closes the
    // dialog at once.
    searching_ = false;
    for (const std::string& path : result.found)
        ListBox1->addItem(PathToQ(path));
    // The summary line is built from the number of paths found, zero included.
    ResultLabel->setText(ToQ(BrowserSearchResultText(result.found.size())));
    ListBox1->show();
    ResultLabel->show();
    Magnifier->hide();
    Button3->setEnabled(false);
    SpeedButton1->setEnabled(true);
    // OK or Annuler pressed during the walk closes the window only now, once
    // nothing of the walk refers to it any more.
    if (pendingClose_ >= 0)
        QDialog::done(std::exchange(pendingClose_, -1));
}

void TPreferenceFrm::Button3Click() {
    StopSearch();
}

// Only raises the flag: the walk sees it at its next poll, and SpeedButton1Click does the cleanup.
// Outside a search it does nothing.
void TPreferenceFrm::StopSearch() {
    if (searching_)
        stopRequested_ = true;
}

// The boxes are stored first, so the model places the path according to what the user sees. Both
// boxes are then rewritten, since the model may change either one.
void TPreferenceFrm::ListBox1DblClick(QListWidgetItem* item) {
    if (!item)
        return;
    StoreBrowserBoxes();
    model_.PlaceSearchResult(PathFromQ(item->text()));
    Edit2->setText(PathToQ(model_.browserPath1));
    Edit4->setText(PathToQ(model_.browserPath2));
}

void TPreferenceFrm::BitBtn2Click() {
    StoreBrowserBoxes();
    // Stops when the model refuses the browser choice or no file chooser was given.
    if (!model_.RequireSelectedBrowser(*services_.prompt) || !services_.chooser)
        return;
    // The chooser starts in the folder of the path already given.
    const ChooserResult result = services_.chooser->ChooseIn(
        FileChooserMode::BrowserProgram, "", model_.BrowseStartFolder().string());
    // With no file chosen nothing changes; otherwise the first file fills the selected slot, both
    // in the model and in its box.
    if (result.files.empty())
        return;
    *model_.SelectedPathBox() = result.files.front();
    (model_.selectedBrowser == BrowserSlot::First ? Edit2 : Edit4)
        ->setText(PathToQ(result.files.front()));
}

// --- Page "Environnement" -----------------------------------------------------------

namespace {

// The check boxes of the page "Environnement", by group: each shows one
// field of the model and gives it back on OK.
struct CheckItem {
    // The dialog member that holds the box, so one table both builds the boxes and reads them back
    // in accept.
    QCheckBox* TPreferenceFrm::*box;
    const char* name;
    const char* caption; // UTF-8
    // The flag in AppSettings that the box shows and sets, read from and written to model_.edited.
    bool AppSettings::*field;
};
struct CheckGroup {
    const char* title;
    // The grid cell of the group box and how many columns it spans.
    int row, column, columnSpan;
    std::vector<CheckItem> items;
};

// Built once; the order of its entries is the order of the boxes in each group. A new flag only
// needs an entry here, together with its dialog member and its settings field.
const std::vector<CheckGroup>& EnvironmentChecks() {
    using F = TPreferenceFrm;
    using M = AppSettings;
    static const std::vector<CheckGroup> groups = {
        {"Options sur les barres",
         0,
         0,
         1,
         {{&F::BarreIconesCB, "BarreIconesCB", "Barre des icônes", &M::toolBar},
          {&F::BarreStatutCB, "BarreStatutCB", "Barre de statut", &M::statusBar},
          {&F::MargeCB, "MargeCB", "Barre des marges", &M::margins},
          {&F::CheckBox5, "CheckBox5", "Voir le navigateur interne", &M::previewPanel},
          {&F::ChkCarSpeciaux, "ChkCarSpeciaux", "Barre des caractères spéciaux",
           &M::specialCharBar}}},
        {"Options sur l'éditeur",
         0,
         1,
         1,
         {{&F::AProposCB, "AProposCB", "Afficher le «à propos...» à l'exécution", &M::aboutAtStart},
          {&F::AstuceCB, "AstuceCB", "Afficher «l'astuce du jour» à l'exécution", &M::tipAtStart},
          {&F::CBProlog, "CBProlog", "Afficher l'identificateur prologue", &M::prolog},
          {&F::CBComment, "CBComment", "Afficher l'entête de création Quillmark",
           &M::headerComment}}},
        {"Options sur les fichiers",
         1,
         0,
         2,
         {{&F::BackupCB, "BackupCB", "Création d'une copie de sauvegarde (.bak)", &M::backup},
          {&F::VerificationCB, "VerificationCB",
           "Sauvegarde obligatoire du fichier HTML pour voir les changements sur le navigateur",
           &M::saveBeforePreview},
          {&F::NonRelatifCB, "NonRelatifCB",
           "Copie automatique des fichiers référés directement dans le répertoire courant",
           &M::copyReferencedFiles},
          {&F::RechargerAutoCB, "RechargerAutoCB",
           "Recharger sans demander un document non modifié qu'un autre programme a changé",
           &M::reloadUnmodified}}},
        {"Options sur les navigateurs externes",
         2,
         0,
         1,
         {{&F::Exp30CB, "Exp30CB", "Utilisation d'Internet Explorer 2.0", &M::oldExplorerUrl},
          {&F::CheckBox6, "CheckBox6", "Maximiser le navigateur à l'exécution",
           &M::launchBrowserMaximised}}},
    };
    return groups;
}

} // namespace

QWidget* TPreferenceFrm::BuildEnvironmentPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet2"));
    auto* grid = new QGridLayout(page);
    for (const CheckGroup& group : EnvironmentChecks()) {
        auto* boxes = new QVBoxLayout;
        for (const CheckItem& item : group.items)
            this->*item.box =
                AddCheck(boxes, item.name, QString::fromUtf8(item.caption), model_.edited.*item.field);
        // Rows and columns come from the table: the file options span both columns of row 1, and
        // row 2, column 1 is left for the group built below.
        grid->addWidget(Group(QString::fromUtf8(group.title), boxes), group.row, group.column, 1,
                        group.columnSpan);
    }

    auto* internal = new QVBoxLayout;
    RadioExplorer =
        new QRadioButton(QStringLiteral("Visionneur du moteur Web int\u00e9gr\u00e9 (Chromium)"));
    RadioExplorer->setObjectName(QStringLiteral("RadioExplorer"));
    // Enabled only when the model allows the embedded viewer. It is still the checked radio
    // whenever the model's own-viewer flag is off.
    RadioExplorer->setEnabled(model_.EmbeddedViewerSelectable());
    RadioQuillmark = new QRadioButton(QStringLiteral("Visionneur de Quillmark"));
    RadioQuillmark->setObjectName(QStringLiteral("RadioQuillmark"));
    (model_.edited.ownViewer ? RadioQuillmark : RadioExplorer)->setChecked(true);
    internal->addWidget(RadioExplorer);
    internal->addWidget(RadioQuillmark);
    ImagesCB = AddCheck(internal, "ImagesCB", QStringLiteral("Voir les images graphiques"),
                        model_.edited.showImages);
    // Whether images can be shown depends on the viewer choice, so this box's enabled state
    // follows RadioQuillmark below.
    ImagesCB->setEnabled(model_.ShowImagesEnabled());
    ApercuDirectCB = AddCheck(internal, "ApercuDirectCB", QStringLiteral("Aper\u00e7u en direct"),
                              model_.edited.livePreview);
    // The model is updated at once, not only on OK, so ShowImagesEnabled answers for the radio
    // that is now checked. Connecting only RadioQuillmark is enough, because the two radios are
    // exclusive.
    connect(RadioQuillmark, &QRadioButton::toggled, this, [this](bool on) {
        model_.edited.ownViewer = on;
        ImagesCB->setEnabled(model_.ShowImagesEnabled());
    });
    grid->addWidget(Group(QStringLiteral("Options sur le navigateur interne"), internal), 2, 1);

    auto* writing = new QVBoxLayout;
    StyleEcritureBox = new QComboBox;
    StyleEcritureBox->setObjectName(QStringLiteral("StyleEcritureBox"));
    // Each item carries the model's word for its style as data; accept stores that word, not the
    // caption.
    StyleEcritureBox->addItem(QStringLiteral("Classique (HTML 3.2)"),
                              QString::fromLatin1(WritingStyleWord(WritingStyle::Classic)));
    StyleEcritureBox->addItem(QStringLiteral("HTML5"),
                              QString::fromLatin1(WritingStyleWord(WritingStyle::Html5)));
    // Any style other than HTML5 selects the first item.
    StyleEcritureBox->setCurrentIndex(WritingStyleOf(model_.edited) == WritingStyle::Html5 ? 1 : 0);
    writing->addWidget(StyleEcritureBox);
    grid->addWidget(Group(QStringLiteral("Style d'écriture HTML"), writing), 3, 0, 1, 2);
    // Row 4, below the last group, takes the spare height, so the groups stay at the top.
    grid->setRowStretch(4, 1);
    return page;
}

// --- Page "Apparence" ---------------------------------------------------------------

TWin95ColorButton* TPreferenceFrm::MakeColourButton(ColourSlot slot, ColourValue colour) {
    // Each button reports its picks, tagged with its slot, to ColourChosen; the model decides
    // whether the colour is kept.
    auto* button = new TWin95ColorButton(colour, services_.chooseColour);
    // Captioned as a button the user presses for more colours, the swatch
    // beside the caption showing the colour in force.
    button->setText(QStringLiteral("&Autres..."));
    button->setAutoDefault(false);
    connect(button, &TWin95ColorButton::ColourPicked, this,
            [this, slot](ColourValue chosen) { ColourChosen(slot, chosen); });
    return button;
}

QWidget* TPreferenceFrm::BuildAppearancePage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet4"));
    auto* layout = new QVBoxLayout(page);
    const DisplayStyles& styles = model_.Styles();

    auto* font = new QGridLayout;
    font->addWidget(new QLabel(QStringLiteral("Type de police:")), 0, 0);
    FontName = new QComboBox;
    FontName->setObjectName(QStringLiteral("FontName"));
    // Example: with installed families "A", "c", "B" and a current font "Zed" that is missing, the
    // list ends up as A, B, c, Zed after the case-insensitive sort.
    QStringList families = QFontDatabase::families();
    const QString current = ToQ(styles.fontName);
    // The current font stays selectable even when it is not installed here.
    if (!families.contains(current))
        families << current;
    families.sort(Qt::CaseInsensitive);
    FontName->addItems(families);
    FontName->setCurrentText(current);
    font->addWidget(FontName, 0, 1);
    font->addWidget(new QLabel(QStringLiteral("Taille de la police:")), 1, 0);
    ComboBox8 = new QComboBox;
    ComboBox8->setObjectName(QStringLiteral("ComboBox8"));
    for (int size : kFontSizes)
        ComboBox8->addItem(QString::number(size));
    // A negative index from the model leaves the box with no selection.
    ComboBox8->setCurrentIndex(model_.FontSizeIndex());
    font->addWidget(ComboBox8, 1, 1);
    layout->addWidget(Group(QStringLiteral("Police de caractère"), font));
    // Connected only after both boxes hold their starting values, so filling them does not reach
    // the model. Each later change goes to the model and redraws the sample.
    connect(FontName, &QComboBox::currentTextChanged, this, [this](const QString& name) {
        model_.SetFontName(FromQ(name));
        ShowAppearance();
    });
    connect(ComboBox8, &QComboBox::currentIndexChanged, this, [this](int index) {
        model_.SetFontSizeIndex(index);
        ShowAppearance();
    });

    auto* colours = new QGridLayout;
    // Each button starts on the colour the model holds for its slot.
    ColorButton2 = MakeColourButton(ColourSlot::Text, styles.textColour);
    ColorButton1 = MakeColourButton(ColourSlot::Background, styles.background);
    ColorButton3 = MakeColourButton(ColourSlot::Tag, styles.tagColour);
    ColorButton4 = MakeColourButton(ColourSlot::Comment, styles.commentColour);
    colours->addWidget(new QLabel(QStringLiteral("Texte:")), 0, 0);
    colours->addWidget(ColorButton2, 0, 1);
    colours->addWidget(new QLabel(QStringLiteral("Fond:")), 1, 0);
    colours->addWidget(ColorButton1, 1, 1);
    colours->addWidget(new QLabel(QStringLiteral("Balises:")), 2, 0);
    colours->addWidget(ColorButton3, 2, 1);
    CheckBox3 = new QCheckBox(QStringLiteral("Gras"));
    CheckBox4 = new QCheckBox(QStringLiteral("Italique"));
    colours->addWidget(CheckBox3, 2, 2);
    colours->addWidget(CheckBox4, 2, 3);
    colours->addWidget(new QLabel(QStringLiteral("Commentaires:")), 3, 0);
    colours->addWidget(ColorButton4, 3, 1);
    CheckBox1 = new QCheckBox(QStringLiteral("Gras"));
    CheckBox2 = new QCheckBox(QStringLiteral("Italique"));
    colours->addWidget(CheckBox1, 3, 2);
    colours->addWidget(CheckBox2, 3, 3);
    // Set before the toggled signals are connected below, so the starting values do not go through
    // the model.
    CheckBox3->setChecked(styles.tagStyle.bold);
    CheckBox4->setChecked(styles.tagStyle.italic);
    CheckBox1->setChecked(styles.commentStyle.bold);
    CheckBox2->setChecked(styles.commentStyle.italic);
    // The argument picks the pair: true for the tag boxes, false for the comment boxes.
    for (QCheckBox* box : {CheckBox3, CheckBox4})
        connect(box, &QCheckBox::toggled, this, [this] { StyleBoxToggled(true); });
    for (QCheckBox* box : {CheckBox1, CheckBox2})
        connect(box, &QCheckBox::toggled, this, [this] { StyleBoxToggled(false); });
    layout->addWidget(Group(QStringLiteral("Options sur les couleurs"), colours));

    auto* sample = new QVBoxLayout;
    Esquisse = new QLabel;
    Esquisse->setObjectName(QStringLiteral("Esquisse"));
    Esquisse->setAlignment(Qt::AlignCenter);
    Esquisse->setTextFormat(Qt::RichText);
    // Without auto fill, the Window colour set in ShowAppearance would not be painted behind the
    // sample.
    Esquisse->setAutoFillBackground(true);
    Esquisse->setMinimumHeight(60);
    sample->addWidget(Esquisse);
    layout->addWidget(Group(QStringLiteral("Esquisse"), sample));
    layout->addStretch(1);
    return page;
}

// Returns whether the model kept the colour. All four buttons are reset from the model, not only
// the one that was clicked.
bool TPreferenceFrm::ColourChosen(ColourSlot slot, ColourValue colour) {
    const bool taken = model_.ChangeColour(slot, colour, *services_.prompt);
    const DisplayStyles& styles = model_.Styles();
    // A refused colour puts the button back on the colour it had.
    ColorButton1->SetColour(styles.background);
    ColorButton2->SetColour(styles.textColour);
    ColorButton3->SetColour(styles.tagColour);
    ColorButton4->SetColour(styles.commentColour);
    ShowAppearance();
    return taken;
}

void TPreferenceFrm::StyleBoxToggled(bool tag) {
    QCheckBox* bold = tag ? CheckBox3 : CheckBox1;
    QCheckBox* italic = tag ? CheckBox4 : CheckBox2;
    // Both boxes of the pair are read, so toggling one box sends the whole style.
    const ClassStyle wanted{bold->isChecked(), italic->isChecked()};
    const bool taken = tag ? model_.ChangeTagStyle(wanted, *services_.prompt)
                           : model_.ChangeCommentStyle(wanted, *services_.prompt);
    // On refusal the pair goes back to the model's style with signals blocked; unblocked,
    // setChecked would emit toggled and call this method again.
    if (!taken) {
        const ClassStyle kept = tag ? model_.Styles().tagStyle : model_.Styles().commentStyle;
        const QSignalBlocker blockBold(bold);
        const QSignalBlocker blockItalic(italic);
        bold->setChecked(kept.bold);
        italic->setChecked(kept.italic);
    }
    ShowAppearance();
}

void TPreferenceFrm::ShowAppearance() {
    const DisplayStyles& styles = model_.Styles();
    QFont font(ToQ(styles.fontName));
    const int index = model_.FontSizeIndex();
    // A negative size index falls back to 9 points; any other index reads kFontSizes.
    font.setPointSize(index >= 0 ? kFontSizes[std::size_t(index)] : 9);
    Esquisse->setFont(font);
    QPalette colours = Esquisse->palette();
    // The background goes to the palette's Window role, which auto fill paints; the text colours
    // are carried by the spans.
    colours.setColor(QPalette::Window, QColor(HtmlColour(styles.background)));
    Esquisse->setPalette(colours);
    // The sample reads <H1>Texte</H1>: the tags in the tag colour and style, the word in the text
    // colour with neither bold nor italic.
    Esquisse->setText(StyledSpan(QStringLiteral("&lt;H1&gt;"), styles.tagColour, styles.tagStyle) +
                      StyledSpan(QStringLiteral("Texte"), styles.textColour, ClassStyle{}) +
                      StyledSpan(QStringLiteral("&lt;/H1&gt;"), styles.tagColour, styles.tagStyle));
}

// --- OK and Annuler -------------------------------------------------------------------

void TPreferenceFrm::accept() {
    // Every box is copied into the model before a running search is looked at, so a deferred close
    // keeps these values.
    StoreBrowserBoxes();
    for (const CheckGroup& group : EnvironmentChecks())
        for (const CheckItem& item : group.items)
            model_.edited.*item.field = (this->*item.box)->isChecked();
    model_.edited.ownViewer = RadioQuillmark->isChecked();
    model_.edited.showImages = ImagesCB->isChecked();
    model_.edited.livePreview = ApercuDirectCB->isChecked();
    // The stored value is the item's data word, for example the word for WritingStyle::Html5, not
    // the visible caption.
    model_.edited.writingStyle = StyleEcritureBox->currentData().toString().toStdString();
    // During a walk the dialog is not closed here, because the walk's callbacks still refer to it.
    // SpeedButton1Click calls done with this result once SearchBrowsers returns.
    if (searching_) {
        StopSearch();
        pendingClose_ = QDialog::Accepted;
        return;
    }
    QDialog::accept();
}

void TPreferenceFrm::reject() {
    // Annuler copies nothing into the model; during a walk the close is deferred exactly as in
    // accept.
    if (searching_) {
        StopSearch();
        pendingClose_ = QDialog::Rejected;
        return;
    }
    QDialog::reject();
}

} // namespace qm::ui
