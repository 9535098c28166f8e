/*
 * Runs the image dialog on top of ElementDialog. It offers main and quick picture references with
 * browse buttons and histories, number and text fields, an alignment drop-down, a map check box,
 * video extensions, script events and a scaled preview. A reference change calls ShowPicture,
 * which reads the file into picture_ and natural_. DrawPreview then redraws from those and the
 * current number fields. ReadTag fills the fields from an existing tag. AcceptFields goes the
 * other way through NormalizeFields, FieldsModel and ConfirmImageFields, storing the result in
 * model_. ServeMapEditor, called after construction, hides the map box and turns scripts off.
 */
#include "dialogs/image_dialog.h"

#include "dialogs/source_file_check.h"
#include "dialogs/video_extension_dialog.h"
#include "platform/qt_text.h"
#include "scripting/events_dialog.h"
#include "text/combo_history.h"
#include "widgets/history_box.h"
#include "widgets/spin_text_box.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qm::ui {

namespace {

// The preview's drawing area; pictures are read no larger than this.
constexpr QSize kPreviewArea(220, 180);

QLineEdit* LimitedEdit(QWidget* parent, const char* name, int limit) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(limit);
    return edit;
}

SpinTextBox* NumberBox(QWidget* parent, const char* name, int maximum, int limit) {
    auto* box = new SpinTextBox(0, maximum, limit, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// A picture read for the preview: its natural size, and the picture itself
// read at a size that fits the preview (never the whole of a huge picture).
struct PreviewPicture {
    QImage image;
    QSize natural;
};

// Only shrinks, never enlarges. For example, a 1000×500 picture is decoded at 220×110, the largest
// size inside 220×180 that keeps its ratio.
PreviewPicture ReadPreviewPicture(const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    PreviewPicture picture;
    // The size comes from the reader before decoding; an invalid or empty size returns an empty
    // picture.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return picture;
    if (size.width() > kPreviewArea.width() || size.height() > kPreviewArea.height())
        reader.setScaledSize(size.scaled(kPreviewArea, Qt::KeepAspectRatio));
    picture.image = reader.read();
    // The natural size is kept only when decoding succeeded. For an unreadable file it stays
    // invalid, and TakeNaturalSize leaves the boxes alone.
    if (!picture.image.isNull())
        picture.natural = size;
    return picture;
}

// Empty or non-numeric text gives the fallback: "" gives the fallback, "12" gives 12.
int Number(const QString& text, int fallback) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : fallback;
}

} // namespace

// Builds and connects every widget first. ClearBtnClick then sets the defaults, and only after
// that does ReadTag overwrite them from a given tag.
TImgSrcFrm::TImgSrcFrm(Services services, bool formImage, const std::string& tagText,
                       QString programFolder, QWidget* parent)
    : ElementDialog(formImage ? QStringLiteral("Image de formulaire")
                              : QStringLiteral("Propriétés de l'image"),
                    "image", true, programFolder, parent),
      services_(std::move(services)), formImage_(formImage),
      programFolder_(std::move(programFolder)) {
    setObjectName(QStringLiteral("TImgSrcFrm"));
    // ScriptEventNumber counts from one while the enabled array counts from zero, hence the -1.
    for (std::string_view name : kImageEvents)
        Events.enabled[ScriptEventNumber(name) - 1] = true;
    ImageDialogMemory& memory = services_.memory;

    auto* group = new QGroupBox(QStringLiteral("Propriétés de l'image"), this);
    auto* groupLayout = new QVBoxLayout(group);
    Description = new QLabel(group);
    Description->setWordWrap(true);
    groupLayout->addWidget(Description);

    auto* columns = new QHBoxLayout;
    groupLayout->addLayout(columns, 1);
    auto* fields = new QGridLayout;
    columns->addLayout(fields, 1);
    int row = 0;
    // The label goes in column 0 and the field in column 1. The field spans columns 1 and 2 when
    // there is no extra widget; otherwise the extra widget takes column 2.
    auto addRow = [&](const QString& caption, QWidget* field, QWidget* extra = nullptr) {
        auto* label = new QLabel(caption, group);
        label->setBuddy(field);
        fields->addWidget(label, row, 0);
        fields->addWidget(field, row, 1, 1, extra ? 1 : 2);
        if (extra)
            fields->addWidget(extra, row, 2);
        ++row;
    };
    // Each history box works on its list in the dialog memory, so entries carry over to the next
    // opening.
    MainBox = NewHistoryBox(group, "MainBox", kImagePathLimit, memory.mainHistory);
    MainBrowseBtn = NewBrowseButton(group);
    MainBrowseBtn->setObjectName(QStringLiteral("MainBrowseBtn"));
    addRow(QStringLiteral("Image &principale:"), MainBox, MainBrowseBtn);
    QuickBox = NewHistoryBox(group, "QuickBox", kImagePathLimit, memory.quickHistory);
    QuickBrowseBtn = NewBrowseButton(group);
    QuickBrowseBtn->setObjectName(QStringLiteral("QuickBrowseBtn"));
    addRow(QStringLiteral("Image &rapide:"), QuickBox, QuickBrowseBtn);

    // The number boxes and texts, two columns of short fields.
    auto* numbers = new QGridLayout;
    BorderEdit = NumberBox(group, "BorderEdit", kImageBorderMax, kImageBorderLimit);
    WidthEdit = NumberBox(group, "WidthEdit", kImageSizeMax, kImageSizeLimit);
    HeightEdit = NumberBox(group, "HeightEdit", kImageSizeMax, kImageSizeLimit);
    VSpaceEdit = LimitedEdit(group, "VSpaceEdit", kImageSpaceLimit);
    HSpaceEdit = LimitedEdit(group, "HSpaceEdit", kImageSpaceLimit);
    for (QLineEdit* space : {VSpaceEdit, HSpaceEdit})
        space->setValidator(new QIntValidator(0, kImageSizeMax, space));
    const std::pair<QString, QWidget*> left[] = {{QStringLiteral("&Bordure:"), BorderEdit},
                                                 {QStringLiteral("&Largeur:"), WidthEdit},
                                                 {QStringLiteral("&Hauteur:"), HeightEdit}};
    const std::pair<QString, QWidget*> right[] = {
        {QStringLiteral("Espace &vertical:"), VSpaceEdit},
        {QStringLiteral("Espace h&orizontal:"), HSpaceEdit}};
    // Three rows go in columns 0 and 1, two rows in columns 3 and 4. Column 2 is a gap at least 12
    // pixels wide.
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(left[i].first, group);
        label->setBuddy(left[i].second);
        numbers->addWidget(label, i, 0);
        numbers->addWidget(left[i].second, i, 1);
    }
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(right[i].first, group);
        label->setBuddy(right[i].second);
        numbers->addWidget(label, i, 3);
        numbers->addWidget(right[i].second, i, 4);
    }
    numbers->setColumnMinimumWidth(2, 12);
    numbers->setColumnStretch(1, 1);
    numbers->setColumnStretch(4, 1);
    fields->addLayout(numbers, row++, 0, 1, 3);

    NameEdit = LimitedEdit(group, "NameEdit", kImageTextLimit);
    addRow(QStringLiteral("&Nom identificateur:"), NameEdit);
    AltEdit = LimitedEdit(group, "AltEdit", kImageTextLimit);
    addRow(QStringLiteral("Al&ternative:"), AltEdit);

    // The alignment: a button dropping down radio items.
    AlignBtn = new QToolButton(group);
    AlignBtn->setObjectName(QStringLiteral("AlignBtn"));
    AlignBtn->setToolTip(QStringLiteral("Alignement de l'image"));
    AlignBtn->setPopupMode(QToolButton::InstantPopup);
    AlignBtn->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* alignMenu = new QMenu(AlignBtn);
    // The action group is exclusive by default, so at most one alignment is checked at a time.
    AlignItems = new QActionGroup(alignMenu);
    for (int i = 0; i < kImageAlignCount; ++i) {
        QAction* item = alignMenu->addAction(ToQ(kImageAlignCaptions[i]));
        item->setCheckable(true);
        // The item's data is its index, which is later cast to ImageAlign. The order of
        // kImageAlignCaptions must therefore follow the ImageAlign values.
        item->setData(i);
        AlignItems->addAction(item);
    }
    AlignBtn->setMenu(alignMenu);
    // As wide as its longest item and the drop-down arrow, so that no choice
    // runs into the arrow.
    int widest = 0;
    for (QAction* item : AlignItems->actions())
        widest = std::max(widest, AlignBtn->fontMetrics().horizontalAdvance(item->text()));
    AlignBtn->setMinimumWidth(widest +
                              AlignBtn->style()->pixelMetric(QStyle::PM_MenuButtonIndicator) +
                              4 * AlignBtn->style()->pixelMetric(QStyle::PM_ButtonMargin));
    MapBox = new QCheckBox(QStringLiteral("Image en &coordonnées (CGI)"), group);
    MapBox->setObjectName(QStringLiteral("MapBox"));
    auto* alignRow = new QHBoxLayout;
    alignRow->addWidget(AlignBtn);
    alignRow->addSpacing(12);
    alignRow->addWidget(MapBox);
    alignRow->addStretch(1);
    auto* alignLabel = new QLabel(QStringLiteral("Alignement:"), group);
    alignLabel->setBuddy(AlignBtn);
    fields->addWidget(alignLabel, row, 0);
    fields->addLayout(alignRow, row++, 1, 1, 2);

    auto* actions = new QHBoxLayout;
    VideoBtn = new QPushButton(QStringLiteral("Extensions vidéo et VR&ML..."), group);
    VideoBtn->setObjectName(QStringLiteral("VideoBtn"));
    ClearBtn = new QPushButton(QStringLiteral("&Effacer tout"), group);
    ClearBtn->setObjectName(QStringLiteral("ClearBtn"));
    actions->addWidget(VideoBtn);
    actions->addWidget(ClearBtn);
    actions->addStretch(1);
    fields->addLayout(actions, row++, 0, 1, 3);
    // The stretch goes on the empty row below the last one, so the fields stay packed at the top.
    fields->setRowStretch(row, 1);
    fields->setColumnStretch(1, 1);

    // The preview "Esquisse" and which picture it shows.
    PreviewGroup = new QGroupBox(QStringLiteral("Esquisse"), group);
    auto* previewLayout = new QVBoxLayout(PreviewGroup);
    Preview = new QLabel(PreviewGroup);
    Preview->setObjectName(QStringLiteral("Preview"));
    Preview->setFixedSize(kPreviewArea);
    Preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Preview->setFrameShape(QFrame::StyledPanel);
    // A hidden preview keeps its place, so the dialog does not jump.
    QSizePolicy keepPlace = Preview->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    Preview->setSizePolicy(keepPlace);
    previewLayout->addWidget(Preview);
    MainRadio = new QRadioButton(QStringLiteral("Image principale"), PreviewGroup);
    MainRadio->setObjectName(QStringLiteral("MainRadio"));
    QuickRadio = new QRadioButton(QStringLiteral("Image rapide"), PreviewGroup);
    QuickRadio->setObjectName(QStringLiteral("QuickRadio"));
    previewLayout->addWidget(MainRadio);
    previewLayout->addWidget(QuickRadio);
    previewLayout->addStretch(1);
    columns->addWidget(PreviewGroup);
    Body()->addWidget(group);

    // currentTextChanged also fires on setCurrentText, so ReadTag and BrowseClick trigger
    // MainChanged and QuickChanged too.
    connect(MainBox, &QComboBox::currentTextChanged, this, [this] { MainChanged(); });
    connect(QuickBox, &QComboBox::currentTextChanged, this, [this] { QuickChanged(); });
    connect(MainBrowseBtn, &QPushButton::clicked, this,
            [this] { BrowseClick(MainBox, services_.memory.mainHistory, true); });
    connect(QuickBrowseBtn, &QPushButton::clicked, this,
            [this] { BrowseClick(QuickBox, services_.memory.quickHistory, false); });
    connect(MainRadio, &QRadioButton::clicked, this,
            [this] { ShowPicture(MainBox->currentText()); });
    connect(QuickRadio, &QRadioButton::clicked, this,
            [this] { ShowPicture(QuickBox->currentText()); });
    // Typing redraws the preview at once; the text is normalized only when editing ends.
    for (SpinTextBox* box : {BorderEdit, WidthEdit, HeightEdit}) {
        connect(box, &SpinTextBox::TextEdited, this, [this] { DrawPreview(); });
        connect(box, &SpinTextBox::editingFinished, this, [this] { NormalizeFields(); });
    }
    for (QLineEdit* space : {VSpaceEdit, HSpaceEdit})
        connect(space, &QLineEdit::textChanged, this, [this] { DrawPreview(); });
    connect(AlignItems, &QActionGroup::triggered, this,
            [this](QAction* item) { SetAlignment(static_cast<ImageAlign>(item->data().toInt())); });
    connect(ClearBtn, &QPushButton::clicked, this, [this] { ClearBtnClick(); });
    connect(VideoBtn, &QPushButton::clicked, this, [this] { VideoBtnClick(); });
    connect(this, &ElementDialog::ScriptRequested, this, [this] { ScriptBtnClick(); });

    // Clearing also sets the starting state, including an emptied video record in the shared
    // memory.
    ClearBtnClick();
    if (!tagText.empty())
        ReadTag(tagText);
    MainBox->setFocus();
}

void TImgSrcFrm::ServeMapEditor() {
    // The flag stays set, so later ClearBtnClick calls keep the map box hidden and FieldsModel
    // drops isMap.
    mapPicture_ = true;
    MapBox->setChecked(false);
    MapBox->hide();
    ScriptBtn->setEnabled(false);
}

ImageAlign TImgSrcFrm::Alignment() const {
    const QAction* checked = AlignItems->checkedAction();
    // Bottom is the default when nothing is checked.
    return checked ? static_cast<ImageAlign>(checked->data().toInt()) : ImageAlign::Bottom;
}

void TImgSrcFrm::SetAlignment(ImageAlign align) {
    const int index = static_cast<int>(align);
    // align must be below kImageAlignCount, because it indexes the actions directly.
    AlignItems->actions().at(index)->setChecked(true);
    AlignBtn->setText(ToQ(kImageAlignCaptions[index]));
}

// Resets the title, description, visible buttons, video record, border, alignment, sizes and
// preview. The reference boxes, spaces, name and alternative text keep their contents.
void TImgSrcFrm::ClearBtnClick() {
    setWindowTitle(formImage_ ? QStringLiteral("Image de formulaire")
                              : QStringLiteral("Propriétés de l'image"));
    Description->setText(
        formImage_
            ? QStringLiteral(
                  "L'image de formulaire est utilisée de facon similaire au bouton soumettre.")
            : QStringLiteral("Une image est utilisée comme lien ou pour améliorer "
                             "l'apparence visuelle de la page web."));
    VideoBtn->setVisible(!formImage_);
    MapBox->setVisible(!formImage_ && !mapPicture_);
    services_.memory.video = VideoExtension{};
    BorderEdit->SetText(QStringLiteral("0"));
    SetAlignment(ImageAlign::Bottom);
    WidthEdit->SetText(QStringLiteral("0"));
    HeightEdit->SetText(QStringLiteral("0"));
    picture_ = QImage();
    natural_ = QSize();
    Preview->clear();
    Preview->hide();
    MainRadio->setChecked(true);
    // The quick preview can be chosen only when the quick picture's file exists.
    QuickRadio->setEnabled(
        SourceFileExists(services_.documentName, FromQ(QuickBox->currentText())));
}

void TImgSrcFrm::BrowseClick(QComboBox* box, std::vector<std::string>& history, bool main) {
    if (!services_.browse)
        return;
    // An empty reference means no choice was made, and everything stays as it was.
    const std::string reference = services_.browse(FileChooserMode::Picture);
    if (reference.empty())
        return;
    // The main picture's sizes are emptied when there is no quick picture. If the file exists, the
    // setCurrentText below fires MainChanged, which fills in the new picture's natural size.
    if (main && QuickBox->currentText().isEmpty()) {
        WidthEdit->SetText(QString());
        HeightEdit->SetText(QString());
    }
    box->setCurrentText(ToQ(reference));
    RememberComboText(history, reference);
    ShowHistory(box, history);
}

void TImgSrcFrm::MainChanged() {
    // When the file does not exist, the preview and sizes are left as they were.
    if (!SourceFileExists(services_.documentName, FromQ(MainBox->currentText())))
        return;
    MainRadio->setChecked(true);
    ShowPicture(MainBox->currentText());
    // Picking an existing main picture replaces whatever sizes were typed with its natural size.
    TakeNaturalSize();
}

void TImgSrcFrm::TakeNaturalSize() {
    // With no picture read, the size boxes are left untouched.
    if (!natural_.isValid())
        return;
    WidthEdit->SetText(QString::number(natural_.width()));
    HeightEdit->SetText(QString::number(natural_.height()));
    DrawPreview();
}

void TImgSrcFrm::QuickChanged() {
    const bool exists = SourceFileExists(services_.documentName, FromQ(QuickBox->currentText()));
    QuickRadio->setEnabled(exists);
    // When the quick file is missing, the preview falls back to the main picture.
    if (!exists) {
        MainRadio->setChecked(true);
        ShowPicture(MainBox->currentText());
        return;
    }
    QuickRadio->setChecked(true);
    ShowPicture(QuickBox->currentText());
    TakeNaturalSize();
}

void TImgSrcFrm::ShowPicture(const QString& reference) {
    // Clears first, so a path that fails to resolve or read leaves no stale preview.
    picture_ = QImage();
    natural_ = QSize();
    const std::string path = SourceFilePath(services_.documentName, FromQ(reference));
    if (!path.empty() && QFileInfo(PathToQ(path)).isFile()) {
        PreviewPicture read = ReadPreviewPicture(PathToQ(path));
        picture_ = std::move(read.image);
        natural_ = read.natural;
    }
    DrawPreview();
}

void TImgSrcFrm::DrawPreview() {
    if (picture_.isNull()) {
        Preview->clear();
        Preview->hide();
        return;
    }
    // The picture at the size of the boxes, moved by the spaces and framed
    // by the border, all scaled down together when they do not fit.
    const int border = Number(ToQ(NormalizeBorder(FromQ(BorderEdit->Text()))), 0);
    // A width or height of zero or less in the box means "not set", and the natural size is used
    // instead.
    const int width =
        Number(WidthEdit->Text(), 0) > 0 ? Number(WidthEdit->Text(), 0) : natural_.width();
    const int height =
        Number(HeightEdit->Text(), 0) > 0 ? Number(HeightEdit->Text(), 0) : natural_.height();
    const int hspace = Number(HSpaceEdit->text(), 0);
    const int vspace = Number(VSpaceEdit->text(), 0);
    const QSize whole(width + 2 * (border + hspace), height + 2 * (border + vspace));
    constexpr int margin = 4;
    // The scale is capped at 1, so small pictures are never enlarged; only the part beyond the
    // 4-pixel margins limits it.
    const double scale = std::min({1.0, double(kPreviewArea.width() - 2 * margin) / whole.width(),
                                   double(kPreviewArea.height() - 2 * margin) / whole.height()});
    auto scaled = [scale](int length) { return static_cast<int>(length * scale + 0.5); };
    // A border stays visible, one pixel at least, however small the scale.
    const int frame = border > 0 ? std::max(1, scaled(border)) : 0;
    const QRect picture(margin + scaled(hspace) + frame, margin + scaled(vspace) + frame,
                        std::max(1, scaled(width)), std::max(1, scaled(height)));
    QPixmap canvas(kPreviewArea);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    if (frame > 0)
        painter.fillRect(picture.adjusted(-frame, -frame, frame, frame), Qt::black);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(picture, picture_);
    painter.end();
    Preview->setPixmap(canvas);
    Preview->show();
}

void TImgSrcFrm::NormalizeFields() {
    BorderEdit->SetText(ToQ(NormalizeBorder(FromQ(BorderEdit->Text()))));
    WidthEdit->SetText(ToQ(
        NormalizeImageSize(FromQ(WidthEdit->Text()), natural_.isValid() ? natural_.width() : 0)));
    HeightEdit->SetText(ToQ(
        NormalizeImageSize(FromQ(HeightEdit->Text()), natural_.isValid() ? natural_.height() : 0)));
    DrawPreview();
}

void TImgSrcFrm::ScriptBtnClick() {
    // The events dialog edits Events in place, so its changes are kept whatever button closes it.
    TEventsFrm events(Events, TEventsFrm::Mode::Event, services_.prompt, services_.document,
                      programFolder_, this);
    events.exec();
}

void TImgSrcFrm::VideoBtnClick() {
    ImageDialogMemory& memory = services_.memory;
    TVideoExtFrm video(
        {services_.browse, memory.videoHistory, services_.prompt, services_.documentName},
        memory.video, programFolder_, this);
    // The video record in the shared memory is replaced only on OK.
    if (video.exec() == QDialog::Accepted)
        memory.video = video.Result();
}

void TImgSrcFrm::ReadTag(const std::string& tagText) {
    const ImageModel read = ReadImageTag(tagText, services_.style);
    BorderEdit->SetText(ToQ(read.border));
    VSpaceEdit->setText(ToQ(read.vspace));
    HSpaceEdit->setText(ToQ(read.hspace));
    // The quick reference is set first, while the main radio is still checked.
    QuickBox->setCurrentText(ToQ(read.lowSource));
    // The main picture last, so that the preview shows it; the tag's sizes
    // then win over the picture's own.
    MainBox->setCurrentText(ToQ(read.source));
    MainRadio->setChecked(true);
    ShowPicture(MainBox->currentText());
    services_.memory.video = read.video;
    // The sizes are set after the main picture, so they overwrite the natural size that
    // MainChanged wrote.
    WidthEdit->SetText(ToQ(read.width));
    HeightEdit->SetText(ToQ(read.height));
    NameEdit->setText(ToQ(read.name));
    AltEdit->setText(ToQ(read.alt));
    SetAlignment(read.align);
    MapBox->setChecked(read.isMap && !formImage_);
    Events.entries = read.events;
    // Attributes the dialog has no field for are kept so that FieldsModel writes them back
    // unchanged.
    otherAttributes_ = read.otherAttributes;
    DrawPreview();
}

ImageModel TImgSrcFrm::FieldsModel() const {
    ImageModel m;
    m.source = FromQ(MainBox->currentText());
    m.lowSource = FromQ(QuickBox->currentText());
    const int naturalWidth = natural_.isValid() ? natural_.width() : 0;
    const int naturalHeight = natural_.isValid() ? natural_.height() : 0;
    m.border = NormalizeBorder(FromQ(BorderEdit->Text()));
    m.width = NormalizeImageSize(FromQ(WidthEdit->Text()), naturalWidth);
    m.height = NormalizeImageSize(FromQ(HeightEdit->Text()), naturalHeight);
    m.vspace = FromQ(VSpaceEdit->text());
    m.hspace = FromQ(HSpaceEdit->text());
    m.name = FromQ(NameEdit->text());
    m.alt = FromQ(AltEdit->text());
    m.otherAttributes = otherAttributes_;
    m.align = Alignment();
    // A form image or a map editor's picture never carries isMap, whatever the box shows; only
    // plain images keep the video record.
    m.isMap = !formImage_ && !mapPicture_ && MapBox->isChecked();
    if (!formImage_)
        m.video = services_.memory.video;
    m.events = Events.entries;
    return m;
}

bool TImgSrcFrm::AcceptFields() {
    // Fields are normalized first, so the boxes show exactly what goes into the model.
    NormalizeFields();
    const ImageModel m = FieldsModel();
    // If confirmation is refused, neither the histories nor model_ change.
    if (!ConfirmImageFields(services_.prompt, services_.documentName, m, services_.style))
        return false;
    RememberComboText(services_.memory.mainHistory, m.source);
    RememberComboText(services_.memory.quickHistory, m.lowSource);
    model_ = m;
    return true;
}

} // namespace qm::ui
