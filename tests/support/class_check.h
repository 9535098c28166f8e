#pragma once

#include "editor/class_scanner.h"
#include "editor/edit_buffer.h"

#include <string>
#include <vector>

namespace qm::test {

// The classes as a string of digits (0 text, 1 tag, 2 comment), easy to
// read in a failing assertion.
inline std::string ClassDigits(const EditBuffer& buffer) {
    std::string digits;
    for (int i = 0; i < buffer.Length(); ++i)
        digits += static_cast<char>('0' + static_cast<int>(buffer.ClassAt(i)));
    return digits;
}

// What the whole-document converter gives for the buffer's text. The run
// scanner stands for the converter here because edits may leave a lone CR,
// which the RTF drops; whole_text_colouring_test holds the scanner and the
// direct load to the RTF round trip.
inline std::string ConverterDigits(const std::string& text) {
    std::vector<CharClass> classes(text.size());
    ScanClasses(text, CharClass::Text, classes.data());
    std::string digits;
    for (CharClass c : classes) digits += static_cast<char>('0' + static_cast<int>(c));
    return digits;
}

} // namespace qm::test
