/*
 * Finds and reads a page's BASE element, inserts one that names a folder, and builds the "file:"
 * address of a document's folder for it. Tag searches run on an upper-cased copy of the page, so
 * any letter case matches.
 */
#include "preview/page_base_address.h"

#include "preview/preview_files.h"
#include "base/ansi_case.h"
#include "text/attribute_readers.h"

#include <filesystem>

namespace qm {

namespace {

// Where the first BASE start tag begins, or npos.
std::size_t FindBaseTag(std::string_view upperPage) {
    for (std::size_t at = 0; (at = upperPage.find("<BASE", at)) != std::string_view::npos;
         at += 5) {
        const std::size_t after = at + 5;
        if (after == upperPage.size())
            return at;
        const char next = upperPage[after];
        // The tag name must end here, so "<BASEFONT" is passed over.
        if (next == '>' || next == ' ' || next == '\t' || next == '\r' || next == '\n' ||
            next == '/')
            return at;
    }
    return std::string_view::npos;
}

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '/';
}

} // namespace

std::string BaseAddressOf(std::string_view page) {
    const std::string upper = AnsiUpperCase(page);
    const std::size_t at = FindBaseTag(upper);
    if (at == std::string::npos)
        return {};
    const std::size_t end = page.find('>', at);
    // The HREF is read from this one tag only, up to its first '>' (or the page's end when the tag
    // is unclosed), so a later element's HREF is never taken.
    const std::string_view tag =
        page.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at + 1);
    return ReadAttrValue(" HREF=", tag, true);
}

std::string WithBaseAddress(std::string_view page, std::string_view folderUrl) {
    const std::string upper = AnsiUpperCase(page);
    if (FindBaseTag(upper) != std::string::npos)
        return std::string(page);
    std::size_t at = 0;
    const std::size_t first = upper.find_first_not_of(" \t\r\n");
    // For "<!DOCTYPE html><html>", the element goes after the first '>', giving "<!DOCTYPE
    // html><BASE HREF=\"...\"><html>"; an unclosed DOCTYPE leaves the element at the start.
    if (first != std::string::npos && upper.compare(first, 9, "<!DOCTYPE") == 0) {
        const std::size_t close = upper.find('>', first);
        if (close != std::string::npos)
            at = close + 1;
    }
    std::string out(page.substr(0, at));
    out += "<BASE HREF=\"";
    out += folderUrl;
    out += "\">";
    out += page.substr(at);
    return out;
}

std::string FolderAddressOf(const std::string& documentPath) {
    if (IsUntitledDocument(documentPath))
        return {};
    std::string folder = std::filesystem::path(documentPath).parent_path().generic_string();
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    static const char* const kHex = "0123456789ABCDEF";
    std::string address = "file://";
    for (const char c : folder) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte)) {
            address += c;
        } else {
            address += '%';
            address += kHex[byte >> 4];
            address += kHex[byte & 15];
        }
    }
    return address;
}

} // namespace qm
