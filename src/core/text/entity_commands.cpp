/*
 * Runs the entity conversion commands on whole documents. RunEntityCommand asks for confirmation,
 * may widen the targets from the active document to every open window whose path the project
 * lists, then calls ConvertDocumentEntities on each target in turn and adds up the counts.
 * ConvertDocumentEntities copies the edit buffer's text, wraps the work in the progress's Begin
 * and End, and calls ConvertToEntities or ConvertFromEntities with the buffer's encoding. A stop
 * from the progress ends the whole command at once: documents already converted stay converted and
 * no report is shown. InsertSpecialCharacter is separate and puts one entity in front of the
 * selection.
 */
#include "text/entity_commands.h"

#include "editor/editor_document.h"
#include "platform/progress.h"
#include "platform/project_state.h"
#include "platform/prompt.h"
#include "text/entities.h"

#include <algorithm>

namespace qm {

namespace {

// The caption shared by both forward-conversion menu items. Each literal is split right after a
// \xe9 escape because the next letter is a hex digit and would otherwise be read as part of the
// escape.
constexpr std::string_view kSpecialCaption = "Con&vertir caract\xe8res sp\xe9"
                                             "ciaux";
constexpr std::string_view kNormalCaption = "Re&tour vers caract\xe8res normaux";

// The forward question mentions that comments are skipped, as ConvertToEntities copies comments
// unchanged.
std::string ConfirmQuestion(EntityDirection direction) {
    return direction == EntityDirection::ToEntities
               ? "Quillmark va maintenant proc\xe9"
                 "der \xe0 la conversion des caract\xe8res sp\xe9"
                 "ciaux (le texte \xe0 l'int\xe9rieur des commentaires est ignor\xe9). "
                 "Confirmez la conversion?"
               : "Quillmark va maintenant proc\xe9"
                 "der au retour des caract\xe8res normaux. Confirmez le retour?";
}

// Only an explicit Yes counts; every other answer is taken as No.
bool AskYes(Prompt& prompt, const std::string& question) {
    return prompt.Ask(question, Buttons::YesNo, MessageIcon::Question) == Answer::Yes;
}

} // namespace

// Built once, on the first call. Two pairs of differently named items share a caption and a
// shortcut: Ctrl+M forward and Shift+Ctrl+M back. The bar item has no shortcut, and none of the
// items sets shortcutSetAtStartup.
const std::array<MenuEntry, 6>& EntityMenuEntries() {
    static const std::array<MenuEntry, 6> entries = {{
        {"Conversioncaractres1", kSpecialCaption, "Ctrl+M"},
        {"Conversion1", kSpecialCaption, "Ctrl+M"},
        {"Retourverscaractres1", kNormalCaption, "Shift+Ctrl+M"},
        {"Reconversion1", kNormalCaption, "Shift+Ctrl+M"},
        {"mnuCarSpeciaux",
         "Afficher la barre des carac&t\xe8res sp\xe9"
         "ciaux",
         ""},
        {"Caractresspciaux1",
         "Caract\xe8res sp\xe9"
         "ciaux",
         "F7"},
    }};
    return entries;
}

std::optional<int> ConvertDocumentEntities(EditorDocument& doc, EntityDirection direction,
                                           Progress* progress) {
    // The converters work on a copy, so the buffer is written at most once, at the end, and never
    // when the progress stops.
    const std::string text = doc.Memo1().Text();
    if (progress) {
        // The range is the byte count, in the same unit as the byte positions the converters step
        // the progress with.
        progress->Begin("  " + std::to_string(text.size()) + " octets.",
                        static_cast<long long>(text.size()));
    }
    // The encoding decides whether characters are read and written as single bytes or as UTF-8
    // sequences.
    const TextEncoding encoding = doc.Memo1().Format().encoding;
    EntityConversion result = direction == EntityDirection::ToEntities
                                  ? ConvertToEntities(text, progress, encoding)
                                  : ConvertFromEntities(text, progress, encoding);
    // End runs before the stop check, so a stopped conversion still closes the progress.
    if (progress) progress->End();
    if (result.stopped) return std::nullopt;
    // A count of 0 skips the replacement, which keeps the undo history and the modified flag. The
    // 0 is still returned as a finished conversion, unlike nullopt.
    if (result.count > 0) doc.ReplaceWholeText(std::move(result.text));
    return result.count;
}

EntityCommandResult RunEntityCommand(EntityDirection direction, EditorDocument& active,
                                     std::span<const DocumentRef> openDocuments,
                                     const ProjectState& project, Prompt& prompt,
                                     Progress* progress) {
    EntityCommandResult result;
    // If the user declines, confirmed stays false, nothing changes and no report is shown.
    if (!AskYes(prompt, ConfirmQuestion(direction))) return result;
    result.confirmed = true;

    std::vector<EditorDocument*> targets{&active};
    // The second question is asked only when more than one window and a project are open.
    // Declining it keeps the active document as the only target.
    if (openDocuments.size() > 1 && project.IsOpen() &&
        AskYes(prompt, "Voulez-vous appliquer cette option \xe0 tous les documents ouverts "
                       "du projet?")) {
        // The list is replaced, not extended. The active document is converted only if its path is
        // among the project's open documents. For example, with windows a, b and c and project
        // paths b and c, only b and c are converted, in window order.
        targets.clear();
        const std::vector<std::string> inProject = project.OpenDocumentPaths();
        for (const DocumentRef& open : openDocuments) {
            const bool belongs =
                std::find(inProject.begin(), inProject.end(), open.path) != inProject.end();
            // Windows without an editor are skipped even when their path matches.
            if (belongs && open.document) targets.push_back(open.document);
        }
    }

    for (EditorDocument* doc : targets) {
        const std::optional<int> count = ConvertDocumentEntities(*doc, direction, progress);
        // Counts from documents finished before the stop remain in total, and those documents
        // remain in changed.
        if (!count) {
            // The program is closing or the user interrupted: no report.
            result.stopped = true;
            return result;
        }
        result.total += *count;
        if (*count > 0) result.changed.push_back(doc);
    }
    // One report for all targets, shown even when the total is 0.
    prompt.Message(EntityReport(direction, result.total), MessageIcon::Information);
    return result;
}

std::string EntityReport(EntityDirection direction, int total) {
    return std::to_string(total) + (direction == EntityDirection::ToEntities
                                        ? " conversion(s) a/ont \xe9t\xe9 effectu\xe9"
                                          "e(s)."
                                        : " retour(s) de conversion a/ont \xe9t\xe9 "
                                          "effectu\xe9(s).");
}

// The entity comes as program text and is converted to the document's form first, so entity.size()
// below is its length as it is actually inserted.
void InsertSpecialCharacter(EditorDocument& doc, std::string_view entityText) {
    const std::string entity = doc.FromProgramText(entityText);
    EditBuffer& buffer = doc.Memo1();
    const int start = buffer.SelStart();
    const int length = buffer.SelLength();
    // Collapsing the selection to its start makes the insertion go in front of the selected text
    // instead of replacing it.
    buffer.SetSelection(start, 0);
    doc.InsertMarkup(entity, {}, UndoInsert, true, true);
    // Selects the original text again, now shifted right by the inserted bytes. A selection at 10
    // with length 5 and a 6-byte entity becomes a selection at 16 with length 5.
    buffer.SetSelection(start + static_cast<int>(entity.size()), length);
}

} // namespace qm
