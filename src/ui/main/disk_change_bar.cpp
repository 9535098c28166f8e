/*
 * Shows a hidden strip with a label and three buttons; each button's click is forwarded as one of
 * the bar's own signals. ShowChange picks the text and chooses between the reload and save buttons
 * according to the kind of change. DiskChange::None hides the strip again.
 */
#include "main/disk_change_bar.h"

#include "base/frame_texts.h"
#include "platform/qt_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace qm::ui {

DiskChangeBar::DiskChangeBar(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("DiskChangeBar"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    // A fixed background with black text replaces the theme's colours for this bar only. Auto-fill
    // makes the frame actually paint it.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xff, 0xf4, 0xc2));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    text_ = new QLabel(this);
    reload_ = new QPushButton(ToQ("Recharger"), this);
    save_ = new QPushButton(ToQ("Enregistrer"), this);
    ignore_ = new QPushButton(ToQ("Ignorer"), this);
    reload_->setObjectName(QStringLiteral("DiskChangeReload"));
    save_->setObjectName(QStringLiteral("DiskChangeSave"));
    ignore_->setObjectName(QStringLiteral("DiskChangeIgnore"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 3, 6, 3);
    layout->addWidget(text_, 1);
    layout->addWidget(reload_);
    layout->addWidget(save_);
    layout->addWidget(ignore_);
    connect(reload_, &QPushButton::clicked, this, &DiskChangeBar::ReloadRequested);
    connect(save_, &QPushButton::clicked, this, &DiskChangeBar::SaveRequested);
    connect(ignore_, &QPushButton::clicked, this, &DiskChangeBar::IgnoreRequested);
    // The bar stays hidden until ShowChange is given a change other than None.
    hide();
}

void DiskChangeBar::ShowChange(DiskChange change) {
    if (change == DiskChange::None) {
        hide();
        return;
    }
    // Only Deleted shows "Enregistrer" and hides "Recharger". Any other value except None is shown
    // as a change.
    const bool deleted = change == DiskChange::Deleted;
    text_->setText(ToQ(deleted ? kDeletedOnDiskNotice : kChangedOnDiskNotice));
    reload_->setVisible(!deleted);
    save_->setVisible(deleted);
    show();
}

} // namespace qm::ui
