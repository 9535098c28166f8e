#pragma once

#include "generators/generator_kinds.h"

#include <QObject>

#include <map>

class QAction;

namespace qm::ui {

class TMainForm;

// The JavaScript generators' entries of the "&JavaScript" menu, one per
// effect with a page (`Bannire1`, `HeureDate1`, ...), in the effects'
// order. Each opens `TJavaScriptsFrm` on its effect's page (the selection
// collapsed to its start first, except for the bubble, which wraps it) and,
// on OK, writes the page's plan into the active document.
class GeneratorCommands : public QObject {
    Q_OBJECT
  public:
    explicit GeneratorCommands(TMainForm& window);

    static GeneratorCommands* Of(const TMainForm& window);

    // The menu entry of an effect, null when it has no page.
    QAction* Entry(GeneratorKind kind) const;
    void GeneratorClick(GeneratorKind kind);

  private:
    void UpdateStates();

    TMainForm& window_;
    std::map<GeneratorKind, QAction*> entries_;
};

GeneratorCommands& InstallGeneratorCommands(TMainForm& window);

} // namespace qm::ui
