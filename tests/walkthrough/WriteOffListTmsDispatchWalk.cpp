// 派车单核销 of the TMS (the second tile of that caption): the vehicle dispatch bills with their
// fees; the row menu offers the open fees and closes whole bills only where that can act, a fee
// write-off says it has no form for these bills, checked bills are audited and closed with a
// remark, and there is no batch write-off to offer.

#include "tests/walkthrough/NthTile.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "tests/support/FakeServiceWriteOffLists.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace write_off_list_tms_dispatch_walk
{

bool TmsMenuShows(const std::vector<platform::test::MenuItemSpot>& items, const std::string& text,
                  bool enabled)
{
    // The page draws its items marked: √ before those that act, × before the greyed ones.
    const std::string drawn = (enabled ? "√  " : "×  ") + text;
    for (const auto& item : items) {
        if (item.text == drawn)
            return item.enabled == enabled;
    }
    std::string shown;
    for (const auto& item : items)
        shown += "[" + platform::GbkToUtf8String(item.text) + (item.enabled ? "" : " (grey)") + "]";
    ADD_FAILURE() << platform::GbkToUtf8String(text) << " is not in the menu: " << shown;
    return false;
}

int TmsMenuCount(const std::vector<platform::test::MenuItemSpot>& items, const std::string& text)
{
    int count = 0;
    for (const auto& item : items)
        count += item.text.find(text) != std::string::npos ? 1 : 0;
    return count;
}

// Shows: second 派车单核销 tile offers a bill's open fees, audits and closes bills with a remark
TEST(WriteOffListTmsDispatchWalk, BillsAreOfferedTheirOpenFeesThenAuditedAndClosed)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("tmsclerk");
        OpenNthTile(w, "派车单核销", 0);
        HWND grid = w.Grid("TD2612100071");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 4);
        for (const char* shown : {"受理时间从", "单号:", "发货单位:", "运单列表:", "绍兴轻纺城布业", "1380"})
            w.Expect(shown, w.Root(grid));
        // 发货单位: keeps its colon; 导出EXCEL stands on the list's caption row with 调整界面, under
        // the query bar's buttons.
        const Spot consignor = w.Expect("发货单位:", w.Root(grid));
        bool cut = true;
        w.WaitUntil([&] {
            for (const platform::test::DrawnText& t : platform::test::DrawnTexts(consignor.window))
                if (t.text == "发货单位:")
                    cut = t.cut;
            return true;
        });
        EXPECT_FALSE(cut);
        const Spot excel = w.Expect("导出EXCEL", w.Root(grid));
        const Spot layout = w.Expect("调整界面", w.Root(grid));
        EXPECT_LE(std::abs(excel.Centre().y - layout.Centre().y), 4);
        EXPECT_GE(excel.box.top, w.Expect("查询", w.Root(grid)).box.bottom);
        // No 查看 on this page, and no batch write-off of these bills.
        EXPECT_FALSE(w.Enabled(w.Expect("批量核销", w.Root(grid))));
        ExpectIdle(w, grid);
        w.SavePng(w.Root(grid), "write-off-tms-dispatch-list");

        const POINT at = w.Rows(grid)[RowOf(w, grid, "TD2612100071")].cells.back().Centre();
        w.ClickAt(at);
        w.ClickAt(at, platform::test::MouseButton::Right);
        const auto items = w.MenuItems();
        EXPECT_TRUE(TmsMenuShows(items, "现付核销", true));
        EXPECT_TRUE(TmsMenuShows(items, "现付结清", true));
        EXPECT_TRUE(TmsMenuShows(items, "整单结清", true));
        EXPECT_TRUE(TmsMenuShows(items, "取消整单结清", false));
        // The layout captions the loading fee 装卸费: its items are the only ones of that caption,
        // as the handling fee, which nothing serves, is not offered.
        EXPECT_TRUE(TmsMenuShows(items, "装卸费核销", true));
        EXPECT_EQ(TmsMenuCount(items, "装卸费核销"), 1);
        w.SavePng(w.Root(grid), "write-off-tms-dispatch-menu");
        w.Key(VK_ESCAPE);

        // The write-off has no form for these bills: it says so and books nothing.
        const auto dispatchCalls = [&w] {
            size_t count = 0;
            for (const FakeCall& call : w.Service().Calls())
                count += call.path.find("dispatch") != std::string::npos ? 1 : 0;
            return count;
        };
        const size_t before = dispatchCalls();
        w.ClickAt(at, platform::test::MouseButton::Right);
        (void)w.MenuItems();
        w.ChooseMenuItem("√  现付核销");
        const HWND refused = w.Root(w.Expect("该类单据不支持此操作！").window);
        w.SavePng(refused, "write-off-tms-dispatch-refused");
        w.Click("确定", refused);
        w.ExpectGone("该类单据不支持此操作！");
        ExpectIdle(w, grid);
        EXPECT_EQ(dispatchCalls(), before);

        w.TickRow(grid, RowOf(w, grid, "TD2612100071"));
        w.TickRow(grid, RowOf(w, grid, "TD2612110072"));
        w.MarkCalls();
        w.Click("审核", w.Root(grid));
        const FakeCall verified = w.ExpectCall("/api/v1/tms/dispatch/verify");
        EXPECT_NE(verified.json.find(R"("id":"96701")"), std::string::npos) << verified.json;
        // The bill audited already is not sent again.
        EXPECT_EQ(verified.json.find(R"("id":"96702")"), std::string::npos) << verified.json;
        ExpectIdle(w, grid);
        EXPECT_EQ(WriteOffDocumentField(w.Service().RecordStore(), "96701", "is_verified"), "1");

        w.MarkCalls();
        w.Click("结清", w.Root(grid));
        // Found by its question: the list's own 结清备注 column shows before the prompt does.
        HWND prompt = w.Root(w.Expect("您确认要【结清】选中的2单吗？").window);
        w.Expect("结清备注", prompt);
        w.TypeIntoBox(w.EditBoxes(prompt).front(), "运费已结");
        w.Click("确定", prompt);
        const FakeCall closed = w.ExpectCall("/api/v1/tms/dispatch/close");
        EXPECT_NE(closed.json.find(platform::GbkToUtf8String("运费已结")), std::string::npos) << closed.json;
        ExpectIdle(w, grid);
        EXPECT_EQ(WriteOffDocumentField(w.Service().RecordStore(), "96701", "is_closed"), "1");
        EXPECT_EQ(WriteOffDocumentField(w.Service().RecordStore(), "96702", "is_closed"), "1");
        w.SavePng(w.Root(grid), "write-off-tms-dispatch-closed");
    });
}

} // namespace write_off_list_tms_dispatch_walk
