#pragma once

class QEvent;

namespace qm::ui {

// True for a press of Return or Enter. A field that acts on Enter itself
// (adds a value, applies a coordinate) filters these presses so that they
// do not also reach the dialog's default "OK" button.
bool IsEnterPress(const QEvent* event);

// True for a press of Backspace or Delete, which clears a list's choice.
bool IsClearPress(const QEvent* event);

} // namespace qm::ui
