/*
 * Builds the main window's user-facing texts: tab labels, captions, status-bar panels and the
 * French questions and messages for opening, saving and closing. Every path passes through
 * PathForMessage, so UTF-8 file names can join program text held as Windows-1252 bytes. The fixed
 * texts are byte literals, and two lookups turn a setting or tab index into a caption.
 */
#include "base/frame_texts.h"

#include "base/path_names.h"
#include "base/utf8.h"

#include <array>
#include <cstdio>

namespace qm {

std::string TabTextFor(std::string_view path) {
    const std::string name = FileNameOf(path);
    // The stem ends at the first '.', or is the whole name when there is none. A name starting
    // with '.' gives an empty stem.
    const std::string_view stem = std::string_view(name).substr(0, name.find('.'));
    // Eight characters, not bytes: a cut inside a UTF-8 sequence would show
    // a broken character.
    constexpr int kLongestStem = 8;
    std::size_t end = 0;
    // Example: indexprincipal is 14 bytes; eight steps leave end at 8, which is below 14, so the
    // tab reads indexpri~. A stem of exactly eight characters ends at its size and gets no ~.
    for (int count = 0; count < kLongestStem && end < stem.size(); ++count)
        end = NextUtf8Boundary(stem, end);
    return end < stem.size() ? std::string(stem.substr(0, end)) + "~" : std::string(stem);
}

std::string MainWindowCaption(std::string_view documentCaption) {
    std::string caption(kMessageCaption);
    // Without a document, the caption is the product name alone.
    if (!documentCaption.empty())
        caption += " - [" + PathForMessage(documentCaption) + "]";
    return caption;
}

std::string CaretPanelText(int line1, int column1) {
    char text[64];
    std::snprintf(text, sizeof text, "%6s %6s %6s %6s", "Ligne", std::to_string(line1).c_str(),
                  "Col", std::to_string(column1).c_str());
    return text;
}

std::string CaretPanelTip(int displayLine1, int fileLine1, int fileColumn1) {
    // Equal lines mean word wrap moved nothing, so no tip is shown.
    if (displayLine1 == fileLine1)
        return {};
    return "Ligne " + std::to_string(fileLine1) + ", colonne " + std::to_string(fileColumn1) +
           " du fichier (la barre compte les lignes affich\xe9" "es)";
}

std::string_view ModifiedPanelText(bool modified) {
    return modified ? "Modifi\xe9" : "";
}

std::string_view InsertModePanelText(bool insertMode) {
    return insertMode ? "Ins\xe9rer" : "Ecraser";
}

std::string SaveChangesQuestion(std::string_view mainCaption) {
    // The main caption starts with the 9-letter product name.
    const std::string_view rest = mainCaption.size() > 9 ? mainCaption.substr(9) : "";
    return "Voulez-vous sauvegarder les changements au document " + std::string(rest) + "?";
}

std::string AlreadyOpenQuestion(std::string_view path) {
    return "[" + PathForMessage(path) + "] " +
           "est d\xe9j\xe0 ouvert, voulez-vous l'ouvrir de nouveau?";
}

std::string NotReadableMessage(std::string_view path) {
    return "[" + PathForMessage(path) + "]" + " n'existe pas ou il est proteg\xe9 d'acc\xe8s.";
}

std::string ReadOnlyMessage(std::string_view path) {
    return PathForMessage(path) + " est en lecture seulement.";
}

std::string ChangedFileOverwriteQuestion(std::string_view path) {
    return "[" + PathForMessage(path) +
           "] a \xe9t\xe9 modifi\xe9 par un autre programme depuis sa lecture. Voulez-vous le "
           "remplacer par le texte de l'\xe9"
           "diteur?";
}

std::string OverwriteQuestion(std::string_view fileName) {
    return "Voulez-vous sauvegarder par dessus le document [" + PathForMessage(fileName) + "]?";
}

std::string SaveAllOverwriteQuestion(std::string_view fileName) {
    return "Voulez-vous sauvegarder par dessus le document " + PathForMessage(fileName) + "?";
}

std::string DiskFullMessage(std::string_view fileName) {
    // Literals are split after a hex escape because a following hex-digit letter, such as the c
    // here, would otherwise be read as part of the escape.
    return "Il n'y a pas assez d'espace sur le disque pour l'\xe9"
           "criture du fichier [" +
           PathForMessage(fileName) + "]";
}

std::string AboutVersionText(std::string_view programDate) {
    return "Version " + std::string(" 2.54c - ") + std::string(programDate);
}

std::string ImportProgressText(unsigned long long length) {
    // Example: a length of 2048 gives "  2048 octets.".
    return "  " + std::to_string(length) + " octets.";
}

std::string_view PreviewSizeCaption(int resolution) {
    static constexpr std::array<std::string_view, 4> kCaptions = {"640x480", "800x600", "1024x768",
                                                                  "Maximum"};
    // A negative or too-large setting returns an empty view instead of indexing past the array.
    if (resolution < 0 || resolution >= static_cast<int>(kCaptions.size()))
        return {};
    return kCaptions[static_cast<std::size_t>(resolution)];
}

std::string_view PaletteTabCaption(int index) {
    // The array's size is kPaletteTabCount, so more captions than that would not compile and fewer
    // would leave empty views at the end.
    static constexpr std::array<std::string_view, kPaletteTabCount> kCaptions = {
        "Communs",
        "Sp\xe9"
        "cialis\xe9s",
        "Tableaux, Cadres et Listes",
        "Formulaires",
        "T\xeate",
        "Extensions",
        "JavaScript",
        "Boutons personnalis\xe9s"};
    if (index < 0 || index >= kPaletteTabCount)
        return {};
    return kCaptions[static_cast<std::size_t>(index)];
}

std::string TruncatedAtNulMessage(std::string_view path) {
    return "[" + PathForMessage(path) +
           "] contient des caract\xe8res nuls : seule la partie qui pr\xe9" "c\xe8" "de le premier "
           "a \xe9t\xe9 charg\xe9" "e.";
}

std::string InvalidUtf8Message(std::string_view path) {
    return "[" + PathForMessage(path) +
           "] se d\xe9" "clare en UTF-8 mais contient des octets invalides : il est ouvert en "
           "Windows-1252, sans perte.";
}

std::string EncodingPanelText(const DocumentFormat& format) {
    // Example: a UTF-8 format with LF line ends reads "UTF-8, LF".
    return std::string(EncodingName(format.encoding)) + ", " +
           std::string(LineEndStyleName(format.lineEnds));
}

std::string EncodingLossQuestion(int count) {
    return std::to_string(count) +
           " caract\xe8re(s) sans \xe9quivalent en Windows-1252 deviendront des r\xe9" "f\xe9rences "
           "\"&#N;\". Enregistrer en Windows-1252 ?";
}

std::string AddUtf8MetaQuestion() {
    return "Cette page ne d\xe9" "clare pas son codage. Ajouter <meta charset=\"utf-8\"> "
           "dans son en-t\xeate, pour que les navigateurs la lisent en UTF-8 ?";
}

std::string TruncatedSaveQuestion(std::string_view path) {
    return "[" + PathForMessage(path) +
           "] n'a \xe9t\xe9 charg\xe9 que jusqu'\xe0 son premier caract\xe8re nul. "
           "L'enregistrer remplacera le fichier complet par la partie charg\xe9" "e. "
           "Voulez-vous continuer?";
}

} // namespace qm
