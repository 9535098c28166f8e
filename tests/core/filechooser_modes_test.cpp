/*
 * Tests the fixed tables behind the file chooser. These are the filter strings looked up by
 * numeric id, their parsing into description and pattern pairs, and the settings for each mode
 * read through ModeInfo, FileTypesOf, InitialFileTypeIndex, IsSaveMode, StartFolderOf and
 * BankFolderOf. FileChooserModeFrom turns integers back into modes and refuses values outside the
 * enumeration. OpeningWindowSize gives the chooser's first size from the screen size.
 */
#include "filechooser/chooser_modes.h"

#include "editor/file_types.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(ChooserFileTypes, EveryFilterStringSplitsIntoWholePairs) {
    // Every id in the checked range must give a filter string that parses into at least one pair,
    // with no empty description or pattern list.
    for (int id = 3000; id <= 3010; ++id) {
        const std::string_view filter = FileTypeFilter(id);
        ASSERT_FALSE(filter.empty()) << id;
        const std::vector<FileType> types = ParseFileTypes(filter);
        ASSERT_FALSE(types.empty()) << id;
        for (const FileType& type : types) {
            EXPECT_FALSE(type.description.empty()) << id;
            EXPECT_FALSE(type.patterns.empty()) << id << " " << type.description;
        }
    }
}

TEST(ChooserFileTypes, PairsKeepTheirExactTexts) {
    const std::vector<FileType> html = ParseFileTypes(FileTypeFilter(3000));
    ASSERT_EQ(html.size(), 8u);
    // Descriptions keep their trailing blank exactly, and pattern lists keep their text as
    // written.
    EXPECT_EQ(html[0],
              (FileType{"Fichiers HTML (*.html; *.htm; *.shtml) ", "*.html;*.htm;*.shtml"}));
    EXPECT_EQ(html[3], (FileType{"Fichiers SHTML (*.shtml) ", "*.shtml"}));
    EXPECT_EQ(html[7], (FileType{"Tous les fichiers (*.*) ", "*.*"}));

    const std::vector<FileType> media = ParseFileTypes(FileTypeFilter(3004));
    ASSERT_EQ(media.size(), 3u);
    EXPECT_EQ(media[0].description, "Fichiers m\xe9"
                                    "dias (*.avi, *.wrl)");
    // The leading blank in this pattern list is kept by parsing. SplitPatterns trims it later, as
    // the listing test shows.
    EXPECT_EQ(ParseFileTypes(FileTypeFilter(3002)).back().patterns, " *.*");
    EXPECT_EQ(ParseFileTypes(FileTypeFilter(3005))[1].patterns, "iexplore.exe");
}

TEST(ChooserModes, TableOfModes) {
    struct Case {
        FileChooserMode mode;
        std::string_view okCaption;
        std::string_view title;
        size_t typeCount;
        int initialType;
        ChooserStartFolder start;
        bool save;
        ChooserSelection selection;
    };
    const ChooserStartFolder doc = ChooserStartFolder::LastDocumentFolder;
    const ChooserStartFolder pic = ChooserStartFolder::LastPictureFolder;
    // Each row lists a mode's button caption, title, number of types, first type index, start
    // folder, whether it saves, and how many items can be selected.
    const Case cases[] = {
        {FileChooserMode::OpenDocuments, "&Ouvrir", "Ouvrir fichier(s)", 8, 0, doc, false,
         ChooserSelection::Several},
        {FileChooserMode::SaveDocumentAs, "Sauv&egarder", "Sauvegarder sous...", 8, 0, doc, true,
         ChooserSelection::One},
        {FileChooserMode::SaveProjectAs, "Sauv&egarder", "Sauvegarder sous...", 1, 0, doc, true,
         ChooserSelection::One},
        {FileChooserMode::Picture, "&Ouvrir", "Ouverture d'un fichier graphique", 6, 0, pic, false,
         ChooserSelection::One},
        {FileChooserMode::VideoOrVrml, "&Ouvrir", "Ouvrir fichier(s)", 3, 0, pic, false,
         ChooserSelection::One},
        {FileChooserMode::FileManager, "&Fermer", "Gestionnaire de Fichiers", 13, 12, doc, false,
         ChooserSelection::Several},
        {FileChooserMode::AppletFile, "&Ouvrir", "Ouvrir fichier(s)", 13, 12, doc, false,
         ChooserSelection::One},
        {FileChooserMode::SaveStyleSheetAs, "Sauv&egarder", "Sauvegarder sous...", 6, 0, doc, true,
         ChooserSelection::One},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        const ChooserModeInfo& info = ModeInfo(c.mode);
        EXPECT_EQ(info.mode, c.mode);
        EXPECT_EQ(info.okCaption, c.okCaption);
        EXPECT_EQ(info.title, c.title);
        EXPECT_EQ(FileTypesOf(c.mode).size(), c.typeCount);
        EXPECT_EQ(InitialFileTypeIndex(c.mode), c.initialType);
        EXPECT_EQ(info.startFolder, c.start);
        EXPECT_EQ(IsSaveMode(c.mode), c.save);
        EXPECT_EQ(info.selection, c.selection);
        // Every mode except the file manager has a cancel button.
        EXPECT_EQ(info.cancelButton, c.mode != FileChooserMode::FileManager);
    }
    // The manager's type list ends on the picture types' last entry.
    EXPECT_EQ(FileTypesOf(FileChooserMode::FileManager).back().description,
              "Tous les fichiers (*.*) ");
    // Each integer below the count maps to a mode whose table entry carries the same value, so the
    // table's order matches the enumeration.
    for (int value = 0; value < kFileChooserModeCount; ++value) {
        EXPECT_EQ(static_cast<int>(ModeInfo(*FileChooserModeFrom(value)).mode), value);
    }
    // The values just outside each end of the range give no mode.
    EXPECT_FALSE(FileChooserModeFrom(-1));
    EXPECT_FALSE(FileChooserModeFrom(kFileChooserModeCount));
}

TEST(ChooserModes, FoldersAndBanks) {
    const std::string doc = "C:\\docs", pic = "C:\\pics";
    // Modes that pick media start in the picture folder. Document modes and the file manager start
    // in the document folder.
    EXPECT_EQ(StartFolderOf(FileChooserMode::OpenDocument, doc, pic), doc);
    EXPECT_EQ(StartFolderOf(FileChooserMode::BackgroundSound, doc, pic), pic);
    EXPECT_EQ(StartFolderOf(FileChooserMode::FileManager, doc, pic), doc);

    EXPECT_EQ(BankFolderOf(FileChooserMode::Picture, "icons", "midi"), "icons");
    EXPECT_EQ(BankFolderOf(FileChooserMode::FileManager, "icons", "midi"), "icons");
    // Sound and video use the second bank folder, picture and manager modes use the first, and
    // document modes have none.
    EXPECT_EQ(BankFolderOf(FileChooserMode::SoundOrVideo, "icons", "midi"), "midi");
    EXPECT_EQ(BankFolderOf(FileChooserMode::OpenDocument, "icons", "midi"), "");
    EXPECT_EQ(BankFolderOf(FileChooserMode::BackgroundSound, "icons", ""), ""); // hidden
    // The picture mode's bank maps to this bitmap name.
    EXPECT_EQ(BankBitmapName(ModeInfo(FileChooserMode::Picture).bank), "BMP_BANQUEICONE");

    // The test pins the first size for a 1000 by 800 screen at 850 by 616.
    EXPECT_EQ(OpeningWindowSize(1000, 800), (std::array<int, 2>{850, 616}));
}

} // namespace
} // namespace qm
