#pragma once

#include "text/relative_path.h"

#include <string>
#include <vector>

namespace qm::test {

// The active document as the reference commands see it: its name, a scripted
// save chooser, and a record of what happened to it.
class FakeDocumentFolderHost : public DocumentFolderHost {
  public:
    explicit FakeDocumentFolderHost(std::string name) : name(std::move(name)) {}

    std::string DocumentName() const override { return name; }
    std::string ChooseSaveName(const std::string& preset) override {
        proposedNames.push_back(preset);
        return chosenSaveName;
    }
    bool SaveDocumentAs(const std::string& newName) override {
        if (!saveSucceeds)
            return false;
        name = newName;
        return true;
    }
    void ForgetDocumentFolder(const std::string& bareName) override {
        name = bareName;
        forgotten = true;
    }

    std::string name;
    std::string chosenSaveName; // empty: the chooser is cancelled
    bool saveSucceeds = true;
    std::vector<std::string> proposedNames;
    bool forgotten = false;
};

} // namespace qm::test
