#pragma once

#include "platform/document_dialogs.h"

#include "platform/file_chooser.h"


#include <functional>

class QWidget;

namespace qm::ui {

// The document dialogs on the desktop: the head-properties and import
// dialogs, and the program's file chooser in the document modes.
class QtDocumentDialogs : public DocumentDialogs {
public:
    QtDocumentDialogs(QWidget* parent, std::function<FileChooser&()> chooser)
        : parent_(parent), chooser_(std::move(chooser)) {}
    std::optional<HeadFields> AskHeadFields() override;
    std::optional<ImportOptions> AskImportOptions() override;
    std::vector<std::string> ChooseFiles(DocumentChooserMode mode,
                                         const std::string& preset) override;

private:
    QWidget* parent_;
    std::function<FileChooser&()> chooser_;
};

} // namespace qm::ui
