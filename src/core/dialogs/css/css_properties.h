#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace qm {

// The property inventory of the style sheet editor: one table of fields that
// the writer (BuildStyleText) and the property dialog's pages both read, so a
// property's label, CSS name, kind, choices and place exist once. Labels and
// captions are program text (Windows-1252).

// The property dialog's pages, also the entries of the editor's category
// list, in this order.
enum class CssCategory {
    BlockLevel,
    Border,
    ColourAndBackground,
    Font,
    Text,
    Classification,
    Positioning,
    Other,
};
inline constexpr int kCssCategoryCount = 8;

struct CssCategoryInfo {
    std::string_view name;        // the list entry and the property dialog's title
    std::string_view description; // the line at the top of its page
};
const CssCategoryInfo& CategoryInfo(CssCategory category);

// What a property's field holds and how its value is written.
enum class CssKind {
    Length,             // text of up to 4 characters, written as typed, + unit
    WholeLength,        // whole number (a non-number counts as 0) + unit
    WholeNumber,        // whole number from 0 with arrows
    BorderSide,         // whole number from 0 with arrows and a "%" box
    Choice,             // one of the property's choices, written as its keyword
    Colour,             // written as "#RRGGBB"
    Reference,          // a file reference, written as "URL(reference)"
    BackgroundPosition, // X and Y, whole numbers from 0; set only when both are given
    FontFamily,         // ordered font names joined with ","
    FontSize,           // a listed size (its keyword) or a typed value + unit
    FreeText,           // text as typed, with examples offered in its list
};

// A displayed item and the keyword it writes.
struct CssChoice {
    std::string_view caption;
    std::string_view keyword;
};

// The units offered wherever a property takes one, in this order; "pcs"
// (inches) writes "in".
inline constexpr int kCssUnitCount = 9;
const std::array<CssChoice, kCssUnitCount>& CssUnits();

enum class CssPropertyId {
    MarginTop,
    MarginBottom,
    MarginLeft,
    MarginRight,
    PaddingTop,
    PaddingBottom,
    PaddingLeft,
    PaddingRight,
    Height,
    Width,
    Float,
    Clear,
    FontFamily,
    FontStyle,
    FontVariant,
    FontWeight,
    FontSize,
    Display,
    WhiteSpace,
    ListStyleType,
    ListStyleImage,
    ListStylePosition,
    BackgroundImage,
    BackgroundRepeat,
    BackgroundAttachment,
    BackgroundPosition,
    BackgroundColor,
    Color,
    TextDecoration,
    TextTransform,
    VerticalAlign,
    TextAlign,
    TextIndent,
    LetterSpacing,
    LineHeight,
    BorderTop,
    BorderBottom,
    BorderLeft,
    BorderRight,
    BorderTopWidth,
    BorderBottomWidth,
    BorderLeftWidth,
    BorderRightWidth,
    BorderStyle,
    BorderColor,
    Clip,
    Position,
    Visibility,
    Overflow,
    Top,
    Left,
    ZIndex,
    Cursor,
};
inline constexpr int kCssPropertyCount = 53;

struct CssProperty {
    CssPropertyId id;
    CssCategory category;
    int row;                  // its place on the category's page
    int group;                // the group line (1-8) it is written in
    std::string_view label;   // "Marge du haut:"
    std::string_view cssName; // "margin-top"
    CssKind kind;
    std::span<const CssChoice> choices = {}; // Choice and FontSize lists; FreeText examples
    int maxLength = 0;                       // 0: no limit
    bool explorerOnly = false;               // shown with the Explorer mark
};

// Every property in writing order: by group, and in each group in the order
// its properties are written. Entry i has id i.
const std::array<CssProperty, kCssPropertyCount>& CssProperties();
const CssProperty& PropertyOf(CssPropertyId id);

// The properties of one page, in their order on the page.
std::vector<const CssProperty*> PagePropertiesOf(CssCategory category);

// The largest number the arrows of a whole-number field reach.
inline constexpr int kCssLargestWholeNumber = 9999;

} // namespace qm
