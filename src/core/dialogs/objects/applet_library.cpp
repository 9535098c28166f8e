/*
 * Loads the applet dialog's library from the data folder and prepares a chosen applet for
 * insertion. AppletLibrary reads the tree file and, for a picked leaf (IsAppletNode), the applet's
 * .scr description. ParseAppletScript splits that description into its help number, Java files and
 * APPLET element; read and parse failures are reported through the prompt. JavaFolderOf then
 * locates the class files, and TakeLibraryApplet sorts them into present and absent, asks or warns
 * about copying, and returns the element text for the dialog to read.
 */
#include "dialogs/objects/applet_library.h"

#include "dialogs/objects/object_fields.h"
#include "editor/document_file.h"
#include "platform/prompt.h"
#include "scripting/script_reference_state.h"
#include "base/ansi_case.h"
#include "base/document_encoding.h"

#include <charconv>

namespace qm {

namespace {

// The next line of `text` (without its line end), `text` moving past it.
std::string_view NextLine(std::string_view& text) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // When no line end is left, the whole rest is consumed, so a last line without a newline is
    // still returned and text becomes empty.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Drops the CR of CR LF line ends.
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

std::vector<std::string> SplitFiles(std::string_view list) {
    std::vector<std::string> files;
    while (!list.empty()) {
        const auto end = list.find(';');
        // Blank entries are skipped, so "a.class;;b.class" gives two files.
        const std::string_view file = TrimBlanks(list.substr(0, end));
        if (!file.empty())
            files.emplace_back(file);
        if (end == std::string_view::npos)
            break;
        list.remove_prefix(end + 1);
    }
    return files;
}

std::string FileList(const std::vector<std::string>& files) {
    std::string list;
    for (const std::string& file : files)
        list += (list.empty() ? "" : ";") + file;
    return list;
}

} // namespace

std::string AppletScriptFile(std::string_view appletName) {
    return "scripts/java/" + std::string(appletName) + ".scr";
}

std::optional<AppletScript> ParseAppletScript(std::string_view text) {
    AppletScript script;
    const std::string_view number = TrimBlanks(NextLine(text));
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), script.helpContext);
    // The first line must be only a number: "12" passes, while "12a" or an empty line fails.
    if (number.empty() || error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    std::vector<std::string> files = SplitFiles(NextLine(text));
    if (files.empty())
        return std::nullopt;
    std::string& first = files.front();
    // Only the first file is normalised and split; later files keep whatever path they carry.
    for (char& c : first)
        if (c == '\\')
            c = '/';
    if (const auto slash = first.rfind('/'); slash != std::string::npos) {
        script.folder = first.substr(0, slash);
        first.erase(0, slash + 1);
    }
    script.files = std::move(files);
    // The tags are found in an upper-cased copy, whatever their case. The offsets are then applied
    // to the original text, so the element keeps its own case.
    const std::string upper = AnsiUpperCase(text);
    const auto start = upper.find("<APPLET");
    // When start is npos, the second search is skipped; close stays npos and the parse fails.
    const auto close = start == std::string::npos ? start : upper.find("</APPLET>", start);
    if (close == std::string::npos)
        return std::nullopt;
    // Adding 9 takes in the nine characters of "</APPLET>".
    script.element = std::string(text.substr(start, close + 9 - start));
    return script;
}

AppletLibrary::AppletLibrary(std::string dataFolder, Prompt& prompt)
    : dataFolder_(std::move(dataFolder)), prompt_(prompt) {
    // A trailing slash lets the relative names below be appended directly. An empty folder stays
    // empty, which leaves those paths relative.
    if (!dataFolder_.empty() && !dataFolder_.ends_with('/'))
        dataFolder_ += '/';
}

ScriptObjectTree AppletLibrary::LoadTree() {
    const std::string path = dataFolder_ + std::string(kAppletTreeFile);
    const std::optional<DocumentFileContent> file = ReadDocumentFile(path);
    if (!file) {
        prompt_.Message(ReferenceFileError(path), MessageIcon::Error);
        return {};
    }
    // A parse error is reported, but the partial tree is still returned.
    ScriptObjectTree tree = LoadScriptObjectTree(file->text);
    if (!tree.error.empty())
        prompt_.Message(tree.error, MessageIcon::Error);
    return tree;
}

std::optional<AppletScript> AppletLibrary::LoadScript(std::string_view name) {
    const std::string path = dataFolder_ + AppletScriptFile(name);
    const std::optional<DocumentFileContent> file = ReadDocumentFile(path);
    if (!file) {
        prompt_.Message(ReferenceFileError(path), MessageIcon::Error);
        return std::nullopt;
    }
    std::optional<AppletScript> script = ParseAppletScript(file->text);
    if (!script)
        prompt_.Message(MalformedAppletScript(path), MessageIcon::Error);
    return script;
}

std::string AppletLibrary::JavaFolderOf(const AppletScript& script) const {
    std::string folder = dataFolder_ + std::string(kAppletJavaFolder);
    if (!script.folder.empty())
        folder += script.folder + "/";
    return folder;
}

bool IsAppletNode(const ScriptObjectTree& tree, int index) {
    // A node counts as an applet when it is the last node or the next node is not its child; this
    // relies on children directly following their parent. With nodes [group, applet with parent
    // 0], index 0 has a child and index 1 is last, so only index 1 is an applet. An index out of
    // range gives false.
    const std::size_t next = static_cast<std::size_t>(index) + 1;
    return index >= 0 && static_cast<std::size_t>(index) < tree.nodes.size() &&
           (next >= tree.nodes.size() || tree.nodes[next].parent != index);
}

std::string MalformedAppletScript(const std::string& path) {
    return "Le fichier " + PathForMessage(path) +
           " ne d\xe9"
           "crit pas un applet: il doit donner le num\xe9ro d'aide, "
           "les fichiers Java et l'\xe9l\xe9ment <APPLET> jusqu'\xe0 </APPLET>.";
}

std::string AppletCopyQuestion(const std::vector<std::string>& files) {
    return "Voulez-vous copier le ou les fichiers Java .class n\xe9"
           "c\xe9ssaires:\n\n" +
           FileList(files) + "\n\ndans le m\xeame r\xe9pertoire que votre fichier HTML?";
}

std::string AppletCopyWarning(const std::string& javaFolder) {
    return "ATTENTION, le ou les fichiers Java .class contenus dans le r\xe9pertoire:\n\n" +
           PathForMessage(javaFolder) +
           "\n\ndevront \xeatre copi\xe9s dans le r\xe9pertoire de votre fichier HTML pour "
           "que cet applet Java fonctionne.";
}

std::string AppletFilesMissing(const std::vector<std::string>& files,
                               const std::string& javaFolder) {
    return "ATTENTION, le ou les fichiers Java suivants ne sont pas fournis dans le "
           "r\xe9pertoire " +
           PathForMessage(javaFolder) + ":\n\n" + FileList(files) +
           "\n\nIls n'ont pas \xe9t\xe9 copi\xe9s: procurez-les et placez-les dans le "
           "r\xe9pertoire de votre fichier HTML pour que cet applet Java fonctionne.";
}

std::string TakeLibraryApplet(const AppletScript& script, const std::string& javaFolder,
                              bool documentHasFolder, Prompt& prompt, const PathProbe& probe,
                              const std::function<void(const std::string& path)>& copy) {
    // Only files that are there can be copied; the others are named once,
    // so that no copy fails with an error box.
    std::vector<std::string> present;
    std::vector<std::string> absent;
    for (const std::string& file : script.files)
        (probe.FileExists(javaFolder + file) ? present : absent).push_back(file);
    const auto tellAbsent = [&] {
        if (!absent.empty())
            prompt.Message(AppletFilesMissing(absent, javaFolder), MessageIcon::Warning);
    };
    // With nothing to copy, no question is asked; only the missing files are named.
    if (present.empty()) {
        tellAbsent();
        return script.element;
    }
    if (documentHasFolder) {
        switch (
            prompt.Ask(AppletCopyQuestion(present), Buttons::YesNoCancel, MessageIcon::Question)) {
        case Answer::Cancel:
            // An empty element tells the caller the user cancelled.
            return {};
        case Answer::Yes:
            for (const std::string& file : present)
                copy(javaFolder + file);
            tellAbsent();
            return script.element;
        // No, like any other answer, falls through to the warning below.
        default:
            break;
        }
    }
    // Reached on No, and whenever the document has no folder of its own.
    prompt.Message(AppletCopyWarning(javaFolder), MessageIcon::Warning);
    tellAbsent();
    return script.element;
}

} // namespace qm
