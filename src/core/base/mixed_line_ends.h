#pragma once

#include <string>
#include <string_view>

namespace qm {

// True when a file's bytes hold more than one kind of line end (CR LF, a
// lone LF, a lone CR).
bool HasMixedLineEnds(std::string_view bytes);

// A file with mixed line ends saved again: `newBytes` (every line ended by
// CR LF) with the line ends the file had on the lines that are still there.
// Lines equal at the start and at the end of both texts keep their own line
// end; between them, when the edit kept the number of lines, each line keeps
// the end of the line it replaced; lines that were added get CR LF. Opened
// and saved without a change, such a file is therefore byte-identical, and
// an edit inside a line changes only the edited bytes.
std::string KeepMixedLineEnds(std::string_view oldBytes, std::string_view newBytes);

} // namespace qm
