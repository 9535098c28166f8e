#include "display/frameset_reader.h"

#include "base/ansi_case.h"
#include "text/attribute_readers.h"

#include <algorithm>

namespace qm::ui {

namespace {

// Tag text from `start` to its ">" with line breaks and tabs as blanks, so
// that an attribute at the start of a line is found like any other.
std::string TagAt(std::string_view html, std::size_t start) {
    const std::size_t end = html.find('>', start);
    std::string tag(html.substr(start, end == std::string_view::npos ? end : end - start + 1));
    std::replace_if(
        tag.begin(), tag.end(), [](char c) { return c == '\r' || c == '\n' || c == '\t'; }, ' ');
    return tag;
}

bool IsNameEnd(char c) {
    return c == ' ' || c == '>' || c == '\r' || c == '\n' || c == '\t' || c == '/';
}

} // namespace

FramesetPage ReadFramesetPage(std::string_view html) {
    FramesetPage page;
    const std::string upper = AnsiUpperCase(html);
    const std::size_t frameset = upper.find("<FRAMESET");
    if (frameset == std::string::npos)
        return page;
    page.isFrameset = true;
    const std::string outer = TagAt(html, frameset);
    page.stacked = ReadAttrNumber(" ROWS=", outer) >= 0 && ReadAttrNumber(" COLS=", outer) < 0;
    for (std::size_t at = upper.find("<FRAME", frameset); at != std::string::npos;
         at = upper.find("<FRAME", at + 6)) {
        const std::size_t after = at + 6;
        if (after >= upper.size() || !IsNameEnd(upper[after]))
            continue; // <FRAMESET
        page.frames.push_back(ReadAttrValue(" SRC=", TagAt(html, at), false));
    }
    return page;
}

} // namespace qm::ui
