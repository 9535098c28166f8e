#pragma once

// The text a shipped library script brings into a document, read from the
// source tree's data folder, so that generator tests compare against the
// file itself rather than a copy of it.

#include "editor/document_file.h"

#include <string>

namespace qm::test {

inline std::string ShippedScript(const std::string& name) {
    const auto file =
        ReadDocumentFile(std::string(QM_SOURCE_DATA_DIR) + "/scripts/jscript/" + name);
    return file ? file->text : "(missing " + name + ")";
}

} // namespace qm::test
