/*
 * Builds the frame shared by the element dialogs: a body layout that subclasses fill, then a
 * button row whose OK runs the virtual AcceptFields before closing. The help window is made on the
 * first "&Aide" press, owned by the dialog, and reused on later presses.
 */
#include "dialogs/element_dialog.h"

#include "app/help_topics.h"
#include "help/help_viewer.h"
#include "platform/qt_text.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::ui {

ElementDialog::ElementDialog(const QString& title, std::string helpTopic, bool withScript,
                             QString programFolder, QWidget* parent)
    : QDialog(parent), helpTopic_(std::move(helpTopic)), programFolder_(std::move(programFolder)) {
    setWindowTitle(title);
    auto* outer = new QVBoxLayout(this);
    body_ = new QVBoxLayout;
    // Stretch factor 1 gives the body all spare height, so the button row stays at the bottom.
    outer->addLayout(body_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    OkBtn->setDefault(true);
    AnnulerBtn = new QPushButton(QStringLiteral("Annuler"), this);
    AnnulerBtn->setObjectName(QStringLiteral("AnnulerBtn"));
    buttons->addWidget(OkBtn);
    buttons->addWidget(AnnulerBtn);
    if (withScript) {
        ScriptBtn = new QPushButton(QStringLiteral("&Script"), this);
        ScriptBtn->setObjectName(QStringLiteral("ScriptBtn"));
        buttons->addWidget(ScriptBtn);
        connect(ScriptBtn, &QPushButton::clicked, this, &ElementDialog::ScriptRequested);
    }
    AideBtn = new QPushButton(QStringLiteral("&Aide"), this);
    AideBtn->setObjectName(QStringLiteral("AideBtn"));
    buttons->addWidget(AideBtn);
    outer->addLayout(buttons);

    // OK closes only when AcceptFields returns true; the base version always does, so a dialog
    // without checks closes at once.
    connect(OkBtn, &QPushButton::clicked, this, [this] {
        if (AcceptFields())
            accept();
    });
    connect(AnnulerBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(AideBtn, &QPushButton::clicked, this, [this] { AideBtnClick(); });
}

void ElementDialog::AideBtnClick() {
    if (!help_)
        help_ = new HelpViewer(programFolder_, this);
    // The topic is read at each press, so a topic changed through SetHelpTopic shows on the next
    // press.
    help_->Show(ResolveHelpPage(DialogHelp(helpTopic_), PathFromQ(programFolder_)));
}

} // namespace qm::ui
