// A money editor's field made from its row: what the UI table's column gives it, what the row
// sets over it, where it stands, and a form that refuses it.

#include "Tavo/finance/FinanceFormField.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"

namespace
{

class FinanceFormFieldTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        (void)table.AddColumn("amount", "金额", "money", 80);
        (void)table.AddColumn("remark", "备注", "string", 120);
        form.name = "RZ_CASH";
        form.type = "table";
        form.db_type = "table";
    }

    UITableDef table;
    CControlItem form;
    CMyDialog dlg{kTestTemplate, nullptr};
};

TEST_F(FinanceFormFieldTest, TheRowSetsItsMarksCaptionLimitAndColourOverTheColumnAndTheFieldStandsAtItsCell)
{
    struct Case {
        FormField field;
        const char* caption;
        UINT fmtSet; // flags the field must carry
        int length;
        bool required;
    };
    const Case cases[] = {
        // A numeric column joins the form defined: it takes the numeric flag and limit there.
        {{.name = "amount", .fmt = kFmtReadOnly},
         "金额:",
         kFmtReadOnly | kFmtNumeric | kFmtCaptionColon,
         12,
         false},
        {{.name = "remark", .caption = "说明:", .colour = FieldColour::Required, .length = 255},
         "说明:",
         kFmtCaptionColon,
         255,
         true},
        // No column of the name: the row's caption alone, a plain text value.
        {{.name = "note", .caption = "附注:"}, "附注:", 0, 0, false},
    };
    int y = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.name);
        CControlItem* item = AddFinanceFormField(dlg, form, &table, c.field, {100, y, 70, 120, 28});
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->parent, &form);
        EXPECT_STREQ(item->type, "edit");
        EXPECT_STREQ(item->displayname, c.caption);
        EXPECT_EQ(item->fmt & c.fmtSet, c.fmtSet);
        EXPECT_EQ(item->length, c.length);
        EXPECT_EQ(item->namealign, kAlignRight);
        EXPECT_EQ(item->name_rc, CRect(100, y, 170, y + 28));
        EXPECT_EQ(item->value_rc, CRect(170, y, 290, y + 28));
        // Only the value takes the required colour: the save check reads it there.
        EXPECT_EQ(item->value_color.IsSet() && item->value_color == kPaletteRequiredCaption, c.required);
        EXPECT_FALSE(item->text_color.IsSet() && item->text_color == kPaletteRequiredCaption);
        y += 30;
    }
    EXPECT_EQ(form.GetChildCount(), 3);
}

TEST_F(FinanceFormFieldTest, AFieldTheFormRefusesIsNotKept)
{
    form.fmt2 |= kFmt2NameIndex;
    ASSERT_NE(AddFinanceFormField(dlg, form, &table, {.name = "amount"}, {10, 10, 70, 120, 28}), nullptr);
    EXPECT_EQ(AddFinanceFormField(dlg, form, &table, {.name = "amount"}, {10, 40, 70, 120, 28}), nullptr);
    ASSERT_EQ(form.GetChildCount(), 1);
    EXPECT_EQ(form.GetChild(0)->name_rc.top, 10);
}

} // namespace
