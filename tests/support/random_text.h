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

    // A text with CR LF line ends only.
    std::string Html(int length) {
        static const char* const kPieces[] = {"<!--", "-->", "<", ">", "<b>", "</b>", "<!-", "--"};
        std::string text;
        while (static_cast<int>(text.size()) < length) {
            const int pick = Below(10);
            if (pick < 2) text += kPieces[Below(8)];
            else if (pick < 3) text += "\r\n";
            else text += Char();
        }
        return text;
    }

    std::mt19937& Engine() { return engine_; }

private:
    std::mt19937 engine_;
};

} // namespace qm::test
