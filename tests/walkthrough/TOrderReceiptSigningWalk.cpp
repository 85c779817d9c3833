// The T orders' 回单管理 and 订单汇总: a receipt signed through its dialog and shown signed,
// ticked receipts taken back with the batch dialog and without the signer of the signing before,
// the take-back undone after its question; the summary with its income and expense groups, and
// an order opened from it in the T-order editor.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/NthTile.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace torder_receipt_signing_walk
{

// The dispatcher's menu has one 回单管理, the T orders'.
constexpr size_t kTOrderReceiptTile = 0;
// The receipt list shows the orders by their order time.
constexpr const char* kOrder88101 = "2026-12-10 08:00:00";
constexpr const char* kOrder88103 = "2026-12-10 10:26:00";
constexpr const char* kOrder88104 = "2026-12-11 11:39:00";

std::string Utf8(const char* gbk)
{
    return platform::GbkToUtf8String(gbk);
}

void TickOnly(Walkthrough& w, HWND grid, std::initializer_list<const char*> numbers)
{
    for (size_t row = 0; row < w.Rows(grid).size(); ++row) {
        bool wanted = false;
        for (const char* number : numbers)
            wanted = wanted || w.Rows(grid)[row].Has(number);
        if (w.RowTicked(grid, row) != wanted)
            w.TickRow(grid, row);
    }
}

// A point on the grid's horizontal scroll bar thumb while it stands at the bar's left end.
POINT ScrollThumb(Walkthrough& w, HWND grid)
{
    RECT r{};
    w.WaitUntil([&] { return GetWindowRect(grid, &r) != FALSE; });
    return POINT{r.left + 60, r.bottom - 8};
}

// Drags the thumb right by dx with the mouse held, as a person does; where the thumb is then.
POINT DragThumb(Walkthrough& w, POINT from, int dx)
{
    const POINT to{from.x + dx, from.y};
    namespace seam = platform::test;
    seam::PostToUi([from] { seam::ScreenMouseDown(from); });
    seam::PostToUi([to] { seam::ScreenMouseMove(to, true); });
    seam::PostToUi([to] { seam::ScreenMouseUp(to); });
    w.WaitUntil([] { return true; });
    return to;
}

void ClickRow(Walkthrough& w, HWND grid, const char* number)
{
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, number)].cells.back().Centre());
}

// Shows: T orders' 回单管理 signs receipts, takes ticked ones back and undoes the step
TEST(TOrderReceiptSigningWalk, ReceiptsAreSignedTakenBackAndTheTakeBackUndone)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.MarkCalls();
        OpenNthTile(w, "回单管理", kTOrderReceiptTile);
        const FakeCall query = w.ExpectCall("/api/queryTReceipt");
        EXPECT_NE(query.json.find(R"("rz_query_type":"goods|receipt)"), std::string::npos) << query.json;
        HWND grid = w.Grid(kOrder88101);
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 14);
        HWND page = w.Root(grid);
        for (const char* caption :
             {"下单时间从:", "回单信息表:", "只显选中", "签收", "取消签收", "回单收回", "取消收回",
              "回单返厂", "取消返厂", "审核", "取消审核", "回单来源", "上传回单", "导出EXCEL"})
            w.Expect(caption, page);
        for (const char* caption : {"签收", "回单收回", "回单来源", "上传回单"})
            walk_picture::ExpectButtonClear(w, page, caption);
        w.SavePng(page, "torder-receipt-list");

        // The current waiting receipt signed through its dialog.
        ExpectIdle(w, grid);
        ClickRow(w, grid, kOrder88101);
        w.MarkCalls();
        w.Click("签收", page);
        HWND dialog = w.ExpectWindow("回单签收");
        w.TypeInto("签收人:", "李四");
        w.TypeInto("身份证号:", "330106199001011234");
        w.Click("确定", dialog);
        const FakeCall sign = w.ExpectCall("/api/signedTReceipt");
        for (const std::string& part : {std::string(R"("id":"88101")"), Utf8(R"("receipt_signer":"李四")"),
                                        std::string(R"("receipt_signer_idnumber":"330106199001011234")"),
                                        std::string(R"("number_of_op":"2")")})
            EXPECT_NE(sign.json.find(part), std::string::npos) << sign.json;
        w.ExpectInRow(grid, RowOf(w, grid, kOrder88101), "李四");

        // The ticked ones taken back: the batch dialog's remark, no signer, and not the one
        // already taken back.
        ExpectIdle(w, grid);
        TickOnly(w, grid, {kOrder88101, kOrder88103, kOrder88104});
        w.MarkCalls();
        w.Click("回单收回", page);
        HWND batch = w.ExpectWindow("回单收回批处理");
        w.TypeInto("收回备注:", "司机带回");
        w.Click("确定", batch);
        const FakeCall recv = w.ExpectCall("/api/recvedTReceipt");
        EXPECT_NE(recv.json.find(R"("id":"88101")"), std::string::npos) << recv.json;
        EXPECT_NE(recv.json.find(R"("id":"88103")"), std::string::npos) << recv.json;
        EXPECT_EQ(recv.json.find(R"("id":"88104")"), std::string::npos) << recv.json;
        EXPECT_EQ(recv.json.find("330106199001011234"), std::string::npos) << recv.json;
        EXPECT_NE(recv.json.find(Utf8(R"("remark":"司机带回")")), std::string::npos) << recv.json;

        // 取消收回 of the same ticks asks first, then sends all three.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("取消收回", page);
        HWND question = w.Root(w.Expect("您确认要进行批量【取消】回单【收回】吗？").window);
        w.Click("是", question);
        const FakeCall undo = w.ExpectCall("/api/unrecvedTReceipt");
        for (const char* id : {R"("id":"88101")", R"("id":"88103")", R"("id":"88104")"})
            EXPECT_NE(undo.json.find(id), std::string::npos) << undo.json;
        ExpectIdle(w, grid);
        w.SavePng(page, "torder-receipt-list-after");
    });
}

// Shows: 订单汇总 shows income and expense groups with their profit and opens an order
TEST(TOrderReceiptSigningWalk, TheSummaryGroupsIncomeAndExpenseAndOpensAnOrder)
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
        for (const char* caption :
             {"下单时间从:", "订单单号:", "客户名称:", "运单管理:", "只显选中", "查看", "导出EXCEL"})
            w.Expect(caption, page);
        w.SavePng(page, "torder-summary");
        // The groups stand right of the goods: the bar's thumb, dragged right step by step,
        // brings them in.
        POINT thumb = ScrollThumb(w, grid);
        for (int step = 0; step < 40 && !w.Find("运费", grid); ++step)
            thumb = DragThumb(w, thumb, 30);
        // The fee captions stand on the header's lower line, under their group's caption.
        const Spot freight = w.Expect("运费", grid);
        const Spot vehicleType = w.Expect("车型", grid);
        EXPECT_GT(freight.box.top, vehicleType.box.top);
        w.SavePng(page, "torder-summary-fees");
        for (int step = 0; step < 60 && !w.Find("应收", grid); ++step)
            thumb = DragThumb(w, thumb, 30);
        const Spot income = w.Expect("应收", grid);
        EXPECT_LE(income.box.bottom, freight.box.top + 2);
        for (int step = 0; step < 80 && !w.Find("应付", grid); ++step)
            thumb = DragThumb(w, thumb, 30);
        w.Expect("应付", grid);
        for (int step = 0; step < 80 && !w.Find("毛利率", grid); ++step)
            thumb = DragThumb(w, thumb, 60);
        w.SavePng(page, "torder-summary-profit");
        // The service's sums: income 122.40, profit 36.72 of the first order.
        w.Expect("36.72", grid);
        w.Expect("30.0%", grid);

        // 订单单号 finds one order.
        w.TypeInto("订单单号:", "TO2612100102");
        w.MarkCalls();
        w.Click("查询", page);
        const FakeCall found = w.ExpectCall("/api/queryTOrderSummary");
        EXPECT_NE(found.json.find(R"("order_number":"TO2612100102")"), std::string::npos) << found.json;
        w.ExpectRows(grid, 1);

        // 查看 opens the current order in the T-order editor, as Enter does.
        ExpectIdle(w, grid);
        w.ClickAt(w.Rows(grid)[0].cells.back().Centre());
        w.Click("查看", page);
        HWND editor = w.ExpectWindow("订单信息【TO2612100102】");
        w.Expect("TO2612100102", editor);
    });
}

} // namespace torder_receipt_signing_walk
