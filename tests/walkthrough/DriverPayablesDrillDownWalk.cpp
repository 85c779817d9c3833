// The documents behind a freight report row: the transport orders of a driver (运输单查询结果)
// with the row's driver, carrier and period asked for, each kind with its written-off part, an
// order opened on Enter and, once the user closed that editor, the next one; the unpaid report's
// row listing only what is still owed; a carrier's transfer orders (中转单查询结果) with their
// paid parts, one opened; a drayage driver's runs (短驳单查询结果), one opened, and the runs of
// one transport order from 发车记录's 查看提送货信息.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace driver_payables_drill_down_walk
{

bool Sends(const FakeCall& call, const std::string& gbkText)
{
    return call.json.find(platform::GbkToUtf8String(gbkText)) != std::string::npos;
}

void ClickReportNode(Walkthrough& w, HWND top, const std::string& text)
{
    const Spot node = w.TreeNode(top, text);
    ASSERT_TRUE(node) << platform::GbkToUtf8String(text);
    w.ClickAt(node.Centre());
}

// The report's row of the driver made current, then Enter.
void EnterOnDriver(Walkthrough& w, HWND grid, const std::string& driver)
{
    for (const GridRow& row : w.ExpectRows(grid, 3))
        for (const Spot& cell : row.cells)
            if (cell.text == driver) {
                w.ClickAt(cell.Centre());
                w.Key(VK_RETURN);
                return;
            }
    ADD_FAILURE() << "no row of " << platform::GbkToUtf8String(driver);
}

HWND OpenReport(Walkthrough& w, const char* node, const char* path)
{
    w.LogIn("finance");
    OpenFarTile(w, "财务报表");
    const HWND top = w.Root(w.Expect("统计日期:").window);
    w.MarkCalls();
    ClickReportNode(w, top, node);
    (void)w.ExpectCall(path);
    return w.Grid("王建国");
}

// Shows: 大车应付统计: Enter on a driver lists its transport orders; Enter opens one
TEST(DriverPayablesDrillDownWalk, ADriversOrdersAreListedAndEnterOpensThemInTheEditor)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        HWND report = OpenReport(w, "大车应付统计", "/api/statementRZTransportOrder");
        ASSERT_NE(report, nullptr);
        w.MarkCalls();
        EnterOnDriver(w, report, "王建国");
        HWND list = w.ExpectWindow("运输单查询结果");
        const FakeCall query = w.ExpectCall("/api/queryRZTransportOrder");
        for (const char* part : {R"("driver_name":"王建国")", R"("carrier_name":"杭州顺远车队")",
                                 R"("strict":"1")", R"("rz_query_type":"fee|finance")",
                                 R"("department_id":"7")", R"("rz_start_date")", R"("rz_stop_date")"})
            EXPECT_TRUE(Sends(query, part)) << part << " in " << query.json;
        HWND grid = w.Grid("YS202612170001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 2);
        for (const char* shown : {"运单列表:", "现付已核", "月结已核", "YS202612170005", "浙A·D3175", "2600"})
            w.Expect(shown, list);
        w.SavePng(list, "transport-order-drill-down");

        // Enter opens the order in its editor, over the list.
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "YS202612170001")].cells.back().Centre());
        w.Key(VK_RETURN);
        HWND first = w.ExpectWindow("运输单信息");
        w.Expect("YS202612170001", first);
        w.SavePng(first, "transport-order-drill-down-editor");
        // Closed by the user, it is gone; the list opens the next order in a new editor and
        // never touches the closed one.
        w.Click("×", first);
        ASSERT_TRUE(w.WaitUntil([&] { return IsWindow(first) == FALSE; }));
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "YS202612170005")].cells.back().Centre());
        w.Key(VK_RETURN);
        HWND second = w.ExpectWindow("运输单信息");
        w.Expect("YS202612170005", second);
        w.ExpectGone("YS202612170001", second);
        w.Click("×", second);
        ASSERT_TRUE(w.WaitUntil([&] { return IsWindow(second) == FALSE; }));
        w.Click("×", list);
        w.ExpectGone("运输单查询结果");
    });
}

// Shows: 大车未付统计: a driver's row lists only what is still owed
TEST(DriverPayablesDrillDownWalk, TheUnpaidReportsRowListsOnlyWhatIsStillOwed)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        HWND report = OpenReport(w, "大车未付统计", "/api/statementRZTransportOrderUnpay");
        ASSERT_NE(report, nullptr);
        w.MarkCalls();
        EnterOnDriver(w, report, "王建国");
        HWND list = w.ExpectWindow("运输单查询结果");
        const FakeCall query = w.ExpectCall("/api/queryRZTransportOrderUnpayFee");
        EXPECT_TRUE(Sends(query, R"("driver_name":"王建国")")) << query.json;
        HWND grid = w.Grid("YS202612170005");
        ASSERT_NE(grid, nullptr);
        // The first order is paid in full; of the second the monthly freight is owed.
        w.ExpectRows(grid, 1);
        w.Expect("2600", list);
        w.ExpectGone("YS202612170001", list);
    });
}

// Shows: 中转应付统计 lists a carrier's transfer orders with their paid parts, and one opens
TEST(DriverPayablesDrillDownWalk, ACarriersTransferOrdersAreListedWithTheirPaidPartsAndOneOpens)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "财务报表");
        const HWND top = w.Root(w.Expect("统计日期:").window);
        w.MarkCalls();
        ClickReportNode(w, top, "中转应付统计");
        (void)w.ExpectCall("/api/statementRZTransferOrder");
        HWND report = w.Grid("顺丰快运杭州分部");
        ASSERT_NE(report, nullptr);
        w.MarkCalls();
        EnterOnDriver(w, report, "顺丰快运杭州分部");
        HWND list = w.ExpectWindow("中转单查询结果");
        const FakeCall query = w.ExpectCall("/api/queryRZTransferOrder");
        for (const char* part :
             {R"("carrier_name":"顺丰快运杭州分部")", R"("strict":"1")", R"("rz_query_type":"fee|finance")"})
            EXPECT_TRUE(Sends(query, part)) << part << " in " << query.json;
        HWND grid = w.Grid("ZZ2612170001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 2);
        for (const char* shown : {"运单列表:", "现付已核", "ZZ2612170004", "服装", "5850", "1250", "380"})
            w.Expect(shown, list);
        w.SavePng(list, "transfer-order-drill-down");
        // The list may be asked again while it fills; only the read of the chosen order counts.
        w.MarkCalls();
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "ZZ2612170001")].cells.back().Centre());
        w.Key(VK_RETURN);
        const FakeCall read = w.ExpectCall("/api/queryRZTransferOrder");
        EXPECT_TRUE(Sends(read, R"("id":"75001")")) << read.json;
        (void)w.ExpectWindow("外包单信息【ZZ2612170001】");
    });
}

// 短驳应付统计 in 财务报表 of the account: the driver's row lists its drayage runs, and Enter opens one.
void WalkDrayageDrillDown(Walkthrough& w, const std::string& user, const std::string& password,
                          const std::string& picture)
{
    w.LogIn(user, password);
    OpenFarTile(w, "财务报表");
    const HWND top = w.Root(w.Expect("统计日期:").window);
    w.MarkCalls();
    ClickReportNode(w, top, "短驳应付统计");
    (void)w.ExpectCall("/api/statementRZDrayageOrder");
    HWND report = w.Grid("周立军");
    ASSERT_NE(report, nullptr);
    w.MarkCalls();
    EnterOnDriver(w, report, "周立军");
    HWND list = w.ExpectWindow("短驳单查询结果");
    const FakeCall query = w.ExpectCall("/api/queryRZDrayageOrderPayable");
    for (const char* part :
         {R"("driver_name":"周立军")", R"("strict":"1")", R"("rz_query_type":"fee|finance")"})
        EXPECT_TRUE(Sends(query, part)) << part << " in " << query.json;
    HWND grid = w.Grid("TH2612180001");
    ASSERT_NE(grid, nullptr);
    w.ExpectRows(grid, 2);
    for (const char* shown : {"运单列表:", "TH2612170003", "浙A5T812"})
        w.Expect(shown, list);
    w.SavePng(list, picture);
    w.MarkCalls();
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, "TH2612180001")].cells.back().Centre());
    w.Key(VK_RETURN);
    (void)w.ExpectWindow("提货单信息【TH2612180001】");
}

// Shows: 短驳应付统计 lists a driver's drayage runs, and one opens
TEST(DriverPayablesDrillDownWalk, ADrayageDriversRunsAreListedAndOneOpens)
{
    Walkthrough walk(1600, 900);
    // The administrator, whose tree holds every report.
    walk.Run(
        [](Walkthrough& w) { WalkDrayageDrillDown(w, "admin", "Adm1n/+=", "drayage-order-drill-down"); });
}

// Shows: the finance clerk's 财务报表 → 短驳应付统计 lists a driver's drayage runs, and one opens
TEST(DriverPayablesDrillDownWalk, TheFinanceClerkListsADrayageDriversRunsAndOpensOne)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        WalkDrayageDrillDown(w, "finance", "demo123", "drayage-order-drill-down-finance");
        // The clerk's tree holds the other freight reports of its work beside it.
        const HWND top = w.Root(w.Expect("统计日期:").window);
        for (const char* node : {"中转应付统计", "大车应付统计"})
            EXPECT_TRUE(w.TreeNode(top, node)) << platform::GbkToUtf8String(node);
    });
}

// Shows: 发车记录's row menu 查看提送货信息 lists an order's drayage runs
TEST(DriverPayablesDrillDownWalk, ATransportOrdersDrayageRunsAreListedFromItsRowMenu)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("发车记录");
        HWND orders = w.Grid("YS202612170001");
        ASSERT_NE(orders, nullptr);
        w.ExpectRows(orders, 8);
        const size_t row = RowOf(w, orders, "YS202612170001");
        w.ClickAt(w.Rows(orders)[row].cells[3].Centre());
        w.MarkCalls();
        w.ClickAt(w.Rows(orders)[row].cells[3].Centre(), platform::test::MouseButton::Right);
        w.ChooseMenuItem("查看提送货信息");
        HWND list = w.ExpectWindow("短驳单查询结果");
        // The order's runs only: the service is told which order.
        const FakeCall query = w.ExpectCall("/api/queryRZDrayageOrderPayable");
        EXPECT_TRUE(Sends(query, R"("transport_order_id":"71001")")) << query.json;
        HWND grid = w.Grid("TH2612180001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 3);
        w.Expect("SH2612180002", list);
        w.SavePng(list, "transport-order-drayage-runs");
        w.Click("×", list);
        w.ExpectGone("短驳单查询结果");
    });
}

} // namespace driver_payables_drill_down_walk
