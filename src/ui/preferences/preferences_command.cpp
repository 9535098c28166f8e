/*
 * Builds the Preferences action, runs the preferences dialog on demand and, when it is accepted,
 * pushes its model into the window's settings and from there into the shared styles, document
 * options, bar menu items and open documents. Prefer1Click fills the dialog's services from the
 * window, runs it through runner_ (a modal exec unless replaced) and calls ApplyPreferences only
 * on Accepted. ApplyPreferences emits PreferencesApplied before it looks at documents, so
 * listeners follow the new settings even when nothing is open.
 */
#include "preferences/preferences_command.h"

#include "app/help_topics.h"
#include "display/browser_engine_view.h"
#include "editor/editor_view.h"
#include "editor/scintilla_buffer.h"
#include "help/help_viewer.h"
#include "main/main_window.h"
#include "platform/qt_colour_chooser.h"
#include "preferences/preference_dialog.h"
#include "textcommands/text_commands.h"

#include <QAction>
#include <QMenu>

namespace qm::ui {

namespace {

// An empty optional means the user cancelled, which is what the dialog's chooseColour service
// expects.
std::optional<ColourValue> AskColour(QWidget* parent, ColourValue current) {
    return QtColourChooser(parent).ChooseColour(current);
}

// A bar's menu item follows its setting; its own handler shows or hides the bar.
void FollowSetting(QAction* item, bool on) {
    // The check is set only when it differs, so the item's own handler runs just when the bar
    // really has to change; a null item is ignored.
    if (item && item->isChecked() != on)
        item->setChecked(on);
}

} // namespace

// Parented to the window, so the command lives as long as it; the default runner returns the
// dialog's exec result.
PreferencesCommand::PreferencesCommand(TMainForm& window)
    : QObject(&window), window_(window),
      runner_([](TPreferenceFrm& dialog) { return dialog.exec(); }) {
    setObjectName(QStringLiteral("PreferencesCommand"));
    Prefer1 = new QAction(QStringLiteral("&Préférences..."), &window);
    Prefer1->setObjectName(QStringLiteral("Prefer1"));
    connect(Prefer1, &QAction::triggered, this, [this] { Prefer1Click(); });
}

bool PreferencesCommand::Prefer1Click() {
    TPreferenceFrm::Services services;
    services.prompt = &window_.CurrentPrompt();
    services.chooser = &window_.Chooser();
    services.chooseColour = [this](ColourValue current) { return AskColour(&window_, current); };
    QWidget* shown = nullptr;
    // shown is captured by reference: it is null while the dialog is built and points at the
    // dialog before it runs, so help opens over the dialog; the lambda is only valid during this
    // call.
    services.showHelp = [this, &shown] {
        ShowTopicOver(shown, window_.ProgramFolder(), WindowHelpPage("TPreferenceFrm"));
    };
    TPreferenceFrm dialog(window_.Settings(), BrowserEngineView::Available(), std::move(services),
                          &window_);
    shown = &dialog;
    // Any result but Accepted leaves the settings untouched.
    if (runner_(dialog) != QDialog::Accepted)
        return false;
    ApplyPreferences(dialog.Model());
    return true;
}

void PreferencesCommand::ApplyPreferences(const PreferencesModel& model) {
    AppSettings& settings = window_.Settings();
    // Copied before ApplyTo so that a font-size change is still noticed afterwards, even when the
    // model does not report an appearance change.
    const DisplayStyles before = settings.styles;
    model.ApplyTo(settings);
    // Shared styles and document options are derived from the settings and would keep the old
    // values if not refreshed after ApplyTo.
    window_.Shared().styles = settings.styles;
    DocumentManager& documents = window_.Documents();
    documents.options = DocumentOptionsOf(settings);

    FollowSetting(window_.Barredicone1, settings.toolBar);
    FollowSetting(window_.Barredestatus1, settings.statusBar);
    FollowSetting(window_.Barredesmarges1, settings.margins);
    if (const TextCommands* text = TextCommands::Of(window_))
        FollowSetting(text->mnuCarSpeciaux, settings.specialCharBar);
    Q_EMIT PreferencesApplied();

    if (documents.Count() == 0)
        return;
    window_.ApplyWrapAndMargins();
    // Font, size, colours or styles changed: every document is coloured
    // anew (its modified flag kept); the background always follows.
    const bool appearanceChanged =
        model.AppearanceChanged() || before.fontSize != settings.styles.fontSize;
    window_.SetBusy(true);
    for (int index = 0; index < documents.Count(); ++index) {
        DocumentWindow& doc = documents.At(index);
        if (auto* buffer = dynamic_cast<ScintillaBuffer*>(doc.buffer.get()))
            buffer->ApplyStyles(settings.styles);
        if (appearanceChanged)
            doc.editor->RecolourDocument();
    }
    window_.SetBusy(false);
}

// The command is parented to the window; its action goes after a separator at the end of Options1.
PreferencesCommand& InstallPreferences(TMainForm& window) {
    auto* command = new PreferencesCommand(window);
    QMenu* options = window.MenuNamed(QStringLiteral("Options1"));
    options->addSeparator();
    options->addAction(command->Prefer1);
    return *command;
}

PreferencesCommand* PreferencesOf(TMainForm& window) {
    return window.Families().Preferences();
}

} // namespace qm::ui
