/*
 * Draws the palette's icons in code. Each key names one Picture in kPictures: a motif, a short
 * Latin-1 text, a colour and a variant, whose meaning depends on the motif. Draw paints a picture
 * in 24-unit coordinates, and Render scales that onto a square pixmap of any size. PaletteIcon
 * passes the custom buttons' bitmap names to CustomButtonIcon. Any other key is rendered once at
 * 24 and 48 pixels and kept in a static cache, and an unknown key gets an empty icon that is
 * cached too.
 */
#include "palette/palette_icons.h"

#include "palette/custom_button.h"
#include "palette/custom_button_icons.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <string>

namespace qm::ui {

namespace {

// What a picture shows. Every picture is drawn in a 24-unit square with the
// same pens, so the strip looks like one set.
enum class Motif {
    Letter,     // a big letter; variant: 1 bold, 2 italic, 4 underlined, 8 colour bar
    Align,      // text lines; variant: 0 left, 1 centred, 2 right, 3 justified
    Quote,      // indented lines behind a quotation bar
    Mono,       // typewriter lines
    Badge,      // a coloured label holding a short text
    Picture,    // a landscape; variant: 1 with a zone, 2 in a button frame
    Link,       // two chain links; variant: 1 with a "#" (inside the page)
    Target,     // a target with its centre
    Rule,       // a horizontal rule between text lines
    Grid,       // a table; variant: 1 raised (3-D)
    Frames,     // a window split in frames
    List,       // variant: 0 bullets, 1 numbers, 2 terms and definitions, 3 menu
    FormSheet,  // a page holding fields
    CheckBox,   // variant: 0 check box, 1 radio button
    ListBox,    // variant: 0 list with scroll bar, 1 drop-down field
    Field,      // an entry field with a text in it; variant: 1 dashed (hidden)
    TextArea,   // a field of several lines
    PushButton, // a raised button with a text
    Note,       // a musical note
    Marquee,    // text running left
    Spacer,     // a double arrow between two bars
    Gear,       // the configure button
    Clock,      // a clock face
    Bubble,     // a speech bubble
    Flash,      // a lightning bolt
    Gradient,   // text going from one colour to another
    LineBreak,  // the return arrow
};

// PictureOf looks `key` up by exact string match. `text` is decoded as Latin-1, and `variant` is
// read only by the motifs whose comments list variants.
struct Picture {
    const char* key;
    Motif motif;
    const char* text;
    QRgb colour;
    int variant;
};

// kInk is the outline and text colour shared by all motifs. It is also the dark fallback wherever
// a picture's own colour is too light to read.
constexpr QRgb kInk = 0xff202020;
constexpr QRgb kBlue = 0xff1a5fb4;
constexpr QRgb kGreen = 0xff26805a;
constexpr QRgb kRed = 0xffc01c28;
constexpr QRgb kPurple = 0xff813d9c;
constexpr QRgb kOrange = 0xffc64600;
constexpr QRgb kBrown = 0xff865e3c;
constexpr QRgb kTeal = 0xff1c7c8c;
constexpr QRgb kScript = 0xffe5a50a;

// clang-format off
constexpr Picture kPictures[] = {
    // "Communs"
    {"font", Motif::Letter, "A", kBlue, 1},
    {"h1h6", Motif::Letter, "H", kInk, 1},
    {"gras", Motif::Letter, "G", kInk, 1},
    {"italique", Motif::Letter, "I", kInk, 2},
    {"souligne", Motif::Letter, "S", kInk, 4},
    {"gauche", Motif::Align, "", kInk, 0},
    {"centrer", Motif::Align, "", kInk, 1},
    {"droite", Motif::Align, "", kInk, 2},
    {"justifier", Motif::Align, "", kInk, 3},
    {"pre", Motif::Mono, "", kInk, 0},
    {"blockquote", Motif::Quote, "", kInk, 0},
    {"br", Motif::LineBreak, "", kBlue, 0},
    {"P", Motif::Letter, "\xb6", kInk, 1},
    {"comment", Motif::Badge, "<!>", 0xff77767b, 0},
    {"couleur", Motif::Letter, "A", kRed, 9},
    // "Spécialisés"
    {"img", Motif::Picture, "", kBlue, 0},
    {"map", Motif::Picture, "", kBlue, 1},
    {"body", Motif::Badge, "BODY", kBrown, 0},
    {"elink", Motif::Link, "", kBlue, 0},
    {"ilink", Motif::Link, "", kGreen, 1},
    {"hr", Motif::Rule, "", kInk, 0},
    {"style", Motif::Badge, "CSS", kPurple, 0},
    {"java", Motif::Badge, "J", kOrange, 0},
    {"embed", Motif::Badge, "OBJ", kTeal, 0},
    {"char", Motif::Letter, "\xe9", kGreen, 1},
    {"tags", Motif::Badge, "</>", kBlue, 0},
    {"target", Motif::Target, "", kGreen, 0},
    {"verifier", Motif::Badge, "OK", kGreen, 0},
    // "Tableaux, Cadres et Listes"
    {"table", Motif::Grid, "", kBlue, 0},
    {"frame", Motif::Frames, "", kTeal, 0},
    {"ul", Motif::List, "", kInk, 0},
    {"ol", Motif::List, "", kInk, 1},
    {"dl", Motif::List, "", kInk, 2},
    {"menu", Motif::List, "", kInk, 3},
    // "Formulaires"
    {"form", Motif::FormSheet, "", kBlue, 0},
    {"checkbox", Motif::CheckBox, "", kGreen, 0},
    {"radiobox", Motif::CheckBox, "", kGreen, 1},
    {"listbox", Motif::ListBox, "", kBlue, 0},
    {"combobox", Motif::ListBox, "", kBlue, 1},
    {"editbox", Motif::Field, "ab", kInk, 0},
    {"pswbox", Motif::Field, "***", kInk, 0},
    {"textarea", Motif::TextArea, "", kInk, 0},
    {"button", Motif::PushButton, "OK", kInk, 0},
    {"submit", Motif::PushButton, ">", kGreen, 0},
    {"reset", Motif::PushButton, "x", kRed, 0},
    {"hidden", Motif::Field, "", kInk, 1},
    {"fileform", Motif::Field, "...", kInk, 0},
    {"imageform", Motif::Picture, "", kBlue, 2},
    // "Tête"
    {"title", Motif::Badge, "HEAD", kBrown, 0},
    {"base", Motif::Badge, "BASE", kTeal, 0},
    {"meta", Motif::Badge, "META", kPurple, 0},
    {"link", Motif::Badge, "REL", kGreen, 0},
    {"isindex", Motif::Badge, "IDX", kOrange, 0},
    // "Extensions"
    {"activex", Motif::Badge, "X", kBlue, 0},
    {"marquee", Motif::Marquee, "", kRed, 0},
    {"bgsound", Motif::Note, "", kPurple, 0},
    {"table3d", Motif::Grid, "", kTeal, 1},
    {"spacer", Motif::Spacer, "", kOrange, 0},
    // "JavaScript"
    {"script", Motif::Badge, "JS", kScript, 0},
    {"scriptbref", Motif::Badge, "JS?", kScript, 0},
    {"bannierescript", Motif::Marquee, "", kScript, 0},
    {"heurescript", Motif::Clock, "", kScript, 0},
    {"urlscript", Motif::ListBox, "", kScript, 1},
    {"couleurScript", Motif::Gradient, "Ab", kScript, 0},
    {"selectscript", Motif::Picture, "", kScript, 0},
    {"alternativescript", Motif::Picture, "", kScript, 1},
    {"pubscript", Motif::Badge, "PUB", kScript, 0},
    {"bullescript", Motif::Bubble, "", kScript, 0},
    {"nouvellescript", Motif::TextArea, "", kScript, 0},
    {"flashscript", Motif::Flash, "", kScript, 0},
    // The custom tab.
    {"custombuttonscript", Motif::Gear, "", kInk, 0},
};
// clang-format on

QFont FontOfSize(qreal pixels, bool bold = false) {
    // The size is rounded and kept at least 1, so setPixelSize always gets a positive value. For
    // example, 0.4 rounds to 0 and becomes 1.
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setBold(bold);
    return font;
}

// Draws `text` as large as fits in `box`, centred.
void FitText(QPainter& p, const QRectF& box, const QString& text, bool bold) {
    // Starts with a pixel size equal to the box height. If the text is then too wide, the size is
    // scaled by box width over text width, assuming the width grows in proportion to the size.
    // Example: in a 19×12 box, a text measuring 30 at size 12 gets 12 × 19 / 30 = 7.6, cut to 7.
    QFont font = FontOfSize(box.height(), bold);
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    if (width > box.width())
        font.setPixelSize(std::max(1, static_cast<int>(box.height() * box.width() / width)));
    p.setFont(font);
    p.drawText(box, Qt::AlignCenter, text);
}

// Draws four strokes 5 units apart from `top`. Align 0 starts each stroke at `left`. Align 1
// centres it on x = 12, so a 12-wide stroke spans 6 to 18. Align 2 ends it at x = 21. Align 3
// makes every stroke 18 wide from `left`. Only aligns 0 and 3 use `left`.
void TextLines(QPainter& p, qreal left, qreal top, const qreal (&widths)[4], int align) {
    for (int i = 0; i < 4; ++i) {
        const qreal width = align == 3 ? 18 : widths[i];
        const qreal x = align == 0 || align == 3 ? left : align == 1 ? 12 - width / 2 : 21 - width;
        p.drawLine(QPointF(x, top + i * 5), QPointF(x + width, top + i * 5));
    }
}

// A pale sky framed in kInk, with a sun disc near the top right and a hill polygon in `colour`
// along the bottom. The painter is left with no pen and a `colour` brush, so later drawing must
// set its own.
void Landscape(QPainter& p, const QRectF& frame, const QColor& colour) {
    p.setPen(QPen(QColor(kInk), 1.2));
    p.setBrush(QColor(0xdd, 0xee, 0xff));
    p.drawRect(frame);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf6, 0xd3, 0x2d));
    p.drawEllipse(QPointF(frame.right() - 5, frame.top() + 4.5), 2.2, 2.2);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({{frame.left() + 1, frame.bottom()},
                             {frame.left() + 7, frame.top() + 6},
                             {frame.left() + 11, frame.bottom() - 4},
                             {frame.left() + 14, frame.bottom() - 7},
                             {frame.right(), frame.bottom()}}));
}

// Leaves the kInk pen and white brush set; callers set their own pen afterwards.
void Field(QPainter& p, const QRectF& box, bool dashed) {
    QPen pen(QColor(kInk), 1.2);
    if (dashed)
        pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::white);
    p.drawRect(box);
}

void Raised(QPainter& p, const QRectF& box) {
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1.2));
    p.setBrush(QColor(0xde, 0xdd, 0xda));
    p.drawRoundedRect(box, 2, 2);
}

// Two strokes run back from `tip` by dx units and out by 3 units up and down. A negative dx makes
// the head point left. Example: tip (4,15) with dx −4 gives strokes to (8,12) and (8,18).
void Arrow(QPainter& p, QPointF tip, qreal dx) {
    p.drawLine(tip, tip + QPointF(-dx, -3));
    p.drawLine(tip, tip + QPointF(-dx, 3));
}

void Draw(QPainter& p, const Picture& picture) {
    const QColor colour(picture.colour);
    const QString text = QString::fromLatin1(picture.text);
    const int variant = picture.variant;
    // Motifs that do not set a pen draw with this 2-unit, round-capped pen in the picture's
    // colour. The brush is not set here; Render passes a fresh painter, whose brush is Qt's
    // default of none.
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap));
    switch (picture.motif) {
    case Motif::Letter: {
        // Variant bits combine. 9 = 1 | 8, for example, gives a bold letter with the colour bar.
        QFont font = FontOfSize(19, variant & 1);
        font.setItalic(variant & 2);
        font.setUnderline(variant & 4);
        p.setFont(font);
        p.setPen(colour);
        // With the colour bar, the letter is lifted 2 units to leave room for the bar at y 19 to
        // 23.
        p.drawText(QRectF(0, variant & 8 ? -2 : 0, 24, 22), Qt::AlignCenter, text);
        if (variant & 8) {
            // Three 6-wide bars laid side by side cover x 3 to 21.
            p.fillRect(QRectF(3, 19, 6, 4), QColor(kRed));
            p.fillRect(QRectF(9, 19, 6, 4), QColor(kGreen));
            p.fillRect(QRectF(15, 19, 6, 4), QColor(kBlue));
        }
        break;
    }
    case Motif::Align: {
        // Aligns 0 to 2 use these widths. Justified (3) replaces each with 18.
        const qreal widths[4] = {18, 12, 16, 9};
        TextLines(p, 3, 5, widths, variant);
        break;
    }
    case Motif::Quote: {
        const qreal widths[4] = {12, 12, 10, 12};
        TextLines(p, 9, 5, widths, 0);
        // The quotation bar is drawn after the lines, which start at x 9, leaving it room on the
        // left.
        p.setPen(QPen(QColor(kBlue), 3));
        p.drawLine(QPointF(4, 4), QPointF(4, 20));
        break;
    }
    case Motif::Mono:
        p.setPen(colour);
        p.setFont(FontOfSize(8, true));
        // Row i shows "a b c".left(5 − 2 × (i % 2)): rows 0 and 2 get all five characters, row 1
        // gets "a b".
        for (int i = 0; i < 3; ++i)
            p.drawText(QRectF(1, 1 + i * 7.5, 22, 8), Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("a b c").left(5 - 2 * (i % 2)));
        p.setPen(QPen(QColor(kInk), 1));
        // The half-unit offset keeps the 1-unit border inside the 24-unit square.
        p.drawRect(QRectF(0.5, 0.5, 23, 23));
        break;
    case Motif::LineBreak:
        p.drawPolyline(QPolygonF({{20, 4}, {20, 15}, {5, 15}}));
        Arrow(p, QPointF(4, 15), -4);
        break;
    case Motif::Badge: {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(1, 4, 22, 16), 3, 3);
        // Above a lightness of 140 on Qt's 0–255 scale the label text is kInk; otherwise it is
        // white.
        p.setPen(colour.lightness() > 140 ? QColor(kInk) : QColor(Qt::white));
        FitText(p, QRectF(2.5, 6, 19, 12), text, true);
        break;
    }
    case Motif::Picture:
        // The framed variant draws a smaller landscape inside a raised button and stops there, so
        // it never gets the zone of variant 1.
        if (variant == 2) {
            Raised(p, QRectF(1, 2, 22, 20));
            Landscape(p, QRectF(4, 5, 16, 14), colour);
            break;
        }
        Landscape(p, QRectF(1.5, 3.5, 21, 17), colour);
        if (variant == 1) {
            // A dashed red box over the landscape marks the zone.
            p.setPen(QPen(QColor(kRed), 1.5, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(5, 7, 10, 9));
        }
        break;
    case Motif::Link:
        p.setBrush(Qt::NoBrush);
        // The two links span x 2 to 13 and 11 to 22, overlapping by 2 units like joined links.
        p.drawRoundedRect(QRectF(2, 9, 11, 7), 3.5, 3.5);
        p.drawRoundedRect(QRectF(11, 9, 11, 7), 3.5, 3.5);
        if (variant == 1) {
            // Two slanted strokes and two crossing strokes above the links make the "#".
            p.setPen(QPen(colour, 1.5));
            p.drawLine(QPointF(9, 1), QPointF(7, 7));
            p.drawLine(QPointF(13, 1), QPointF(11, 7));
            p.drawLine(QPointF(6, 3), QPointF(15, 3));
            p.drawLine(QPointF(5.5, 5.5), QPointF(14.5, 5.5));
        }
        break;
    case Motif::Target:
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(12, 12), 9, 9);
        p.drawEllipse(QPointF(12, 12), 5, 5);
        p.setBrush(colour);
        p.drawEllipse(QPointF(12, 12), 1.5, 1.5);
        break;
    case Motif::Rule: {
        p.setPen(QPen(QColor(0x9a, 0x99, 0x96), 2));
        p.drawLine(QPointF(4, 5), QPointF(20, 5));
        p.drawLine(QPointF(4, 19), QPointF(16, 19));
        p.setPen(QPen(colour, 3));
        p.drawLine(QPointF(2, 12), QPointF(22, 12));
        break;
    }
    case Motif::Grid: {
        const QRectF box(2, 3, 19, 17);
        p.setPen(QPen(colour, 1.5));
        if (variant == 1) {
            p.setBrush(QColor(0x9a, 0x99, 0x96));
            // The grey shadow is offset 2 units and drawn first, so the white table covers all but
            // its lower-right edge.
            p.drawRect(box.translated(2, 2));
        }
        p.setBrush(Qt::white);
        p.drawRect(box);
        // A 5-unit header band in the picture's colour. The column lines at 8.3 and 14.6 split the
        // 19-unit width into roughly three columns.
        p.fillRect(QRectF(box.left(), box.top(), box.width(), 5), colour);
        for (qreal x : {8.3, 14.6})
            p.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
        for (qreal y : {8.0, 14.0})
            p.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
        break;
    }
    case Motif::Frames:
        p.setPen(QPen(colour, 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2, 3, 20, 18));
        p.fillRect(QRectF(2, 3, 20, 4), colour);
        p.drawLine(QPointF(9, 7), QPointF(9, 21));
        p.drawLine(QPointF(9, 14), QPointF(22, 14));
        break;
    case Motif::List:
        for (int i = 0; i < 3; ++i) {
            const qreal y = 5 + i * 7;
            // For definitions (variant 2), the middle line is indented 5 units as the definition
            // under a term.
            const qreal indent = variant == 2 && i == 1 ? 5 : 0;
            // The pen is reset for every row because the marker branches below change it.
            p.setPen(QPen(QColor(kInk), 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(9 + indent, y), QPointF(22, y));
            if (variant == 0) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(kBlue));
                p.drawEllipse(QPointF(4, y), 2, 2);
            } else if (variant == 1) {
                p.setPen(QColor(kBlue));
                p.setFont(FontOfSize(7, true));
                // The numbers run 1 to 3, one per row.
                p.drawText(QRectF(0, y - 4, 8, 8), Qt::AlignCenter, QString::number(i + 1));
            } else if (variant == 3) {
                p.setPen(QPen(QColor(kBlue), 1.5));
                p.drawRect(QRectF(1.5, y - 2.5, 5, 5));
            }
        }
        // Term marks at rows 1 and 3 (y 5 and 19) sit beside the unindented lines.
        if (variant == 2) {
            p.setPen(QPen(QColor(kBlue), 2));
            p.drawLine(QPointF(2, 5), QPointF(7, 5));
            p.drawLine(QPointF(2, 19), QPointF(7, 19));
        }
        break;
    case Motif::FormSheet:
        p.setPen(QPen(QColor(kInk), 1.2));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3, 1.5, 18, 21));
        // Three rows 6 units apart, each pairing a short label stroke with a small field box in
        // the picture's colour.
        for (int i = 0; i < 3; ++i) {
            p.setPen(QPen(QColor(kInk), 1));
            p.drawLine(QPointF(5, 5 + i * 6), QPointF(9, 5 + i * 6));
            p.setPen(QPen(colour, 1));
            p.drawRect(QRectF(10.5, 3 + i * 6, 8, 4));
        }
        break;
    case Motif::CheckBox:
        p.setPen(QPen(QColor(kInk), 1.2));
        p.setBrush(Qt::white);
        if (variant == 0) {
            p.drawRect(QRectF(3.5, 3.5, 17, 17));
            p.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap));
            p.drawPolyline(QPolygonF({{7, 12}, {10.5, 16}, {17, 7}}));
        } else {
            p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawEllipse(QPointF(12, 12), 4, 4);
        }
        break;
    case Motif::ListBox:
        if (variant == 0) {
            Field(p, QRectF(2, 2, 20, 20), false);
            p.fillRect(QRectF(3, 8, 13, 5), colour);
            p.setPen(QPen(QColor(0x9a, 0x99, 0x96), 1));
            p.drawLine(QPointF(17, 2), QPointF(17, 22));
            p.drawLine(QPointF(4, 5.5), QPointF(14, 5.5));
            p.drawLine(QPointF(4, 16.5), QPointF(14, 16.5));
        } else {
            Field(p, QRectF(1.5, 6.5, 21, 11), false);
            Raised(p, QRectF(14, 7.5, 7.5, 9));
            p.setPen(Qt::NoPen);
            // The same lightness rule picks a readable colour for the drop-down arrow.
            p.setBrush(colour.lightness() > 140 ? QColor(kInk) : colour);
            p.drawPolygon(QPolygonF({{15.5, 10.5}, {20, 10.5}, {17.75, 14}}));
        }
        break;
    case Motif::Field:
        Field(p, QRectF(1.5, 6.5, 21, 11), variant == 1);
        p.setPen(colour);
        // An entry with an empty text, the hidden field, shows only the dashed box.
        if (!text.isEmpty())
            FitText(p, QRectF(3, 8, 17, 8), text, true);
        break;
    case Motif::TextArea:
        Field(p, QRectF(2, 2, 20, 20), false);
        p.setPen(QPen(colour.lightness() > 140 ? colour : QColor(kInk), 1.5));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(5, 6 + i * 4), QPointF(i == 3 ? 12 : 19, 6 + i * 4));
        break;
    case Motif::PushButton:
        Raised(p, QRectF(1.5, 5.5, 21, 13));
        p.setPen(colour);
        FitText(p, QRectF(4, 7.5, 16, 9), text, true);
        break;
    case Motif::Note:
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(QPointF(7, 18), 3.5, 2.8);
        p.drawEllipse(QPointF(17, 16), 3.5, 2.8);
        p.setPen(QPen(colour, 2));
        p.drawLine(QPointF(10.3, 18), QPointF(10.3, 5));
        p.drawLine(QPointF(20.3, 16), QPointF(20.3, 3));
        p.setPen(QPen(colour, 3));
        p.drawLine(QPointF(10.3, 5), QPointF(20.3, 3));
        break;
    case Motif::Marquee:
        p.setPen(QPen(QColor(kInk), 1.2));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 4.5, 21, 15));
        p.setPen(colour.lightness() > 140 ? QColor(kInk) : colour);
        FitText(p, QRectF(6, 6, 15, 7), QStringLiteral("abc"), true);
        p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5, 16), QPointF(19, 16));
        Arrow(p, QPointF(4, 16), -3);
        break;
    case Motif::Spacer:
        p.setPen(QPen(QColor(kInk), 2));
        p.drawLine(QPointF(2, 4), QPointF(2, 20));
        p.drawLine(QPointF(22, 4), QPointF(22, 20));
        p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5, 12), QPointF(19, 12));
        Arrow(p, QPointF(5, 12), -3);
        Arrow(p, QPointF(19, 12), 3);
        break;
    case Motif::Gear: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x5e, 0x5c, 0x64));
        // Eight teeth, 45° apart. save/restore undoes each translate and rotate, so every tooth is
        // placed from the unrotated frame.
        for (int tooth = 0; tooth < 8; ++tooth) {
            p.save();
            p.translate(12, 12);
            p.rotate(tooth * 45);
            p.drawRect(QRectF(-2, -11, 4, 5));
            p.restore();
        }
        // The body disc covers the inner ends of the teeth, and the white disc makes the hole.
        p.drawEllipse(QPointF(12, 12), 7.5, 7.5);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(12, 12), 3, 3);
        break;
    }
    case Motif::Clock:
        p.setPen(QPen(QColor(kInk), 1.5));
        p.setBrush(colour);
        p.drawEllipse(QPointF(12, 12), 10, 10);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(12, 12), 7.5, 7.5);
        p.setPen(QPen(QColor(kInk), 2, Qt::SolidLine, Qt::RoundCap));
        // One hand points straight up and the other down and right.
        p.drawLine(QPointF(12, 12), QPointF(12, 6.5));
        p.drawLine(QPointF(12, 12), QPointF(16, 14));
        break;
    case Motif::Bubble: {
        QPainterPath bubble;
        bubble.addRoundedRect(QRectF(1.5, 2.5, 21, 13), 4, 4);
        QPainterPath tail;
        tail.addPolygon(QPolygonF({{6, 14}, {5, 21}, {12, 14}}));
        p.setPen(QPen(QColor(kInk), 1.2));
        p.setBrush(colour);
        // Uniting the shapes gives a single outline, with no seam where the tail meets the bubble.
        p.drawPath(bubble.united(tail));
        p.setPen(QPen(QColor(kInk), 1.5));
        p.drawLine(QPointF(5, 7), QPointF(19, 7));
        p.drawLine(QPointF(5, 11), QPointF(14, 11));
        break;
    }
    case Motif::Flash:
        p.setPen(QPen(QColor(kInk), 1));
        p.setBrush(colour);
        p.drawPolygon(QPolygonF({{14, 1}, {5, 13}, {11, 13}, {8, 23}, {19, 9}, {13, 9}, {17, 1}}));
        break;
    case Motif::Gradient: {
        // The gradient spans the full 24-unit width, from red through the picture's colour to
        // blue. Used as the pen's brush, it colours the text FitText draws.
        QLinearGradient gradient(0, 0, 24, 0);
        gradient.setColorAt(0, QColor(kRed));
        gradient.setColorAt(0.5, colour);
        gradient.setColorAt(1, QColor(kBlue));
        p.setPen(QPen(QBrush(gradient), 1));
        FitText(p, QRectF(0, 2, 24, 20), text, true);
        break;
    }
    }
}

// A linear scan returning the first picture whose key matches exactly, or null when none does.
const Picture* PictureOf(std::string_view key) {
    for (const Picture& picture : kPictures)
        if (key == picture.key)
            return &picture;
    return nullptr;
}

QPixmap Render(const Picture& picture, int size) {
    QPixmap pixmap(size, size);
    // The pixmap is filled transparent before drawing, so the parts Draw leaves untouched stay
    // see-through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Scaling by size / 24 maps the 24-unit drawing onto the pixmap. At size 48 every unit becomes
    // 2 pixels.
    painter.scale(size / 24.0, size / 24.0);
    Draw(painter, picture);
    return pixmap;
}

} // namespace

QIcon PaletteIcon(std::string_view key) {
    // The three custom-button kinds, numbered 0 to 2, are matched by their bitmap names and drawn
    // by CustomButtonIcon. These are not stored in the cache below.
    for (int number : {0, 1, 2}) {
        const auto kind = static_cast<CustomButtonKind>(number);
        if (key == BitmapNameOf(kind))
            return CustomButtonIcon(kind);
    }
    // A function-local static, so the cache is shared by every call and lasts for the rest of the
    // program.
    static QHash<QString, QIcon> drawn;
    const QString name = QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
    if (const auto found = drawn.constFind(name); found != drawn.constEnd())
        return *found;
    QIcon icon;
    if (const Picture* picture = PictureOf(key)) {
        // Two sizes let QIcon pick the closer one when the icon is shown larger than 24 pixels.
        icon.addPixmap(Render(*picture, 24));
        icon.addPixmap(Render(*picture, 48));
    }
    // The icon is cached even when it is empty, so an unknown key is looked up in kPictures only
    // once.
    drawn.insert(name, icon);
    return icon;
}

} // namespace qm::ui
