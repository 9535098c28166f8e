#pragma once

#include <string_view>

namespace qm {

// The short texts of the what's-this mode: after "Qu'est-ce que c'est ?",
// a click on a control of the main window shows what it is for. Texts are
// Windows-1252 and may carry simple HTML (<b>, <br>).
struct WhatsThis {
    std::string_view title;
    std::string_view text;
};

// The text of a dialog's field, by the field's object name (a widget of the
// dialog, or a box holding several: the pop-up of a radio button is its
// group's).
struct FieldWhatsThis {
    std::string_view name;
    WhatsThis text;
};

} // namespace qm
