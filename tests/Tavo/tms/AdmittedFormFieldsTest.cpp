// Editors' form fields placed from a table of rows: each lands at its cell with the marks given, and
// a number joins the form as a number (numeric mark, 12-digit limit), as the editors' own loops
// gave it; a field the form already holds is placed, not doubled.

#include "Tavo/tms/AdmittedFormFields.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include <gtest/gtest.h>

namespace
{

constexpr FormField kAmounts[] = {
    {.name = "piece", .caption = "件数:", .fmt = kFmtReadOnly, .at = {0, 0}, .dbType = "int"},
    {.name = "remark", .caption = "备注:", .span = 2, .at = {1, 0}, .dbType = "string"},
    {.name = "collect", .caption = "到付:", .at = {0, 1}, .dbType = "money"},
};

class AdmittedFormFieldsTest : public ::testing::Test
{
  protected:
    CMyDialog dialog{0, nullptr};
    CControlItem form;
    const FormGrid grid{.left = 10, .top = 20, .captionWidth = 60, .valueWidth = 100, .rowHeight = 30};
};

} // namespace

TEST_F(AdmittedFormFieldsTest, EachFieldStandsAtItsCellAndANumberJoinsAsANumber)
{
    PlaceAdmittedFormCells(dialog, form, nullptr, grid, kAmounts);
    ASSERT_EQ(form.GetChildCount(), 3);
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

TEST_F(AdmittedFormFieldsTest, AFieldTheFormHoldsIsPlacedNotDoubled)
{
    CControlItem* held = form.AddItem("collect", "", "", "money", "", 0);
    const int next =
        PlaceAdmittedFormFields(dialog, form, nullptr, grid, std::span(kAmounts).subspan(2), 1, 1);
    EXPECT_EQ(next, 2);
    ASSERT_EQ(form.GetChildCount(), 1);
    EXPECT_EQ(held->value_rc, CRect(230, 50, 330, 80));
    EXPECT_EQ(held->displayname, "到付:");
}
