/*
 * OK checks for a media source. The media pages refuse an empty source outright and otherwise
 * defer to ConfirmSourceFile. The video page treats an empty source like a missing file and asks
 * the same yes/no question.
 */
#include "dialogs/media/media_source_check.h"

#include "dialogs/source_file_check.h"
#include "platform/prompt.h"

namespace qm {

const char* const kMediaSourceNeeded = "Veuillez sp\xe9"
                                       "cifier un chemin d'acc\xe8s \xe0 votre fichier source";

bool ConfirmMediaSource(Prompt& prompt, std::string_view documentName, std::string_view source) {
    if (source.empty()) {
        prompt.Message(kMediaSourceNeeded, MessageIcon::Information);
        return false;
    }
    return ConfirmSourceFile(prompt, documentName, source);
}

bool ConfirmVideoSource(Prompt& prompt, std::string_view documentName, std::string_view source) {
    if (!source.empty() && SourceFileExists(documentName, source))
        return true;
    return prompt.Ask(kMissingSourceQuestion, Buttons::YesNo, MessageIcon::Question) == Answer::Yes;
}

} // namespace qm
