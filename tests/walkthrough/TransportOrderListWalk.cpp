// 发车记录: the branch's truck transport orders. A loaded order departs at the confirmed time and
// shows 运输中; two ticked orders have their interface errors cleared from the row menu after its
// question; an invalidated order is deleted and leaves the list; Enter opens an order in its
// editor and 新建 opens a new one. Orders are verified, unverified, undeparted, arrived through
// the arrival dialog and invalidated from the list; the row menu opens its tracking pages and
// dialogs, and 导出EXCEL writes the page to a workbook. 运输明细: loaded waybills go back to the
// warehouse, and a waybill's 到付 is written off, settled and reopened from the row menu.

#include "tests/walkthrough/GridCells.h"
#include "tests/walkthrough/WaybillWalkSteps.h"
#include "tests/walkthrough/WorkbookReadBack.h"

#include "platform/base/CodePage.h"
#include "platform/system/Shell.h"
#include "tests/support/FakeServiceWriteOffLists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

namespace
{

bool TransportListSent(const FakeCall& call, const char* part)
{
    return call.json.find(part) != std::string::npos;
}

void ClickOrderRow(Walkthrough& w, HWND grid, const char* number)
{
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, number)].cells[3].Centre());
}

const char* const kOrderStateNames[] = {"已装车", "运输中", "已到达", "已完成", "已作废"};

// Shows: 发车记录 shows every order's state and destination; 发车 departs at the confirmed time, 清除接口错误 clears errors, 删除 removes a voided one, Enter opens one
TEST(TransportOrderListWalk, OrdersDepartHaveTheirErrorsClearedAreDeletedAndOpened)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.MarkCalls();
        w.OpenTile("发车记录");
        HWND grid = w.Grid("YS202612170001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 8);
        const FakeCall query = w.ExpectCall("/api/queryRZTransportOrder");
        EXPECT_TRUE(TransportListSent(query, R"("rz_query_type":"fee|finance")")) << query.json;
        w.Expect("派车记录:");
        w.Expect("已作废", w.Root(grid));
        ExpectIdle(w, grid);
        w.SavePng(w.Root(grid), "transport-order-list");
        // Every order shows its state by name and where it goes.
        for (const GridRow& row : w.Rows(grid)) {
            const bool named = std::any_of(std::begin(kOrderStateNames), std::end(kOrderStateNames),
                                           [&](const char* name) { return row.Has(name); });
            EXPECT_TRUE(named) << platform::GbkToUtf8String(row.cells.size() > 2 ? row.cells[2].text : "");
        }
        for (const char* order : {"YS2612100001", "YS2612130004"})
            w.ExpectInRow(grid, RowOf(w, grid, order), "宁波分公司");

        // A loaded order departs at the time confirmed and shows that it is on its way.
        ClickOrderRow(w, grid, "YS202612170001");
        w.MarkCalls();
        w.Click("发车");
        HWND departure = w.ExpectWindow("发车信息");
        ASSERT_NE(departure, nullptr);
        w.Click("确定", departure);
        const FakeCall depart = w.ExpectCall("/api/departRZTransportOrder");
        EXPECT_TRUE(TransportListSent(depart, R"("71001")")) << depart.json;
        EXPECT_FALSE(TransportListSent(depart, R"("71002")")) << depart.json;
        w.ExpectInRow(grid, RowOf(w, grid, "YS202612170001"), "运输中");
        // Its 发车时间 is the time confirmed, no longer the one it was loaded with.
        const std::string timeField = R"("dispatch_time":")";
        const size_t timeAt = depart.json.find(timeField);
        ASSERT_NE(timeAt, std::string::npos) << depart.json;
        const std::string sentTime =
            depart.json.substr(timeAt + timeField.size(),
                               depart.json.find('"', timeAt + timeField.size()) - timeAt - timeField.size());
        ASSERT_NE(sentTime, "2026-12-17 08:10:00");
        w.ExpectInRow(grid, RowOf(w, grid, "YS202612170001"), sentTime);
        EXPECT_FALSE(w.Rows(grid)[RowOf(w, grid, "YS202612170001")].Has("2026-12-17 08:10:00"));
        ExpectIdle(w, grid);

        // Two ticked orders in error: the row menu's 清除接口错误 asks about both, then sends each
        // under the id its error was raised for.
        w.TickRow(grid, RowOf(w, grid, "YS202612170003"));
        w.TickRow(grid, RowOf(w, grid, "YS202612170008"));
        w.MarkCalls();
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "YS202612170003")].cells[3].Centre(),
                  platform::test::MouseButton::Right);
        w.ChooseMenuItem("清除接口错误");
        HWND question = w.Root(w.Expect("您确认要对选择的2票运输单做清除接口错误操作吗？").window);
        w.Click("是", question);
        const FakeCall cleared = w.ExpectCall("/api/clearTransportOrderIFError");
        EXPECT_TRUE(TransportListSent(cleared, R"({"id":"71003"})")) << cleared.json;
        EXPECT_TRUE(TransportListSent(cleared, R"({"id":"71108"})")) << cleared.json;
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "YS202612170003"));
        w.TickRow(grid, RowOf(w, grid, "YS202612170008"));
        w.ExpectTicked(grid, RowOf(w, grid, "YS202612170008"), false);

        // The invalidated order is deleted after its question and leaves the list.
        ClickOrderRow(w, grid, "YS202612170007");
        w.MarkCalls();
        w.Click("删除");
        HWND sure =
            w.Root(w.Expect("    您真的要删除单号为【YS202612170007】的记录吗?  删除后将不能恢复!").window);
        w.Click("是", sure);
        const FakeCall deleted = w.ExpectCall("/api/deleteRZTransportOrder");
        EXPECT_TRUE(TransportListSent(deleted, R"("71007")")) << deleted.json;
        w.ExpectGone("YS202612170007", w.Root(grid));
        ExpectIdle(w, grid);

        // Enter opens the current order in the transport-order editor, read by its id.
        ClickOrderRow(w, grid, "YS202612170003");
        w.MarkCalls();
        w.Key(VK_RETURN);
        const FakeCall open = w.ExpectCall("/api/queryRZTransportOrder");
        EXPECT_TRUE(TransportListSent(open, R"("id":"71003")")) << open.json;
        HWND editor = w.ExpectWindow("运输单信息");
        ASSERT_NE(editor, nullptr);
        w.Expect("YS202612170003", editor);
        w.SavePng(editor, "transport-order-opened");
        w.Click("退出", editor);

        // 新建 opens the editor on a new order.
        w.Click("新建", w.Root(grid));
        w.ExpectWindow("新建运输单");
    });
}

// 运输明细: the waybills loaded on the branch's trucks. Two ticked waybills go back to the
// warehouse after the question and leave the list; a row's menu of its collect amounts opens.
// Shows: 运输明细: ticked waybills go back to the warehouse (asking first for two or more)
TEST(TransportOrderListWalk, LoadedWaybillsAreTakenBackToTheWarehouse)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.MarkCalls();
        w.OpenTile("运输明细");
        HWND grid = w.Grid("HZ2612160101");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 5);
        const FakeCall query = w.ExpectCall("/api/queryRZTransportOrderGoods");
        EXPECT_TRUE(TransportListSent(query, R"("rz_query_type":"s_order|fee|transport")")) << query.json;
        // Each waybill shows the truck order it is loaded on.
        w.ExpectInRow(grid, RowOf(w, grid, "HZ2612160141"), "YS202612170004");
        ExpectIdle(w, grid);
        w.SavePng(w.Root(grid), "transport-order-goods");

        // The row menu of the collect amounts opens on a row (the page draws its entries).
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "HZ2612160102")].cells[3].Centre(),
                  platform::test::MouseButton::Right);
        EXPECT_FALSE(w.MenuItems().empty());
        w.Key(VK_ESCAPE);
        ExpectIdle(w, grid);

        w.TickRow(grid, RowOf(w, grid, "HZ2612160101"));
        w.TickRow(grid, RowOf(w, grid, "HZ2612160141"));
        w.MarkCalls();
        w.Click("删除", w.Root(grid));
        HWND question = w.Root(w.Expect("您确认要把您选中的2条运单从车上返仓吗?").window);
        w.Click("是", question);
        const FakeCall back = w.ExpectCall("/api/deleteRZTransportOrderRelateGoods");
        EXPECT_TRUE(TransportListSent(back, R"("920011")")) << back.json;
        EXPECT_TRUE(TransportListSent(back, R"("920041")")) << back.json;
        EXPECT_FALSE(TransportListSent(back, R"("920012")")) << back.json;
        w.ExpectGone("HZ2612160141", w.Root(grid));
        w.ExpectGone("HZ2612160101", w.Root(grid));
        w.Expect("HZ2612160102", w.Root(grid));
    });
}

// Whether the open row menu shows the entry, drawn as acting (√) or greyed (×); fails listing
// what it shows when the entry is not there.
bool MenuShows(const std::vector<platform::test::MenuItemSpot>& items, const std::string& text, bool enabled)
{
    for (const auto& item : items) {
        if (item.text == (enabled ? "√  " : "×  ") + text)
            return item.enabled == enabled;
    }
    std::string shown;
    for (const auto& item : items)
        shown += "[" + platform::GbkToUtf8String(item.text) + (item.enabled ? "" : " (grey)") + "]";
    ADD_FAILURE() << platform::GbkToUtf8String(text) << " is not in the menu: " << shown;
    return false;
}

bool MenuLacks(const std::vector<platform::test::MenuItemSpot>& items, const std::string& text)
{
    for (const auto& item : items) {
        if (item.text.find(text) != std::string::npos) {
            ADD_FAILURE() << platform::GbkToUtf8String(item.text) << " is in the menu";
            return false;
        }
    }
    return true;
}

// Opens the row menu on the loaded waybill's row and returns its entries.
std::vector<platform::test::MenuItemSpot> OpenWaybillMenu(Walkthrough& w, HWND grid, const char* number)
{
    const POINT at = w.Rows(grid)[RowOf(w, grid, number)].cells[3].Centre();
    w.ClickAt(at);
    w.ClickAt(at, platform::test::MouseButton::Right);
    return w.MenuItems();
}

// 运输明细: a loaded waybill still owes its 到付 and 代收货款. The row menu writes the 到付 off on
// the waybill in the write-off dialog, settles it with a remark and reopens it after the
// question, then writes the 代收货款 off; each request names the waybill, and the list keeps
// its one row of it throughout.
// Shows: 运输明细's row menu writes off, settles and reopens a loaded waybill's 到付 and 代收货款
TEST(TransportOrderListWalk, ALoadedWaybillsCollectIsWrittenOffSettledAndReopenedFromTheRowMenu)
{
    // Wide enough for the grid to show the 到付 and 代收货款 columns.
    Walkthrough walk(3400, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("运输明细");
        HWND grid = w.Grid("HZ2612110022");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 5);
        w.ExpectInRow(grid, RowOf(w, grid, "HZ2612110022"), "YS202612170002");
        w.ExpectInRow(grid, RowOf(w, grid, "HZ2612110022"), "480");
        w.ExpectInRow(grid, RowOf(w, grid, "HZ2612110022"), "3000");
        ExpectIdle(w, grid);
        HWND page = w.Root(grid);

        // A waybill owing nothing offers no write-off or settlement.
        auto items = OpenWaybillMenu(w, grid, "HZ2612160102");
        EXPECT_TRUE(MenuShows(items, "到付核销", false));
        EXPECT_TRUE(MenuLacks(items, "到付结清"));
        w.Key(VK_ESCAPE);
        ExpectIdle(w, grid);

        items = OpenWaybillMenu(w, grid, "HZ2612110022");
        for (const char* entry : {"到付核销", "到付结清", "代收货款核销", "代收货款结清"})
            EXPECT_TRUE(MenuShows(items, entry, true)) << platform::GbkToUtf8String(entry);
        EXPECT_TRUE(MenuLacks(items, "取消"));
        w.ChooseMenuItem("√  到付核销");
        HWND dialog = w.Root(w.Expect("核销金额:").window);
        ASSERT_NE(dialog, page);
        w.Expect("HZ2612110022", dialog);
        w.Expect("义乌小商品贸易中心", dialog);
        const Spot payment = w.Expect("支付方式:", dialog);
        w.ChooseFromDropDownAt(dialog, "支付方式:", POINT{payment.box.right + 140, payment.Centre().y},
                               "现金");
        w.SavePng(dialog, "transport-goods-collect-write-off");
        w.MarkCalls();
        w.Click("保存", dialog);
        const FakeCall booked = w.ExpectCall("/api/insertRZSOrderVerification");
        EXPECT_TRUE(TransportListSent(booked, R"("bill_id":"61302")")) << booked.json;
        EXPECT_TRUE(TransportListSent(booked, R"("fee_type":"collect")")) << booked.json;
        EXPECT_TRUE(TransportListSent(booked, R"("amount":"480")")) << booked.json;
        EXPECT_FALSE(TransportListSent(booked, "920021")) << booked.json;
        w.ExpectGone("核销金额:");
        EXPECT_EQ(w.Service().WriteOffBookings().count("61302|collect"), 1u);
        EXPECT_EQ(WriteOffDocumentField(w.Service().RecordStore(), "61302", "v_collect"), "480");
        ExpectIdle(w, grid);

        const size_t listed = w.Rows(grid).size();
        // 到付结清 asks for its remark and settles the waybill's 到付.
        items = OpenWaybillMenu(w, grid, "HZ2612110022");
        w.ChooseMenuItem("√  到付结清");
        // Found by its question, as the other closing prompts are.
        HWND prompt = w.Root(w.Expect("您确认要对【到付】进行【结清】吗？").window);
        w.Expect("结清备注:", prompt);
        w.TypeInto("结清备注:", "司机已交款", prompt);
        w.MarkCalls();
        w.Click("确定", prompt);
        const FakeCall closed = w.ExpectCall("/api/closeFee");
        for (const char* part :
             {R"("fee_type":"collect")", R"("id":"61302")", R"("table_name":"RZ_SHIPPING_ORDER")"})
            EXPECT_TRUE(TransportListSent(closed, part)) << part << " not in " << closed.json;
        // The remark goes as UTF-8.
        EXPECT_TRUE(TransportListSent(closed, reinterpret_cast<const char*>(u8"司机已交款"))) << closed.json;
        EXPECT_FALSE(TransportListSent(closed, "920021")) << closed.json;
        EXPECT_EQ(WriteOffDocumentField(w.Service().RecordStore(), "61302", "is_collect_closed"), "1");
        ExpectIdle(w, grid);
        // The reply names the waybill: its row shows it settled, and no row is added for it.
        EXPECT_EQ(w.Rows(grid).size(), listed);
        items = OpenWaybillMenu(w, grid, "HZ2612110022");
        EXPECT_TRUE(MenuShows(items, "到付取消结清", true));
        EXPECT_TRUE(MenuLacks(items, "√  到付结清"));
        EXPECT_TRUE(MenuLacks(items, "到付核销"));
        EXPECT_TRUE(MenuShows(items, "代收货款结清", true));
        w.SavePng(page, "transport-goods-collect-settled");

        // 到付取消结清 asks first; 是 reopens the waybill's 到付.
        w.ChooseMenuItem("√  到付取消结清");
        HWND question = w.Root(w.Expect("您确认要对【到付】进行【取消结清】吗？").window);
        w.MarkCalls();
        w.Click("是", question);
        const FakeCall reopened = w.ExpectCall("/api/uncloseFee");
        EXPECT_TRUE(TransportListSent(reopened, R"("id":"61302")")) << reopened.json;
        EXPECT_TRUE(TransportListSent(reopened, R"("fee_type":"collect")")) << reopened.json;
        EXPECT_EQ(WriteOffDocumentField(w.Service().RecordStore(), "61302", "is_collect_closed"), "0");
        ExpectIdle(w, grid);
        EXPECT_EQ(w.Rows(grid).size(), listed);
        items = OpenWaybillMenu(w, grid, "HZ2612110022");
        EXPECT_TRUE(MenuShows(items, "到付结清", true));
        EXPECT_TRUE(MenuLacks(items, "到付取消结清"));

        // 代收货款核销 writes the collection on delivery off on the same waybill.
        w.ChooseMenuItem("√  代收货款核销");
        dialog = w.Root(w.Expect("【代收货款】核销").window);
        w.Expect("HZ2612110022", dialog);
        const Spot paidBy = w.Expect("支付方式:", dialog);
        w.ChooseFromDropDownAt(dialog, "支付方式:", POINT{paidBy.box.right + 140, paidBy.Centre().y}, "现金");
        w.MarkCalls();
        w.Click("保存", dialog);
        const FakeCall collected = w.ExpectCall("/api/insertRZSOrderVerification");
        EXPECT_TRUE(TransportListSent(collected, R"("bill_id":"61302")")) << collected.json;
        EXPECT_TRUE(TransportListSent(collected, R"("fee_type":"collection_fee")")) << collected.json;
        EXPECT_TRUE(TransportListSent(collected, R"("amount":"3000")")) << collected.json;
        w.ExpectGone("【代收货款】核销");
        EXPECT_EQ(WriteOffDocumentField(w.Service().RecordStore(), "61302", "v_collection_fee"), "3000");
    });
}

// 发车记录 as the dispatcher, its orders in and the page done with them; null without the list.
HWND OpenTransportOrderList(Walkthrough& w)
{
    w.LogIn("dispatcher");
    w.OpenTile("发车记录");
    HWND grid = w.Grid("YS202612170001");
    if (grid == nullptr)
        return nullptr;
    w.ExpectRows(grid, 8);
    ExpectIdle(w, grid);
    return grid;
}

// Clicks the button; the list's command asks nothing and the service has the request.
FakeCall RunListCommand(Walkthrough& w, HWND page, const char* button, const char* path)
{
    w.MarkCalls();
    w.Click(button, page);
    return w.ExpectCall(path);
}

// 发车记录's state commands on the orders they fit: 审核 and 取消审核, 取消发车 of a working order,
// 到货确认 and 取消到货 through their dialogs, and 作废 after its question; each sends the order
// the user chose.
// Shows: 发车记录's 审核, 取消审核, 取消发车, 到货确认, 取消到货 and 作废 send the chosen order
TEST(TransportOrderListWalk, OrdersAreVerifiedUndepartedArrivedAndInvalidatedFromTheList)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenTransportOrderList(w);
        ASSERT_NE(grid, nullptr);
        HWND page = w.Root(grid);

        ClickOrderRow(w, grid, "YS202612170002");
        // The list's own 审核 asks nothing: the request goes at once, and no question follows it.
        const FakeCall verified = RunListCommand(w, page, "审核", "/api/verifyRZTransportOrder");
        EXPECT_TRUE(TransportListSent(verified, R"("71002")")) << verified.json;
        ASSERT_TRUE(w.WaitUntilDone());
        EXPECT_FALSE(w.Find("您确认要【审核】所选的1条记录吗？"));
        w.ExpectInRow(grid, RowOf(w, grid, "YS202612170002"), "已审");
        ExpectIdle(w, grid);

        ClickOrderRow(w, grid, "YS202612170005");
        const FakeCall unverified = RunListCommand(w, page, "取消审核", "/api/unverifyRZTransportOrder");
        EXPECT_TRUE(TransportListSent(unverified, R"("71005")")) << unverified.json;
        EXPECT_FALSE(TransportListSent(unverified, R"("71006")")) << unverified.json;
        ExpectIdle(w, grid);

        ClickOrderRow(w, grid, "YS202612170008");
        const FakeCall undeparted = RunListCommand(w, page, "取消发车", "/api/undepartRZTransportOrder");
        EXPECT_TRUE(TransportListSent(undeparted, R"("71008")")) << undeparted.json;
        w.ExpectInRow(grid, RowOf(w, grid, "YS202612170008"), "已装车");
        ExpectIdle(w, grid);

        // 到货确认 shows the order in its dialog; 确定 sends it.
        ClickOrderRow(w, grid, "YS202612170004");
        w.MarkCalls();
        w.Click("到货确认", page);
        HWND arrival = w.Root(w.Expect("到货日期:").window);
        w.Expect("YS202612170004", arrival);
        w.Click("确定", arrival);
        const FakeCall arrived = w.ExpectCall("/api/arrivedRZTransportOrder");
        EXPECT_TRUE(TransportListSent(arrived, R"("71004")")) << arrived.json;
        w.ExpectInRow(grid, RowOf(w, grid, "YS202612170004"), "已到达");
        ExpectIdle(w, grid);

        // 取消到货 shows the order in its dialog; 确定 takes the arrival back and the order is on its
        // way again.
        ClickOrderRow(w, grid, "YS202612170004");
        w.MarkCalls();
        w.Click("取消到货", page);
        HWND undo = w.ExpectWindow("取消到货确认");
        ASSERT_NE(undo, nullptr);
        w.Expect("YS202612170004", undo);
        w.Click("确定", undo);
        const FakeCall unarrived = w.ExpectCall("/api/unarrivedRZTransportOrder");
        EXPECT_TRUE(TransportListSent(unarrived, R"("71004")")) << unarrived.json;
        w.ExpectInRow(grid, RowOf(w, grid, "YS202612170004"), "运输中");
        ExpectIdle(w, grid);

        ClickOrderRow(w, grid, "YS202612170002");
        w.MarkCalls();
        w.Click("作废", page);
        HWND question = w.Root(w.Expect("您确认要【作废】所选的1条记录吗？").window);
        w.Click("是", question);
        const FakeCall invalidated = w.ExpectCall("/api/invalidRZTransportOrder");
        EXPECT_TRUE(TransportListSent(invalidated, R"("71002")")) << invalidated.json;
        w.ExpectInRow(grid, RowOf(w, grid, "YS202612170002"), "已作废");
    });
}

std::mutex g_launchedMutex;
std::vector<std::string> g_launched;

bool RecordLaunch(const std::vector<std::string>& argv)
{
    std::lock_guard<std::mutex> lock(g_launchedMutex);
    g_launched.push_back(argv.size() > 1 ? argv[1] : std::string());
    return true;
}

// The addresses handed to the browser since the last call.
std::vector<std::string> TakeLaunched()
{
    std::lock_guard<std::mutex> lock(g_launchedMutex);
    std::vector<std::string> taken;
    taken.swap(g_launched);
    return taken;
}

// Shows: 发车记录's row menu: 查看轨迹 and 查看当前位置 open the order's track page in the browser, 运输跟踪 and 跟踪记录 open the order's tracking dialogs
TEST(TransportOrderListWalk, TheRowMenuOpensTheOrdersTrackPagesAndTrackingDialogs)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    (void)TakeLaunched();
    platform::SetShellLauncher(RecordLaunch);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenTransportOrderList(w);
        ASSERT_NE(grid, nullptr);
        const auto openMenu = [&](const char* entry) {
            ClickOrderRow(w, grid, "YS202612170001");
            w.ClickAt(w.Rows(grid)[RowOf(w, grid, "YS202612170001")].cells[3].Centre(),
                      platform::test::MouseButton::Right);
            w.ChooseMenuItem(entry);
        };

        // The track pages go to the browser with the order's id, on the service's web host.
        const struct {
            const char* entry;
            const char* page;
        } pages[] = {{"查看轨迹", "/track/tracking.html?track_id=71001"},
                     {"查看当前位置", "/track/tracking.html?current=1&track_id=71001"}};
        for (const auto& page : pages) {
            SCOPED_TRACE(page.entry);
            openMenu(page.entry);
            std::vector<std::string> launched;
            ASSERT_TRUE(w.WaitUntil([&] {
                std::vector<std::string> taken = TakeLaunched();
                launched.insert(launched.end(), taken.begin(), taken.end());
                return !launched.empty();
            })) << "nothing went to the browser";
            ASSERT_EQ(launched.size(), 1u);
            EXPECT_EQ(launched[0], "http://127.0.0.1:" + std::to_string(w.Service().Port()) + page.page);
        }

        // 运输跟踪: the order's tracking dialog, its header and tracks asked for by its id.
        w.MarkCalls();
        openMenu("运输跟踪");
        HWND tracking = w.ExpectWindow("运输跟踪");
        ASSERT_NE(tracking, nullptr);
        const FakeCall header = w.ExpectCall("/api/queryRZTransportOrder");
        EXPECT_TRUE(TransportListSent(header, R"("id":"71001")")) << header.json;
        const FakeCall tracks = w.ExpectCall("/api/queryTrack");
        EXPECT_TRUE(TransportListSent(tracks, R"("71001")")) << tracks.json;
        w.Expect("YS202612170001", tracking);
        w.SavePng(tracking, "transport-order-tracking");
        w.Key(VK_ESCAPE);
        EXPECT_TRUE(w.WaitUntil([&] { return IsWindow(tracking) == FALSE; })) << "运输跟踪 stays open";

        // 跟踪记录: the tracking records of the order, by its id as a transport order's.
        w.MarkCalls();
        openMenu("跟踪记录");
        HWND records = w.ExpectWindow("运输跟踪信息表");
        ASSERT_NE(records, nullptr);
        const FakeCall asked = w.ExpectCall("/api/queryTrack");
        EXPECT_TRUE(TransportListSent(asked, R"("order_type":"transport")")) << asked.json;
        EXPECT_TRUE(TransportListSent(asked, R"("71001")")) << asked.json;
        w.Expect("YS202612170001", records);
        w.SavePng(records, "transport-order-track-records");
        w.Key(VK_ESCAPE);
        EXPECT_TRUE(w.WaitUntil([&] { return IsWindow(records) == FALSE; })) << "跟踪记录 stays open";
        EXPECT_TRUE(TakeLaunched().empty());
    });
    platform::SetShellLauncher(nullptr);
}

// Shows: 发车记录's 导出EXCEL writes the listed orders to a workbook that reads back as the page shows them, number by number with their vehicles
TEST(TransportOrderListWalk, ThePageGoesOutToAWorkbookThatReadsBackAsThePageShowsIt)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenTransportOrderList(w);
        ASSERT_NE(grid, nullptr);
        // What the page shows: each order's number and its vehicle, as drawn.
        std::vector<std::pair<std::string, std::string>> shown;
        for (const GridRow& row : w.Rows(grid)) {
            const std::string number = CellUnder(w, grid, row, "车次单号").text;
            if (number.rfind("YS", 0) == 0)
                shown.emplace_back(number, CellUnder(w, grid, row, "车牌号码").text);
        }
        ASSERT_GE(shown.size(), 8u);

        const std::string path = w.Folder().File("transport-orders.xls");
        const ReadBackRows sheet = ExportShownPage(w, w.Root(grid), path);
        ASSERT_FALSE(sheet.empty());
        const int number = ReadBackColumn(sheet, "车次单号");
        const int vehicle = ReadBackColumn(sheet, "车牌号码");
        ASSERT_GE(number, 0);
        ASSERT_GE(vehicle, 0);
        size_t orders = 0;
        for (size_t r = 1; r < sheet.size(); ++r)
            orders += sheet[r][static_cast<size_t>(number)].rfind("YS", 0) == 0 ? 1 : 0;
        EXPECT_EQ(orders, shown.size())
            << platform::GbkToUtf8String(sheet.size() > 1 ? sheet[1][static_cast<size_t>(number)] : "");
        for (const auto& [shownNumber, shownVehicle] : shown) {
            const int at = ReadBackRowOf(sheet, number, shownNumber);
            ASSERT_GT(at, 0) << shownNumber;
            EXPECT_EQ(sheet[static_cast<size_t>(at)][static_cast<size_t>(vehicle)], shownVehicle)
                << shownNumber;
        }
    });
}

} // namespace
