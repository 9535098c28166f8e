/*
 * Checks two pieces of printing: how the PDF path is derived from a document caption and a
 * fallback folder, and which failure message names the output file or the document.
 */
#include "app/print_file.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(PrintFile, DocumentFolderAndNameWithPdf) {
    struct Case {
        const char* caption;
        const char* expected;
    };
    const Case cases[] = {
        {"/home/anne/web/a.html", "/home/anne/web/a.pdf"},
        {"/web/page.v2.htm", "/web/page.v2.pdf"},
        {"/web/readme", "/web/readme.pdf"},
        {"C:\\web\\index.html", "C:\\web\\index.pdf"},
        {"/index.html", "/index.pdf"},
        {"SansNom.html", "/home/anne/SansNom.pdf"}, // untitled: the given folder
    };
    // The PDF path keeps the caption's folder and replaces its extension, or adds .pdf when there
    // is none. A caption with no folder takes the given folder, and with an empty folder it stays
    // bare.
    for (const Case& c : cases)
        EXPECT_EQ(PrintFileFor(c.caption, "/home/anne"), c.expected) << c.caption;
    EXPECT_EQ(PrintFileFor("SansNom.html", ""), "SansNom.pdf");
}

TEST(PrintFile, FailureNamesTheFileOrTheDocument) {
    EXPECT_EQ(PrintFailedMessage("/web/a.html", "/gone/a.pdf"),
              "Impossible d'\xe9" "crire le fichier [/gone/a.pdf]: v\xe9rifiez que son dossier "
              "existe et que vous pouvez y \xe9" "crire.");
    // An empty output path switches to the message that names the document instead of the file.
    EXPECT_EQ(PrintFailedMessage("/web/a.html", ""),
              "L'impression du document [/web/a.html] a \xe9" "chou\xe9.");
}

} // namespace
} // namespace qm
