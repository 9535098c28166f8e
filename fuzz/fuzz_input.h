#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace qm::fuzz {

// The fuzzer's bytes as text.
inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Takes the part of `rest` before the first NUL (all of it when there is
// none) and leaves the remainder in `rest`; lets one input carry several
// strings, such as a key and a tag.
inline std::string_view TakeField(std::string_view& rest) {
    const std::size_t nul = rest.find('\0');
    const std::string_view field = rest.substr(0, nul);
    rest = nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);
    return field;
}

// Stops the run with a finding when a property does not hold.
inline void Require(bool holds) {
    if (!holds)
        std::abort();
}

} // namespace qm::fuzz
