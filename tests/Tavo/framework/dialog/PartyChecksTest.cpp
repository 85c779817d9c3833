// The party checks of the order forms over a record form holding the eight party fields:
// blank, space-only and typed fields, with and without the field that just changed.

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/PartyFields.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{

// Builds one record form by hand, fills its fields from a table of cases and compares what the
// dialog's blank checks answer with the expected numbers. The checks read the items' values
// directly, so no window is created for the dialog here. Fill sets the eight fields again before
// each case, which lets one form serve the whole table. The second test leaves the dialog aside
// and passes loose items to the two field-name functions.
class PartyChecksTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        dialog.SetTableName("RZ_SHIPPING_ORDER");
        // Made with new and handed to the dialog by AddItem; the fixture keeps a plain pointer for
        // Fill and Field and does not delete it.
        form = new CControlItem;
        form->name = "RZ_SHIPPING_ORDER";
        form->type = "table";
        form->db_type = "table";
        form->table_name = "RZ_SHIPPING_ORDER";
        // As the dialog's item windows make it: fields found by name.
        form->EnableNameIndex(TRUE);
        for (const char* party : {"consignor", "consignee"})
            for (const char* field : {"_name", "_contact", "_phone", "_address"})
                (void)form->AddItem((std::string(party) + field).c_str(), "", "", "string", "edit", 0);
        dialog.AddItem(form);
    }
    // A field the map does not mention is emptied, not skipped, so text from the case before
    // cannot leak into the next one.
    void Fill(const std::map<std::string, std::string>& values)
    {
        for (CControlItem* item : form->GetChildren()) {
            auto found = values.find(item->name.str());
            item->value = found != values.end() ? found->second.c_str() : "";
        }
    }
    CControlItem* Field(const char* name) const { return form->FindItemSz(name); }

    CMyDialog dialog{kTestTemplate, nullptr};
    CControlItem* form = nullptr;
};

TEST_F(PartyChecksTest, APartyIsBlankWhenNoneOfItsOtherFieldsHoldsText)
{
    struct Case {
        const char* what;
        std::map<std::string, std::string> values;
        const char* changed; // null: no field changed
        // The party result is 1 just where both others are 1: one typed consignee contact gives 0,
        // 1 and so 0.
        int consignee, consignor, party;
    };
    // The changed field is left out of the count. A consignee name that is itself the changed
    // field leaves the consignee blank (1), while an address beside it makes the result 0. Leaving
    // out consignee_name does nothing for a typed consignor_name, which still counts.
    const Case cases[] = {
        {"all empty", {}, nullptr, 1, 1, 1},
        {"spaces and tabs only",
         {{"consignee_phone", "  \t "}, {"consignor_address", " "}},
         nullptr,
         1,
         1,
         1},
        {"a consignee contact", {{"consignee_contact", "李四"}}, nullptr, 0, 1, 0},
        {"a consignor phone", {{"consignor_phone", "0571-1"}}, nullptr, 1, 0, 0},
        {"only the changed consignee name", {{"consignee_name", "杭州天禾"}}, "consignee_name", 1, 1, 1},
        {"the changed name and a typed address",
         {{"consignee_name", "x"}, {"consignee_address", "上海"}},
         "consignee_name",
         0,
         1,
         0},
        {"the changed consignor name is not the consignee's",
         {{"consignor_name", "x"}},
         "consignee_name",
         1,
         0,
         0},
        {"padded text counts", {{"consignor_name", "  宁波 "}}, nullptr, 1, 0, 0},
    };
    for (const Case& c : cases) {
        Fill(c.values);
        const CControlItem* changed = c.changed != nullptr ? Field(c.changed) : nullptr;
        EXPECT_EQ(dialog.IsConsigneeBlank(changed), c.consignee) << c.what;
        EXPECT_EQ(dialog.IsConsignorBlank(changed), c.consignor) << c.what;
        EXPECT_EQ(dialog.IsPartyBlank(changed), c.party) << c.what;
    }
}

TEST_F(PartyChecksTest, TheFieldTestsKnowTheFourFieldsOfEachParty)
{
    struct Case {
        const char* name;
        int consignee, consignor;
    };
    // Names are compared exactly: a capital first letter or a trailing space matches neither
    // party, and consignee_mobile has the right prefix but is not one of the four fields.
    const Case cases[] = {
        {"consignee_name", 1, 0},  {"consignee_address", 1, 0}, {"consignor_contact", 0, 1},
        {"consignor_phone", 0, 1}, {"consignee_mobile", 0, 0},  {"Consignee_name", 0, 0},
        {"consignor_name ", 0, 0},
    };
    for (const Case& c : cases) {
        CControlItem item;
        item.name = c.name;
        EXPECT_EQ(IsConsigneeField(&item), c.consignee) << c.name;
        EXPECT_EQ(IsConsignorField(&item), c.consignor) << c.name;
    }
    // A null item belongs to neither party; the functions answer 0 and do not read through the
    // pointer.
    EXPECT_EQ(IsConsigneeField(nullptr), 0);
    EXPECT_EQ(IsConsignorField(nullptr), 0);
}

} // namespace
