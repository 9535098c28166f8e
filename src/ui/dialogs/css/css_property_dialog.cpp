/*
 * Edits one CSS category of a single rule: one row of widgets per property of the category, chosen
 * by the property's kind, plus an optional sketch page that previews the rule. The constructor
 * loads each field from the given record; FieldSetting reads a field back, and PageRecord lays
 * those settings over a copy of the record, so properties on other pages survive unchanged. OK
 * stores that record in record_ and remembers non-empty picture references. A preview file lasts
 * from one showing of the sketch page to the next, or until the dialog finishes or is destroyed.
 */
#include "dialogs/css/css_property_dialog.h"

#include "display/page_renderer.h"
#include "display/sketch_view.h"
#include "platform/qt_text.h"
#include "preview/preview_files.h"
#include "scripting/event_mark_pictures.h"
#include "widgets/dialog_fields.h"
#include "widgets/enter_key.h"
#include "widgets/face_list_editor.h"
#include "widgets/spin_text_box.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qm::ui {

namespace {

const char* const kPropertyTopic = "362";
// Used when a property gives no positive length limit; 32767 is also QLineEdit's default maximum
// length.
constexpr int kNoLimit = 32767;
constexpr int kNumberLength = 4;

// Splits at commas, dropping empty pieces and keeping spaces as typed: "Arial,,Verdana," gives
// {"Arial", "Verdana"} and "" gives nothing. When no comma is left, find's npos is clamped to the
// size, so the last piece is taken and start moves past the end.
std::vector<std::string> SplitFaces(const std::string& joined) {
    std::vector<std::string> faces;
    std::size_t start = 0;
    while (start <= joined.size()) {
        const std::size_t comma = std::min(joined.find(',', start), joined.size());
        if (comma > start)
            faces.push_back(joined.substr(start, comma - start));
        start = comma + 1;
    }
    return faces;
}

// Joins with bare commas and no spaces, the form SplitFaces reads back.
std::string JoinFaces(const std::vector<std::string>& faces) {
    std::string joined;
    for (const std::string& face : faces)
        joined += (joined.empty() ? "" : ",") + face;
    return joined;
}

// The position of the item whose caption is exactly `text`, or -1.
int ItemOf(const QComboBox* box, const QString& text) {
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i) == text)
            return i;
    return -1;
}

} // namespace

TcssPropertyFrm::TcssPropertyFrm(Services services, CssCategory category, const RBalise& record,
                                 QString programFolder, QWidget* parent)
    : ElementDialog(ToQ(CategoryInfo(category).name), kPropertyTopic, false,
                    std::move(programFolder), parent),
      services_(std::move(services)), record_(record) {
    setObjectName(QStringLiteral("TcssPropertyFrm"));
    Pages = new QTabWidget(this);
    Pages->addTab(BuildCategoryPage(category), ToQ(CategoryInfo(category).name));
    if (services_.writePreview)
        Pages->addTab(BuildPreviewPage(), QStringLiteral("Esquisse"));
    Body()->addWidget(Pages, 1);
    // fields_ is filled while the category page is built, so every field exists before it is
    // loaded from the record.
    for (const Field& field : fields_)
        ShowSetting(field, record_[field.property->id]);
    // The preview is rewritten each time the sketch tab becomes current, so it shows the fields'
    // values at that moment.
    connect(Pages, &QTabWidget::currentChanged, this, [this](int index) {
        if (Pages->widget(index) == PreviewPage)
            RefreshPreview();
    });
    // finished covers both OK and Cancel; the destructor covers the rest. A second call does
    // nothing, since DeletePreview empties previewFile_.
    connect(this, &QDialog::finished, this, [this] { DeletePreview(); });
}

TcssPropertyFrm::~TcssPropertyFrm() {
    DeletePreview();
}

QWidget* TcssPropertyFrm::BuildCategoryPage(CssCategory category) {
    auto* page = new QWidget(Pages);
    auto* layout = new QVBoxLayout(page);
    auto* description = new QLabel(ToQ(CategoryInfo(category).description), page);
    description->setWordWrap(true);
    layout->addWidget(description);
    auto* grid = new QGridLayout;
    const std::vector<const CssProperty*> properties = PagePropertiesOf(category);
    // Reserved in advance, so emplace_back in the loop never reallocates and the widgets built for
    // one field stay tied to a Field at a fixed address.
    fields_.reserve(properties.size());
    int row = 0;
    for (const CssProperty* property : properties) {
        Field& field = fields_.emplace_back();
        field.property = property;
        auto* label = new QLabel(ToQ(property->label), page);
        grid->addWidget(label, row, 0, property->kind == CssKind::FontFamily ? Qt::AlignTop
                                                                              : Qt::AlignVCenter);
        grid->addLayout(BuildField(field, page), row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addStretch(1);
    return page;
}

QComboBox* TcssPropertyFrm::NewChoiceBox(std::span<const CssChoice> choices, bool editable,
                                         QWidget* page) {
    auto* box = new QComboBox(page);
    for (const CssChoice& choice : choices)
        box->addItem(ToQ(choice.caption));
    box->setEditable(editable);
    // NoInsert keeps typed text out of the list, so item indexes keep matching the property's
    // choices.
    if (editable)
        box->setInsertPolicy(QComboBox::NoInsert);
    // Starts with nothing shown; ShowSetting then chooses what the record holds.
    box->setCurrentIndex(-1);
    // Watched so Backspace or Delete can clear a fixed list (see eventFilter).
    box->installEventFilter(this);
    return box;
}

QLayout* TcssPropertyFrm::BuildField(Field& field, QWidget* page) {
    auto* row = new QHBoxLayout;
    const CssProperty& property = *field.property;
    const auto unitBox = [&] {
        field.unit = NewChoiceBox(CssUnits(), false, page);
        row->addWidget(field.unit);
    };
    switch (property.kind) {
    case CssKind::Length:
    case CssKind::WholeLength:
        field.text = new QLineEdit(page);
        field.text->setMaxLength(property.maxLength > 0 ? property.maxLength : kNoLimit);
        // Wide enough for eight digits plus 12 pixels, whatever the font.
        field.text->setMaximumWidth(field.text->fontMetrics().horizontalAdvance(
                                        QStringLiteral("00000000")) +
                                    12);
        row->addWidget(field.text);
        unitBox();
        break;
    case CssKind::WholeNumber:
    case CssKind::BorderSide:
        field.number = new SpinTextBox(0, kCssLargestWholeNumber, kNumberLength, page);
        row->addWidget(field.number);
        // A border's width is written in pixels; a percentage means nothing to it.
        if (property.kind == CssKind::BorderSide)
            row->addWidget(new QLabel(QStringLiteral("px"), page));
        break;
    case CssKind::Choice:
        field.choice = NewChoiceBox(property.choices, false, page);
        row->addWidget(field.choice);
        break;
    case CssKind::FontSize:
        field.choice = NewChoiceBox(property.choices, true, page);
        row->addWidget(field.choice);
        unitBox();
        break;
    case CssKind::FreeText:
        field.choice = NewChoiceBox(property.choices, true, page);
        field.choice->setMinimumContentsLength(20);
        row->addWidget(field.choice, 1);
        break;
    case CssKind::Colour:
        field.colour = NewColourButton(ColorNone, services_.chooseColour,
                                       property.cssName.data(), page);
        // A picked colour is set on the button itself, which then holds the value FieldSetting
        // reads.
        connect(field.colour, &TWin95ColorButton::ColourPicked, field.colour,
                &TWin95ColorButton::SetColour);
        field.colour->installEventFilter(this);
        row->addWidget(field.colour);
        break;
    case CssKind::Reference: {
        // references_ owns each ReferenceField; the Field keeps only a plain pointer to it.
        auto& reference = references_.emplace_back(std::make_unique<ReferenceField>(
            page, property.maxLength > 0 ? property.maxLength : kNoLimit, services_.imageHistory,
            [this] { return services_.browse ? services_.browse(FileChooserMode::Picture) : ""; }));
        field.reference = reference.get();
        row->addWidget(reference->Box, 1);
        row->addWidget(reference->BrowseBtn);
        break;
    }
    case CssKind::BackgroundPosition:
        field.number = new SpinTextBox(0, kCssLargestWholeNumber, kNumberLength, page);
        field.second = new SpinTextBox(0, kCssLargestWholeNumber, kNumberLength, page);
        row->addWidget(new QLabel(QStringLiteral("X:"), page));
        row->addWidget(field.number);
        row->addWidget(new QLabel(QStringLiteral("Y:"), page));
        row->addWidget(field.second);
        break;
    case CssKind::FontFamily:
        field.faces = new FaceListEditor(services_.installedFaces, services_.prompt, page);
        row->addWidget(field.faces, 1);
        break;
    }
    if (property.explorerOnly) {
        auto* mark = new QLabel(page);
        mark->setPixmap(EventMarkPicture(EventMark::Explorer));
        mark->setToolTip(EventMarkHint(EventMark::Explorer));
        row->addWidget(mark);
    }
    // Rows whose main widget already stretches (reference, free text, font family) get no trailing
    // stretch; every other row is packed to the left.
    if (property.kind != CssKind::Reference && property.kind != CssKind::FreeText &&
        property.kind != CssKind::FontFamily)
        row->addStretch(1);
    return row;
}

QWidget* TcssPropertyFrm::BuildPreviewPage() {
    PreviewPage = new QWidget(Pages);
    auto* layout = new QVBoxLayout(PreviewPage);
    auto* description = new QLabel(
        QStringLiteral("Cette fenêtre affiche un aperçu de l'application des feuilles de style "
                       "sur votre page HTML."),
        PreviewPage);
    description->setWordWrap(true);
    layout->addWidget(description);
    Sketch = new SketchView(services_.previewInEngine, PreviewPage);
    Sketch->setMinimumSize(360, 240);
    // Preview is the sketch's own viewer, so other code can reach the viewer directly.
    Preview = Sketch->OwnViewer();
    layout->addWidget(Sketch, 1);
    return PreviewPage;
}

void TcssPropertyFrm::ShowSetting(const Field& field, const CssSetting& setting) {
    const auto showUnit = [&] {
        if (field.unit)
            field.unit->setCurrentIndex(setting.unit >= 0 && setting.unit < kCssUnitCount
                                            ? setting.unit
                                            : -1);
    };
    switch (field.property->kind) {
    case CssKind::Length:
    case CssKind::WholeLength:
        field.text->setText(ToQ(setting.text));
        showUnit();
        break;
    case CssKind::WholeNumber:
    case CssKind::BorderSide:
        field.number->SetText(ToQ(setting.text));
        break;
    case CssKind::Choice:
        // Out-of-range choices become -1: a choice of 5 in a 3-item box, or -3, both leave the box
        // blank.
        field.choice->setCurrentIndex(
            setting.choice < field.choice->count() ? std::max(setting.choice, -1) : -1);
        break;
    case CssKind::FontSize:
        // A listed size is chosen by its index; otherwise the stored text is typed into the
        // editable box.
        if (setting.choice >= 0 && setting.choice < field.choice->count())
            field.choice->setCurrentIndex(setting.choice);
        else
            field.choice->setCurrentText(ToQ(setting.text));
        showUnit();
        break;
    case CssKind::FreeText:
        field.choice->setCurrentText(ToQ(setting.text));
        break;
    case CssKind::Colour:
        field.colour->SetColour(setting.colour);
        break;
    case CssKind::Reference:
        field.reference->SetText(setting.text);
        break;
    case CssKind::BackgroundPosition:
        field.number->SetText(ToQ(setting.text));
        field.second->SetText(ToQ(setting.second));
        break;
    case CssKind::FontFamily:
        field.faces->SetFaces(SplitFaces(setting.text));
        break;
    }
}

CssSetting TcssPropertyFrm::FieldSetting(const Field& field) const {
    CssSetting setting;
    // Read for every kind that has a unit box; a blank box gives -1.
    if (field.unit)
        setting.unit = field.unit->currentIndex();
    switch (field.property->kind) {
    case CssKind::Length:
    case CssKind::WholeLength:
        setting.text = FromQ(field.text->text());
        break;
    case CssKind::WholeNumber:
    case CssKind::BorderSide:
        setting.text = FromQ(field.number->Text());
        break;
    case CssKind::Choice:
        setting.choice = field.choice->currentIndex();
        break;
    case CssKind::FontSize:
        // A listed size only when the box shows exactly its caption.
        setting.choice = ItemOf(field.choice, field.choice->currentText());
        if (setting.choice < 0)
            setting.text = FromQ(field.choice->currentText());
        break;
    case CssKind::FreeText:
        setting.text = FromQ(field.choice->currentText());
        break;
    case CssKind::Colour:
        setting.colour = field.colour->Colour();
        break;
    case CssKind::Reference:
        setting.text = field.reference->Text();
        break;
    case CssKind::BackgroundPosition:
        setting.text = FromQ(field.number->Text());
        setting.second = FromQ(field.second->Text());
        break;
    case CssKind::FontFamily:
        setting.text = JoinFaces(field.faces->Faces());
        break;
    }
    return setting;
}

// Returns the first field for the property, or nullptr when that property is not on this page.
const TcssPropertyFrm::Field* TcssPropertyFrm::FieldOf(CssPropertyId id) const {
    for (const Field& field : fields_)
        if (field.property->id == id)
            return &field;
    return nullptr;
}

RBalise TcssPropertyFrm::PageRecord() const {
    // Starts from the record given to the dialog, so only this page's properties are replaced.
    RBalise record = record_;
    for (const Field& field : fields_)
        record[field.property->id] = FieldSetting(field);
    return record;
}

void TcssPropertyFrm::RefreshPreview() {
    // The previous file is deleted and the view cleared first, so a failed write leaves neither an
    // old file nor an old picture.
    DeletePreview();
    Sketch->Clear();
    // Reached only from the sketch tab, which exists only when writePreview is set.
    previewFile_ = services_.writePreview(PageRecord());
    // An empty path means no page was written; the sketch stays blank.
    if (previewFile_.empty())
        return;
    // A page the viewer refuses is not kept; it is written again the next
    // time the page is shown.
    if (!Sketch->ShowFile(PathToQ(previewFile_.string())))
        DeletePreview();
}

void TcssPropertyFrm::DeletePreview() {
    if (previewFile_.empty())
        return;
    // Clearing the path afterwards keeps a later call from deleting the same file again.
    DeletePreviewFile(previewFile_);
    previewFile_.clear();
}

bool TcssPropertyFrm::AcceptFields() {
    // Stores the page's settings before the dialog closes, so the owner can read them after exec()
    // returns.
    record_ = PageRecord();
    for (const auto& reference : references_)
        if (!reference->Text().empty())
            reference->Remember();
    // This page never refuses OK.
    return true;
}

bool TcssPropertyFrm::eventFilter(QObject* watched, QEvent* event) {
    // Backspace or Delete in a list of choices clears the choice, and on a
    // colour button takes the colour away.
    auto* box = qobject_cast<QComboBox*>(watched);
    // Editable boxes keep Backspace and Delete for their own text; only fixed lists are cleared.
    if (box && !box->isEditable() && IsClearPress(event)) {
        box->setCurrentIndex(-1);
        return true;
    }
    auto* colour = qobject_cast<TWin95ColorButton*>(watched);
    if (colour && IsClearPress(event)) {
        // ColorNone leaves the colour unset.
        colour->SetColour(ColorNone);
        return true;
    }
    return ElementDialog::eventFilter(watched, event);
}

} // namespace qm::ui
