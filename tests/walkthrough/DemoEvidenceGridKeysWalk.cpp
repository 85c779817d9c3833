// 运单管理 and 回单管理 answer the keyboard as well as the mouse: Up and Down move the current
// row, Enter opens it, a right click makes the row under the pointer current, the header's tick
// box ticks every row; the page's next command acts on what the grid shows.

#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace demo_evidence_grid_keys_walk
{

// Whether the grid draws the row as its current one: the selection band (dark blue behind
// white text) fills most of the row, where other rows are light.
bool ShownCurrent(Walkthrough& w, HWND grid, size_t row)
{
    const std::vector<GridRow> rows = w.Rows(grid);
    if (row >= rows.size() || rows[row].cells.size() < 2)
        return false;
    const HWND top = w.Root(grid);
    const platform::test::Snapshot shot = w.Render(top);
    RECT area{};
    w.WaitUntil([&] { return GetWindowRect(top, &area) != FALSE; });
    const Spot& first = rows[row].cells.front();
    const Spot& last = rows[row].cells.back();
    const int y = (first.box.top + first.box.bottom) / 2;
    int band = 0;
    int all = 0;
    for (int x = first.box.left; x < last.box.right; x += 2) {
        const COLORREF c = shot.Pixel(x - area.left, y - area.top);
        ++all;
        band += (GetBValue(c) > 110 && GetRValue(c) < 90 && GetBValue(c) > GetRValue(c) + 60) ? 1 : 0;
    }
    return all > 0 && band * 2 > all;
}

// Waits until the grid draws the row as current.
void ExpectCurrent(Walkthrough& w, HWND grid, size_t row)
{
    if (!w.WaitFor([&] { return ShownCurrent(w, grid, row); }))
        ADD_FAILURE() << "row " << row << " is not drawn as the current row";
}

// Shows: 运单管理: Down moves the current waybill and the row menu acts on it
TEST(DemoEvidenceGridKeysWalk, DownMovesTheWaybillListsCurrentRowAndTheRowMenuActsOnIt)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        // HZ2612170004 waits to be accepted; the row above it is where the keys start.
        const size_t target = RowOf(w, grid, "HZ2612170004");
        ASSERT_GT(target, 0U);
        w.ClickAt(w.Rows(grid)[target - 1].cells.front().Centre());
        ExpectCurrent(w, grid, target - 1);
        w.Key(VK_DOWN);
        ExpectCurrent(w, grid, target);
        EXPECT_FALSE(ShownCurrent(w, grid, target - 1));
        w.SavePng(w.Root(grid), "waybills-down");
        w.MarkCalls();
        w.Click("运单操作");
        w.ChooseMenuItem("受理");
        const FakeCall call = w.ExpectCall("/api/acceptRZSOrder");
        EXPECT_EQ(call.json, R"({"items":[{"id":"61004","department_id":"12"}]})");
        w.ExpectInRow(grid, target, "待发运");
    });
}

// Shows: 运单管理: Up moves the current waybill and Enter opens it
TEST(DemoEvidenceGridKeysWalk, UpMovesTheWaybillListsCurrentRowAndEnterOpensItsWaybill)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        const size_t target = RowOf(w, grid, "HZ2612170006");
        w.ClickAt(w.Rows(grid)[target + 1].cells.front().Centre());
        ExpectCurrent(w, grid, target + 1);
        w.Key(VK_UP);
        ExpectCurrent(w, grid, target);
        w.Key(VK_RETURN);
        const HWND editor = w.ExpectWindow("运单信息【HZ2612170006】");
        w.Expect("HZ2612170006", editor);
        w.SavePng(editor, "waybills-enter");
    });
}

// Shows: 运单管理: the header tick ticks every row and 锁单 sends each waybill that may be locked
TEST(DemoEvidenceGridKeysWalk, TheWaybillListsHeaderTickSendsEveryTickedWaybillThatMayBeLocked)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        w.TickAll(grid);
        for (size_t row = 0; row < 12; ++row)
            w.ExpectTicked(grid, row);
        w.MarkCalls();
        w.Click("批量操作");
        w.ChooseMenuItem("锁单");
        const FakeCall call = w.ExpectCall("/api/lockRZSOrder");
        // Every ticked waybill that may be locked goes, once: all twelve but 61002, locked
        // already, and 61008, invalidated.
        for (int id = 61001; id <= 61012; ++id) {
            const std::string part = "\"id\":\"" + std::to_string(id) + "\"";
            const size_t at = call.json.find(part);
            const bool lockable = id != 61002 && id != 61008;
            EXPECT_EQ(at != std::string::npos, lockable) << id << " " << call.json;
            if (at != std::string::npos) {
                EXPECT_EQ(call.json.find(part, at + 1), std::string::npos) << call.json;
            }
        }
    });
}

// 回单管理 on its eight sample receipts.
HWND OpenReceiptList(Walkthrough& w)
{
    w.LogIn();
    w.OpenTile("回单管理");
    HWND grid = w.Grid("托运单号");
    EXPECT_NE(grid, nullptr);
    if (grid != nullptr)
        w.ExpectRows(grid, 8);
    return grid;
}

// 签收 with no row ticked opens the receipt dialog of the current row: it names that receipt's
// waybill; the dialog is left with 取消.
void ExpectSigningOf(Walkthrough& w, const std::string& number)
{
    w.Click("签收");
    const HWND dialog = w.ExpectWindow("回单签收");
    w.Expect(number, dialog);
    w.SavePng(dialog, "receipt-sign-" + number);
    w.Click("取消", dialog);
    w.ExpectGone("签收人:");
}

// Shows: 回单管理: Down and a right click move the current receipt, and 签收 acts on it
TEST(DemoEvidenceGridKeysWalk, DownAndARightClickMoveTheReceiptListsCurrentRowAndSigningFollowsIt)
{
    UseWalkScreen();
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenReceiptList(w);
        const size_t first = RowOf(w, grid, "HZ2612170001");
        w.ClickAt(w.Rows(grid)[first].cells.front().Centre());
        ExpectCurrent(w, grid, first);
        w.Key(VK_DOWN);
        ExpectCurrent(w, grid, first + 1);
        EXPECT_FALSE(ShownCurrent(w, grid, first));
        w.SavePng(w.Root(grid), "receipts-down");
        ASSERT_EQ(RowOf(w, grid, "HZ2612170002"), first + 1);
        ExpectSigningOf(w, "HZ2612170002");
        // A right click makes the row under the pointer current before its menu opens.
        w.ClickAt(w.Rows(grid)[first].cells.front().Centre(), platform::test::MouseButton::Right);
        bool offered = false;
        for (const auto& item : w.MenuItems())
            offered = offered || (item.text == "回单上传" && item.enabled);
        EXPECT_TRUE(offered) << "the row menu offers no 回单上传";
        w.Key(VK_ESCAPE);
        ExpectCurrent(w, grid, first);
        ExpectSigningOf(w, "HZ2612170001");
    });
}

// Shows: 回单管理: the header tick sends every receipt that may be taken back
TEST(DemoEvidenceGridKeysWalk, TheReceiptListsHeaderTickSendsEveryReceiptThatMayBeTakenBack)
{
    UseWalkScreen();
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenReceiptList(w);
        w.TickAll(grid);
        for (size_t row = 0; row < 8; ++row)
            w.ExpectTicked(grid, row);
        w.MarkCalls();
        w.Click("回单收回");
        const HWND batch = w.ExpectWindow("回单收回批处理");
        w.Click("确定", batch);
        const FakeCall call = w.ExpectCall("/api/recvedRZSOrderReceipt");
        // The five receipts not taken back or returned yet go; 61006 to 61008 already are.
        for (int id = 61001; id <= 61008; ++id) {
            const bool sent = call.json.find("\"id\":\"" + std::to_string(id) + "\"") != std::string::npos;
            EXPECT_EQ(sent, id <= 61005) << id << " " << call.json;
        }
        ExpectIdle(w, grid);
        w.ExpectInRow(grid, RowOf(w, grid, "HZ2612170002"), "已收回");
        w.SavePng(w.Root(grid), "receipts-all-taken-back");
        // A second click on the header tick clears every row.
        w.TickAll(grid);
        for (size_t row = 0; row < 8; ++row)
            w.ExpectTicked(grid, row, false);
    });
}

} // namespace demo_evidence_grid_keys_walk
