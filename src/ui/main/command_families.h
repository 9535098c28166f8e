#pragma once

#include <QPointer>
#include <QString>

#include <map>

class QAction;
class QObject;

namespace qm::ui {

class BrowserPreview;
class CustomButtonCommands;
class GeneratorCommands;
class ImageCommands;
class LinkCommands;
class MapCommands;
class ObjectCommands;
class PageCommands;
class PaletteCommands;
class PreferencesCommand;
class ScriptCommands;
class TableCommands;
class TextCommands;
class TextPropertyCommands;
class TMainForm;

// The main window's command families that other families reach, each by its
// type, and the window's actions by object name. The wiring between
// families is here, where the compiler sees it, instead of in names looked
// up at run time. InstallCommandFamilies fills it in menu order, so a
// family's constructor reaches only the families installed before it; a
// family the window lacks is null.
class CommandFamilies {
public:
    CommandFamilies();
    ~CommandFamilies();
    CommandFamilies(const CommandFamilies&) = delete;
    CommandFamilies& operator=(const CommandFamilies&) = delete;

    TextCommands* Text() const { return text_; }
    PreferencesCommand* Preferences() const { return preferences_; }
    BrowserPreview* Preview() const { return preview_; }
    ScriptCommands* Scripts() const { return scripts_; }
    GeneratorCommands* Generators() const { return generators_; }
    LinkCommands* Links() const { return links_; }
    TableCommands* Tables() const { return tables_; }
    ImageCommands* Images() const { return images_; }
    MapCommands* Maps() const { return maps_; }
    TextPropertyCommands* TextProperties() const { return textProperties_; }
    PageCommands* Pages() const { return pages_; }
    CustomButtonCommands* CustomButtons() const { return customButtons_; }
    ObjectCommands* Objects() const { return objects_; }
    PaletteCommands* Palette() const { return palette_; }

    // The menu item or button of that object name ("Gras1") among the
    // window's and the installed families' actions, null when none: the
    // element palette runs its buttons' commands through this table.
    QAction* Action(const QString& objectName) const;

private:
    friend void InstallCommandFamilies(TMainForm& window);
    // Records anew every named action under `window`.
    void CollectActions(const QObject& window);
    // Adds the actions under `parent` in the order QObject::findChild
    // searches, so that of two actions sharing a name the one that search
    // finds is the one kept.
    void AddActionsUnder(const QObject& parent);

    TextCommands* text_ = nullptr;
    PreferencesCommand* preferences_ = nullptr;
    BrowserPreview* preview_ = nullptr;
    ScriptCommands* scripts_ = nullptr;
    GeneratorCommands* generators_ = nullptr;
    LinkCommands* links_ = nullptr;
    TableCommands* tables_ = nullptr;
    ImageCommands* images_ = nullptr;
    MapCommands* maps_ = nullptr;
    TextPropertyCommands* textProperties_ = nullptr;
    PageCommands* pages_ = nullptr;
    CustomButtonCommands* customButtons_ = nullptr;
    ObjectCommands* objects_ = nullptr;
    PaletteCommands* palette_ = nullptr;
    std::map<QString, QPointer<QAction>> actions_;
};

// Installs the menus, tool buttons and windows of every command family
// (tag commands, special characters, previews, tools) on the main window,
// recording them in the window's CommandFamilies.
void InstallCommandFamilies(TMainForm& window);

} // namespace qm::ui
