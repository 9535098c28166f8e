#pragma once

#include <algorithm>

#include "platform/colour_chooser.h"
#include "platform/project_state.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace qm::test {

// Hands out the queued colours in turn (none queued: the user cancels) and
// keeps the preset of every opening.
class FakeColourChooser : public ColourChooser {
public:
    std::optional<ColourValue> ChooseColour(std::optional<ColourValue> preset) override {
        presets.push_back(preset);
        if (answers.empty()) return std::nullopt;
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<std::optional<ColourValue>> answers;
    std::vector<std::optional<ColourValue>> presets;
};

// An open project whose open documents are the listed paths.
class FakeProject : public ProjectState {
public:
    bool IsOpen() const override { return true; }
    std::string MasterFile() const override { return paths.empty() ? std::string() : paths[0]; }
    std::vector<std::string> OpenDocumentPaths() const override { return paths; }
    int FileCount() const override { return static_cast<int>(files.size()); }
    bool Contains(const std::string& path) const override {
        return std::find(files.begin(), files.end(), path) != files.end();
    }
    std::vector<std::string> paths;
    std::vector<std::string> files; // every file the project lists
};

} // namespace qm::test
