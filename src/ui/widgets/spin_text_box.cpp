/*
 * Turns QAbstractSpinBox into a free-text field. validate accepts any input. stepBy reads the
 * integer before an optional trailing "%", adds the steps, clamps the result to [minimum_,
 * maximum_] and writes it back with the "%". TextEdited is emitted both for user edits and after
 * each step.
 */
#include "widgets/spin_text_box.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>

namespace qm::ui {

SpinTextBox::SpinTextBox(int minimum, int maximum, int maxLength, QWidget* parent)
    : QAbstractSpinBox(parent), minimum_(minimum), maximum_(maximum) {
    lineEdit()->setMaxLength(maxLength);
    // The box keeps what the user typed, even a value it cannot step.
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    connect(lineEdit(), &QLineEdit::textEdited, this, &SpinTextBox::TextEdited);
}

QString SpinTextBox::Text() const {
    return lineEdit()->text();
}

void SpinTextBox::SetText(const QString& text) {
    lineEdit()->setText(text);
}

void SpinTextBox::SetRange(int minimum, int maximum, int maxLength) {
    minimum_ = minimum;
    maximum_ = maximum;
    lineEdit()->setMaxLength(maxLength);
    updateGeometry();
}

void SpinTextBox::stepBy(int steps) {
    QString text = Text().trimmed();
    const bool percent = text.endsWith(QLatin1Char('%'));
    if (percent)
        text.chop(1);
    bool ok = false;
    const int value = text.toInt(&ok);
    // Text that does not parse counts as 0: "abc" stepped up once with range [1, 100] becomes 1,
    // and "50%" stepped by -3 becomes "47%". std::clamp needs minimum_ <= maximum_, both here and
    // after SetRange.
    const int next = std::clamp((ok ? value : 0) + steps, minimum_, maximum_);
    SetText(QString::number(next) + (percent ? QStringLiteral("%") : QString()));
    // Setting the text in code does not emit QLineEdit::textEdited, so the step is reported here
    // by hand.
    Q_EMIT TextEdited(Text());
}

QSize SpinTextBox::sizeHint() const {
    ensurePolished();
    const QFontMetrics metrics(font());
    // Leaves room for maxLength characters plus one, with at least three. A maxLength of 5 gives
    // six widths of "0" plus 8 pixels, before the style adds the arrows and the frame.
    const int digits = std::max(lineEdit()->maxLength(), 2) + 1;
    const QSize text(metrics.horizontalAdvance(QLatin1Char('0')) * digits + 8,
                     lineEdit()->sizeHint().height());
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, text, this);
}

QValidator::State SpinTextBox::validate(QString&, int&) const {
    // Every input is Acceptable, so the base class never rejects or corrects typed text.
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled SpinTextBox::stepEnabled() const {
    // The arrows stay enabled at the ends of the range; stepBy clamps instead.
    return isReadOnly() ? StepNone : (StepUpEnabled | StepDownEnabled);
}

} // namespace qm::ui
