#pragma once

namespace qm {

// What the file chooser is opened for. The caller sets it just before the
// window is created; the window reads it when created, shown and on OK.
enum class FileChooserMode : int {
    OpenDocuments = 0,   // open documents, add files to a project (several)
    OpenDocument = 1,    // a document or link target
    BrowserProgram = 2,  // a browser's program file
    SaveDocumentAs = 3,  // Save As of a document
    SaveProjectAs = 4,   // Save a project as
    Picture = 5,         // a picture
    SoundOrVideo = 6,    // a sound or video for an embedded object
    BackgroundSound = 7, // a background sound
    VideoOrVrml = 8,     // a video or VRML file
    ImportText = 9,      // a text file to import
    OpenProject = 10,    // open a project
    JavaClass = 11,      // a Java class file
    FileManager = 12,    // the stand-alone file manager
    AppletFile = 13,     // a document or picture for an applet
    StyleSheet = 14,     // a style sheet to open or link
    SaveStyleSheetAs = 15,
};

inline constexpr int kFileChooserModeCount = 16;

} // namespace qm
