// The order forms that show a stored order read-only until 修改, opened from their lists while
// the service holds back the order's record: 修改 stays off until the record is in, so that
// nothing typed after it can be overwritten by the record arriving late.

#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace stored_order_modify_walk
{

struct StoredOrder {
    const char* user;
    const char* tile;
    const char* number;     // GBK: in the order's list row and in its form's title
    const char* recordPath; // where the form reads the order's record
    const char* id;         // the id that reading names
    const char* title;      // GBK: the form's title before the number
    // GBK: how the form's title starts while the record is not in (its kind may come with it)
    const char* waitingTitle;
};

constexpr StoredOrder kWaybill{"demo",  "运单管理", "HZ2612170001", "/api/queryRZSOrder",
                               "61001", "运单信息", "运单信息"};
constexpr StoredOrder kDrayageRun{"dispatcher", "短驳记录",   "SH2612180002", "/api/queryRZDrayageOrder",
                                  "80102",      "送货单信息", "送货单信息"};
constexpr StoredOrder kOutsourcedOrder{
    "dispatcher", "外包记录",   "ZZ2612170001", "/api/queryRZTransferOrder",
    "75001",      "外包单信息", "中转单信息"};
constexpr StoredOrder kDispatchBill{"tmsclerk", "派车记录",   "PC2612150002", "/api/v1/tms/dispatch/query",
                                    "6202",     "派车单信息", "派车单信息"};

// The top window whose caption band starts with the title.
HWND FormTitled(Walkthrough& w, const std::string& title)
{
    HWND form = nullptr;
    if (!w.WaitFor([&] {
            for (const Spot& spot : w.Texts())
                if (spot.text.rfind(title, 0) == 0) {
                    form = w.Root(spot.window);
                    return true;
                }
            return false;
        }))
        ADD_FAILURE() << "no form titled " << platform::GbkToUtf8String(title);
    return form;
}

// A double-click on the row's cell that shows the order's number.
void OpenFromItsRow(Walkthrough& w, HWND grid, const std::string& number)
{
    ExpectIdle(w, grid);
    const size_t row = RowOf(w, grid, number);
    const DrawnRows rows = w.Rows(grid);
    for (const Spot& cell : rows[row].cells)
        if (cell.text == number) {
            w.DoubleClickAt(cell.Centre());
            return;
        }
    ADD_FAILURE() << "no cell shows " << number;
}

void ExpectModifyOnlyOnceTheRecordIsIn(Walkthrough& w, const StoredOrder& order)
{
    w.LogIn(order.user);
    w.OpenTile(order.tile);
    HWND grid = w.Grid(order.number);
    ASSERT_NE(grid, nullptr);
    // The order's reading is held back (and the client's second asking).
    w.Service().HoldAnswers(order.recordPath);
    w.MarkCalls();
    OpenFromItsRow(w, grid, order.number);
    const FakeCall asked = w.ExpectCall(order.recordPath);
    EXPECT_NE(asked.json.find(std::string(R"("id":")") + order.id + "\""), std::string::npos) << asked.json;
    HWND waiting = FormTitled(w, order.waitingTitle);
    ASSERT_NE(waiting, nullptr);
    w.ExpectDisabled("修改", waiting);
    w.Click("退出", waiting);
    ASSERT_TRUE(w.WaitUntil([waiting] { return IsWindow(waiting) == FALSE; }));
    // The record comes once its form has gone, and is handled without a window to show it in.
    w.Service().ReleaseAnswers();
    ASSERT_TRUE(w.WaitUntilDone());

    // Opened again, the record comes, and with it 修改.
    OpenFromItsRow(w, grid, order.number);
    HWND editor = w.ExpectWindow(std::string(order.title) + "【" + order.number + "】");
    ASSERT_NE(editor, nullptr);
    w.ExpectEnabled("修改", editor);
}

// Shows: a stored waybill opened from 运单管理 offers 修改 only once its record is in
TEST(StoredOrderModifyWalk, AWaybillOffersModifyOnlyOnceItsRecordIsIn)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) { ExpectModifyOnlyOnceTheRecordIsIn(w, kWaybill); });
}

// Shows: a stored drayage run opened from 短驳记录 offers 修改 only once its record is in
TEST(StoredOrderModifyWalk, ADrayageRunOffersModifyOnlyOnceItsRecordIsIn)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) { ExpectModifyOnlyOnceTheRecordIsIn(w, kDrayageRun); });
}

// Shows: a stored outsourced order opened from 外包记录 offers 修改 only once its record is in
TEST(StoredOrderModifyWalk, AnOutsourcedOrderOffersModifyOnlyOnceItsRecordIsIn)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) { ExpectModifyOnlyOnceTheRecordIsIn(w, kOutsourcedOrder); });
}

// Shows: a stored dispatch bill opened from 派车记录 offers 修改 only once its record is in
TEST(StoredOrderModifyWalk, ADispatchBillOffersModifyOnlyOnceItsRecordIsIn)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) { ExpectModifyOnlyOnceTheRecordIsIn(w, kDispatchBill); });
}

// Shows: a stored 3PL order opened from 订单管理 offers 修改 only once its record is in and shown
TEST(StoredOrderModifyWalk, AThreePLOrderOffersModifyOnlyOnceItsRecordIsIn)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("demo3pl", "demo123");
        w.OpenTile("订单管理");
        HWND grid = w.Grid("SD26120181");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        // The order's reading comes only when the service lets its answers go.
        w.Service().HoldAnswers("/api/query3PLOrder");
        w.MarkCalls();
        OpenFromItsRow(w, grid, "SD26120181");
        const FakeCall asked = w.ExpectCall("/api/query3PLOrder");
        EXPECT_NE(asked.json.find(R"("id":"7301")"), std::string::npos) << asked.json;
        // The form has the same title for a new and a stored order.
        HWND form = FormTitled(w, "新建订单");
        ASSERT_NE(form, nullptr);
        w.ExpectDisabled("修改", form);
        EXPECT_FALSE(w.Find("P10023-A", form)) << "the part number shows before the record came";

        w.Service().ReleaseAnswers();
        w.Expect("P10023-A", form);
        w.ExpectEnabled("修改", form);
        w.SavePng(form, "threepl-stored-order");
    });
}

} // namespace stored_order_modify_walk
