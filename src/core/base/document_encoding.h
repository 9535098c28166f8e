#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm {

// How a document's bytes are stored in its file. The buffer always holds the
// document's own bytes (Windows-1252 or UTF-8, without the byte-order mark)
// with CR LF line ends; the file format says how to write them back.
enum class TextEncoding { Windows1252, Utf8 };
enum class LineEndStyle { CrLf, Lf };

struct DocumentFormat {
    TextEncoding encoding = TextEncoding::Windows1252;
    bool byteOrderMark = false; // UTF-8 only: the file starts with EF BB BF
    LineEndStyle lineEnds = LineEndStyle::CrLf;
    bool operator==(const DocumentFormat&) const = default;
};

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

struct EncodingGuess {
    TextEncoding encoding = TextEncoding::Windows1252;
    bool byteOrderMark = false;
    // The file says it is UTF-8 (mark or meta charset) but its bytes are not:
    // it is read as Windows-1252 so that no byte is lost.
    bool invalidUtf8Claim = false;
};

// The first rule that applies: a UTF-8 byte-order mark; a meta charset (either
// form) in the first 4 KB naming utf-8; valid UTF-8 holding at least one
// multi-byte character; otherwise Windows-1252.
EncodingGuess GuessEncoding(std::string_view bytes);

// True when a <meta charset="utf-8"> or a <meta http-equiv="Content-Type"
// content="...; charset=utf-8"> appears in the first 4 KB, in any case.
bool DeclaresUtf8Charset(std::string_view bytes);

// The text with the charset of its meta tags (either form, in the head or,
// without a head end, in the first 4 KB) telling the truth for `encoding`:
// for UTF-8 every other name becomes "utf-8"; for Windows-1252 "utf-8"
// becomes "windows-1252". An upper-case name is replaced in upper case.
std::string WithMetaCharset(std::string_view text, TextEncoding encoding);

// The text with `<meta charset="utf-8">` on a line of its own just after
// the start tag of its head, for a page whose head (or first 4 KB) names no
// charset in a meta tag; nothing when it names one or has no HEAD start tag.
std::optional<std::string> WithUtf8MetaAdded(std::string_view text);

// LF when every line end is a lone LF (and there is one); otherwise, for
// CR LF, mixed or lone-CR line ends and for text without line ends, CR LF.
LineEndStyle GuessLineEndStyle(std::string_view bytes);

// The text in another encoding. Characters that Windows-1252 has no byte for
// become numeric references ("&#8364;" style); bytes that are not UTF-8 are
// read as Windows-1252 bytes.
std::string ConvertEncoding(std::string_view text, TextEncoding from, TextEncoding to);

// Text coming from a widget (typed, pasted, a dialog field: always UTF-8) in
// the document's encoding: as it is for a UTF-8 document; for a Windows-1252
// one, characters without a byte become "&#N;".
inline std::string DocumentTextFromUtf8(std::string_view utf8, const DocumentFormat& format) {
    return ConvertEncoding(utf8, TextEncoding::Utf8, format.encoding);
}

// The program's own texts and its dialogs' fields are Windows-1252 in which
// a character without a byte is written "&#N;" (as `FromQ` makes it). In a
// Windows-1252 document they go in as they are; in a UTF-8 document those
// references become the characters again, so that a Greek letter typed in a field
// arrives as typed. Only the decimal form of a character that Windows-1252
// lacks is turned back; "&#233;", "&#x3BB;", "&#60;" or "&#153;" stay as
// written.
std::string ProgramTextIn(std::string_view programText, TextEncoding encoding);

// The reverse: a document's text as a dialog reads it (Windows-1252, every
// character without a byte as "&#N;").
inline std::string ProgramTextOf(std::string_view documentText, TextEncoding encoding) {
    return ConvertEncoding(documentText, encoding, TextEncoding::Windows1252);
}

// A file system path (UTF-8 bytes here) written into a message or caption
// built from program text: characters Windows-1252 has become its bytes, the
// others "&#N;", and bytes that are not UTF-8 are kept as Windows-1252
// characters so that a badly encoded name still reads instead of vanishing.
inline std::string PathForMessage(std::string_view path) {
    return ConvertEncoding(path, TextEncoding::Utf8, TextEncoding::Windows1252);
}

// How many characters of a UTF-8 text a conversion to Windows-1252 turns
// into numeric references.
int CountCharactersWithoutCp1252(std::string_view utf8);

// "Windows-1252" / "UTF-8" and "CR LF" / "LF", as the status bar shows them.
std::string_view EncodingName(TextEncoding encoding);
std::string_view LineEndStyleName(LineEndStyle style);

} // namespace qm
