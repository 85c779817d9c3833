// The stock-out order list as the program opens it: its query bar and default columns, the
// buttons the rights offer, stock-out, its undoing and the hand-over to transfer waybills, the
// release of the current order's vehicle, the batch menu with the one-step take-off, and the
// storage-fee job.

#include "tests/Tavo/wms/orders/WmsStockPageSample.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/forms/RZProgressDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/wms/orders/RZWMSOrderOutMgSubDlg.h"
#include "platform/windows/Menu.h"

#include <gtest/gtest.h>

#include <map>

namespace
{

using WmsStockOutListTest = WmsStockOrderListTest;

TEST_F(WmsStockOutListTest, QueriesStockOutOrdersWithItsQueryBarAndDefaultColumns)
{
    auto page = OpenStockPage("CRZWMSOrderOutMgSubDlg");
    ASSERT_TRUE(page);
    const auto queries = fake.CallsTo("/api/v1/wms/out/query");
    ASSERT_FALSE(queries.empty());
    CAPPParamItem params;
    (void)ParseJsonText(&params, queries.front().json.c_str(), static_cast<int>(queries.front().json.size()));
    EXPECT_EQ(params.GetChildValue("order_type"), "out");

    const CControlItem* bar = page->FindItem("query_condition");
    // The customer combo is filled by the service, not from a lookup table.
    EXPECT_TRUE(bar->FindItemSz("customer_name")->table_name.IsEmpty());
    EXPECT_EQ(bar->FindItemSz("wms_order_state")->table_type_item_value, "wms_out_order_state");
    EXPECT_EQ(bar->FindItemSz("time_type")->GetChild(1)->displayname, "出库日期从:");

    std::vector<std::string> columns;
    for (const CControlItem* column : page->FindItem("wms_out_order_mg_table")->GetChildren())
        columns.push_back(column->name.str());
    // The stock-out UI table has no "quantity", which is passed over.
    EXPECT_EQ(columns, (std::vector<std::string>{
                           "seq", "making_time", "op_time", "note_number", "warehouse_name", "order_type",
                           "wms_type", "wms_order_state", "prt_cnt", "customer_name", "delivery_type",
                           "total_piece", "total_weight", "total_volume", "remark", "created_time"}));
}

TEST_F(WmsStockOutListTest, ButtonsFollowRightsAndTheStorageButtonIsAbsent)
{
    for (const char* right :
         {"wms_order_out_insert", "wms_order_out_invalid", "wms_order_out_delete", "wms_order_out_break",
          "wms_order_out_unbreak", "wms_order_out", "wms_order_unout", "wms_order_out_verify",
          "wms_order_out_unverify", "wms_order_out_sordeer", "guard_wms_out_pass_approve",
          "wms_order_out_pwv_calc", "wms_order_out_charge_calc"})
        wms.Grant(right);
    wms.inOutType = "1";
    auto page = OpenStockPage("CRZWMSOrderOutMgSubDlg", false);
    EXPECT_EQ(ButtonsShown(*page, {1554, 1900, 1450, 1903, 1687, 1688, 1553, 1586, 1548, 1544, 1487, 1382,
                                   1693, 1689, 1389, 1695, 1628, 1564}),
              (std::vector<int>{1554, 1450, 1903, 1687, 1688, 1553, 1586, 1548, 1544, 1487, 1382, 1693, 1689,
                                1389}));
    // Left to right in the table's order, 8 px more before 中止 and 转运单.
    const auto left = [&](int id) { return page->FindItemById(id)->name_rc.left; };
    const auto right = [&](int id) { return page->FindItemById(id)->name_rc.right; };
    const int gap = left(1688) - right(1687);
    EXPECT_EQ(left(1487) - right(1544), gap + 8);
    EXPECT_EQ(left(1687) - right(1903), gap + 8);
    page->DestroyWindow();

    // Without rights only the batch menu's button stays.
    wms.rights.Clear();
    auto bare = OpenStockPage("CRZWMSOrderOutMgSubDlg", false);
    EXPECT_EQ(ButtonsShown(*bare, {1554, 1900, 1450, 1553, 1382, 1693, 1389}), (std::vector<int>{1693}));
}

TEST_F(WmsStockOutListTest, StateActionsAskTheirQuestionAndPostTheQualifyingOrders)
{
    // A keeper who may run every state action.
    for (const char* right :
         {"wms_order_out", "wms_order_unout", "wms_order_out_sordeer", "wms_order_out_pwv_calc"})
        wms.Grant(right);
    auto page = OpenStockPage("CRZWMSOrderOutMgSubDlg");
    ASSERT_TRUE(page);
    struct Case {
        const char* name;
        int command;
        const char* path;
        std::initializer_list<const char*> ticked;
        const char* current;
        const char* question;
        SentItems sent;
    };
    const Case cases[] = {
        {"stock-out takes ticked waiting orders",
         kCmdStockOut,
         "/api/v1/wms/out/out",
         {"CK202612170021", "CK202612170002", "CK202612170010"},
         nullptr,
         "您确认要对选择的2单出库单做【出库】操作吗？",
         Ids({"72010", "72021"})},
        {"undo takes done unverified ticked orders",
         kCmdCancelStockOut,
         "/api/v1/wms/out/unout",
         {"CK202612170006", "CK202612170016", "CK202612170020"},
         nullptr,
         "您确认要对选择的1单出库单做【取消出库】操作吗？",
         Ids({"72006"})},
        {"transfer waybills: a verified current done order still goes",
         1487,
         "/api/v1/wms/out/sorder",
         {},
         "CK202612170019",
         "您确认要对单号为CK202612170019的出库单做【转运单】操作吗？",
         Ids({"72019"})},
        {"weight and volume of any order",
         1689,
         "/api/calcWMSOrderOutPWV",
         {"CK202612170003", "CK202612170004"},
         nullptr,
         "您确认要对选择的2的出库单做【重新重量体积】操作吗？",
         Ids({"72003", "72004"})},
        {"one-step take-off of waiting orders",
         33216,
         "/api/v1/wms/off",
         {"CK202612170011", "CK202612170012"},
         nullptr,
         "您确认要对选择的1单出库单做【一键下架】操作吗？",
         Ids({"72011"})},
        {"its undoing",
         33217,
         "/api/v1/wms/unoff",
         {},
         "CK202612170020",
         "您确认要对单号为CK202612170020的出库单做【取消一键下架】操作吗？",
         Ids({"72020"})},
    };
    // CK202612170020's goods were taken off in one step before.
    ASSERT_TRUE(
        fake.RecordStore().Update(kStockOutOrderRecords, "72020", FakeRecordStore::Record{{"is_off", "1"}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Choose(*page, c.ticked, c.current);
        EXPECT_EQ(Run(*page, c.command, c.path), c.sent);
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions.back(), c.question);
    }
    // The same verified done order ticked instead: nothing goes.
    Choose(*page, {"CK202612170019"});
    ExpectNothing(*page, 1487, "/api/v1/wms/out/sorder");
    // Take-off of a ticked done order: nothing goes.
    Choose(*page, {"CK202612170009"});
    ExpectNothing(*page, 33216, "/api/v1/wms/off");
}

TEST_F(WmsStockOutListTest, ReleaseLooksAtTheCurrentOrdersVehicleOnly)
{
    wms.Grant("guard_wms_out_pass_approve");
    auto page = OpenStockPage("CRZWMSOrderOutMgSubDlg");
    // Ticked orders do not count: only the current order, whose vehicle waits ("ES").
    Choose(*page, {"CK202612170001", "CK202612170005"}, "CK202612170002");
    EXPECT_EQ(Run(*page, 1382, "/api/approveWMSOrderOutPass"), Ids({"72002"}));
    ASSERT_EQ(questions.size(), 1u);
    // The vehicle number arrives in UTF-8 and is asked about in GBK.
    EXPECT_EQ(questions.back(), "您确认要批准放行【浙B7M208】吗？");
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return RecordOf(*page, "CK202612170002")->GetValue("veh_status") == "AP"; }, 5000));
    // A vehicle already released, or no current order: nothing is asked.
    Choose(*page, {"CK202612170001"}, "CK202612170003");
    ExpectNothing(*page, 1382, "/api/approveWMSOrderOutPass");
    Choose(*page, {"CK202612170001"});
    ExpectNothing(*page, 1382, "/api/approveWMSOrderOutPass");
}

// What the batch menu shows of each entry: "grey" or "on".
std::map<UINT, std::string> BatchMenuStates(CRZWMSOrderOutMgSubDlg& page)
{
    CMenu menu;
    EXPECT_TRUE(page.BuildBatchMenu(menu));
    std::map<UINT, std::string> states;
    for (const UINT id : {33216u, 33217u, 33179u, 33180u}) {
        const UINT state = menu.GetSubMenu(0)->GetMenuState(id, MF_BYCOMMAND);
        states[id] = state == static_cast<UINT>(-1) ? "-" : (state & MF_GRAYED) ? "grey" : "on";
    }
    menu.DestroyMenu();
    return states;
}

TEST_F(WmsStockOutListTest, ReleaseAndTheStateActionsRunOnlyForAHolderOfTheirRight)
{
    auto page = OpenStockPage("CRZWMSOrderOutMgSubDlg");
    ASSERT_TRUE(page);
    // Each on an order it would take, by a key or a post, without its right.
    const struct {
        int command;
        const char* path;
        const char* order;
    } cases[] = {
        {1382, "/api/approveWMSOrderOutPass", "CK202612170002"},
        {kCmdStockOut, "/api/v1/wms/out/out", "CK202612170010"},
        {kCmdCancelStockOut, "/api/v1/wms/out/unout", "CK202612170006"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Choose(*page, {}, c.order);
        ExpectNothing(*page, c.command, c.path);
    }
}

TEST_F(WmsStockOutListTest, BatchMenuGreysTakeOffByRightsAndSendsTheChosenCommand)
{
    auto page = OpenStockPage("CRZWMSOrderOutMgSubDlg");
    auto& out = dynamic_cast<CRZWMSOrderOutMgSubDlg&>(*page);
    EXPECT_EQ(BatchMenuStates(out),
              (std::map<UINT, std::string>{{33216, "grey"}, {33217, "grey"}, {33179, "on"}, {33180, "on"}}));
    wms.Grant("wms_order_unoff");
    EXPECT_EQ(BatchMenuStates(out),
              (std::map<UINT, std::string>{{33216, "grey"}, {33217, "on"}, {33179, "on"}, {33180, "on"}}));
    wms.Grant("wms_order_off");
    EXPECT_EQ(BatchMenuStates(out)[33216], "on");

    // The button opens the menu; the chosen entry comes back as the page's command.
    Choose(*page, {"CK202612170010"});
    platform::test::PushMenuAnswer(33216);
    EXPECT_EQ(Run(*page, 1693, "/api/v1/wms/off"), Ids({"72010"}));
}

TEST_F(WmsStockOutListTest, StorageFeesOfAllStockOutOrdersRunAsALongJob)
{
    auto page = OpenStockPage("CRZWMSOrderOutMgSubDlg");
    platform::test::UseManualClock(true);
    AnswerQuestion(true);
    platform::test::PushModalAction([&](HWND box) {
        auto* progress = dynamic_cast<CRZProgressDlg*>(CWnd::FromHandle(box));
        ASSERT_NE(progress, nullptr);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return progress->GetProgress() == 35; }, 20000));
        platform::test::AdvanceClock(3000);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return progress->GetProgress() == 100; }, 5000));
    });
    page->OnCommandId(0, 1399);
    platform::test::UseManualClock(false);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions.back(), "您确认要重新计算所有出库单的存储费吗？");
    const auto started = fake.CallsTo("/api/v1/wms/out/storage/calc");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_NE(started.back().json.find("\"warehouse_id\":\"301\""), std::string::npos);
    EXPECT_FALSE(fake.CallsTo("/api/queryLongTime").empty());
}

} // namespace

namespace
{

TEST_F(WmsStockOutListTest, PageRendersItsBarButtonsAndOrders)
{
    for (const char* right : {"wms_order_out_insert", "wms_order_out", "wms_order_unout",
                              "wms_order_out_sordeer", "guard_wms_out_pass_approve"})
        wms.Grant(right);
    auto page = OpenStockPage("CRZWMSOrderOutMgSubDlg");
    const platform::test::Snapshot shot = RenderStockPage(*page, "wms_order_out_list.png");
    EXPECT_EQ(shot.width, 1180);
    const CRect list = page->FindItem("wms_out_order_mg_table")->value_rc;
    EXPECT_GT(
        shot.CountDifferent(RECT{list.left, list.top + 30, list.right, list.top + 200}, RGB(255, 255, 255)),
        1000);
}

} // namespace
