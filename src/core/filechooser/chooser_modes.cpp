/*
 * Holds the fixed settings of each file chooser mode in one table, indexed by the mode's integer
 * value, and derives from a row its type list, first selected type, start folder and bank folder.
 * FileChooserModeFrom turns a stored integer into a mode that can index the table, and the other
 * lookups go through ModeInfo. ParseFileTypes splits a filter string into its pairs, and the
 * remaining helpers give fixed texts and the opening window size.
 */
#include "filechooser/chooser_modes.h"

#include "editor/file_types.h"

namespace qm {

namespace {

constexpr std::string_view kOpen = "&Ouvrir";
constexpr std::string_view kSave = "Sauv&egarder";
constexpr std::string_view kClose = "&Fermer";
constexpr std::string_view kOpenTitle = "Ouvrir fichier(s)";
// "Sauvega&rder sous..." with its "&" removed.
constexpr std::string_view kSaveTitle = "Sauvegarder sous...";
constexpr std::string_view kPictureTitle = "Ouverture d'un fichier graphique";
constexpr std::string_view kManagerTitle = "Gestionnaire de Fichiers";

using Sel = ChooserSelection;
using Start = ChooserStartFolder;
using Bank = ChooserBank;
using M = FileChooserMode;
constexpr Start kDoc = Start::LastDocumentFolder;
constexpr Start kPic = Start::LastPictureFolder;

// Both statics are built on the first call and kept for the program's life. The joined filter is
// static so that the string_view the two rows keep of it stays valid.
const ChooserModeInfo* Modes() {
    // The documents-and-text types followed by the picture types.
    static const std::string documentsAndPictures =
        std::string(FileTypeFilter(3009)) + "|" + std::string(FileTypeFilter(3003));
    // ModeInfo reads row static_cast<int>(mode), so the rows must stay in the enum's order and
    // number exactly kFileChooserModeCount.
    static const ChooserModeInfo modes[kFileChooserModeCount] = {
        // mode, types, selection, OK, cancel, title, start, save, preview, properties, tree,
        // last type, bank
        {M::OpenDocuments, FileTypeFilter(3000), Sel::Several, kOpen, true, kOpenTitle, kDoc, false,
         false, false, false, false, Bank::None},
        {M::OpenDocument, FileTypeFilter(3000), Sel::One, kOpen, true, kOpenTitle, kDoc, false,
         false, false, false, false, Bank::None},
        {M::BrowserProgram, FileTypeFilter(3005), Sel::One, kOpen, true, kOpenTitle, kDoc, false,
         false, false, false, false, Bank::None},
        {M::SaveDocumentAs, FileTypeFilter(3000), Sel::One, kSave, true, kSaveTitle, kDoc, true,
         false, false, false, false, Bank::None},
        {M::SaveProjectAs, FileTypeFilter(3007), Sel::One, kSave, true, kSaveTitle, kDoc, true,
         false, false, false, false, Bank::None},
        {M::Picture, FileTypeFilter(3003), Sel::One, kOpen, true, kPictureTitle, kPic, false, true,
         true, false, false, Bank::Icons},
        {M::SoundOrVideo, FileTypeFilter(3002), Sel::One, kOpen, true, kOpenTitle, kPic, false,
         true, true, false, false, Bank::Sounds},
        {M::BackgroundSound, FileTypeFilter(3001), Sel::One, kOpen, true, kOpenTitle, kPic, false,
         true, true, false, false, Bank::Sounds},
        {M::VideoOrVrml, FileTypeFilter(3004), Sel::One, kOpen, true, kOpenTitle, kPic, false,
         false, false, false, false, Bank::None},
        {M::ImportText, FileTypeFilter(3006), Sel::One, kOpen, true, kOpenTitle, kDoc, false, false,
         false, false, false, Bank::None},
        {M::OpenProject, FileTypeFilter(3007), Sel::One, kOpen, true, kOpenTitle, kDoc, false,
         false, false, false, false, Bank::None},
        {M::JavaClass, FileTypeFilter(3008), Sel::One, kOpen, true, kOpenTitle, kDoc, false, false,
         false, false, false, Bank::None},
        {M::FileManager, documentsAndPictures, Sel::Several, kClose, false, kManagerTitle, kDoc,
         false, false, true, true, true, Bank::Icons},
        {M::AppletFile, documentsAndPictures, Sel::One, kOpen, true, kOpenTitle, kDoc, false, false,
         false, false, true, Bank::Icons},
        {M::StyleSheet, FileTypeFilter(3010), Sel::One, kOpen, true, kOpenTitle, kDoc, false, false,
         false, false, false, Bank::None},
        {M::SaveStyleSheetAs, FileTypeFilter(3010), Sel::One, kSave, true, kSaveTitle, kDoc, true,
         false, false, false, false, Bank::None},
    };
    return modes;
}

} // namespace

std::optional<FileChooserMode> FileChooserModeFrom(int value) {
    // Rejects negatives and anything at or past the mode count, the same bound the table is sized
    // by.
    if (value < 0 || value >= kFileChooserModeCount)
        return std::nullopt;
    return static_cast<FileChooserMode>(value);
}

const ChooserModeInfo& ModeInfo(FileChooserMode mode) {
    // Indexes without a check, so values read from storage go through FileChooserModeFrom first.
    return Modes()[static_cast<int>(mode)];
}

bool IsSaveMode(FileChooserMode mode) {
    return ModeInfo(mode).saveMode;
}

std::vector<FileType> ParseFileTypes(std::string_view filter) {
    std::vector<FileType> types;
    size_t pos = 0;
    // Each turn takes a description up to the next bar and patterns up to the bar after it.
    // "A|*.a|B|*.b" gives {A, *.a} and {B, *.b}; a trailing description with no bar, as in
    // "A|*.a|B", gives {B, ""}; an empty filter gives no entries.
    while (pos < filter.size()) {
        const size_t bar = filter.find('|', pos);
        const std::string_view description =
            filter.substr(pos, bar == std::string_view::npos ? std::string_view::npos : bar - pos);
        std::string_view patterns;
        size_t next = filter.size();
        if (bar != std::string_view::npos) {
            const size_t end = filter.find('|', bar + 1);
            patterns = filter.substr(bar + 1, end == std::string_view::npos ? std::string_view::npos
                                                                            : end - bar - 1);
            if (end != std::string_view::npos)
                next = end + 1;
        }
        types.push_back({std::string(description), std::string(patterns)});
        pos = next;
    }
    return types;
}

std::vector<FileType> FileTypesOf(FileChooserMode mode) {
    return ParseFileTypes(ModeInfo(mode).fileTypes);
}

int InitialFileTypeIndex(FileChooserMode mode) {
    // Only the rows with showsLastFileType set, the file manager and the applet file, start on the
    // last entry. An empty type list there would give -1.
    if (!ModeInfo(mode).showsLastFileType)
        return 0;
    return static_cast<int>(FileTypesOf(mode).size()) - 1;
}

const std::string& StartFolderOf(FileChooserMode mode, const std::string& lastDocumentFolder,
                                 const std::string& lastPictureFolder) {
    // Returns a reference to one of the arguments, so the caller's strings must outlive the
    // result.
    return ModeInfo(mode).startFolder == ChooserStartFolder::LastPictureFolder ? lastPictureFolder
                                                                               : lastDocumentFolder;
}

std::string BankFolderOf(FileChooserMode mode, const std::string& iconBankFolder,
                         const std::string& soundBankFolder) {
    // Returns a copy of the chosen setting, so an empty setting gives the same empty result as a
    // mode with no bank.
    switch (ModeInfo(mode).bank) {
    case ChooserBank::Icons:
        return iconBankFolder;
    case ChooserBank::Sounds:
        return soundBankFolder;
    case ChooserBank::None:
        break;
    }
    return {};
}

// The name of the bitmap shown on the bank button; no bank gives an empty view.
std::string_view BankBitmapName(ChooserBank bank) {
    switch (bank) {
    case ChooserBank::Icons:
        return "BMP_BANQUEICONE";
    case ChooserBank::Sounds:
        return "BMP_BANQUEMIDI";
    case ChooserBank::None:
        break;
    }
    return {};
}

std::string_view BankButtonHint() {
    return "R\xe9pertoire de la banque d'ic\xf4nes";
}

// Integer arithmetic truncates: 1920 by 1080 gives 1632 by 831.
std::array<int, 2> OpeningWindowSize(int screenWidth, int screenHeight) {
    return {screenWidth * 85 / 100, screenHeight * 77 / 100};
}

} // namespace qm
