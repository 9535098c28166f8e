#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace qm {

// Whole-text checks run over documents of a hundred megabytes at every open,
// so they look at eight bytes at a time. Byte k of a word is the text's byte
// at offset k (the word is read in the machine's order, little-endian).
namespace byte_words {

constexpr bool kUsable = std::endian::native == std::endian::little;

constexpr std::uint64_t kLowBits = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

inline std::uint64_t Load(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// The high bit of every byte of `word` that equals `byte`, and no other bit.
inline std::uint64_t EqualMask(std::uint64_t word, unsigned char byte) {
    const std::uint64_t diff = word ^ (kLowBits * byte);
    return ~(((diff & ~kHighBits) + ~kHighBits) | diff) & kHighBits;
}

} // namespace byte_words

// True when no byte of `text` is 0x80 or above.
inline bool IsAscii(std::string_view text) {
    std::size_t i = 0;
    std::uint64_t high = 0;
    for (; i + 8 <= text.size(); i += 8)
        high |= byte_words::Load(text.data() + i);
    for (; i < text.size(); ++i)
        high |= static_cast<unsigned char>(text[i]);
    return (high & byte_words::kHighBits) == 0;
}

} // namespace qm
