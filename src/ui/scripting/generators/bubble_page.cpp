/*
 * Builds the explanatory bubble's page: a multi-line message, font and size boxes, text and
 * background colour buttons, a wallpaper reference with its browse button, and a sketch. Each edit
 * of the message, font, size or colours calls UpdateSketch. UpdateSketch reads the fields again
 * through Model and repaints the sketch label in the chosen font, point size and colours. Plan
 * remembers a non-empty wallpaper in the page's history and hands the model to the core.
 */
#include "scripting/generators/bubble_page.h"

#include "platform/qt_text.h"
#include "generators/generator_fields.h"
#include "generators/generator_kinds.h"
#include "scripting/generators/generator_widgets.h"
#include "widgets/dialog_fields.h"
#include "widgets/installed_fonts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace qm::ui {

namespace {

// The point sizes the sketch gives the HTML sizes 1 to 7.
constexpr std::array<int, 7> kSketchPoints = {8, 10, 12, 14, 18, 24, 36};

} // namespace

BubblePage::BubblePage(const GeneratorServices& services, QWidget* parent)
    : GeneratorPage(parent) {
    setObjectName(QStringLiteral("BubblePage"));
    const BubbleModel defaults;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewDescription(
        QStringLiteral("Ce script permet l'affichage d'une fenêtre temporaire d'explication "
                       "lorsque l'utilisateur clique sur un lien."),
        this));
    auto* messageLabel =
        new QLabel(QStringLiteral("Te&xte affiché dans la fenêtre explicative"), this);
    MessageEdit = new QPlainTextEdit(this);
    MessageEdit->setObjectName(QStringLiteral("MessageEdit"));
    // Tab moves to the next field instead of being typed into the message.
    MessageEdit->setTabChangesFocus(true);
    messageLabel->setBuddy(MessageEdit);
    layout->addWidget(messageLabel);
    layout->addWidget(MessageEdit, 1);

    auto* form = new QFormLayout;
    // The font box is filled from services.fontFamilies. The size box is editable, so a typed size
    // reaches the sketch through UpdateSketch's parsing.
    FontBox = NewFontBox(services, this);
    SizeBox = NewFontSizeBox(true, this);
    form->addRow(QStringLiteral("Type de &police:"), FontBox);
    form->addRow(QStringLiteral("&Taille de la police:"), SizeBox);
    TextColourBtn =
        NewColourButton(defaults.textColour, services.chooseColour, "TextColourBtn", this);
    BackgroundBtn =
        NewColourButton(defaults.background, services.chooseColour, "BackgroundBtn", this);
    form->addRow(QStringLiteral("&Couleur du texte:"), TextColourBtn);
    form->addRow(QStringLiteral("Couleur d'&arrière-plan:"), BackgroundBtn);
    // The browse service is copied into the lambda, and without one the button yields an empty
    // reference. wallpaperHistory_ is passed as the field's history.
    Wallpaper = std::make_unique<ReferenceField>(
        this, kGeneratorTextLimit, wallpaperHistory_, [browse = services.browse] {
            return browse ? browse(FileChooserMode::Picture, nullptr) : std::string();
        });
    Wallpaper->Box->setObjectName(QStringLiteral("WallpaperBox"));
    Wallpaper->BrowseBtn->setObjectName(QStringLiteral("BrowseBtn"));
    auto* wallpaperRow = new QHBoxLayout;
    wallpaperRow->addWidget(Wallpaper->Box, 1);
    wallpaperRow->addWidget(Wallpaper->BrowseBtn);
    auto* wallpaperLabel = new QLabel(QStringLiteral("Papier p&eint:"), this);
    wallpaperLabel->setBuddy(Wallpaper->Box);
    form->addRow(wallpaperLabel, wallpaperRow);
    layout->addLayout(form);

    auto* sketchBox = new QGroupBox(QStringLiteral("Esquisse"), this);
    auto* sketchLayout = new QVBoxLayout(sketchBox);
    Sketch = new QLabel(sketchBox);
    Sketch->setObjectName(QStringLiteral("Sketch"));
    Sketch->setAutoFillBackground(true);
    Sketch->setFrameStyle(QFrame::Box | QFrame::Plain);
    Sketch->setWordWrap(true);
    Sketch->setMargin(4);
    Sketch->setMinimumHeight(48);
    sketchLayout->addWidget(Sketch);
    layout->addWidget(sketchBox);

    connect(MessageEdit, &QPlainTextEdit::textChanged, this, [this] { UpdateSketch(); });
    connect(FontBox, &QComboBox::currentTextChanged, this, [this] { UpdateSketch(); });
    connect(SizeBox, &QComboBox::currentTextChanged, this, [this] { UpdateSketch(); });
    for (TWin95ColorButton* button : {TextColourBtn, BackgroundBtn})
        connect(button, &TWin95ColorButton::ColourPicked, this, [this, button](ColourValue c) {
            button->SetColour(c);
            UpdateSketch();
        });
    // Draws the sketch once, so it matches the defaults before any edit.
    UpdateSketch();
}

// Defined here, where ReferenceField is a complete type, so the unique_ptr can destroy it.
BubblePage::~BubblePage() = default;

BubbleModel BubblePage::Model() const {
    BubbleModel model;
    // The message passes through TextAreaText before it reaches the model, while the sketch shows
    // the raw plain text.
    model.message = TextAreaText(FromQ(MessageEdit->toPlainText()));
    model.font = FromQ(FontBox->currentText());
    model.size = FromQ(SizeBox->currentText());
    model.textColour = TextColourBtn->Colour();
    model.background = BackgroundBtn->Colour();
    model.wallpaper = Wallpaper->Text();
    return model;
}

GenerationPlan BubblePage::Plan() {
    // Only a non-empty wallpaper is remembered, so an empty reference never enters the history.
    if (!Wallpaper->Text().empty())
        Wallpaper->Remember();
    return BubblePlan(Model());
}

void BubblePage::UpdateSketch() {
    const BubbleModel model = Model();
    QFont font(ToQ(model.font));
    // A single character is read as a digit; anything else, including an empty or two-character
    // size, counts as 3. Out-of-range values fall back to index 2. Example: "5" gives 18 points,
    // while "0", "9" or "12" give 12 points.
    const int size = model.size.size() == 1 ? model.size[0] - '0' : 3;
    font.setPointSize(kSketchPoints[static_cast<std::size_t>(size >= 1 && size <= 7 ? size - 1 : 2)]);
    Sketch->setFont(font);
    // Window and WindowText are the roles an auto-filled QLabel paints its background and text
    // with.
    QPalette palette = Sketch->palette();
    palette.setColor(QPalette::Window, ToQColor(model.background));
    palette.setColor(QPalette::WindowText, ToQColor(model.textColour));
    Sketch->setPalette(palette);
    Sketch->setText(MessageEdit->toPlainText());
}

} // namespace qm::ui
