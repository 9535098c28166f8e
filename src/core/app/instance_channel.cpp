/*
 * Builds the channel name and the hand-over message, and reads that message bit by bit on the
 * receiving side. HandOverReader::Add keeps the bytes in pending_ and cuts out each NUL-ended
 * name. It counts each name against the limit and gives it to TakeName, which keeps only
 * acceptable names. The first empty name completes the message, and once the reader is Complete or
 * Refused it ignores any further bytes.
 */
#include "app/instance_channel.h"

#include <algorithm>

namespace qm {

std::string InstanceChannelName(unsigned long userId, std::string_view waylandDisplay,
                                std::string_view x11Display) {
    const std::string_view display = !waylandDisplay.empty() ? waylandDisplay : x11Display;
    std::string name = "instance-" + std::to_string(userId) + "-";
    // Only the first 64 bytes of the display count; with user 1000 and X display ":0", the name is
    // "instance-1000-_0".
    for (const char c : display.substr(0, 64)) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '-';
        name += plain ? c : '_';
    }
    return name;
}

std::string EncodeHandOver(const std::vector<std::string>& files) {
    std::string message;
    for (const std::string& file : files) {
        message += file;
        message += '\0';
    }
    message += '\0';
    return message;
}

void HandOverReader::TakeName(std::string_view name) {
    const bool control = std::any_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
    if (name.size() <= kMaxHandedNameBytes && !control && name.front() == '/')
        files_.emplace_back(name);
}

HandOverReader::State HandOverReader::Add(std::string_view bytes) {
    if (state_ != State::Incomplete)
        return state_;
    received_ += bytes.size();
    // received_ counts every byte since the start, so the limit holds for the whole message
    // however it is split across calls.
    if (received_ > kMaxHandOverBytes) {
        files_.clear();
        return state_ = State::Refused;
    }
    pending_ += bytes;
    std::size_t start = 0;
    for (std::size_t end; (end = pending_.find('\0', start)) != std::string::npos;
         start = end + 1) {
        if (end == start) { // the empty name ends the message
            pending_.clear();
            return state_ = State::Complete;
        }
        if (++names_ > kMaxHandedNames) {
            files_.clear();
            return state_ = State::Refused;
        }
        TakeName(std::string_view(pending_).substr(start, end - start));
    }
    // Drops the names already read; a name cut off by the end of this chunk stays here until the
    // next call completes it.
    pending_.erase(0, start);
    return state_;
}

} // namespace qm
