#include "editor/class_scanner.h"

#include <algorithm>
#include <cstring>

namespace qm {

namespace {

// Scans whole runs at a time: within a run only one or two bytes can end the
// class, so the scan jumps to the next of them with memchr and fills the
// classes of everything it passed in one go. The result is the same as
// reading the text token by token with ScanToken4.
class RunScanner {
public:
    RunScanner(std::string_view text, CharClass* out) : text_(text), out_(out) {}

    CharClass Scan(CharClass state) {
        while (pos_ < text_.size()) {
            switch (state) {
            case CharClass::Text: state = TextRun(); break;
            case CharClass::Tag: state = TagRun(); break;
            case CharClass::Comment: state = CommentRun(); break;
            }
        }
        return state;
    }

private:
    // The next `byte` at or after the current position, or the end of the
    // text. The answer is kept, so that a search that ran far ahead is not
    // repeated for every short run before it.
    std::size_t Next(char byte, std::size_t& cached) {
        if (cached == kNotSearched || cached < pos_) {
            const void* found = std::memchr(text_.data() + pos_, byte, text_.size() - pos_);
            cached = found ? static_cast<std::size_t>(static_cast<const char*>(found) - text_.data())
                           : text_.size();
        }
        return cached;
    }

    void Fill(std::size_t end, CharClass cls) {
        if (out_) std::fill(out_ + pos_, out_ + end, cls);
        pos_ = end;
    }

    // At a "<": its token, a comment opener or the start of a tag.
    CharClass OpenAt(std::size_t lt) {
        Fill(lt, current_);
        if (text_.compare(lt, 4, "<!--") == 0) {
            Fill(lt + 4, CharClass::Comment);
            return CharClass::Comment;
        }
        Fill(lt + 1, CharClass::Tag);
        return CharClass::Tag;
    }

    CharClass TextRun() {
        current_ = CharClass::Text;
        const std::size_t lt = Next('<', nextLt_);
        if (lt == text_.size()) {
            Fill(lt, CharClass::Text);
            return CharClass::Text;
        }
        return OpenAt(lt);
    }

    CharClass TagRun() {
        current_ = CharClass::Tag;
        const std::size_t gt = Next('>', nextGt_);
        const std::size_t lt = Next('<', nextLt_);
        if (lt < gt) {
            if (text_.compare(lt, 4, "<!--") == 0) return OpenAt(lt);
            // Another "<" inside a tag stays tag.
            Fill(lt + 1, CharClass::Tag);
            return CharClass::Tag;
        }
        Fill(std::min(gt + 1, text_.size()), CharClass::Tag);
        return gt == text_.size() ? CharClass::Tag : CharClass::Text;
    }

    CharClass CommentRun() {
        const std::size_t close = text_.find("-->", pos_);
        if (close == std::string_view::npos) {
            Fill(text_.size(), CharClass::Comment);
            return CharClass::Comment;
        }
        Fill(close + 3, CharClass::Comment);
        return CharClass::Text;
    }

    static constexpr std::size_t kNotSearched = static_cast<std::size_t>(-1);

    std::string_view text_;
    CharClass* out_;
    std::size_t pos_ = 0;
    CharClass current_ = CharClass::Text;
    std::size_t nextLt_ = kNotSearched;
    std::size_t nextGt_ = kNotSearched;
};

} // namespace

CharClass ScanClasses(std::string_view text, CharClass start, CharClass* out) {
    return RunScanner(text, out).Scan(start);
}

CharClass ScanEndClass(std::string_view text, CharClass start) {
    return RunScanner(text, nullptr).Scan(start);
}

} // namespace qm
