/*
 * Builds the frameset designer. A `FrameSketch` draws `tree_` on the left, a column of command
 * buttons sits on the right, and a pop-up menu mirrors four of the buttons. Each command changes
 * `tree_`, then calls `UpdateCommands`, which re-enables the buttons from the tree's state and
 * repaints the sketch. The two properties commands open `TCadreFrm` on a record chosen from the
 * tree and write it back only on OK. OK itself is decided by `AcceptFrameDesign`.
 */
#include "dialogs/frames/frame_dialog.h"

#include "dialogs/frames/frame_sketch_widget.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace qm::ui {

namespace {

// Without auto-default, Enter in the dialog does not fire whichever command button has focus.
QPushButton* CommandButton(const QString& caption, const char* name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

// The base is built before the members, so it receives `programFolder` before the move into
// `programFolder_` empties it.
TFrameFrm::TFrameFrm(Services services, QString programFolder, QWidget* parent)
    : ElementDialog(QStringLiteral("Insérer des cadres"), "cadres", true, programFolder, parent),
      services_(std::move(services)), programFolder_(std::move(programFolder)) {
    setObjectName(QStringLiteral("TFrameFrm"));
    // Fills `events_` before `ScriptBtnClick` can hand it to the event dialog.
    OfferFramesetEvents(events_);
    auto* description = new QLabel(QStringLiteral("Les cadres sont des fenêtres fixes à l'écran. "
                                                  "Chaque cadre est associé à un fichier HTML."),
                                   this);
    description->setWordWrap(true);
    Body()->addWidget(description);

    auto* columns = new QHBoxLayout;
    // The sketch draws the dialog's own `tree_`, so every command's change shows after `update()`.
    Sketch = new FrameSketch(tree_, this);
    columns->addWidget(Sketch, 1);
    columns->addWidget(BuildCommandColumn());
    Body()->addLayout(columns, 1);
    // Must come after `BuildCommandColumn`: the menu items capture the button pointers, which
    // would still be null before it.
    BuildSketchMenu();

    connect(Sketch, &FrameSketch::CurrentChanged, this, [this] { UpdateCommands(); });
    connect(Sketch, &FrameSketch::MenuRequested, this, [this](const QPoint& at) {
        // Refreshes the buttons first, because the menu copies their enabled state when it opens.
        UpdateCommands();
        SketchMenu->exec(at);
    });
    connect(this, &ElementDialog::ScriptRequested, this, [this] { ScriptBtnClick(); });

    // Most of the screen: the sketch is the page.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Example: an available area of 1920×1040 gives 1632×832, enlarged to `sizeHint()` if the
        // layout needs more.
        const QSize available = screen->availableGeometry().size();
        resize(QSize(available.width() * 85 / 100, available.height() * 80 / 100)
                   .expandedTo(sizeHint()));
    }
    // Sets the first button states from the initial, unsplit tree.
    UpdateCommands();
}

QWidget* TFrameFrm::BuildCommandColumn() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    SplitVerticalBtn =
        CommandButton(QStringLiteral("Diviser le cadre verticalement"), "SplitVerticalBtn", column);
    SplitHorizontalBtn = CommandButton(QStringLiteral("Diviser le cadre horizontalement"),
                                       "SplitHorizontalBtn", column);
    DeleteFrameBtn = CommandButton(QStringLiteral("Effacer le cadre"), "DeleteFrameBtn", column);
    FramePropertiesBtn =
        CommandButton(QStringLiteral("Propriétés du cadre"), "FramePropertiesBtn", column);
    DeleteFramesetBtn =
        CommandButton(QStringLiteral("Effacer l'ensemble des cadres"), "DeleteFramesetBtn", column);
    FramesetPropertiesBtn = CommandButton(QStringLiteral("Propriétés de l'ensemble des cadres"),
                                          "FramesetPropertiesBtn", column);
    for (QPushButton* button :
         {SplitVerticalBtn, SplitHorizontalBtn, DeleteFrameBtn, FramePropertiesBtn})
        layout->addWidget(button);
    // The gap separates the commands on the current frame from the two on the whole frameset.
    layout->addSpacing(12);
    layout->addWidget(DeleteFramesetBtn);
    layout->addWidget(FramesetPropertiesBtn);
    layout->addStretch(1);

    connect(SplitVerticalBtn, &QPushButton::clicked, this,
            [this] { Split(SplitDirection::Vertical); });
    connect(SplitHorizontalBtn, &QPushButton::clicked, this,
            [this] { Split(SplitDirection::Horizontal); });
    connect(DeleteFrameBtn, &QPushButton::clicked, this, [this] { DeleteFrame(); });
    connect(FramePropertiesBtn, &QPushButton::clicked, this, [this] { FrameProperties(); });
    connect(DeleteFramesetBtn, &QPushButton::clicked, this, [this] { DeleteFrameset(); });
    connect(FramesetPropertiesBtn, &QPushButton::clicked, this, [this] { FramesetProperties(); });
    return column;
}

void TFrameFrm::BuildSketchMenu() {
    SketchMenu = new QMenu(this);
    SketchMenu->setObjectName(QStringLiteral("SketchMenu"));
    const struct {
        const char* caption;
        QPushButton* button;
    } items[] = {{"Diviser &Verticalement", SplitVerticalBtn},
                 {"Diviser &Horizontalement", SplitHorizontalBtn},
                 {"&Effacer", DeleteFrameBtn},
                 {"P&ropriétés", FramePropertiesBtn}};
    for (const auto& item : items) {
        QPushButton* button = item.button;
        // Each item clicks its button, so the menu and the button run the same slot. Using the
        // button as context drops the connection if the button goes away.
        QAction* action = SketchMenu->addAction(QString::fromUtf8(item.caption), button,
                                                [button] { button->click(); });
        // The menu item follows its button's state.
        connect(SketchMenu, &QMenu::aboutToShow, action,
                [action, button] { action->setEnabled(button->isEnabled()); });
    }
}

void TFrameFrm::UpdateCommands() {
    // Each direction is checked on its own, so one split button can be disabled while the other
    // stays enabled.
    SplitVerticalBtn->setEnabled(tree_.CanSplit(SplitDirection::Vertical));
    SplitHorizontalBtn->setEnabled(tree_.CanSplit(SplitDirection::Horizontal));
    // A frame can only be deleted once the tree has been split.
    DeleteFrameBtn->setEnabled(tree_.IsSplit());
    // "Effacer l'ensemble des cadres" stays enabled unsplit: it also resets
    // the floating frame's properties set on the root.
    Sketch->update();
}

void TFrameFrm::Split(SplitDirection direction) {
    tree_.Split(direction);
    UpdateCommands();
}

void TFrameFrm::DeleteFrame() {
    tree_.DeleteFrame();
    UpdateCommands();
}

void TFrameFrm::DeleteFrameset() {
    tree_.DeleteFrameset();
    UpdateCommands();
}

void TFrameFrm::FrameProperties() {
    // `FramePropertiesOf` chooses both the record and the dialog mode, passed on through
    // `FramePropertiesTarget`.
    OpenProperties(FramePropertiesOf(tree_));
}

void TFrameFrm::FramesetProperties() {
    OpenProperties(FramesetPropertiesOf(tree_));
}

void TFrameFrm::OpenProperties(const FramePropertiesTarget& target) {
    // `TCadreFrm` keeps its own copy of the properties, so the record changes only at the
    // assignment below.
    TCadreFrm dialog(services_.properties, target.mode, target.record->properties, programFolder_,
                     this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Writes back only after OK, then repaints the sketch with the new properties.
    target.record->properties = dialog.Result();
    UpdateCommands();
}

void TFrameFrm::ScriptBtnClick() {
    // The event dialog gets the shared prompt and the document source from `Services`. Its return
    // value is not checked.
    TEventsFrm dialog(events_, TEventsFrm::Mode::Event, services_.properties.prompt,
                      services_.document, programFolder_, this);
    dialog.exec();
}

bool TFrameFrm::AcceptFields() {
    // The designer's OK is whatever `AcceptFrameDesign` decides for the whole tree.
    return AcceptFrameDesign(tree_, services_.properties.prompt);
}

} // namespace qm::ui
