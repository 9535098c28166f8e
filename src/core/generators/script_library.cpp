#include "generators/script_library.h"

#include "dialogs/page/body_in_document.h"
#include "editor/document_file.h"
#include "editor/editor_document.h"
#include "platform/prompt.h"
#include "scripting/script_reference_state.h"
#include "base/ansi_case.h"
#include "text/document_search.h"
#include "base/line_ends.h"
#include "text/tag_attributes.h"
#include "text/tag_commands.h"

#include <string>

namespace qm {

namespace {

constexpr int kLastScriptNumber = 32766;

// The code goes first inside an existing handler attribute, whatever its
// quoting, or the new attribute is appended to the tag. A second handler
// attribute would be ignored by browsers, so the effect would never start.
// The merged script is written in quotes that keep it whole; a handler in
// double quotes keeps them, so the code lands right after its opening quote.
void MergeHandler(std::string& tag, std::string_view name, std::string_view code,
                  std::string_view newAttribute) {
    const TagAttributes attributes(tag);
    const TagAttribute* handler = attributes.Find(name);
    if (!handler) {
        tag += newAttribute;
        return;
    }
    const std::string merged =
        handler->name + '=' + QuotedAttributeValue(std::string(code) + handler->value);
    tag.replace(handler->begin, handler->text.size(), merged);
}

// A "<" where an attribute name stands: the tag lacks its own ">" and runs
// into the next tag, which must not be rewritten with it.
bool OpensAnotherTag(const std::string& tag) {
    const TagAttributes attributes(tag);
    for (const TagAttribute& attribute : attributes.All())
        if (attribute.name.find('<') != std::string::npos)
            return true;
    return false;
}

template <class... Visitors> struct Overloaded : Visitors... { using Visitors::operator()...; };
template <class... Visitors> Overloaded(Visitors...) -> Overloaded<Visitors...>;

} // namespace

bool InsertLibraryScript(EditorDocument& document, const ScriptLibrary& library,
                         std::string_view file) {
    EditBuffer& buffer = document.Memo1();
    // Without a head the script goes where the caret is; a selection left by
    // the step before (a wrapped link text) must not be replaced by it.
    buffer.SetSelection(buffer.SelStart() + buffer.SelLength(), 0);
    MoveCaretToMarker(buffer, "</HEAD>", true);
    std::string path = library.dataFolder;
    if (!path.empty() && !path.ends_with('/'))
        path += '/';
    path += file;
    const std::optional<DocumentFileContent> content = ReadDocumentFile(path);
    if (!content) {
        library.prompt.Message(ReferenceFileError(path), MessageIcon::Error);
        return false;
    }
    if (content->text.empty())
        return true;
    std::string text = ProgramTextOf(content->text, content->format.encoding);
    if (!text.ends_with("\r\n"))
        text += "\r\n";
    document.InsertProgramMarkup(text, {}, UndoInsert, true, true);
    return true;
}

bool EnsureLibraryFunction(EditorDocument& document, const ScriptLibrary& library,
                           std::string_view presenceText, std::string_view file) {
    const EditBuffer& buffer = document.Memo1();
    const std::string presence = document.FromProgramText(presenceText);
    if (FindAfterCaret(buffer, presence) > 0 || FindBeforeCaret(buffer, presence) > 0)
        return true;
    return InsertLibraryScript(document, library, file);
}

const char* const kBodyTagWithoutEnd =
    "Votre commande <BODY> n'a pas de fin de balise, il est donc impossible de la modifier "
    "pour ins\xe9rer l'appel de la fonction.";

bool AddBodyHandlers(EditorDocument& document, Prompt& prompt, const BodyHandlers& handlers) {
    EditBuffer& buffer = document.Memo1();
    if (!DocumentContains(buffer, "<BODY"))
        return false;
    // The tag ends at its first ">" outside quotes: a handler's script may
    // compare with ">".
    const BodyTagSpan span = FindBodyTag(buffer);
    std::string tag = span.start < 0 ? std::string()
                                     : LineEndsAsBlanks(buffer.TextRange(span.start, span.length));
    if (tag.empty() || OpensAnotherTag(tag)) {
        prompt.Message(kBodyTagWithoutEnd, MessageIcon::Error);
        return false;
    }
    buffer.SetSelection(span.start, span.length);
    tag.pop_back();
    MergeHandler(tag, "onLoad", document.FromProgramText(handlers.loadCode),
                 document.FromProgramText(handlers.loadAttribute));
    MergeHandler(tag, "onUnload", document.FromProgramText(handlers.unloadCode),
                 document.FromProgramText(handlers.unloadAttribute));
    tag += '>';
    document.InsertMarkup(tag, {}, UndoReplaceTag, true, true);
    return true;
}

int FreeScriptName(const EditBuffer& buffer, std::string_view prefix) {
    int number = 1;
    for (; number <= kLastScriptNumber; ++number) {
        const std::string name = std::string(prefix) + std::to_string(number);
        if (FindAfterCaret(buffer, name) == 0 && FindBeforeCaret(buffer, name) == 0)
            break;
    }
    return number;
}

const char* const kEffectAlreadyInPage =
    "Cette page contient d\xe9j\xe0 cet effet (son formulaire %s) : une seconde copie "
    "emp\xea" "cherait les deux de fonctionner. Rien n'a \xe9t\xe9 ins\xe9r\xe9.";

std::string EffectAlreadyInPageMessage(std::string_view marker) {
    std::string message = kEffectAlreadyInPage;
    message.replace(message.find("%s"), 2, marker);
    return message;
}

bool RunGenerationPlan(EditorDocument& document, const ScriptLibrary& library,
                       const GenerationPlan& plan) {
    EditBuffer& buffer = document.Memo1();
    bool bodyReplaced = false;
    // Where the visible text starts, and how far its end lies from the end
    // of the document: libraries and BODY calls go in before it or right
    // after it, so that distance finds its end again once they are in.
    int visibleStart = -1;
    int tailAfterVisible = -1;
    const auto visibleTextEndsAt = [&](int end) { tailAfterVisible = buffer.Length() - end; };
    for (const GenerationStep& step : plan) {
        const bool done = std::visit(
            Overloaded{
                [&](const OncePerPage& once) {
                    if (!DocumentContains(buffer, document.FromProgramText(once.marker)))
                        return true;
                    library.prompt.Message(EffectAlreadyInPageMessage(once.marker),
                                           MessageIcon::Warning);
                    return false;
                },
                [&](const InsertText& insert) {
                    if (visibleStart < 0)
                        visibleStart = buffer.SelStart();
                    document.InsertProgramMarkup(insert.text, {}, UndoInsert, true,
                                                 insert.newStep);
                    visibleTextEndsAt(buffer.SelStart());
                    return true;
                },
                [&](const WrapSelection& wrap) {
                    if (visibleStart < 0)
                        visibleStart = buffer.SelStart();
                    if (buffer.SelLength() > 0) {
                        document.InsertProgramMarkup(wrap.start, wrap.end, UndoWrap, true, true);
                        visibleTextEndsAt(
                            buffer.SelStart() + buffer.SelLength() +
                            static_cast<int>(document.FromProgramText(wrap.end).size()));
                    } else {
                        document.InsertProgramMarkup(wrap.start + wrap.whenEmpty + wrap.end, {},
                                                     UndoInsert, true, true);
                        visibleTextEndsAt(buffer.SelStart());
                    }
                    return true;
                },
                [&](const LibraryScript& script) {
                    return InsertLibraryScript(document, library, script.file);
                },
                [&](const LibraryFunction& function) {
                    if (function.onlyAfterBodyHandlers && !bodyReplaced)
                        return true;
                    if (function.calledByVisibleText && visibleStart >= 0 &&
                        !DocumentContains(buffer, "</HEAD>"))
                        buffer.SetSelection(visibleStart, 0);
                    return EnsureLibraryFunction(document, library, function.presenceText,
                                                 function.file);
                },
                [&](const BodyHandlers& handlers) {
                    bodyReplaced = AddBodyHandlers(document, library.prompt, handlers);
                    return true;
                },
            },
            step);
        if (!done)
            return false;
    }
    // The caret goes after the visible text, where the user reads it and
    // where a next effect belongs, not into the head or the BODY tag.
    if (tailAfterVisible >= 0)
        buffer.SetSelection(buffer.Length() - tailAfterVisible, 0);
    return true;
}

} // namespace qm
