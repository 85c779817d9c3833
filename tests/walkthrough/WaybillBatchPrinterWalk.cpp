// 运单管理 → 批量操作 → 打印运单 prints the ticked waybills to the printer one after the other in
// 批量打印: each goes out as its own job with the branch's waybill template (the demo's printer
// writes a PDF where the user says), each print is counted on the service once, and a printed
// waybill leaves the window's list.

#include "tests/walkthrough/PrintWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace waybill_batch_printer_walk
{

// Shows: 批量操作 → 打印运单 prints the ticked waybills one job each, each counted once
TEST(WaybillBatchPrinterWalk, TickedWaybillsArePrintedOneJobEachAndCountedOnce)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        ExpectIdle(w, grid);
        for (const char* number : {"HZ2612170001", "HZ2612170003"})
            w.TickRow(grid, RowOf(w, grid, number));
        w.Click("批量操作");
        w.ChooseMenuItem("打印运单");
        HWND batch = w.ExpectWindow("批量打印");
        w.SavePng(batch, "batch-print-to-printer");
        // One job per waybill, in the list's order; each is the waybill itself and no other.
        const struct {
            const char* number;
            const char* consignee;
            const char* other;
        } prints[] = {{"HZ2612170001", "宁波江东百货有限公司", "HZ2612170003"},
                      {"HZ2612170003", "上海嘉定物资有限公司", "HZ2612170001"}};
        for (const auto& print : prints) {
            SCOPED_TRACE(print.number);
            const platform::test::ShownFileDialog picker = w.ExpectFileDialog();
            ExpectChineseFileDialog(picker, "将打印输出另存为", "保存(S)");
            const std::string pdf = w.Folder().File(std::string("batch-") + print.number + ".pdf");
            w.AnswerFileDialogOfRun(pdf);
            const std::string text = PdfText(w, pdf);
            EXPECT_NE(text.find(print.number), std::string::npos) << text;
            EXPECT_NE(text.find(Utf8(print.consignee)), std::string::npos) << text;
            EXPECT_EQ(text.find(print.other), std::string::npos) << text;
        }
        // Both printed, both gone from the window; each counted once.
        w.ExpectGone("HZ2612170003", batch);
        w.ExpectGone("HZ2612170001", batch);
        EXPECT_TRUE(w.WaitUntil([&] {
            const auto counts = w.Service().PrintCounts();
            return counts.count("/api/setRZSOrderPrintCount|61001") == 1 &&
                   counts.count("/api/setRZSOrderPrintCount|61003") == 1;
        }));
        const auto counts = w.Service().PrintCounts();
        for (const char* key : {"/api/setRZSOrderPrintCount|61001", "/api/setRZSOrderPrintCount|61003"}) {
            ASSERT_EQ(counts.count(key), 1u) << key;
            EXPECT_EQ(counts.at(key), 1) << key;
        }
        EXPECT_EQ(w.Service().CallsTo("/api/setRZSOrderPrintCount").size(), 2u);
    });
}

} // namespace waybill_batch_printer_walk
