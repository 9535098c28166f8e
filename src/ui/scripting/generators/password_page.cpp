/*
 * Builds the password page: a document name field with a browse button. Browsing asks the services
 * for a copied document reference. A non-empty reference is split by PasswordModelForReference
 * into the document shown in the field and an extension kept in extension_. Model pairs the
 * field's current text with that stored extension, and Plan builds from it.
 */
#include "scripting/generators/password_page.h"

#include "platform/qt_text.h"
#include "generators/generator_kinds.h"
#include "scripting/generators/generator_widgets.h"
#include "scripting/generators/page_widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::ui {

PasswordPage::PasswordPage(const GeneratorServices& services, QWidget* parent)
    : GeneratorPage(parent), services_(services) {
    setObjectName(QStringLiteral("PasswordPage"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NewDescription(
        QStringLiteral("Ce script permet d'ins\u00e9rer un mot de passe (s\u00e9curit\u00e9 "
                       "minimum) dans votre document HTML."),
        this));
    auto* label = new QLabel(QStringLiteral("&Nom du document (mot de passe):"), this);
    DocumentEdit = new QLineEdit(this);
    DocumentEdit->setObjectName(QStringLiteral("DocumentEdit"));
    DocumentEdit->setMaxLength(kGeneratorTextLimit);
    // The minimum width is forty average characters of the field's own font.
    DocumentEdit->setMinimumWidth(DocumentEdit->fontMetrics().averageCharWidth() * 40);
    label->setBuddy(DocumentEdit);
    // WithBrowseButton fills browse, so it must run before the connect below uses the pointer.
    QPushButton* browse = nullptr;
    layout->addWidget(label);
    layout->addLayout(WithBrowseButton(DocumentEdit, browse, "BrowseBtn", this));
    layout->addStretch(1);

    connect(browse, &QPushButton::clicked, this, [this] {
        const std::string reference = services_.browseCopy(FileChooserMode::OpenDocument);
        // An empty reference leaves both the field and extension_ unchanged.
        if (reference.empty())
            return;
        const PasswordModel chosen = PasswordModelForReference(reference);
        DocumentEdit->setText(ToQ(chosen.document));
        extension_ = chosen.extension;
    });
}

PasswordModel PasswordPage::Model() const {
    // extension_ changes only when browsing, so a name typed by hand is paired with the extension
    // of the last browsed document.
    return {FromQ(DocumentEdit->text()), extension_};
}

GenerationPlan PasswordPage::Plan() {
    return PasswordPlan(Model());
}

} // namespace qm::ui
