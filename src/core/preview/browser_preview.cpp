/*
 * Runs the external browser preview. Run takes the browser from the settings, PrepareShownFile
 * picks the file to show, and LaunchBrowser starts the browser through the Launcher. The file is
 * the project's master file when one is set, else the document's own file when the settings ask
 * for saving first, else a temporary copy of the buffer. The object remembers only its last
 * temporary copy, so that the next preview or the exit can delete it.
 */
#include "preview/browser_preview.h"

#include "editor/document_file.h"
#include "platform/project_state.h"
#include "platform/prompt.h"
#include "preview/preview_files.h"
#include "settings/app_settings.h"
#include "base/ansi_case.h"

#include <system_error>

namespace qm {

namespace fs = std::filesystem;

const char* const kSaveProjectForPreview =
    "Voulez-vous sauvegarder votre projet afin de voir les changements sur le navigateur?";
const char* const kFirstSaveRequired =
    "Il est obligatoire de sauvegarder votre fichier HTML la premi\xe8re fois.";
const char* const kNoBrowserChosen =
    "Aucun navigateur n'est d\xe9" "fini; choisissez-en un dans les pr\xe9" "f\xe9rences.";
const char* const kSaveDocumentForPreview =
    "Voulez-vous sauvegarder votre fichier HTML afin de voir les changements sur le navigateur?";
const char* const kBadBrowserPath = "Le chemin d'acc\xe8s au navigateur sp\xe9"
                                    "cifi\xe9 n'est pas valide.";
const char* const kNoRoomForTemporaryFile = "Il n'y a pas assez d'espace sur le disque pour l'\xe9"
                                            "criture du fichier temporaire.";
const char* const kLaunchFailed = "Une erreur s'est produite lors du lancement du programme.";

// Only 1 and 2 choose a browser: browserNumero 2 gives browserName2, and any other number gives an
// empty path, which Run treats as no browser chosen.
std::string ChosenBrowserPath(const AppSettings& settings) {
    switch (settings.browserNumero) {
    case 1:
        return settings.browserName;
    case 2:
        return settings.browserName2;
    default:
        return {};
    }
}

LaunchRequest BrowserLaunchRequest(const std::string& browserPath, const std::string& shownFile,
                                   bool oldExplorerUrl, bool maximised) {
    LaunchRequest request;
    request.program = browserPath;
    request.workingFolder = fs::path(browserPath).parent_path().string();
    request.maximised = maximised;
    const bool explorer =
        AnsiUpperCase(fs::path(browserPath).filename().string()) == "IEXPLORE.EXE";
    if (!explorer)
        request.arguments = {shownFile};
    else
        request.arguments = {(oldExplorerUrl ? "file:" : "file://") + shownFile};
    return request;
}

bool LaunchBrowser(const std::string& browserPath, const std::string& shownFile,
                   const AppSettings& settings, Launcher& launcher, Prompt& prompt) {
    std::error_code ec;
    if (!fs::is_regular_file(browserPath, ec)) {
        prompt.Message(kBadBrowserPath, MessageIcon::Error);
        return false;
    }
    if (!launcher.Launch(BrowserLaunchRequest(browserPath, shownFile, settings.oldExplorerUrl,
                                              settings.launchBrowserMaximised))) {
        prompt.Message(kLaunchFailed, MessageIcon::Error);
        return false;
    }
    return true;
}

ExternalPreview::ExternalPreview(PreviewHost& host, const ProjectState& project, Prompt& prompt,
                                 Launcher& launcher)
    : host_(host), project_(project), prompt_(prompt), launcher_(launcher) {}

void ExternalPreview::DeleteTemporaryFile() {
    DeletePreviewFile(temporaryFile_);
    temporaryFile_.clear();
}

void ExternalPreview::Run(const AppSettings& settings, const PreviewFolders& folders) {
    // The previous copy goes first, so at most one temporary copy exists at a time, and a run that
    // stops early leaves none.
    DeleteTemporaryFile();
    const std::string browser = ChosenBrowserPath(settings);
    if (browser.empty()) {
        // The preferences come up with a word on why.
        prompt_.Message(kNoBrowserChosen, MessageIcon::Information);
        host_.OpenPreferences();
        return;
    }
    const std::string shown = PrepareShownFile(settings, folders);
    if (shown.empty())
        return;
    // Nothing tells whether the browser already runs: it is always started.
    host_.CloseAuxiliaryWindows();
    // A failed start, including a browser path that is no file, opens the preferences after the
    // error message, so the path can be corrected.
    if (!LaunchBrowser(browser, shown, settings, launcher_, prompt_))
        host_.OpenPreferences();
}

// Asks whether to save a modified project first; false when cancelled.
bool ExternalPreview::OfferProjectSave(bool withCancel) {
    if (!project_.IsOpen() || !host_.ProjectModified())
        return true;
    const Answer answer =
        prompt_.Ask(kSaveProjectForPreview, withCancel ? Buttons::YesNoCancel : Buttons::YesNo,
                    MessageIcon::Question);
    // Cancel stops the preview only when a Cancel button was offered; any answer other than Yes
    // goes on without saving.
    if (answer == Answer::Cancel && withCancel)
        return false;
    if (answer == Answer::Yes)
        host_.SaveProject();
    return true;
}

// The document's own file, saved first as the user decides; empty when the
// user cancels or an untitled document stays unsaved.
std::string ExternalPreview::SavedDocument() {
    const PreviewHost::Document document = host_.ActiveDocument();
    // An untitled document goes through Save As. If its path is still untitled afterwards, no name
    // was given, and the preview stops with the message.
    if (IsUntitledDocument(document.path)) {
        host_.SaveActiveDocument();
        const std::string saved = host_.ActiveDocument().path;
        if (IsUntitledDocument(saved)) {
            prompt_.Message(kFirstSaveRequired, MessageIcon::Information);
            return {};
        }
        return saved;
    }
    // An unmodified document whose file holds its text is shown as it is;
    // one whose file is gone is written again. An unmodified document whose
    // file changed outside the program is asked about like a modified one,
    // so that nobody's changes are overwritten without a question.
    if (!document.modified && FileHoldsText(document.path, document.text))
        return document.path;
    std::error_code ec;
    // A document file that is gone is written again without a question, because no outside change
    // can be lost.
    if (!document.modified && !fs::exists(fs::path(document.path), ec)) {
        host_.SaveActiveDocument();
        return document.path;
    }
    const Answer answer =
        prompt_.Ask(kSaveDocumentForPreview, Buttons::YesNoCancel, MessageIcon::Question);
    if (answer == Answer::Cancel)
        return {};
    if (answer == Answer::Yes)
        host_.SaveActiveDocument();
    return document.path;
}

std::string ExternalPreview::PrepareShownFile(const AppSettings& settings,
                                              const PreviewFolders& folders) {
    // The project's master file wins over the document and is shown as stored. Only the project
    // may be saved first, and Cancel stops the preview.
    const std::string master = project_.IsOpen() ? project_.MasterFile() : std::string();
    if (!master.empty())
        return OfferProjectSave(true) ? master : std::string();

    if (settings.saveBeforePreview)
        return OfferProjectSave(true) ? SavedDocument() : std::string();

    // Without a Cancel button, the answer only decides whether the project is saved; the buffer's
    // copy is shown either way.
    OfferProjectSave(false);
    const PreviewHost::Document document = host_.ActiveDocument();
    // The copy holds the buffer with its unsaved changes. A UTF-8 buffer with no charset gets a
    // byte-order mark, and a copy placed away from its page names the page's folder as its base.
    const PreviewCopy copy =
        WritePreviewCopy(document.path, folders, kExternalPreviewFile,
                         PreviewCopyText(document.text, document.format));
    // A copy that cannot be written must not be shown as if it were the page.
    if (copy.file.empty()) {
        prompt_.Message(kNoRoomForTemporaryFile, MessageIcon::Error);
        return {};
    }
    // Only a copy is remembered for deletion. The master file and the document's own file are
    // never recorded here, so DeleteTemporaryFile cannot remove them.
    temporaryFile_ = copy.file;
    return copy.file.string();
}

} // namespace qm
