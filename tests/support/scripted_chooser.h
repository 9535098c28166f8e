#pragma once

#include "platform/file_chooser.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace qm::test {

// Hands out the queued file lists in turn (none queued: cancelled) and
// records each mode and proposed name it was opened with.
class ScriptedFileChooser : public FileChooser {
  public:
    ChooserResult Choose(FileChooserMode mode, const std::string& preset) override {
        calls.emplace_back(mode, preset);
        if (results.empty())
            return {};
        ChooserResult result{results.front(), {}};
        results.pop_front();
        if (!sizeTexts.empty()) {
            result.sizeText = sizeTexts.front();
            sizeTexts.pop_front();
        }
        return result;
    }
    std::deque<std::vector<std::string>> results;
    // The picture sizes ("WxH") handed out with the results, in turn.
    std::deque<std::string> sizeTexts;
    std::vector<std::pair<FileChooserMode, std::string>> calls;
};

} // namespace qm::test
