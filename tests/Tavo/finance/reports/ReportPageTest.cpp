// The report pages against the fake service: each page's query on its path with its bar, its
// sheet titles and look; the sheet's period moving only with an answered query; the A4 layout
// and its column fitting; the drill-downs' arguments; the report tree by rights.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/finance/statements/StatementListHarness.h"

#include "Tavo/controls/combo/MyDateTimeCtrl.h"
#include "Tavo/finance/reports/DrayageReportPages.h"
#include "Tavo/finance/reports/ProfitStatementPages.h"
#include "Tavo/finance/reports/ReportCreators.h"
#include "Tavo/finance/reports/TransferOrderReportPages.h"
#include "Tavo/finance/reports/TransportOrderReportPages.h"
#include "Tavo/finance/reports/WaybillReportPages.h"
#include "Tavo/finance/reporttree/RZFinanceStatementSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace
{

using MakeReport = std::function<std::unique_ptr<CMyDialog>(CWnd*)>;

// Hides the page type behind one signature, so that tables of cases can hold different pages. The
// page is built only when the case runs and passes its parent.
template <class Page> MakeReport ReportMaker()
{
    return [](CWnd* parent) { return std::make_unique<Page>(parent); };
}

class ReportPageTest : public StatementListTest
{
  protected:
    // The session's texts are set in UTF-8, while the sheets show GBK, so the checks on headings
    // convert the expected text first. The name and the title differ, which shows which of them a
    // page used.
    void SetUp() override
    {
        StatementListTest::SetUp();
        login->departmentName = Utf8(u8"杭州分公司");
        login->departmentTitle = Utf8(u8"杭州顺远物流杭州分公司");
    }
    // A u8 literal has the type char8_t in C++20 and does not convert to std::string. The cast
    // rereads the same bytes, so the result is UTF-8 whatever the encoding of plain literals.
    static std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }
    // The page inside the host, once its first query is answered.
    std::unique_ptr<CMyDialog> OpenReport(const MakeReport& make, const char* path)
    {
        auto page = make(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        // Three waits in turn: the request is recorded, the grid has rows, and the remaining work
        // is finished. If the path was already called earlier in the test, the first wait passes
        // at once and the row count is what holds. The helper therefore suits only queries
        // answered with at least one row.
        EXPECT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo(path).empty(); }, 10000));
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() > 0; },
            10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // A field of the last request to the path.
    std::string LastSent(const std::string& path, const char* field)
    {
        // Without a recorded call the parse is skipped and the field is looked up in an empty
        // item.
        CAPPParamItem params;
        const auto calls = fake.CallsTo(path);
        if (!calls.empty())
            (void)ParseJsonText(&params, calls.back().json.c_str(),
                                static_cast<int>(calls.back().json.size()));
        return params.GetChildValue(field);
    }
    // A missing item gives "(none)", so it cannot be confused with an item whose text is empty.
    static CString SheetText(CMyDialog& page, const char* item)
    {
        const CControlItem* found = page.FindItemIn(page.m_tableName.GetString(), item);
        return found != nullptr ? found->displayname : CString("(none)");
    }
    // Presses 查询 and waits for the answer of the query it sends, when it sends one.
    void Query(CMyDialog& page, const std::string& path)
    {
        // The result of the pump is dropped on purpose, because a query refused by the page sends
        // nothing. In that case the helper waits out the three seconds and returns, and the caller
        // compares the call counts.
        const size_t before = fake.CallsTo(path).size();
        page.OnCommandId(0, 1978);
        platform::test::PumpUntil([&] { return fake.CallsTo(path).size() > before; }, 3000);
        EXPECT_TRUE(WaitUntilDone());
    }
};

// The tinted flag drives two checks: the page's background colour and how far down the bar's first
// field sits. The bar fields are a minimum, since the test does not object to others.
struct ReportCase {
    const char* name;
    MakeReport make;
    const char* path;
    const char* listName;
    const char* printType;
    const char* sheetTitle;
    std::set<std::string> barFields;
    bool tinted;
};

TEST_F(ReportPageTest, EachReportQueriesItsPathWithItsBarAndShowsItsSheet)
{
    const ReportCase cases[] = {
        {"transfer day",
         ReportMaker<CRZTMSFinanceTransferOrderDaySubDlg>(),
         "/api/statementRZTransferOrderDay",
         "tms_transfer_order_day",
         "transfer_order_payable",
         "承运商应支运费统计表",
         {"carrier_name", "settlement_type"},
         false},
        {"transfer payable",
         ReportMaker<CRZTMSFinanceTransferOrderPayableSubDlg>(),
         "/api/statementRZTransferOrder",
         "tms_finance_transfer_order_payable",
         "transfer_order_payable",
         "承运商应支运费统计表",
         {"carrier_name", "settlement_type"},
         false},
        {"transfer unpaid",
         ReportMaker<CRZTMSFinanceTransferOrderUnpaySubDlg>(),
         "/api/statementRZTransferOrderUnpay",
         "ui_table_transfer_order_unpay_statement",
         "transfer_order_unpay",
         "客户欠付运费统计表",
         {"carrier_name", "settlement_type"},
         true},
        {"transport payable",
         ReportMaker<CRZTMSFinanceTransportOrderPayableSubDlg>(),
         "/api/statementRZTransportOrder",
         "tms_finance_transport_order_payable",
         "transport_order_payable",
         "大车运费统计表",
         {"carrier_name", "driver_name"},
         false},
        {"transport unpaid",
         ReportMaker<CRZTMSFinanceTransportOrderUnpaySubDlg>(),
         "/api/statementRZTransportOrderUnpay",
         "ui_table_transport_order_unpay_statement",
         "transport_order_unpay",
         "大车欠付运费统计表",
         {"carrier_name", "driver_name"},
         true},
        {"waybill day",
         ReportMaker<CRZTMSFinanceStatementShippingOrderDaySubDlg>(),
         "/api/statementRZSOrderDay",
         "tms_shipping_order_day",
         "",
         "客户日统计表",
         {"consignor_name", "settlement_type"},
         false},
        {"waybill fee",
         ReportMaker<CRZTMSFinanceStatementShippingOrderFeeSubDlg>(),
         "/api/statementRZSOrderFee",
         "ui_table_s_order_fee_statement",
         "shipping_order_fee_statement",
         "客户运费应收统计表",
         {"consignor_name", "settlement_type"},
         true},
        {"waybill summary",
         ReportMaker<CRZTMSFinanceStatementShippingOrderSummarySubDlg>(),
         "/api/statementRZSOrderSummary",
         "ui_table_s_order_summary_statement",
         "shipping_order_summary_statement",
         "运单汇总表",
         {"consignor_name", "settlement_type"},
         true},
        {"waybill unpaid",
         ReportMaker<CRZTMSFinanceStatementShippingOrderUnpaySubDlg>(),
         "/api/statementRZSOrderUnpay",
         "ui_table_s_order_unpay_statement",
         "shipping_order_unpay_statement",
         "客户欠付运费统计表",
         {"consignor_name", "settlement_type"},
         true},
        {"drayage order payable",
         ReportMaker<CRZTMSFinanceDrayageOrderPayableSubDlg>(),
         "/api/statementRZDrayageOrder",
         "tms_finance_drayage_order_payable",
         "drayage_order_payable",
         "短驳运费统计表",
         {"carrier_name", "driver_name", "settlement_type"},
         false},
        {"drayage order unpaid",
         ReportMaker<CRZTMSFinanceDrayageOrderUnpaySubDlg>(),
         "/api/statementRZDrayageOrderUnpay",
         "ui_table_drayage_order_unpay_statement",
         "drayage_order_unpay",
         "客户欠付运费统计表",
         {"carrier_name", "driver_name", "settlement_type"},
         true},
        {"drayage goods payable",
         ReportMaker<CRZTMSFinanceDrayageV1PayableSubDlg>(),
         "/api/statementRZDrayage",
         "tms_finance_drayage_payable",
         "drayage_payable",
         "短驳应支运费统计表",
         {"carrier_name", "driver_name"},
         false},
        {"drayage goods unpaid",
         ReportMaker<CRZTMSFinanceDrayageV1UnpaySubDlg>(),
         "/api/statementRZDrayageUnpay",
         "ui_table_drayage_unpay_statement",
         "drayage_unpay",
         "短驳应支运费统计表",
         {"carrier_name", "driver_name"},
         false},
        {"book profit",
         ReportMaker<CRZTMSFinanceStatementProfitAccountingSubDlg>(),
         "/api/statementRZAccountingProfit",
         "tms_finance_statement_profit_accounting",
         "finance_report",
         "账面利润表",
         {"department_id"},
         false},
        {"cash profit",
         ReportMaker<CRZTMSFinanceStatementProfitCashSubDlg>(),
         "/api/statementRZCashProfit",
         "tms_finance_statement_profit_cash",
         "finance_report",
         "现金利润表",
         {"department_id"},
         false},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto page = OpenReport(c.make, c.path);
        ASSERT_NE(page->GetMainListControl(), nullptr);
        EXPECT_EQ(page->m_mainListName, c.listName);
        EXPECT_EQ(page->m_printType, c.printType);
        EXPECT_EQ(SheetText(*page, "title"), c.sheetTitle);
        // The branch title is held in UTF-8 and shown in GBK, hence the conversion. Pages on
        // RZ_JOURNAL are exempt, and the heading of the cash profit statement has its own test
        // below.
        if (page->m_tableName != "RZ_JOURNAL") {
            EXPECT_EQ(SheetText(*page, "sub_title").str(),
                      platform::Utf8ToGbkString(login->departmentTitle.str()));
        }
        EXPECT_EQ(page->m_backgroundColor, c.tinted ? RGB(245, 245, 240) : RGB(250, 250, 250));
        const CControlItem* bar = page->FindItem("query_condition");
        ASSERT_NE(bar, nullptr);
        // Tinted pages place the start date 10 below the top of the bar, and the others place it
        // at the very top.
        EXPECT_EQ(bar->FindItemSz("rz_start_date")->value_rc.top, c.tinted ? 10 : 0);
        for (const std::string& field : c.barFields)
            EXPECT_NE(bar->FindItemSz(field.c_str()), nullptr) << field;
        // The sheet's dates are no query items: the bar alone is sent.
        EXPECT_FALSE(LastSent(c.path, "rz_start_date").empty());
        EXPECT_FALSE(LastSent(c.path, "rz_stop_date").empty());
        // The window goes before the next case puts its own page into the same host.
        page->DestroyWindow();
    }
}

TEST_F(ReportPageTest, TheSheetShowsAPeriodOnlyOnceAQueryForItIsAnswered)
{
    const char* path = "/api/statementRZTransferOrder";
    auto page = OpenReport(ReportMaker<CRZTMSFinanceTransferOrderPayableSubDlg>(), path);
    // The sheet and the query bar both have a field called rz_start_date. This one reads the
    // sheet's, under RZ_TRANSFER_ORDER, and not the one the user edits.
    const auto sheetDate = [&](const char* name) {
        return page->GetItemValue("RZ_TRANSFER_ORDER", name).str();
    };
    // Writes each date to the control and to its item, so the two agree whichever of them the
    // query reads. The assertions leave only the lambda, not the test.
    const auto setBar = [&](const char* start, const char* stop) {
        for (const auto& [name, text] :
             {std::pair{"rz_start_date", start}, std::pair{"rz_stop_date", stop}}) {
            auto* date = dynamic_cast<CMyDateTimeCtrl*>(page->FindItemIn("query_condition", name)->window);
            ASSERT_NE(date, nullptr);
            ASSERT_TRUE(date->SetText(text));
            page->FindItemIn("query_condition", name)->SetValue(text);
        }
    };
    // The opening date must not be empty, or the later check that it stayed the same would prove
    // little.
    const std::string opened = sheetDate("rz_start_date");
    ASSERT_FALSE(opened.empty());

    // A query the service refuses leaves the sheet as it was.
    fake.FailPath(path, FakeFault::ServiceError, 1);
    setBar("2026-11-01", "2026-11-30");
    // Query returns only after the refusal has come back, so the sheet is compared after the page
    // had its chance to react.
    Query(*page, path);
    EXPECT_EQ(sheetDate("rz_start_date"), opened);

    // An answered query moves its period onto the sheet.
    fake.ClearFailures();
    // These dates differ from the refused ones, so a sheet that took over 2026-11-01 late would be
    // noticed.
    setBar("2026-11-02", "2026-11-29");
    Query(*page, path);
    // Only the first ten characters, the date itself, are compared with the bar's day, so a time
    // after it does not matter.
    EXPECT_EQ(LastSent(path, "rz_start_date").substr(0, 10), "2026-11-02");
    EXPECT_EQ(sheetDate("rz_start_date"), "2026-11-02");
    EXPECT_EQ(sheetDate("rz_stop_date"), "2026-11-29");

    // A reversed period is refused before any request: the sheet keeps the last answered one.
    const size_t sent = fake.CallsTo(path).size();
    // The refusal opens a modal box that would block the test, so its closing is queued before the
    // query. The script is cleared afterwards in case no box took it.
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
    setBar("2026-12-20", "2026-12-01");
    Query(*page, path);
    platform::test::ClearModalScript();
    EXPECT_EQ(fake.CallsTo(path).size(), sent);
    EXPECT_EQ(sheetDate("rz_start_date"), "2026-11-02");
    page->DestroyWindow();
}

TEST_F(ReportPageTest, ThePrintLayoutIsAnA4SheetWhoseColumnsKeepTheScreensProportions)
{
    auto page = OpenReport(ReportMaker<CRZTMSFinanceTransportOrderUnpaySubDlg>(),
                           "/api/statementRZTransportOrderUnpay");
    // The sizes are A4 in tenths of a millimetre. The grid's bottom is listed for each orientation
    // because its distance from the paper's edge differs: 154 in portrait and 124 in landscape.
    struct Case {
        int landscape;
        int width;
        int height;
        int gridBottom;
    };
    for (const Case& c : {Case{0, 2100, 2970, 2816}, Case{1, 2970, 2100, 1976}}) {
        SCOPED_TRACE(c.landscape);
        // The layout comes back as a raw pointer that the test takes over. A null owner shows that
        // it hangs under no other item.
        std::unique_ptr<CControlItem> root(page->BuildPrintLayout("", c.landscape));
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->name, "RZ_TRANSPORT_ORDER_UNPAY_STATEMENT");
        EXPECT_EQ(root->value_rc, CRect(0, 0, c.width, c.height));
        EXPECT_EQ(root->owner, nullptr);
        EXPECT_EQ(root->FindItemSz("title")->displayname, "大车欠付运费统计表");
        EXPECT_EQ(root->FindItemSz("rz_start_date")->value_rc, CRect(300, 225, 600, 295));
        const CControlItem* grid = root->FindItemSz("ui_table_transport_order_unpay_statement");
        ASSERT_NE(grid, nullptr);
        // The grid starts at 295, where the row of dates ends, and leaves 100 free on either side.
        EXPECT_EQ(grid->value_rc, CRect(100, 295, c.width - 100, c.gridBottom));
        ASSERT_GT(grid->GetChildCount(), 2);
        // Column positions count from the grid's own left edge, so the first starts at 0 and each
        // next one where the previous ended. The last must end at the paper's width less both
        // margins: 1900 in portrait, 2770 in landscape.
        int right = 0;
        for (const CControlItem* column : grid->GetChildren()) {
            EXPECT_EQ(column->name_rc.left, right) << column->name;
            right = column->name_rc.right;
        }
        EXPECT_EQ(right, c.width - 200);
    }
    page->DestroyWindow();
}

TEST_F(ReportPageTest, AProfitStatementQueriesOnceAndIsHeadedByTheDepartmentOfItsLastAnsweredQuery)
{
    // Set before the page opens, because the heading for all departments and the fallback for a
    // department without a title are both made from the company's name.
    login->companyName = Utf8(u8"杭州顺远物流有限公司");
    const char* path = "/api/statementRZCashProfit";
    auto page = OpenReport(ReportMaker<CRZTMSFinanceStatementProfitCashSubDlg>(), path);
    // Opening the page must send exactly one query, so a second one sent by its set-up would fail
    // here.
    EXPECT_EQ(fake.CallsTo(path).size(), 1U);
    CMyListCtrl* grid = page->GetMainListControl();
    ASSERT_NE(grid, nullptr);
    // The four columns of the statement and no row-number column of the framework's.
    std::vector<std::string> columns;
    // Columns without a name are skipped, so the comparison covers the named ones in their order.
    for (int i = 0; i < grid->GetColumnCount(); ++i)
        if (const CString name = grid->GetColumnName(i); !name.IsEmpty())
            columns.push_back(name.str());
    EXPECT_EQ(columns,
              (std::vector<std::string>{"sequence", "accounting_item_name", "amount", "number_of_bill"}));
    EXPECT_EQ(grid->GetItemCount(), 7);
    CControlItem* department = page->FindItemIn("query_condition", "department_id");
    ASSERT_NE(department, nullptr);
    // Department 12 with a title is headed by that title, and department 0 by the company's name.
    // Department 12 with an empty title gets the company's name followed by the department's. A
    // null session title leaves the session as it was.
    struct Case {
        const char* name;
        const char* department;
        std::string title; // UTF-8
        const char* sessionTitle;
    };
    const Case cases[] = {
        {"one department", "12", Utf8(u8"杭州顺远物流杭州分公司"), nullptr},
        {"all departments", "0", Utf8(u8"杭州顺远物流有限公司"), nullptr},
        {"a department without a title", "12", Utf8(u8"杭州顺远物流有限公司杭州分公司"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The change stays in the session for the cases after it, which is why the case with the
        // empty title comes last.
        if (c.sessionTitle != nullptr)
            login->departmentTitle = c.sessionTitle;
        // Both the shown value and the stored one are set, so the combo and the item agree when
        // the query is built.
        department->ShowValue(c.department);
        department->SetValue(c.department);
        // The combo alone changes nothing on the sheet; an answered query does.
        const CString before = SheetText(*page, "sub_title");
        EXPECT_EQ(SheetText(*page, "sub_title"), before);
        Query(*page, path);
        EXPECT_EQ(SheetText(*page, "sub_title").str(), platform::Utf8ToGbkString(c.title));
        // The printed sheet must carry the heading now on the screen, which shows that it is laid
        // out from the last answered query.
        std::unique_ptr<CControlItem> printed(page->BuildPrintLayout("finance_report", 0));
        EXPECT_EQ(printed->FindItemSz("sub_title")->displayname, SheetText(*page, "sub_title"));
        EXPECT_EQ(printed->FindItemSz(page->m_mainListName.GetString())->row_height, 70);
    }
    page->DestroyWindow();
}

TEST(ReportPageKit, FittedColumnsKeepTheirProportionsAndAGridWithoutWidthKeepsItsOwn)
{
    // Widths 40, 100 and 60 add up to 200 and double in a grid of 400. Three equal columns in 1000
    // get 333 each, and the last takes the remaining 1 as well. When all widths are zero there is
    // no proportion to scale by, so they stay zero.
    struct Case {
        const char* name;
        std::vector<int> widths;
        int gridWidth;
        std::vector<int> fitted;
    };
    const Case cases[] = {
        {"doubled", {40, 100, 60}, 400, {80, 200, 120}},
        {"the last takes the rest", {100, 100, 100}, 1000, {333, 333, 334}},
        {"no width at all", {0, 0}, 500, {0, 0}},
        {"one column", {75}, 1900, {1900}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CControlItem grid;
        // The grid starts at 100 and not at 0, so fitting to its right edge in place of its width
        // would give wrong numbers.
        grid.value_rc.SetRect(100, 0, 100 + c.gridWidth, 10);
        for (int width : c.widths) {
            auto* column = new CControlItem;
            column->name_rc.SetRect(0, 0, width, 0);
            ASSERT_TRUE(grid.AddChild(column));
        }
        ReportPageKit::FitColumnsToWidth(grid);
        for (size_t i = 0; i < c.fitted.size(); ++i)
            EXPECT_EQ(grid.GetChild(static_cast<int>(i))->name_rc.Width(), c.fitted[i]) << i;
    }
}

// The order profits print their fee columns under two heads: the fee columns share the width,
// and each head spans its own.
TEST(ReportPageKit, FeeColumnsUnderAHeadFillThePrintedWidthAndTheHeadSpansThem)
{
    CControlItem grid;
    grid.value_rc.SetRect(100, 295, 700, 2816);
    // Returns the new column so that others can be added under it, which is how the head gets its
    // fee columns.
    const auto add = [](CControlItem& parent, const char* name, int width) {
        auto* column = new CControlItem;
        column->name = name;
        column->name_rc.SetRect(0, 0, width, 0);
        EXPECT_TRUE(parent.AddChild(column));
        return column;
    };
    add(grid, "seq", 40);
    // The head's own width of 80 takes no part in the fitting. Only the leaves count: 40 + 100 +
    // 100 + 60 = 300, which doubles to fill 600.
    CControlItem* income = add(grid, "in", 80);
    add(*income, "freight", 100);
    add(*income, "pickup_fee", 100);
    add(grid, "profit", 60);
    ReportPageKit::FitColumnsToWidth(grid);

    // 40 : 100 : 100 : 60 over 600.
    const std::vector<std::pair<int, int>> leaves = {{0, 80}, {80, 280}, {280, 480}, {480, 600}};
    // The leaves are listed in printing order, with the two under the head between the plain
    // columns, so that they can be checked as one unbroken row.
    const CControlItem* shown[] = {grid.GetChild(0), income->GetChild(0), income->GetChild(1),
                                   grid.GetChild(2)};
    for (size_t i = 0; i < leaves.size(); ++i) {
        EXPECT_EQ(shown[i]->name_rc.left, leaves[i].first) << shown[i]->name.str();
        EXPECT_EQ(shown[i]->name_rc.right, leaves[i].second) << shown[i]->name.str();
    }
    // The head starts with its first fee column at 80 and ends with its last at 480.
    EXPECT_EQ(income->name_rc.left, 80);
    EXPECT_EQ(income->name_rc.right, 480);
}

TEST(ReportPageKit, AShortWindowGivesAnEmptyGridNotAnInvertedOne)
{
    // The first result is 68 less than 620 - 136. With a height of 180 only 44 is left below 136,
    // and with 100 the difference is already negative. Both must give 0, since a negative height
    // would turn the grid's rectangle upside down.
    EXPECT_EQ(ReportPageKit::GridRowsHeight(620, 0, 136), 416);
    EXPECT_EQ(ReportPageKit::GridRowsHeight(180, 0, 136), 0);
    EXPECT_EQ(ReportPageKit::GridRowsHeight(100, 0, 136), 0);
}

// The row text is looked for among the carriers, drivers and consignors, so one field serves all
// the reports. The byRowDate flag tells whether the period starts on the row's own date or on the
// bar's start date.
struct ReportDrillCase {
    const char* name;
    MakeReport make;
    const char* path;
    const char* rowText;
    const char* dialog;
    int mode;
    bool byRowDate;
    std::vector<std::string> fields;
};

TEST_F(ReportPageTest, ARowOpensTheDocumentsBehindItWithItsPartyAndPeriod)
{
    // Openings of these dialogs are noted in the opened list with their arguments, which the
    // checks below read.
    RecordDialogs(
        {"CRZTMSTransferOrderListDlg", "CRZTMSTransportOrderListDlg", "CRZTMSShippingOrderListDlg"});
    const ReportDrillCase cases[] = {
        {"waybill day: the consignor on the row's day",
         ReportMaker<CRZTMSFinanceStatementShippingOrderDaySubDlg>(),
         "/api/statementRZSOrderDay",
         "浙江新和成贸易有限公司",
         "CRZTMSShippingOrderListDlg",
         0,
         true,
         {"consignor_name"}},
        {"waybill unpaid: the consignor over the bar's period",
         ReportMaker<CRZTMSFinanceStatementShippingOrderUnpaySubDlg>(),
         "/api/statementRZSOrderUnpay",
         "宁波舜宇光电科技",
         "CRZTMSShippingOrderListDlg",
         1,
         false,
         {"consignor_name"}},
        {"transfer day: the row's day",
         ReportMaker<CRZTMSFinanceTransferOrderDaySubDlg>(),
         "/api/statementRZTransferOrderDay",
         "德邦物流萧山站",
         "CRZTMSTransferOrderListDlg",
         0,
         true,
         {"carrier_name"}},
        {"transfer unpaid: the bar's period",
         ReportMaker<CRZTMSFinanceTransferOrderUnpaySubDlg>(),
         "/api/statementRZTransferOrderUnpay",
         "德邦物流萧山站",
         "CRZTMSTransferOrderListDlg",
         1,
         false,
         {"carrier_name"}},
        {"transport payable: driver and carrier",
         ReportMaker<CRZTMSFinanceTransportOrderPayableSubDlg>(),
         "/api/statementRZTransportOrder",
         "陈海峰",
         "CRZTMSTransportOrderListDlg",
         0,
         false,
         {"driver_name", "carrier_name"}},
    };
    for (const ReportDrillCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, because exactly one opening is expected later and the list would
        // otherwise keep those of the case before.
        opened.clear();
        auto page = OpenReport(c.make, c.path);
        CMyListCtrl* grid = page->GetMainListControl();
        // Zero stands for not found, and the ASSERT after the loop relies on it. If several rows
        // match, the last one is used.
        int rowId = 0;
        // The records hold UTF-8 while the plain literals of the table are GBK, so the text is
        // converted before it is compared.
        const CString wanted(platform::GbkToUtf8String(c.rowText).c_str());
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
            if (record->GetValue("carrier_name") == wanted || record->GetValue("driver_name") == wanted ||
                record->GetValue("consignor_name") == wanted)
                rowId = grid->GetRowId(pos);
        }
        ASSERT_NE(rowId, 0);
        // Without a current row nothing opens.
        grid->SetCurSel(-1);
        const int gridId =
            page->FindItemIn(page->m_tableName.GetString(), page->m_mainListName.GetString())->id;
        page->OnListActivate(29, gridId);
        EXPECT_TRUE(opened.empty());
        // Selection works by position while rowId is an id, so the id is turned back into its
        // position first.
        grid->SetCurSel(grid->GetRowIndex(rowId));
        // The dialog really opens and is modal, so its cancelling must be queued before the row is
        // activated.
        platform::test::PushModalAction(
            [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL); });
        page->OnListActivate(29, gridId);
        platform::test::ClearModalScript();
        ASSERT_EQ(opened.size(), 1U);
        const DialogOpenArgs& args = opened.front().args;
        EXPECT_EQ(opened.front().name, c.dialog);
        EXPECT_EQ(args.mode, c.mode);
        const CRZTable* row = grid->GetItemData(rowId);
        for (const std::string& field : c.fields)
            EXPECT_EQ(args.GetField(field.c_str()), row->GetValue(field.c_str())) << field;
        const CString start = args.GetField("rz_start_date");
        // A day report opens the documents of the row's day, and a period report those from the
        // bar's start. The stop date is only required to be filled.
        if (c.byRowDate)
            EXPECT_EQ(start, row->GetValue("date"));
        else
            EXPECT_EQ(start, page->GetItemValue("query_condition", "rz_start_date"));
        EXPECT_EQ(args.GetField("rz_stop_date").IsEmpty(), false);
        page->DestroyWindow();
    }
}

} // namespace

namespace
{

// Adds the report tree to the page fixture. The creators are registered in SetUp because the tree
// opens its reports by class, and a test may open a tree at once.
class ReportTreeTest : public ReportPageTest
{
  protected:
    void SetUp() override
    {
        ReportPageTest::SetUp();
        RegisterReportCreators();
    }
    // The tree with its first report opened, its queries on their way.
    std::unique_ptr<CRZFinanceStatementSubDlg> MakeTree(std::initializer_list<const char*> rights)
    {
        // The rights are granted before the tree is created, because its nodes are built from them
        // at that point. Grants add up within a test, so a test that opens several trees removes
        // the earlier ones itself.
        for (const char* right : rights)
            tms.Grant(right);
        auto tree = std::make_unique<CRZFinanceStatementSubDlg>(&host);
        EXPECT_TRUE(tree->Create(CRZMainClientSubDlg::kTemplate, &host));
        tree->MoveWindow(0, 0, 1190, 630);
        return tree;
    }
    // The same once the first report's answers are in.
    std::unique_ptr<CRZFinanceStatementSubDlg> OpenTree(std::initializer_list<const char*> rights)
    {
        auto tree = MakeTree(rights);
        EXPECT_TRUE(WaitUntilDone());
        return tree;
    }
    // Every node as "root" or "root/leaf", in tree order.
    static std::vector<std::string> Nodes(CRZFinanceStatementSubDlg& tree)
    {
        // Walks two levels only, the groups and their leaves. A deeper node would not be listed.
        std::vector<std::string> nodes;
        CTreeCtrl& control = tree.Host().Tree();
        for (HTREEITEM root = control.GetRootItem(); root != nullptr;
             root = control.GetNextSiblingItem(root)) {
            const std::string group = control.GetItemText(root).str();
            nodes.push_back(group);
            for (HTREEITEM leaf = control.GetChildItem(root); leaf != nullptr;
                 leaf = control.GetNextSiblingItem(leaf))
                nodes.push_back(group + "/" + control.GetItemText(leaf).str());
        }
        return nodes;
    }
};

TEST_F(ReportTreeTest, TheTreeOffersWhatTheRightsAllowAndOpensTheFirstReport)
{
    {
        SCOPED_TRACE("a group without reports");
        auto tree = OpenTree({"tms_finance_statement"});
        EXPECT_EQ(Nodes(*tree), std::vector<std::string>{"运输管理"});
        EXPECT_EQ(tree->Host().Page(), nullptr);
        tree->DestroyWindow();
    }
    // Drops the right granted in the block above, so that the second tree is built from its own
    // list alone.
    tms.rights.RemoveChildren("item");
    {
        SCOPED_TRACE("two groups");
        auto tree = OpenTree({"tms_finance_statement", "transfer_order_statement",
                              "transport_order_unpay_statement", "tms_cash_profit_statement"});
        const std::vector<std::string> expected = {"运输管理", "运输管理/中转应付统计",
                                                   "运输管理/大车未付统计", "利润表", "利润表/现金利润表"};
        EXPECT_EQ(Nodes(*tree), expected);
        // A dynamic_cast of a null page also gives null, so this one check covers both a missing
        // page and one of the wrong type.
        EXPECT_NE(dynamic_cast<CRZTMSFinanceTransferOrderPayableSubDlg*>(tree->Host().Page()), nullptr);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return !fake.CallsTo("/api/statementRZTransferOrder").empty(); }, 5000));
        // A group opens nothing and leaves the report shown; another leaf makes a fresh page.
        CTreeCtrl& control = tree->Host().Tree();
        CMyDialog* first = tree->Host().Page();
        // The group is selected first and the page pointer compared, since the same address shows
        // that the report was kept and not rebuilt.
        control.SelectItem(control.GetRootItem());
        platform::test::ProcessEvents();
        EXPECT_EQ(tree->Host().Page(), first);
        // The first child of the first group is the payable report already shown, so its next
        // sibling is the unpaid transport report.
        control.SelectItem(control.GetNextSiblingItem(control.GetChildItem(control.GetRootItem())));
        platform::test::ProcessEvents();
        EXPECT_NE(dynamic_cast<CRZTMSFinanceTransportOrderUnpaySubDlg*>(tree->Host().Page()), nullptr);
        tree->DestroyWindow();
        EXPECT_EQ(tree->Host().Page(), nullptr);
    }
}

TEST_F(ReportTreeTest, TheDrayageLeavesOpenThePerGoodsPagesForHoldersOfTheirRights)
{
    struct Case {
        std::vector<const char*> rights;
        const char* caption;
        const char* reportClass;
    };
    // Holding drayage_statement besides drayage_order_statement moves the same caption from the
    // order page to the per-goods page. The last two captions need no right to be given a class,
    // because the answer depends on the caption alone there.
    const Case cases[] = {
        {{"drayage_order_statement"}, "短驳应付统计", "CRZTMSFinanceDrayageOrderPayableSubDlg"},
        {{"drayage_order_statement", "drayage_statement"},
         "短驳应付统计",
         "CRZTMSFinanceDrayageV1PayableSubDlg"},
        {{"drayage_order_unpay_statement"}, "短驳未付统计", "CRZTMSFinanceDrayageOrderUnpaySubDlg"},
        {{"drayage_unpay_statement"}, "短驳未付统计", "CRZTMSFinanceDrayageV1UnpaySubDlg"},
        {{}, "中转日统计表", "CRZTMSFinanceTransferOrderDaySubDlg"},
        {{}, "仓储客户汇总表", "CRZFinanceWMSCustomerSummaryStatementSubDlg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        tms.rights.RemoveChildren("item");
        for (const char* right : c.rights)
            tms.Grant(right);
        // The class name comes back as a C string, so its characters are compared and not its
        // address.
        EXPECT_STREQ(CRZFinanceStatementSubDlg::ReportClassOf(c.caption), c.reportClass);
    }
    EXPECT_EQ(CRZFinanceStatementSubDlg::ReportClassOf("运输管理"), nullptr);
}

} // namespace

#include "Tavo/finance/reports/ProfitAnalysisPages.h"
#include "Tavo/finance/reports/RZTMSFinanceShippingOrderProfitDlg.h"
#include "Tavo/finance/reporttree/RZFinanceAnalysisSubDlg.h"

namespace
{

TEST_F(ReportTreeTest, TheAnalysisTreeStartsOnTheLastRememberedEntryItsRightsAllow)
{
    // The nodes are the whole expected tree in order. A null selection means that the tree must
    // open no page at all.
    struct Case {
        const char* name;
        std::vector<const char*> rights;
        std::vector<std::string> nodes;
        const char* selected; // null: none
    };
    // The last leaf is the one expected to be selected: the monthly one with three leaves, and the
    // order one once its right adds a fourth. Without rz_finance_analysis not even the group
    // appears, whatever other right is held.
    const Case cases[] = {
        {"the finance analysis right",
         {"rz_finance_analysis", "tms_finance_analysis"},
         {"运输管理", "运输管理/运单收支利润分析", "运输管理/客户利润分析", "运输管理/客户利润月度分析"},
         "客户利润月度分析"},
        {"every right",
         {"rz_finance_analysis", "tms_sorder_profit_analysis", "tms_customer_profit_analysis",
          "tms_order_profit_analysis", "tms_finance_analysis"},
         {"运输管理", "运输管理/运单收支利润分析", "运输管理/客户利润分析", "运输管理/客户利润月度分析",
          "运输管理/订单收支利润分析"},
         "订单收支利润分析"},
        {"no report right", {"rz_finance_analysis"}, {"运输管理"}, nullptr},
        {"no tree right", {"tms_finance_analysis"}, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tms.rights.RemoveChildren("item");
        for (const char* right : c.rights)
            tms.Grant(right);
        auto tree = std::make_unique<CRZFinanceAnalysisSubDlg>(&host);
        ASSERT_TRUE(tree->Create(CRZMainClientSubDlg::kTemplate, &host));
        EXPECT_TRUE(WaitUntilDone());
        std::vector<std::string> nodes;
        CTreeCtrl& control = tree->Host().Tree();
        // Leaves are named after nodes.front(), the first group, so this walk holds only while the
        // tree has a single group.
        for (HTREEITEM root = control.GetRootItem(); root != nullptr;
             root = control.GetNextSiblingItem(root)) {
            nodes.push_back(control.GetItemText(root).str());
            for (HTREEITEM leaf = control.GetChildItem(root); leaf != nullptr;
                 leaf = control.GetNextSiblingItem(leaf))
                nodes.push_back(nodes.front() + "/" + control.GetItemText(leaf).str());
        }
        EXPECT_EQ(nodes, c.nodes);
        if (c.selected == nullptr) {
            EXPECT_EQ(tree->Host().Page(), nullptr);
        } else {
            EXPECT_EQ(tree->Host().SelectedText(nullptr), c.selected);
            ASSERT_NE(tree->Host().Page(), nullptr);
            // The group takes the analysis away.
            control.SelectItem(control.GetRootItem());
            // Unlike in the statement tree, where a group leaves the report in place, selecting
            // the group here must leave the host without a page.
            platform::test::ProcessEvents();
            EXPECT_EQ(tree->Host().Page(), nullptr);
        }
        tree->DestroyWindow();
    }
}

TEST_F(ReportPageTest, TheWaybillProfitsAskForAMonthOnlyWhenTheRowNamesBothHalves)
{
    // One flag covers year and month together: they are sent as a pair or not at all. A row with
    // 2026 and no month must therefore send neither.
    struct Case {
        const char* name;
        const char* year;
        const char* month;
        bool month_sent;
    };
    const Case cases[] = {
        {"a customer row", "", "", false},
        {"a monthly row", "2026", "12", true},
        {"a monthly row without its month", "2026", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Calls to the path add up over the cases, so the wait below looks for one more than there
        // were before.
        const size_t before = fake.CallsTo("/api/analysisRZSOrderProfit").size();
        CRZTMSFinanceShippingOrderProfitDlg dialog(&host);
        dialog.SetDialogSize(1200, 760);
        // The record is filled before Create, because creating the dialog is what sends the query
        // built from it.
        dialog.m_record.SetValue("begin_date", "2026-12-01");
        dialog.m_record.SetValue("end_date", "2026-12-28");
        dialog.m_record.SetValue("consignor_name", "");
        dialog.m_record.SetValue("year", c.year);
        dialog.m_record.SetValue("month", c.month);
        ASSERT_TRUE(dialog.Create(CRZBaseDlg::kEmptyTemplate, &host));
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return fake.CallsTo("/api/analysisRZSOrderProfit").size() > before; }, 5000));
        // The raw JSON is searched because the test must tell a key that is missing from a key
        // sent with an empty value.
        const std::string json = fake.CallsTo("/api/analysisRZSOrderProfit").back().json;
        // The customer goes even when empty; the period is the page's.
        EXPECT_NE(json.find("\"consignor_name\":\"\""), std::string::npos) << json;
        EXPECT_NE(json.find("\"rz_start_date\":\"2026-12-01\""), std::string::npos) << json;
        EXPECT_EQ(json.find("\"month\"") != std::string::npos, c.month_sent) << json;
        EXPECT_EQ(json.find("\"year\"") != std::string::npos, c.month_sent) << json;
        EXPECT_TRUE(WaitUntilDone());
        dialog.DestroyWindow();
    }
}

TEST_F(ReportPageTest, TheMonthlyCustomerProfitsAskTheCustomerPathForMonthsAndOpenAMonthsWaybills)
{
    RecordDialogs({"CRZTMSFinanceShippingOrderProfitDlg"});
    auto page = OpenReport(ReportMaker<CRZTMSFinanceAnalysisCustomerMonthlyProfitSubDlg>(),
                           "/api/analysisCustomerProfit");
    // The rz_query_type parameter is what makes the customer path answer by month.
    EXPECT_EQ(LastSent("/api/analysisCustomerProfit", "rz_query_type"), "monthly");
    CMyListCtrl* grid = page->GetMainListControl();
    ASSERT_GT(grid->GetItemCount(), 0);
    EXPECT_NE(grid->FindColumnByName("profit_rate"), nullptr);
    // A current row is needed before the activation below, and the first will do, because the
    // expected arguments are read from that same row.
    grid->SetCurSel(0);
    const CRZTable* row = grid->GetItemData(grid->GetRowId(0));
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL); });
    page->OnListActivate(
        29, page->FindItemIn(page->m_tableName.GetString(), page->m_mainListName.GetString())->id);
    platform::test::ClearModalScript();
    ASSERT_EQ(opened.size(), 1U);
    const DialogOpenArgs& args = opened.front().args;
    EXPECT_EQ(args.GetField("consignor_name"), row->GetValue("consignor_name"));
    EXPECT_EQ(args.GetField("year"), row->GetValue("year"));
    EXPECT_EQ(args.GetField("month"), row->GetValue("month"));
    // The year and month come from the row, while the begin date still comes from the bar.
    EXPECT_EQ(args.GetField("begin_date"), page->GetItemValue("query_condition", "rz_start_date"));
    page->DestroyWindow();
}

// The order profits print a 50-high head whose income and expense fee columns share the A4
// width with the order's own columns; each head spans its fee columns.
TEST_F(ReportPageTest, TheOrderProfitsPrintEveryFeeColumnInsideTheSheetUnderItsHead)
{
    auto page =
        OpenReport(ReportMaker<CRZTMSFinanceAnalysisOrderProfitSubDlg>(), "/api/analysisRZOrderProfit");
    std::unique_ptr<CControlItem> root(page->BuildPrintLayout("", 0));
    ASSERT_NE(root, nullptr);
    const CControlItem* grid = root->FindItemSz("ui_table_order_profit");
    ASSERT_NE(grid, nullptr);
    // The first column is a plain one, so this also shows that columns without fees take the full
    // height of the head.
    EXPECT_EQ(grid->GetChild(0)->name_rc.Height(), 50);
    // This running edge passes through plain columns and fee columns alike, so a gap or an overlap
    // anywhere fails at the column where it begins.
    int right = 0;
    int heads = 0;
    for (const CControlItem* column : grid->GetChildren()) {
        if (column->GetChildren().empty()) {
            EXPECT_EQ(column->name_rc.left, right) << column->name;
            right = column->name_rc.right;
            continue;
        }
        ++heads;
        // A head must start at the running edge and does not move it. Its fee columns do, and the
        // head's right side must then meet the last of them.
        EXPECT_EQ(column->name_rc.left, right) << column->name;
        for (const CControlItem* fee : column->GetChildren()) {
            EXPECT_EQ(fee->name_rc.left, right) << column->name << "/" << fee->name;
            right = fee->name_rc.right;
        }
        EXPECT_EQ(column->name_rc.right, right) << column->name;
    }
    // Both heads must have been met, or the checks on fee columns might never have run.
    EXPECT_EQ(heads, 2);
    EXPECT_EQ(right, grid->value_rc.Width());
    page->DestroyWindow();
}

TEST_F(ReportTreeTest, AReportLeftWhileItsQueryIsOnTheWayDropsTheLateAnswer)
{
    // The payable report's answer is held back; the user has gone on to the next report by then.
    fake.ServePath("/api/statementRZTransferOrder", [](const CAPPParamItem& /*params*/) {
        return std::string(R"({"code":"0","items":[{"carrier_name":"late"}],"offset":"0","rows":"1"})");
    });
    // Held before the tree is made, because opening the first report sends this query at once.
    fake.HoldNextAnswer("/api/statementRZTransferOrder");
    // MakeTree and not OpenTree, since the latter waits for pending work, which here includes the
    // answer being held.
    auto tree =
        MakeTree({"tms_finance_statement", "transfer_order_statement", "transfer_order_unpay_statement"});
    ASSERT_NE(dynamic_cast<CRZTMSFinanceTransferOrderPayableSubDlg*>(tree->Host().Page()), nullptr);
    // The request must be out before the user moves on, otherwise there would be no late answer to
    // drop.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/statementRZTransferOrder").empty(); }, 5000));
    CTreeCtrl& control = tree->Host().Tree();
    control.SelectItem(control.GetNextSiblingItem(control.GetChildItem(control.GetRootItem())));
    platform::test::ProcessEvents();
    auto* unpaid = dynamic_cast<CRZTMSFinanceTransferOrderUnpaySubDlg*>(tree->Host().Page());
    ASSERT_NE(unpaid, nullptr);
    // Confirms that the answer is still held now that the page that asked for it has been
    // replaced.
    ASSERT_TRUE(fake.HoldsAnswers());
    fake.ReleaseAnswers();
    EXPECT_TRUE(WaitUntilDone());
    // Only the shown report's own rows: the late answer found no page to fill.
    CMyListCtrl* grid = unpaid->GetMainListControl();
    ASSERT_NE(grid, nullptr);
    // The carrier "late" occurs only in the held answer, so finding it in a row would mean that
    // the answer had reached the wrong page.
    for (int pos = 0; pos < grid->GetItemCount(); ++pos)
        EXPECT_NE(grid->GetItemData(grid->GetRowId(pos))->GetValue("carrier_name"), "late");
    tree->DestroyWindow();
}

} // namespace
