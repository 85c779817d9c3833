// The grids of 操作日志 and of the remembered-input list page draw their header band, where no
// column caption stands, in the body colour instead of the usual header blue, once the page has
// opened; the same grid with the option off shows the blue (a check on the check).

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/access/RZOpLogSubDlg.h"
#include "Tavo/admin/settings/RZMemoryMgSubDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "tests/support/FakeServiceRememberedInputs.h"
#include "tests/support/FakeServiceSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

constexpr COLORREF kBodyColour = RGB(241, 250, 250);
constexpr COLORREF kHeaderBlue = RGB(185, 226, 240);

struct BandCounts {
    int body = 0;
    int blue = 0;
    int all = 0;
};

// The colours of the header band right of the last column, as the screen shows the grid.
BandCounts TrailingHeader(CMyListCtrl& grid)
{
    grid.Redraw();
    platform::test::ProcessEvents();
    const platform::test::Snapshot shot = platform::test::RenderWindow(grid.GetSafeHwnd());
    const ColumnInfo* last = grid.GetColumn(grid.GetColumnCount() - 1);
    const int left = last != nullptr ? static_cast<int>(last->m_rect.right) + grid.GetScrollX() + 3 : 0;
    BandCounts counts;
    // Clear of the vertical scroll bar.
    for (int y = 2; y < grid.GetHeaderHeight() - 3 && y < shot.height; ++y)
        for (int x = left; x < shot.width - 24; ++x) {
            const COLORREF pixel = shot.Pixel(x, y);
            counts.body += pixel == kBodyColour;
            counts.blue += pixel == kHeaderBlue;
            ++counts.all;
        }
    return counts;
}

class ListHeaderBandTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable(CRZOpLogSubDlg::kUITable) == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        tms.departmentId = "7";
        for (const char* right : {"op_log", "rz_s_order_mg", "memory_delete"})
            tms.Grant(right);
    }
};

TEST_F(ListHeaderBandTest, TheListPagesDrawTheirHeaderBandsInTheBodyColour)
{
    const struct {
        const char* page;
        std::function<std::unique_ptr<CRZMainClientSubDlg>(CWnd*)> make;
    } pages[] = {
        {"操作日志", [](CWnd* parent) { return std::make_unique<CRZOpLogSubDlg>(parent); }},
        {"记忆维护", [](CWnd* parent) { return std::make_unique<CRZMemoryMgSubDlg>(parent); }},
    };
    for (const auto& entry : pages) {
        SCOPED_TRACE(entry.page);
        std::unique_ptr<CRZMainClientSubDlg> page = entry.make(&host);
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        // Wide enough for a strip of header right of the last column.
        page->MoveWindow(0, 0, 2400, 620);
        page->ShowWindow(SW_SHOW);
        EXPECT_TRUE(WaitUntilDone());
        CMyListCtrl* grid = page->GetMainListControl();
        ASSERT_NE(grid, nullptr);

        const BandCounts shown = TrailingHeader(*grid);
        ASSERT_GT(shown.all, 1000) << "no header band right of the last column";
        EXPECT_EQ(shown.blue, 0);
        EXPECT_GT(shown.body, shown.all / 2);

        grid->m_flat = 0;
        const BandCounts plain = TrailingHeader(*grid);
        EXPECT_GT(plain.blue, plain.all / 2);
        page->DestroyWindow();
    }
}

} // namespace
