#pragma once

#include "editor/display_styles.h"

#include <array>
#include <string>
#include <string_view>

namespace qm {

// The scrolling text dialog (`TMarqueeFrm`, "Bannière"): a MARQUEE element
// around the selected text, in a FONT element when the text has a colour.
// It is never re-read.

enum class MarqueeAlign { Left = 0, Right, Top, Bottom, Center };
inline constexpr std::array<std::string_view, 5> kMarqueeAlignCaptions = {
    "A gauche", "A droite", "En haut", "En bas", "Au centre"};

enum class MarqueeBehavior { Scroll = 0, Slide, Alternate };
inline constexpr std::array<std::string_view, 3> kMarqueeBehaviorCaptions = {
    "D\xe9roulement", "Glissement", "Alternativement"};

enum class MarqueeDirection { Left = 0, Right };
inline constexpr std::array<std::string_view, 2> kMarqueeDirectionCaptions = {"Vers la gauche",
                                                                              "Vers la droite"};

inline constexpr ColourValue kMarqueeBlack = MakeColour(0x00, 0x00, 0x00);
inline constexpr ColourValue kMarqueeSilver = MakeColour(0xC0, 0xC0, 0xC0);
inline constexpr std::string_view kDefaultScrollAmount = "6";
inline constexpr std::string_view kDefaultScrollDelay = "16";

struct MarqueeModel {
    std::string amount = "6"; // "Total en pixels:", empty or 6 writes nothing
    std::string delay = "16"; // "Délai d'affichage:", empty or 16 writes nothing
    std::string loop;         // "Répétition:", -1 for without end
    std::string width;        // "Largeur:"
    bool widthPercent = true; // its "%"
    std::string height;       // "Hauteur:"
    bool heightPercent = true;
    std::string vspace; // "Espace vertical:"
    std::string hspace; // "Espace horizontal:"
    MarqueeAlign align = MarqueeAlign::Left;
    ColourValue textColour = kMarqueeBlack;  // black writes no FONT element
    ColourValue background = kMarqueeSilver; // silver writes no BGCOLOR
    MarqueeBehavior behavior = MarqueeBehavior::Scroll;
    MarqueeDirection direction = MarqueeDirection::Left;
    std::string events; // the event dialog's attributes, with their leading blanks
    bool operator==(const MarqueeModel&) const = default;
};

inline constexpr int kMarqueeNumberLimit = 4;

// The events a banner offers in the event dialog; all of them are Internet
// Explorer's.
inline constexpr std::array<std::string_view, 13> kMarqueeEvents = {
    "onAfterUpdate", "onBeforeUpdate", "onClick",  "onDblClick",  "onHelp",
    "onKeyDown",     "onKeyPress",     "onKeyUp",  "onMouseDown", "onMouseMove",
    "onMouseOut",    "onMouseOver",    "onMouseUp"};

// The width or height box: 1..100 with "%", 1..9999 without; anything else
// empties it. Ticking "%" over a value above 100 brings it down to 100.
std::string MarqueeSizeText(std::string_view text, bool percent);
std::string MarqueeSizeOnPercentTicked(std::string_view text);

struct MarqueeTexts {
    std::string start;
    std::string end;
    bool operator==(const MarqueeTexts&) const = default;
};

// The texts around the selection: «[<FONT COLOR="#RRGGBB">]<MARQUEE[ BGCOLOR="#RRGGBB"]
// [ BEHAVIOR=SLIDE|ALTERNATE][ DIRECTION=RIGHT][ ALIGN=...][ SCROLLAMOUNT=N]
// [ SCROLLDELAY=N][ LOOP=N][ WIDTH=N[%]][ HEIGHT=N[%]][ HSPACE=N][ VSPACE=N]EVENTS>»
// and "</MARQUEE>" (then "</FONT>" when the FONT element was opened). Each
// number goes through its field's rule first; defaults are left out.
MarqueeTexts WriteMarquee(const MarqueeModel& model);

} // namespace qm
