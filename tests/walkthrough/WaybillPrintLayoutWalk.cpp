// A listed waybill printed on the branch's waybill template (运单管理 → 批量操作 → 打印运单, the
// demo's printer writing a PDF): the bar code of its number stands clear of every printed text,
// and the goods table prints the goods the list shows for it.

#include "tests/walkthrough/PrintWalkSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace waybill_print_layout_walk
{

bool Overlap(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The box the bars of the page's bar code take: the dark fills drawn on it.
RECT BarCodeBox(const platform::test::PrintedPage& page)
{
    RECT box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (const platform::test::PrintedFill& fill : page.fills) {
        if (fill.color != RGB(0, 0, 0))
            continue;
        box.left = std::min(box.left, fill.rect.left);
        box.top = std::min(box.top, fill.rect.top);
        box.right = std::max(box.right, fill.rect.right);
        box.bottom = std::max(box.bottom, fill.rect.bottom);
    }
    return box;
}

// Shows: 打印运单 of HZ2612170001: its bar code over no text, its goods table with 服装, 箱 and 3
TEST(WaybillPrintLayoutWalk, TheBarCodeStandsClearOfTheTextsAndTheGoodsPrint)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        ExpectIdle(w, grid);
        const size_t row = RowOf(w, grid, "HZ2612170001");
        for (const char* listed : {"服装", "箱"})
            w.ExpectInRow(grid, row, listed);
        w.TickRow(grid, row);
        platform::test::RecordPrintJobs(true);
        w.Click("批量操作");
        w.ChooseMenuItem("打印运单");
        (void)w.ExpectFileDialog();
        const std::string pdf = w.Folder().File("waybill-HZ2612170001.pdf");
        w.AnswerFileDialogOfRun(pdf);
        const std::string text = PdfText(w, pdf);
        const std::vector<platform::test::PrintedJob> jobs = platform::test::RecordedPrintJobs();
        platform::test::RecordPrintJobs(false);
        ASSERT_EQ(jobs.size(), 1u);
        ASSERT_EQ(jobs[0].pages.size(), 1u);
        const platform::test::PrintedPage& page = jobs[0].pages[0];

        // The bar code is drawn, and no text of the page lies under it.
        const RECT bars = BarCodeBox(page);
        ASSERT_LT(bars.left, bars.right) << "no bar code printed";
        for (const platform::test::PrintedText& printed : page.texts)
            EXPECT_FALSE(Overlap(printed.rect, bars)) << Utf8(printed.text) << " lies under the bar code";

        // The goods table holds the waybill's goods line under its headings.
        const auto printedAt = [&page](const std::string& wanted) {
            for (const platform::test::PrintedText& printed : page.texts)
                if (printed.text == wanted)
                    return printed.rect;
            return RECT{};
        };
        const RECT heading = printedAt("货物名称");
        ASSERT_LT(heading.top, heading.bottom) << "no goods table";
        for (const char* goods : {"服装", "箱", "3"}) {
            const RECT cell = printedAt(goods);
            EXPECT_GE(cell.top, heading.bottom) << Utf8(goods) << " not printed under the goods headings";
        }
        EXPECT_NE(text.find(Utf8("服装")), std::string::npos) << text;
    });
}

} // namespace waybill_print_layout_walk
