/*
 * Builds the media dialog for one of two pages, the embedded module or the background sound,
 * chosen once at construction and kept in page_. FactsOf supplies each page's title, help topic,
 * description and file-chooser mode. The constructor builds that page's widgets through ModulePage
 * or SoundPage, both of which start from SourceForm, then adds the description row and wraps the
 * page in a tab. On OK, AcceptFields checks the source, then copies the fields of whichever page
 * exists into module_ or sound_, which the header's result accessors return.
 */
#include "dialogs/media/embed_dialog.h"

#include "dialogs/media/media_fields.h"
#include "dialogs/media/media_numbers.h"
#include "dialogs/media/media_source_check.h"
#include "platform/qt_text.h"
#include "scripting/event_mark_pictures.h"
#include "scripting/events_dialog.h"
#include "widgets/dialog_fields.h"
#include "widgets/spin_text_box.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qm::ui {

namespace {

// What differs between the two pages; every member is a static literal, so returning them by
// pointer needs no ownership.
struct PageFacts {
    const char* title;
    const char* description;
    const char* helpTopic;
    FileChooserMode browseMode;
};

// Any page other than Module gets the background sound facts, so a new page in the enum needs its
// own branch here.
PageFacts FactsOf(TEmbedFrm::Page page) {
    if (page == TEmbedFrm::Page::Module)
        return {"Module enchassé <EMBED>",
                "Les modules enchassés utilisent des modules internes ou externes au navigateur.",
                "module-enchasse", FileChooserMode::SoundOrVideo};
    return {"Son d'arrière-plan", "Commande permettant de faire jouer des sons en arrière-plan.",
            "son-arriere-plan", FileChooserMode::BackgroundSound};
}

} // namespace

TEmbedFrm::TEmbedFrm(Services services, Page page, QString programFolder, QWidget* parent)
    : ElementDialog(QString::fromUtf8(FactsOf(page).title), FactsOf(page).helpTopic,
                    page == Page::Module, programFolder, parent),
      services_(std::move(services)), page_(page), programFolder_(std::move(programFolder)) {
    setObjectName(QStringLiteral("TEmbedFrm"));
    const PageFacts facts = FactsOf(page);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("PageControl1"));
    // Both page builders create Source and give the page a QVBoxLayout through SourceForm, which
    // is why this cast finds a layout and why Source is set by the time of the focus call at the
    // end.
    auto* general = page == Page::Module ? ModulePage() : SoundPage();
    auto* generalLayout = qobject_cast<QVBoxLayout*>(general->layout());

    auto* descriptionRow = new QHBoxLayout;
    if (page == Page::BackgroundSound) {
        // Only Internet Explorer plays a background sound.
        auto* mark = new QLabel(general);
        mark->setObjectName(QStringLiteral("BrowserMark"));
        mark->setPixmap(EventMarkPicture(EventMark::Explorer));
        mark->setToolTip(EventMarkHint(EventMark::Explorer));
        descriptionRow->addWidget(mark, 0, Qt::AlignTop);
    }
    auto* description = new QLabel(QString::fromUtf8(facts.description), general);
    description->setWordWrap(true);
    descriptionRow->addWidget(description, 1);
    // Index 0 puts the description above the source form that SourceForm already added; the
    // stretch after it keeps the rows packed at the top of the tab.
    generalLayout->insertLayout(0, descriptionRow);
    generalLayout->addStretch(1);
    tabs->addTab(general, QStringLiteral("Général"));
    Body()->addWidget(tabs);

    // Only the module page offers script events and a Script handler; the sound page's result
    // carries no events.
    if (page == Page::Module) {
        OfferEvents(Events, kEmbedEvents, kEmbedEvents);
        connect(this, &ElementDialog::ScriptRequested, this, [this] { ScriptBtnClick(); });
    }
    Source->Box->setFocus();
}

TEmbedFrm::~TEmbedFrm() = default;

// The source row both pages open with; the layout is the page's.
static QFormLayout* SourceForm(QWidget* page, std::unique_ptr<ReferenceField>& source,
                               TEmbedFrm::Services& services, FileChooserMode mode) {
    auto* layout = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    // The browse callback captures services by reference, which here is the dialog's services_
    // member, so it stays valid for the dialog's life; with no browse function it yields an empty
    // string.
    source = std::make_unique<ReferenceField>(
        page, kMediaSourceLimit, services.history,
        [&services, mode] { return services.browse ? services.browse(mode) : std::string(); });
    source->Box->setObjectName(QStringLiteral("SourceBox"));
    source->BrowseBtn->setObjectName(QStringLiteral("BrowseBtn"));
    auto* row = new QHBoxLayout;
    row->addWidget(source->Box, 1);
    row->addWidget(source->BrowseBtn);
    auto* label = new QLabel(QStringLiteral("&Source:"), page);
    label->setBuddy(source->Box);
    form->addRow(label, row);
    layout->addLayout(form);
    return form;
}

QWidget* TEmbedFrm::ModulePage() {
    auto* page = new QWidget(this);
    QFormLayout* form = SourceForm(page, Source, services_, FactsOf(page_).browseMode);
    const EmbedModel defaults;
    BorderEdit =
        NewNumberBox(page, "BorderEdit", 0, kEmbedBorderMax, kEmbedBorderLimit, defaults.border);
    WidthEdit =
        NewNumberBox(page, "WidthEdit", 0, kMediaNumberMax, kEmbedSizeLimit, defaults.width);
    HeightEdit =
        NewNumberBox(page, "HeightEdit", 0, kMediaNumberMax, kEmbedSizeLimit, defaults.height);
    VolumeEdit =
        NewNumberBox(page, "VolumeEdit", 0, kPercentMax, kEmbedVolumeLimit, defaults.volume);
    // Border, width and height share one rule applied on every edit; volume has its own.
    for (SpinTextBox* box : {BorderEdit, WidthEdit, HeightEdit})
        CorrectWhileTyping(box, NonNegativeNumberText);
    CorrectWhileTyping(VolumeEdit, VolumeText);
    AddNumberRow(form, QStringLiteral("&Bordure:"), BorderEdit);
    AddNumberRow(form, QStringLiteral("&Largeur:"), WidthEdit);
    AddNumberRow(form, QStringLiteral("&Hauteur:"), HeightEdit);
    AddNumberRow(form, QStringLiteral("&Volume:"), VolumeEdit);

    auto* row = new QHBoxLayout;
    QStringList aligns;
    for (std::string_view caption : kEmbedAlignCaptions)
        aligns << ToQ(caption);
    row->addWidget(RadioBox(QStringLiteral("Alignement"), aligns, AlignGroup, page));
    auto* options = new QVBoxLayout;
    const auto check = [page, options](const char* name, const char* caption) {
        auto* box = new QCheckBox(QString::fromUtf8(caption), page);
        box->setObjectName(QLatin1String(name));
        options->addWidget(box);
        return box;
    };
    LoopBox = check("LoopBox", "Ré&pétition à l'infini");
    AutoStartBox = check("AutoStartBox", "&Démarrage automatique");
    HiddenBox = check("HiddenBox", "&Cacher le panneau de contrôle");
    SmallConsoleBox = check("SmallConsoleBox", "Panneau de contrôle &réduit");
    options->addStretch(1);
    row->addLayout(options, 1);
    qobject_cast<QVBoxLayout*>(page->layout())->addLayout(row);

    // Each tick or untick of the small console box overwrites the height with the text
    // SmallConsoleHeight gives for that state, discarding any height typed before.
    connect(SmallConsoleBox, &QCheckBox::toggled, this,
            [this](bool small) { HeightEdit->SetText(ToQ(SmallConsoleHeight(small))); });
    return page;
}

QWidget* TEmbedFrm::SoundPage() {
    auto* page = new QWidget(this);
    QFormLayout* form = SourceForm(page, Source, services_, FactsOf(page_).browseMode);
    // The minimum of -1 admits the infinite repetition its note shows; its rule runs only when the
    // box gains or loses focus, not while typing.
    RepeatEdit = NewNumberBox(page, "RepeatEdit", -1, kMediaNumberMax, kEmbedSizeLimit,
                              BackgroundSoundModel{}.loop);
    CorrectOnEnterAndLeave(RepeatEdit, RepetitionText);
    AddNumberRow(form, QStringLiteral("&Répétition:"), RepeatEdit, QStringLiteral("(-1 = INFINI)"));
    return page;
}

void TEmbedFrm::ScriptBtnClick() {
    TEventsFrm events(Events, TEventsFrm::Mode::Event, services_.prompt, services_.document,
                      programFolder_, this);
    events.exec();
}

bool TEmbedFrm::AcceptFields() {
    const std::string source = Source->Text();
    const std::string documentName = services_.documentName ? services_.documentName() : "";
    // A refused source returns false before anything is remembered or stored, so the previous
    // results and the history stay as they were.
    if (!ConfirmMediaSource(services_.prompt, documentName, source))
        return false;
    // Remembered only once the source is accepted, so a refused entry never reaches the history.
    Source->Remember();
    if (page_ == Page::BackgroundSound) {
        // The repeat text goes through RepetitionText once more, since its box is corrected only
        // on focus changes and the last entry may not have passed the rule.
        sound_ = {source, RepetitionText(FromQ(RepeatEdit->Text()))};
        return true;
    }
    module_.source = source;
    module_.border = FromQ(BorderEdit->Text());
    module_.width = FromQ(WidthEdit->Text());
    module_.height = FromQ(HeightEdit->Text());
    module_.volume = FromQ(VolumeEdit->Text());
    // The checked button's id is cast straight to EmbedAlign, so the ids RadioBox gives must match
    // the enum's values.
    module_.align = static_cast<EmbedAlign>(AlignGroup->checkedId());
    module_.loop = LoopBox->isChecked();
    module_.autoStart = AutoStartBox->isChecked();
    module_.hidden = HiddenBox->isChecked();
    module_.smallConsole = SmallConsoleBox->isChecked();
    module_.events = EventAttributes(Events);
    return true;
}

} // namespace qm::ui
