#pragma once

#include "scripting/generators/generator_page.h"
#include "generators/password.h"

class QLineEdit;

namespace qm::ui {

// The password's page ("Mot de passe"): the document the password opens,
// chosen with the file chooser and always copied beside the page; the field
// shows its name without the extension, which is kept aside for the script.
class PasswordPage : public GeneratorPage {
    Q_OBJECT
  public:
    PasswordPage(const GeneratorServices& services, QWidget* parent);

    GenerationPlan Plan() override;
    PasswordModel Model() const;

    QLineEdit* DocumentEdit = nullptr; // "Nom du document (mot de passe):"

  private:
    const GeneratorServices& services_;
    std::string extension_;
};

} // namespace qm::ui
