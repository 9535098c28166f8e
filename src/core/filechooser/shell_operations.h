#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class Prompt;

std::string_view NewFolderName(); // "Nouveau Dossier"

// Creates "Nouveau Dossier" in the parent folder and returns its path. An
// empty or missing parent is no place for a folder ("Vous ne pouvez créer un
// dossier ici."); a failed creation, an existing one included, reports
// "Impossible de créer le dossier " and the path.
std::optional<std::string> CreateNewFolder(const std::string& parentFolder, Prompt& prompt);

// F2, and the name box of a new folder: renames the item at `path` within
// its folder and returns its new path (the same path when the name did not
// change). An empty name, one holding a separator or one of the characters
// \ / : * ? " < > |, a name already taken and a failure of the file system
// are reported and give nothing.
std::optional<std::string> RenameItem(const std::string& path, std::string_view newName,
                                      Prompt& prompt);

// The question asked before Shift+Delete removes items for good.
std::string DeleteForGoodQuestion(int count);

// Shift+Delete: asks first, naming how many items go; on Yes removes each
// item (folders with their content) without the recycle bin. Failures are
// reported one by one; returns how many items were removed. Nothing selected
// asks nothing.
int DeleteForGood(const std::vector<std::string>& paths, Prompt& prompt);

} // namespace qm
