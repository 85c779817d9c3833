// 分流对账 as a head-office clerk settles a station's month: the list of distribution
// statements, a new statement for a station filled with its distribution fee lines from the
// picker and saved, a saved statement opened with its lines and the service's totals, and the
// write-off menu of the editor and of the list, which follows whose statement it is.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace distribution_statement_walk
{

HWND OpenDistributionStatements(Walkthrough& w)
{
    w.LogIn("finance");
    OpenFarTile(w, "分流对账");
    w.Expect("FL26121001");
    const HWND grid = w.Grid("FL26121001");
    w.SavePng(w.Root(grid), "distribution-list");
    return grid;
}

size_t DistributionRowWith(Walkthrough& w, HWND grid, const std::string& text)
{
    const auto rows = w.Rows(grid);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Has(text))
            return i;
    ADD_FAILURE() << "no row with " << platform::GbkToUtf8String(text);
    return 0;
}

// The box right of a caption on its line in the window.
Spot DistributionBoxBeside(Walkthrough& w, HWND top, const std::string& caption)
{
    const Spot label = w.Expect(caption, top);
    const int midY = (label.box.top + label.box.bottom) / 2;
    Spot best;
    for (const Spot& box : w.EditBoxes(top)) {
        // The nearest box; of a combo and its edit, the combo (the wider, with the arrow).
        if (box.box.top <= midY && midY < box.box.bottom && box.box.left >= label.box.left &&
            (!best || box.box.left < best.box.left ||
             (box.box.left == best.box.left && box.box.right > best.box.right)))
            best = box;
    }
    if (!best)
        ADD_FAILURE() << "no box beside " << platform::GbkToUtf8String(caption);
    return best;
}

// The entries of the open menu as drawn, without the mark ("√  " or "×  ") before each.
std::vector<std::string> DistributionMenuTexts(Walkthrough& w, bool enabledOnly)
{
    const std::string mark = "√  ";
    const std::string greyMark = "×  ";
    std::vector<std::string> texts;
    for (const auto& item : w.MenuItems()) {
        std::string text = item.text;
        if (text.rfind(mark, 0) == 0 || text.rfind(greyMark, 0) == 0)
            text = text.substr(mark.size());
        if (!text.empty() && (!enabledOnly || item.enabled))
            texts.push_back(text);
    }
    return texts;
}

// Shows: 分流对账's 新建 picks a station's waybills and saves the statement
TEST(DistributionStatementWalk, ANewStatementTakesAStationsFeeLinesFromThePickerAndIsSaved)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        OpenDistributionStatements(w);
        w.MarkCalls();
        w.Click("新建");
        const HWND editor = w.ExpectWindow("新建分流对账单");
        w.ExpectCall("/api/queryDepartment");
        // The station from the drop-down of the company's departments.
        const Spot station = DistributionBoxBeside(w, editor, "分流网点:");
        // Into the box, then the arrow key opens its list.
        w.ClickAt(station.Centre());
        w.Key(VK_DOWN);
        const Spot entry = w.Expect("双十一临时网点");
        w.SavePng(w.Root(entry.window), "distribution-stations");
        w.ClickAt(entry.Centre());
        w.Expect("双十一临时网点", editor);
        w.MarkCalls();
        w.Click("添加", editor);
        const HWND picker = w.ExpectWindow("选择运单");
        const FakeCall offered = w.ExpectCall("/api/queryRZDistribution");
        EXPECT_NE(offered.json.find(R"("dest_station_id":"21")"), std::string::npos) << offered.json;
        w.Expect("HZ26123009", picker);
        w.DoubleClick("HZ26123009", picker);
        w.DoubleClick("HZ26123010", picker);
        w.SavePng(picker, "distribution-picker");
        w.Click("确定", picker);
        w.ExpectGone("待选运单:");
        // Under the two header rows of the 收 and 支 groups.
        w.Expect("HZ26123009", editor);
        w.Expect("HZ26123010", editor);
        w.SavePng(editor, "distribution-new-statement");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/insertRZDistributionStatement");
        EXPECT_NE(saved.json.find(R"("distribution_fee_id":"63109")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("distribution_fee_id":"63110")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("dest_station_id":"21")"), std::string::npos) << saved.json;
        EXPECT_NE(saved.json.find(R"("iseq":"2")"), std::string::npos) << saved.json;
        w.Expect("FL2612190001", editor);
        // The service's totals: 分流费 38 + 52 and the damage of 25 are owed to the station.
        w.Expect("115", editor);
        w.SavePng(editor, "distribution-saved-new");
        w.Click("退出", editor);
        w.ExpectGone("FL2612190001", editor);
    });
}

// Shows: 分流对账 opens a saved statement with its lines and totals
TEST(DistributionStatementWalk, ASavedStatementShowsItsLinesAndTotals)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND grid = OpenDistributionStatements(w);
        w.ClickAt(w.Rows(grid)[DistributionRowWith(w, grid, "FL26121001")].cells.back().Centre());
        w.MarkCalls();
        w.Click("查看");
        const HWND editor = w.ExpectWindow("分流对账单【FL26121001】");
        const FakeCall lines = w.ExpectCall("/api/queryRZDistributionStatementItem");
        EXPECT_NE(lines.json.find(R"("distribution_statement_id":"83001")"), std::string::npos) << lines.json;
        // The session's department, whichever made the statement.
        EXPECT_NE(lines.json.find(R"("department_id":"7")"), std::string::npos) << lines.json;
        w.Expect("HZ26123001", editor);
        w.Expect("HZ26123002", editor);
        // 应付代收货款 1500 and 应付到付运费 320 collected for the head office.
        w.Expect("1500", editor);
        w.Expect("1820", editor);
        w.Expect("运费计算", editor);
        w.SavePng(editor, "distribution-saved-statement");
        w.Click("退出", editor);
    });
}

// Shows: 分流对账: a done statement's 核销 menu opens the write-off of its collections
TEST(DistributionStatementWalk, ADoneStatementsEditorOffersEveryWriteOff)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND grid = OpenDistributionStatements(w);
        w.ClickAt(w.Rows(grid)[DistributionRowWith(w, grid, "FL26121003")].cells.back().Centre());
        w.Click("查看");
        const HWND editor = w.ExpectWindow("分流对账单【FL26121003】");
        w.Expect("HZ26123008", editor);
        w.Click("核销", editor);
        EXPECT_EQ(DistributionMenuTexts(w, true),
                  (std::vector<std::string>{"分流收核销", "分流支核销", "到付运费应收核销",
                                            "到付运费应付核销", "代收货款应收核销", "代收货款应付核销",
                                            "货损赔款应收核销", "货损赔款应付核销"}));
        w.MarkCalls();
        w.ChooseMenuItem("√  代收货款应付核销");
        const FakeCall writeOff = w.ExpectCall("/api/queryRZDistributionStatement");
        EXPECT_NE(writeOff.json.find(R"("id":"83003")"), std::string::npos) << writeOff.json;
        // The goods payment the head office collected for the Ningbo station: 560, 200 paid over.
        const HWND dialog = w.Root(w.Expect("代收货款应付:").window);
        w.Expect("FL26121003", dialog);
        w.Expect("360", dialog);
        w.SavePng(dialog, "distribution-write-off");
    });
}

// Shows: 分流对账's list 核销 menu differs for the branch's own and another station's statements
TEST(DistributionStatementWalk, TheListsWriteOffMenuFollowsWhoseStatementItIs)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND grid = OpenDistributionStatements(w);
        // The head office's own done statement: it pays the station's fee, nothing else.
        w.ClickAt(w.Rows(grid)[DistributionRowWith(w, grid, "FL26121002")].cells.back().Centre());
        w.Click("核销");
        EXPECT_EQ(DistributionMenuTexts(w, true), (std::vector<std::string>{"分流支核销"}));
        const std::vector<std::string> shown = DistributionMenuTexts(w, false);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), std::string("分流收核销")), 0);
        EXPECT_EQ(std::count(shown.begin(), shown.end(), std::string("代收货款应付核销")), 1);
        EXPECT_EQ(shown.size(), 7U);
        w.Key(VK_ESCAPE);
        // The Ningbo station's statement: the head office is its station.
        w.ClickAt(w.Rows(grid)[DistributionRowWith(w, grid, "FL26121003")].cells.back().Centre());
        w.Click("核销");
        EXPECT_EQ(DistributionMenuTexts(w, true),
                  (std::vector<std::string>{"分流收核销", "到付运费应收核销", "到付运费应付核销",
                                            "代收货款应收核销", "代收货款应付核销", "货损赔款应收核销",
                                            "货损赔款应付核销"}));
        w.SavePng(w.Root(grid), "distribution-list-menu");
        w.MarkCalls();
        w.ChooseMenuItem("√  分流收核销");
        const FakeCall writeOff = w.ExpectCall("/api/queryRZDistributionStatement");
        EXPECT_NE(writeOff.json.find(R"("id":"83003")"), std::string::npos) << writeOff.json;
        const HWND dialog = w.Root(w.Expect("分流费应收:").window);
        // The station's fee for the Ningbo station's waybill: 33.
        w.Expect("FL26121003", dialog);
        w.Expect("33", dialog);
    });
}

// Shows: 分流对账's 审核 posts the ticked waiting statement
TEST(DistributionStatementWalk, VerifyingPostsTheTickedWaitingStatement)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND grid = OpenDistributionStatements(w);
        w.TickRow(grid, DistributionRowWith(w, grid, "FL26121001"));
        w.MarkCalls();
        w.Click("审核");
        const FakeCall verified = w.ExpectCall("/api/verifyRZDistributionStatement");
        EXPECT_NE(verified.json.find("83001"), std::string::npos) << verified.json;
        w.Expect("已审核");
    });
}

} // namespace distribution_statement_walk
