// The freight entry of a T-order leg against the stand-in: the order read once and its goods
// carried into the leg, the leg's total over its fees only, the save as one transport with the
// order as its only line, and no second insert after the first was taken.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/tms/TmsOrderDialogCreators.h"
#include "Tavo/tms/torders/RZTMSTransportSimpleDlg.h"
#include "src/json/Json.h"
#include "src/numbers/FixedPoint.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// Opens the T-order freight dialog by its class name, types into its line group and checks the
// dialog's items and the JSON the fake service received. SetUp prepares the login and the dialog
// creators, and OpenEntry returns once the order's goods have reached the line. Type and Line then
// write and read fields of that one group, and SentTransport parses the latest insert. A test of a
// designed form stores the form and sets the matching company before OpenEntry, so that both are
// in place when the dialog is created. The tests destroy the window themselves before the fixture
// goes down.
class TransportFreightEntryTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        itemWindows.Install(&fieldWindows);
        TOrderPageTest::SetUp();
        // Department 7 is set in the environment and in the login alike. The order query is
        // expected to carry it, and the designed forms are stored under the same department.
        env.departmentId = "7";
        login->departmentId = "7";
        RegisterTmsOrderDialogCreators();
    }
    // The leg travels as t_t and the order as order_id. With an order, the call pumps events for
    // up to five seconds until r_piece has a value, so a test can read the goods at once. With an
    // empty id there is no wait, because no goods would arrive and the wait would end in a
    // failure. The checks here are EXPECTs, so the dialog is returned even after one fails.
    std::unique_ptr<CRZTMSTransportSimpleDlg> OpenEntry(const char* orderId, const char* leg)
    {
        DialogOpenArgs args;
        args.owner = &host;
        args.width = 1100;
        args.height = 700;
        args.SetField("t_t", leg);
        args.SetField("order_id", orderId);
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZTMSTransportSimpleDlg", args);
        // Ownership moves from the base pointer to the derived one. The cast is unchecked, so the
        // name passed to the factory must stand for exactly this dialog type.
        std::unique_ptr<CRZTMSTransportSimpleDlg> entry(
            static_cast<CRZTMSTransportSimpleDlg*>(made.release()));
        EXPECT_TRUE(entry->Create(CRZBaseDlg::kEmptyTemplate, &host));
        if (*orderId != '\0') {
            EXPECT_TRUE(platform::test::PumpUntil([&] { return !Line(*entry, "r_piece").IsEmpty(); }, 5000));
        }
        return entry;
    }
    // A missing item reads as the empty string, just like an empty one, so OpenEntry can poll
    // r_piece without caring whether the line exists yet.
    static CString Line(CRZTMSTransportSimpleDlg& entry, const char* name)
    {
        const CControlItem* item = entry.FindItemIn(CRZTMSTransportSimpleDlg::kLineGroup, name);
        return item != nullptr ? item->GetValue() : CString();
    }
    // Sets the value and then calls the dialog's change handler itself with the item's id. A
    // missing field ends only this helper, not the calling test, which goes on with the failure
    // recorded.
    static void Type(CRZTMSTransportSimpleDlg& entry, const char* name, const char* value)
    {
        CControlItem* item = entry.FindItemIn(CRZTMSTransportSimpleDlg::kLineGroup, name);
        ASSERT_NE(item, nullptr) << name;
        item->SetValue(value);
        entry.OnItemModified(0, item->id);
    }
    // The item of the insert's only transport.
    void SentTransport(CAPPParamItem& sent)
    {
        // With no insert recorded, sent stays an empty item, and the caller's check for "items"
        // reports it instead of back() being taken from an empty list.
        const auto calls = fake.CallsTo("/api/v1/transport/insert");
        if (!calls.empty())
            (void)ParseJsonText(&sent, calls.back().json.c_str(), static_cast<int>(calls.back().json.size()));
    }
    // A designed form of the type for the login's company and department.
    static void StoreDesignedForm(const std::string& items, const char* right = "1000",
                                  const char* bottom = "640")
    {
        // The row is stored for company 1001 and department 7, so a test must set env.companyId to
        // 1001 as well. The right side is used for both the caption and the value rectangle, and
        // items become the children of the root; an empty string gives a root with no children.
        CAPPParamItem row;
        row.AddChild("id", "7731");
        row.AddChild("company_id", "1001");
        row.AddChild("department_id", "7");
        row.AddChild("type", CRZTMSTransportSimpleDlg::kDesignedType);
        row.AddChild("name", "leg");
        row.AddChild("version", "1");
        row.AddChild("is_used", "1");
        row.AddChild("content",
                     std::string("<item><name>IFRAME</name><type>table</type><name_rc><left>0</left><top>0"
                                 "</top><right>") +
                         right +
                         "</right><bottom>30</bottom></name_rc>"
                         "<value_rc><left>0</left><top>0</top><right>" +
                         right + "</right><bottom>" + bottom + "</bottom></value_rc>" + items + "</item>");
        ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&row));
    }
    // Declared before itemWindows, which is handed its address in SetUp. Members are destroyed in
    // reverse order, so the windows outlive the scope that uses them.
    CTestMadeWindows<CItemWindowsContext, &CreatePageControls> fieldWindows;
    ItemWindowsScope itemWindows;
};

} // namespace

TEST_F(TransportFreightEntryTest, TheOrdersGoodsAndQuantitiesAreCarriedIntoTheLegReadOnly)
{
    auto entry = OpenEntry("88104", "p");
    const FakeCall query = fake.CallsTo("/api/queryRZTOrder").back();
    for (const char* part : {R"("id":"88104")", R"("department_id":"7")", R"("rows":"1")"})
        EXPECT_NE(query.json.find(part), std::string::npos) << query.json;
    EXPECT_EQ(entry->GetItemValue(CRZTMSTransportSimpleDlg::kOrderGroup, "order_number"), "TO2612100104");
    const struct {
        const char* field;
        const char* value;
    } carried[] = {{"r_piece", "33"}, {"r_weight", "31.95"}, {"r_volume", "7.61"}};
    // The values are compared as text, so the weight has to read 31.95 exactly; 31.950 would fail.
    for (const auto& c : carried) {
        EXPECT_EQ(Line(*entry, c.field), c.value) << c.field;
        EXPECT_NE(entry->FindItemIn(CRZTMSTransportSimpleDlg::kLineGroup, c.field)->fmt & 0x200u, 0u)
            << c.field;
    }
    EXPECT_EQ(Line(*entry, "goods_name"), Utf8Text(u8"五金配件").c_str());
    entry->DestroyWindow();
}

TEST_F(TransportFreightEntryTest, WithoutAnOrderNothingIsAskedAndTheLegStaysEmpty)
{
    const size_t before = fake.CallsTo("/api/queryRZTOrder").size();
    auto entry = OpenEntry("", "d");
    // Lets outstanding work finish before the calls are counted, since a query sent late would
    // otherwise go unnoticed.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/queryRZTOrder").size(), before);
    EXPECT_EQ(Line(*entry, "r_piece"), CString());
    entry->DestroyWindow();
}

// Checks the total twice: first by the child items that make up its parts, then by typing amounts
// and reading the sum after each step.
TEST_F(TransportFreightEntryTest, TheTotalCountsTheLegsFeesAndNeitherPriceNorPaymentShares)
{
    auto entry = OpenEntry("88104", "m");
    const CControlItem* total = entry->FindItemIn(CRZTMSTransportSimpleDlg::kLineGroup, "r_total_fee");
    ASSERT_NE(total, nullptr);
    std::vector<std::string> parts;
    for (const CControlItem* part : total->GetChildren())
        parts.push_back(part->name.str());
    EXPECT_EQ(parts.size(), 27u);
    EXPECT_EQ(parts.front(), "r_freight");
    EXPECT_EQ(parts.back(), "r_other_fee");
    // r_total_fee is in this list too, so the total cannot count itself.
    for (const char* outside : {"r_price", "r_rebate", "r_prepay", "r_collect", "r_total_fee", "r_oil_card"})
        EXPECT_EQ(std::find(parts.begin(), parts.end(), outside), parts.end()) << outside;
    struct FeeStep {
        const char* field;
        const char* value;
        INT64 total; // cents
    };
    // Each step types one field; the total as it stands after it.
    const FeeStep steps[] = {
        {"r_freight", "100", 10000},    {"r_pickup_fee", "20", 12000}, {"r_rebate", "30", 12000},
        {"r_prepay", "30", 12000},      {"r_price", "8.5", 12000},     {"r_road_fee", "15.5", 13550},
        {"r_other_fee", "0.05", 13555}, {"r_freight", "", 3555},
    };
    for (const FeeStep& step : steps) {
        Type(*entry, step.field, step.value);
        // Compared in whole cents, so the 0.05 step must add exactly 5, with no tolerance for
        // rounding.
        EXPECT_EQ(ParseFixedPoint(Line(*entry, "r_total_fee").str(), 2), step.total)
            << step.field << " " << step.value << ": " << Line(*entry, "r_total_fee").str();
    }
    entry->DestroyWindow();
}

TEST_F(TransportFreightEntryTest, TheSavePostsOneTransportWithTheOrderAsItsOnlyLineAndOnlyOnce)
{
    auto entry = OpenEntry("88104", "m");
    Type(*entry, "r_freight", "100");
    Type(*entry, "r_pickup_fee", "20");
    entry->OnCommandId(0, 1901);
    // Waits only until the insert has reached the service, so that the next press comes before the
    // test has waited for the work to finish.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/v1/transport/insert").size() == 1; }, 5000));
    // A second 保存 and F2, at once and after the answer, send nothing.
    entry->OnCommandId(0, 1901);
    EXPECT_TRUE(WaitUntilDone());
    entry->OnCommandId(0, 1901);
    entry->OnFunctionKey(0, VK_F1 + 1); // F2
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/v1/transport/insert").size(), 1u);
    const CControlItem* save = entry->FindItemById(kCmdSave);
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->window->IsWindowEnabled());
    // The saved leg stays in sight, its line and fees with it.
    EXPECT_EQ(ParseFixedPoint(Line(*entry, "r_freight").str(), 2), 10000);
    EXPECT_EQ(Line(*entry, "r_piece"), "33");

    CAPPParamItem sent;
    SentTransport(sent);
    const CAPPParamItem* items = sent.FindChild("items");
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->children.size(), 1u);
    const CAPPParamItem& transport = *items->children.front();
    EXPECT_EQ(transport.GetChildValue("t_t"), "m");
    EXPECT_EQ(transport.GetChildValue("department_id"), "7");
    // The insert carries no transport id; the order's own id, 88104, stands in the line below.
    EXPECT_EQ(transport.GetChildValue("id"), "");
    const CAPPParamItem* lines = transport.FindChild(CRZTMSTransportSimpleDlg::kLineGroup);
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->children.size(), 1u);
    const CAPPParamItem& line = *lines->children.front();
    EXPECT_EQ(line.name, "item");
    EXPECT_EQ(line.GetChildValue("order_id"), "88104");
    EXPECT_EQ(line.GetChildValue("r_piece"), "33");
    // The total was not typed here: 12000 cents is the freight of 100 plus the pickup fee of 20.
    EXPECT_EQ(ParseFixedPoint(line.GetChildValue("r_total_fee"), 2), 12000);
    entry->DestroyWindow();
}

// The stored form matches the login but has only its root, so the built-in order group and freight
// field must still be there.
TEST_F(TransportFreightEntryTest, ADesignedFormWithoutItemsLeavesTheBuiltInOne)
{
    env.companyId = "1001";
    StoreDesignedForm("");
    auto entry = OpenEntry("88104", "p");
    EXPECT_NE(entry->FindItem(CRZTMSTransportSimpleDlg::kOrderGroup), nullptr);
    EXPECT_NE(entry->FindItemIn(CRZTMSTransportSimpleDlg::kLineGroup, "r_freight"), nullptr);
    entry->DestroyWindow();
}

TEST_F(TransportFreightEntryTest, ADesignedFormsRectanglesAreHeldInsideTheScreen)
{
    env.companyId = "1001";
    // The oversized sides sit on three levels: the root, the group and a field inside the group. A
    // limit applied to the root alone would let the field's right side of 80000000 through.
    StoreDesignedForm(
        "<item><name>RZ_TRANSPORT</name><type>table</type><name_rc><left>-50</left><top>10</top><right>"
        "99999999</right><bottom>40</bottom></name_rc><value_rc><left>0</left><top>0</top><right>"
        "2000000000</right><bottom>1999999999</bottom></value_rc><item><name>supplier</name><type>edit"
        "</type><db_type>string</db_type><name_rc><left>20</left><top>20</top><right>90</right><bottom>"
        "48</bottom></name_rc><value_rc><left>90</left><top>20</top><right>80000000</right><bottom>48"
        "</bottom></value_rc></item></item>",
        "99999999", "99999999");
    // Opened without an order because this form has no r_piece, for which OpenEntry would
    // otherwise wait in vain.
    auto entry = OpenEntry("", "d");
    const CControlItem* root = entry->FindItem(CRZTMSTransportSimpleDlg::kRoot);
    ASSERT_NE(root, nullptr);
    // The designed form stands, not the built-in one.
    EXPECT_EQ(entry->FindItem(CRZTMSTransportSimpleDlg::kOrderGroup), nullptr);
    const CControlItem* group = root->FindItemSz(CRZTMSTransportSimpleDlg::kTransportGroup);
    ASSERT_NE(group, nullptr);
    const CControlItem* supplier = group->FindItemSz("supplier");
    ASSERT_NE(supplier, nullptr);
    for (const CControlItem* item : {root, group, supplier}) {
        ASSERT_NE(item, nullptr);
        for (const CRect* rect : {&item->name_rc, &item->value_rc}) {
            EXPECT_GE(rect->left, 0) << item->name.str();
            EXPECT_LE(rect->right, 4000) << item->name.str();
            EXPECT_LE(rect->bottom, 4000) << item->name.str();
        }
    }
    entry->DestroyWindow();
}
