// 发车记录 → an order → 运输协议: the order's goods transport agreement with its clauses filled
// from the order; 修改 opens the parties, 保存 sends the corrected consignee; 打印 prints the
// agreement to a PDF that reads back the parties and the freight.

#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/WalkReading.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

HWND AgreementOpenOrder(Walkthrough& w, const char* number)
{
    w.LogIn("dispatcher");
    w.OpenTile("发车记录");
    HWND grid = w.Grid(number);
    if (grid == nullptr)
        return nullptr;
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, number)].cells[3].Centre());
    w.Key(VK_RETURN);
    HWND editor = w.ExpectWindow("运输单信息");
    if (editor != nullptr)
        w.Expect(number, editor);
    return editor;
}

// Shows: 发车记录 → 运输协议 shows its clauses; 修改 and 保存 correct a party; 打印 prints
TEST(TransportOrderAgreementWalk, TheAgreementShowsItsClausesSavesACorrectedConsigneeAndPrintsToAPdf)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND editor = AgreementOpenOrder(w, "YS202612170001");
        ASSERT_NE(editor, nullptr);
        w.Click("运输协议", editor);
        w.Expect("杭州总部货物运输协议", editor);
        for (const char* caption :
             {"托运方", "承运方", "托运人", "收货人", "司机姓名", "车牌号码", "货物信息", "运费信息", "修改",
              "保存", "选择打印机：", "打印份数:", "一张纸打印两版"})
            w.Expect(caption, editor);
        w.Expect("王建国", editor);
        // The clauses stand at the sheet's foot: on a short screen the sheet scrolls to them, and
        // back to the parties.
        const RECT sheet = WindowRectOf(w, editor);
        const POINT middle{(sheet.left + sheet.right) / 2, (sheet.top + sheet.bottom) / 2};
        (void)w.ScrollTo("协议条款", middle);
        ASSERT_NE(ExpectTextContaining(w, "运费1800元，其中现付600元、到付700元、回付200元"), nullptr);
        w.SavePng(editor, "agreement");
        (void)w.ScrollTo("收货人", middle);

        // 修改 opens the parties; 保存 sends the corrected consignee for the order.
        w.Click("修改", editor);
        w.TypeInto("收货人", "宁波惠民家电城");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/updateRZTransportOrderProtocol");
        EXPECT_NE(saved.json.find(R"("id":"71001")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(Utf8("\"consignee_name\":\"宁波惠民家电城\"")), std::string::npos)
            << saved.json;
        // The clauses stay filled after the save.
        ASSERT_NE(ExpectTextContaining(w, "运费1800元，其中现付600元"), nullptr);
        w.SavePng(editor, "agreement_saved");

        // 打印 with the engine's printer: the PDF reads back the parties and the freight.
        w.Click("打印", editor);
        const platform::test::ShownFileDialog picker = w.ExpectFileDialog();
        ExpectChineseFileDialog(picker, "将打印输出另存为", "保存(S)");
        const std::string pdf = w.Folder().File("agreement.pdf");
        w.AnswerFileDialog(pdf);
        const std::string text = PdfText(w, pdf);
        // (The PDF's font maps a few characters, such as 方 and 民, to their radical forms.)
        for (const char* shown : {"杭州总部货物运输协议", "王建国", "13805710001", "0571-82861234", "宁波惠",
                                  "1800", "600", "2026-12-18", "其中现付600元、到付700元、回付200元"})
            EXPECT_NE(text.find(Utf8(shown)), std::string::npos) << Utf8(shown) << " not in " << text;
    });
}

} // namespace
