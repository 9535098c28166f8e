/*
 * Shows the tip-of-the-day dialog. The tips are loaded from ref/astuces.ref in the program folder
 * and positioned at the stored number. The previous and next buttons move through them, and each
 * move refreshes the counter and the text through ShowTip. OK accepts the dialog; the caller then
 * reads the number to store and the check box.
 */
#include "dialogs/tip_dialog.h"

#include "platform/qt_text.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::ui {

TAstuceFrm::TAstuceFrm(const QString& programFolder, int storedNumber, bool showAtStart,
                       QWidget* parent)
    : QDialog(parent),
      tips_(LoadTips(PathFromQ(QDir(programFolder).filePath(QStringLiteral("ref/astuces.ref")))),
            storedNumber),
      counter_(new QLabel(this)), text_(new QLabel(this)),
      showAtStart_(new QCheckBox(ToQ(kTipShowAtStartCheck), this)) {
    setObjectName(QStringLiteral("TAstuceFrm"));
    setWindowTitle(ToQ(kTipCaption));
    // The heading is HTML-escaped before the bold tags are added, so characters such as < or & in
    // it show literally while the label renders as rich text.
    auto* heading = new QLabel(QStringLiteral("<b>") + ToQ(kTipHeading).toHtmlEscaped() +
                                   QStringLiteral("</b>"),
                               this);
    text_->setObjectName(QStringLiteral("TipText"));
    // Tips speak of tags ("<B>"): they are shown as written, never as markup.
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setMinimumSize(380, 90);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setFrameShape(QFrame::StyledPanel);
    text_->setMargin(8);
    counter_->setObjectName(QStringLiteral("TipCounter"));
    showAtStart_->setChecked(showAtStart);

    auto* previous = new QPushButton(ToQ(kTipPreviousButton), this);
    auto* next = new QPushButton(ToQ(kTipNextButton), this);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    // As the default button, OK is triggered by Enter.
    ok->setDefault(true);
    connect(previous, &QPushButton::clicked, this, [this] {
        tips_.Previous();
        ShowTip();
    });
    connect(next, &QPushButton::clicked, this, [this] {
        tips_.Next();
        ShowTip();
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->addWidget(heading);
    top->addStretch(1);
    top->addWidget(counter_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(showAtStart_);
    buttons->addStretch(1);
    buttons->addWidget(previous);
    buttons->addWidget(next);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // The stretch factor of 1 gives the tip text any extra height when the dialog is resized.
    layout->addWidget(text_, 1);
    layout->addLayout(buttons);
    // This first call fills both labels from the stored position before the dialog is shown.
    ShowTip();
}

bool TAstuceFrm::ShowAtStart() const { return showAtStart_->isChecked(); }

// Both labels are read from TipOfTheDay after each move, so they always match its current
// position.
void TAstuceFrm::ShowTip() {
    counter_->setText(ToQ(tips_.CounterText()));
    text_->setText(ToQ(tips_.Text()));
}

} // namespace qm::ui
