// 托运单打印: a waybill's print dialog, opened from its editor, lists the department's templates
// in use (waybill, envelope, labels, receipt); printing to "Tavo PDF" asks where the file goes,
// and the file holds the waybill.

#include "tests/walkthrough/PrintWalkSteps.h"

#include <gtest/gtest.h>

namespace
{

// Shows: 托运单打印 to "Tavo PDF" asks where to save, writes the waybill and tells the service
TEST(PrintDialogWalk, TheWaybillPrintsToAPdfWhereTheUserChoosesAndTheServiceCountsIt)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        const HWND dialog = OpenWaybillPrintDialog(w, "HZ2612170001");
        // One row per kind in use: the waybill, its envelope, its labels and its receipt.
        for (const char* row : {"标准托运单", "信封", "货物标签", "回单"})
            w.Expect(row, dialog);
        for (const char* button :
             {"打印预览", "0运费打印", "打印托运单", "打印信封", "打印标签", "打印回单", "连续打印"})
            w.Expect(button, dialog);
        // The narrow waybill layout is not in use: it has no row.
        EXPECT_FALSE(w.Find("窄幅托运单", dialog));
        w.SavePng(dialog, "print-dialog");

        // Printing to the PDF printer: a save dialog in Chinese, centred on the waybill's window,
        // asks where the file goes.
        w.MarkCalls();
        w.Click("打印托运单", dialog);
        const platform::test::ShownFileDialog picker = w.ExpectFileDialog();
        ExpectChineseFileDialog(picker, "将打印输出另存为", "保存(S)");
        ExpectCentredOn(w, picker, OwnerOf(w, dialog));
        const std::string pdf = w.Folder().File("waybill.pdf");
        w.AnswerFileDialog(pdf);
        const std::string text = PdfText(w, pdf);
        for (const char* shown :
             {"杭州顺远物流有限公司 货物托运单", "运单号:", "宁波江东百货有限公司", "宁波市物流园1号"})
            EXPECT_NE(text.find(Utf8(shown)), std::string::npos) << Utf8(shown) << " not in " << text;
        // The service is told that the waybill was printed.
        const FakeCall count = w.ExpectCall("/api/setRZSOrderPrintCount");
        EXPECT_NE(count.json.find(R"("id":")" + WaybillId(w, "HZ2612170001") + "\""), std::string::npos)
            << count.json;

        // A second print of the same waybill asks first; declining prints nothing.
        w.Click("打印托运单", dialog);
        const HWND question = ExpectTextContaining(w, "运单已经打印过，是否继续打印?");
        w.Click("否", question);
        EXPECT_FALSE(platform::test::FileDialogShown().open);

        // The receipt prints as well; cancelling its save dialog writes nothing.
        w.Click("打印回单", dialog);
        w.ExpectFileDialog();
        w.AnswerFileDialog("");
        const std::string receipt = w.Folder().File("receipt.pdf");
        w.Click("打印回单", dialog);
        w.ExpectFileDialog();
        w.AnswerFileDialog(receipt);
        EXPECT_NE(PdfText(w, receipt).find(Utf8("宁波江东百货有限公司")), std::string::npos);
    });
}

// The label row's 件数 is the waybill's own count: typed keys leave it as it is, while 起始 beside
// it takes what is typed.
// Shows: 托运单打印's 件数 keeps the waybill's count whatever is typed; 起始 beside it takes the typing
TEST(PrintDialogWalk, TheLabelRowsPieceCountTakesNoTyping)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        const HWND dialog = OpenWaybillPrintDialog(w, "HZ2612170001");
        const struct {
            const char* caption;
            const char* typed;
            const char* shown;
        } cases[] = {{"件数:", "7", "3"}, {"起始:", "2", "2"}};
        for (const auto& c : cases) {
            const Spot box = BoxRightOf(w, dialog, w.Expect(c.caption, dialog));
            ASSERT_TRUE(box) << Utf8(c.caption);
            w.TypeIntoBox(box, c.typed);
            w.Key(VK_TAB);
            std::string shown = "(gone)";
            for (const Spot& now : w.EditBoxes(dialog))
                if (now.window == box.window)
                    shown = now.text;
            EXPECT_EQ(shown, c.shown) << Utf8(c.caption);
        }
        w.SavePng(dialog, "print-dialog-label-row");
    });
}

} // namespace
