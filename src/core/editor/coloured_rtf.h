#pragma once

#include "editor/char_class.h"
#include "editor/display_styles.h"
#include "base/document_encoding.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class Progress;

// The coloured form of a text: an RTF document in which each class has its
// own character formatting (\cf0 text, \cf1 comment, \cf2 tag).
struct ColouredRtf {
    std::string rtf;
    CharClass endClass = CharClass::Text;
};

// Builds the coloured RTF of `text` starting in class `start`. With a
// progress sink, progress is reported every 1024 characters and the build
// stops (returning nothing) when the sink asks it to. A Windows-1252 text's
// bytes are written as they are (the RTF is \ansi); in a UTF-8 text every
// character beyond ASCII is written as an RTF Unicode escape ("\u233?").
std::optional<ColouredRtf> BuildColouredRtf(std::string_view text, CharClass start,
                                            const DisplayStyles& styles,
                                            Progress* progress = nullptr,
                                            TextEncoding encoding = TextEncoding::Windows1252);

// The caption of a whole-document colouring's progress: two blanks, the
// size and " octets.".
std::string SizeProgressCaption(long long bytes);

// The run header that gives the following characters the attributes of
// `cls`: "\plain\f2\fs" + twice the font size + "\cf" + colour index +
// "\b " and/or "\i ", or one blank.
std::string RtfRunHeader(CharClass cls, const DisplayStyles& styles);

// A text with one class per character, as the buffer holds it after loading
// coloured RTF: every \par is a CR LF line end.
struct ColouredText {
    std::string text;
    std::vector<CharClass> classes;
};

// Reads the RTF subset the builder writes (\rtf1, font and colour tables,
// \plain, \f, \fs, \cf, \b, \i, \par, \pard, the escapes \\ \{ \} and \'hh)
// and gives each character the class its attributes stand for.
ColouredText ReadColouredRtf(std::string_view rtf, const DisplayStyles& styles);

} // namespace qm
