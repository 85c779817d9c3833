// Form fields along a row, each as wide as its own widths or its span gives, the next starting
// where the last ended: each lands where its widths put it, a number joins the form as a number, a
// row may keep its captions as their columns write them; and the tms forms' marks: a required
// field shows by its value's colour alone.

#include "Tavo/tms/FormFieldsAlong.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/tms/FormFieldMarks.h"

#include <gtest/gtest.h>

namespace
{

// GoogleTest builds a new fixture for each test, so the form starts empty and the child counts can
// be exact. The grid names no top, since each call passes the row's own left and top.
class FormFieldsAlongTest : public ::testing::Test
{
  protected:
    // The layout has no column for is_agent or op_date: what those two show and hold must come
    // from their own rows.
    FormFieldsAlongTest()
    {
        (void)layout.AddColumn("range1", "区间1>=", "float", 12);
        (void)layout.AddColumn("piece", "件数", "int", 12);
        (void)layout.AddColumn("remark", "备注", "string", 40);
    }

    CMyDialog dialog{0, nullptr};
    CControlItem form;
    UITableDef layout;
    const FormGrid grid{.left = 10, .captionWidth = 60, .valueWidth = 100, .rowHeight = 30};
};

} // namespace

TEST_F(FormFieldsAlongTest, EachFieldStandsWhereItsWidthsPutItAndANumberJoinsAsANumber)
{
    const FormField row[] = {
        {.name = "piece", .fmt = kFmtReadOnly},
        {.name = "remark", .span = 2},
        {.name = "is_agent", .kind = "checkbox", .caption = "代签", .valueWidth = 24, .captionWidth = 40},
        {.name = "op_date", .kind = "date", .dbType = "date"},
    };
    // The result is the right edge of the last field. From 10, piece takes 60 + 100 and ends at
    // 170; remark takes 60 + 260 and ends at 490; is_agent takes its own 40 + 24 and ends at 554;
    // op_date takes 60 + 100 and ends at 714.
    EXPECT_EQ(PlaceFormFieldsAlong(dialog, form, &layout, grid, row, 10, 20), 714);
    ASSERT_EQ(form.GetChildCount(), 4);
    struct Expected {
        const char* name;
        CRect caption;
        CRect value;
        const char* shown;
        const char* dbType;
        bool numeric;
        int length;
    };
    // A span of 2 also covers the caption width of the cell it swallows: 100 + 60 + 100 = 260. A
    // caption from a column gains a colon, while is_agent's own is shown as written. The 40
    // declared for remark does not become its length, which stays 0 because it is no number.
    const Expected expected[] = {
        {"piece", {10, 20, 70, 50}, {70, 20, 170, 50}, "件数:", "int", true, 12},
        {"remark", {170, 20, 230, 50}, {230, 20, 490, 50}, "备注:", "string", false, 0},
        {"is_agent", {490, 20, 530, 50}, {530, 20, 554, 50}, "代签", "bool", false, 0},
        {"op_date", {554, 20, 614, 50}, {614, 20, 714, 50}, "", "date", false, 0},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        const CControlItem* item = form.FindItemSz(e.name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->name_rc, e.caption);
        EXPECT_EQ(item->value_rc, e.value);
        EXPECT_EQ(item->displayname, e.shown);
        EXPECT_EQ(item->db_type, e.dbType);
        EXPECT_EQ((item->fmt & kFmtNumeric) != 0, e.numeric);
        EXPECT_EQ(item->length, e.length);
    }
    EXPECT_NE(form.FindItemSz("piece")->fmt & kFmtReadOnly, 0u);
}

TEST_F(FormFieldsAlongTest, ARowWithoutColonsShowsTheCaptionsAsTheColumnsWriteThem)
{
    const FormField row[] = {{.name = "range1"}, {.name = "remark"}};
    (void)PlaceFormFieldsAlong(dialog, form, &layout, grid, row, 10, 0, CaptionColon::Left);
    EXPECT_EQ(form.FindItemSz("range1")->displayname, "区间1>=");
    EXPECT_EQ(form.FindItemSz("remark")->displayname, "备注");
    // The format mark has to be off as well, not just the colon missing from the text.
    EXPECT_EQ(form.FindItemSz("range1")->fmt & kFmtCaptionColon, 0u);
}

TEST_F(FormFieldsAlongTest, AFieldTheFormHoldsIsPlacedNotDoubled)
{
    // The pointer is kept so that the checks below read the very item that was there before the
    // placing.
    CControlItem* held = form.AddItem("remark", "", "", "string", "", 0);
    const FormField row[] = {{.name = "remark", .caption = "说明:"}};
    // The start passed in counts, not the grid's left of 10: 200 + 60 + 100 = 360. The field's own
    // caption also wins over the column's 备注.
    EXPECT_EQ(PlaceFormFieldsAlong(dialog, form, &layout, grid, row, 200, 30), 360);
    ASSERT_EQ(form.GetChildCount(), 1);
    EXPECT_EQ(held->value_rc, CRect(260, 30, 360, 60));
    EXPECT_EQ(held->displayname, "说明:");
}

TEST_F(FormFieldsAlongTest, ABareCaptionIsTheColumnsAndARequiredFieldShowsByItsValueAlone)
{
    const FormField cells[] = {{.name = "range1", .at = {0, 0}},
                               {.name = "piece", .colour = FieldColour::Required}};
    (void)PlaceFormFieldsAlong(dialog, form, &layout, grid, cells, 10, 0);
    // Placing adds the colon, so BareCaptions has to run after it; run before, its work would be
    // written over.
    EXPECT_EQ(form.FindItemSz("range1")->displayname, "区间1>=:");
    const char* const bare[] = {"range1"};
    BareCaptions(form, &layout, bare);
    // Takes the same cells that were placed and colours only those marked Required, so range1
    // keeps its value colour unset.
    ColourRequiredValues(form, cells);
    const CControlItem* range = form.FindItemSz("range1");
    EXPECT_EQ(range->displayname, "区间1>=");
    EXPECT_EQ(range->fmt & kFmtCaptionColon, 0u);
    const CControlItem* piece = form.FindItemSz("piece");
    EXPECT_EQ(static_cast<COLORREF>(piece->value_color), kPaletteRequiredCaption);
    EXPECT_FALSE(piece->text_color.IsSet());
    EXPECT_FALSE(range->value_color.IsSet());
}
