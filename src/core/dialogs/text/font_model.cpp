/*
 * Holds the font dialog's rules apart from its window: the 24 style boxes with their captions and
 * tags, the normalising of the size box, adding, removing and reordering the selected faces, and
 * the switch into base-font mode. AddFace is the only step that can ask the user anything, through
 * the Prompt it is given; the others change only the vectors and model passed in. The style table
 * is built once on first use, and its order must match FontStyleTag because FontStyleOf indexes it
 * by the enumerator's value.
 */
#include "dialogs/text/font_model.h"

#include "platform/prompt.h"
#include "base/ansi_case.h"

#include <algorithm>
#include <utility>

namespace qm {

const char* const kFaceNotInstalledStart = "La police [";
const char* const kFaceNotInstalledEnd =
    "] n'est pas disponible sur ce syst\xe8me. Voulez-vous l'utiliser quand m\xeame?";

// A function-local static is built on the first call and lives to program end, and the
// string_views in FontStyle point at string literals with static storage.
const std::array<FontStyle, kFontStyleCount>& FontStyles() {
    static const std::array<FontStyle, kFontStyleCount> kStyles = {{
        {"Gras <B>", "<B>", "</B>"},
        {"Fonc\xe9 <STRONG>", "<STRONG>", "</STRONG>"},
        {"Soulign\xe9 <U>", "<U>", "</U>"},
        {"Accentu\xe9 <EM>", "<EM>", "</EM>"},
        {"Italique <I>", "<I>", "</I>"},
        {"Clignotement <BLINK>", "<BLINK>", "</BLINK>"},
        {"Barr\xe9 <STRIKE>", "<STRIKE>", "</STRIKE>"},
        {"Indice <SUB>", "<SUB>", "</SUB>"},
        {"Exposant <SUP>", "<SUP>", "</SUP>"},
        {"Gros <BIG>", "<BIG>", "</BIG>"},
        {"Petit <SMALL>", "<SMALL>", "</SMALL>"},
        {"Pr\xe9"
         "format\xe9 <PRE>",
         "<PRE>", "</PRE>"},
        {"Variable <VAR>", "<VAR>", "</VAR>"},
        {"Machine \xe0 \xe9"
         "crire <TT>",
         "<TT>", "</TT>"},
        {"Caract\xe8res litt\xe9raux <SAMP>", "<SAMP>", "</SAMP>"},
        {"Caract\xe8res claviers <KBD>", "<KBD>", "</KBD>"},
        {"Code <CODE>", "<CODE>", "</CODE>"},
        {"Adresse <ADDRESS>", "<ADDRESS>", "</ADDRESS>"},
        {"Bloc de citations <BLOCKQUOTE>", "<BLOCKQUOTE>", "</BLOCKQUOTE>"},
        {"Citation <CITE>", "<CITE>", "</CITE>"},
        {"Code informatique <LISTING>", "<LISTING>", "</LISTING>"},
        {"Exemple <XMP>", "<XMP>", "</XMP>"},
        {"Texte Format\xe9 <PLAINTEXT>", "<PLAINTEXT>", "</PLAINTEXT>"},
        {"D\xe9"
         "finition <DFN>",
         "<DFN>", "</DFN>"},
    }};
    return kStyles;
}

const FontStyle& FontStyleOf(FontStyleTag tag) {
    // There is no range check: tag must be one of the enumerators, each below kFontStyleCount.
    return FontStyles()[static_cast<std::size_t>(tag)];
}

std::string NormalizeFontSize(std::string_view text) {
    // Only spaces are trimmed; a tab makes the text unreadable and gives the default.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    std::string sign;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        sign = text.front();
        text.remove_prefix(1);
    }
    // An empty box, a lone sign or any non-digit gives the default "3" with no sign.
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::string(kDefaultFontSize);
    // Leading zeros and long runs of digits: only whether the value lies
    // below 1, inside 1..7 or above 7 matters.
    while (text.size() > 1 && text.front() == '0')
        text.remove_prefix(1);
    // Two or more digits left after dropping zeros always exceed 7, so they are treated as 8,
    // which avoids overflow on long runs. Examples: "0" gives "1", "+12" gives "+7" and "-05"
    // gives "-5".
    int value = text.size() > 1 ? 8 : text.front() - '0';
    value = std::clamp(value, 1, 7);
    return sign + std::to_string(value);
}

std::string FaceNotInstalledQuestion(std::string_view face) {
    return kFaceNotInstalledStart + std::string(face) + kFaceNotInstalledEnd;
}

namespace {

// The entry of `names` equal to `name` in any case, or null.
const std::string* FindNoCase(const std::vector<std::string>& names, std::string_view name) {
    const std::string upper = AnsiUpperCase(name);
    for (const std::string& entry : names)
        if (AnsiUpperCase(entry) == upper)
            return &entry;
    return nullptr;
}

} // namespace

bool AddFace(std::vector<std::string>& faces, std::string_view typed,
             const std::vector<std::string>& installed, Prompt& prompt) {
    std::string face;
    // Double quotes are removed wherever they occur, not only at the ends.
    for (char c : typed)
        if (c != '"')
            face += c;
    const auto first = face.find_first_not_of(' ');
    // A name made only of spaces and quotes adds nothing.
    if (first == std::string::npos)
        return false;
    face = face.substr(first, face.find_last_not_of(' ') - first + 1);
    // A face already listed in any case is rejected before any question is asked.
    if (FindNoCase(faces, face))
        return false;
    if (const std::string* known = FindNoCase(installed, face)) {
        // The installed spelling replaces the typed one, so a face typed in lowercase is stored in
        // the system's case.
        face = *known;
    } else if (prompt.Ask(FaceNotInstalledQuestion(face), Buttons::YesNo, MessageIcon::Question) !=
               Answer::Yes) {
        return false;
    }
    faces.push_back(std::move(face));
    return true;
}

FaceListButtons FaceButtons(const std::vector<std::string>& faces, int selected) {
    const int count = static_cast<int>(faces.size());
    if (selected < 0 || selected >= count)
        return {};
    // With a single face, both arrows are off; an out-of-range index turns every button off.
    return {true, selected > 0, selected < count - 1};
}

void RemoveFace(std::vector<std::string>& faces, int index) {
    // An out-of-range index leaves the list unchanged.
    if (index >= 0 && index < static_cast<int>(faces.size()))
        faces.erase(faces.begin() + index);
}

int MoveFace(std::vector<std::string>& faces, int index, int step) {
    const int count = static_cast<int>(faces.size());
    const int to = index + step;
    // A move past either end is refused and the old index returned, so the caller's selection
    // stays where it was.
    if (index < 0 || index >= count || to < 0 || to >= count)
        return index;
    std::swap(faces[static_cast<std::size_t>(index)], faces[static_cast<std::size_t>(to)]);
    return to;
}

void SetBaseFontMode(FontModel& model, bool on, FontStyleBoxes& remembered) {
    // Asking for the current mode again does nothing, which keeps `remembered` from being
    // overwritten by the cleared boxes.
    if (on == model.baseFont)
        return;
    model.baseFont = on;
    if (on) {
        // The boxes are saved before being cleared; leaving the mode restores exactly the saved
        // set, replacing whatever the boxes held in base-font mode.
        remembered = model.styles;
        model.styles = {};
    } else {
        model.styles = remembered;
    }
}

} // namespace qm
