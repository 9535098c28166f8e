#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The single-instance hand-over: a second copy of the program sends its
// file names to the running copy of the same user on the same display.

// The channel's name: one per user and per display, so that a copy started
// on another display (or by another user) opens its own window. The Wayland
// display wins over the X display when both are set; characters that could
// not stand in a file name become "_".
std::string InstanceChannelName(unsigned long userId, std::string_view waylandDisplay,
                                std::string_view x11Display);

// What the running copy accepts in one hand-over.
inline constexpr std::size_t kMaxHandedNames = 1000;
inline constexpr std::size_t kMaxHandedNameBytes = 4096;
inline constexpr std::size_t kMaxHandOverBytes = 1 << 20;

// The message: every name followed by a NUL byte, then one more NUL.
std::string EncodeHandOver(const std::vector<std::string>& files);

// Reads a message as it arrives. A message larger than kMaxHandOverBytes or
// with more than kMaxHandedNames names is refused as a whole (the sender
// is cut off); a single name that is too long, is not an absolute path or
// holds a control character (a line break) is dropped.
class HandOverReader {
  public:
    enum class State { Incomplete, Complete, Refused };

    State Add(std::string_view bytes);
    State Current() const { return state_; }
    const std::vector<std::string>& Files() const { return files_; }

  private:
    void TakeName(std::string_view name);

    std::string pending_;
    std::size_t received_ = 0;
    std::size_t names_ = 0;
    std::vector<std::string> files_;
    State state_ = State::Incomplete;
};

} // namespace qm
