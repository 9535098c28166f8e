#pragma once

#include <QAbstractSpinBox>

namespace qm::ui {

// A text field with up and down arrows, as the element dialogs' number
// boxes are: the text is the field's value as typed (it may be empty, or
// "50%"), limited in length, and the arrows step its leading number inside
// [minimum, maximum], keeping a "%" after it. What an unreadable entry
// becomes is the dialog's rule, not the box's.
class SpinTextBox : public QAbstractSpinBox {
    Q_OBJECT
  public:
    SpinTextBox(int minimum, int maximum, int maxLength, QWidget* parent = nullptr);

    QString Text() const;
    void SetText(const QString& text);
    // A box whose range follows another field (a "%" box beside it).
    void SetRange(int minimum, int maximum, int maxLength);

    void stepBy(int steps) override;
    // Wide enough for the longest text the box takes.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    QValidator::State validate(QString& input, int& pos) const override;

  Q_SIGNALS:
    void TextEdited(const QString& text);

  protected:
    StepEnabled stepEnabled() const override;

  private:
    int minimum_;
    int maximum_;
};

} // namespace qm::ui
