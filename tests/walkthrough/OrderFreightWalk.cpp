// 订单管理's 派单 opens the freight entry of the order's leg (订单运费录入): the T order shown
// read-only with its goods carried into the leg, the total following the fees as they are
// typed, one transport posted with the order as its only line, and a second 保存 sending
// nothing. 大车核销's 查看核销记录 lists the write-off records of the chosen order, its own only.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace order_freight_walk
{

// Types into the box right of the caption on its line.
void TypeBeside(Walkthrough& w, HWND top, const std::string& caption, const std::string& text)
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

// The text of the box right of the caption on its line.
std::string TextBeside(Walkthrough& w, HWND top, const std::string& caption)
{
    const Spot label = w.Expect(caption, top);
    const int midY = (label.box.top + label.box.bottom) / 2;
    Spot best;
    for (const Spot& box : w.EditBoxes(top)) {
        if (box.box.top <= midY && midY < box.box.bottom && box.box.left >= label.box.left &&
            (!best || box.box.left < best.box.left))
            best = box;
    }
    return best ? best.text : std::string();
}

// Waits, from the person's side, until the box beside the caption shows the text.
bool WaitForTextBeside(Walkthrough& w, HWND top, const std::string& caption, const std::string& text)
{
    return w.WaitFor([&] { return TextBeside(w, top, caption) == text; });
}

bool Has(const FakeCall& call, const std::string& gbkText)
{
    return call.json.find(platform::GbkToUtf8String(gbkText)) != std::string::npos;
}

// Shows: 订单管理's 派单 opens 订单运费录入; the total follows the fees and 保存 posts once
TEST(OrderFreightWalk, ALegsFreightIsEnteredSummedAndPostedOnce)
{
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("订单管理");
        HWND grid = w.Grid("TO2612100101");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 14);
        const size_t row = RowOf(w, grid, "TO2612100104");
        w.ClickAt(w.Rows(grid)[row].cells.front().Centre());
        w.MarkCalls();
        w.ClickAt(w.Rows(grid)[row].cells.front().Centre(), platform::test::MouseButton::Right);
        w.ChooseMenuItem("派单");
        HWND editor = w.ExpectWindow("订单运费录入");
        const FakeCall order = w.ExpectCall("/api/queryRZTOrder");
        EXPECT_TRUE(Has(order, R"("id":"88104")")) << order.json;
        // The order at the top, its goods and quantities carried into the leg.
        w.Expect("TO2612100104", editor);
        ASSERT_TRUE(WaitForTextBeside(w, editor, "件数", "33"));
        EXPECT_EQ(TextBeside(w, editor, "货物名称"), "五金配件");
        for (const char* caption : {"供应商:", "车牌号码", "司机", "运费:", "提货费:", "费用合计:", "回扣:"})
            w.Expect(caption, editor);

        // The total follows the fees; the rebate and the price stay out of it.
        TypeBeside(w, editor, "运费:", "100");
        TypeBeside(w, editor, "提货费:", "20");
        TypeBeside(w, editor, "回扣:", "30");
        TypeBeside(w, editor, "单价:", "5");
        ASSERT_TRUE(WaitForTextBeside(w, editor, "费用合计:", "120")) << TextBeside(w, editor, "费用合计:");
        w.SavePng(editor, "transport-freight-entry");

        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall insert = w.ExpectCall("/api/v1/transport/insert");
        for (const char* part : {R"("t_t":"m")", R"("RZ_TRANSPORT_RELATE_ORDER":[{)", R"("order_id":"88104")",
                                 R"("r_freight":"100")", R"("r_total_fee":"120")", R"("r_piece":"33")"})
            EXPECT_TRUE(Has(insert, part)) << part << " in " << insert.json;
        // 保存 stays off: a second click makes no second leg.
        ExpectIdle(w, editor);
        EXPECT_FALSE(w.Enabled(w.Expect("保存", editor)));
        w.Click("保存", editor);
        w.Key(VK_F1 + 1); // F2
        ExpectIdle(w, editor);
        EXPECT_EQ(w.Service().CallsTo("/api/v1/transport/insert").size(), 1u);
        // The saved leg stays in sight with its fees.
        EXPECT_EQ(TextBeside(w, editor, "费用合计:"), "120");
        EXPECT_EQ(TextBeside(w, editor, "运费:"), "100");
        w.SavePng(editor, "transport-freight-saved");
    });
}

// Shows: 大车核销's 查看核销记录 opens 核销明细 of a transport order, listing only that order's records
TEST(OrderFreightWalk, TheWriteOffRecordsOfATransportOrderAreListed)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "大车核销");
        HWND grid = w.Grid("YS2612100001");
        ASSERT_NE(grid, nullptr);
        const size_t row = RowOf(w, grid, "YS2612100001");
        w.ClickAt(w.Rows(grid)[row].cells.back().Centre());
        w.MarkCalls();
        w.ClickAt(w.Rows(grid)[row].cells.back().Centre(), platform::test::MouseButton::Right);
        w.ChooseMenuItem("√  查看核销记录");
        HWND records = w.ExpectWindow("核销明细");
        const FakeCall query = w.ExpectCall("/api/queryRZVerification");
        EXPECT_TRUE(Has(query, R"("order_id":"71101")")) << query.json;
        EXPECT_TRUE(Has(query, R"("order_type":"RZ_TRANSPORT_ORDER")")) << query.json;
        HWND list = w.Grid("YS2612100001", records);
        ASSERT_NE(list, nullptr);
        // The order's own record only, none of another document's.
        w.ExpectRows(list, 1);
        for (const char* shown : {"核销记录列表:", "票据单号", "记账对象", "YS2612100001", "油卡", "王建国"})
            w.Expect(shown, records);
        EXPECT_FALSE(w.Find("HZ2612170003", records));
        w.SavePng(records, "write-off-records");
        // The amounts lie to the right: the scroll bar brings the band over income and expense.
        RECT r{};
        ASSERT_TRUE(w.WaitUntil([&] { return GetWindowRect(list, &r) != FALSE; }));
        const POINT thumb{r.left + 60, r.bottom - 8};
        const POINT to{thumb.x + 700, thumb.y};
        namespace seam = platform::test;
        seam::PostToUi([thumb] { seam::ScreenMouseDown(thumb); });
        seam::PostToUi([to] { seam::ScreenMouseMove(to, true); });
        seam::PostToUi([to] { seam::ScreenMouseUp(to); });
        // The oil card paid out: its direction and amount.
        for (const char* shown : {"已核", "支出", "900"})
            w.Expect(shown, records);
        w.SavePng(records, "write-off-records-amounts");
        w.Key(VK_ESCAPE);
        w.ExpectGone("核销明细");
    });
}

} // namespace order_freight_walk
