/*
 * Opens the document dialogs as modal dialogs over parent_ and turns their fields into the core's
 * types; a cancelled dialog gives nullopt. ChooseFiles forwards to whichever file chooser the
 * chooser_ function returns at the time of the call.
 */
#include "dialogs/qt_document_dialogs.h"

#include "dialogs/head_fields_dialog.h"
#include "dialogs/import_dialog.h"
#include "text/new_document.h"
#include "platform/qt_text.h"

#include <QCheckBox>
#include <QLineEdit>

namespace qm::ui {

std::optional<HeadFields> QtDocumentDialogs::AskHeadFields() {
    TEtiquetteFrm dialog(parent_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    HeadFields fields;
    fields.title = FromQ(dialog.Edit1->text());
    fields.description = FromQ(dialog.Edit2->text());
    fields.author = FromQ(dialog.Edit3->text());
    fields.keywords = FromQ(dialog.Edit4->text());
    return fields;
}

std::optional<ImportOptions> QtDocumentDialogs::AskImportOptions() {
    TImportFrm dialog(parent_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    ImportOptions options;
    options.place = static_cast<ImportPlace>(dialog.Place());
    options.breaksForTxt = dialog.breaksBox->isChecked();
    return options;
}

std::vector<std::string> QtDocumentDialogs::ChooseFiles(DocumentChooserMode mode,
                                                        const std::string& preset) {
    // The mode is converted through its integer value, so each DocumentChooserMode must share its
    // number with the FileChooserMode of the same meaning. Only the chosen files are kept.
    return chooser_().Choose(static_cast<FileChooserMode>(static_cast<int>(mode)), preset).files;
}

} // namespace qm::ui
