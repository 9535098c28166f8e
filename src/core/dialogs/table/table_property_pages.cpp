/*
 * Copies caption and extension values between TTableProps and the dialog pages. The FromProps
 * functions fill the pages, and the Store functions write them back on OK.
 */
#include "dialogs/table/table_property_pages.h"

namespace qm {

CaptionPageFields CaptionPageFromProps(const TTableProps& props) {
    CaptionPageFields fields;
    fields.caption = props.Caption;
    fields.style = props.CaptionStyle == 1 ? 1 : 0;
    if (fields.style == 1) {
        fields.vertical = props.CaptionVPlace == 1 ? 1 : 0;
        // A place above 2, such as 3, shows as 0.
        fields.horizontal = props.CaptionPlace <= 2 ? props.CaptionPlace : 0;
    } else {
        // Here place 1 stands for bottom, matching the reader's ALIGN=BOTTOM; any other place
        // shows as the top choice.
        fields.vertical = props.CaptionPlace == 1 ? 1 : 0;
        fields.horizontal = 0;
    }
    return fields;
}

void StoreCaptionPage(const CaptionPageFields& fields, TTableProps& props) {
    // A caption longer than 256 characters is cut to its first 256; a shorter one is stored whole.
    props.Caption = fields.caption.substr(0, kTableCaptionLimit);
    props.CaptionStyle = fields.style == 1 ? 1 : 0;
    if (props.CaptionStyle == 1) {
        props.CaptionPlace = static_cast<std::uint8_t>(fields.horizontal);
        props.CaptionVPlace = static_cast<std::uint8_t>(fields.vertical);
    } else {
        props.CaptionPlace = static_cast<std::uint8_t>(fields.vertical);
    }
}

ExtensionPageFields ExtensionPagesFromProps(const TTableProps& props) {
    return {props.BgColor,   props.BorderColor, props.Background,
            props.VAlign,    props.FrameKind,   props.RulesKind};
}

void StoreExtensionPages(const ExtensionPageFields& fields, TTableProps& props) {
    props.BgColor = fields.BgColor;
    props.BorderColor = fields.BorderColor;
    props.Background = fields.Background.substr(0, kTableBackgroundLimit);
    props.VAlign = fields.VAlign;
    props.FrameKind = fields.FrameKind;
    props.RulesKind = fields.RulesKind;
}

} // namespace qm
