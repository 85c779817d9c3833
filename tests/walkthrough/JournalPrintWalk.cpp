// 打印 on a stored voucher: the preview shows the voucher with its amount in figures and in
// capitals, and its 打印 writes a PDF that reads them back.

#include "tests/walkthrough/PdfReadBack.h"
#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/WalkScreen.h"

#include "tests/support/FakeServiceAccountSets.h"

#include <gtest/gtest.h>

#include <string>

namespace journal_print_walk
{

// The text with every space and line break taken out, so cells spread over a row read as one.
std::string Packed(const std::string& text)
{
    std::string packed;
    for (char c : text)
        if (c != ' ' && c != '\n')
            packed += c;
    return packed;
}

// Shows: 日记账: a stored voucher's 打印 prints its amount in figures and in capitals
TEST(JournalPrintWalk, AStoredVoucherPrintsItsAmountInFiguresAndCapitals)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "日记账");
        HWND grid = w.Grid("郑晓明");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "浙A3K821 加油")].cells[3].Centre());
        const HWND voucher = w.ExpectWindow("日记账凭证");
        w.Expect("2350", voucher);
        w.Click("打印", voucher);
        const HWND preview = w.ExpectWindow("打印预览");
        ASSERT_NE(preview, nullptr);
        w.Expect("日记账凭证", preview);
        // The preview names itself in its own title band.
        const Spot title = w.Expect("打印预览", preview);
        RECT frame{};
        w.WaitUntil([&] { return GetWindowRect(preview, &frame) != FALSE; });
        EXPECT_LT(title.box.top - frame.top, 40) << "打印预览 drawn below the title band";
        w.SavePng(preview, "journal-voucher-preview");
        w.Click("打印", preview);
        const platform::test::ShownFileDialog picker = w.ExpectFileDialog();
        ExpectChineseFileDialog(picker, "将打印输出另存为", "保存(S)");
        const std::string pdf = w.Folder().File("journal-voucher.pdf");
        w.AnswerFileDialog(pdf);
        const std::string text = Packed(UnifiedPdfText(PdfText(w, pdf)));
        // 2350 in figures and, cell by cell, in capitals: 贰仟 叁佰 伍拾 零元.
        for (const char* printed :
             {"单号:RJ2612030002", "郑晓明", "燃料费", "2350", "贰仟叁佰伍拾零元", "王会计"})
            EXPECT_NE(text.find(Utf8(printed)), std::string::npos) << Utf8(printed) << " not in " << text;
        w.Click("×", preview);
        w.ExpectGone("打印预览");
    });
}

} // namespace journal_print_walk
