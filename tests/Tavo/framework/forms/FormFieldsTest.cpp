// An editor's form fields placed from a table of rows: each stands at its cell or place, or along a
// row where its own widths put it, with the row's caption, marks, limit, default and colour over
// its column's; a field the form holds is placed, not doubled; a number joins the form as a number
// whichever routine places it, so that its edit takes no more than 12 digits; and the row's own
// marks: no caption, no value, no colon, locked once verified.

#include "tests/Tavo/framework/dialog/FrameworkWindowTest.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <span>

namespace
{

constexpr FormField kAmounts[] = {
    {.name = "piece", .caption = "件数:", .fmt = kFmtReadOnly, .at = {0, 0}, .dbType = "int"},
    {.name = "remark", .caption = "备注:", .span = 2, .at = {1, 0}, .dbType = "string"},
    {.name = "collect", .caption = "到付:", .at = {0, 1}, .dbType = "money"},
};

class FormFieldsTest : public FrameworkWindowTest
{
  protected:
    void SetUp() override
    {
        FrameworkWindowTest::SetUp();
        services.ownerWindow = &host;
        (void)table.AddColumn("amount", "金额", "money", 80);
        (void)table.AddColumn("remark", "备注", "string", 120);
        (void)table.AddColumn("range1", "区间1>=", "float", 12);
        (void)table.AddColumn("piece", "件数", "int", 12);
        form.owner = FakeOwner();
        form.name = "RZ_CASH";
        form.type = "table";
        form.db_type = "table";
    }
    void TearDown() override
    {
        item_windows::DestroyControls(form);
        FrameworkWindowTest::TearDown();
    }

    // What the field's edit holds after the digits were typed into it.
    CString Typed(CControlItem& item, const char* digits)
    {
        item_windows::CreateControls(item, &host, 0);
        if (item.window == nullptr)
            return "(no window)";
        item.window->SetFocus();
        platform::test::TypeText(digits);
        CString text;
        item.window->GetWindowText(text);
        return text;
    }

    CFakeItemWindowServices services;
    CMyDialog dialog{0, nullptr};
    UITableDef table;
    CControlItem form;
    const FormGrid grid{.left = 10, .top = 20, .captionWidth = 60, .valueWidth = 100, .rowHeight = 30};
};

} // namespace

TEST_F(FormFieldsTest, ANumberJoinsAsANumberWhicheverRoutinePlacesIt)
{
    enum class Routine { Row, Column, Cells };
    struct Case {
        Routine routine;
        FormField field;
        bool fromColumn; // defined by the UI table's column, else by the row's own value kind
    };
    const Case cases[] = {
        {Routine::Row, {.name = "amount"}, true},
        {Routine::Row, {.name = "piece", .dbType = "int"}, false},
        {Routine::Column, {.name = "amount"}, true},
        {Routine::Column, {.name = "piece", .dbType = "int"}, false},
        {Routine::Cells, {.name = "amount", .at = {1, 1}}, true},
        {Routine::Cells, {.name = "piece", .at = {1, 1}, .dbType = "float"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field.name) + " placed by routine " +
                     std::to_string(static_cast<int>(c.routine)));
        item_windows::DestroyControls(form);
        form.DeleteChildren();
        const UITableDef* defining = c.fromColumn ? &table : nullptr;
        const std::span<const FormField> fields(&c.field, 1);
        switch (c.routine) {
        case Routine::Row:
            (void)PlaceFormFields(dialog, form, defining, grid, fields, 1, 1);
            break;
        case Routine::Column:
            (void)PlaceFormColumn(dialog, form, defining, grid, fields, 1, 1);
            break;
        case Routine::Cells:
            PlaceFormCells(dialog, form, defining, grid, fields);
            break;
        }
        CControlItem* item = form.FindItemSz(c.field.name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->value_rc, CRect(230, 50, 330, 80));
        EXPECT_NE(item->fmt & kFmtNumeric, 0u);
        EXPECT_EQ(item->length, 12);
        const CString typed = Typed(*item, "1234567890123");
        EXPECT_STREQ(typed, "123456789012");
    }
}

TEST_F(FormFieldsTest, EachFieldStandsAtItsCellWithTheRowsCaptionAndMarks)
{
    // Fields of a size of their own keep their cell's corner.
    constexpr FormField kSized[] = {
        {.name = "weight", .at = {2, 0}, .valueWidth = 50},
        {.name = "volume", .at = {2, 1}, .captionWidth = 40},
        {.name = "fee", .at = {3, 1}, .height = 24},
    };
    PlaceFormCells(dialog, form, nullptr, grid, kAmounts);
    PlaceFormCells(dialog, form, nullptr, grid, kSized);
    ASSERT_EQ(form.GetChildCount(), 6);
    struct Expected {
        const char* name;
        CRect caption;
        CRect value;
        bool numeric;
        int length;
        bool readOnly;
    };
    const Expected expected[] = {
        {"piece", {10, 20, 70, 50}, {70, 20, 170, 50}, true, 12, true},
        {"remark", {10, 50, 70, 80}, {70, 50, 330, 80}, false, 0, false},
        {"collect", {170, 20, 230, 50}, {230, 20, 330, 50}, true, 12, false},
        {"weight", {10, 80, 70, 110}, {70, 80, 120, 110}, false, 0, false},
        {"volume", {170, 80, 210, 110}, {210, 80, 310, 110}, false, 0, false},
        {"fee", {170, 110, 230, 134}, {230, 110, 330, 134}, false, 0, false},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        const CControlItem* item = form.FindItemSz(e.name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->name_rc, e.caption);
        EXPECT_EQ(item->value_rc, e.value);
        EXPECT_EQ((item->fmt & kFmtNumeric) != 0, e.numeric);
        EXPECT_EQ(item->length, e.length);
        EXPECT_EQ((item->fmt & kFmtReadOnly) != 0, e.readOnly);
        EXPECT_EQ(item->type, "edit");
    }
    EXPECT_EQ(form.FindItemSz("piece")->displayname, "件数:");
}

TEST_F(FormFieldsTest, AFieldTheFormHoldsIsPlacedNotDoubled)
{
    CControlItem* held = form.AddItem("collect", "", "", "money", "", 0);
    const int next = PlaceFormFields(dialog, form, nullptr, grid, std::span(kAmounts).subspan(2), 1, 1);
    EXPECT_EQ(next, 2);
    ASSERT_EQ(form.GetChildCount(), 1);
    EXPECT_EQ(held->value_rc, CRect(230, 50, 330, 80));
    EXPECT_EQ(held->displayname, "到付:");
    // Placed at a place of its own too: the same item moves there.
    EXPECT_EQ(PlaceFormField(dialog, form, &table, {.name = "collect"}, {10, 40, 70, 120, 28}), held);
    ASSERT_EQ(form.GetChildCount(), 1);
    EXPECT_EQ(held->name_rc, CRect(10, 40, 80, 68));
}

TEST_F(FormFieldsTest, AFieldAtAPlaceTakesTheRowsMarksCaptionLimitAndColourOverTheColumn)
{
    struct Case {
        FormField field;
        const char* caption;
        UINT fmtSet; // flags the field must carry
        int length;
        bool redValue;
        bool redCaption;
    };
    const Case cases[] = {
        // A numeric column joins the form defined: it takes the numeric flag and limit there.
        {{.name = "amount", .fmt = kFmtReadOnly},
         "金额:",
         kFmtReadOnly | kFmtNumeric | kFmtCaptionColon,
         12,
         false,
         false},
        {{.name = "remark", .caption = "说明:", .colour = FieldColour::RequiredValue, .length = 255},
         "说明:",
         kFmtCaptionColon,
         255,
         true,
         false},
        {{.name = "payer", .caption = "付款人:", .colour = FieldColour::Required},
         "付款人:",
         0,
         0,
         true,
         true},
        // No column of the name: the row's caption alone, a plain text value.
        {{.name = "note", .caption = "附注:"}, "附注:", 0, 0, false, false},
    };
    int y = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.name);
        CControlItem* item =
            PlaceFormField(dialog, form, &table, c.field, {100, y, 70, 120, 28, true, kAlignRight});
        ASSERT_NE(item, nullptr);
        ColourFormFields(form, {&c.field, 1});
        EXPECT_EQ(item->parent, &form);
        EXPECT_STREQ(item->type.GetString(), "edit");
        EXPECT_STREQ(item->displayname, c.caption);
        EXPECT_EQ(item->fmt & c.fmtSet, c.fmtSet);
        EXPECT_EQ(item->length, c.length);
        EXPECT_EQ(item->namealign, kAlignRight);
        EXPECT_EQ(item->name_rc, CRect(100, y, 170, y + 28));
        EXPECT_EQ(item->value_rc, CRect(170, y, 290, y + 28));
        // A value-only mark leaves the caption as it is: the save check reads the value's colour.
        EXPECT_EQ(item->value_color.IsSet() && item->value_color == kPaletteRequiredCaption, c.redValue);
        EXPECT_EQ(item->text_color.IsSet() && item->text_color == kPaletteRequiredCaption, c.redCaption);
        y += 30;
    }
    EXPECT_EQ(form.GetChildCount(), 4);
}

TEST_F(FormFieldsTest, ACaptionWithoutColonKeepsItsColumnsTextAndAlignment)
{
    table.FindColumn("remark")->namealign = kAlignCenter;
    CControlItem* item =
        PlaceFormField(dialog, form, &table, {.name = "remark"},
                       {.x = 5, .y = 6, .captionWidth = 0, .valueWidth = 50, .height = 20, .colon = false});
    ASSERT_NE(item, nullptr);
    EXPECT_STREQ(item->displayname, "备注");
    EXPECT_EQ(item->fmt & kFmtCaptionColon, 0u);
    EXPECT_EQ(item->namealign, kAlignCenter);
    EXPECT_EQ(item->value_rc, CRect(5, 6, 55, 26));
}

TEST_F(FormFieldsTest, ACursorPlacesItsFieldsOneAfterTheOtherAndANumberJoinsAsANumber)
{
    FormCursor cursor{
        .dialog = &dialog, .form = &form, .layout = &table, .left = 10, .x = 10, .y = 20, .rowHeight = 30};
    ASSERT_NE(cursor.Field("remark", nullptr, "edit", 60, 100), nullptr);
    CControlItem* amount = cursor.Field("amount", "金额(元):", "edit", 80, 90, kFmtReadOnly);
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(cursor.x, 10 + 160 + 170);
    EXPECT_EQ(amount->name_rc, CRect(170, 20, 250, 50));
    EXPECT_EQ(amount->value_rc, CRect(250, 20, 340, 50));
    EXPECT_STREQ(amount->displayname, "金额(元):");
    EXPECT_EQ(amount->fmt & (kFmtNumeric | kFmtReadOnly), kFmtNumeric | kFmtReadOnly);
    EXPECT_EQ(amount->length, 12);
    cursor.NextRow();
    CControlItem* note = cursor.Field("note", "附注:", "edit", 60, 100);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->name_rc.TopLeft(), CPoint(10, 50));
    EXPECT_EQ(form.GetChildCount(), 3);
}

TEST_F(FormFieldsTest, EachFieldStandsWhereItsWidthsPutItAndANumberJoinsAsANumber)
{
    const FormField row[] = {
        {.name = "piece", .fmt = kFmtReadOnly},
        {.name = "remark", .span = 2},
        {.name = "is_agent", .kind = "checkbox", .caption = "代签", .valueWidth = 24, .captionWidth = 40},
        {.name = "op_date", .kind = "date", .dbType = "date"},
    };
    EXPECT_EQ(PlaceFormFieldsAlong(dialog, form, &table, grid, row, 10, 20), 714);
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

TEST_F(FormFieldsTest, ARowWithoutColonsShowsTheCaptionsAsTheColumnsWriteThem)
{
    const FormField row[] = {{.name = "range1"}, {.name = "remark"}};
    (void)PlaceFormFieldsAlong(dialog, form, &table, grid, row, 10, 0, CaptionColon::Left);
    EXPECT_EQ(form.FindItemSz("range1")->displayname, "区间1>=");
    EXPECT_EQ(form.FindItemSz("remark")->displayname, "备注");
    EXPECT_EQ(form.FindItemSz("range1")->fmt & kFmtCaptionColon, 0u);
}

TEST_F(FormFieldsTest, AFieldTheFormHoldsIsPlacedAlongARowNotDoubled)
{
    CControlItem* held = form.AddItem("remark", "", "", "string", "", 0);
    const FormField row[] = {{.name = "remark", .caption = "说明:"}};
    EXPECT_EQ(PlaceFormFieldsAlong(dialog, form, &table, grid, row, 200, 30), 360);
    ASSERT_EQ(form.GetChildCount(), 1);
    EXPECT_EQ(held->value_rc, CRect(260, 30, 360, 60));
    EXPECT_EQ(held->displayname, "说明:");
}

TEST_F(FormFieldsTest, ABareCaptionIsTheColumnsAndARequiredFieldShowsByItsValueAlone)
{
    const FormField cells[] = {{.name = "range1", .at = {0, 0}},
                               {.name = "piece", .colour = FieldColour::RequiredValue}};
    (void)PlaceFormFieldsAlong(dialog, form, &table, grid, cells, 10, 0);
    EXPECT_EQ(form.FindItemSz("range1")->displayname, "区间1>=:");
    const char* const bare[] = {"range1"};
    BareCaptions(form, &table, bare);
    ColourFormFields(form, cells);
    const CControlItem* range = form.FindItemSz("range1");
    EXPECT_EQ(range->displayname, "区间1>=");
    EXPECT_EQ(range->fmt & kFmtCaptionColon, 0u);
    const CControlItem* piece = form.FindItemSz("piece");
    EXPECT_EQ(static_cast<COLORREF>(piece->value_color), kPaletteRequiredCaption);
    EXPECT_FALSE(piece->text_color.IsSet());
    EXPECT_FALSE(range->value_color.IsSet());
}

TEST_F(FormFieldsTest, TheRowsMarksShapeItsFieldAndItsColourRoleColoursCaptionOrValue)
{
    constexpr UINT kNoColourPart = 0;
    struct Case {
        FormField field;
        CRect caption;
        CRect value;
        const char* shown;
        COLORREF captionColour; // kNoColourPart: the form's own
        COLORREF valueColour;
    };
    // Along a row from x = 10 on the grid of 60 + 100: each field ends where the next begins.
    const Case cases[] = {
        {{.name = "remark", .marks = kFieldNoCaption}, {10, 0, 10, 30}, {10, 0, 170, 30}, "备注:", 0, 0},
        {{.name = "range1", .valueWidth = 50, .marks = kFieldNoCaption},
         {170, 0, 170, 30},
         {170, 0, 220, 30},
         "区间1>=:",
         0,
         0},
        {{.name = "is_pass",
          .kind = "checkbox",
          .caption = "放行",
          .captionWidth = 80,
          .marks = kFieldNoValue},
         {220, 0, 300, 30},
         {300, 0, 300, 30},
         "放行",
         0,
         0},
        {{.name = "piece", .colour = FieldColour::RequiredCaption, .marks = kFieldNoColon},
         {300, 0, 360, 30},
         {360, 0, 460, 30},
         "件数",
         kPaletteRequiredCaption,
         0},
        {{.name = "amount", .colour = FieldColour::TotalCaption},
         {460, 0, 520, 30},
         {520, 0, 620, 30},
         "金额:",
         kPaletteWmsTotalText,
         0},
        {{.name = "task_flow", .colour = FieldColour::FlowCaption},
         {620, 0, 680, 30},
         {680, 0, 780, 30},
         "",
         kPaletteFlowCaption,
         0},
        {{.name = "box_type", .colour = FieldColour::MarkedCaption},
         {780, 0, 840, 30},
         {840, 0, 940, 30},
         "",
         kPaletteMarkedCaption,
         0},
        {{.name = "payer", .colour = FieldColour::Required},
         {940, 0, 1000, 30},
         {1000, 0, 1100, 30},
         "",
         kPaletteRequiredCaption,
         kPaletteRequiredCaption},
    };
    int x = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.name);
        x = PlaceFormFieldsAlong(dialog, form, &table, grid, {&c.field, 1}, x, 0);
        ColourFormFields(form, {&c.field, 1});
        const CControlItem* item = form.FindItemSz(c.field.name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->name_rc, c.caption);
        EXPECT_EQ(item->value_rc, c.value);
        EXPECT_STREQ(item->displayname, c.shown);
        EXPECT_EQ(item->text_color.IsSet(), c.captionColour != kNoColourPart);
        if (c.captionColour != kNoColourPart) {
            EXPECT_EQ(static_cast<COLORREF>(item->text_color), c.captionColour);
        }
        EXPECT_EQ(item->value_color.IsSet(), c.valueColour != kNoColourPart);
        if (c.valueColour != kNoColourPart) {
            EXPECT_EQ(static_cast<COLORREF>(item->value_color), c.valueColour);
        }
    }
    EXPECT_EQ(x, 1100);
}

TEST_F(FormFieldsTest, AFieldLockedWhenVerifiedIsDisabledAndTheOthersStayAsTheyWere)
{
    const FormField row[] = {{.name = "remark", .marks = kFieldLockedWhenVerified}, {.name = "amount"}};
    (void)PlaceFormFieldsAlong(dialog, form, &table, grid, row, 10, 0);
    for (const FormField& field : row)
        form.FindItemSz(field.name)->state |= 0x4u;
    LockVerifiedFields(form, row);
    EXPECT_EQ(form.FindItemSz("remark")->state & 0x4u, 0u);
    EXPECT_NE(form.FindItemSz("amount")->state & 0x4u, 0u);
}
