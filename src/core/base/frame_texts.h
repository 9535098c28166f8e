#pragma once

#include "base/document_encoding.h"

#include <string>
#include <string_view>

namespace qm {

// The main window's own texts: captions, status-bar panels and the messages
// of opening, saving and closing documents, in the program's Windows-1252
// bytes. Every message box is titled kMessageCaption.

inline constexpr std::string_view kMessageCaption = "Quillmark";
inline constexpr std::string_view kApplicationTitle = "Quillmark v2";
// The caption of a document that was never saved.
inline constexpr std::string_view kUntitledName = "SansNom.html";

// --- Document tabs and window captions ---------------------------------------

// The tab text of a document: its file name up to the first ".", cut to 8
// characters followed by "~" when longer ("indexprincipal.html" ->
// "indexpri~", "a.b.html" -> "a"). It stays in the file system's bytes and
// never splits a UTF-8 sequence.
std::string TabTextFor(std::string_view path);

// The main window caption while `documentCaption` (a path) is the maximised
// document: "Quillmark - [" + caption + "]", or "Quillmark" without a
// document; program text, like the messages below.
std::string MainWindowCaption(std::string_view documentCaption);

// --- Status bar ----------------------------------------------------------------

// Panel 0: "%6s %6s %6s %6s" of "Ligne", the line, "Col" and the column
// (both 1-based).
std::string CaretPanelText(int line1, int column1);
// Panel 0's tip where word wrap makes the shown line differ from the file's
// (all 1-based): the file's line and column, as a validator or a browser
// gives them; empty where both lines agree.
std::string CaretPanelTip(int displayLine1, int fileLine1, int fileColumn1);
// Panel 1: "Modifié" while the document is modified.
std::string_view ModifiedPanelText(bool modified);
// Panel 2: "Insérer" in insert mode, "Ecraser" in overwrite mode.
std::string_view InsertModePanelText(bool insertMode);

// --- Questions and messages ------------------------------------------------------
// Paths and file names come in as the file system spells them (UTF-8) and go
// into the message through PathForMessage.

// "Voulez-vous sauvegarder les changements au document " + the main caption
// from its 10th character on (" - [caption]") + "?".
std::string SaveChangesQuestion(std::string_view mainCaption);
// "[path] est déjà ouvert, voulez-vous l'ouvrir de nouveau?"
std::string AlreadyOpenQuestion(std::string_view path);
// "[path] n'existe pas ou il est protegé d'accès."
std::string NotReadableMessage(std::string_view path);
// path + " est en lecture seulement." (Save and Save All alike).
std::string ReadOnlyMessage(std::string_view path);
// Save As: "Voulez-vous sauvegarder par dessus le document [name]?"
std::string OverwriteQuestion(std::string_view fileName);
// Save All: the same question without the brackets.
std::string SaveAllOverwriteQuestion(std::string_view fileName);
// "Il n'y a pas assez d'espace sur le disque pour l'écriture du fichier [name]"
std::string DiskFullMessage(std::string_view fileName);
// A file that held NUL bytes was loaded only up to the first one.
std::string TruncatedAtNulMessage(std::string_view path);
// Saving such a document over its file would lose the rest for good.
std::string TruncatedSaveQuestion(std::string_view path);
// A file that says it is UTF-8 but holds bytes that are not: it was opened as
// Windows-1252, every byte kept.
std::string InvalidUtf8Message(std::string_view path);
// Saving over a file another program changed since it was read:
// "[path] a été modifié par un autre programme depuis sa lecture. Voulez-vous
// le remplacer par le texte de l'éditeur?"
std::string ChangedFileOverwriteQuestion(std::string_view path);
// The status bar's encoding panel: "UTF-8, LF", "Windows-1252, CR LF".
std::string EncodingPanelText(const DocumentFormat& format);
// Asked before a document goes to Windows-1252 when `count` of its
// characters have no byte there.
std::string EncodingLossQuestion(int count);
// Asked before a page that names no encoding goes to UTF-8: whether its
// head should say so.
std::string AddUtf8MetaQuestion();
// The about box version label: "Version " + " 2.54c - " + the program file's date.
std::string AboutVersionText(std::string_view programDate);
// The import progress text: two blanks, the length and " octets.".
std::string ImportProgressText(unsigned long long length);

// The bar over a document whose file another program changed or deleted.
inline constexpr std::string_view kChangedOnDiskNotice =
    "Le fichier a \xe9t\xe9 modifi\xe9 par un autre programme.";
inline constexpr std::string_view kDeletedOnDiskNotice =
    "Le fichier a \xe9t\xe9 supprim\xe9 par un autre programme.";
inline constexpr std::string_view kFolderMissingMessage =
    "Ce r\xe9pertoire n'existe pas ou a \xe9t\xe9 \xe9"
    "ffac\xe9.";
inline constexpr std::string_view kReopenUnsavedMessage =
    "Il est impossible de rouvrir un fichier qui n'a jamais \xe9t\xe9 sauvegard\xe9.";
inline constexpr std::string_view kMissingEssentialFileMessage =
    "Un fichier essentiel au bon fonctionnement de Quillmark est manquant ou d\xe9"
    "fectueux. Veuillez r\xe9installer le logiciel pour corriger l'erreur.";
inline constexpr std::string_view kInterruptQuestion =
    "Voulez-vous interrompre le processus en cours?";
inline constexpr std::string_view kLaunchFailedMessage =
    "Une erreur s'est produite lors du lancement du programme.";

// --- Dialog and window texts ---------------------------------------------------------

inline constexpr std::string_view kAboutCaption = "A propos du Quillmark";
inline constexpr std::string_view kOkCaption = "OK";
inline constexpr std::string_view kCancelCaption = "Annuler";

// The head-properties dialog of a new document.
inline constexpr std::string_view kHeadDialogCaption = "Propri\xe9t\xe9s de la t\xeate du document";
inline constexpr std::string_view kHeadTitleLabel = "Titre:";
inline constexpr std::string_view kHeadDescriptionLabel = "Description:";
inline constexpr std::string_view kHeadAuthorLabel = "Auteur:";
inline constexpr std::string_view kHeadKeywordsLabel = "Mots cl\xe9s:";

// The import dialog.
inline constexpr std::string_view kImportCaption = "Importer fichier";
inline constexpr std::string_view kImportExplanation =
    "L'importation d'un fichier vous permet de concatener un fichier externe \xe0 votre pr\xe9sent "
    "fichier.";
inline constexpr std::string_view kImportPlaceCaption = "INSERTION";
inline constexpr std::string_view kImportAtCaret = "\xc0 la position du curseur";
inline constexpr std::string_view kImportAtStart = "Au d\xe9"
                                                   "but du fichier";
inline constexpr std::string_view kImportAtEnd = "\xc0 la fin du fichier";
inline constexpr std::string_view kImportBreaksCheck =
    "Changer retour chariot en <BR> pour fichier .txt";

// The preview-size menu items, index = setting Resolution (0..3); empty
// outside that range.
std::string_view PreviewSizeCaption(int resolution);

// The tab captions of the element palette, in order (8 tabs); empty outside.
inline constexpr int kPaletteTabCount = 8;
std::string_view PaletteTabCaption(int index);

} // namespace qm
