#include "editor/coloured_rtf.h"

#include <cstdlib>

namespace qm {

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

class RtfReader {
public:
    RtfReader(std::string_view rtf, const DisplayStyles& styles) : rtf_(rtf), styles_(styles) {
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
    bool InDocumentText() const { return destinationDepth_ == 0 && depth_ <= 1; }

    void ReadPlainRun() {
        std::size_t end = pos_;
        while (end < rtf_.size()) {
            const char c = rtf_[end];
            if (c == '\\' || c == '{' || c == '}' || c == '\r' || c == '\n') break;
            ++end;
        }
        const std::string_view run = rtf_.substr(pos_, end - pos_);
        pos_ = end;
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

    void ReadControl() {
        ++pos_; // the backslash
        if (pos_ >= rtf_.size()) return;
        const char c = rtf_[pos_];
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
                destinationDepth_ = depth_; // an ignorable destination
            }
            return;
        }
        const std::size_t wordStart = pos_;
        while (pos_ < rtf_.size() && IsLetter(rtf_[pos_])) ++pos_;
        const std::string_view word = rtf_.substr(wordStart, pos_ - wordStart);
        bool hasParam = false;
        int param = 0;
        const std::size_t numberStart = pos_;
        if (pos_ < rtf_.size() && (rtf_[pos_] == '-' || IsDigit(rtf_[pos_]))) {
            ++pos_;
            while (pos_ < rtf_.size() && IsDigit(rtf_[pos_])) ++pos_;
            param = std::atoi(std::string(rtf_.substr(numberStart, pos_ - numberStart)).c_str());
            hasParam = true;
        }
        if (pos_ < rtf_.size() && rtf_[pos_] == ' ') ++pos_; // the delimiter belongs to the word
        Apply(word, hasParam, param);
    }

    void Apply(std::string_view word, bool hasParam, int param) {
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
            if (InDocumentText()) Append("\r\n");
        } else if (word == "tab") {
            if (InDocumentText()) Append("\t");
        } else if (word == "plain") {
            bold_ = italic_ = false;
            colourIndex_ = 0;
        } else if (word == "cf") {
            colourIndex_ = hasParam && param >= 0 ? std::size_t(param) : 0;
        } else if (word == "b") {
            bold_ = !hasParam || param != 0;
        } else if (word == "i") {
            italic_ = !hasParam || param != 0;
        }
    }

    std::string_view rtf_;
    const DisplayStyles& styles_;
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

ColouredText ReadColouredRtf(std::string_view rtf, const DisplayStyles& styles) {
    return RtfReader(rtf, styles).Read();
}

} // namespace qm
