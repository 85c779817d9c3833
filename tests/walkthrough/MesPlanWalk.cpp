// 生产计划 from its tile: the plans listed, one opened in its editor with its material lines,
// completed after the question, its row following the change; a draft plan, which cannot be
// completed, invalidated from its editor; a stored plan printed to a PDF with its form fields and
// its material lines; a new plan started with 新建 from a goods item and a quantity, its material
// lines scaled from the design bill of materials, saved and listed.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GoodsWalkSteps.h"
#include "tests/walkthrough/PdfReadBack.h"
#include "tests/walkthrough/PrintWalkSteps.h"

#include "platform/base/CodePage.h"

#include "tests/support/FakeServicePss.h"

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
    w.LogIn("pssclerk");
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
        HWND lines = w.Grid("B-02-07", editor);
        ASSERT_NE(lines, nullptr);
        EXPECT_EQ(w.Root(lines), editor);
        w.ExpectInRow(lines, RowOf(w, lines, "HD-DT150"), "涤纶长丝150D");
        w.Expect("XS20261222004", editor);
        w.ExpectEnabled("完成", editor);
        // A stored plan has nothing to save to.
        w.ExpectDisabled("保存", editor);
        w.SavePng(editor, "mes-plan-editor");
        const FakeCall done = MasterAnswerYes(w, editor, "完成", "您是否确认要进行【完成】操作？",
                                              "/api/doneMESProductionPlan");
        EXPECT_TRUE(MasterSends(done, R"("id":"9701")")) << done.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return MesPlan(w.Service(), "9701")["process_state"] == "done"; }));
        w.Expect("已完成", editor);
        w.ExpectDisabled("完成", editor);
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
        w.ExpectDisabled("完成", editor);
        w.ExpectEnabled("作废", editor);
        w.MarkCalls();
        w.Click("作废", editor);
        const HWND box = w.Root(w.Expect("是").window);
        w.Click("是", box);
        const FakeCall invalid = w.ExpectCall("/api/invalidMESProductionPlan");
        EXPECT_TRUE(MasterSends(invalid, R"("id":"9702")")) << invalid.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return MesPlan(w.Service(), "9702")["is_invalid"] == "1"; }));
        w.ExpectDisabled("作废", editor);
        w.ExpectDisabled("修改", editor);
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
        w.ExpectEnabled("打印", editor);
        w.MarkCalls();
        w.Click("打印", editor);
        w.ExpectFileDialog();
        const std::string pdf = w.Folder().File("plan.pdf");
        w.AnswerFileDialog(pdf);
        const std::string text = PdfText(w, pdf);
        // The plan's form as the editor shows it: its number, goods, quantity, date and state.
        for (const char* shown :
             {"计划单号:", "SC20261229701", "TH-3001", "电热", "1.7L", "200", "2026-12-26", "状态:", "待"})
            EXPECT_NE(text.find(platform::GbkToUtf8String(shown)), std::string::npos)
                << shown << " not in " << text;
        // Below them the material lines, one row each with its stock, unit usage, production
        // quantity and process, on one portrait A4 page (pdftotext reads 用 as its radical form).
        const std::string lines = UnifiedPdfText(text);
        for (const char* caption : {"物料编码", "物料名称", "库位", "库存", "领料人签字:"})
            EXPECT_NE(lines.find(platform::GbkToUtf8String(caption)), std::string::npos)
                << caption << " not in " << text;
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
                EXPECT_NE(row.find(platform::GbkToUtf8String(shown)), std::string::npos)
                    << shown << " not in " << row;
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

// Shows: 生产计划's 新建 makes a plan from a goods item and a quantity, saves it and lists it
TEST(MesPlanWalk, ANewPlanFromAGoodsItemAndAQuantityIsSavedWithItsScaledLinesAndListed)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenPlans(w);
        ASSERT_NE(grid, nullptr);
        const HWND page = w.Root(grid);
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("新建", page);
        const HWND picker = w.ExpectWindow("选择生产商品");
        ASSERT_NE(picker, nullptr);
        const FakeCall goodsAsked = w.ExpectCall("/api/queryWMSGoods");
        EXPECT_TRUE(MasterSends(goodsAsked, R"("rz_query_type":"select")")) << goodsAsked.json;
        HWND goods = w.Grid("TH-3001", picker);
        ASSERT_NE(goods, nullptr);
        EXPECT_EQ(w.Root(goods), picker);
        ExpectIdle(w, goods);
        // Without a quantity the picker says so and stays.
        w.ClickAt(w.Rows(goods)[RowOf(w, goods, "TH-3001")].cells.back().Centre());
        w.Click("确定", picker);
        const HWND refused = w.Root(w.Expect("生产数量须为大于0的数字，请重新输入！").window);
        ASSERT_NE(refused, picker);
        w.Click("确定", refused);
        w.ExpectGone("生产数量须为大于0的数字，请重新输入！");
        w.Expect("货品列表：", picker);
        MasterTypeNth(w, picker, "生产数量:", 0, "4");
        w.SavePng(picker, "mes-plan-goods-picker");
        w.MarkCalls();
        w.Click("确定", picker);

        const HWND editor = w.ExpectWindow("新建生产计划");
        ASSERT_NE(editor, nullptr);
        const FakeCall design = w.ExpectCall("/api/queryMESEBom");
        EXPECT_TRUE(MasterSends(design, R"("part_no":"TH-3001")")) << design.json;
        EXPECT_TRUE(MasterSends(design, R"("department_id":"7")")) << design.json;
        for (const char* shown : {"TH-3001", "电热水壶 1.7L"})
            w.Expect(shown, editor);
        // The lines of the design bill of materials, their usage scaled to the planned 4.
        HWND lines = w.Grid("SP-1003", editor);
        ASSERT_NE(lines, nullptr);
        EXPECT_EQ(w.Root(lines), editor);
        w.ExpectRows(lines, 2);
        w.ExpectInRow(lines, RowOf(w, lines, "SP-1003"), "0.25");
        w.ExpectInRow(lines, RowOf(w, lines, "HD-DT150"), "1.5");
        for (const char* part : {"SP-1003", "HD-DT150"}) {
            const GridRow row = w.Rows(lines)[RowOf(w, lines, part)];
            EXPECT_TRUE(row.Has("4")) << part;
        }
        EXPECT_TRUE(w.Rows(lines)[RowOf(w, lines, "HD-DT150")].Has("6"));
        EXPECT_TRUE(w.Rows(lines)[RowOf(w, lines, "SP-1003")].Has("1"));
        w.ExpectEnabled("保存", editor);
        w.ExpectDisabled("打印", editor);
        w.SavePng(editor, "mes-plan-new");

        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertMESProductionPlan");
        for (const char* sent :
             {R"("number":"TH-3001")", R"("name":"电热水壶 1.7L")", R"("sub_part_no":"SP-1003")",
              R"("sub_part_no":"HD-DT150")", "\"MES_M_BOM\""})
            EXPECT_TRUE(MasterSends(saved, sent)) << platform::GbkToUtf8String(sent) << "\n" << saved.json;
        EXPECT_TRUE(MasterSends(saved, R"("quantity":"4")") || MasterSends(saved, R"("quantity":4)"))
            << saved.json;
        // The lines' usage scaled to 4, and p_quantity the planned quantity.
        for (const char* sent : {R"("item_quantity":0.25)", R"("item_quantity":1.5)", R"("quantity":6)",
                                 R"("p_quantity":4)", R"("warehouse_id":"301")"})
            EXPECT_TRUE(MasterSends(saved, sent)) << sent << "\n" << saved.json;
        // A new plan and new lines: no id of a stored record, least of all of a design line.
        EXPECT_FALSE(MasterSends(saved, R"("id":"9)")) << saved.json;
        // The service keeps it under a number of its own.
        ASSERT_TRUE(w.WaitUntil([&w] { return !MesPlan(w.Service(), "9801").empty(); }));
        auto plan = MesPlan(w.Service(), "9801");
        EXPECT_EQ(plan["number"], "TH-3001");
        EXPECT_EQ(plan["name"], platform::GbkToUtf8String("电热水壶 1.7L"));
        EXPECT_EQ(plan["quantity"], "4");
        EXPECT_EQ(plan["warehouse_id"], "301");
        w.Expect("SC2612190001", editor);
        w.Click("退出", editor);
        w.ExpectGone("新建生产计划");
        // The list shows the new plan without a query of its own.
        w.ExpectInRow(grid, RowOf(w, grid, "SC2612190001"), "电热水壶 1.7L");
        w.ExpectInRow(grid, RowOf(w, grid, "SC2612190001"), "TH-3001");
        w.SavePng(page, "mes-plans-with-new");
    });
}

} // namespace mes_plan_walk
