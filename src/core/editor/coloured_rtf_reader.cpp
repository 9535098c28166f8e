/*
 * Turns coloured RTF back into text with one class per character. RtfReader makes one pass over
 * the string and counts group depth. The font table, stylesheet, info and "\*" groups are skipped
 * until their group closes. The colour table is read into colours_, entry by entry. Plain runs,
 * escapes, \par and \tab add characters only at depth 0 or 1 outside a destination. Each character
 * gets the class that DisplayStyles::ClassOf finds for the current colour index, bold and italic.
 * The exact run headers the builder writes are matched in one step.
 */
#include "editor/coloured_rtf.h"

#include <array>


namespace qm {

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Gives -1 for a non-hex character, which makes ReadControl drop a malformed \'hh escape.
int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

class RtfReader {
public:
    RtfReader(std::string_view rtf, const DisplayStyles& styles)
        : rtf_(rtf), styles_(styles),
          headers_{RtfRunHeader(CharClass::Text, styles), RtfRunHeader(CharClass::Comment, styles),
                   RtfRunHeader(CharClass::Tag, styles)} {
        result_.text.reserve(rtf.size());
        result_.classes.reserve(rtf.size());
    }

    ColouredText Read() {
        while (pos_ < rtf_.size()) {
            const char c = rtf_[pos_];
            if (c == '{') {
                ++depth_;
                ++pos_;
            } else if (c == '}') {
                // This runs before depth_ drops, so a destination or colour table opened at this
                // depth ends with this brace.
                if (destinationDepth_ == depth_) destinationDepth_ = 0;
                if (inColourTable_ && colourTableDepth_ == depth_) inColourTable_ = false;
                --depth_;
                ++pos_;
            } else if (c == '\\') {
                ReadControl();
            } else if (c == '\r' || c == '\n') {
                ++pos_; // raw line ends are not text in RTF
            } else {
                ReadPlainRun();
            }
        }
        return std::move(result_);
    }

private:
    // Depth 1 is the outer {\rtf1 ...} group, so text in any deeper group is dropped.
    bool InDocumentText() const { return destinationDepth_ == 0 && depth_ <= 1; }

    void ReadPlainRun() {
        static const auto kStops = [] {
            std::array<bool, 256> stops{};
            for (unsigned char c : {'\\', '{', '}', '\r', '\n'}) stops[c] = true;
            return stops;
        }();
        const char* data = rtf_.data();
        std::size_t end = pos_;
        while (end < rtf_.size() && !kStops[static_cast<unsigned char>(data[end])]) ++end;
        const std::string_view run = rtf_.substr(pos_, end - pos_);
        pos_ = end;
        // Inside the colour table only ";" matters: each one closes an entry with the red, green
        // and blue read so far, which default to 0.
        if (inColourTable_) {
            for (char c : run)
                if (c == ';') EndColourEntry();
            return;
        }
        if (InDocumentText()) Append(run);
    }

    void Append(std::string_view chars) {
        result_.text.append(chars);
        result_.classes.insert(result_.classes.end(), chars.size(), CurrentClass());
    }

    CharClass CurrentClass() const {
        const ColourValue colour =
            colourIndex_ < colours_.size() ? colours_[colourIndex_] : styles_.textColour;
        return styles_.ClassOf(colour, ClassStyle{bold_, italic_});
    }

    void EndColourEntry() {
        colours_.push_back(MakeColour(std::uint8_t(red_), std::uint8_t(green_),
                                      std::uint8_t(blue_)));
        red_ = green_ = blue_ = 0;
    }

    // The run headers the builder writes are recognised whole, which is much
    // faster than reading their five control words one by one; the result
    // is the same.
    bool ReadKnownRunHeader() {
        if (inColourTable_ || !InDocumentText()) return false;
        // The three headers differ only from the colour index on.
        const std::size_t prefix = headers_[0].size() - 2; // up to "\cf"
        if (rtf_.compare(pos_, prefix, headers_[0], 0, prefix) != 0) return false;
        const char digit = pos_ + prefix < rtf_.size() ? rtf_[pos_ + prefix] : '\0';
        if (digit < '0' || digit > '2') return false;
        const std::size_t index = static_cast<std::size_t>(digit - '0');
        const std::string& header = headers_[index];
        // The rest, including the bold and italic suffix, must match exactly; otherwise the words
        // are read one by one.
        if (rtf_.compare(pos_ + prefix, header.size() - prefix,
                         std::string_view(header).substr(prefix)) != 0)
            return false;
        pos_ += header.size();
        // Bold and italic are taken from the class's style, which is what reading the suffix word
        // by word would give.
        const ClassStyle style = styles_.StyleOf(index == 0   ? CharClass::Text
                                                 : index == 1 ? CharClass::Comment
                                                              : CharClass::Tag);
        colourIndex_ = index;
        bold_ = style.bold;
        italic_ = style.italic;
        return true;
    }

    void ReadControl() {
        if (ReadKnownRunHeader()) return;
        ++pos_; // the backslash
        if (pos_ >= rtf_.size()) return;
        const char c = rtf_[pos_];
        // A control symbol: a backslash and one non-letter.
        if (!IsLetter(c)) {
            ++pos_;
            if (c == '\\' || c == '{' || c == '}') {
                if (InDocumentText() && !inColourTable_) Append(std::string_view(&c, 1));
            } else if (c == '\'' && pos_ + 1 < rtf_.size()) {
                const int hi = HexValue(rtf_[pos_]), lo = HexValue(rtf_[pos_ + 1]);
                pos_ += 2;
                if (hi >= 0 && lo >= 0 && InDocumentText() && !inColourTable_) {
                    const char byte = char(hi * 16 + lo);
                    Append(std::string_view(&byte, 1));
                }
            } else if (c == '*') {
                // "\*" marks the group it is in as an ignorable destination.
                destinationDepth_ = depth_; // an ignorable destination
            }
            return;
        }
        const std::size_t wordStart = pos_;
        while (pos_ < rtf_.size() && IsLetter(rtf_[pos_])) ++pos_;
        const std::string_view word = rtf_.substr(wordStart, pos_ - wordStart);
        bool hasParam = false;
        int param = 0;
        if (pos_ < rtf_.size() && (rtf_[pos_] == '-' || IsDigit(rtf_[pos_]))) {
            const bool negative = rtf_[pos_] == '-';
            if (negative) ++pos_;
            while (pos_ < rtf_.size() && IsDigit(rtf_[pos_])) {
                // Once param reaches 100000000 it stops growing, so a long digit string cannot
                // overflow int. The remaining digits are still consumed.
                if (param < 100000000) param = param * 10 + (rtf_[pos_] - '0');
                ++pos_;
            }
            if (negative) param = -param;
            hasParam = true;
        }
        // Only one space is taken as the delimiter, so in "\cf1  x" the second space stays text.
        if (pos_ < rtf_.size() && rtf_[pos_] == ' ') ++pos_; // the delimiter belongs to the word
        Apply(word, hasParam, param);
    }

    void Apply(std::string_view word, bool hasParam, int param) {
        // The words of the run headers come first: they are by far the most
        // frequent.
        if (!inColourTable_) {
            // \plain goes back to colour index 0, not bold, not italic.
            if (word == "plain") {
                bold_ = italic_ = false;
                colourIndex_ = 0;
                return;
            }
            // Font and size words do not affect the class.
            if (word == "f" || word == "fs") return;
        }
        // Everything in these groups is skipped until the brace that closes the group where the
        // word appeared.
        if (word == "fonttbl" || word == "stylesheet" || word == "info") {
            destinationDepth_ = depth_;
        } else if (word == "colortbl") {
            inColourTable_ = true;
            colourTableDepth_ = depth_;
        } else if (inColourTable_) {
            if (word == "red") red_ = param;
            else if (word == "green") green_ = param;
            else if (word == "blue") blue_ = param;
        } else if (word == "par") {
            // A \par becomes CR LF, matching how the builder writes each LF as \par and drops each
            // CR.
            if (InDocumentText()) Append("\r\n");
        } else if (word == "tab") {
            if (InDocumentText()) Append("\t");
        } else if (word == "plain") {
            bold_ = italic_ = false;
            colourIndex_ = 0;
        } else if (word == "cf") {
            // A missing or negative parameter selects index 0.
            colourIndex_ = hasParam && param >= 0 ? std::size_t(param) : 0;
        } else if (word == "b") {
            // \b and \b1 turn bold on; \b0 turns it off. \i works the same way.
            bold_ = !hasParam || param != 0;
        } else if (word == "i") {
            italic_ = !hasParam || param != 0;
        }
    }

    std::string_view rtf_;
    const DisplayStyles& styles_;
    const std::array<std::string, 3> headers_; // by colour index: text, comment, tag
    // Read moves this out, so each reader yields its result once.
    ColouredText result_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    int destinationDepth_ = 0;
    bool inColourTable_ = false;
    int colourTableDepth_ = 0;
    int red_ = 0, green_ = 0, blue_ = 0;
    std::vector<ColourValue> colours_;
    std::size_t colourIndex_ = 0;
    bool bold_ = false, italic_ = false;
};

} // namespace

// A fresh reader for each call, because Read empties the reader's result.
ColouredText ReadColouredRtf(std::string_view rtf, const DisplayStyles& styles) {
    return RtfReader(rtf, styles).Read();
}

} // namespace qm
