#pragma once

#include "text/cp1252.h"

#include <QString>

#include <string>
#include <string_view>

namespace qm::ui {

// Core strings are Windows-1252 bytes; Qt strings are Unicode.
inline QString ToQ(std::string_view cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

// Characters with no Windows-1252 byte become numeric character references.
inline std::string FromQ(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

// File system paths stay in the local 8-bit encoding of the system (UTF-8
// here), not in the documents' encoding.
inline QString PathToQ(const std::string& path) { return QString::fromStdString(path); }
inline std::string PathFromQ(const QString& path) { return path.toStdString(); }

} // namespace qm::ui
