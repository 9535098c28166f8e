#pragma once

#include <QStringList>

class QCoreApplication;
class QObject;
class QTranslator;

namespace qm::ui {

// Loads the French translations of Qt and QScintilla into `app`, so that
// the dialogs and menus Qt itself provides (colour chooser, print dialog,
// the context menu of text boxes, message box buttons) speak French like the
// rest of the program, and makes French the default locale (paper sizes and
// units of the print dialog). Returns the catalogues that were loaded; one
// missing from the system is left out and the English text stays.
// A translation of our own, installed with them, holds the few texts of
// Qt's dialogs that its catalogue lacks (the print dialog's double-sided
// options, "Folder" in file lists).
QStringList InstallFrenchTranslations(QCoreApplication& app);

// That translation of our own, alone (tests compare it with the catalogue).
QTranslator* NewFrenchSupplement(QObject* parent);

// Before the application object exists: the system locale that Qt's file
// dialogs use for dates, sizes and texts becomes French (categories of
// time and messages only, so numbers keep the decimal point of the files
// the program reads and writes).
void UseFrenchSystemLocale();

} // namespace qm::ui
