/*
 * Helpers for the media dialogs' number boxes. NewNumberBox makes a named SpinTextBox with its
 * starting text, AddNumberRow lays it out with a caption and an optional note, and the two
 * correction functions attach a NumberRule that rewrites the text either on each edit or when
 * focus enters or leaves.
 */
#include "dialogs/media/media_fields.h"

#include "platform/qt_text.h"
#include "widgets/spin_text_box.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace qm::ui {

namespace {

void Correct(SpinTextBox* box, const NumberRule& rule) {
    const QString corrected = ToQ(rule(FromQ(box->Text())));
    // The text is set only when the rule changes it, so an entry already in form is left
    // untouched.
    if (corrected != box->Text())
        box->SetText(corrected);
}

// Applies a rule when its box gains or loses the focus.
class FocusCorrection : public QObject {
  public:
    // Parented to the box, so the filter is destroyed with it.
    FocusCorrection(SpinTextBox* box, NumberRule rule)
        : QObject(box), box_(box), rule_(std::move(rule)) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            Correct(box_, rule_);
        // Returning false lets the box still receive the focus event.
        return false;
    }

  private:
    SpinTextBox* box_;
    NumberRule rule_;
};

} // namespace

SpinTextBox* NewNumberBox(QWidget* parent, const char* name, int minimum, int maximum, int length,
                          const std::string& text) {
    auto* box = new SpinTextBox(minimum, maximum, length, parent);
    box->setObjectName(QLatin1String(name));
    box->SetText(ToQ(text));
    return box;
}

void CorrectWhileTyping(SpinTextBox* box, NumberRule rule) {
    // The box is the connection's context, so the rule stops with the box.
    QObject::connect(box, &SpinTextBox::TextEdited, box,
                     [box, rule = std::move(rule)] { Correct(box, rule); });
}

void CorrectOnEnterAndLeave(SpinTextBox* box, NumberRule rule) {
    box->installEventFilter(new FocusCorrection(box, std::move(rule)));
}

void AddNumberRow(QFormLayout* form, const QString& label, SpinTextBox* box, const QString& note) {
    auto* row = new QHBoxLayout;
    row->addWidget(box);
    if (!note.isEmpty())
        row->addWidget(new QLabel(note, box->parentWidget()));
    row->addStretch(1);
    auto* caption = new QLabel(label, box->parentWidget());
    caption->setBuddy(box);
    // The buddy lets the caption's & key move focus to the box.
    form->addRow(caption, row);
}

} // namespace qm::ui
