#pragma once

#include "base/document_encoding.h"
#include "base/utf8.h"

#include <QString>
#include <QStringList>

#include <span>
#include <string>
#include <string_view>

namespace qm::ui {

// Core strings are program text: Windows-1252 bytes, with "&#N;" for a
// character that has no byte; Qt strings are Unicode. ToQ shows such a
// reference as its character and FromQ writes it back, so that
// FromQ(ToQ(text)) == text for every text (docs/architecture.md).
inline QString ToQ(std::string_view programText) {
    return QString::fromStdString(ProgramTextIn(programText, TextEncoding::Utf8));
}

// A list of captions (program text), in order.
inline QStringList ToQList(std::span<const std::string_view> captions) {
    QStringList list;
    for (std::string_view caption : captions)
        list.append(ToQ(caption));
    return list;
}

// Characters with no Windows-1252 byte become numeric character references.
inline std::string FromQ(const QString& text) {
    return ConvertEncoding(text.toStdString(), TextEncoding::Utf8, TextEncoding::Windows1252);
}

// A document's own text (in its encoding) as the screen shows it: every
// byte as its character, references left as written.
inline QString DocumentTextToQ(std::string_view text, TextEncoding encoding) {
    return QString::fromStdString(ConvertEncoding(text, encoding, TextEncoding::Utf8));
}

// File system paths stay in the local 8-bit encoding of the system (UTF-8
// here), not in the documents' encoding. A name whose bytes are not UTF-8
// shows them as Windows-1252 characters rather than as replacement marks.
inline QString PathToQ(std::string_view path) {
    if (!CheckUtf8(path).valid) return ToQ(PathForMessage(path));
    return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}
inline std::string PathFromQ(const QString& path) { return path.toStdString(); }

} // namespace qm::ui
