/*
 * Builds the alternative images page, whose model_ is filled piece by piece rather than read from
 * fields at the end. Each browse button stores its picture reference, and the link menu stores a
 * start tag from the services. The read-only line edits only echo those values. Model adds the
 * target box's text on each call and returns the stored model, which CheckFields and Plan pass on.
 * After each picture choice, ShowPictures sends both resolved paths to the hover sketch.
 */
#include "scripting/generators/link_images_page.h"

#include "dialogs/source_file_check.h"
#include "platform/qt_text.h"
#include "scripting/generators/generator_widgets.h"
#include "scripting/generators/page_widgets.h"
#include "scripting/generators/picture_preview.h"
#include "generators/picture_size_fields.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::ui {

namespace {

// The reference views are read-only because only the browse buttons and the link menu set them.
// The 240-pixel minimum keeps room for a reference.
QLineEdit* ReferenceView(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    edit->setMinimumWidth(240);
    return edit;
}

} // namespace

LinkImagesPage::LinkImagesPage(const GeneratorServices& services, QWidget* parent)
    : GeneratorPage(parent), services_(services) {
    setObjectName(QStringLiteral("LinkImagesPage"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewDescription(QStringLiteral("Ce script fait appara\u00eetre une seconde "
                                                    "image lorsque le curseur est sur le lien."),
                                     this));

    auto* grid = new QGridLayout;
    OutBtn = PageButton(QStringLiteral("Curseur &hors Image"), "OutBtn", this);
    OverBtn = PageButton(QStringLiteral("Curseur &sur Image"), "OverBtn", this);
    LinkBtn = PageButton(QStringLiteral("&Lien"), "LinkBtn", this);
    auto* linkMenu = new QMenu(LinkBtn);
    QAction* external = linkMenu->addAction(QStringLiteral("Lien &externe"));
    external->setObjectName(QStringLiteral("ExternalLinkItem"));
    QAction* internal = linkMenu->addAction(QStringLiteral("Lien &interne"));
    internal->setObjectName(QStringLiteral("InternalLinkItem"));
    // With a menu, pressing LinkBtn opens it; each action calls AskLink with internal false or
    // true.
    LinkBtn->setMenu(linkMenu);
    OutEdit = ReferenceView("OutEdit", this);
    OverEdit = ReferenceView("OverEdit", this);
    LinkEdit = ReferenceView("LinkEdit", this);
    int row = 0;
    // Each button goes in column 0 and its reference view in column 1, one row per pair, so row is
    // 3 when the target row is added.
    for (auto [button, view] :
         {std::pair{OutBtn, OutEdit}, std::pair{OverBtn, OverEdit}, std::pair{LinkBtn, LinkEdit}}) {
        grid->addWidget(button, row, 0);
        grid->addWidget(view, row++, 1);
    }
    auto* targetLabel = new QLabel(QStringLiteral("Cible ou nom du c&adre:"), this);
    TargetBox = new QComboBox(this);
    TargetBox->setObjectName(QStringLiteral("TargetBox"));
    TargetBox->setEditable(true);
    // With NoInsert, a typed target stays as currentText without joining the list, and Model reads
    // currentText.
    TargetBox->setInsertPolicy(QComboBox::NoInsert);
    TargetBox->addItems(ToQList(kLinkImagesTargets));
    // The target starts empty rather than on the first listed target.
    TargetBox->setCurrentText(QString());
    targetLabel->setBuddy(TargetBox);
    grid->addWidget(targetLabel, row, 0);
    grid->addWidget(TargetBox, row, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    auto* sketch = new QGroupBox(QStringLiteral("Esquisse"), this);
    auto* sketchLayout = new QVBoxLayout(sketch);
    Picture = new HoverPicture(kPicturePreviewArea, sketch);
    sketchLayout->addWidget(Picture, 0, Qt::AlignCenter);
    layout->addWidget(sketch, 1);

    connect(OutBtn, &QPushButton::clicked, this, [this] { BrowseOut(); });
    connect(OverBtn, &QPushButton::clicked, this, [this] { BrowseOver(); });
    connect(external, &QAction::triggered, this, [this] { AskLink(false); });
    connect(internal, &QAction::triggered, this, [this] { AskLink(true); });
}

const LinkImagesModel& LinkImagesPage::Model() {
    // Only the target is read here; the other members of model_ were already set by the browse and
    // link handlers.
    model_.target = FromQ(TargetBox->currentText());
    return model_;
}

bool LinkImagesPage::CheckFields() {
    return CheckLinkImages(Model(), services_.prompt);
}

GenerationPlan LinkImagesPage::Plan() {
    return LinkImagesPlan(Model(), services_.freeScriptName(kLinkImagesNamePrefix));
}

void LinkImagesPage::BrowseOut() {
    std::string sizeText;
    const std::string reference = services_.browse(FileChooserMode::Picture, &sizeText);
    if (reference.empty())
        return;
    model_.out = reference;
    // The chooser reports the size; a picture it could not read is read here.
    if (sizeText.empty())
        sizeText = PictureSizeOf(PathToQ(SourceFilePath(services_.documentName(), reference)));
    // Both sizes are cleared, and passing true treats this as a first picture. This means a size
    // from an earlier out picture is never kept.
    model_.outWidth.clear();
    model_.outHeight.clear();
    TakeFirstPictureSize(true, sizeText, model_.outWidth, model_.outHeight);
    OutEdit->setText(ToQ(reference));
    ShowPictures();
}

void LinkImagesPage::BrowseOver() {
    // Only the out picture's size is recorded, so no size is asked for here.
    const std::string reference = services_.browse(FileChooserMode::Picture, nullptr);
    if (reference.empty())
        return;
    model_.over = reference;
    OverEdit->setText(ToQ(reference));
    ShowPictures();
}

void LinkImagesPage::AskLink(bool internal) {
    // An empty tag leaves the previous link and its view unchanged.
    const std::string tag = services_.linkStartTag(internal);
    if (tag.empty())
        return;
    model_.linkTag = tag;
    LinkEdit->setText(ToQ(tag));
}

void LinkImagesPage::ShowPictures() {
    // An unset reference maps to an empty path instead of being resolved against the document
    // name.
    auto path = [this](const std::string& reference) {
        return reference.empty() ? QString()
                                 : PathToQ(SourceFilePath(services_.documentName(), reference));
    };
    Picture->SetPictures(path(model_.out), path(model_.over));
}

} // namespace qm::ui
