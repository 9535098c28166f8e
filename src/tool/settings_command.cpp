// qmark-tool settings: every setting as the editor loads it at start-up,
// from the same settings file.

#include "platform/prompt.h"
#include "settings/app_settings.h"
#include "settings/settings_store.h"
#include "tool_command.h"

#include <cstdlib>
#include <iostream>

namespace qm::tool {

namespace {

// Loading asks a question only on a first run with the embedded browser
// engine, which the tool never offers; messages have nowhere to go.
class SilentPrompt : public Prompt {
  public:
    void Message(const std::string&, MessageIcon) override {}
    Answer Ask(const std::string&, Buttons, MessageIcon) override { return Answer::No; }
};

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

int RunSettings(const std::vector<std::string>& args, std::istream&, std::ostream& out,
                std::ostream& err) {
    if (!args.empty()) {
        err << "usage: qmark-tool settings\n";
        return 2;
    }
    const auto folder = ConfigFolder(Environment("XDG_CONFIG_HOME"), Environment("HOME"));
    const IniSettingsStore store(QuillmarkSettingsFile(folder), TovarineSettingsFile(folder));
    SilentPrompt prompt;
    const AppSettings settings = LoadSettings(store, LoadContext{}, prompt);
    for (const SettingValue& value : SettingValues(settings))
        out << value.entry->section << '/' << value.entry->identifier << '=' << value.text << '\n';
    if (!store.LoadError().empty()) {
        // The defaults above stand for what could not be read.
        err << "qmark-tool settings: " << store.LoadError() << "\n";
        return 1;
    }
    return 0;
}

} // namespace qm::tool
