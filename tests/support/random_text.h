#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace qm::test {

// Seeded random texts from a small alphabet rich in comment and tag marks,
// so that random edits form and break "<!--", "-->", "<" and ">" often.
class RandomText {
public:
    explicit RandomText(std::uint32_t seed) : engine_(seed) {}

    int Below(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    bool Chance(int percent) { return Below(100) < percent; }

    char Char() {
        static const char kAlphabet[] = "<<>>!!----ab \t{}\\\xe9";
        return kAlphabet[Below(sizeof kAlphabet - 1)];
    }

    // With `utf8` on, characters come as UTF-8 and many take several bytes
    // (accents, Greek, CJK, an emoji); otherwise one Windows-1252 byte.
    bool utf8 = false;
    std::string Character() {
        const char c = Char();
        if (!utf8 || c != '\xe9') return std::string(1, c);
        static const char* const kWide[] = {"\xc3\xa9", "\xc3\x89", "\xce\xb1", "\xe4\xb8\xad",
                                            "\xf0\x9f\x98\x80", "\xe2\x82\xac"};
        return kWide[Below(6)];
    }

    // A text with CR LF line ends only.
    std::string Html(int length) {
        static const char* const kPieces[] = {"<!--", "-->", "<", ">", "<b>", "</b>", "<!-", "--"};
        std::string text;
        while (static_cast<int>(text.size()) < length) {
            const int pick = Below(10);
            if (pick < 2) text += kPieces[Below(8)];
            else if (pick < 3) text += "\r\n";
            else text += Character();
        }
        return text;
    }

    std::mt19937& Engine() { return engine_; }

private:
    std::mt19937 engine_;
};

} // namespace qm::test
