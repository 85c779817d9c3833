// 分流费 in a real transport-order dialog on the sample order 71001: its buttons and typed
// columns by mode and rights, the row totals after an edit, and the save body (rows without a
// waybill left out, columns the grid does not show sent as the service gave them).

#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/InputNameDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderDistributionSubPage.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderDlg.h"
#include "Tavo/tms/transportorder/TransportOrderCreators.h"
#include "src/json/Json.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using FeePage = CRZTMSTransportOrderDistributionSubPage;

// Each test grants its rights, calls Open with a mode and works on the three rows the fake service
// delivers. Edits go into grid cells or through the page's commands, and the row totals are read
// after pending messages have run. Saves are checked by parsing the JSON body the fake took. Tests
// with several cases close the dialog themselves and open a new one for each case, while the
// fake's list of calls keeps growing.
class TransportOrderDistributionTest : public TOrderPageTest
{
  protected:
    // Opens no dialog yet, because mode and rights differ from test to test and are chosen before
    // Open.
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        env.departmentId = "12";
        login->departmentId = "12";
        login->employeeName = "李明";
        RegisterTransportOrderCreators();
    }
    // The looping tests have already closed their dialog when they end normally, hence the null
    // check. After a failed assertion the dialog may still be open and is closed here, before the
    // host goes.
    void TearDown() override
    {
        if (editor)
            editor->DestroyWindow();
        editor.reset();
        TOrderPageTest::TearDown();
    }
    // A dcMode of 0 opens the order's ordinary view and any other value the distribution centre's.
    // The dialog is ready for edits only when the wait at the end has succeeded.
    void Open(int dcMode)
    {
        DialogOpenArgs args;
        args.owner = &host;
        args.width = 1400;
        args.height = 800;
        args.dcMode = dcMode;
        args.SetField("transport_type", "ltll");
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZTMSTransportOrderDlg", args);
        editor.reset(dynamic_cast<CRZTMSTransportOrderDlg*>(made.release()));
        ASSERT_TRUE(editor);
        editor->SetRecordId("71001");
        ASSERT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        ASSERT_NE(editor->m_distributionPage, nullptr);
        // The order's load asks the page more than once: its rows are read when the last answer is in.
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] {
                // Three rows alone could already be the first answer. A later one would fill the
                // grid again and replace rows a test had begun to edit, so no query may be
                // outstanding either.
                return Page().FeeGrid() != nullptr && Page().FeeGrid()->GetItemCount() == 3 &&
                       !Page().IsQueryPending();
            },
            10000));
    }
    FeePage& Page() { return *dynamic_cast<FeePage*>(editor->m_distributionPage); }
    CMyListCtrl& Grid() { return *Page().FeeGrid(); }
    // Cells are addressed by row id, not by position, and the ids change when the page is loaded
    // again. Look the id up anew after a reload.
    int Row(int pos) { return Grid().GetRowId(pos); }
    std::string Cell(int pos, const char* name) { return Grid().GetItemTextByName(Row(pos), name).str(); }
    // A column counts as typed only if its control type is "edit"; a column the list lacks counts
    // as not typed.
    bool Typed(const char* column)
    {
        const CControlItem* item = Page().FindItem(FeePage::kGoodsList)->FindItemSz(column);
        return item != nullptr && item->type == "edit";
    }

    std::unique_ptr<CRZTMSTransportOrderDlg> editor;
};

// The order's header values the page's print reads, in the order the form keeps them: the sums,
// the trip's fourteen values, the loading fee and the oil card; its maker is the signed-in clerk until the
// order names one.
TEST_F(TransportOrderDistributionTest, TheHeaderFormKeepsThePrintedValuesInOrderWithTheClerkAsMaker)
{
    env.Grant("rz_transport_order_distribution");
    Open(0);
    const CControlItem* form = Page().FindItem(FeePage::kTable);
    ASSERT_NE(form, nullptr);
    std::vector<std::string> names;
    for (const CControlItem* child : form->GetChildren())
        names.emplace_back(child->name.str());
    // The trip's values between, as on 大车直送.
    ASSERT_EQ(names.size(), 19U);
    // Of the nineteen names only the first four and the last three are compared here; the twelve
    // between are covered by the count. That count is asserted first, since these iterator ranges
    // need the elements to exist.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
              (std::vector<std::string>{"title", "s_total_fee", "profit", "creator_name"}));
    EXPECT_EQ(std::vector<std::string>(names.end() - 3, names.end()),
              (std::vector<std::string>{"collect", "loading_fee", "oil_card"}));
    ASSERT_NE(form->FindItemSz("creator_name"), nullptr);
    EXPECT_EQ(form->FindItemSz("creator_name")->default_value, "李明");
    ASSERT_NE(form->FindItemSz("loading_fee"), nullptr);
    EXPECT_EQ(form->FindItemSz("loading_fee")->displayname, "装卸费");
}

TEST_F(TransportOrderDistributionTest, ButtonsAndTypedColumnsFollowTheModeAndTheRights)
{
    // In mode 0 the distribution right alone brings the buttons but no typed columns, and either
    // update right adds those. In mode 1 the order's update right brings neither;
    // rz_inbound_distribution brings both.
    const struct {
        int dcMode;
        const char* right;
        bool buttons;
        bool typed;
    } cases[] = {
        {0, "rz_transport_order_distribution", true, false}, {0, "rz_transport_order_update", true, true},
        {0, "rz_distribution_update", true, true},           {1, "rz_transport_order_update", false, false},
        {1, "rz_inbound_distribution", true, true},
    };
    for (const auto& c : cases) {
        // The environment outlives each pass, so rights from the case before would otherwise still
        // count.
        env.rights.Clear();
        env.Grant("rz_transport_order_distribution");
        env.Grant(c.right);
        Open(c.dcMode);
        EXPECT_EQ(Page().FindItemById(kCmdSpreadTotal) != nullptr, c.buttons) << c.dcMode << c.right;
        EXPECT_EQ(Page().FindItemById(kCmdFeePerOrder) != nullptr, c.buttons) << c.dcMode << c.right;
        EXPECT_EQ(Page().FindItemById(kCmdSave) != nullptr, c.buttons) << c.dcMode << c.right;
        EXPECT_NE(Page().FindItemById(kCmdPrintList), nullptr);
        EXPECT_EQ(Typed("r_freight"), c.typed) << c.dcMode << c.right;
        // The distribution centre asks only for the rows unloaded at its own department.
        const std::string query = fake.CallsTo(FeePage::kQueryPath).back().json;
        // The 12 is the department set in SetUp. The condition must be present in mode 1 and
        // absent in mode 0, so the comparison checks both directions.
        EXPECT_EQ(query.find(R"("dest_station_id":"12")") != std::string::npos, c.dcMode != 0) << query;
        editor->DestroyWindow();
        editor.reset();
    }
}

TEST_F(TransportOrderDistributionTest, TheTransitFeeEntersTheTotalButNotTheDeliveryFee)
{
    env.Grant("rz_transport_order_distribution");
    env.Grant("rz_transport_order_update");
    Open(0);
    (void)Grid().SetItemTextByName(Row(0), "r_freight", "40", 1);
    (void)Grid().SetItemTextByName(Row(0), "r_loading_fee", "2.5", 1);
    platform::test::ProcessEvents();
    // Parsed to hundredths, so the check does not depend on trailing zeros: 40 + 2.5 gives 4250.
    EXPECT_EQ(ParseFixedPoint(Cell(0, "r_delivery_fee"), 2), 4250);
    EXPECT_EQ(ParseFixedPoint(Cell(0, "r_total_fee"), 2), 4250);
    (void)Grid().SetItemTextByName(Row(0), "r_transit_fee", "5", 1);
    platform::test::ProcessEvents();
    EXPECT_EQ(ParseFixedPoint(Cell(0, "r_delivery_fee"), 2), 4250);
    // The 5 of transit raises only the total, 4250 + 500 = 4750, and the delivery fee keeps its
    // 4250.
    EXPECT_EQ(ParseFixedPoint(Cell(0, "r_total_fee"), 2), 4750);
    (void)Grid().SetItemTextByName(Row(0), "r_damaged_fee", "9", 1);
    platform::test::ProcessEvents();
    // The damaged fee is neither added nor taken off; with the 9 the total would otherwise be 5650
    // or 3850.
    EXPECT_EQ(ParseFixedPoint(Cell(0, "r_total_fee"), 2), 4750);
}

TEST_F(TransportOrderDistributionTest, AFeeTypedIntoARowPastTheSixteenBitRowIdsReachesItsTotals)
{
    env.Grant("rz_transport_order_distribution");
    env.Grant("rz_transport_order_update");
    Open(0);
    // Row ids are never reused: a page reloaded often enough holds rows past 65,535.
    Grid().BeginUpdate();
    // Uses up 65,536 ids. Deleting the rows does not give them back, so the reloaded rows get
    // larger ones.
    for (int n = 0; n < 65536; ++n)
        (void)Grid().InsertItem(-1, "");
    Grid().EndUpdate();
    Grid().DeleteAllItems();
    Page().ReloadPage();
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return Grid().GetItemCount() == 3 && !Page().IsQueryPending(); }, 10000));
    // Makes sure the case is really reached. Cut to sixteen bits, an id of 65540 would become 4
    // and the totals would go to the wrong row.
    ASSERT_GT(Row(0), 65535);
    (void)Grid().SetItemTextByName(Row(0), "r_freight", "40", 1);
    (void)Grid().SetItemTextByName(Row(0), "r_loading_fee", "2.5", 1);
    (void)Grid().SetItemTextByName(Row(0), "r_transit_fee", "5", 1);
    platform::test::ProcessEvents();
    EXPECT_EQ(ParseFixedPoint(Cell(0, "r_delivery_fee"), 2), 4250);
    EXPECT_EQ(ParseFixedPoint(Cell(0, "r_total_fee"), 2), 4750);
}

TEST_F(TransportOrderDistributionTest, ASaveSkipsRowsWithoutAWaybillAndKeepsUnshownColumnsAsGiven)
{
    env.Grant("rz_transport_order_distribution");
    env.Grant("rz_transport_order_update");
    Open(0);
    // A waybill id of "0" counts as none, so this row must be missing from the saved items.
    Grid().GetItemData(Row(0))->SetValue("shipping_order_id", "0");
    // Set on the record and not in a cell, because the grid has no such column; the save has to
    // take it from there.
    Grid().GetItemData(Row(1))->SetValue("r_other_fee_remark", reinterpret_cast<const char*>(u8"搬运上楼"));
    // 30000 hundredths over three shown rows is 100 each. The row without a waybill still takes
    // its share, or the other two would get 150.
    Page().SpreadOverShownRows(30000);
    platform::test::ProcessEvents();
    Page().SaveForm(0, 1901);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/updateRZDistribution").empty(); }, 10000));
    CAPPParamItem sent;
    const std::string json = fake.CallsTo("/api/updateRZDistribution").back().json;
    ASSERT_TRUE(ParseJsonText(&sent, json.c_str(), static_cast<int>(json.size())));
    const CAPPParamItem* items = sent.FindChild("items");
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->children.size(), 2u);
    // The skipped row shifts the indexes: item 0 is the grid's second row and item 1 its third.
    EXPECT_EQ(items->children[0]->GetChildValue("iseq"), "2");
    EXPECT_EQ(items->children[1]->GetChildValue("iseq"), "3");
    EXPECT_EQ(items->children[0]->GetChildValue("r_other_fee_remark"),
              reinterpret_cast<const char*>(u8"搬运上楼"));
    EXPECT_EQ(items->children[0]->GetChildValue("r_freight"), "100");
    EXPECT_EQ(items->children[1]->GetChildValue("r_freight"), "100");
    EXPECT_EQ(items->children[1]->FindChild("dest_station_name")->value,
              Grid().GetItemData(Row(2))->GetValue("dest_station_name").str());
}

// 按单设置: the fee typed into its prompt goes, in its normalised form, into every row's freight;
// the row totals follow and 保存 posts it for each row.
TEST_F(TransportOrderDistributionTest, AFeePerOrderGoesIntoEveryRowAndIsSavedForEach)
{
    env.Grant("rz_transport_order_distribution");
    env.Grant("rz_transport_order_update");
    // The written form is what cells and body must hold: "007.50" becomes "7.5", or 750
    // hundredths. Negative fees are accepted.
    const struct {
        const char* typed;
        const char* written;
        INT64 total; // hundredths
    } cases[] = {{"35.5", "35.5", 3550}, {"007.50", "7.5", 750}, {"-12", "-12", -1200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Open(0);
        // The prompt is modal, so its answer is queued before the command that opens it. The value
        // is set before IDOK closes the box, as the command reads it afterwards.
        platform::test::PushModalAction([&c](HWND box) {
            auto* prompt = dynamic_cast<CInputNameDlg*>(CWnd::FromHandle(box));
            ASSERT_NE(prompt, nullptr);
            EXPECT_EQ(prompt->m_label, std::string("每单分流费"));
            prompt->m_value = c.typed;
            prompt->EndDialog(IDOK);
        });
        (void)Page().OnCommandId(0, kCmdFeePerOrder);
        platform::test::ProcessEvents();
        for (int pos = 0; pos < 3; ++pos) {
            EXPECT_EQ(Cell(pos, "r_freight"), c.written) << pos;
            EXPECT_EQ(ParseFixedPoint(Cell(pos, "r_total_fee"), 2), c.total) << pos;
        }
        // Calls from earlier cases are still listed, so this case's save is the one that raises
        // the count by one.
        const size_t before = fake.CallsTo("/api/updateRZDistribution").size();
        Page().SaveForm(0, 1901);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return fake.CallsTo("/api/updateRZDistribution").size() == before + 1; }, 20000));
        CAPPParamItem sent;
        const std::string json = fake.CallsTo("/api/updateRZDistribution").back().json;
        ASSERT_TRUE(ParseJsonText(&sent, json.c_str(), static_cast<int>(json.size())));
        const CAPPParamItem* items = sent.FindChild("items");
        ASSERT_NE(items, nullptr);
        ASSERT_EQ(items->children.size(), 3u);
        for (const auto& item : items->children) {
            EXPECT_EQ(item->GetChildValue("r_freight"), c.written);
            // No other fee was typed, so each row's total equals its freight.
            EXPECT_EQ(ParseFixedPoint(item->GetChildValue("r_total_fee"), 2), c.total);
        }
        editor->DestroyWindow();
        editor.reset();
    }
}

TEST_F(TransportOrderDistributionTest, ReloadsAskedWhileAQueryIsOutAreSentOnceAfterIt)
{
    env.Grant("rz_transport_order_distribution");
    Open(0);
    const size_t before = fake.CallsTo(FeePage::kQueryPath).size();
    // The first request goes out at once and the other two fall together into a single one after
    // it, which makes two calls and not three.
    for (int asked = 0; asked < 3; ++asked)
        Page().ReloadPage();
    EXPECT_TRUE(Page().IsQueryPending());
    // The wait accepts more than two calls, so a surplus one shows up in the exact comparison
    // below instead of as a timeout.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo(FeePage::kQueryPath).size() >= before + 2 && !Page().IsQueryPending(); },
        10000));
    EXPECT_EQ(fake.CallsTo(FeePage::kQueryPath).size(), before + 2) << before;
    EXPECT_EQ(Grid().GetItemCount(), 3);
}

} // namespace
