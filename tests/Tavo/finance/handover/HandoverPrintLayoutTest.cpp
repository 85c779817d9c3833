// The print page both hand-over sheets share: the title of the branch with the sheet's word,
// header cells a sixth of the printable width apart, the grid filling its box column by column
// in proportion to the shown widths, and the bottom bar's four cells, in portrait and landscape.

#include "Tavo/finance/handover/HandoverPrintLayout.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

// These tests build the shared print page from a hand-made sheet and a three-column grid, then
// compare its rectangles with formulas in the page size. The fixture supplies a session, because
// the branch in the title and the lister in the bottom bar come from it. One test runs the same
// checks for portrait and landscape, so a coordinate that ignored the page size would fail in one
// of them.
constexpr HandoverPrintCell kHeader[] = {
    {"ho_number", "单　　号:", "string", kAlignLeft},
    {"submit_date", "提交日期:", "string", kAlignRight},
    {"amount", "合计金额:", "float", kAlignCenter},
};

// The values are matched to the members by position, so their order must follow the struct.
const HandoverPrintSheet kSheet = {"RZ_HANDOVER",
                                   "交接单",
                                   kHeader,
                                   {"op_name", "提交人:", "string", kAlignLeft},
                                   {"recipient", "接收人:", "string", kAlignLeft},
                                   "RZ_HANDOVER_DETAIL",
                                   "RZ_CASH",
                                   "ui_cash_s_order"};

// The shown widths add up to 100 + 80 + 120 = 300, the divisor used in the column checks below.
// Changing a width here means changing those checks too.
std::unique_ptr<CControlItem> ShownGrid()
{
    auto grid = std::make_unique<CControlItem>();
    grid->name = "RZ_HANDOVER_DETAIL";
    grid->type = "list";
    const struct {
        const char* name;
        int width;
    } columns[] = {{"cash_number", 100}, {"amount", 80}, {"remark", 120}};
    for (const auto& column : columns) {
        auto* child = new CControlItem;
        child->name = column.name;
        child->db_type = "string";
        // With the left edge at 0, the right edge is the column's width.
        child->name_rc.SetRect(0, 0, column.width, 0);
        EXPECT_TRUE(grid->AddChild(child));
    }
    return grid;
}

class HandoverPrintLayoutTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        session = std::make_unique<CSession>();
        session->departmentTitle = CString(platform::GbkToUtf8String("杭州城东网点").c_str());
        session->employeeName = "王晓明";
        // The global is a plain pointer to an object the fixture owns. It is cleared in TearDown,
        // before the session is destroyed with the fixture, so it never points to a dead session.
        theSession = session.get();
    }
    void TearDown() override { theSession = nullptr; }

    std::unique_ptr<CSession> session;
    CMyDialog dialog{0, nullptr};
};

TEST_F(HandoverPrintLayoutTest, TheCellsStandASixthOfThePrintableWidthApartAndTheGridFillsItsBox)
{
    for (const int landscape : {0, 1}) {
        SCOPED_TRACE(landscape);
        const int W = landscape ? 2970 : 2100;
        const int H = landscape ? 2100 : 2970;
        // The distance between two header cells: (2100 - 204) / 6 = 316 in portrait and (2970 -
        // 204) / 6 = 461 in landscape.
        const int a = (W - 204) / 6;
        const auto grid = ShownGrid();
        // The builder returns a raw pointer and the test takes ownership of the whole page, child
        // items included.
        std::unique_ptr<CControlItem> page(BuildHandoverPrintLayout(dialog, kSheet, grid.get(), landscape));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->name, "RZ_HANDOVER");
        EXPECT_EQ(page->type, "note");
        EXPECT_EQ(page->value_rc, CRect(0, 0, W, H));
        EXPECT_EQ(page->bk_color, RGB(240, 240, 240));
        EXPECT_EQ(page->text_color, RGB(16, 16, 16));

        const CControlItem* title = page->FindItemSz("title");
        ASSERT_NE(title, nullptr);
        // The branch title from the session and the sheet's word are joined without a space.
        EXPECT_EQ(title->displayname, "杭州城东网点交接单");
        EXPECT_EQ(title->name_rc, CRect(100, 50, W - 100, 190));
        EXPECT_EQ(title->name_font_size, 18);
        EXPECT_EQ(title->name_font_weight, 600);

        for (int i = 0; i < 3; ++i) {
            const CControlItem* cell = page->FindItemSz(kHeader[i].name);
            ASSERT_NE(cell, nullptr) << kHeader[i].name;
            EXPECT_EQ(cell->displayname, kHeader[i].caption);
            // A caption is 180 wide and its value takes the rest up to the next cell. In portrait
            // the second cell has its caption from 416 to 596 and its value from 596 to 732, where
            // the third begins.
            EXPECT_EQ(cell->name_rc, CRect(i * a + 100, 190, i * a + 280, 260));
            EXPECT_EQ(cell->value_rc, CRect(i * a + 280, 190, (i + 1) * a + 100, 260));
            EXPECT_EQ(cell->namealign, kHeader[i].captionAlign);
            EXPECT_EQ(cell->db_type, kHeader[i].valueKind);
        }

        const CControlItem* table = page->FindItemSz("RZ_HANDOVER_DETAIL");
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->table_name, "RZ_CASH");
        EXPECT_EQ(table->ui_table, "ui_cash_s_order");
        // The grid begins where the header row ends and stops where the bottom bar starts, so the
        // three bands neither overlap nor leave a gap.
        EXPECT_EQ(table->value_rc, CRect(100, 260, W - 100, H - 100));
        ASSERT_EQ(table->GetChildCount(), 3);
        // 100 : 80 : 120 of the box, the last column taking what the division leaves.
        const int width = W - 200;
        // The product is taken before the division, so little is lost to rounding. In portrait the
        // box is 1900 wide and the columns get 633, 506 and 761, where an exact share for the last
        // would be 760.
        EXPECT_EQ(table->GetChild(0)->name_rc.Width(), 100 * width / 300);
        EXPECT_EQ(table->GetChild(1)->name_rc.left, table->GetChild(0)->name_rc.right);
        EXPECT_EQ(table->GetChild(1)->name_rc.Width(), 80 * width / 300);
        // Column positions count from the left edge of the box and not of the page, so the last
        // one ends at the box's width.
        EXPECT_EQ(table->GetChild(2)->name_rc.right, width);

        const CControlItem* bar = page->FindItemSz("bottom_bar");
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->value_rc, CRect(100, H - 100, W - 100, H - 30));
        // The first two cells keep the header's spacing, the lister is shifted 45 to the right,
        // and the print date is measured from the right edge. In portrait the lister runs from 777
        // to 1182 and the date from 1595 to 2000, which leaves a gap between them.
        const struct {
            const char* name;
            const char* caption;
            CRect captionRect;
            CRect valueRect;
        } cells[] = {
            {"op_name", "提交人:", CRect(100, H - 100, 280, H - 30), CRect(280, H - 100, a + 100, H - 30)},
            {"recipient", "接收人:", CRect(a + 100, H - 100, a + 280, H - 30),
             CRect(a + 280, H - 100, 2 * a + 100, H - 30)},
            {"lister", "制表人:", CRect(2 * a + 145, H - 100, 2 * a + 325, H - 30),
             CRect(2 * a + 325, H - 100, 2 * a + 550, H - 30)},
            {"print_date", "打印日期: ", CRect(W - 505, H - 100, W - 325, H - 30),
             CRect(W - 325, H - 100, W - 100, H - 30)},
        };
        for (const auto& c : cells) {
            const CControlItem* cell = bar->FindItemSz(c.name);
            ASSERT_NE(cell, nullptr) << c.name;
            EXPECT_EQ(cell->displayname, c.caption);
            EXPECT_EQ(cell->name_rc, c.captionRect) << c.name;
            EXPECT_EQ(cell->value_rc, c.valueRect) << c.name;
            EXPECT_EQ(cell->namealign, kAlignLeft) << c.name;
        }
        // This is the employee name of the session set up by the fixture.
        EXPECT_EQ(bar->FindItemSz("lister")->value, "王晓明");
        // Only the length is checked, so the result does not depend on the day the test runs.
        EXPECT_EQ(bar->FindItemSz("print_date")->value.GetLength(), 10);
    }
}

} // namespace
