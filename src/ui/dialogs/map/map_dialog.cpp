/*
 * Builds the image map editor: a sketch in a scroll area on the left, and on the right the map's
 * name, four coordinate boxes, a zone list and buttons with menus, all bound to one MapModel.
 * Mouse edits on the sketch change the model and emit ShapeChanged, and ShowBoxes then copies the
 * model's boxes into the spin boxes. Typed coordinates go the other way, through ApplyBoxes into
 * the model and back. Zone commands change the model's zone texts, and ShowZones then rebuilds the
 * list and repaints the sketch. Pictures come from the picture tag through LoadPicture, whose size
 * also sets the sketch size. The picture, link and event dialogs are reached only through
 * Services.
 */
#include "dialogs/map/map_dialog.h"

#include "dialogs/map/map_reader.h"
#include "dialogs/map/map_sketch.h"
#include "dialogs/map/map_writer.h"
#include "dialogs/source_file_check.h"
#include "platform/qt_text.h"
#include "widgets/enter_key.h"

#include <QActionGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace qm::ui {

namespace {

// A picture larger than this is not decoded for the sketch (its zones can
// still be drawn on the empty area of its size).
constexpr qint64 kLargestSketchPixels = 40'000'000;

QLabel* WrappedLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

TMapFrm::TMapFrm(Services services, const std::string& tagText, bool insert, QString programFolder,
                 QWidget* parent)
    : ElementDialog(QStringLiteral("Image en coordonnées"), "image-coordonnees", false,
                    programFolder, parent),
      services_(std::move(services)), programFolder_(std::move(programFolder)) {
    setObjectName(QStringLiteral("MapFrm"));
    // The insert flag is kept in the model, which the result is read from after OK.
    model_.insert = insert;
    Body()->addWidget(WrappedLabel(
        QStringLiteral("L'image en coordonnées sert à définir de multiples liens URL à partir "
                       "d'une image."),
        this));
    auto* columns = new QHBoxLayout;
    // The sketch holds a reference to the model, so it edits the dialog's data directly.
    Sketch = new MapSketch(model_, services_.prompt, this);
    SketchArea = new QScrollArea(this);
    SketchArea->setObjectName(QStringLiteral("SketchArea"));
    SketchArea->setWidget(Sketch);
    SketchArea->setAlignment(Qt::AlignCenter);
    SketchArea->setMinimumSize(260, 200);
    columns->addWidget(SketchArea, 1);
    columns->addWidget(BuildSidePanel());
    Body()->addLayout(columns, 1);
    // BuildMenus attaches menus to the buttons made in BuildSidePanel, so it must run after it.
    BuildMenus();

    connect(Sketch, &MapSketch::ShapeChanged, this, [this] { ShowBoxes(); });
    // The rubber line's end is shown only for polygons, in the third and fourth boxes labelled X2
    // and Y2. Signals are blocked so these writes do not run ApplyBoxes.
    connect(Sketch, &MapSketch::RubberMoved, this, [this](int x, int y) {
        if (model_.shapeKind != MapShapeKind::Polygon)
            return;
        const QSignalBlocker third(Boxes[2]), fourth(Boxes[3]);
        Boxes[2]->setValue(x);
        Boxes[3]->setValue(y);
    });
    connect(Sketch, &MapSketch::MenuRequested, this, [this](const QPoint& at) {
        // The shared actions are enabled and checked for the current model before the menu opens
        // at the screen position the sketch sends.
        UpdateMenuStates();
        SketchMenu->exec(at);
    });

    // Showing: everything cleared, then the map or picture handed over.
    ClearAll();
    // With an empty tag the dialog stays as ClearAll left it, a new map with no picture.
    if (!tagText.empty()) {
        const MapText read = ReadMapText(tagText);
        // The name is cut to kMapNameLimit, the same limit as the name edit's maximum length.
        model_.name = read.name.substr(0, kMapNameLimit);
        model_.otherAttributes = read.otherAttributes;
        model_.pictureTag = read.pictureTag;
        model_.zones = read.zones;
        NameEdit->setText(ToQ(model_.name));
        // The picture is loaded before the zones and boxes are shown, because the sketch draws
        // nothing while the model has no picture size.
        LoadPicture();
        ShowZones();
        ShowBoxes();
    }
    // The dialog opens at least 860 by 500 pixels, or larger if its layout asks for more.
    resize(sizeHint().expandedTo(QSize(860, 500)));
}

QWidget* TMapFrm::BuildSidePanel() {
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* nameGroup =
        new QGroupBox(QStringLiteral("Nom identificateur de l'image en coordonnées"), panel);
    auto* nameLayout = new QVBoxLayout(nameGroup);
    NameEdit = new QLineEdit(nameGroup);
    NameEdit->setObjectName(QStringLiteral("NameEdit"));
    NameEdit->setMaxLength(kMapNameLimit);
    nameLayout->addWidget(NameEdit);
    layout->addWidget(nameGroup);

    auto* boxesGroup = new QGroupBox(QStringLiteral("Coordonnées"), panel);
    auto* grid = new QGridLayout(boxesGroup);
    // The four boxes sit in a two-by-two grid. Box i goes in row i/2, with its label in column
    // (i%2)*2 and the box to the right of it. For example, i = 3 gives row 1, label column 2, box
    // column 3.
    for (int i = 0; i < 4; ++i) {
        BoxLabels[i] = new QLabel(boxesGroup);
        Boxes[i] = new QSpinBox(boxesGroup);
        Boxes[i]->setObjectName(QStringLiteral("Box%1").arg(i + 1));
        Boxes[i]->setRange(0, 9999);
        // Applied on Enter, on leaving the box and on the arrows, not on
        // every key typed.
        Boxes[i]->setKeyboardTracking(false);
        // The filter catches Enter in each box (see eventFilter).
        Boxes[i]->installEventFilter(this);
        BoxLabels[i]->setBuddy(Boxes[i]);
        grid->addWidget(BoxLabels[i], i / 2, (i % 2) * 2, Qt::AlignRight);
        grid->addWidget(Boxes[i], i / 2, (i % 2) * 2 + 1);
        // With keyboard tracking off, this fires on committed values only, so ApplyBoxes sees
        // whole numbers, not half-typed ones.
        connect(Boxes[i], &QSpinBox::valueChanged, this, [this] { ApplyBoxes(); });
    }
    layout->addWidget(boxesGroup);

    layout->addWidget(new QLabel(QStringLiteral("Zones:"), panel));
    ZoneList = new QListWidget(panel);
    ZoneList->setObjectName(QStringLiteral("ZoneList"));
    // The custom menu request is answered in BuildMenus with ZoneMenu.
    ZoneList->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter turns the Delete key into deleting the selected zone.
    ZoneList->installEventFilter(this);
    // Wide enough to read a zone's shape and coordinates without scrolling.
    ZoneList->setMinimumWidth(ZoneList->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 30);
    layout->addWidget(ZoneList, 1);

    auto* buttons = new QGridLayout;
    PictureBtn = new QPushButton(QStringLiteral("&Image"), panel);
    ShapeBtn = new QPushButton(QStringLiteral("&Forme"), panel);
    AddZoneBtn = new QPushButton(QStringLiteral("Ajouter la &zone"), panel);
    EffacerToutBtn = new QPushButton(QStringLiteral("Effacer tout"), panel);
    EffacerToutBtn->setObjectName(QStringLiteral("EffacerToutBtn"));
    buttons->addWidget(PictureBtn, 0, 0);
    buttons->addWidget(ShapeBtn, 0, 1);
    buttons->addWidget(AddZoneBtn, 1, 0);
    buttons->addWidget(EffacerToutBtn, 1, 1);
    layout->addLayout(buttons);
    // Only "Effacer tout" acts on a click. The other three buttons open their menus.
    connect(EffacerToutBtn, &QPushButton::clicked, this, [this] { ClearAll(); });
    return panel;
}

void TMapFrm::BuildMenus() {
    PictureMenu = new QMenu(this);
    PictureMenu->setObjectName(QStringLiteral("PictureMenu"));
    PictureMenu->addAction(QStringLiteral("Insérer image &rapide"), this,
                           [this] { QuickPicture(); });
    PictureMenu->addAction(QStringLiteral("Insérer image avec &paramètres"), this,
                           [this] { PictureWithParameters(); });
    PictureBtn->setMenu(PictureMenu);

    ShapeMenu = new QMenu(this);
    ShapeMenu->setObjectName(QStringLiteral("ShapeMenu"));
    const struct {
        const char* caption;
        MapShapeKind kind;
    } shapes[] = {{"&Rectangle", MapShapeKind::Rectangle},
                  {"&Cercle", MapShapeKind::Circle},
                  {"&Polygone", MapShapeKind::Polygon}};
    // A QActionGroup is exclusive by default, so only one shape is checked at a time.
    auto* shapeGroup = new QActionGroup(ShapeMenu);
    for (const auto& shape : shapes) {
        const MapShapeKind kind = shape.kind;
        QAction* action = ShapeMenu->addAction(QString::fromUtf8(shape.caption), this,
                                               [this, kind] { ChooseShape(kind); });
        action->setCheckable(true);
        // The kind is stored in the action's data so that UpdateMenuStates can check the action
        // that matches the model's shape.
        action->setData(static_cast<int>(kind));
        shapeGroup->addAction(action);
    }
    ShapeBtn->setMenu(ShapeMenu);

    AddZoneMenu = new QMenu(QStringLiteral("&Ajouter la zone"), this);
    AddZoneMenu->setObjectName(QStringLiteral("AddZoneMenu"));
    ExternalLinkAction = AddZoneMenu->addAction(QStringLiteral("Lien &externe"), this,
                                                [this] { AddZone(ZoneLink::External); });
    InternalLinkAction = AddZoneMenu->addAction(QStringLiteral("Lien &interne"), this,
                                                [this] { AddZone(ZoneLink::Internal); });
    NoLinkAction = AddZoneMenu->addAction(QStringLiteral("&Aucun lien"), this,
                                          [this] { AddZone(ZoneLink::None); });
    ExistingDataAction = AddZoneMenu->addAction(QStringLiteral("&Utiliser données existantes"),
                                                this, [this] { AddZone(ZoneLink::Existing); });
    AddZoneBtn->setMenu(AddZoneMenu);
    // The states are refreshed each time the menu opens, since the model can change between
    // openings.
    connect(AddZoneMenu, &QMenu::aboutToShow, this, [this] { UpdateMenuStates(); });

    // The sketch's menu: the shapes, then the zone to add.
    SketchMenu = new QMenu(this);
    SketchMenu->setObjectName(QStringLiteral("SketchMenu"));
    // The sketch menu reuses the same QAction objects, so enabling and checking them in
    // UpdateMenuStates also sets them here.
    SketchMenu->addActions(ShapeMenu->actions());
    SketchMenu->addSeparator();
    SketchMenu->addActions(AddZoneMenu->actions());

    ZoneMenu = new QMenu(this);
    ZoneMenu->setObjectName(QStringLiteral("ZoneMenu"));
    ZoneMenu->addMenu(AddZoneMenu);
    ModifyZoneAction = ZoneMenu->addAction(QStringLiteral("&Modifier la zone"), this,
                                           [this] { ModifyZone(SelectedZone()); });
    DeleteZoneAction = ZoneMenu->addAction(QStringLiteral("&Effacer la zone"), this,
                                           [this] { DeleteZone(SelectedZone()); });
    ZoneEventsAction = ZoneMenu->addAction(QStringLiteral("Evénement(s) &Javascript"), this,
                                           [this] { EditZoneEvents(SelectedZone()); });
    connect(ZoneList, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        UpdateMenuStates();
        ZoneMenu->exec(ZoneList->viewport()->mapToGlobal(at));
    });
    connect(ShapeMenu, &QMenu::aboutToShow, this, [this] { UpdateMenuStates(); });
}

void TMapFrm::UpdateMenuStates() {
    // The three link choices need only CanAddZone. "Use existing data" also needs existing data in
    // the model. The zone actions need a selected row.
    const bool canAdd = model_.CanAddZone();
    for (QAction* link : {ExternalLinkAction, InternalLinkAction, NoLinkAction})
        link->setEnabled(canAdd);
    ExistingDataAction->setEnabled(model_.existingDataAvailable && canAdd);
    const bool selected = SelectedZone() >= 0;
    ModifyZoneAction->setEnabled(selected);
    DeleteZoneAction->setEnabled(selected);
    ZoneEventsAction->setEnabled(selected);
    for (QAction* shape : ShapeMenu->actions())
        shape->setChecked(shape->data().toInt() == static_cast<int>(model_.shapeKind));
}

int TMapFrm::SelectedZone() const {
    const int row = ZoneList->currentRow();
    // A current row without a selected item does not count, so -1 is returned then, as it is for
    // an empty list.
    return ZoneList->currentItem() && ZoneList->currentItem()->isSelected() ? row : -1;
}

void TMapFrm::ShowZones() {
    // The list is rebuilt from the model's zone texts, which drops the selection. The sketch is
    // repainted because it draws the same zones.
    ZoneList->clear();
    for (const std::string& zone : model_.zones)
        ZoneList->addItem(ToQ(zone));
    Sketch->update();
}

void TMapFrm::ShowBoxes() {
    const bool circle = model_.shapeKind == MapShapeKind::Circle;
    const bool polygon = model_.shapeKind == MapShapeKind::Polygon;
    BoxLabels[0]->setText(QStringLiteral("X:"));
    BoxLabels[1]->setText(QStringLiteral("Y:"));
    // The labels follow the shape: X, Y, Rayon for a circle, whose fourth box is hidden; X, Y, X2,
    // Y2 for a polygon; X, Y, Largeur, Hauteur otherwise.
    BoxLabels[2]->setText(circle    ? QStringLiteral("Rayon:")
                          : polygon ? QStringLiteral("      X2:")
                                    : QStringLiteral("Largeur:"));
    BoxLabels[3]->setText(polygon ? QStringLiteral("      Y2:") : QStringLiteral("Hauteur:"));
    BoxLabels[3]->setVisible(!circle);
    Boxes[3]->setVisible(!circle);
    for (int i = 0; i < 4; ++i) {
        // Blocking signals keeps these writes from calling ApplyBoxes, which would call ShowBoxes
        // again.
        const QSignalBlocker block(Boxes[i]);
        Boxes[i]->setValue(model_.boxes[i]);
    }
    Sketch->update();
}

void TMapFrm::ApplyBoxes() {
    // Polygon boxes only show points, so typing in them changes nothing.
    if (model_.shapeKind == MapShapeKind::Polygon)
        return;
    model_.ApplyTypedBoxes(
        {Boxes[0]->value(), Boxes[1]->value(), Boxes[2]->value(), Boxes[3]->value()});
    // The boxes are shown again from the model, so they display what the model kept after applying
    // the typed values.
    ShowBoxes();
}

void TMapFrm::LoadPicture() {
    // A picture that cannot be read leaves the sketch empty; a size given by
    // the tag still lets zones be drawn on it.
    const std::string path =
        SourceFilePath(services_.documentName ? services_.documentName() : std::string(),
                       MapPictureSource(model_.pictureTag));
    // The path is resolved from the document name, which is read at this moment, and the source
    // named in the picture tag.
    QImageReader reader(PathToQ(path));
    // Auto-transform applies the file's orientation, so the size read below matches the image as
    // shown.
    reader.setAutoTransform(true);
    // QImageReader::size reads only the header. An empty path or unreadable file gives an invalid
    // size, which MapPictureSize receives as an empty size.
    const QSize natural = path.empty() ? QSize() : reader.size();
    const PictureSize shown = MapPictureSize(
        model_.pictureTag,
        natural.isValid() ? PictureSize{natural.width(), natural.height()} : PictureSize{});
    // An empty combined size leaves the model without a picture size, and the sketch then falls
    // back to its default size and draws no zones.
    model_.picture = shown.Empty() ? PictureSize{} : shown;
    QImage image;
    // The size product is computed in 64 bits so large pictures cannot overflow int. For example,
    // 8000 by 6000 is 48,000,000 pixels, above the limit, so the picture is not decoded but the
    // sketch keeps that size.
    if (natural.isValid() && !model_.picture.Empty() &&
        qint64(model_.picture.width) * model_.picture.height <= kLargestSketchPixels) {
        // The decoder scales only when the tag's size differs from the file's, so the image fills
        // the sketch exactly.
        if (natural != QSize(model_.picture.width, model_.picture.height))
            reader.setScaledSize(QSize(model_.picture.width, model_.picture.height));
        image = reader.read();
    }
    Sketch->SetPicture(image);
}

void TMapFrm::ChooseShape(MapShapeKind kind) {
    model_.ChooseShape(kind);
    ShowBoxes();
}

void TMapFrm::AddZone(ZoneLink link) {
    // The same checks as the menu states are repeated here, since these commands are also called
    // directly.
    if (!model_.CanAddZone())
        return;
    if (link == ZoneLink::Existing && !model_.existingDataAvailable)
        return;
    const std::string prefix = ZonePrefix(model_.CurrentShape());
    LinkAddress address;
    // Only external and internal links open a link dialog. "No link" and existing data keep an
    // empty address.
    if ((link == ZoneLink::External || link == ZoneLink::Internal) && services_.askLink)
        address = services_.askLink(link);
    // The zone text is built from the current shape's prefix, the link and its address, and the
    // zone being modified, if there is one.
    model_.AddZone(ZoneText(prefix, link, address, model_.zoneUnderModification), link);
    // Both the list and the boxes are redrawn from the model after the add.
    ShowZones();
    ShowBoxes();
}

void TMapFrm::ModifyZone(int index) {
    if (index < 0)
        return;
    model_.ModifyZone(static_cast<std::size_t>(index));
    ShowZones();
    ShowBoxes();
}

void TMapFrm::DeleteZone(int index) {
    if (index < 0)
        return;
    model_.DeleteZone(static_cast<std::size_t>(index));
    // Only the list is rebuilt here, and ShowZones also repaints the sketch.
    ShowZones();
}

void TMapFrm::EditZoneEvents(int index) {
    // The range is checked here because the zone text is changed in place below.
    if (index < 0 || index >= static_cast<int>(model_.zones.size()))
        return;
    std::string& zone = model_.zones[static_cast<std::size_t>(index)];
    // The events are read out of the zone's text, edited in the events dialog, and written back
    // only after OK.
    EventsModel events = ZoneEvents(zone);
    TEventsFrm dialog(events, TEventsFrm::Mode::Event, services_.prompt, services_.document,
                      programFolder_, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    zone = ZoneWithEvents(zone, EventAttributes(events));
    ShowZones();
    // ShowZones cleared the list, so the edited row is selected again.
    ZoneList->setCurrentRow(index);
}

void TMapFrm::QuickPicture() {
    if (!services_.pickPicture)
        return;
    const PickedPicture picked = services_.pickPicture();
    // Nothing changes when no file was picked or the user declines to replace the current picture.
    if (picked.reference.empty() || !ConfirmPictureReplace(model_, services_.prompt))
        return;
    // The new tag is set only after ClearAll, which resets the model, so the old zones and picture
    // go with the old tag.
    ClearAll();
    model_.pictureTag = QuickMapPictureTag(picked.reference, picked.sizeText);
    LoadPicture();
}

void TMapFrm::PictureWithParameters() {
    if (!services_.pictureFromDialog)
        return;
    // The image dialog opens on the current tag. An empty result means "Annuler".
    const std::string tag = services_.pictureFromDialog(model_.pictureTag);
    if (tag.empty() || !ConfirmPictureReplace(model_, services_.prompt))
        return;
    ClearAll();
    model_.pictureTag = tag;
    LoadPicture();
}

void TMapFrm::ClearAll() {
    model_.ClearAll();
    // ClearAll also empties the sketch's image, and SetPicture resizes the sketch from the
    // now-cleared model.
    Sketch->SetPicture({});
    ShowZones();
    ShowBoxes();
}

bool TMapFrm::AcceptFields() {
    model_.name = FromQ(NameEdit->text());
    // A rejected name keeps the dialog open, with focus on the name.
    if (!AcceptMapName(model_, services_.prompt)) {
        NameEdit->setFocus();
        return false;
    }
    // The edit is refilled from the model so it shows the name as AcceptMapName left it.
    NameEdit->setText(ToQ(model_.name));
    return true;
}

bool TMapFrm::eventFilter(QObject* watched, QEvent* event) {
    // Enter applies the typed coordinate and stays in the editor: closing
    // with "OK" here would drop the shape not yet added as a zone.
    for (QSpinBox* box : Boxes) {
        if (watched == box && IsEnterPress(event)) {
            // interpretText commits the typed value, which fires valueChanged and so ApplyBoxes.
            // selectAll lets the next number replace it.
            box->interpretText();
            box->selectAll();
            return true;
        }
    }
    if (watched == ZoneList && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        DeleteZone(SelectedZone());
        return true;
    }
    return ElementDialog::eventFilter(watched, event);
}

} // namespace qm::ui
