#include "platform/qt_clipboard.h"

#include "platform/qt_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace qm::ui {

bool QtClipboard::HasText() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

std::string QtClipboard::GetText() const { return FromQ(QGuiApplication::clipboard()->text()); }

void QtClipboard::SetText(const std::string& text) {
    QGuiApplication::clipboard()->setText(ToQ(text));
}

} // namespace qm::ui
