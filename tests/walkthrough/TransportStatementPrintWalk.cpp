// 打印 on a saved truck statement and on a saved transfer statement: each prints through the
// engine's printer to a PDF whose text reads back the title, the period, the payable, the
// counterpart, the lines and the signature bar with the name of whoever prints.

#include "tests/walkthrough/PrintWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace transport_statement_print_walk
{

// Opens the statement of that number from the page's list with 查看; returns the editor.
HWND OpenStatement(Walkthrough& w, const std::string& tile, const std::string& number,
                   const std::string& caption)
{
    w.LogIn("finance");
    OpenFarTile(w, tile);
    w.Expect(number);
    const HWND grid = w.Grid(number);
    ExpectIdle(w, grid);
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, number)].cells.back().Centre());
    w.Click("查看");
    return w.ExpectWindow(caption);
}

// 打印 shows the statement in the preview under its title; the preview's 打印 writes the PDF.
std::string PrintToPdf(Walkthrough& w, HWND editor, const std::string& title, const std::string& name)
{
    w.Click("打印", editor);
    const HWND preview = w.ExpectWindow("打印预览");
    if (preview == nullptr)
        return {};
    w.Expect(title, preview);
    // A statement's lines need the page across: without a stored template 横打 starts ticked.
    EXPECT_TRUE(w.Checked(w.Expect("横打", preview)));
    w.SavePng(preview, name + "-preview");
    w.Click("打印", preview);
    const platform::test::ShownFileDialog picker = w.ExpectFileDialog();
    ExpectChineseFileDialog(picker, "将打印输出另存为", "保存(S)");
    const std::string pdf = w.Folder().File(name + ".pdf");
    w.AnswerFileDialog(pdf);
    const std::string text = PdfText(w, pdf);
    w.Click("×", preview);
    w.ExpectGone("打印预览");
    return text;
}

void ExpectPrinted(const std::string& text, std::initializer_list<const char*> shown)
{
    for (const char* one : shown)
        EXPECT_NE(text.find(Utf8(one)), std::string::npos) << Utf8(one) << " not in " << text;
}

// Shows: 大车对账's 打印 previews a statement and prints it to PDF, 制表人 the printing user
TEST(TransportStatementPrintWalk, ASavedTruckStatementPrintsItsPeriodPayableLinesAndSignatures)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND editor = OpenStatement(w, "大车对账", "DC26121001", "大车对账单【DC26121001】");
        w.Expect("YS261210101", editor);
        w.Expect("3400.5", editor);
        const std::string text = PrintToPdf(w, editor, "杭州总部大车【对账单】", "truck-statement");
        // pdftotext reads a few characters as their radical forms (大, 车, 至, 手, 月 ...), so the
        // checks keep to texts it reads whole.
        ExpectPrinted(text, {"杭州总部", "【对账单】", "账单周期:", "2026-12-01", "2026-12-31", "应付:",
                             "3400.5", "YS261210101", "YS261210202", "司机名称:", "王建国", "13805710001",
                             "宁波分公司", "温州分公司", "2300.5", "签章:", "制表", "622202120200081001"});
        // 制表人 is whoever prints, not the clerk who made the statement.
        ExpectPrinted(text, {"徐丽"});
        EXPECT_EQ(text.find(Utf8("张会计")), std::string::npos) << text;
        w.SavePng(editor, "truck-statement-printed");
        w.Click("退出", editor);
    });
}

// Shows: 外包对账's 打印 prints a statement under its title with period, payable and lines
TEST(TransportStatementPrintWalk, ASavedTransferStatementPrintsUnderItsTitleWithPeriodPayableAndLines)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND editor = OpenStatement(w, "外包对账", "ZD26121006", "供应商对账单【ZD26121006】");
        w.Expect("ZZ261220101", editor);
        w.Expect("1070.5", editor);
        const std::string text = PrintToPdf(w, editor, "杭州总部供应商【对账单】", "transfer-statement");
        ExpectPrinted(text, {"杭州总部供应商【对账单】", "账单周期:", "2026-12-01", "2026-12-31",
                             "应付:", "1070.5", "供应商名称:", "顺达物流", "供应商电话:", "0571-86001234",
                             "服装", "易碎轻放", "供应商签章:", "制表"});
        w.SavePng(editor, "transfer-statement-printed");
        w.Click("退出", editor);
    });
}

// Shows: 对账单打印标题为供应商名称 titles the printed statement with the carrier
TEST(TransportStatementPrintWalk, TheCarriersTitleOptionNamesTheCarrierInThePreview)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND editor = OpenStatement(w, "外包对账", "ZD26121006", "供应商对账单【ZD26121006】");
        w.Expect("ZZ261220101", editor);
        // The option stays usable on a saved statement: it is no part of the saved header.
        w.Click("对账单打印标题为供应商名称", editor);
        w.Click("打印", editor);
        const HWND preview = w.ExpectWindow("打印预览");
        w.Expect("顺达物流供应商【对账单】", preview);
        w.ExpectGone("杭州总部供应商【对账单】", preview);
        w.SavePng(preview, "transfer-statement-carrier-title-preview");
        w.Click("×", preview);
        w.ExpectGone("打印预览");
        w.Click("退出", editor);
    });
}

} // namespace transport_statement_print_walk
