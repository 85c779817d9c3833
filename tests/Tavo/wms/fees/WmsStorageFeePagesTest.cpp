// The storage-fee pages on the fake service's computed fees: each page's path by right, its
// columns and rows with the service's totals, the customer filter by account, the by-goods
// query of the detail page, the fee cells' colours by option, and the read-only daily grid.

#include "tests/Tavo/wms/fees/WmsFeeSample.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/wms/fees/storage/WmsStorageFeePages.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

using PageMaker = std::function<std::unique_ptr<CWmsStorageFeePage>(CWnd*)>;

// Wraps a page class in a maker that returns its base type, so that different pages can stand in
// one table of cases. Each call makes a new page.
template <class Page> PageMaker MakerOf()
{
    return [](CWnd* parent) { return std::make_unique<Page>(parent); };
}

class WmsStorageFeePagesTest : public WmsFeeTest
{
  protected:
    // Opens a page in the host at a fixed size and waits until its grid shows exactly the given
    // rows; a negative count skips the wait. The page is returned even after a timeout, with its
    // caption in the failure message.
    std::unique_ptr<CWmsStorageFeePage> OpenFeePage(const PageMaker& make, int rows)
    {
        std::unique_ptr<CWmsStorageFeePage> page = make(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        if (rows < 0)
            return page;
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == rows; },
            10000))
            << page->m_captionText.str();
        return page;
    }
    // Gives the column's position, or -1 when the grid has no such column, so tests can check both
    // the order and the absence of columns.
    static int ColumnIndex(CMyListCtrl& grid, const char* name)
    {
        for (int index = 0; index < grid.GetColumnCount(); ++index)
            if (grid.GetColumn(index) && grid.GetColumn(index)->Name() == name)
                return index;
        return -1;
    }
};

} // namespace

TEST_F(WmsStorageFeePagesTest, EachPageAsksItsPathByRightAndShowsTheServicesRows)
{
    // A page listed twice differs only in the right granted, which must switch its path. The daily
    // page is granted a right in both of its cases, whereas the others use their first path with
    // none.
    const struct {
        const char* what;
        PageMaker make;
        const char* right;
        const char* path;
        int rows;
    } cases[] = {
        {"area", MakerOf<CRZWMSStorageFeeAreaSubDlg>(), nullptr, "/api/v1/wms/area/fee/query", 2},
        {"location", MakerOf<CRZWMSStorageFeeLocationMgSubDlg>(), nullptr,
         "/api/v1/wms/location/fee/day/query", 3},
        {"monthly", MakerOf<CRZWMSStorageFeeMgSubDlg>(), nullptr, "/api/v1/wms/storage/fee/query", 2},
        {"monthly, newer", MakerOf<CRZWMSStorageFeeMgSubDlg>(), "wms_fee_monthly_query",
         "/api/v1/wms/fee/monthly/query", 2},
        {"daily", MakerOf<CRZWMSStorageFeeDayMgSubDlg>(), "wms_storage_fee_day_query",
         "/api/v1/wms/storage/day/query", 3},
        {"daily, newer", MakerOf<CRZWMSStorageFeeDayMgSubDlg>(), "wms_fee_day_query",
         "/api/v1/wms/fee/day/query", 3},
        {"detail", MakerOf<CRZWMSStorageFeeDayReportMgSubDlg>(), nullptr, "/api/v1/wms/stock/snapshot/query",
         2},
        {"detail, newer", MakerOf<CRZWMSStorageFeeDayReportMgSubDlg>(), "wms_day_stock_query",
         "/api/v1/wms/day/stock/query", 2},
    };
    for (const auto& c : cases) {
        // Rights are dropped between cases, so that each page chooses its path from its own right
        // alone.
        fees.rights.Clear();
        if (c.right)
            fees.Grant(c.right);
        const size_t before = fake.CallsTo(c.path).size();
        auto page = OpenFeePage(c.make, c.rows);
        // Exactly one more request: a page that queried twice on opening would fail here even
        // though its rows were correct.
        EXPECT_EQ(fake.CallsTo(c.path).size(), before + 1) << c.what;
        CMyListCtrl& grid = *page->GetMainListControl();
        EXPECT_GE(ColumnIndex(grid, "storage_fee"), 0) << c.what;
        page->DestroyWindow();
    }
}

TEST_F(WmsStorageFeePagesTest, TheDailyPagesOrderTheirColumnsAndKeepCellsFromBeingEdited)
{
    auto daily = OpenFeePage(MakerOf<CRZWMSStorageFeeDayMgSubDlg>(), 3);
    CMyListCtrl& days = *daily->GetMainListControl();
    // The two pages differ on purpose: p_stock follows total_stock here and comes before it on the
    // detail page below.
    EXPECT_GT(ColumnIndex(days, "p_stock"), ColumnIndex(days, "total_stock"));
    // Rows are still chosen and opened; only the cell editors are closed.
    EXPECT_EQ(daily->FindItem("wms_in_out_day_list")->state & 0x4u, 0u);
    EXPECT_TRUE(days.IsWindowEnabled());
    // A column the layout lacks is not added.
    EXPECT_EQ(ColumnIndex(days, "monthly"), -1);
    daily->DestroyWindow();
    auto detail = OpenFeePage(MakerOf<CRZWMSStorageFeeDayReportMgSubDlg>(), 2);
    CMyListCtrl& goods = *detail->GetMainListControl();
    EXPECT_LT(ColumnIndex(goods, "p_stock"), ColumnIndex(goods, "total_stock"));
    detail->DestroyWindow();
}

TEST_F(WmsStorageFeePagesTest, TheDetailPageAsksByGoodsWhenTicked)
{
    auto detail = OpenFeePage(MakerOf<CRZWMSStorageFeeDayReportMgSubDlg>(), 2);
    // The tick adds "goods" to the page's own query type, joined by a bar when there is one: "day"
    // ticked gives "day|goods", and an empty type gives plain "goods".
    const struct {
        const char* queryType;
        const char* ticked;
        const char* sent;
    } cases[] = {{"", "1", "goods"}, {"day", "1", "day|goods"}, {"day", "0", "day"}, {"", "0", "<none>"}};
    for (const auto& c : cases) {
        detail->m_queryType = c.queryType;
        detail->FindItem("as_goods")->SetValue(c.ticked);
        CAPPParamItem params;
        // Called directly on an empty parameter set, so each combination is checked without
        // sending a query.
        detail->AddQueryType(&params);
        // An absent field is told from an empty one: with no type and no tick, the parameter must
        // not be added at all.
        const std::string sent =
            params.FindChild("rz_query_type") ? params.GetChildValue("rz_query_type") : "<none>";
        EXPECT_EQ(sent, c.sent) << c.queryType << " " << c.ticked;
    }
    detail->DestroyWindow();
}

TEST_F(WmsStorageFeePagesTest, TheByGoodsBoxStaysAboveTheListThroughEveryLayout)
{
    auto detail = OpenFeePage(MakerOf<CRZWMSStorageFeeDayReportMgSubDlg>(), 2);
    // Window rectangles come in screen coordinates; turning them into the page's own makes them
    // comparable with each other and across resizes.
    const auto windowRect = [&](CWnd* window) {
        CRect at;
        window->GetWindowRect(&at);
        detail->ScreenToClient(&at);
        return at;
    };
    CControlItem* box = detail->FindItem("as_goods");
    ASSERT_TRUE(box != nullptr && box->window != nullptr);
    // Taken at the opening width of 1180. The resizes below end at that width again, so the box
    // has to return to exactly this place.
    const CRect first = windowRect(box->window);
    // Each resize lays the page out again; at 800 px the query row takes two lines.
    for (const int width : {800, 1366, 1180, 1180}) {
        detail->MoveWindow(0, 0, width, 620);
        // The edges may touch but not overlap. The second 1180 repeats a layout at an unchanged
        // size, where a position that crept with each pass would show.
        EXPECT_LE(windowRect(box->window).bottom, windowRect(detail->GetMainListControl()).top) << width;
    }
    EXPECT_EQ(windowRect(box->window).top, first.top);
    EXPECT_EQ(windowRect(box->window).bottom, first.bottom);
    detail->DestroyWindow();
}

TEST_F(WmsStorageFeePagesTest, FeeCellsTakeTheirColoursUnlessColoursAreOff)
{
    for (const bool off : {false, true}) {
        // Set before the page opens, so that its rows are filled with the option already in force.
        fees.rowColoringOff = off;
        auto page = OpenFeePage(MakerOf<CRZWMSStorageFeeAreaSubDlg>(), 2);
        CMyListCtrl& grid = *page->GetMainListControl();
        const int fee = ColumnIndex(grid, "storage_fee");
        const int price = ColumnIndex(grid, "price");
        ASSERT_GE(fee, 0);
        ASSERT_GE(price, 0);
        // Rows are looked up by id, so the first position is turned into one.
        RowInfo* row = grid.FindRow(grid.GetRowId(0));
        ASSERT_NE(row, nullptr);
        // The comparison itself has to equal !off: the colour must be there when colours are on
        // and must not be there when they are off. The text colour is checked only in the first
        // round.
        EXPECT_EQ(row->Cell(fee)->m_bkColor == RGB(255, 153, 153), !off) << off;
        EXPECT_EQ(row->Cell(price)->m_bkColor == RGB(251, 160, 195), !off) << off;
        if (!off) {
            EXPECT_EQ(row->Cell(fee)->m_textColor, RGB(10, 10, 10));
        }
        page->DestroyWindow();
    }
}

TEST_F(WmsStorageFeePagesTest, ACustomersOwnAccountSeesNoCustomerOnTheDailyPages)
{
    const struct {
        const char* userType;
        bool combo;
    } cases[] = {{"company", true}, {"custom", false}};
    for (const auto& c : cases) {
        // The account type is set before the page is made, since it decides whether the query bar
        // gets a customer filter.
        fees.userType = c.userType;
        // The rows do not matter here, so the test does not wait for them.
        auto page = OpenFeePage(MakerOf<CRZWMSStorageFeeDayMgSubDlg>(), -1);
        CControlItem* bar = page->FindItem(page->m_queryContainerName);
        ASSERT_NE(bar, nullptr);
        // The search is made within the query bar, so a customer_name item elsewhere on the page
        // would not count as the filter.
        EXPECT_EQ(bar->FindItemSz("customer_name") != nullptr, c.combo) << c.userType;
        page->DestroyWindow();
    }
}
