#pragma once

#include "base/document_encoding.h"

#include <array>
#include <string>
#include <string_view>

namespace qm {

class Progress;

// The entity the forward conversion writes for a Windows-1252 character:
// named entities for the accented letters (192..255 except the
// multiplication and division signs), "&copy;" and "&reg;", and the numeric
// form for 153, 161..168, 170, 171 and 176..191. Empty for every other
// character, which stays as it is.
std::string_view EntityForChar(char c);

// The outcome of converting a text: the new text and the number of
// conversions. `stopped` is set when the progress asked to stop; the text is
// then incomplete and must not be used.
struct EntityConversion {
    std::string text;
    int count = 0;
    bool stopped = false;
};

// Replaces every character that has an entity by that entity, except inside
// comments ("<!--" .. "-->") and example blocks ("<XMP" .. "</XMP>", upper
// case only), which are copied as they are. Progress, when given, is stepped
// with the byte position every few kilobytes (the caller calls Begin/End).
// In a UTF-8 text the characters are whole sequences; those that Windows-1252
// has get the same entities.
EntityConversion ConvertToEntities(std::string_view text, Progress* progress = nullptr,
                                   TextEncoding encoding = TextEncoding::Windows1252);

// Turns entities back into characters, everywhere in the text. The entities
// are matched case-sensitively, with or without their closing ";".
// "&amp" is resolved first and its result may start another entity, so
// nested escapes collapse completely ("&amp;amp;" gives "&", "&amp;eacute;"
// gives an e acute). "&Ccedil", "&lt", "&gt", "&quot" and "&#160" stay as
// written; "&#145".."&#148" give straight quotes. Runs in one pass. In a
// UTF-8 text the characters are written as UTF-8.
EntityConversion ConvertFromEntities(std::string_view text, Progress* progress = nullptr,
                                     TextEncoding encoding = TextEncoding::Windows1252);

// A name or target value without accents: accented letters become their
// plain letter, "_", letters and digits stay, anything else is dropped (in
// a UTF-8 text, every character beyond Windows-1252 too, and so in program
// text its "&#N;" form).
std::string MakeIdentifier(std::string_view text,
                           TextEncoding encoding = TextEncoding::Windows1252);

// One cell of the special-character bar and tool window: what it shows and
// the entity it inserts.
struct SpecialCharacter {
    std::string_view shown;
    std::string_view entity;
};

// The 96 special characters in display order (the tool window shows them
// row by row, 6 to a row).
constexpr int kSpecialCharacterCount = 96;
constexpr int kSpecialCharacterColumns = 6;
const std::array<SpecialCharacter, kSpecialCharacterCount>& SpecialCharacters();

// The text the magnifier shows for a cell: an "&" is doubled so that the
// label does not take it for an accelerator prefix.
std::string MagnifierText(const SpecialCharacter& cell);

} // namespace qm
