// 中转核销's 打印: the listed transfer orders in the print preview under the transfer list's print
// type and, with no stored template, that type's built-in layout (the branch's title, each order's
// waybill, carrier and fees, the lister), printed to a PDF that reads back the same.

#include "tests/walkthrough/PrintWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace write_off_list_transfer_print_walk
{

// Shows: 中转核销's 打印 previews and prints the listed orders in the transfer list's layout
TEST(WriteOffListTransferPrintWalk, TheListedTransfersPrintUnderTheTransferListsLayout)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "中转核销");
        const HWND grid = w.Grid("ZZ2612170001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 6);
        ExpectIdle(w, grid);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "ZZ2612170001")].cells.back().Centre());
        w.Click("打印", w.Root(grid));
        const HWND preview = w.ExpectWindow("打印预览");
        ASSERT_NE(preview, nullptr);
        w.Expect("杭州总部中转信息表", preview);
        // Every listed order by its waybill and carrier, under the list's column heads.
        for (const char* shown :
             {"托运单号", "承运商", "HZ2612170001", "顺达物流", "HZ2612170006", "西湖龙井茶业"})
            w.Expect(shown, preview);
        w.SavePng(preview, "write-off-transfer-print-preview");
        w.Click("打印", preview);
        const platform::test::ShownFileDialog picker = w.ExpectFileDialog();
        ExpectChineseFileDialog(picker, "将打印输出另存为", "保存(S)");
        const std::string pdf = w.Folder().File("write-off-transfers.pdf");
        w.AnswerFileDialog(pdf);
        const std::string text = PdfText(w, pdf);
        for (const char* printed : {"中转信息表", "承运商", "顺达物流", "华宇运输", "355", "455", "制表"})
            EXPECT_NE(text.find(Utf8(printed)), std::string::npos) << Utf8(printed) << " not in " << text;
        w.Click("×", preview);
        w.ExpectGone("打印预览");
    });
}

} // namespace write_off_list_transfer_print_walk
