#pragma once

#include <string>
#include <string_view>

namespace qm {

class Prompt;

// Question 75, asked when a dialog's source field names a file that is not
// there.
extern const char* const kMissingSourceQuestion;

// The file a source field names (the field's program text, the path in the
// file system's UTF-8): a relative reference taken from the folder
// of `documentName` (a full path, or a bare name for a document never saved,
// in which case the reference is taken as it is), without its "#" or "?"
// part. Empty for a reference that names no file.
std::string SourceFilePath(std::string_view documentName, std::string_view reference);

// Whether the file a source field names exists. A relative reference is
// taken from the folder of `documentName` (a full path, or a bare name for
// a document never saved, in which case the reference is taken as it is).
bool SourceFileExists(std::string_view documentName, std::string_view reference);

// Whether `reference` starts with an address scheme ("http:", "mailto:",
// "news:"...): two or more characters before the first ":", so that a
// drive letter is not taken for one.
bool HasAddressScheme(std::string_view reference);

// True when the dialog may go on with `reference`: the file exists, or the
// user answered Yes to question 75. An empty reference, or an address with a
// scheme, names no file here and goes on without a question.
bool ConfirmSourceFile(Prompt& prompt, std::string_view documentName, std::string_view reference);

} // namespace qm
