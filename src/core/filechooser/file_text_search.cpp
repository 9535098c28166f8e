#include "filechooser/file_text_search.h"

#include "base/ansi_case.h"
#include "base/cp1252.h"
#include "text/text_search.h"
#include "base/unicode_letters.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace qm {

namespace {

using FoldTable = std::array<unsigned char, 256>;

const FoldTable& AnsiFold() {
    static const FoldTable table = [] {
        FoldTable t{};
        for (int b = 0; b < 256; ++b)
            t[static_cast<std::size_t>(b)] =
                static_cast<unsigned char>(AnsiUpperChar(static_cast<char>(b)));
        return t;
    }();
    return table;
}

// For text that is already folded.
const FoldTable& NoFold() {
    static const FoldTable table = [] {
        FoldTable t{};
        for (int b = 0; b < 256; ++b) t[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b);
        return t;
    }();
    return table;
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

constexpr std::size_t kBlockSize = 256 * 1024;

} // namespace

void FileTextSearcher::Needle::Prepare(const FoldTable& fold) {
    // Skips are kept in a byte, so a needle longer than 255 skips at most 255.
    const std::size_t m = folded.size();
    const auto longestSkip = static_cast<unsigned char>(std::min<std::size_t>(m, 255));
    skip.fill(longestSkip);
    for (int b = 0; b < 256; ++b) {
        const unsigned char f = fold[static_cast<std::size_t>(b)];
        for (std::size_t i = m - 1 - std::min<std::size_t>(m - 1, 254); i + 1 < m; ++i)
            if (static_cast<unsigned char>(folded[i]) == f)
                skip[static_cast<std::size_t>(b)] = static_cast<unsigned char>(m - 1 - i);
    }
}

std::size_t FileTextSearcher::Needle::Find(std::string_view bytes, std::size_t from,
                                          const FoldTable& fold) const {
    const std::size_t m = folded.size();
    if (m == 0) return from;
    const auto* hay = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* needle = reinterpret_cast<const unsigned char*>(folded.data());
    const unsigned char last = needle[m - 1];
    for (std::size_t pos = from; pos + m <= bytes.size();) {
        const unsigned char end = hay[pos + m - 1];
        if (fold[end] == last) {
            std::size_t j = m - 1;
            while (j > 0 && fold[hay[pos + j - 1]] == needle[j - 1]) --j;
            if (j == 0) return pos;
        }
        pos += skip[end];
    }
    return std::string_view::npos;
}

FileTextSearcher::FileTextSearcher(std::string_view text) {
    ansi_.folded = SearchFold(text, TextEncoding::Windows1252);
    utf8_.folded = SearchFold(ProgramTextIn(text, TextEncoding::Utf8), TextEncoding::Utf8);
    impossible_ = text.find_first_of("\r\n") != std::string_view::npos;
    // ASCII letters fold alike in both encodings, and no other byte folds
    // into ASCII, so a text that stays plain ASCII in UTF-8 ("&#955;" does
    // not) needs only the byte-folded pass.
    utf8NeedsOwnPass_ = !(IsAscii(utf8_.folded) && utf8_.folded == ansi_.folded);
    longest_ = std::max(ansi_.folded.size(), utf8_.folded.size());
    if (!ansi_.folded.empty()) ansi_.Prepare(AnsiFold());
    if (!utf8_.folded.empty()) utf8_.Prepare(NoFold());
    // Folding a whole UTF-8 block costs more than reading it; the longest
    // ASCII run of the text is looked for first, byte-folded, and only where
    // it appears is the text around it folded and compared.
    std::size_t runStart = 0;
    for (std::size_t i = 0; i <= utf8_.folded.size(); ++i) {
        if (i < utf8_.folded.size() && static_cast<unsigned char>(utf8_.folded[i]) < 0x80) continue;
        if (i - runStart > utf8Anchor_.folded.size()) {
            utf8Anchor_.folded = utf8_.folded.substr(runStart, i - runStart);
            anchorOffset_ = runStart;
        }
        runStart = i + 1;
    }
    if (!utf8Anchor_.folded.empty()) utf8Anchor_.Prepare(AnsiFold());
}

bool FileTextSearcher::FoundInBlock(std::string_view bytes) const {
    // The text holds no line break, so any match lies inside one line.
    if (ansi_.Find(bytes, 0, AnsiFold()) != std::string_view::npos) return true;
    return utf8NeedsOwnPass_ && FoundAsUtf8(bytes);
}

bool FileTextSearcher::FoundAsUtf8(std::string_view bytes) const {
    constexpr std::size_t kShortestAnchor = 3;
    if (utf8Anchor_.folded.size() < kShortestAnchor)
        return utf8_.Find(Utf8SearchFold(bytes), 0, NoFold()) != std::string_view::npos;
    // Folding keeps every character's length, so a match holding the run at
    // `at` begins exactly `anchorOffset_` bytes before it.
    const std::size_t m = utf8_.folded.size();
    for (std::size_t at = utf8Anchor_.Find(bytes, anchorOffset_, AnsiFold());
         at != std::string_view::npos; at = utf8Anchor_.Find(bytes, at + 1, AnsiFold())) {
        const std::size_t start = at - anchorOffset_;
        if (start + m <= bytes.size() && Utf8SearchFold(bytes.substr(start, m)) == utf8_.folded)
            return true;
    }
    return false;
}

FileTextSearcher::Result FileTextSearcher::SearchFile(const std::string& path) const {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                               &std::fclose);
    if (!file) return Result::Unreadable;
    if (ansi_.folded.empty()) return Result::Found;
    if (impossible_) return Result::NotFound;
    // Each block is searched with the end of the one before it in front, so
    // a match that straddles two blocks is seen whole.
    const std::size_t carry = longest_ - 1;
    std::vector<char> buffer(carry + kBlockSize);
    std::size_t kept = 0;
    for (;;) {
        const std::size_t got = std::fread(buffer.data() + kept, 1, kBlockSize, file.get());
        if (got == 0) break;
        const std::size_t filled = kept + got;
        if (FoundInBlock(std::string_view(buffer.data(), filled))) return Result::Found;
        kept = std::min(carry, filled);
        std::copy(buffer.begin() + static_cast<std::ptrdiff_t>(filled - kept),
                  buffer.begin() + static_cast<std::ptrdiff_t>(filled), buffer.begin());
    }
    return std::ferror(file.get()) ? Result::Unreadable : Result::NotFound;
}

} // namespace qm
