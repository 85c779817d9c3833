#include "Tavo/controls/ButtonStyle.h"

#include "Tavo/controls/CaptionContrast.h"
#include "Tavo/controls/ControlsContext.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "platform/gdi/GdiDefs.h"
#include "platform/gdi/GdiFont.h"

#include <cstring>

namespace
{

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kStdDisabledFace = RGB(179, 168, 150);
constexpr COLORREF kGrey = RGB(213, 214, 214);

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

const OwnText kRectText{RGB(60, 60, 60), RGB(80, 80, 80), RGB(40, 40, 40), kStdDisabledFace};
const OwnText kBottomPushText{RGB(10, 10, 10), kWhite, kWhite, kStdDisabledFace};
const OwnText kLocationText{RGB(55, 55, 55), kWhite, kWhite, kStdDisabledFace};
const OwnText kMainTabText{RGB(228, 232, 235), RGB(5, 5, 5),       RGB(228, 232, 235),
                           RGB(61, 79, 94),    RGB(219, 219, 219), RGB(102, 102, 102)};

const StyleRow kStyles[] = {
    {"small_button", 11, 11, 700, 700, kGrey, RGB(52, 118, 185), RGB(16, 82, 149), nullptr},
    {"m_button", 11, 11, 800, 800, kGrey, RGB(52, 118, 185), RGB(16, 82, 149), nullptr},
    {"rect_button", 11, 11, 500, 500, RGB(204, 224, 244), kWhite, RGB(250, 250, 250), &kRectText},
    {"big_button", 14, 14, 600, 600, kGrey, RGB(52, 118, 185), RGB(16, 82, 149), nullptr},
    {"button_green_bk", 10, 10, 550, 550, RGB(174, 198, 208), RGB(73, 126, 180), RGB(123, 176, 230), nullptr},
    {"tool_button", 11, 11, 550, 550, kGrey, RGB(73, 126, 180), RGB(16, 82, 149), nullptr},
    {"query_button", 10, 10, 550, 550, kGrey, RGB(42, 122, 203), RGB(88, 158, 229), nullptr},
    {"zev_query_button", 10, 10, 550, 550, kGrey, RGB(58, 188, 193), RGB(6, 119, 123), nullptr},
    {"print_button", 10, 13, 600, 600, kGrey, RGB(220, 126, 103), RGB(222, 156, 83), nullptr},
    {"new_button", 10, 13, 600, 600, kGrey, RGB(70, 83, 248), RGB(94, 138, 239), nullptr},
    {"new_copy_button", 10, 13, 600, 600, kGrey, RGB(201, 110, 57), RGB(247, 121, 48), nullptr},
    {"alter_button|warehouse_in_button|shelving_button|cancel_shelving_button", 10, 13, 600, 600, kGrey,
     RGB(50, 53, 193), RGB(86, 89, 249), nullptr},
    {"save_button", 10, 13, 600, 600, kGrey, RGB(0, 176, 125), RGB(1, 239, 170), nullptr},
    {"cancel_button", 10, 13, 600, 600, kGrey, RGB(30, 127, 237), RGB(94, 179, 251), nullptr},
    {"invalid_button|prev_button", 10, 13, 600, 600, kGrey, RGB(11, 173, 110), RGB(78, 248, 166), nullptr},
    {"verification_button|hand_over_button|done_button|transit_button|warehouse_out_button|"
     "checkout_button",
     10, 13, 600, 600, kGrey, RGB(27, 142, 230), RGB(94, 179, 239), nullptr},
    {"direct_button|cancel_take_down_button", 10, 13, 600, 600, kGrey, RGB(70, 164, 232), RGB(90, 174, 252),
     nullptr},
    {"exit_button|next_button", 10, 13, 600, 600, kGrey, RGB(2, 118, 237), RGB(86, 89, 249), nullptr},
    {"delete_button", 11, 13, 550, 600, kGrey, RGB(118, 170, 61), RGB(129, 218, 33), nullptr},
    {"add_button", 10, 13, 600, 600, kGrey, RGB(50, 53, 193), RGB(86, 89, 249), nullptr},
    {"buy_insurance_button", 10, 13, 500, 500, kGrey, RGB(192, 107, 81), RGB(226, 105, 68), nullptr},
    {"insurance_help_button", 10, 13, 500, 500, kGrey, RGB(197, 87, 136), RGB(188, 13, 91), nullptr},
    {"add_order_button", 10, 13, 600, 600, kGrey, RGB(69, 137, 148), RGB(188, 13, 91), nullptr},
    {"snap_button", 10, 10, 500, 500, kGrey, RGB(0, 176, 125), RGB(188, 13, 91), nullptr},
    {"bottom_push_button", 10, 10, 500, 500, kGrey, RGB(192, 192, 192), RGB(192, 0, 0), &kBottomPushText},
    {"dest_push_button", 10, 10, 500, 500, kGrey, RGB(76, 84, 135), RGB(215, 77, 84), nullptr},
    {"goods_push_button", 18, 18, 600, 600, kWhite, RGB(38, 157, 128), RGB(215, 77, 84), nullptr},
    {"location_push_button", 18, 18, 600, 600, kWhite, RGB(204, 204, 51), RGB(215, 77, 84), &kLocationText},
    {"site_push_button", 12, 12, 800, 800, kGrey, RGB(76, 84, 135), RGB(215, 77, 84), nullptr},
    {"take_down_button", 13, 13, 600, 600, kGrey, RGB(118, 170, 61), RGB(129, 218, 33), nullptr},
    {"main_tab_button", 11, 11, 600, 600, RGB(61, 79, 94), RGB(61, 79, 94), kWhite, &kMainTabText},
};

const StyleRow kOtherStyle{"", 10, 10, 550, 550, kGrey, RGB(73, 126, 180), RGB(16, 82, 149), nullptr};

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
        ItemTextColor(item) = kWhite;
        ItemHoverTextColor(item) = kWhite;
        ItemDisabledTextColor(item) = kWhite;
        ItemDisabledFaceColor(item) = kStdDisabledFace;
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
