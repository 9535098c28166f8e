/*
 * Builds a modal form with four length-limited line edits for title, description, author and
 * keywords, plus OK and "Annuler" buttons. The dialog stores nothing itself; after exec the caller
 * reads Edit1 to Edit4 directly.
 */
#include "dialogs/head_fields_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::ui {

TEtiquetteFrm::TEtiquetteFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TEtiquetteFrm"));
    setWindowTitle(QStringLiteral("Propriétés de la tête du document"));
    // Each edit gets an object name, a maximum length and a minimum width of 360 so long values
    // stay readable.
    auto makeEdit = [this](const char* name, int maxLength) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setMaxLength(maxLength);
        edit->setMinimumWidth(360);
        return edit;
    };
    Edit1 = makeEdit("Edit1", 256);
    Edit2 = makeEdit("Edit2", 512);
    Edit3 = makeEdit("Edit3", 256);
    Edit4 = makeEdit("Edit4", 512);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Titre:"), Edit1);
    form->addRow(QStringLiteral("Description:"), Edit2);
    form->addRow(QStringLiteral("Auteur:"), Edit3);
    form->addRow(QStringLiteral("Mots clés:"), Edit4);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Only Cancel is relabelled; OK keeps its standard text.
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

} // namespace qm::ui
