#pragma once

#include "base/document_encoding.h"

#include <string>
#include <vector>

namespace qm {

// The insertions of the last remembered command, replayed as one step by
// "Répéter dernière commande": the start texts and the end texts, pairwise,
// in the encoding of the document they were written into.
struct LastCommandList {
    std::vector<std::string> starts;
    std::vector<std::string> ends;
    TextEncoding encoding = TextEncoding::Windows1252;

    void Clear() {
        starts.clear();
        ends.clear();
    }
    bool Empty() const { return starts.empty(); }
    void Add(std::string start, std::string end, TextEncoding in) {
        encoding = in;
        starts.push_back(std::move(start));
        ends.push_back(std::move(end));
    }
};

} // namespace qm
