/*
 * Wraps Qt's clipboard and keeps whether it holds text in hasText_, refreshed on construction, on
 * every dataChanged signal and after SetText. GetText and SetText go to the system clipboard each
 * time.
 */
#include "platform/qt_clipboard.h"

#include "platform/qt_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace qm::ui {

QtClipboard::QtClipboard() {
    Refresh();
    changed_ = QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged,
                                [this] { Refresh(); });
}

// Disconnected here because the connection's lambda captures this.
QtClipboard::~QtClipboard() { QObject::disconnect(changed_); }

void QtClipboard::Refresh() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    hasText_ = data && data->hasText();
}

bool QtClipboard::HasText() const { return hasText_; }

std::string QtClipboard::GetText() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

void QtClipboard::SetText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    Refresh();
}

} // namespace qm::ui
