#include "scripting/event_mark_pictures.h"

namespace qm::ui {

namespace {

// Pictures in XPM form: Qt reads it without any image plug-in, and the
// drawing stays readable in the source.

// One string per row of pixels, kept as drawn.
// clang-format off
// BMP_EXPLORER
const char* const kExplorerMark[] = {
    "16 16 4 1",
    ". c None",
    "B c #1F5FBF",
    "L c #6FA8F0",
    "Y c #E8B020",
    "................",
    "...........YYY..",
    "....BBBBB...YYY.",
    "...BBLLLBB...YY.",
    "..BBL...LBB..YY.",
    "..BB.....BB.YY..",
    ".BBBBBBBBBBBYY..",
    ".BBBBBBBBBBYY...",
    ".BB.......YY....",
    ".BB......YY.....",
    "..BB....YYBB....",
    "..BBL.YYLBBB....",
    "...BBYYBBBB.....",
    "..YYBBBBBB......",
    ".YY.............",
    "................",
};

// BMP_NETSCAPE
const char* const kNetscapeMark[] = {
    "16 16 4 1",
    ". c None",
    "N c #102860",
    "W c #FFFFFF",
    "C c #30C0C8",
    "................",
    ".NNNNNNNNNNNNNN.",
    ".NNNNNNNNNNNNNN.",
    ".NNWWNNNNNNWWNN.",
    ".NNWWWNNNNNWWNN.",
    ".NNWWWWNNNNWWNN.",
    ".NNWWNWWNNNWWNN.",
    ".NNWWNNWWNNWWNN.",
    ".NNWWNNNWWNWWNN.",
    ".NNWWNNNNWWWWNN.",
    ".NNWWNNNNNWWWNN.",
    ".NNWWNNNNNNWWNN.",
    ".CCCCCCCCCCCCCC.",
    ".NNNNNNNNNNNNNN.",
    ".NNNNNNNNNNNNNN.",
    "................",
};

// clang-format on

} // namespace

QPixmap EventMarkPicture(EventMark mark) {
    switch (mark) {
    case EventMark::Explorer:
        return QPixmap(kExplorerMark);
    case EventMark::Netscape:
        return QPixmap(kNetscapeMark);
    case EventMark::None:
        break;
    }
    return {};
}

QString EventMarkHint(EventMark mark) {
    switch (mark) {
    case EventMark::Explorer:
        return QStringLiteral("Microsoft Internet Explorer seulement");
    case EventMark::Netscape:
        return QStringLiteral("Netscape Navigator seulement");
    case EventMark::None:
        break;
    }
    return {};
}

} // namespace qm::ui
