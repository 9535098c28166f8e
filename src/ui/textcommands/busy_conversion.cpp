/*
 * Wraps another Progress and, between Begin and End, marks the window busy and filters
 * application-wide events to swallow user input and refuse close requests. Begin, Step and End
 * forward to the inner progress when there is one. Release undoes the busy state, from End or from
 * the destructor.
 */
#include "textcommands/busy_conversion.h"

#include <QCoreApplication>
#include <QEvent>

namespace qm::ui {

BusyConversion::BusyConversion(Progress* inner, std::function<void(bool)> setBusy)
    : inner_(inner), setBusy_(std::move(setBusy)) {}

BusyConversion::~BusyConversion() {
    Release();
}

void BusyConversion::Begin(const std::string& caption, long long total) {
    // Only the first Begin sets busy and installs the filter; later Begins just forward to the
    // inner progress.
    if (!busy_) {
        busy_ = true;
        setBusy_(true);
        QCoreApplication::instance()->installEventFilter(this);
    }
    if (inner_)
        inner_->Begin(caption, total);
}

bool BusyConversion::Step(long long position) {
    // Without an inner progress every step returns true.
    return inner_ ? inner_->Step(position) : true;
}

void BusyConversion::End() {
    if (inner_)
        inner_->End();
    Release();
}

void BusyConversion::Release() {
    if (!busy_)
        return;
    busy_ = false;
    QCoreApplication::instance()->removeEventFilter(this);
    setBusy_(false);
}

bool BusyConversion::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Drop:
    case QEvent::InputMethod:
        return true;
    case QEvent::Close:
        // The close event is ignored and filtered out, so windows stay open until the conversion
        // ends.
        event->ignore();
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace qm::ui
