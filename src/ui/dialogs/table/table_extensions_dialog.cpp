/*
 * Runs a dialog over a copy of the table properties in one of two modes. Caption mode builds a
 * single page: the caption text, the extension style and the vertical and horizontal caption
 * placement. Extensions mode builds two pages: the background and border colours, then the
 * wallpaper, vertical alignment, frame and rules choices. Each page is filled from a field struct
 * that the core derives from `props_`. On OK, `AcceptFields` starts again from `props_`,
 * overwrites the fields from the widgets and stores them back into `props_`. `CheckRadio` and
 * `CheckedOr` let values outside a group's buttons survive unchanged.
 */
#include "dialogs/table/table_extensions_dialog.h"

#include "dialogs/source_file_check.h"
#include "dialogs/table/table_property_pages.h"
#include "platform/qt_text.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qm::ui {

namespace {

// A word-wrapped label used as the one-line description at the top of each page.
QLabel* Description(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// Checks the radio button `id`; an id the group does not offer (a value
// only a re-read table can have) leaves every button unchecked, and OK
// then keeps the value.
void CheckRadio(QButtonGroup* group, int id) {
    if (QAbstractButton* button = group->button(id)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group does not let its checked button be unchecked, so exclusivity is turned
    // off while every button is cleared.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(false);
    group->setExclusive(true);
}

// `checkedId()` is -1 when no button is checked. For example, a frame value of 12 read from a
// document checks no button, so 12 is returned and kept.
std::uint8_t CheckedOr(const QButtonGroup* group, std::uint8_t kept) {
    const int id = group->checkedId();
    return id < 0 ? kept : static_cast<std::uint8_t>(id);
}

} // namespace

// The title depends on the mode, while both modes share the "tableau-extensions" help.
TTieFrm::TTieFrm(Services services, Mode mode, const TTableProps& props, QString programFolder,
                 QWidget* parent)
    : ElementDialog(mode == Mode::Caption ? QStringLiteral("Titre du tableau")
                                          : QStringLiteral("Extensions sur les tableaux"),
                    "tableau-extensions", false, std::move(programFolder), parent),
      services_(std::move(services)), mode_(mode), props_(props) {
    setObjectName(QStringLiteral("TTieFrm"));
    Pages = new QTabWidget(this);
    // Without scroll buttons, the tab bar shows every tab.
    Pages->setUsesScrollButtons(false);
    Body()->addWidget(Pages);
    if (mode_ == Mode::Caption)
        BuildCaptionPage();
    else
        BuildExtensionPages();
}

TTieFrm::~TTieFrm() = default;

TWin95ColorButton* TTieFrm::MakeColourButton(ColourValue colour, const char* name) {
    return NewColourButton(colour, services_.chooseColour, name, this);
}

// The style buttons get ids 0 and 1, and the horizontal placement box is shown only while style 1
// is chosen.
void TTieFrm::BuildCaptionPage() {
    auto* page = new QWidget(Pages);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(
        Description(QStringLiteral("Définition du titre du tableau et de ses propriétés."), page));
    auto* captionForm = new QFormLayout;
    CaptionEdit = new QLineEdit(page);
    CaptionEdit->setObjectName(QStringLiteral("CaptionEdit"));
    CaptionEdit->setMaxLength(static_cast<int>(kTableCaptionLimit));
    CaptionEdit->setMinimumWidth(320);
    captionForm->addRow(QStringLiteral("Titre du tableau:"), CaptionEdit);
    layout->addLayout(captionForm);

    auto* styles = new QHBoxLayout;
    StyleGroup = new QButtonGroup(page);
    const QStringList styleCaptions = {QStringLiteral("Extensions Netscape"),
                                       QStringLiteral("Extensions Microsoft Explorer")};
    for (int id = 0; id < styleCaptions.size(); ++id) {
        auto* radio = new QRadioButton(styleCaptions[id], page);
        StyleGroup->addButton(radio, id);
        styles->addWidget(radio);
    }
    styles->addStretch(1);
    layout->addLayout(styles);

    auto* places = new QHBoxLayout;
    places->addWidget(RadioBox(QStringLiteral("Alignement vertical"),
                               {QStringLiteral("Vers le haut"), QStringLiteral("Vers le bas")},
                               VerticalGroup, page));
    HorizontalBox = RadioBox(QStringLiteral("Alignement horizontal"),
                             {QStringLiteral("Au centre"), QStringLiteral("A gauche"),
                              QStringLiteral("A droite")},
                             HorizontalGroup, page);
    places->addWidget(HorizontalBox);
    layout->addLayout(places);
    layout->addStretch(1);
    Pages->addTab(page, QStringLiteral("Général"));

    // The fields are applied only after every group has its buttons, so `CheckRadio` can find
    // them.
    const CaptionPageFields fields = CaptionPageFromProps(props_);
    CaptionEdit->setText(ToQ(fields.caption));
    CheckRadio(StyleGroup, fields.style);
    CheckRadio(VerticalGroup, fields.vertical);
    CheckRadio(HorizontalGroup, fields.horizontal);
    HorizontalBox->setVisible(fields.style == 1);
    connect(StyleGroup, &QButtonGroup::idClicked, this,
            [this](int id) { HorizontalBox->setVisible(id == 1); });
}

// The fields are read first because the colour buttons are created with their starting colours.
void TTieFrm::BuildExtensionPages() {
    const ExtensionPageFields fields = ExtensionPagesFromProps(props_);

    auto* general = new QWidget(Pages);
    auto* generalLayout = new QVBoxLayout(general);
    generalLayout->addWidget(Description(
        QStringLiteral("Définition des propriétés affectant le tableau au complet."), general));
    auto* colours = new QGroupBox(QStringLiteral("Options sur les couleurs"), general);
    auto* colourForm = new QFormLayout(colours);
    colourForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    BgColorBtn = MakeColourButton(fields.BgColor, "BgColorBtn");
    BorderColorBtn = MakeColourButton(fields.BorderColor, "BorderColorBtn");
    colourForm->addRow(QStringLiteral("Arrière-plan:"), BgColorBtn);
    colourForm->addRow(QStringLiteral("Bordure:"), BorderColorBtn);
    generalLayout->addWidget(colours);
    generalLayout->addStretch(1);
    Pages->addTab(general, QStringLiteral("Général"));

    auto* other = new QWidget(Pages);
    auto* otherLayout = new QVBoxLayout(other);
    otherLayout->addWidget(Description(
        QStringLiteral("Extensions du navigateur Microsoft Internet Explorer 3.0."), other));
    // The wallpaper box uses the shared background history and file chooser; a name is added to
    // the history only when OK succeeds.
    Background = std::make_unique<ReferenceField>(other, static_cast<int>(kTableBackgroundLimit),
                                                  services_.history, services_.browse);
    Background->Box->setObjectName(QStringLiteral("BackgroundBox"));
    auto* backgroundRow = new QHBoxLayout;
    backgroundRow->addWidget(new QLabel(QStringLiteral("Papier peint:"), other));
    backgroundRow->addWidget(Background->Box, 1);
    backgroundRow->addWidget(Background->BrowseBtn);
    otherLayout->addLayout(backgroundRow);
    auto* groups = new QGridLayout;
    groups->addWidget(RadioBox(QStringLiteral("Alignement vertical"),
                               {QStringLiteral("Au milieu (par défaut)"),
                                QStringLiteral("Vers le haut"), QStringLiteral("Vers le bas")},
                               VAlignGroup, other),
                      0, 0);
    groups->addWidget(RadioBox(QStringLiteral("Options sur les bordures"),
                               {QStringLiteral("Bordure normale (par défaut)"),
                                QStringLiteral("Enlève toutes les bordures"),
                                QStringLiteral("Bordure du haut seulement"),
                                QStringLiteral("Bordure du bas seulement"),
                                QStringLiteral("Bordures horizontales seulement"),
                                QStringLiteral("Bordure gauche seulement"),
                                QStringLiteral("Bordure droite seulement"),
                                QStringLiteral("Bordures verticales seulement"),
                                QStringLiteral("Une simple boîte comme bordure")},
                               FrameGroup, other),
                      0, 1, 2, 1);
    groups->addWidget(
        RadioBox(QStringLiteral("Règles (la bordure ne doit pas égaler zéro)"),
                 {QStringLiteral("Active toutes les règles (par défaut)"),
                  QStringLiteral("Désactive toutes les règles"),
                  QStringLiteral("Affiche les bordures horizontales définies par l'entête, le "
                                 "corps et le bas"),
                  QStringLiteral("Affiche les bordures horizontales entre toutes les rangées"),
                  QStringLiteral("Affiche les bordure horizontales entres toutes les colonnes")},
                 RulesGroup, other),
        1, 0);
    otherLayout->addLayout(groups);
    otherLayout->addStretch(1);
    Pages->addTab(other, QStringLiteral("Autres propriétés"));

    // These values are set after the groups are built, so `CheckRadio` finds the buttons.
    Background->SetText(fields.Background);
    CheckRadio(VAlignGroup, fields.VAlign);
    CheckRadio(FrameGroup, fields.FrameKind);
    CheckRadio(RulesGroup, fields.RulesKind);
}

// Caption mode maps an unchecked group to 0 rather than keeping the old value. The horizontal
// placement is read even while its box is hidden.
bool TTieFrm::AcceptFields() {
    if (mode_ == Mode::Caption) {
        CaptionPageFields fields = CaptionPageFromProps(props_);
        fields.caption = FromQ(CaptionEdit->text());
        fields.style = StyleGroup->checkedId() == 1 ? 1 : 0;
        fields.vertical = VerticalGroup->checkedId() < 0 ? 0 : VerticalGroup->checkedId();
        fields.horizontal = HorizontalGroup->checkedId() < 0 ? 0 : HorizontalGroup->checkedId();
        StoreCaptionPage(fields, props_);
        return true;
    }
    ExtensionPageFields fields = ExtensionPagesFromProps(props_);
    fields.Background = Background->Text();
    // An empty wallpaper skips the check. If the user declines the source-file question, returning
    // false keeps the dialog open with nothing stored.
    if (!fields.Background.empty() &&
        !ConfirmSourceFile(services_.prompt, services_.documentName, fields.Background))
        return false;
    // `Remember` runs only after the check has passed, so a declined name never enters the
    // history.
    Background->Remember();
    fields.BgColor = BgColorBtn->Colour();
    fields.BorderColor = BorderColorBtn->Colour();
    // `CheckedOr` keeps a value that no button shows, so the three groups store back what was
    // re-read.
    fields.VAlign = CheckedOr(VAlignGroup, fields.VAlign);
    fields.FrameKind = CheckedOr(FrameGroup, fields.FrameKind);
    fields.RulesKind = CheckedOr(RulesGroup, fields.RulesKind);
    StoreExtensionPages(fields, props_);
    return true;
}

} // namespace qm::ui
