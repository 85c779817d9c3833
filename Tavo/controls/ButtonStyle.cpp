#include "Tavo/controls/ButtonStyle.h"

#include "Tavo/controls/CaptionContrast.h"
#include "Tavo/controls/ControlsContext.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "platform/gdi/GdiDefs.h"
#include "platform/gdi/GdiFont.h"

#include <cstring>

namespace
{

// Text colours of the rows that do not take the standard white ones.
struct OwnText {
    COLORREF text, hoverText, disabledText, disabledFace;
    COLORREF downFace = 0, downText = 0;
};

struct StyleRow {
    const char* names; // '|'-separated
    int smallSize;     // at most 24 pixels high
    int largeSize;     // taller; equal to smallSize when the size does not depend on it
    int smallWeight;
    int largeWeight;
    COLORREF outer, face, hoverFace;
    const OwnText* own; // null: the standard white text colours
};

const OwnText kRectText{kPaletteGrey60ButtonText, kPaletteGrey80ButtonHoverText,
                        kPaletteGrey40ButtonDisabledText, kPaletteRosyBrownButtonDisabledFace};
const OwnText kBottomPushText{kPaletteText, kPaletteButtonWhite, kPaletteButtonWhite,
                              kPaletteRosyBrownButtonDisabledFace};
const OwnText kLocationText{kPaletteGrey55ButtonText, kPaletteButtonWhite, kPaletteButtonWhite,
                            kPaletteRosyBrownButtonDisabledFace};
const OwnText kMainTabText{kPaletteGrey232ButtonText,
                           kPaletteGrey5ButtonHoverText,
                           kPaletteGrey232ButtonDisabledText,
                           kPaletteDarkSlateGreyButtonDisabledFace,
                           kPaletteButtonDownFace,
                           kPaletteButtonDownText};

const StyleRow kStyles[] = {
    {"small_button", 11, 11, 700, 700, kPaletteGrey214ButtonOuter, kPaletteSteelBlue2ButtonFace,
     kPaletteDarkSlateBlueButtonHoverFace, nullptr},
    {"m_button", 11, 11, 800, 800, kPaletteGrey214ButtonOuter, kPaletteSteelBlue2ButtonFace,
     kPaletteDarkSlateBlueButtonHoverFace, nullptr},
    {"rect_button", 11, 11, 500, 500, kPaletteGainsboroButtonOuter, kPaletteButtonWhite,
     kPaletteGrey250ButtonHoverFace, &kRectText},
    {"big_button", 14, 14, 600, 600, kPaletteGrey214ButtonOuter, kPaletteSteelBlue2ButtonFace,
     kPaletteDarkSlateBlueButtonHoverFace, nullptr},
    {"button_green_bk", 10, 10, 550, 550, kPaletteLightSteelBlueButtonOuter, kPaletteSteelBlueButtonFace,
     kPaletteSkyBlueButtonHoverFace, nullptr},
    {"tool_button", 11, 11, 550, 550, kPaletteGrey214ButtonOuter, kPaletteSteelBlueButtonFace,
     kPaletteDarkSlateBlueButtonHoverFace, nullptr},
    {"query_button", 10, 10, 550, 550, kPaletteGrey214ButtonOuter, kPaletteSteelBlue3ButtonFace,
     kPaletteCornflowerBlue2ButtonHoverFace, nullptr},
    {"zev_query_button", 10, 10, 550, 550, kPaletteGrey214ButtonOuter, kPaletteMediumTurquoiseButtonFace,
     kPaletteTealButtonHoverFace, nullptr},
    {"print_button", 10, 13, 600, 600, kPaletteGrey214ButtonOuter, kPaletteLightCoralButtonFace,
     kPaletteSandyBrownButtonHoverFace, nullptr},
    {"new_button", 10, 13, 600, 600, kPaletteGrey214ButtonOuter, kPaletteRoyalBlueButtonFace,
     kPaletteCornflowerBlueButtonHoverFace, nullptr},
    {"new_copy_button", 10, 13, 600, 600, kPaletteGrey214ButtonOuter, kPaletteChocolateButtonFace,
     kPaletteCoralButtonHoverFace, nullptr},
    {"alter_button|warehouse_in_button|shelving_button|cancel_shelving_button", 10, 13, 600, 600,
     kPaletteGrey214ButtonOuter, kPaletteSlateBlueButtonFace, kPaletteRoyalBlueButtonHoverFace, nullptr},
    {"save_button", 10, 13, 600, 600, kPaletteGrey214ButtonOuter, kPaletteDarkCyanButtonFace,
     kPaletteMediumSpringGreenButtonHoverFace, nullptr},
    {"cancel_button", 10, 13, 600, 600, kPaletteGrey214ButtonOuter, kPaletteDodgerBlue2ButtonFace,
     kPaletteCornflowerBlue5ButtonHoverFace, nullptr},
    {"invalid_button|prev_button", 10, 13, 600, 600, kPaletteGrey214ButtonOuter,
     kPaletteMediumSeaGreen2ButtonFace, kPaletteTurquoiseButtonHoverFace, nullptr},
    {"verification_button|hand_over_button|done_button|transit_button|warehouse_out_button|"
     "checkout_button",
     10, 13, 600, 600, kPaletteGrey214ButtonOuter, kPaletteDodgerBlueButtonFace,
     kPaletteCornflowerBlue4ButtonHoverFace, nullptr},
    {"direct_button|cancel_take_down_button", 10, 13, 600, 600, kPaletteGrey214ButtonOuter,
     kPaletteCornflowerBlueButtonFace, kPaletteCornflowerBlue3ButtonHoverFace, nullptr},
    {"exit_button|next_button", 10, 13, 600, 600, kPaletteGrey214ButtonOuter, kPaletteDodgerBlue3ButtonFace,
     kPaletteRoyalBlueButtonHoverFace, nullptr},
    {"delete_button", 11, 13, 550, 600, kPaletteGrey214ButtonOuter, kPaletteOliveDrabButtonFace,
     kPaletteYellowGreenButtonHoverFace, nullptr},
    {"add_button", 10, 13, 600, 600, kPaletteGrey214ButtonOuter, kPaletteSlateBlueButtonFace,
     kPaletteRoyalBlueButtonHoverFace, nullptr},
    {"buy_insurance_button", 10, 13, 500, 500, kPaletteGrey214ButtonOuter, kPaletteIndianRedButtonFace,
     kPaletteTomatoButtonHoverFace, nullptr},
    {"insurance_help_button", 10, 13, 500, 500, kPaletteGrey214ButtonOuter, kPalettePaleVioletRedButtonFace,
     kPaletteMediumVioletRedButtonHoverFace, nullptr},
    {"add_order_button", 10, 13, 600, 600, kPaletteGrey214ButtonOuter, kPaletteCadetBlueButtonFace,
     kPaletteMediumVioletRedButtonHoverFace, nullptr},
    {"snap_button", 10, 10, 500, 500, kPaletteGrey214ButtonOuter, kPaletteDarkCyanButtonFace,
     kPaletteMediumVioletRedButtonHoverFace, nullptr},
    {"bottom_push_button", 10, 10, 500, 500, kPaletteGrey214ButtonOuter, kPaletteGrey192ButtonFace,
     kPaletteDarkRedButtonHoverFace, &kBottomPushText},
    {"dest_push_button", 10, 10, 500, 500, kPaletteGrey214ButtonOuter, kPaletteDarkSlateBlueButtonFace,
     kPaletteIndianRedButtonHoverFace, nullptr},
    {"goods_push_button", 18, 18, 600, 600, kPaletteButtonWhite, kPaletteMediumSeaGreenButtonFace,
     kPaletteIndianRedButtonHoverFace, nullptr},
    {"location_push_button", 18, 18, 600, 600, kPaletteButtonWhite, kPaletteYellowGreenButtonFace,
     kPaletteIndianRedButtonHoverFace, &kLocationText},
    {"site_push_button", 12, 12, 800, 800, kPaletteGrey214ButtonOuter, kPaletteDarkSlateBlueButtonFace,
     kPaletteIndianRedButtonHoverFace, nullptr},
    {"take_down_button", 13, 13, 600, 600, kPaletteGrey214ButtonOuter, kPaletteOliveDrabButtonFace,
     kPaletteYellowGreenButtonHoverFace, nullptr},
    {"main_tab_button", 11, 11, 600, 600, kPaletteDarkSlateGreyButtonOuter, kPaletteDarkSlateGreyButtonFace,
     kPaletteButtonWhite, &kMainTabText},
};

const StyleRow kOtherStyle{"",
                           10,
                           10,
                           550,
                           550,
                           kPaletteGrey214ButtonOuter,
                           kPaletteSteelBlueButtonFace,
                           kPaletteDarkSlateBlueButtonHoverFace,
                           nullptr};

bool NameInList(const char* names, const char* styleName)
{
    const size_t length = std::strlen(styleName);
    for (const char* start = names;;) {
        const char* end = std::strchr(start, '|');
        const size_t partLength = end ? static_cast<size_t>(end - start) : std::strlen(start);
        if (partLength == length && std::strncmp(start, styleName, length) == 0)
            return true;
        if (!end)
            return false;
        start = end + 1;
    }
}

const StyleRow& FindStyle(const char* styleName)
{
    if (styleName) {
        for (const StyleRow& row : kStyles) {
            if (NameInList(row.names, styleName))
                return row;
        }
    }
    return kOtherStyle;
}

} // namespace

void ApplyButtonStyle(const char* styleName, CControlItem& item)
{
    item.name_font_name = "微软雅黑";
    const StyleRow& row = FindStyle(styleName);
    const bool small = item.value_rc.Height() <= 24;
    item.name_font_size = small ? row.smallSize : row.largeSize;
    item.name_font_weight = small ? row.smallWeight : row.largeWeight;
    ItemOuterColor(item) = row.outer;
    ItemFaceColor(item) = row.face;
    ItemHoverFaceColor(item) = row.hoverFace;
    if (row.own) {
        ItemTextColor(item) = row.own->text;
        ItemHoverTextColor(item) = row.own->hoverText;
        ItemDisabledTextColor(item) = row.own->disabledText;
        ItemDisabledFaceColor(item) = row.own->disabledFace;
        if (row.own->downFace)
            ItemDownFaceColor(item) = row.own->downFace;
        if (row.own->downText)
            ItemDownTextColor(item) = row.own->downText;
    } else {
        ItemTextColor(item) = kPaletteButtonWhite;
        ItemHoverTextColor(item) = kPaletteButtonWhite;
        ItemDisabledTextColor(item) = kPaletteButtonWhite;
        ItemDisabledFaceColor(item) = kPaletteRosyBrownButtonDisabledFace;
    }
    // Several faces of the table are too light for their white captions: every state keeps
    // its hue but reaches the contrast a caption needs.
    ItemFaceColor(item) = ReadableFace(ItemFaceColor(item), ItemTextColor(item));
    ItemHoverFaceColor(item) = ReadableFace(ItemHoverFaceColor(item), ItemHoverTextColor(item));
    if (ItemDownFaceColor(item).IsSet())
        ItemDownFaceColor(item) = ReadableFace(ItemDownFaceColor(item), ItemDownTextColor(item));
    ItemDisabledTextColor(item) = ReadableText(ItemDisabledTextColor(item), ItemDisabledFaceColor(item));
    const int fontSize = ControlsContext().GetFontSize();
    if ((fontSize == 1 || fontSize == 2) && item.name_font_size > 0)
        item.name_font_size += 2;
}

int BumpCaptionFontSize(const CControlItem& item)
{
    const int fontSize = ControlsContext().GetFontSize();
    if (fontSize != 1 && fontSize != 2)
        return fontSize;
    return item.name_font_size > 0 ? item.name_font_size + 2 : item.name_font_size;
}

BOOL CreateRecipeFont(CFont& font, int points, int weight, const char* faceName)
{
    return font.CreateFont(PointsToHeight(points), 0, 0, 0, weight, FALSE, FALSE, FALSE, GB2312_CHARSET,
                           OUT_STROKE_PRECIS, CLIP_STROKE_PRECIS, DRAFT_QUALITY, FF_SWISS | VARIABLE_PITCH,
                           faceName && *faceName ? faceName : "微软雅黑");
}
