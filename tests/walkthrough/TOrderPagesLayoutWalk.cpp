// The pictures of the T orders' 回单管理, 订单汇总, the freight entry 订单运费录入 and the change
// log 修改记录, read by what a person sees at a glance: every button clear of other texts,
// values on the line of their captions, every text inside its window, and the picture itself
// the window's size with the grid's rows inked on it.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/NthTile.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <string>

namespace evidence103_pictures_walk
{

// The saved picture has the window's size, and the grid's rows carry ink on the white cells.
void ExpectPictureOfWindowWithInkedGrid(Walkthrough& w, HWND top, HWND grid, const std::string& name)
{
    const platform::test::Snapshot shot = platform::test::LoadPng(w.SavePng(top, name).c_str());
    const RECT frame = WindowRectOf(w, top);
    EXPECT_EQ(shot.width, frame.right - frame.left) << name;
    EXPECT_EQ(shot.height, frame.bottom - frame.top) << name;
    if (grid == nullptr || w.Rows(grid).empty())
        return;
    const RECT first = w.Rows(grid).front().cells.front().box;
    const RECT last = w.Rows(grid).back().cells.back().box;
    const RECT rows{first.left - frame.left, first.top - frame.top, last.right - frame.left,
                    last.bottom - frame.top};
    EXPECT_GT(shot.CountDifferent(rows, RGB(255, 255, 255)), 200) << name << ": the rows show no text";
}

// Types into the box right of the caption on its line.
void TypeBesideCaption(Walkthrough& w, HWND top, const std::string& caption, const std::string& text)
{
    const Spot label = w.Expect(caption, top);
    const int midY = (label.box.top + label.box.bottom) / 2;
    Spot best;
    for (const Spot& box : w.EditBoxes(top)) {
        if (box.box.top <= midY && midY < box.box.bottom && box.box.left >= label.box.left &&
            (!best || box.box.left < best.box.left))
            best = box;
    }
    ASSERT_TRUE(best) << "no box beside " << platform::GbkToUtf8String(caption);
    w.TypeIntoBox(best, text);
}

// Shows: T orders' 回单管理 shows its buttons clear and its rows inside
TEST(TOrderPagesLayoutWalk, TheTOrderReceiptListShowsItsButtonsClearAndItsRowsInside)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("project3pl");
        w.MarkCalls();
        OpenNthTile(w, "回单管理", 0);
        (void)w.ExpectCall("/api/queryTReceipt");
        HWND grid = w.Grid("2026-12-10 08:00:00");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 14);
        HWND page = w.Root(grid);
        for (const char* button : {"签收", "取消签收", "回单收回", "取消收回", "回单返厂", "取消返厂", "审核",
                                   "取消审核", "回单来源", "上传回单", "导出EXCEL", "查询"})
            walk_picture::ExpectButtonClear(w, page, button);
        walk_picture::ExpectTextsInside(w, page);
        ExpectPictureOfWindowWithInkedGrid(w, page, grid, "evidence-torder-receipt-list");
    });
}

// Shows: 订单汇总 shows its query boxes on their captions' line and its buttons clear
TEST(TOrderPagesLayoutWalk, TheOrderSummaryShowsItsQueryOnItsCaptionsLineAndItsButtonsClear)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.MarkCalls();
        OpenFarTile(w, "订单汇总");
        (void)w.ExpectCall("/api/queryTOrderSummary");
        HWND grid = w.Grid("TO2612100101");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 14);
        HWND page = w.Root(grid);
        TypeBesideCaption(w, page, "订单单号:", "TO2612100102");
        walk_picture::ExpectBesideCaption(w, page, "订单单号:", "TO2612100102");
        for (const char* button : {"查询", "查看", "导出EXCEL"})
            walk_picture::ExpectButtonClear(w, page, button);
        walk_picture::ExpectTextsInside(w, page);
        ExpectPictureOfWindowWithInkedGrid(w, page, grid, "evidence-torder-summary");
    });
}

// Shows: 订单运费录入 shows its fees and total on their captions' lines
TEST(TOrderPagesLayoutWalk, TheFreightEntryShowsItsFeesAndTotalOnTheirCaptionsLines)
{
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.MarkCalls();
        w.OpenTile("订单管理");
        HWND grid = w.Grid("TO2612100101");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 14);
        const size_t row = RowOf(w, grid, "TO2612100104");
        w.ClickAt(w.Rows(grid)[row].cells.front().Centre());
        w.ClickAt(w.Rows(grid)[row].cells.front().Centre(), platform::test::MouseButton::Right);
        w.ChooseMenuItem("派单");
        HWND editor = w.ExpectWindow("订单运费录入");
        (void)w.ExpectCall("/api/queryRZTOrder");
        w.Expect("TO2612100104", editor);
        TypeBesideCaption(w, editor, "运费:", "100");
        // Amounts no other text of the order shows, so each is found where it was typed.
        TypeBesideCaption(w, editor, "提货费:", "37");
        w.Expect("137", editor);
        walk_picture::ExpectBesideCaption(w, editor, "运费:", "100");
        walk_picture::ExpectBesideCaption(w, editor, "提货费:", "37");
        walk_picture::ExpectBesideCaption(w, editor, "费用合计:", "137");
        walk_picture::ExpectButtonClear(w, editor, "保存");
        walk_picture::ExpectTextsInside(w, editor);
        ExpectPictureOfWindowWithInkedGrid(w, editor, nullptr, "evidence-freight-entry");
    });
}

// Shows: the change log shows each group's time once, inside its window
TEST(TOrderPagesLayoutWalk, TheChangeLogShowsEachGroupsTimeOnceInsideItsWindow)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.MarkCalls();
        w.OpenTile("订单管理");
        HWND orders = w.Grid("TO2612100101");
        ASSERT_NE(orders, nullptr);
        w.ExpectRows(orders, 14);
        const size_t row = RowOf(w, orders, "TO2612100102");
        // The change count stands far right: the thumb dragged right until its caption shows.
        RECT r{};
        w.WaitUntil([&] { return GetWindowRect(orders, &r) != FALSE; });
        POINT thumb{r.left + 60, r.bottom - 8};
        namespace seam = platform::test;
        for (int step = 0; step < 60 && !w.Find("修改", orders); ++step) {
            const POINT from = thumb;
            const POINT to{from.x + 30, from.y};
            seam::PostToUi([from] { seam::ScreenMouseDown(from); });
            seam::PostToUi([to] { seam::ScreenMouseMove(to, true); });
            seam::PostToUi([to] { seam::ScreenMouseUp(to); });
            w.WaitUntil([] { return true; });
            thumb = to;
        }
        const Spot header = w.Expect("修改", orders);
        w.DoubleClickAt(
            POINT{(header.box.left + header.box.right) / 2, w.Rows(orders)[row].cells.front().Centre().y});
        (void)w.ExpectCall("/api/queryOpLog");
        HWND log = w.Root(w.Expect("修改时间").window);
        HWND list = w.Grid("运费");
        ASSERT_NE(list, nullptr);
        w.ExpectRows(list, 5);
        // The column captions stand on one line.
        const Spot name = w.Expect("名称", log);
        for (const char* caption : {"原值", "新值", "修改时间"}) {
            const Spot other = w.Expect(caption, log);
            EXPECT_EQ(other.box.top, name.box.top) << platform::GbkToUtf8String(caption);
        }
        // Each moment shows once, on the first row of its group, rows in time order going down.
        int previousTop = -1;
        for (const char* moment : {"2026-12-15 09:30:12", "2026-12-16 14:02:45", "2026-12-17 08:15:03"}) {
            int shown = 0;
            int top = 0;
            for (const Spot& text : w.Texts()) {
                if (text.window == list && text.text == moment) {
                    ++shown;
                    top = text.box.top;
                }
            }
            EXPECT_EQ(shown, 1) << moment;
            EXPECT_GT(top, previousTop) << moment;
            previousTop = top;
        }
        walk_picture::ExpectTextsInside(w, log);
        ExpectPictureOfWindowWithInkedGrid(w, log, list, "evidence-change-log");
    });
}

} // namespace evidence103_pictures_walk
