#pragma once

#include "filechooser/chooser_paths.h"
#include "scripting/script_reference.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class Prompt;

// The library of predefined applets of the applet dialog: a tree of groups
// and applets in "ref/applets.ref" of the program's data folder (read like
// the reference window's object files: the depth is the count of leading
// blanks and tabs), and for each applet X the description
// "scripts/java/X.scr": its help number, the Java files it needs and its
// APPLET element. The Java files live under "java/".

inline constexpr std::string_view kAppletTreeFile = "ref/applets.ref";
inline constexpr std::string_view kAppletJavaFolder = "java/";

// "scripts/java/" + name + ".scr".
std::string AppletScriptFile(std::string_view appletName);

// A description read from its file. `folder` is the folder part of the
// first Java file ("demo" for «demo\Ticker.class;images.gif», either
// separator, written here with "/"), `files` the files without it.
struct AppletScript {
    int helpContext = 0;
    std::string folder;
    std::vector<std::string> files;
    std::string element; // from "<APPLET" through "</APPLET>", lines kept
};

// The description in `text`, or nothing when it is not one: fewer than
// three lines, a help number that is not a number, no Java file, or no
// APPLET element with its end tag.
std::optional<AppletScript> ParseAppletScript(std::string_view text);

// Reading the library from the program's data folder; a file that
// cannot be read or a malformed one is reported through the prompt.
class AppletLibrary {
  public:
    AppletLibrary(std::string dataFolder, Prompt& prompt);

    // The tree; empty after a report when the file is missing. A too deep
    // line is reported and the applets before it stay.
    ScriptObjectTree LoadTree();
    // The description of applet `name`; nothing after a report.
    std::optional<AppletScript> LoadScript(std::string_view name);
    // The folder holding the applet's Java files: "java/" + its folder.
    std::string JavaFolderOf(const AppletScript& script) const;

  private:
    std::string dataFolder_;
    Prompt& prompt_;
};

// Whether node `index` of the tree is an applet (it has no children).
bool IsAppletNode(const ScriptObjectTree& tree, int index);

// The message for a description that is not one.
std::string MalformedAppletScript(const std::string& path);

// The copy question (naming `files`), the warning about the Java files, and
// the warning naming files the library lacks.
std::string AppletCopyQuestion(const std::vector<std::string>& files);
std::string AppletCopyWarning(const std::string& javaFolder);
std::string AppletFilesMissing(const std::vector<std::string>& files,
                               const std::string& javaFolder);

// Inserting a predefined applet: when the document has a folder, asks
// whether to copy the Java files that are in `javaFolder` next to it (Yes
// copies each one through `copy`, No warns that they must be copied);
// without a folder, only the warning. Files missing from `javaFolder` are
// never copied but named in a warning; when none is there, that warning
// alone is given. The element to read into the dialog, or empty when the
// user cancelled.
std::string TakeLibraryApplet(const AppletScript& script, const std::string& javaFolder,
                              bool documentHasFolder, Prompt& prompt, const PathProbe& probe,
                              const std::function<void(const std::string& path)>& copy);

} // namespace qm
