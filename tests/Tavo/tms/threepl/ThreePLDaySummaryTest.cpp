// The 3PL month summary page against served summaries: the first row of a result heads the day
// columns and never shows as a line, also when the result stops at the 4,000-row cap and when
// the grid is sorted; the totals count the summary lines only; a failed query keeps the headers.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/threepl/RZTMS3PLOrderDaySummaryMgSubDlg.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{

class ThreePLDaySummaryTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        env.departmentId = "7";
        login->departmentId = "7";
    }
    // A summary of lines data rows after its header row, whose day texts start at "MM-01".
    void ServeSummary(int lines, const std::string& month)
    {
        fake.ServePath("/api/query3PLOrderDaySummary", [lines, month](const CAPPParamItem& params) {
            const int offset = std::atoi(params.GetChildValue("offset").c_str());
            const int rows = std::atoi(params.GetChildValue("rows").c_str());
            CAPPParamItem reply;
            reply.AddChild("code", "0");
            CAPPParamItem* items = reply.AddArray("items");
            int taken = 0;
            for (int n = offset; n < lines + 1 && taken < rows; ++n, ++taken) {
                CAPPParamItem* item = items->AddObject("item");
                for (int day = 0; day < 31; ++day) {
                    char text[8];
                    std::snprintf(text, sizeof text, "%02d", day + 1);
                    // The header row holds dates; every summary line 1.50 a day and its number.
                    item->AddChild("day" + std::to_string(day), n == 0 ? month + "-" + text : "1.50");
                }
                item->AddChild("project_name", n == 0 ? "" : "P" + std::to_string(n));
                item->AddChild("subtotal", n == 0 ? "" : std::to_string(n));
            }
            reply.AddChild("offset", std::to_string(offset));
            reply.AddChild("rows", std::to_string(taken));
            return reply.ToJson();
        });
    }
    std::unique_ptr<CRZTMS3PLOrderDaySummaryMgSubDlg> Open()
    {
        auto page = std::make_unique<CRZTMS3PLOrderDaySummaryMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1500, 620);
        return page;
    }
    static std::string Header(CRZTMS3PLOrderDaySummaryMgSubDlg& page, const char* column)
    {
        const ColumnInfo* info = page.GetMainListControl()->FindColumnByName(column);
        return info != nullptr ? info->m_caption : std::string("<none>");
    }
    static std::vector<std::string> Projects(CRZTMS3PLOrderDaySummaryMgSubDlg& page)
    {
        std::vector<std::string> projects;
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            projects.push_back(grid->GetItemData(grid->GetRowId(pos))->GetValue("project_name").str());
        return projects;
    }
};

TEST_F(ThreePLDaySummaryTest, TheFirstRowHeadsTheDayColumnsAndNeverCountsAsALine)
{
    const struct {
        int lines;
        int shown; // the lines the grid holds: all of them below the cap, the cap less the header at it
    } cases[] = {{3, 3}, {1, 1}, {0, 0}, {3999, 3999}, {5000, 3999}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        ServeSummary(c.lines, "03");
        auto page = Open();
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] {
                return page->GetMainListControl()->GetItemCount() == c.shown &&
                       page->DayHeaders()[30] == "03-31";
            },
            30000));
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_EQ(page->GetMainListControl()->GetItemCount(), c.shown);
        EXPECT_EQ(Header(*page, "day0"), "03-01");
        EXPECT_EQ(Header(*page, "day30"), "03-31");
        const std::vector<std::string> projects = Projects(*page);
        EXPECT_TRUE(
            std::none_of(projects.begin(), projects.end(), [](const std::string& p) { return p.empty(); }));
        // 1.50 a day on each line: the header's dates add nothing.
        const std::string total = std::to_string(c.shown * 3 / 2) + (c.shown % 2 == 1 ? ".5" : "");
        if (c.shown > 0) {
            EXPECT_EQ(page->GetMainListControl()->GetColumnTotal("day0"), total);
        }
        page->DestroyWindow();
    }
}

TEST_F(ThreePLDaySummaryTest, ASortedGridLosesNoLineToTheNextHeaderRow)
{
    ServeSummary(4, "03");
    auto page = Open();
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() == 4; }, 10000));
    CMyListCtrl* grid = page->GetMainListControl();
    // Sorted by the subtotal, the last line comes first.
    grid->SortByColumn(grid->FindColumnByName("subtotal"));
    grid->SortByColumn(grid->FindColumnByName("subtotal"));
    ServeSummary(4, "04");
    page->QueryList(0, 0, 0, nullptr, nullptr);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return page->DayHeaders()[0] == "04-01"; }, 10000));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == 4; }, 10000));
    EXPECT_TRUE(WaitUntilDone());
    std::vector<std::string> projects = Projects(*page);
    std::sort(projects.begin(), projects.end());
    EXPECT_EQ(projects, (std::vector<std::string>{"P1", "P2", "P3", "P4"}));
    EXPECT_EQ(Header(*page, "day0"), "04-01");
    page->DestroyWindow();
}

TEST_F(ThreePLDaySummaryTest, AFailedQueryKeepsTheHeadersItHad)
{
    ServeSummary(2, "03");
    auto page = Open();
    ASSERT_TRUE(platform::test::PumpUntil([&] { return page->DayHeaders()[0] == "03-01"; }, 10000));
    fake.ServePath("/api/query3PLOrderDaySummary",
                   [](const CAPPParamItem&) { return std::string(R"({"code":"500","msg":"busy"})"); });
    page->QueryList(0, 0, 0, nullptr, nullptr);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/query3PLOrderDaySummary").size() >= 2; }, 10000));
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(Header(*page, "day0"), "03-01");
    EXPECT_EQ(page->GetMainListControl()->GetItemCount(), 2);
    page->DestroyWindow();
}

} // namespace
