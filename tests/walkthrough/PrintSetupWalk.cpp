// 打印设置 and 打印预览: the waybill's print type is bound to a printer with offsets, the binding
// is shown again when the page opens anew, and a waybill's preview shows its page with that
// printer and those offsets, then prints it there.

#include "tests/walkthrough/PrintWalkSteps.h"

#include <gtest/gtest.h>

namespace
{

// The text of the edit box right of a caption.
std::string BoxText(Walkthrough& w, HWND top, const Spot& caption)
{
    return BoxRightOf(w, top, caption).text;
}

// Shows: 打印设置 binds a print type to a printer with offsets, kept here and on the service
TEST(PrintSetupWalk, ABindingIsSavedLocallyAndOnTheServiceAndShownAgain)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        HWND page = BindWaybillPrinter(w, "0.5", "0.3");
        const FakeCall saved = w.ExpectCall("/api/updateSetupPrinter");
        ExpectIdle(w, page);
        for (const char* field : {R"("printer_name":"Tavo PDF")", R"("type":"s_order_temp")",
                                  R"("horizontal":"0.5")", R"("vertical":"0.3")", R"("department_id":"7")"})
            EXPECT_NE(saved.json.find(field), std::string::npos) << field << " not in " << saved.json;
        w.SavePng(page, "print-setup");
        // The tab closes (its close mark) and opens again: the group shows the binding.
        const Spot tab = w.Expect("打印设置");
        RECT face{};
        w.WaitUntil([&] { return GetWindowRect(tab.window, &face) != FALSE; });
        w.ClickAt(POINT{face.right - 10, (face.top + face.bottom) / 2});
        w.ExpectGone("横向调整(cm):");
        OpenTileAnywhere(w, "打印设置");
        page = w.Root(w.Expect("打印机:").window);
        const WaybillPrinterGroup group = FindWaybillPrinterGroup(w, page);
        bool printerShown = false;
        for (const Spot& s : w.Texts()) {
            const long middle = (s.box.top + s.box.bottom) / 2;
            printerShown = printerShown || (s.text == kPdfPrinterName && middle > group.printer.box.top &&
                                            middle < group.printer.box.bottom);
        }
        EXPECT_TRUE(printerShown);
        EXPECT_EQ(BoxText(w, page, group.horizontal), "0.5");
        EXPECT_EQ(BoxText(w, page, group.vertical), "0.3");
        w.SavePng(page, "print-setup-again");
    });
}

// Shows: 打印预览 shows the pages with the bound printer and prints them there
TEST(PrintSetupWalk, APreviewShowsThePageWithTheBoundPrinterAndPrintsItThere)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        // The list first, so that its tab is there to come back to.
        const HWND grid = OpenWaybills(w);
        const HWND setup = BindWaybillPrinter(w, "0.5", "0.3");
        w.ExpectCall("/api/updateSetupPrinter");
        ExpectIdle(w, setup);
        w.Click("运单管理");
        w.ExpectRows(grid, 12);
        const HWND editor = OpenEditorFromList(w, grid, "HZ2612170003");
        ASSERT_NE(editor, nullptr);
        w.Click("打印", editor);
        const HWND dialog = w.ExpectWindow("托运单打印");
        w.Click("打印预览", dialog);
        const HWND preview = w.ExpectWindow("打印预览");
        // One page, the first shown; the page carries the waybill as the template lays it out.
        w.Expect("共 1 页", preview);
        w.Expect("第 1 页", preview);
        for (const char* shown :
             {"杭州顺远物流有限公司 货物托运单", "运单号:", "上海嘉定物资有限公司", "收货人:"})
            w.Expect(shown, preview);
        EXPECT_FALSE(w.Enabled(w.Expect("上一页", preview)));
        // The bound printer and its offsets.
        w.Expect(kPdfPrinterName, preview);
        EXPECT_EQ(BoxText(w, preview, w.Expect("横向调整(cm):", preview)), "0.5");
        EXPECT_EQ(BoxText(w, preview, w.Expect("竖向调整(cm):", preview)), "0.3");
        w.SavePng(preview, "print-preview");
        // 打印 prints the page on that printer: to a PDF where the user says.
        w.Click("打印", preview);
        const platform::test::ShownFileDialog picker = w.ExpectFileDialog();
        ExpectChineseFileDialog(picker, "将打印输出另存为", "保存(S)");
        ExpectCentredOn(w, picker, preview);
        const std::string pdf = w.Folder().File("preview.pdf");
        w.AnswerFileDialog(pdf);
        const std::string text = PdfText(w, pdf);
        EXPECT_NE(text.find(Utf8("上海嘉定物资有限公司")), std::string::npos) << text;
        EXPECT_NE(text.find(Utf8("运单号:")), std::string::npos) << text;
    });
}

} // namespace
