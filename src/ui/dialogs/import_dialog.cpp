#include "dialogs/import_dialog.h"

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
    setWindowTitle(QStringLiteral("Importer fichier"));
    auto* label = new QLabel(QStringLiteral("L'importation d'un fichier vous permet de concatener "
                                            "un fichier externe à votre présent fichier."),
                             this);
    label->setWordWrap(true);
    auto* group = new QGroupBox(QStringLiteral("INSERTION"), this);
    auto* groupLayout = new QVBoxLayout(group);
    const QString texts[3] = {QStringLiteral("A la position du curseur"),
                              QStringLiteral("Au début du fichier"),
                              QStringLiteral("A la fin du fichier")};
    for (int i = 0; i < 3; ++i) {
        places[i] = new QRadioButton(texts[i], group);
        groupLayout->addWidget(places[i]);
    }
    places[0]->setChecked(true);
    breaksBox = new QCheckBox(QStringLiteral("Changer retour chariot en <BR> pour fichier .txt"), this);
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
    return 0;
}

} // namespace qm::ui
