// 生产计划 from its tile: the plans listed, one opened in its editor with its material lines,
// completed after the question, its row following the change; a draft plan, which cannot be
// completed, invalidated from its editor; a stored plan printed to a PDF with its form fields and
// its material lines.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GoodsWalkSteps.h"
#include "tests/walkthrough/PdfReadBack.h"
#include "tests/walkthrough/PrintWalkSteps.h"

#include "platform/CodePage.h"

#include "tests/support/FakeMesBook.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace mes_plan_walk
{

// The line of the PDF's text (pdftotext keeps a table row on one line) that holds the text.
std::string PdfLineWith(const std::string& text, const std::string& part)
{
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.find(part) != std::string::npos)
            return line;
    }
    return {};
}

HWND OpenPlans(Walkthrough& w)
{
    for (const char* right : kMesPlanRights)
        w.Service().GrantRight(right);
    w.LogIn();
    w.MarkCalls();
    OpenFarTile(w, "生产计划");
    (void)w.ExpectCall("/api/queryMESProductionPlan");
    HWND grid = w.Grid("SC20261229701");
    if (grid != nullptr)
        w.ExpectInRow(grid, RowOf(w, grid, "SC20261229701"), "待生产");
    return grid;
}

HWND OpenPlan(Walkthrough& w, HWND grid, const std::string& number)
{
    ExpectIdle(w, grid);
    w.MarkCalls();
    w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, number)].cells[2].Centre());
    const HWND editor = w.Root(w.Expect("生产数量:").window);
    const FakeCall query = w.ExpectCall("/api/queryMESProductionPlan");
    EXPECT_TRUE(MasterSends(query, R"("rz_query_type":"all")")) << query.json;
    return editor;
}

// Shows: 生产计划 opens a waiting plan with its material lines and completes it; the row follows
TEST(MesPlanWalk, AWaitingPlanIsCompletedFromItsEditorAndItsRowFollows)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenPlans(w);
        ASSERT_NE(grid, nullptr);
        w.SavePng(w.Root(grid), "mes-plans");
        const HWND editor = OpenPlan(w, grid, "SC20261229701");
        ASSERT_NE(editor, w.Root(grid));
        w.Expect("生产计划信息", editor);
        HWND lines = w.Grid("B-02-07");
        ASSERT_NE(lines, nullptr);
        EXPECT_EQ(w.Root(lines), editor);
        w.ExpectInRow(lines, RowOf(w, lines, "HD-DT150"), "涤纶长丝150D");
        w.Expect("XS20261222004", editor);
        MasterExpectEnabled(w, editor, "完成");
        // A stored plan has nothing to save to.
        MasterExpectEnabled(w, editor, "保存", false);
        w.SavePng(editor, "mes-plan-editor");
        const FakeCall done =
            MasterAnswerYes(w, editor, "完成", "您是否确认要进行【完成】操作？", "/api/doneMESProductionPlan");
        EXPECT_TRUE(MasterSends(done, R"("id":"9701")")) << done.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return w.Service().Mes().Plan("9701")["process_state"] == "done"; }));
        w.Expect("已完成", editor);
        MasterExpectEnabled(w, editor, "完成", false);
        w.Click("退出", editor);
        w.ExpectGone("生产数量:");
        w.ExpectInRow(grid, RowOf(w, grid, "SC20261229701"), "已完成");
    });
}

// Shows: 生产计划: a draft plan cannot be completed and is voided
TEST(MesPlanWalk, ADraftPlanCannotBeCompletedAndIsInvalidated)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenPlans(w);
        ASSERT_NE(grid, nullptr);
        const HWND editor = OpenPlan(w, grid, "SC20261229702");
        ASSERT_NE(w.Grid("HR-2001"), nullptr);
        MasterExpectEnabled(w, editor, "完成", false);
        MasterExpectEnabled(w, editor, "作废");
        w.MarkCalls();
        w.Click("作废", editor);
        const HWND box = w.Root(w.Expect("是").window);
        w.Click("是", box);
        const FakeCall invalid = w.ExpectCall("/api/invalidMESProductionPlan");
        EXPECT_TRUE(MasterSends(invalid, R"("id":"9702")")) << invalid.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return w.Service().Mes().Plan("9702")["is_invalid"] == "1"; }));
        MasterExpectEnabled(w, editor, "作废", false);
        MasterExpectEnabled(w, editor, "修改", false);
        w.Click("退出", editor);
        w.ExpectInRow(grid, RowOf(w, grid, "SC20261229702"), "已作废");
    });
}

// Shows: 生产计划 prints a stored plan to PDF with its material lines
TEST(MesPlanWalk, AStoredPlanIsPrintedToAPdfWithItsFormFields)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenPlans(w);
        ASSERT_NE(grid, nullptr);
        const HWND editor = OpenPlan(w, grid, "SC20261229701");
        ASSERT_NE(w.Grid("B-02-07"), nullptr);
        MasterExpectEnabled(w, editor, "打印");
        w.MarkCalls();
        w.Click("打印", editor);
        w.ExpectFileDialog();
        const std::string pdf = w.Folder().File("plan.pdf");
        w.AnswerFileDialog(pdf);
        const std::string text = PdfText(w, pdf);
        // The plan's form as the editor shows it: its number, goods, quantity, date and state.
        for (const char* shown : {"计划单号:", "SC20261229701", "TH-3001", "电热", "1.7L", "200", "2026-12-26", "状态:", "待"})
            EXPECT_NE(text.find(platform::GbkToUtf8String(shown)), std::string::npos)
                << shown << " not in " << text;
        // Below them the material lines, one row each with its stock, unit usage, production
        // quantity and process, on one portrait A4 page (pdftotext reads 用 as its radical form).
        const std::string lines = UnifiedPdfText(text);
        for (const char* caption : {"物料编码", "物料名称", "库位", "库存", "领料人签字:"})
            EXPECT_NE(lines.find(platform::GbkToUtf8String(caption)), std::string::npos) << caption << " not in " << text;
        struct Line {
            const char* name;
            const char* shown[4];
        } const materials[] = {
            {"棉纱 32S", {"12", "0.25", "50", "装配"}},
            {"150D", {"9", "1.5", "300", "装配"}},
        };
        for (const Line& material : materials) {
            const std::string row = PdfLineWith(lines, platform::GbkToUtf8String(material.name));
            EXPECT_FALSE(row.empty()) << material.name << " not in " << text;
            for (const char* shown : material.shown)
                EXPECT_NE(row.find(platform::GbkToUtf8String(shown)), std::string::npos) << shown << " not in " << row;
        }
        // The material quantities are of different goods: the table has no totals row.
        EXPECT_EQ(lines.find(platform::GbkToUtf8String("合计")), std::string::npos) << text;
        EXPECT_EQ(PdfInfoValue(pdf, "Pages"), "1");
        double width = 0;
        double height = 0;
        ASSERT_TRUE(PdfPageSize(pdf, width, height));
        EXPECT_NEAR(width, 595.3, 1.0);
        EXPECT_NEAR(height, 841.9, 1.0);
        EXPECT_TRUE(w.Service().CallsTo("/api/doneMESProductionPlan").empty()) << "printing changes nothing";
        w.Click("退出", editor);
        w.ExpectGone("生产数量:");
    });
}

} // namespace mes_plan_walk
