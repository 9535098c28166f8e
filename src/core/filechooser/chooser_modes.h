#pragma once

#include "platform/file_chooser_mode.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The mode for a stored integer, none when out of range.
std::optional<FileChooserMode> FileChooserModeFrom(int value);

enum class ChooserSelection { One, Several };
enum class ChooserStartFolder { LastDocumentFolder, LastPictureFolder };
enum class ChooserBank { None, Icons, Sounds };

// Everything that is fixed for a mode.
struct ChooserModeInfo {
    FileChooserMode mode;
    std::string_view fileTypes; // description|pattern pairs, see FileTypesOf
    ChooserSelection selection;
    std::string_view okCaption;
    bool cancelButton;
    std::string_view title;
    ChooserStartFolder startFolder;
    bool saveMode;
    bool previewOn;
    bool propertiesOn;
    bool folderTreeShown;
    bool showsLastFileType; // the type list starts on its last entry
    ChooserBank bank;
};

// `mode` must be one of the sixteen (see FileChooserModeFrom for stored values).
const ChooserModeInfo& ModeInfo(FileChooserMode mode);
bool IsSaveMode(FileChooserMode mode);

// One entry of the type list: its description and its patterns, one or more
// name patterns separated by ";".
struct FileType {
    std::string description;
    std::string patterns;
    bool operator==(const FileType&) const = default;
};

// Splits "description|patterns|description|patterns..." (the filters of
// editor/file_types.h) into its pairs.
std::vector<FileType> ParseFileTypes(std::string_view filter);

std::vector<FileType> FileTypesOf(FileChooserMode mode);
int InitialFileTypeIndex(FileChooserMode mode);

// The folder the list starts in.
const std::string& StartFolderOf(FileChooserMode mode, const std::string& lastDocumentFolder,
                                 const std::string& lastPictureFolder);

// The bank folder the bank button leads to; empty when the button is hidden
// (the mode has no bank, or the bank's setting is empty).
std::string BankFolderOf(FileChooserMode mode, const std::string& iconBankFolder,
                         const std::string& soundBankFolder);
std::string_view BankBitmapName(ChooserBank bank);
std::string_view BankButtonHint();

// The window's opening size: 85% of the screen's width, 77% of its height.
std::array<int, 2> OpeningWindowSize(int screenWidth, int screenHeight);

} // namespace qm
