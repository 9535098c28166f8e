#pragma once

#include <QLabel>

namespace qm::ui {

// The status bar's one-line notice over a document with a very long line
// shown wrapped: word wrap lays the whole line out at every key, so the
// notice offers, as a link, to keep wrap off for that document only.
class LongLineNotice : public QLabel {
    Q_OBJECT
  public:
    explicit LongLineNotice(QWidget* parent);

  Q_SIGNALS:
    // The user asked for wrap off in the active document.
    void WrapOffChosen();
};

} // namespace qm::ui
