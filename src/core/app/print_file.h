#pragma once

#include <string>
#include <string_view>

namespace qm {

// Printed pages keep at least this margin on every side, in millimetres.
inline constexpr double kMinimumPrintMarginMm = 15.0;

// The file that printing to a file proposes: the document's folder and name
// with ".pdf" in place of its extension ("/web/a.html" -> "/web/a.pdf"); an
// untitled document ("SansNom.html") goes to `untitledFolder`.
std::string PrintFileFor(std::string_view caption, std::string_view untitledFolder);

// The message of a print that failed: naming the file that could not be
// written when printing to one (`outputFile` not empty), else the document.
std::string PrintFailedMessage(std::string_view caption, std::string_view outputFile);

} // namespace qm
