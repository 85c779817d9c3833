// 发车记录 → an order → 装车清单: the order's loading list on the built-in page, its header and
// loaded waybills; 不打印大车费 blanks the header's freight and unticking brings it back; 打印
// prints the list to a PDF that reads back the order's header, its waybills and their consignees.

#include "tests/walkthrough/PrintWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

HWND LoadingListOpenOrder(Walkthrough& w, const char* number)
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

// Shows: 发车记录 → 装车清单 on A4; 不打印大车费 blanks the freight and 打印 prints to PDF
TEST(TransportOrderLoadingListWalk, TheLoadingListShowsTheOrderHidesItsFreightAndPrintsToAPdf)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND editor = LoadingListOpenOrder(w, "YS202612170001");
        ASSERT_NE(editor, nullptr);
        w.Click("装车清单", editor);
        w.Expect("杭州总部货物清单", editor);
        for (const char* caption : {"起运地:", "目的地:", "车号", "运费", "到付", "选择运单费用",
                                    "打印运单费用", "大车送货", "选择打印机：", "打印份数:", "运费总和",
                                    "整车毛利", "不打印大车费", "不导司机", "不导大车费", "只导出表格"})
            w.Expect(caption, editor);
        HWND goods = w.Grid("HZ2612160101");
        ASSERT_NE(goods, nullptr);
        w.ExpectRows(goods, 3);
        w.ExpectInRow(goods, 0, "宁波惠民家电城");
        w.Expect("1800", editor);
        w.SavePng(editor, "loading_list");

        // The header's truck freight goes and comes back with its box.
        w.Click("不打印大车费", editor);
        w.ExpectGone("1800", editor);
        w.SavePng(editor, "loading_list_no_freight");
        w.Click("不打印大车费", editor);
        w.Expect("1800", editor);

        // 打印 with the engine's printer: the PDF the print goes to reads back the list.
        w.MarkCalls();
        w.Click("打印", editor);
        const platform::test::ShownFileDialog picker = w.ExpectFileDialog();
        ExpectChineseFileDialog(picker, "将打印输出另存为", "保存(S)");
        const std::string pdf = w.Folder().File("loading-list.pdf");
        w.AnswerFileDialog(pdf);
        const std::string text = PdfText(w, pdf);
        // The title, the header's amounts and the waybills' consignees, goods and phones.
        for (const char* shown :
             {"杭州总部货物清单", "杭州分公司", "宁波分公司", "13805710001", "1800", "空调外机",
              "余姚塑料城联", "13905740022", "宁波纺织品市", "13705740033", "1600"})
            EXPECT_NE(text.find(Utf8(shown)), std::string::npos) << Utf8(shown) << " not in " << text;
        w.SavePng(editor, "loading_list_printed");
    });
}

} // namespace
