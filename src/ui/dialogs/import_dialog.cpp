/*
 * Builds the import dialog: an explanation, a group of three radio buttons for where the imported
 * text goes, and a check box for turning line ends into breaks, with OK and Annuler buttons. The
 * caller runs it and then reads Place() and breaksBox.
 */
#include "dialogs/import_dialog.h"

#include "base/frame_texts.h"
#include "platform/qt_text.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qm::ui {

TImportFrm::TImportFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TImportFrm"));
    setWindowTitle(ToQ(kImportCaption));
    auto* label = new QLabel(ToQ(kImportExplanation), this);
    label->setWordWrap(true);
    auto* group = new QGroupBox(ToQ(kImportPlaceCaption), this);
    auto* groupLayout = new QVBoxLayout(group);
    // The array order is the index order Place() reports, so reordering these captions changes
    // what callers receive.
    const QString texts[3] = {ToQ(kImportAtCaret), ToQ(kImportAtStart), ToQ(kImportAtEnd)};
    for (int i = 0; i < 3; ++i) {
        places[i] = new QRadioButton(texts[i], group);
        groupLayout->addWidget(places[i]);
    }
    // The caret choice and the breaks box start checked, so OK without changes gives Place() 0
    // with breaks on.
    places[0]->setChecked(true);
    breaksBox = new QCheckBox(ToQ(kImportBreaksCheck), this);
    breaksBox->setChecked(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(group);
    layout->addWidget(breaksBox);
    layout->addWidget(buttons);
}

int TImportFrm::Place() const {
    for (int i = 0; i < 3; ++i)
        if (places[i]->isChecked()) return i;
    // If no button reports checked, the caret choice is returned, the same as the starting choice.
    return 0;
}

} // namespace qm::ui
