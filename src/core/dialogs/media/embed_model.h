#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qm {

// The embedded module page of the media dialog (`TEmbedFrm`): an EMBED tag
// for a file that a browser plays with an internal or external module. It
// is written at the caret and never re-read.

enum class EmbedAlign { Bottom = 0, Middle, Top }; // "En bas", "Au milieu", "En haut"
inline constexpr std::array<std::string_view, 3> kEmbedAlignCaptions = {"En bas", "Au milieu",
                                                                        "En haut"};

struct EmbedModel {
    std::string source;        // "Source:", required
    std::string border;        // "Bordure:", empty writes nothing
    std::string width = "145"; // "Largeur:"
    std::string height = "60"; // "Hauteur:"
    std::string volume = "60"; // "Volume:", empty or 60 writes nothing
    EmbedAlign align = EmbedAlign::Bottom;
    bool loop = false;         // "Répétition à l'infini"
    bool autoStart = false;    // "Démarrage automatique"
    bool hidden = false;       // "Cacher le panneau de contrôle"
    bool smallConsole = false; // "Panneau de contrôle réduit"
    std::string events;        // the event dialog's attributes, with their leading blanks
    bool operator==(const EmbedModel&) const = default;
};

// The field lengths.
inline constexpr int kMediaSourceLimit = 256;
inline constexpr int kEmbedBorderLimit = 3;
inline constexpr int kEmbedSizeLimit = 4;
inline constexpr int kEmbedVolumeLimit = 3;
inline constexpr int kEmbedBorderMax = 999;
inline constexpr std::string_view kDefaultEmbedVolume = "60";

// The height that goes with the small control panel: ticking it gives 16,
// unticking it 60.
std::string SmallConsoleHeight(bool smallConsole);

// The events an embedded module offers in the event dialog; all of them are
// Internet Explorer's.
inline constexpr std::array<std::string_view, 17> kEmbedEvents = {
    "onAfterUpdate",     "onBeforeUpdate", "onBlur",      "onClick",
    "onDblClick",        "onFocus",        "onHelp",      "onKeyDown",
    "onKeyPress",        "onKeyUp",        "onLoad",      "onMouseDown",
    "onMouseMove",       "onMouseOut",     "onMouseOver", "onMouseUp",
    "onReadyStateChange"};

// «<EMBED SRC="S"[ BORDER=B][ VOLUME=V][ WIDTH=W][ HEIGHT=H][ ALIGN="middle"|"top"]
// [ LOOP=true][ AUTOSTART=true][ HIDDEN=true][ CONTROLS=SMALLCONSOLE]EVENTS>»,
// with the source quoted by QuotedValue. Empty fields are left out.
std::string EmbedTag(const EmbedModel& model);

} // namespace qm
