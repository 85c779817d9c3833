// Every button style's caption reads against its face in every state, and the contrast rule
// moves a face or a greyed text only as far as it must.

#include "Tavo/controls/CaptionContrast.h"
#include "Tavo/controls/ButtonStyle.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <gtest/gtest.h>

namespace
{

// Tests the contrast rule from the bottom up: first the ratio of two colours, then the functions
// that shift a face or a text until it reads, and last the colours that ApplyButtonStyle leaves on
// an item. The first two steps work on plain COLORREF values, and the last reads a CControlItem
// through the Item...Color functions, so no window is needed. kCaptionContrast is the common lower
// bound.
TEST(CaptionContrast, RatioRunsFromOneToTwentyOne)
{
    // The ratio is (lighter + 0.05) / (darker + 0.05) over relative luminance, so black and white
    // give 1.05 / 0.05 = 21 and equal colours give 1. The first two rows swap the colours to show
    // that their order does not matter.
    struct Case {
        COLORREF a, b;
        double ratio;
    } cases[] = {
        {RGB(0, 0, 0), RGB(255, 255, 255), 21.0},
        {RGB(255, 255, 255), RGB(0, 0, 0), 21.0},
        {RGB(119, 119, 119), RGB(255, 255, 255), 4.48},
        {RGB(52, 118, 185), RGB(52, 118, 185), 1.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01);
}

TEST(CaptionContrast, FacesMoveAwayFromTheirTextOnlyWhenTheyMust)
{
    // White on RGB(52, 118, 185) is about 4.7 to 1, enough to leave that face as it is.
    const COLORREF white = RGB(255, 255, 255);
    // Readable already: unchanged.
    EXPECT_EQ(ReadableFace(RGB(52, 118, 185), white), RGB(52, 118, 185));
    // A light green under white darkens, keeping its hue, to the least readable step.
    const COLORREF green = ReadableFace(RGB(0, 176, 125), white);
    // White on the original green is only about 2.8 to 1, so the face has to change.
    EXPECT_GE(ContrastRatio(green, white), kCaptionContrast);
    // The original channels add up to 0 + 176 + 125 = 301; a smaller sum shows that the face went
    // darker, since going lighter would only lower the contrast with white.
    EXPECT_LT(GetRValue(green) + GetGValue(green) + GetBValue(green), 176 + 125);
    // Green still above red shows that the face did not simply turn grey or black.
    EXPECT_GT(GetGValue(green), GetRValue(green));
    // Under a dark text a dark face lightens.
    EXPECT_GE(ContrastRatio(ReadableFace(RGB(60, 60, 60), RGB(10, 10, 10)), RGB(10, 10, 10)),
              kCaptionContrast);
    // A greyed white caption on the greyed face turns dark; a readable one stays.
    EXPECT_EQ(ReadableText(white, RGB(179, 168, 150)), RGB(51, 51, 51));
    // White is about 7.9 to 1 on this dark blue and stays. On the greyed face above it is only
    // about 2.3 to 1, while RGB(51, 51, 51) reaches about 5.4.
    EXPECT_EQ(ReadableText(white, RGB(16, 82, 149)), white);
}

TEST(CaptionContrast, EveryStyleReadsInEveryState)
{
    // A style is checked only if its name is in this list, so a new style has to be added here as
    // well. The last name is held to the same bound as the others.
    const char* const styles[] = {"small_button",
                                  "m_button",
                                  "rect_button",
                                  "big_button",
                                  "button_green_bk",
                                  "tool_button",
                                  "query_button",
                                  "zev_query_button",
                                  "print_button",
                                  "new_button",
                                  "new_copy_button",
                                  "alter_button",
                                  "warehouse_in_button",
                                  "shelving_button",
                                  "cancel_shelving_button",
                                  "save_button",
                                  "cancel_button",
                                  "invalid_button",
                                  "prev_button",
                                  "direct_button",
                                  "cancel_take_down_button",
                                  "exit_button",
                                  "next_button",
                                  "delete_button",
                                  "add_button",
                                  "buy_insurance_button",
                                  "insurance_help_button",
                                  "add_order_button",
                                  "snap_button",
                                  "bottom_push_button",
                                  "dest_push_button",
                                  "goods_push_button",
                                  "location_push_button",
                                  "site_push_button",
                                  "take_down_button",
                                  "main_tab_button",
                                  "verification_button",
                                  "hand_over_button",
                                  "done_button",
                                  "transit_button",
                                  "warehouse_out_button",
                                  "checkout_button",
                                  "a_style_nobody_named"};
    for (const char* style : styles) {
        for (int height : {22, 30}) {
            // A fresh item for each style and height, so that no colour set by an earlier style
            // can carry over.
            CControlItem item;
            // Set before the style is applied, so a style that depends on the button's height is
            // tried at both 22 and 30.
            item.value_rc = CRect(0, 0, 80, height);
            ApplyButtonStyle(style, item);
            // A face is compared with the text of its own state, because hovering or disabling can
            // change either of them.
            EXPECT_GE(ContrastRatio(ItemFaceColor(item), ItemTextColor(item)), kCaptionContrast) << style;
            EXPECT_GE(ContrastRatio(ItemHoverFaceColor(item), ItemHoverTextColor(item)), kCaptionContrast)
                << style;
            // Disabled captions get no lower bound than live ones: greyed text still has to be
            // readable.
            EXPECT_GE(ContrastRatio(ItemDisabledFaceColor(item), ItemDisabledTextColor(item)),
                      kCaptionContrast)
                << style;
            // The pressed face is optional. When it is not set there is no colour to compare, and
            // the pressed state is skipped.
            if (ItemDownFaceColor(item).IsSet()) {
                EXPECT_GE(ContrastRatio(ItemDownFaceColor(item), ItemDownTextColor(item)), kCaptionContrast)
                    << style;
            }
        }
    }
}

} // namespace
