#pragma once

#include <QStringList>

class QCoreApplication;

namespace qm::ui {

// Loads the French translations of Qt and QScintilla into `app`, so that
// the dialogs and menus Qt itself provides (colour chooser, print dialog,
// the context menu of text boxes, message box buttons) speak French like the
// rest of the program, and makes French the default locale (paper sizes and
// units of the print dialog). Returns the catalogues that were loaded; one
// missing from the system is left out and the English text stays.
QStringList InstallFrenchTranslations(QCoreApplication& app);

} // namespace qm::ui
