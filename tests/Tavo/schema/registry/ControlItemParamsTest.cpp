/*
 * Checks how a tree of CControlItem fields is turned into a CAPPParamItem request tree. A shared
 * fixture builds one form, and its tests run it through CollectParams and AppendChildParams, which
 * differ in trimming, zero filling and the kinds of item they take. Further tests build their own
 * trees for the changed-fields path, the number check and the empty-row rule. Most results are
 * compared as one DescribeParams string, so order, nesting, value and type are all pinned at once.
 */
#include "ControlItemFakeServices.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// A filled waybill form as a dialog holds it before saving.
class FilledForm : public testing::Test
{
  protected:
    void SetUp() override
    {
        form.name = "RZ_SHIPPING_ORDER";
        form.db_type = "table";
        form.type = "table";
        form.AddItem("id", nullptr, "12", "id", "edit", 0);
        // The blanks around YD9 show which path trims: CollectParams yields "YD9", while
        // AppendChildParams keeps " YD9 ".
        form.AddItem("number", nullptr, " YD9 ", "string", "edit", 0);
        form.AddItem("freight", nullptr, "", "money", "edit", 0);
        form.AddItem("piece", nullptr, "", "int", "edit", 0);
        form.AddItem("remark", nullptr, "", "string", "edit", 0);
        form.AddItem("pay_type", nullptr, "b ", "string", "combo", 0);
        form.AddItem("is_closed", nullptr, "1", "bool", "checkbox", 0);
        form.AddItem("send_date", nullptr, "2026-12-16", "date", "date", 0);
        form.AddItem("amount_capital", nullptr, "x", "string", "capital", 0);
        form.AddItem("caption", "说明", nullptr, nullptr, "text", 0);
        CControlItem* radio = form.AddItem("kind", nullptr, "1", "string", "radio", 0);
        radio->AddItem("1", "整车", nullptr, nullptr, nullptr, 0);
        form.AddItem("goods", nullptr, nullptr, "table", "list", 0);
        // The container has no db_type, and neither it nor its child "hidden" appears in any
        // expected result. The "fees" group below is typed as table, so it becomes a nested node.
        CControlItem* box = form.AddItem("box", nullptr, nullptr, nullptr, "container", 0);
        box->AddItem("hidden", nullptr, "h", "string", "edit", 0);
        CControlItem* fees = form.AddItem("fees", nullptr, nullptr, "table", "group", 0);
        fees->AddItem("insurance", nullptr, "", "float", "edit", 0);
        fees->AddItem("fee_note", nullptr, "n", "string", "edit", 0);
    }
    CControlItem form;
};

TEST_F(FilledForm, FullFormFromValuesZeroFillsNumbersAndSkipsKindlessItems)
{
    CAPPParamItem target;
    form.CollectParams(&target, FALSE);
    ASSERT_EQ(target.children.size(), 1u);
    EXPECT_EQ(DescribeParams(target), "RZ_SHIPPING_ORDER=:table{id=12:id number=YD9:string freight=0.0:money "
                                      "piece=0:int remark=:string pay_type=b:string is_closed=1:bool "
                                      "send_date=2026-12-16:date goods=:table "
                                      "fees=:table{insurance=0.0:float fee_note=n:string}}");
}

// With TRUE but no windows, edit items still give their stored values. The combo is sent with an
// empty value instead of "b", and the checkbox and date items are left out altogether.
TEST_F(FilledForm, LiveFormWithoutWindowsSendsOnlyWhatItems)
{
    CAPPParamItem target;
    form.CollectParams(&target, TRUE);
    EXPECT_EQ(DescribeParams(target), "RZ_SHIPPING_ORDER=:table{id=12:id number=YD9:string freight=0.0:money "
                                      "piece=0:int remark=:string pay_type=:string goods=:table "
                                      "fees=:table{insurance=0.0:float fee_note=n:string}}");
}

// AppendChildParams adds the fields straight to the target, without a table node around them.
// Values are copied untrimmed, and the capital and radio items that CollectParams skips are
// included. Tables and their contents are not.
TEST_F(FilledForm, FilledFieldsLeaveEmptyOnesOutWithoutZeros)
{
    CAPPParamItem target;
    form.AppendChildParams(&target);
    EXPECT_EQ(DescribeParams(target), "id=12:id number= YD9 :string pay_type=b :string "
                                      "is_closed=1:bool send_date=2026-12-16:date "
                                      "amount_capital=x:string kind=1:string");
}

TEST_F(FilledForm, TypedTextInANumericFieldNeverReachesTheRequest)
{
    form.FindItem("freight")->value = "12a";
    form.FindItem("piece")->value = "3 pcs";
    // Both fields are invalid at this point; the first one in child order is returned, so freight
    // wins over piece.
    EXPECT_EQ(form.FindInvalidNumber(), form.FindItem("freight"));
    CAPPParamItem full;
    form.CollectParams(&full, TRUE);
    const CAPPParamItem* node = full.FindChild("RZ_SHIPPING_ORDER");
    // A bad number is dropped, not replaced by zero: freight would otherwise show up as 0.0, as an
    // empty one does.
    EXPECT_EQ(node->FindChild("freight"), nullptr);
    EXPECT_EQ(node->FindChild("piece"), nullptr);
    CAPPParamItem filled;
    form.AppendChildParams(&filled);
    EXPECT_EQ(filled.FindChild("freight"), nullptr);

    struct Case {
        const char* dbType;
        const char* text;
        bool accepted;
    };
    // A number may have one sign and one dot, and the dot may lead or trail, but a lone sign, a
    // second dot, an exponent, a comma or a hex prefix is refused. Empty text passes. An int is
    // not checked for being whole, so "4.0" passes, and a string field accepts any text.
    const Case cases[] = {
        {"money", "-12.50", true}, {"money", "1.2.3", false}, {"money", ".5", true},
        {"money", "1e5", false},   {"int", "+42", true},      {"int", "4.0", true},
        {"int", "-", false},       {"float", "1,000", false}, {"string", "abc", true},
        {"weight", "0x10", false}, {"price", "", true},       {"volume", "3.", true},
    };
    for (const Case& c : cases) {
        CControlItem item;
        item.db_type = c.dbType;
        item.value = c.text;
        EXPECT_EQ(item.FindInvalidNumber() == nullptr, c.accepted) << c.dbType << " " << c.text;
    }
}

TEST(ControlItemParams, ChangedFieldsDropTheAliasAndNestUnderTheirContainer)
{
    // Declared before the form, so it is destroyed after it and is still there while the form's
    // items go away.
    CFakeItemServices services;
    CControlItem form;
    form.name = "TRANSPORT_ORDER";
    form.db_type = "table";
    form.owner = FakeOwner();
    CControlItem* amount = form.AddItem("t.amount", nullptr, "", "money", "edit", 0);
    // This field has a value but is never marked modified, so it must be missing from the result.
    form.AddItem("t.other", nullptr, "9", "money", "edit", 0);
    CControlItem* group = form.AddItem("extra", nullptr, nullptr, "table", "group", 0);
    CControlItem* inner = group->AddItem("note", nullptr, "n", "string", "edit", 0);
    CControlItem* combo = form.AddItem("pay_type", nullptr, "b", "string", "combo", 0);
    amount->SetModified(TRUE);
    // Only the inner note is marked, yet its group has to appear as the table node "extra" that
    // holds it.
    inner->SetModified(TRUE);
    combo->SetModified(TRUE);

    CAPPParamItem target;
    form.CollectModifiedTable(&target);
    EXPECT_EQ(DescribeParams(target), "TRANSPORT_ORDER=:table{amount=0.0:money "
                                      "extra=:table{note=n:string} pay_type=:string}");
    // An item with no name, children or changes adds nothing, not even an empty table node.
    CAPPParamItem none;
    CControlItem plain;
    plain.CollectModifiedTable(&none);
    EXPECT_TRUE(none.children.empty());
}

TEST(ControlItemParams, EmptyRowsCarryOnlySequenceZerosAndEmptyTexts)
{
    struct Field {
        const char* name;
        const char* type;
        const char* value;
    };
    struct Case {
        std::vector<Field> fields;
        bool empty;
    };
    // A row number is ignored by name, whatever its value. Int and float values count as zero
    // below a small limit: 0.0000001 is still empty, 0.000001 is not. A price of "0" makes the row
    // non-empty, so that type gets no zero test.
    const Case cases[] = {
        {{}, true},
        {{{"seq", "int", "3"}, {"sequence", "", "4"}}, true},
        {{{"qty", "int", "0"}, {"w", "float", "0.0000001"}, {"note", "", ""}}, true},
        {{{"w", "float", "0.000001"}}, false},
        {{{"fee", "money", "-0.5"}}, false},
        {{{"is_x", "bool", "1"}}, false},
        {{{"price", "price", "0"}}, false},
        {{{"name", "string", "x"}}, false},
    };
    for (const Case& c : cases) {
        CAPPParamItem row;
        for (const Field& f : c.fields)
            row.AddChild(f.name, f.value, f.type);
        EXPECT_EQ(CControlItem::IsEmptyRow(&row) == TRUE, c.empty) << DescribeParams(row);
    }
}

} // namespace
