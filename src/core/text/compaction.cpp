/*
 * Turns markup text into its compacted or tag-free form and runs the two editor commands built on
 * these. CompactMarkup walks the text once, tracking whether it is inside a tag or braces block
 * and whether it is inside a blank run. RunCompaction asks for confirmation, compacts the whole
 * memo text with progress reporting and writes the result back. RunTagRemoval applies StripTags to
 * the selection or the whole document, then recolours.
 */
#include "text/compaction.h"

#include "editor/editor_document.h"
#include "platform/progress.h"
#include "platform/prompt.h"
#include "text/attribute_readers.h"

namespace qm {

namespace {

// How often long loops report progress: often enough for a smooth bar,
// rarely enough to cost nothing.
constexpr std::size_t kProgressStride = 16 * 1024;

} // namespace

std::optional<std::string> CompactMarkup(std::string_view text, Progress* progress) {
    std::string out;
    out.reserve(text.size());
    bool inTag = false;
    bool inBraces = false;
    bool blankRun = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Step is also called at position 0, so a stop requested before any work still gives
        // nullopt.
        if (progress && i % kProgressStride == 0 && !progress->Step(static_cast<long long>(i)))
            return std::nullopt;
        const char c = text[i];
        // The states change before the character itself is handled, so the
        // opening "<" and "{" are copied as part of their block.
        if (c == '<')
            inTag = true;
        else if (c == '>')
            inTag = false;
        else if (c == '{')
            inBraces = true;
        else if (c == '}')
            inBraces = false;

        // A ">" or "}" has already cleared its state by this point, so it falls through to the
        // branches below and, as a non-blank, ends any blank run.
        if (inTag || inBraces) {
            out += c;
        } else if (c == ' ' || c == '\r' || c == '\n') {
            // Only the run's first character may write anything: a blank writes itself, a CR or LF
            // writes nothing. For "a \r\nb": the blank is copied, the CR adds nothing and the LF
            // adds a blank, giving "a  b".
            if (!blankRun) {
                blankRun = true;
                if (c == ' ') out += c;
            } else if (c == '\n') {
                out += ' ';
            }
        } else {
            blankRun = false;
            out += c;
        }
    }
    // A final step at the full size; its stop answer is ignored because the work is already done.
    if (progress) progress->Step(static_cast<long long>(text.size()));
    return out;
}

std::string StripTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t lt = text.find('<', pos);
        if (lt == std::string_view::npos) break;
        out.append(text, pos, lt - pos);
        const std::size_t gt = text.find('>', lt + 1);
        if (gt == std::string_view::npos) {
            pos = lt; // an unclosed "<" keeps itself and the rest
            break;
        }
        // For "a<b>c", pos moves past ">" and the result is "ac".
        pos = gt + 1;
    }
    if (pos < text.size()) out.append(text, pos);
    return out;
}

bool RunCompaction(EditorDocument& doc, Prompt& prompt, Progress* progress) {
    const std::string question =
        "Quillmark va maintenant proc\xe9"
        "der au compactage des balises. Cette option enl\xe8ve les espaces entre les "
        "balises afin de rendre le code HTML illisible et difficilement copiable. "
        "ATTENTION: cette option est irr\xe9versible si vous sauvegardez. Veuillez "
        "confirmer le compactage?";
    if (prompt.Ask(question, Buttons::YesNo, MessageIcon::Question) != Answer::Yes) return false;

    const std::string text = doc.Memo1().Text();
    if (progress)
        progress->Begin("  " + std::to_string(text.size()) + " octets.",
                        static_cast<long long>(text.size()));
    std::optional<std::string> compacted = CompactMarkup(text, progress);
    // End runs before the stop check, so the progress closes on both paths.
    if (progress) progress->End();
    if (!compacted) return false;
    doc.ReplaceWholeText(std::move(*compacted));
    prompt.Message("Le compactage des balises est termin\xe9.", MessageIcon::Information);
    return true;
}

bool RunTagRemoval(EditorDocument& doc, Prompt& prompt) {
    EditBuffer& buffer = doc.Memo1();
    // An empty result means the selection is empty or holds only blanks outside quotes.
    if (StripSpacesOutsideQuotes(buffer.SelectedText()).empty()) {
        const char* question = "Voulez-vous supprimer les balises dans tout le document (sinon, "
                               "s\xe9lectionnez le texte avant de choisir cette option)?";
        if (prompt.Ask(question, Buttons::YesNo, MessageIcon::Question) != Answer::Yes)
            return false;
        buffer.SetSelection(0, buffer.Length());
    }
    const std::string selected = buffer.SelectedText();
    const std::string stripped = StripTags(selected);
    // Equal text means no complete "<" .. ">" pair was found, so nothing is inserted.
    if (stripped == selected) {
        prompt.Message("Aucune balise \xe0 supprimer.", MessageIcon::Information);
        return false;
    }
    doc.InsertMarkup(stripped, {}, UndoReplaceTag, true, true);
    doc.RecolourDocument();
    return true;
}

} // namespace qm
