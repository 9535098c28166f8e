#pragma once

#include "platform/document_dialogs.h"

#include <QStringList>

class QWidget;

namespace qm::ui {

// Turns a filter list of the form "description|patterns|description|patterns"
// into the name filters of a Qt file dialog.
QStringList QtNameFilters(const QString& filterList);

// The document dialogs on the desktop: the head-properties and import
// dialogs, and a system file dialog with the mode's filters and title.
class QtDocumentDialogs : public DocumentDialogs {
public:
    explicit QtDocumentDialogs(QWidget* parent) : parent_(parent) {}
    std::optional<HeadFields> AskHeadFields() override;
    std::optional<ImportOptions> AskImportOptions() override;
    std::vector<std::string> ChooseFiles(DocumentChooserMode mode,
                                         const std::string& preset) override;
    // The folder the chooser starts in.
    std::string startFolder;

private:
    QWidget* parent_;
};

} // namespace qm::ui
