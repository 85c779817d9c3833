// The monthly warehouse report pages hosted against the fake service: each page's query path,
// tag and bar, the year check, a customer's own account, the fee columns worked out on the rows
// the service sent, the by-packing page that sends nothing, and the A4 print sheets.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/Tavo/framework/print/PrintedWordsInBoxes.h"
#include "tests/Tavo/wms/orders/WmsStockPageSample.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/framework/print/PrintDrawing.h"
#include "Tavo/framework/print/PrintTextMeasure.h"
#include "Tavo/framework/print/PrinterBinding.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/wms/reports/WarehouseReportMonthlySummarySubDlg.h"
#include "platform/base/CodePage.h"
#include "platform/print/Printer.h"
#include "platform/system/SysTime.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{

// A u8 literal has type const char8_t* in C++20 and does not convert to std::string, so the
// pointer is cast and the bytes are copied as they stand. Use it where the expected text is UTF-8.
// The tests below run drawn and printed texts through GbkToUtf8String, so plain literals and u8
// literals are not interchangeable here.
std::string ReportPageU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

} // namespace

// Common ground for the report tests. A test opens a page with OpenReport, sends its query with
// Query, then reads what went out with Sent and what came in with Grid or RowOf. Warehouse "21",
// added in SetUp, is the one the queries and the sheets are expected to name.
class WarehouseReportPagesTest : public WmsStockPageTest
{
  protected:
    // The base fixture is set up first, since the warehouse is added to the state it prepares. The
    // child page template has to be registered before OpenReport creates a window from
    // kChildPageTemplateId.
    void SetUp() override
    {
        WmsStockPageTest::SetUp();
        RegisterChildPageTemplate();
        wms.AddWarehouse("21", u8"杭州一号仓");
    }
    // Creates the page by class name, as the program's dialog factory does, and hosts it as a
    // child window. A class name that yields no page fails an expectation and returns nullptr, so
    // each caller asserts the pointer before using it.
    std::unique_ptr<CMyDialog> OpenReport(const char* className, int mode = 0)
    {
        DialogOpenArgs args;
        args.mode = mode;
        // A page opened with mode 0 gets no title field. Mode 1 is titled as the goods-in summary
        // and every other non-zero mode as the goods-out summary, so modes 2 and 7 share one
        // title.
        if (mode != 0)
            args.SetField("title", mode == 1 ? "月入库汇总表" : "月出库汇总表");
        std::unique_ptr<CMyDialog> page = CreateDialogByName(className, args);
        EXPECT_NE(page, nullptr);
        if (!page)
            return nullptr;
        EXPECT_TRUE(page->Create(kChildPageTemplateId, &host));
        // The size is part of the contract with the tests that measure pixels: the by-location
        // snapshot expects a width of exactly 1180 and counts colours in fixed areas of it.
        page->MoveWindow(0, 0, 1180, 620);
        platform::test::ProcessEvents();
        return page;
    }
    // Presses 查询 and waits for the answer of the query it sends.
    void Query(CMyDialog& page, const std::string& path)
    {
        // The count is taken before the command goes out, so calls left by an earlier query of the
        // same path do not end the wait. With two calls already recorded, the wait runs until
        // there is a third.
        const size_t before = fake.CallsTo(path).size();
        // The command arrives as it would from the button. The wait gives up after 5000 ms without
        // failing by itself, so a test that needs the call has to check the recorded calls or the
        // rows.
        page.OnCommandId(0, 1978);
        (void)platform::test::PumpUntil([&] { return fake.CallsTo(path).size() > before; }, 5000);
        EXPECT_TRUE(WaitUntilDone());
    }
    // Reads one field of the latest call to the path. The two markers keep three outcomes apart:
    // "(none)" when nothing was sent, "(absent)" when the call lacks the field, and an empty
    // string when the field went out empty.
    std::string Sent(const std::string& path, const char* field)
    {
        const auto calls = fake.CallsTo(path);
        if (calls.empty())
            return "(none)";
        CAPPParamItem params;
        (void)ParseJsonText(&params, calls.back().json.c_str(), static_cast<int>(calls.back().json.size()));
        const CAPPParamItem* found = params.FindChild(field);
        return found != nullptr ? found->value : std::string("(absent)");
    }
    // Finds the grid through the page's own table and list names, so one helper serves every
    // report class. It returns nullptr when the form has no such item or when the item's window is
    // not a CMyListCtrl.
    static CMyListCtrl* Grid(CMyDialog& page)
    {
        CControlItem* grid = page.FindItemIn(page.m_tableName.GetString(), page.m_mainListName.GetString());
        return grid != nullptr ? dynamic_cast<CMyListCtrl*>(grid->window) : nullptr;
    }
    // Returns the first row whose customer_name equals the given bytes, or nullptr when there is
    // no grid or no match. A position on screen is turned into a row id first, because the record
    // is looked up by id and not by position.
    static CRZTable* RowOf(CMyDialog& page, const std::string& customerUtf8)
    {
        CMyListCtrl* grid = Grid(page);
        for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos) {
            CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
            if (record != nullptr && record->GetValue("customer_name").str() == customerUtf8)
                return record;
        }
        return nullptr;
    }
    // Queues an action for the next modal box, so it must be called before the command that raises
    // the warning. The box would otherwise keep its modal loop running. The action stores the text
    // and closes the box with IDOK.
    void CatchWarning()
    {
        platform::test::PushModalAction([this](HWND box) {
            auto* dialog = static_cast<CWarningDlg*>(CWnd::FromHandle(box));
            warnings.push_back(dialog->m_text.str());
            dialog->EndDialog(IDOK);
        });
    }
    std::vector<std::string> warnings;
};

// Runs one table of expectations over five report classes. The monthly class appears three times:
// mode 1 asks for goods in, while modes 2 and 7 both ask for goods out and must behave alike.
TEST_F(WarehouseReportPagesTest, EachReportQueriesItsPathWithTheChosenPeriodAndShowsTheRows)
{
    const struct {
        const char* className;
        int mode;
        const char* path;
        const char* listName;
        const char* sheet;
        int rows;
    } cases[] = {
        {"CWarehouseReportLogisticsFeeSubDlg", 0, "/api/queryWMSLogisticsFee",
         "FINANCE_WAREHOUSE_LOGISTICS_FEE_LIST", "WMS_ORDER", 3},
        {"CWarehouseReportMonthlySummarySubDlg", 1, "/api/queryWMSMonthlyIn",
         "WAREHOUSE_MONTHLY_DAY_SUMMARY_REPORT", "WMS_ORDER_GOODS_LIST", 2},
        {"CWarehouseReportMonthlySummarySubDlg", 2, "/api/queryWMSMonthlyOut",
         "WAREHOUSE_MONTHLY_DAY_SUMMARY_REPORT", "WMS_ORDER_GOODS_LIST", 2},
        {"CWarehouseReportMonthlySummarySubDlg", 7, "/api/queryWMSMonthlyOut",
         "WAREHOUSE_MONTHLY_DAY_SUMMARY_REPORT", "WMS_ORDER_GOODS_LIST", 2},
        {"CWarehouseReportWarehouseFeeByLocationSubDlg", 0, "/api/queryWMSLocationFee",
         "FINANCE_WAREHOUSE_LOGISTICS_FEE_BY_LOCATION_LIST", "WAREHOUSE_LOCATION_STOCK_SNAPSHOT", 3},
        {"CWarehouseReportExpenseSubDlg", 0, "/api/queryWMSLogisticsExpense", "WAREHOUSE_EXPENSE_FEE_LIST",
         "WAREHOUSE_ORDER_EXPENSE_FEE", 2},
        {"CWarehouseReportWarehouseFeeSubDlg", 0, "/api/queryWMSStorageFee",
         "FINANCE_WAREHOUSE_STORAGE_FEE_LIST", "WAREHOUSE_FEE", 3},
    };
    // The pages start on the current period, so the expected year and month come from the local
    // clock and not from fixed values.
    SYSTEMTIME now{};
    GetLocalTime(&now);
    // The cases share one fake service and its list of calls. The mode 7 case therefore finds the
    // call that the mode 2 case made to the same path, which is why it is excused from the check
    // that nothing was sent before the query.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.className) + " " + std::to_string(c.mode));
        auto page = OpenReport(c.className, c.mode);
        ASSERT_TRUE(page);
        // Nothing is asked for before 查询.
        EXPECT_TRUE(fake.CallsTo(c.path).empty() || c.mode == 7);
        // The table name, list name and print type are what the other tests use to find the grid
        // and to build the sheet, so a change here reaches the printing tests as well.
        EXPECT_EQ(page->m_tableName, c.sheet);
        EXPECT_EQ(page->m_mainListName, c.listName);
        EXPECT_EQ(page->m_printType, "warehouse_report");
        Query(*page, c.path);
        ASSERT_FALSE(fake.CallsTo(c.path).empty());
        EXPECT_EQ(Sent(c.path, "year"), std::to_string(now.wYear));
        // The default month has two digits, so August is expected as "08". A month picked from the
        // list goes out as the entry's own text, as the next test shows with "8".
        char month[8];
        std::snprintf(month, sizeof month, "%02d", now.wMonth);
        // The month keeps its two-digit default until an entry is picked.
        EXPECT_EQ(Sent(c.path, "month"), month);
        EXPECT_EQ(Sent(c.path, "strict"), "1");
        EXPECT_EQ(Sent(c.path, "warehouse_id"), "21");
        // With no customer chosen the field must be missing from the query altogether. An empty
        // customer_name would come back from Sent as "" and fail here.
        EXPECT_EQ(Sent(c.path, "customer_name"), "(absent)");
        ASSERT_NE(Grid(*page), nullptr);
        EXPECT_EQ(Grid(*page)->GetItemCount(), c.rows);
        const CControlItem* warehouse = page->FindItemIn(c.sheet, "warehouse_name");
        ASSERT_NE(warehouse, nullptr);
        EXPECT_EQ(warehouse->value.str(), ReportPageU8(u8"杭州一号仓"));
        // The window is destroyed while its object still exists. The unique_ptr deletes the object
        // at the end of the pass, and the next case then opens its page on a clear host.
        page->DestroyWindow();
    }
}

// The customer is given as 天禾, a part of 杭州天禾电器有限公司. The single row expected here, against three
// for the same page without a customer, shows that the part of a name reaches the query and
// narrows the result.
TEST_F(WarehouseReportPagesTest, APickedMonthAndACustomerGoIntoTheQuery)
{
    auto page = OpenReport("CWarehouseReportWarehouseFeeByLocationSubDlg");
    ASSERT_TRUE(page);
    page->SetItemValue(page->m_queryContainerName.GetString(), "month", "8");
    page->SetItemValue(page->m_queryContainerName.GetString(), "customer_name",
                       CString(ReportPageU8(u8"天禾").c_str()));
    Query(*page, "/api/queryWMSLocationFee");
    EXPECT_EQ(Sent("/api/queryWMSLocationFee", "month"), "8");
    EXPECT_EQ(Sent("/api/queryWMSLocationFee", "customer_name"), ReportPageU8(u8"天禾"));
    ASSERT_NE(Grid(*page), nullptr);
    EXPECT_EQ(Grid(*page)->GetItemCount(), 1);
    page->DestroyWindow();
}

// Each page must refuse to query without a year, warn once and leave the list of calls unchanged.
// The by-packing page names its field "years" where the others have "year", so the name is part of
// the table.
TEST_F(WarehouseReportPagesTest, AnEmptyYearStopsTheQueryWithAWarning)
{
    const struct {
        const char* className;
        const char* yearName;
        const char* path;
    } cases[] = {
        {"CWarehouseReportLogisticsFeeSubDlg", "year", "/api/queryWMSLogisticsFee"},
        {"CWarehouseReportWarehouseFeeByLocationSubDlg", "year", "/api/queryWMSLocationFee"},
        {"CWarehouseReportExpenseSubDlg", "year", "/api/queryWMSLogisticsExpense"},
        {"CWarehouseReportWarehouseFeeSubDlg", "year", "/api/queryWMSStorageFee"},
        {"CWarehouseReportWarehouseFeeByPackingSubDlg", "years", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        auto page = OpenReport(c.className);
        ASSERT_TRUE(page);
        // Checked before the value is cleared, so that a renamed field is reported as missing and
        // not as a warning that failed to appear.
        ASSERT_NE(page->FindItemIn(page->m_queryContainerName.GetString(), c.yearName), nullptr);
        page->SetItemValue(page->m_queryContainerName.GetString(), c.yearName, "");
        warnings.clear();
        CatchWarning();
        // The page's own query path; the by-packing page has none and sends nothing at all.
        const auto sent = [&] { return *c.path != '\0' ? fake.CallsTo(c.path).size() : fake.Calls().size(); };
        // The count is compared with itself after the command and not with zero, because calls
        // made by earlier cases remain in the list.
        const size_t calls = sent();
        page->OnCommandId(0, 1978);
        EXPECT_TRUE(WaitUntilDone());
        // If the warning did not appear, its queued action would still be waiting and would answer
        // a box in the next case. Clearing the script keeps the failure within this case.
        platform::test::ClearModalScript();
        ASSERT_EQ(warnings.size(), 1U);
        EXPECT_EQ(warnings.front(), "您还没有选择年份，请选择年份后在查询！");
        EXPECT_EQ(sent(), calls);
        page->DestroyWindow();
    }
}

// The account type and the customer's name are set before the page opens, because the page leaves
// out the customer field while it builds its query bar.
TEST_F(WarehouseReportPagesTest, ACustomersOwnAccountHasNoCustomerChoiceAndQueriesItsOwnName)
{
    wms.userType = "custom";
    wms.customerName = CString(ReportPageU8(u8"杭州恒达纺织有限公司").c_str());
    auto page = OpenReport("CWarehouseReportWarehouseFeeSubDlg");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->FindItemIn(page->m_queryContainerName.GetString(), "customer_name"), nullptr);
    // Without the customer combo the query buttons close up after the month.
    const CControlItem* query = page->FindItemById(kCmdQuery);
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(query->name_rc.left, 336);
    Query(*page, "/api/queryWMSStorageFee");
    // There is no customer field to read here, so the name in the query has to come from the
    // account. The single row below confirms that the other customers' rows stay out.
    EXPECT_EQ(Sent("/api/queryWMSStorageFee", "customer_name"), ReportPageU8(u8"杭州恒达纺织有限公司"));
    ASSERT_NE(Grid(*page), nullptr);
    EXPECT_EQ(Grid(*page)->GetItemCount(), 1);
    page->DestroyWindow();
}

// The expected values are compared as text, so their format counts too: "300" and "300.00" are
// different results.
TEST_F(WarehouseReportPagesTest, TheFeePagesWorkOutTheirFeeColumnsOnTheRowsTheyShow)
{
    auto byLocation = OpenReport("CWarehouseReportWarehouseFeeByLocationSubDlg");
    ASSERT_TRUE(byLocation);
    Query(*byLocation, "/api/queryWMSLocationFee");
    // In the first and third rows the sum exceeds the rent by 37.50, with 3 in out_locations:
    // 62.50 + 37.50 = 100.00 and 300 + 37.50 = 337.50. In the second row out_locations is empty,
    // not "0", and the sum equals the rent.
    const struct {
        const char8_t* customer;
        const char* rentFee;
        const char* outLocations;
        const char* sumFee;
    } locationRows[] = {
        {u8"杭州恒达纺织有限公司", "62.50", "3", "100.00"},
        {u8"杭州天禾电器有限公司", "100.00", "", "100.00"},
        {u8"宁波港城五金制品厂", "300", "3", "337.50"},
    };
    // Rows are found by customer and not by position, so the order in which the service sends them
    // does not matter to this check.
    for (const auto& row : locationRows) {
        const CRZTable* record = RowOf(*byLocation, ReportPageU8(row.customer));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetValue("rent_fee"), row.rentFee);
        EXPECT_EQ(record->GetValue("out_locations"), row.outLocations);
        EXPECT_EQ(record->GetValue("sum_fee"), row.sumFee);
    }
    byLocation->DestroyWindow();

    auto storage = OpenReport("CWarehouseReportWarehouseFeeSubDlg");
    ASSERT_TRUE(storage);
    Query(*storage, "/api/queryWMSStorageFee");
    // The stock is expected with four decimals and the fee with two. The first row works out at
    // 2.00 a unit, as 51.00 / 25.5 = 2.00, while the other two come to other rates.
    const struct {
        const char8_t* customer;
        const char* totalStock;
        const char* fee;
    } storageRows[] = {
        {u8"杭州恒达纺织有限公司", "25.5000", "51.00"},
        {u8"杭州天禾电器有限公司", "500.0000", "3.00"},
        // 25 pieces in packages of 12 at the customer's own price and charge type.
        {u8"宁波港城五金制品厂", "25.0000", "4.50"},
    };
    for (const auto& row : storageRows) {
        const CRZTable* record = RowOf(*storage, ReportPageU8(row.customer));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetValue("total_stock"), row.totalStock);
        EXPECT_EQ(record->GetValue("warehouse_fee"), row.fee);
    }
    storage->DestroyWindow();
}

// The command must end without a call to any path, so the whole list of calls is counted. The
// empty grid must still exist and have its columns, since the sheet is built from it.
TEST_F(WarehouseReportPagesTest, TheByPackingPageSendsNothingAndStaysEmpty)
{
    auto page = OpenReport("CWarehouseReportWarehouseFeeByPackingSubDlg");
    ASSERT_TRUE(page);
    const size_t calls = fake.Calls().size();
    page->OnCommandId(0, 1978);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.Calls().size(), calls);
    ASSERT_NE(Grid(*page), nullptr);
    EXPECT_EQ(Grid(*page)->GetItemCount(), 0);
    // Its grid takes the by-location columns.
    EXPECT_GE(Grid(*page)->GetColumnCount(), 8);
    page->DestroyWindow();
}

// Checks the geometry of the sheets in both orientations. One unit is a tenth of a millimetre, so
// an A4 sheet is 2100 by 2970 upright and 2970 by 2100 across.
TEST_F(WarehouseReportPagesTest, ThePrintSheetsAreA4InTenthsOfAMillimetre)
{
    const struct {
        const char* className;
        int top; // the title's band starts one row below it
    } cases[] = {
        {"CWarehouseReportLogisticsFeeSubDlg", 90},
        {"CWarehouseReportWarehouseFeeByLocationSubDlg", 90},
        {"CWarehouseReportWarehouseFeeSubDlg", 40},
        {"CWarehouseReportMonthlySummarySubDlg", 90},
    };
    for (const auto& c : cases) {
        for (const int landscape : {0, 1}) {
            SCOPED_TRACE(std::string(c.className) + (landscape ? " landscape" : " portrait"));
            // The monthly class is opened in mode 1, so that it has a title and a goods-in path;
            // the others take mode 0.
            auto page = OpenReport(c.className,
                                   std::string(c.className).find("Monthly") != std::string::npos ? 1 : 0);
            ASSERT_TRUE(page);
            // BuildPrintLayout hands back a raw pointer that the caller owns. Items found with
            // FindItemSz belong to that sheet and are valid only while it lives.
            std::unique_ptr<CControlItem> sheet(page->BuildPrintLayout("warehouse_report", landscape));
            ASSERT_TRUE(sheet);
            const int W = landscape ? 2970 : 2100;
            const int H = landscape ? 2100 : 2970;
            // The height of one heading row, from which the vertical positions follow. Upright
            // with top 90, the title runs from 206 to 322, the warehouse row starts at 322 and the
            // grid at 438. Across, the same edges are 170, 250, 250 and 330.
            const int h = landscape ? 80 : 116;
            EXPECT_EQ(sheet->type, "note");
            EXPECT_NE(sheet->fmt & 0x1000000, 0U);
            // This bit must agree with the orientation in both directions: set when the sheet is
            // built across and clear when it is upright.
            EXPECT_EQ((sheet->fmt & 0x800000) != 0, landscape != 0);
            const CControlItem* title = sheet->FindItemSz("title");
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->name_rc, CRect(110, c.top + h, W - 110, c.top + 2 * h));
            const CControlItem* warehouse = sheet->FindItemSz("warehouse_name");
            ASSERT_NE(warehouse, nullptr);
            EXPECT_EQ(warehouse->value_rc.right, landscape ? 933 : 643);
            EXPECT_EQ(warehouse->value_rc.top, c.top + 2 * h);
            const CControlItem* grid = sheet->FindItemSz(page->m_mainListName.GetString());
            ASSERT_NE(grid, nullptr);
            // The grid's header band starts under the warehouse row.
            EXPECT_EQ(grid->value_rc.top, c.top + 3 * h);
            // The warehouse row and the grid have to meet exactly. A gap or an overlap fails even
            // if the grid's own top is right.
            EXPECT_EQ(grid->value_rc.top, warehouse->value_rc.bottom);
            EXPECT_EQ(grid->value_rc.left, 110);
            EXPECT_EQ(grid->value_rc.right, W - 110);
            EXPECT_EQ(grid->value_rc.bottom, H - 110);
            // The columns fill the grid's width.
            ASSERT_GT(grid->GetChildCount(), 0);
            int width = 0;
            for (const CControlItem* column : grid->GetChildren())
                width += column->name_rc.Width();
            // Column widths are whole units, so their sum may miss the grid's width by rounding.
            // One unit for each column is allowed around 2750 across and 1880 upright.
            EXPECT_NEAR(width, W - 220, grid->GetChildCount());
            const CControlItem* sub = sheet->FindItemSz("sub_title");
            ASSERT_NE(sub, nullptr);
            EXPECT_EQ(sub->type, "text");
            page->DestroyWindow();
        }
    }
}

// The by-packing sheet on paper, across and upright: the grid starts under the warehouse's row,
// so its header does not print over "仓库:" and the warehouse's name.
TEST_F(WarehouseReportPagesTest, TheByPackingPrintPutsItsGridUnderTheWarehouseRow)
{
    // One page serves both orientations and the on-screen check after them, so building a sheet
    // must leave the page's own items where they were.
    auto page = OpenReport("CWarehouseReportWarehouseFeeByPackingSubDlg");
    ASSERT_TRUE(page);
    for (const int landscape : {1, 0}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        std::unique_ptr<CControlItem> sheet(page->BuildPrintLayout("warehouse_report", landscape));
        ASSERT_TRUE(sheet);
        const CControlItem* warehouse = sheet->FindItemSz("warehouse_name");
        const CControlItem* grid = sheet->FindItemSz(page->m_mainListName.GetString());
        ASSERT_NE(warehouse, nullptr);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(warehouse->displayname, CString("仓库:"));
        // The caption and the value of the warehouse item have separate boxes, and the grid has to
        // clear the lower edge of both.
        EXPECT_GE(grid->value_rc.top, warehouse->name_rc.bottom);
        EXPECT_GE(grid->value_rc.top, warehouse->value_rc.bottom);
        // This sheet's grid runs to 10 units above the paper's lower edge, so to 2090 across and
        // 2960 upright. The other sheets stop 110 units above it.
        EXPECT_EQ(grid->value_rc.bottom, (landscape ? 2100 : 2970) - 10);
    }
    // On screen the grid keeps its place under the 28-pixel warehouse row.
    const CControlItem* shown =
        page->FindItemIn("WAREHOUSE_STOCK_SNAPSHOT", page->m_mainListName.GetString());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->value_rc.top -
                  page->FindItemIn("WAREHOUSE_STOCK_SNAPSHOT", "warehouse_name")->value_rc.top,
              28);
    page->DestroyWindow();
}

// Without a saved layout the logistics and storage sheets print the grid's layout columns each as
// wide as its caption and the texts it shows, across and upright: none squeezed under them, and
// the printed columns within the grid's width.
TEST_F(WarehouseReportPagesTest, TheLayoutColumnsPrintAsWideAsTheirCaptionsAndCells)
{
    const struct {
        const char* className;
        const char* path;
    } cases[] = {
        {"CWarehouseReportLogisticsFeeSubDlg", "/api/queryWMSLogisticsFee"},
        {"CWarehouseReportWarehouseFeeSubDlg", "/api/queryWMSStorageFee"},
    };
    for (const auto& c : cases) {
        auto page = OpenReport(c.className);
        ASSERT_TRUE(page);
        Query(*page, c.path);
        CMyListCtrl* shown = Grid(*page);
        ASSERT_NE(shown, nullptr);
        // With an empty grid the cell loop below would have nothing to measure and the width check
        // would cover captions alone.
        ASSERT_GT(shown->GetItemCount(), 0);
        for (const int landscape : {1, 0}) {
            SCOPED_TRACE(std::string(c.className) + (landscape ? " landscape" : " portrait"));
            std::unique_ptr<CControlItem> sheet(page->BuildPrintLayout("warehouse_report", landscape));
            ASSERT_TRUE(sheet);
            const CControlItem* grid = sheet->FindItemSz(page->m_mainListName.GetString());
            ASSERT_NE(grid, nullptr);
            ASSERT_GE(grid->GetChildCount(), 4);
            // The two fonts are resolved from the printed grid and its sheet, so the texts are
            // measured as this layout prints them. The flag in Width chooses between them: true
            // for captions, false for cells.
            CPrintTextMeasure measure(print_draw::ResolveFont(grid, sheet.get(), false, 9),
                                      print_draw::ResolveFont(grid, sheet.get(), true, 9));
            int right = 0;
            for (const CControlItem* column : grid->GetChildren()) {
                const int width = column->name_rc.Width();
                EXPECT_GE(width, measure.Width(column->displayname, true)) << column->name.GetString();
                // The printed column is matched by name to the column on screen, whose texts it
                // has to hold. When there is no such column, cells is null and only the caption is
                // checked.
                const ColumnInfo* cells = shown->FindColumnByName(column->name);
                for (int pos = 0; cells != nullptr && pos < shown->GetItemCount(); ++pos)
                    EXPECT_GE(width,
                              measure.Width(shown->GetItemText(shown->GetRowId(pos), cells->m_index), false))
                        << column->name.GetString();
                right += width;
            }
            // The sum of the widths may exceed the grid by one unit a column, which covers
            // rounding. Together with the checks above it shows that columns were not widened at
            // the cost of running off the sheet.
            EXPECT_LE(right, grid->value_rc.Width() + grid->GetChildCount());
        }
        page->DestroyWindow();
    }
}

// Each filled sheet printed on the PDF printer, across and upright: the department, the report's
// title, "仓库:" and the warehouse's name stand above the grid's header row, their boxes and their
// ink both (the recorded job gives the boxes the engine drew in, the PDF read back the words).
TEST_F(WarehouseReportPagesTest, TheHeadingRowsPrintAboveTheGridsHeaderRow)
{
    const struct {
        const char* className;
        int mode;
        const char* path;
    } cases[] = {
        {"CWarehouseReportLogisticsFeeSubDlg", 0, "/api/queryWMSLogisticsFee"},
        {"CWarehouseReportMonthlySummarySubDlg", 1, "/api/queryWMSMonthlyIn"},
        {"CWarehouseReportWarehouseFeeByLocationSubDlg", 0, "/api/queryWMSLocationFee"},
        {"CWarehouseReportWarehouseFeeSubDlg", 0, "/api/queryWMSStorageFee"},
        {"CWarehouseReportWarehouseFeeByPackingSubDlg", 0, ""},
    };
    // The printed files go to a folder of their own under the store's folder, so the directory
    // scans below see nothing but this test's output.
    const std::filesystem::path out = std::filesystem::path(store.Folder()) / "headings";
    std::filesystem::create_directories(out);
    ASSERT_TRUE(SetConfigValue("e_order_path", out.string().c_str()));
    // Binds the report's print type to the PDF printer. PrintForm is given the same type with an
    // empty string beside it, matching the key made here.
    ASSERT_TRUE(WriteBoundPrinter(MakePrinterBindingKey("warehouse_report", CString()), kPdfPrinterName));
    // The session's warehouse names the sheets.
    wms.warehouseId = "21";
    for (const auto& c : cases) {
        auto page = OpenReport(c.className, c.mode);
        ASSERT_TRUE(page);
        // The by-packing page has no query path and is printed with an empty grid. Its captions
        // and headings must still keep their order on paper.
        if (*c.path != '\0')
            Query(*page, c.path);
        for (const int landscape : {1, 0}) {
            SCOPED_TRACE(std::string(c.className) + (landscape ? " landscape" : " portrait"));
            // The folder is emptied for each orientation, so the PDF found after printing is the
            // one made by this pass.
            for (const auto& entry : std::filesystem::directory_iterator(out))
                std::filesystem::remove(entry.path());
            std::unique_ptr<CControlItem> layout(page->BuildPrintLayout("warehouse_report", landscape));
            ASSERT_TRUE(layout);
            const CControlItem* printedGrid = layout->FindItemSz(page->m_mainListName.GetString());
            ASSERT_NE(printedGrid, nullptr);
            // Empty captions are left out: nothing is drawn for them that could be matched, and in
            // the PDF check an empty text cannot identify a column.
            std::vector<std::string> captions;
            for (const CControlItem* column : printedGrid->GetChildren())
                if (!column->displayname.IsEmpty())
                    captions.push_back(column->displayname.str());
            ASSERT_FALSE(captions.empty());
            // The title is read from the layout because it differs from report to report. The
            // other two texts are the warehouse's caption and the name stored for warehouse "21".
            const std::vector<std::string> headings = {layout->FindItemSz("title")->displayname.str(),
                                                       "仓库:", "杭州一号仓"};

            // Recording is switched on just before the print and off once the jobs are copied, so
            // jobs of other passes do not mix with this one.
            platform::test::RecordPrintJobs(true, 254);
            CControlItem* grid =
                page->FindItemIn(page->m_tableName.GetString(), page->m_mainListName.GetString());
            EXPECT_EQ(page->PrintForm("warehouse_report", CString(), layout.get(), 1, 1, 0, 0, 0, 0, nullptr,
                                      grid, CString()),
                      1);
            const std::vector<platform::test::PrintedJob> jobs = platform::test::RecordedPrintJobs();
            platform::test::RecordPrintJobs(false);
            ASSERT_FALSE(jobs.empty());
            ASSERT_FALSE(jobs.back().pages.empty());
            // Only the first page of the latest job is examined, as the headings and the header
            // row to compare them with are expected there.
            const platform::test::PrintedPage& paper = jobs.back().pages.front();
            const auto isCaption = [&](const std::string& text) {
                return std::find(captions.begin(), captions.end(), text) != captions.end();
            };
            // Starts above any real position and drops to the top edge of the highest caption. If
            // it keeps its starting value, no caption was printed, and the assertion stops the
            // test before the comparison can pass for nothing.
            long headerTop = 1L << 30;
            for (const platform::test::PrintedText& text : paper.texts)
                if (isCaption(text.text))
                    headerTop = std::min<long>(headerTop, text.rect.top);
            ASSERT_LT(headerTop, 1L << 30) << "no caption of the grid printed";
            int found = 0;
            for (const platform::test::PrintedText& text : paper.texts) {
                if (std::find(headings.begin(), headings.end(), text.text) == headings.end())
                    continue;
                ++found;
                EXPECT_LE(text.rect.bottom, headerTop) << platform::GbkToUtf8String(text.text);
            }
            // The title, the caption and the warehouse's name must each be found. A heading
            // missing from the page, or one printed twice, changes the count and fails.
            EXPECT_EQ(found, 3);

            // The ink: every word of the heading rows ends above the highest caption word.
            std::string pdf;
            for (const auto& entry : std::filesystem::directory_iterator(out))
                pdf = entry.path().extension() == ".pdf" ? entry.path().string() : pdf;
            ASSERT_FALSE(pdf.empty());
            const std::vector<PdfWord> words = PdfWords(pdf);
            // A word read back from the PDF may be just a piece of a printed text, so the test
            // asks whether the text contains the word and not whether they are equal. Both sides
            // go through UnifiedPdfText first, the expected text after conversion to UTF-8.
            const auto wordOf = [](const std::vector<std::string>& texts, const PdfWord& word) {
                const std::string read = UnifiedPdfText(word.text);
                return std::any_of(texts.begin(), texts.end(), [&](const std::string& gbk) {
                    return UnifiedPdfText(platform::GbkToUtf8String(gbk)).find(read) != std::string::npos;
                });
            };
            // The highest caption word, by its smallest yMin; y grows down the page. A word found
            // in both captions and headings is skipped, because its place alone would not tell
            // which of the two it came from.
            double captionTop = 1e9;
            for (const PdfWord& word : words)
                if (wordOf(captions, word) && !wordOf(headings, word))
                    captionTop = std::min(captionTop, word.yMin);
            ASSERT_LT(captionTop, 1e9);
            int inked = 0;
            for (const PdfWord& word : words) {
                // The mirror of the filter above: a heading word that also occurs in a caption is
                // ignored, as it may well stand in the header row.
                if (!wordOf(headings, word) || wordOf(captions, word))
                    continue;
                ++inked;
                EXPECT_LE(word.yMax, captionTop) << word.text;
            }
            // The bound is lower than the three headings expected from the recorded job, because
            // words shared with captions were passed over and do not count here.
            EXPECT_GE(inked, 2);
        }
        page->DestroyWindow();
    }
}

// A printed sheet shows what its rows carry: the storage fee rows are goods in stock, printed with
// each line's goods number, stock and fee and no order's 单号; the logistics rows are orders, with
// their 单号. A column no row fills is left off, and every printed column shows a value.
TEST_F(WarehouseReportPagesTest, APrintedSheetShowsItsRowsNumbersAndLeavesOutEmptyColumns)
{
    // The order of printed matters: its first name decides at the end of the loop whether the
    // caption 单号 is expected on paper. Keep note_number first for the orders and away from the
    // front for the goods.
    const struct {
        const char* className;
        const char* path;
        std::vector<const char*> printed;
        std::vector<const char*> left;
        std::vector<const char*> numbers; // on paper
    } cases[] = {
        {"CWarehouseReportWarehouseFeeSubDlg",
         "/api/queryWMSStorageFee",
         {"customer_name", "number", "name", "total_stock", "warehouse_fee"},
         {"note_number", "spec"},
         {"HD-3201", "TH-0918", "GC-M8"}},
        {"CWarehouseReportLogisticsFeeSubDlg",
         "/api/queryWMSLogisticsFee",
         {"note_number", "customer_name"},
         {"contract_number"},
         {"RK20261203001", "CK20261208004", "RK20261215002"}},
    };
    const std::filesystem::path out = std::filesystem::path(store.Folder()) / "numbers";
    std::filesystem::create_directories(out);
    ASSERT_TRUE(SetConfigValue("e_order_path", out.string().c_str()));
    ASSERT_TRUE(WriteBoundPrinter(MakePrinterBindingKey("warehouse_report", CString()), kPdfPrinterName));
    for (const auto& c : cases) {
        auto page = OpenReport(c.className);
        ASSERT_TRUE(page);
        Query(*page, c.path);
        CMyListCtrl* shown = Grid(*page);
        ASSERT_NE(shown, nullptr);
        // Without rows no column could count as filled, so an empty answer from the service is
        // reported here and not as a fault of the layout.
        ASSERT_GT(shown->GetItemCount(), 0);
        for (const int landscape : {1, 0}) {
            SCOPED_TRACE(std::string(c.className) + (landscape ? " landscape" : " portrait"));
            std::unique_ptr<CControlItem> sheet(page->BuildPrintLayout("warehouse_report", landscape));
            ASSERT_TRUE(sheet);
            const CControlItem* grid = sheet->FindItemSz(page->m_mainListName.GetString());
            ASSERT_NE(grid, nullptr);
            for (const char* name : c.printed)
                EXPECT_NE(grid->FindItemSz(name), nullptr) << name << " not printed";
            for (const char* name : c.left)
                EXPECT_EQ(grid->FindItemSz(name), nullptr) << name << " printed";
            // A column passes as soon as one row has a value in it. This covers every column of
            // the sheet, including those not named in the table above.
            for (const CControlItem* column : grid->GetChildren()) {
                bool filled = false;
                for (int pos = 0; pos < shown->GetItemCount(); ++pos) {
                    const int row = shown->GetRowId(pos);
                    // The text on screen is taken when the grid has a column of that name.
                    // Otherwise the row's record is asked for the field, so a printed column that
                    // is not on screen is judged as well.
                    const ColumnInfo* cell = shown->FindColumnByName(column->name);
                    filled = filled || !(cell != nullptr ? shown->GetItemText(row, cell->m_index)
                                                         : shown->GetItemData(row)->GetValue(column->name))
                                            .IsEmpty();
                }
                EXPECT_TRUE(filled) << column->name.GetString() << " prints empty";
            }
            // On paper each row's number, and 单号 only over the orders.
            for (const auto& entry : std::filesystem::directory_iterator(out))
                std::filesystem::remove(entry.path());
            // The print takes its layout from the sheet and its rows from the page's own grid
            // item, which is why both are passed to PrintForm.
            CControlItem* rows =
                page->FindItemIn(page->m_tableName.GetString(), page->m_mainListName.GetString());
            EXPECT_EQ(page->PrintForm("warehouse_report", CString(), sheet.get(), 1, 1, 0, 0, 0, 0, nullptr,
                                      rows, CString()),
                      1);
            std::string pdf;
            for (const auto& entry : std::filesystem::directory_iterator(out))
                pdf = entry.path().extension() == ".pdf" ? entry.path().string() : pdf;
            ASSERT_FALSE(pdf.empty());
            const std::vector<PdfWord> words = PdfWords(pdf);
            // Here the whole word has to match, unlike the piecewise match in the headings test,
            // so a number that was cut off or split on paper is not accepted.
            const auto printedWord = [&](const std::string& text) {
                return std::any_of(words.begin(), words.end(),
                                   [&](const PdfWord& word) { return word.text == text; });
            };
            for (const char* number : c.numbers)
                EXPECT_TRUE(printedWord(number)) << number;
            EXPECT_EQ(printedWord(ReportPageU8(u8"单号")), c.printed.front() == std::string("note_number"));
        }
        page->DestroyWindow();
    }
}

// Checks how the upright monthly sheet shares out its width among 37 columns.
TEST_F(WarehouseReportPagesTest, TheMonthlyPrintKeepsTheGoodsColumnsTwiceAsWideAsTheDays)
{
    auto page = OpenReport("CWarehouseReportMonthlySummarySubDlg", 1);
    ASSERT_TRUE(page);
    std::unique_ptr<CControlItem> sheet(page->BuildPrintLayout("warehouse_report", 0));
    ASSERT_TRUE(sheet);
    const CControlItem* grid = sheet->FindItemSz("WAREHOUSE_MONTHLY_DAY_SUMMARY_REPORT");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->GetChildCount(), 37);
    // Index 36 holds "31", so with the days in sequence day n stands at index n + 5 and index 10
    // is day 5. Index 5 comes just before the days but has their width, not the double one.
    const int goods = grid->GetChild(0)->name_rc.Width();
    const int day = grid->GetChild(10)->name_rc.Width();
    // Widths are whole units, so doubling a rounded day can miss the goods column by a unit or
    // two; the single-width comparison below allows one.
    EXPECT_NEAR(goods, 2 * day, 2);
    EXPECT_NEAR(grid->GetChild(5)->name_rc.Width(), day, 1);
    EXPECT_EQ(grid->GetChild(36)->name, "31");
    page->DestroyWindow();
}

TEST_F(WarehouseReportPagesTest, AFilledReportPrintsToPaperAndToPdfThroughThePrintEngine)
{
    const struct {
        const char* className;
        int mode;
        const char* path;
    } cases[] = {
        {"CWarehouseReportLogisticsFeeSubDlg", 0, "/api/queryWMSLogisticsFee"},
        {"CWarehouseReportMonthlySummarySubDlg", 1, "/api/queryWMSMonthlyIn"},
        {"CWarehouseReportWarehouseFeeByLocationSubDlg", 0, "/api/queryWMSLocationFee"},
        {"CWarehouseReportWarehouseFeeSubDlg", 0, "/api/queryWMSStorageFee"},
        {"CWarehouseReportWarehouseFeeByPackingSubDlg", 0, ""},
    };
    const std::filesystem::path out = std::filesystem::path(store.Folder()) / "out";
    std::filesystem::create_directories(out);
    ASSERT_TRUE(SetConfigValue("e_order_path", out.string().c_str()));
    // Keeps the image small: at 127, a sheet of 2970 by 2100 units becomes 1485 by 1050 pixels.
    platform::SetImagePrinterResolution(127);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        auto page = OpenReport(c.className, c.mode);
        ASSERT_TRUE(page);
        if (*c.path != '\0')
            Query(*page, c.path);
        // Cleared once for each report and not for each printer, because the PNG and the PDF of
        // one report are looked for together after both prints.
        for (const auto& entry : std::filesystem::directory_iterator(out))
            std::filesystem::remove(entry.path());
        // Declared outside the loop because each layout is freed at the end of its pass, while the
        // paper's size is still needed to check the image.
        CRect paperRect;
        for (const char* printer : {kImagePrinterName, kPdfPrinterName}) {
            // The binding is rewritten before each print, so the same PrintForm call goes first to
            // the image printer and then to the PDF printer.
            ASSERT_TRUE(WriteBoundPrinter(MakePrinterBindingKey("warehouse_report", CString()), printer));
            std::unique_ptr<CControlItem> layout(page->BuildPrintLayout("warehouse_report", 1));
            ASSERT_TRUE(layout);
            paperRect = layout->value_rc;
            CControlItem* grid =
                page->FindItemIn(page->m_tableName.GetString(), page->m_mainListName.GetString());
            EXPECT_EQ(page->PrintForm("warehouse_report", CString(), layout.get(), 1, 1, 0, 0, 0, 0, nullptr,
                                      grid, CString()),
                      1);
        }
        std::string png;
        bool pdf = false;
        for (const auto& entry : std::filesystem::directory_iterator(out)) {
            png = entry.path().extension() == ".png" ? entry.path().string() : png;
            pdf = pdf || entry.path().extension() == ".pdf";
        }
        EXPECT_TRUE(pdf);
        ASSERT_FALSE(png.empty());
        const platform::test::Snapshot paper = platform::test::LoadPng(png.c_str());
        // The landscape sheet at half the print units' resolution, with the report drawn on it.
        EXPECT_EQ(paper.width, paperRect.Width() * 127 / 254);
        EXPECT_EQ(paper.height, paperRect.Height() * 127 / 254);
        EXPECT_GT(paperRect.Width(), paperRect.Height());
        // A blank sheet of the right size would pass the checks above. More than 3000 pixels that
        // are not white show that something was drawn on it.
        EXPECT_GT(paper.CountDifferent(CRect(0, 0, paper.width, paper.height), RGB(255, 255, 255)), 3000);
        // The copy is made only when the environment variable names a folder, so an ordinary run
        // leaves nothing outside the store.
        if (const char* shots = std::getenv("TAVO_WMS_PNG_DIR"))
            std::filesystem::copy_file(
                png, std::filesystem::path(shots) / (std::string(c.className) + "-print.png"),
                std::filesystem::copy_options::overwrite_existing);
        page->DestroyWindow();
    }
}

// Under the rows each page's grid shows its totals bar, as the program's windows draw it: "合计"
// first, then under each numeric column in sight (prices and per-item columns left out) the sum of
// that column over the rows the service sent.
TEST_F(WarehouseReportPagesTest, EachFilledReportDrawsTheColumnSumsOfItsRowsInItsTotalsBar)
{
    // Installed before the pages open, so that it is in place while their item windows are
    // created.
    ItemWindowsScope itemWindows;
    itemWindows.Install();
    const struct {
        const char* className;
        int mode;
        const char* path;
    } cases[] = {
        {"CWarehouseReportLogisticsFeeSubDlg", 0, "/api/queryWMSLogisticsFee"},
        {"CWarehouseReportMonthlySummarySubDlg", 1, "/api/queryWMSMonthlyIn"},
        {"CWarehouseReportWarehouseFeeByLocationSubDlg", 0, "/api/queryWMSLocationFee"},
        {"CWarehouseReportExpenseSubDlg", 0, "/api/queryWMSLogisticsExpense"},
        {"CWarehouseReportWarehouseFeeSubDlg", 0, "/api/queryWMSStorageFee"},
    };
    // Counts the columns compared over all the pages. The loop skips columns for several reasons,
    // and without the minimum at the end the test could pass having compared none.
    int summed = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        // Noting starts before the page opens and stops after the texts are read, so the rendering
        // in between is covered.
        platform::test::NoteDrawnTexts(true);
        auto page = OpenReport(c.className, c.mode);
        ASSERT_TRUE(page);
        Query(*page, c.path);
        CMyListCtrl* grid = Grid(*page);
        ASSERT_NE(grid, nullptr);
        ASSERT_GT(grid->GetItemCount(), 0);
        page->ShowWindow(SW_SHOW);
        (void)platform::test::RenderWindow(page->GetSafeHwnd());
        const std::vector<platform::test::DrawnText> texts = platform::test::DrawnTexts(grid->GetSafeHwnd());
        platform::test::NoteDrawnTexts(false);
        const CRect band = grid->GetTotalsRect();
        ASSERT_FALSE(band.IsRectEmpty()) << "no totals bar";
        std::vector<platform::test::DrawnText> inBand;
        // Keeps texts whose box lies inside the bar, with one pixel of tolerance at the lower
        // edge. Cell texts of the rows above stay out, so a row's value cannot pass for a total.
        for (const platform::test::DrawnText& text : texts)
            if (text.box.top >= band.top && text.box.bottom <= band.bottom + 1)
                inBand.push_back(text);
        const auto drawn = [&inBand](const std::string& wanted) {
            return std::any_of(inBand.begin(), inBand.end(),
                               [&](const platform::test::DrawnText& text) { return text.text == wanted; });
        };
        std::string bandTexts;
        for (const platform::test::DrawnText& text : inBand)
            bandTexts += " [" + platform::GbkToUtf8String(text.text) + "]";
        // Gathered for the failure message alone: the texts from 60 pixels above the bar
        // downwards, with their tops, show whether the caption was drawn out of place or not at
        // all.
        std::string below;
        for (const platform::test::DrawnText& text : texts)
            if (text.box.bottom > band.top - 60)
                below +=
                    " [" + platform::GbkToUtf8String(text.text) + "@" + std::to_string(text.box.top) + "]";
        EXPECT_TRUE(drawn(platform::Utf8ToGbkString(ReportPageU8(u8"合计"))))
            << "the band [" << band.top << "," << band.bottom << "] holds" << bandTexts
            << "; drawn near it:" << below;
        CRect client;
        grid->GetClientRect(&client);
        // A column is compared when its kind is numeric, its name contains neither "item_" nor
        // "price", and it is wholly within the client area. A hidden column or one cut off at the
        // right edge may have no total drawn to compare.
        for (int index = 0; index < grid->GetColumnCount(); ++index) {
            const ColumnInfo* column = grid->GetColumn(index);
            const std::string name = column->Name().str();
            const std::string kind = column->ValueKind().str();
            if ((kind != "float" && kind != "int" && kind != "money") ||
                name.find("item_") != std::string::npos || name.find("price") != std::string::npos ||
                column->Width() <= 0 || column->m_rect.right > client.right)
                continue;
            // The sum is worked out from the records and not from the drawn cells. atof gives 0
            // for an empty value, so a row without a number adds nothing.
            double sum = 0;
            for (int pos = 0; pos < grid->GetItemCount(); ++pos)
                if (const CRZTable* record = grid->GetItemData(grid->GetRowId(pos)))
                    sum += std::atof(record->GetValue(name.c_str()).GetString());
            // A zero sum proves little, as it is also what a column without values gives, so such
            // columns are neither checked nor counted.
            if (sum == 0)
                continue;
            ++summed;
            // The drawn text is read as a number, so "51" and "51.00" both match, and the
            // difference must be under half a cent. The match is by value within the bar; the
            // position under the column is not checked.
            const bool found =
                std::any_of(inBand.begin(), inBand.end(), [&](const platform::test::DrawnText& text) {
                    return !text.text.empty() && std::abs(std::atof(text.text.c_str()) - sum) < 0.005;
                });
            EXPECT_TRUE(found) << name << " sums to " << sum << ", the grid's total \""
                               << grid->GetColumnTotal(name.c_str()) << "\"";
        }
        page->DestroyWindow();
    }
    EXPECT_GE(summed, 10);
}

// Compares a rendered window with the page's tint by counting the pixels that differ from it,
// which leaves room for small changes in drawing.
TEST_F(WarehouseReportPagesTest, TheFilledByLocationPageShowsItsSheetOnTheTintedPage)
{
    auto page = OpenReport("CWarehouseReportWarehouseFeeByLocationSubDlg");
    ASSERT_TRUE(page);
    Query(*page, "/api/queryWMSLocationFee");
    page->ShowWindow(SW_SHOW);
    platform::test::ProcessEvents();
    const platform::test::Snapshot shot = platform::test::RenderWindow(page->GetSafeHwnd());
    if (const char* folder = std::getenv("TAVO_WMS_PNG_DIR"))
        (void)shot.SavePng((std::string(folder) + "/wms-report-by-location.png").c_str());
    ASSERT_EQ(shot.width, 1180);
    // The page's tint beside the bar, and the sheet's titles and grid drawn on it.
    EXPECT_LT(shot.CountDifferent(CRect(800, 0, 1080, 38), RGB(245, 245, 240)), 280 * 38 / 20);
    // Each area needs a minimum of pixels unlike the tint: 500 in the strip with the titles and
    // 5000 where the grid lies. The strip beside the bar above is the opposite case, with at most
    // a twentieth of its 10640 pixels, 532, as the limit.
    EXPECT_GT(shot.CountDifferent(CRect(0, 40, 1180, 124), RGB(245, 245, 240)), 500);
    EXPECT_GT(shot.CountDifferent(CRect(20, 124, 1160, 600), RGB(245, 245, 240)), 5000);
    page->DestroyWindow();
}

// Follows the page through a list longer than one answer, from the offsets it asks for to the
// order of the rows in the grid.
TEST_F(WarehouseReportPagesTest, AFullChunkOfFortyRowsIsFollowedByTheNextUntilAShortOneComes)
{
    // A month of 85 stock moves: two full chunks of 40 and the 5 after them.
    const std::string path = "/api/queryWMSLogisticsFee";
    // Takes over the answers for this path and honours the requested offset and row count. Offset
    // 0 gives rows 0 to 39, offset 40 gives 40 to 79, and offset 80 stops at 84 after 5 rows.
    fake.ServePath(path, [](const CAPPParamItem& params) {
        const int offset = std::atoi(params.GetChildValue("offset").c_str());
        const int rows = std::atoi(params.GetChildValue("rows").c_str());
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* items = reply.AddArray("items");
        int sent = 0;
        for (int n = offset; n < 85 && sent < rows; ++n, ++sent) {
            CAPPParamItem* item = items->AddObject("item");
            item->AddChild("id", std::to_string(9200 + n));
            // The numbers run from RK26121000 to RK26121084, so a row's place in the full list can
            // be read from its number and a lost, repeated or misplaced row shows up.
            item->AddChild("note_number", "RK2612" + std::to_string(1000 + n));
            item->AddChild("customer_name", ReportPageU8(u8"杭州恒达纺织有限公司"));
            item->AddChild("quantity", "2");
        }
        reply.AddChild("offset", std::to_string(offset));
        reply.AddChild("rows", std::to_string(sent));
        return reply.ToJson();
    });
    auto page = OpenReport("CWarehouseReportLogisticsFeeSubDlg");
    ASSERT_TRUE(page);
    page->SetItemValue(page->m_queryContainerName.GetString(), "month", "11");
    Query(*page, path);
    // Query waits for one new call, which may be just the first chunk, so the test pumps on until
    // the third has gone out and then lets the last answer settle.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return fake.CallsTo(path).size() >= 3; }, 10000));
    EXPECT_TRUE(WaitUntilDone());
    // Each chunk asks for the same month at the next offset, and a short one ends the list.
    const std::vector<FakeCall> calls = fake.CallsTo(path);
    // Exactly three: a fourth call would mean that the short answer of 5 rows did not end the
    // list.
    ASSERT_EQ(calls.size(), 3u);
    for (size_t n = 0; n < calls.size(); ++n) {
        SCOPED_TRACE(n);
        CAPPParamItem sent;
        ASSERT_TRUE(ParseJsonText(&sent, calls[n].json.c_str(), static_cast<int>(calls[n].json.size())));
        // The offsets have to be 0, 40 and 80. They advance by the chunk size, and the month and
        // warehouse are checked each time so that later chunks do not slip into another query.
        EXPECT_EQ(sent.GetChildValue("offset"), std::to_string(40 * n));
        EXPECT_EQ(sent.GetChildValue("rows"), "40");
        EXPECT_EQ(sent.GetChildValue("month"), "11");
        EXPECT_EQ(sent.GetChildValue("warehouse_id"), "21");
    }
    CMyListCtrl* grid = Grid(*page);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->GetItemCount(), 85);
    // Every move once, in the order the service sent them.
    for (int pos = 0; pos < 85; ++pos)
        EXPECT_EQ(grid->GetItemValueByName(grid->GetRowId(pos), "note_number").str(),
                  "RK2612" + std::to_string(1000 + pos))
            << pos;
    page->DestroyWindow();
}

namespace
{

int g_templateChoosers = 0;
DialogOpenArgs g_templateChooserArgs;
bool g_templateChosen = false;
std::vector<DialogOpenArgs> g_previews;

} // namespace

class WarehouseReportPreviewTest : public WarehouseReportPagesTest
{
  protected:
    void SetUp() override
    {
        WarehouseReportPagesTest::SetUp();
        // The chooser's stand-in is a plain dialog of the editors' template.
        RegisterFormTemplate(CRZMainClientSubDlg::kEditorTemplate);
        g_templateChoosers = 0;
        g_previews.clear();
        // Replaces the chooser by one whose record already holds template "8603", the id the page
        // is expected to pass on when the answer is IDOK.
        RegisterDialogCreator("CSelectPrintTempDlg",
                              [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                                  ++g_templateChoosers;
                                  g_templateChooserArgs = args;
                                  auto chooser = std::make_unique<CRecordingEditor>();
                                  chooser->m_record.SetValue("id", "8603");
                                  // The answer is queued while the dialog is being created, just
                                  // before it is run, so it meets this chooser and no earlier box.
                                  // A case without a chooser queues nothing.
                                  platform::test::PushModalAnswer(g_templateChosen ? IDOK : IDCANCEL);
                                  return chooser;
                              });
        // The preview is only recorded: what it is asked to show is the page's part.
        RegisterDialogCreator("CPrintViewDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
            // The arguments are copied before nullptr is returned. With no dialog created there is
            // nothing to run, and the test looks at the request alone.
            g_previews.push_back(args);
            return nullptr;
        });
    }
    void TearDown() override
    {
        RegisterDialogCreator("CSelectPrintTempDlg", nullptr);
        RegisterDialogCreator("CPrintViewDlg", nullptr);
        WarehouseReportPagesTest::TearDown();
    }
};

// Follows the print command to the preview with no template, one template and several templates
// for the report's print type.
TEST_F(WarehouseReportPreviewTest, PrintShowsThePreviewOfTheTemplateInUseOrTheOneChosen)
{
    // An empty string and nullptr in previewed mean different things: "" expects a preview with an
    // empty temp_id, which is the page's own layout, while nullptr expects no preview because the
    // chooser was cancelled.
    const struct {
        const char* name;
        bool multiTemplate;
        std::vector<const char*> templates;
        bool chosen;
        int choosers;
        const char* previewed; // nullptr: no preview
    } cases[] = {
        {"no template: the page's own layout", true, {}, true, 0, ""},
        {"one template", true, {"8601"}, true, 0, "8601"},
        {"several, one template at a time", false, {"8601", "8602"}, true, 0, "8601"},
        {"several offered, one chosen", true, {"8601", "8602", "8603"}, true, 1, "8603"},
        {"several offered, the chooser cancelled", true, {"8601", "8602", "8603"}, false, 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::test::ClearModalScript();
        // Templates stored by the case before are removed first, so each case sees exactly the
        // ones it lists.
        for (const char* id : {"8601", "8602", "8603"})
            theLogisticsDB.DeletePrintTemplate(id);
        for (const char* id : c.templates)
            StorePrintTemplate(id, "warehouse_report", "12");
        // Another kind's template is never offered.
        StorePrintTemplate("8700", "wms_in_order", "12");
        // With this off, two stored templates must still go straight to the preview with "8601",
        // the first one stored. With it on, the chooser appears once there is more than one to
        // choose from.
        wms.multiTemp = c.multiTemplate;
        g_templateChosen = c.chosen;
        g_templateChoosers = 0;
        g_previews.clear();
        auto page = OpenReport("CWarehouseReportLogisticsFeeSubDlg");
        ASSERT_TRUE(page);
        page->OnCommandId(0, 1998);
        EXPECT_EQ(g_templateChoosers, c.choosers);
        // The chooser's arguments are checked only when one was opened; otherwise the variable
        // would still hold those of an earlier case.
        if (c.choosers > 0) {
            EXPECT_EQ(g_templateChooserArgs.GetField("print_type"), "warehouse_report");
            EXPECT_EQ(g_templateChooserArgs.width, 320);
            EXPECT_EQ(g_templateChooserArgs.height, 240);
        }
        if (c.previewed == nullptr) {
            EXPECT_TRUE(g_previews.empty());
        } else {
            ASSERT_EQ(g_previews.size(), 1u);
            EXPECT_EQ(g_previews[0].GetField("print_type"), "warehouse_report");
            EXPECT_EQ(g_previews[0].GetField("temp_id"), c.previewed);
        }
        page->DestroyWindow();
    }
}
