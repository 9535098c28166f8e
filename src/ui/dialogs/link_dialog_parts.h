#pragma once

#include "dialogs/link_model.h"

#include <QString>

#include <functional>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QWidget;

namespace qm {
class EditorDocument;
class Prompt;
struct EventsModel;
} // namespace qm

namespace qm::ui {

class ElementDialog;

// The pieces the external and the internal link dialog share.

// The pages of a link dialog, in the dialog's body, every caption in full.
// In return mode the dialog hands back only an address, which has no room
// for events: its "&Script" button is off.
QTabWidget* AddLinkPages(ElementDialog& dialog, LinkDialogMode mode);

// The page "JavaScript" with "Nom identificateur du lien:"; returns its field.
QLineEdit* AddIdentifierPage(QTabWidget* pages);

// A view of a text file, one entry per line in a fixed-width font; a click
// on the chosen line takes the choice back, and an entry's tip shows its
// whole line.
QListWidget* NewLineView(QWidget* parent, const QString& name);

// "&Script": the event dialog over the link's entries; its function button
// writes into `document` when there is one.
void ShowLinkEvents(EventsModel& events, Prompt& prompt,
                    const std::function<EditorDocument*()>& document, const QString& programFolder,
                    QWidget* parent);

} // namespace qm::ui
