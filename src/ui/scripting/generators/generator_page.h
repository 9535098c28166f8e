#pragma once

#include "filechooser/chooser_modes.h"
#include "generators/generation_plan.h"
#include "widgets/win95_color_button.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace qm {
class Prompt;
} // namespace qm

namespace qm::ui {

// What a page of the generators dialog may ask of the program.
struct GeneratorServices {
    Prompt& prompt;
    TWin95ColorButton::Chooser chooseColour;
    // The file chooser in `mode`; the reference of the picked file (relative,
    // or a copy into the document's folder as the settings say), empty when
    // none. `sizeText` receives a picture's "WxH" when asked for.
    std::function<std::string(FileChooserMode mode, std::string* sizeText)> browse;
    // The installed font families, sorted (program text).
    std::function<std::vector<std::string>()> fontFamilies;
    // As `browse`, but the picked file is always copied into the document's
    // folder, whatever the settings say.
    std::function<std::string(FileChooserMode mode)> browseCopy;
    // The link dialog (internal or external) in its start-tag mode: the
    // start tag it would have written, empty after "Annuler".
    std::function<std::string(bool internal)> linkStartTag;
    // FreeScriptName on the active document: the first free number after `prefix`.
    std::function<int(std::string_view prefix)> freeScriptName;
    // The active document's file name (it changes when a browse saves an
    // untitled document first), to find the pictures its references name.
    std::function<std::string()> documentName;
};

// One effect's page of the generators dialog (`TJavaScriptsFrm`). The page
// binds its widgets to its effect's core model; "OK" asks it for the plan
// of what to write. A page registers in generator_pages.cpp.
class GeneratorPage : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;

    // Whether OK may close the dialog; false keeps it open (the page told
    // the user why through the prompt).
    virtual bool CheckFields() { return true; }
    // The steps that write the effect, from the fields as they stand now.
    virtual GenerationPlan Plan() = 0;
    // The live preview stops (OK and closing).
    virtual void StopPreview() {}
};

} // namespace qm::ui
