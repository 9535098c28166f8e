#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm {

class EditorDocument;
class Progress;
class Prompt;

// Squeezes the white space outside tags and braces blocks: a run of blanks,
// CRs and LFs becomes one blank, except that every LF after the run's first
// character adds a blank of its own (so "a \r\nb" keeps two blanks). Inside
// "<" .. ">" and "{" .. "}" every character is copied as it is. Progress,
// when given, is stepped with the byte position every few kilobytes;
// nothing when it asked to stop.
std::optional<std::string> CompactMarkup(std::string_view text, Progress* progress = nullptr);

// The text without its tags: everything from a "<" to the first ">" after
// it goes (comments included); an unclosed "<" and what follows it stay.
std::string StripTags(std::string_view text);

// "Compacter balises": the irreversibility question, then the compaction of
// the whole document as one undo step (also when nothing changed) and the
// closing message. False when the user declined or the progress stopped.
bool RunCompaction(EditorDocument& doc, Prompt& prompt, Progress* progress);

// "Supprimer balises": on the selection, or after a question on the whole
// document when nothing but blanks is selected. True when the text changed.
bool RunTagRemoval(EditorDocument& doc, Prompt& prompt);

} // namespace qm
