/*
 * Four profit reports, by waybill, order, customer and customer per month, run on the shared
 * report page. Each has a constant setup built by ProfitAnalysisSetup, which its constructor
 * passes to the base, and a BuildListColumns that adds columns by name from the list's UI table.
 * The order report further puts one column per money field under its income and expense groups.
 * Opening a row leads to the waybill, to the expenses of the order, or to the profit dialog for
 * the customer.
 */
#include "Tavo/finance/reports/ProfitAnalysisPages.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/text/StrUtil.h"

#include <memory>
#include <span>

namespace
{

// Shared by the waybill report and both customer reports, so a change to this layout reaches three
// pages. The order report has its own.
constexpr const char* kProfitWaybillLayout = "ui_table_rz_shipping_order_profit";
constexpr const char* kProfitPrintTitle = "运单收支利润分析表";

constexpr ReportBarField kWaybillProfitBar[] = {
    {ReportBarField::Own, "consignor_name", "combo", "发货单位:", 0, 70, 170, 0x1008, 128, nullptr, nullptr},
    {ReportBarField::Department, "department_id", nullptr, nullptr, 0, 50, 100, 0, 0, nullptr, nullptr},
};
constexpr ReportBarField kOrderProfitBar[] = {
    {ReportBarField::Own, "customer_name", "combo", "客户名称:", 0, 70, 170, 0x1008, 128, nullptr, "name"},
    {ReportBarField::Own, "number", "edit", "订单单号:", 0, 70, 100, 0x1000, 32, nullptr, nullptr},
    {ReportBarField::Department, "department_id", nullptr, nullptr, 0, 50, 100, 0, 0, nullptr, nullptr},
};
// No customer filter here, unlike the monthly bar below.
constexpr ReportBarField kCustomerProfitBar[] = {
    {ReportBarField::Department, "department_id", nullptr, nullptr, 0, 60, 120, 0, 0, nullptr, nullptr},
};
// The hidden field carries the fixed value "monthly". Both customer reports use the same query
// path, so this value is what marks the monthly query.
constexpr ReportBarField kCustomerMonthlyProfitBar[] = {
    {ReportBarField::Hidden, "rz_query_type", "monthly", nullptr, 0, 0, 0, 0, 0, nullptr, nullptr},
    {ReportBarField::Own, "consignor_name", "combo", "客户名称:", 0, 80, 200, 0x1008, 128, nullptr, nullptr},
    {ReportBarField::Department, "department_id", nullptr, nullptr, 0, 60, 120, 0, 0, nullptr, nullptr},
};

// Collects what differs between the four reports as arguments and fixes the rest here, such as the
// print title, the bar height and the grid format. Several neighbouring parameters are plain
// strings, so a swapped pair still compiles; keep to the order table, list, layout, path, print
// type, sheet title, date caption.
ReportPageSetup ProfitAnalysisSetup(const char* table, const char* list, const char* layout, const char* path,
                                    const char* printType, const char* sheetTitle, const char* dateCaption,
                                    int captionWidth, int dateWidth, std::span<const ReportBarField> fields,
                                    ReportNameLookup lookup)
{
    // Value-initialised, so members not assigned below start from their defaults rather than from
    // stray memory.
    ReportPageSetup setup{};
    setup.tableName = table;
    setup.listName = list;
    setup.gridLayout = layout;
    setup.queryPath = path;
    setup.printType = printType;
    setup.sheetTitle = sheetTitle;
    setup.printTitle = kProfitPrintTitle;
    setup.tinted = true;
    setup.y0 = 10;
    setup.dateCaption = dateCaption;
    setup.dateCaptionWidth = captionWidth;
    setup.dateWidth = dateWidth;
    setup.barHeight = 26;
    // A span does not own its elements. It must refer to arrays that outlive the setup, as the
    // constant bars above do.
    setup.fields = fields;
    setup.lookup = lookup;
    // Columns of the page's own, a local totals row.
    setup.gridFmt = 0x1190;
    return setup;
}

const ReportPageSetup kWaybillProfitReport =
    ProfitAnalysisSetup("RZ_SHIPPING_ORDER", "ui_table_s_order_profit", kProfitWaybillLayout,
                        "/api/analysisRZSOrderProfit", "shipping_order_profit_report", "运单收支利润分析表",
                        "受理日期:", 70, 100, kWaybillProfitBar, ReportNameLookup::Consignor);
const ReportPageSetup kOrderProfitReport =
    ProfitAnalysisSetup("RZ_ORDER", "ui_table_order_profit", "rz_order_profit", "/api/analysisRZOrderProfit",
                        "finance_order_profit", "运单收支利润分析表", "下单时间:", 70, 100, kOrderProfitBar,
                        ReportNameLookup::Customer);
const ReportPageSetup kCustomerProfitReport =
    ProfitAnalysisSetup("RZ_SHIPPING_ORDER", "ui_table_customer_profit", kProfitWaybillLayout,
                        "/api/analysisCustomerProfit", "customer_profit_report", "利润分析表",
                        "受理日期:", 80, 120, kCustomerProfitBar, ReportNameLookup::Consignor);
// Differs from the customer report above in its bar fields alone. List name and print type are the
// same, so whatever is kept under those names is common to both pages.
const ReportPageSetup kCustomerMonthlyProfitReport =
    ProfitAnalysisSetup("RZ_SHIPPING_ORDER", "ui_table_customer_profit", kProfitWaybillLayout,
                        "/api/analysisCustomerProfit", "customer_profit_report", "利润分析表",
                        "受理日期:", 80, 120, kCustomerMonthlyProfitBar, ReportNameLookup::Consignor);

// The waybill-based pages' own columns come first, then the fees and the profit they all show.
constexpr const char* kWaybillProfitColumns[] = {"accept_date", "customer_number", "number", "consignor_name",
                                                 "goods_name"};
constexpr const char* kCustomerProfitColumns[] = {"consignor_name", "total_bills", "piece", "weight",
                                                  "volume"};
constexpr const char* kCustomerMonthlyProfitColumns[] = {"consignor_name", "year",   "month", "total_bills",
                                                         "piece",          "weight", "volume"};
// Added after the own columns of the three waybill-based pages, so profit and profit_rate end up
// last in the grid.
constexpr const char* kWaybillFeeProfitColumns[] = {"actual_pickup_fee",
                                                    "actual_delivery_fee",
                                                    "actual_distribution_fee",
                                                    "cost",
                                                    "actual_transit_fee",
                                                    "actual_loading_fee",
                                                    "increase_fee",
                                                    "decrease_fee",
                                                    "damage_fee",
                                                    "rebate",
                                                    "tax_amount",
                                                    "total_fee",
                                                    "bad_debt",
                                                    "profit",
                                                    "profit_rate"};
// "in" and "out" are group columns: BuildListColumns hangs the individual fees under them, so both
// names must stay in this list.
constexpr const char* kOrderProfitColumns[] = {"po_time",    "number",          "customer_name",
                                               "order_type", "s_business_type", "in",
                                               "out",        "profit",          "profit_rate"};

// The page's columns from its UI table, in its order; a name the table lacks is skipped.
void AddProfitColumns(CMyDialog& page, CControlItem* list, std::span<const char* const> names)
{
    // The list itself names its UI table. Without a list or a known table the grid simply gets no
    // columns from here.
    const UITableDef* layout =
        list != nullptr ? theTableContainer.FindUITable(list->ui_table.GetString()) : nullptr;
    if (layout == nullptr)
        return;
    for (const char* name : names) {
        CControlItem* column = page.AddTableItem(list, layout, name);
        // The rate is shown as a percentage whatever type the UI table gives it. The null test
        // covers a name that yielded no column.
        if (column != nullptr && column->name == "profit_rate")
            column->type = "percent";
    }
}

// Every money column of the table definition, under the group column.
void AddProfitMoneyColumns(CMyDialog& page, CControlItem* group, const char* tableName)
{
    // Either may be absent: the group when the UI table lacks "in" or "out", the table when it is
    // not registered. In both cases nothing is added.
    const CControlItem* table = theTableContainer.FindTable(tableName);
    if (group == nullptr || table == nullptr)
        return;
    for (const CControlItem* column : table->GetChildren()) {
        if (column->db_type != ValueKind::Money)
            continue;
        // The copy takes its width from the caption of the source column. The filter-row flag is
        // cleared on the copy, so the table definition keeps its own.
        if (CControlItem* copy = page.AddItemFromColumn(group, column, column->name_rc.Width()))
            copy->fmt &= ~kFmtListFilterRow;
    }
}

// Opens the waybill profit dialog for the customer of the row. The dates come from the query bar
// and the customer from the row, so both customer pages share this one function.
void OpenCustomerProfit(CMyDialog& page, const CRZTable& row, bool monthly)
{
    DialogOpenArgs args;
    args.owner = &page;
    // 1200 by 760 is the wanted size; FitSizeToScreen gives the size to use on this screen.
    const CSize size = page.FitSizeToScreen(1200, 760);
    args.width = size.cx;
    args.height = size.cy;
    const CString bar = page.m_queryContainerName;
    args.SetField("begin_date", page.GetItemValue(bar.GetString(), "rz_start_date"));
    args.SetField("end_date", page.GetItemValue(bar.GetString(), "rz_stop_date"));
    args.SetField("consignor_name", row.GetValue("consignor_name"));
    // A monthly row stands for one month of the period. With a bar set from January to June and a
    // row for May, the dialog gets the whole period plus year and month 5; the plain customer page
    // sends the period alone.
    if (monthly) {
        args.SetField("year", row.GetValue("year"));
        args.SetField("month", row.GetValue("month"));
    }
    (void)OpenDialogModal("CRZTMSFinanceShippingOrderProfitDlg", args);
}

} // namespace

CRZTMSFinanceAnalysisShippingOrderProfitSubDlg::CRZTMSFinanceAnalysisShippingOrderProfitSubDlg(
    CWnd* pParentWnd)
    : CRZReportPage(pParentWnd, kWaybillProfitReport)
{
}

void CRZTMSFinanceAnalysisShippingOrderProfitSubDlg::BuildListColumns(CControlItem* list)
{
    // The order of the two calls is the order of the columns: the page's own first, then fees and
    // profit.
    AddProfitColumns(*this, list, kWaybillProfitColumns);
    AddProfitColumns(*this, list, kWaybillFeeProfitColumns);
}

void CRZTMSFinanceAnalysisShippingOrderProfitSubDlg::OpenDrillDown(const CRZTable& /*row*/)
{
    // The row's waybill, or the row itself when it names none.
    ShowShippingOrderInfo(CString());
}

CRZTMSFinanceAnalysisOrderProfitSubDlg::CRZTMSFinanceAnalysisOrderProfitSubDlg(CWnd* pParentWnd)
    : CRZReportPage(pParentWnd, kOrderProfitReport)
{
}

void CRZTMSFinanceAnalysisOrderProfitSubDlg::BuildListColumns(CControlItem* list)
{
    // Must run first, since the calls below look up the "in" and "out" groups that it creates.
    AddProfitColumns(*this, list, kOrderProfitColumns);
    // AddProfitColumns accepts a null list, but the lines below dereference it.
    if (list == nullptr)
        return;
    // Income columns come from the order fee table and expense columns from the order expense
    // table, so a money field added to either definition appears in the grid without a change
    // here.
    AddProfitMoneyColumns(*this, list->FindItemSz("in"), "RZ_ORDER_FEE");
    AddProfitMoneyColumns(*this, list->FindItemSz("out"), "RZ_ORDER_EXPENSE");
    // A 50-high head: the group captions above the fee captions.
    if (list->GetChildCount() > 0)
        list->GetChild(0)->name_rc.bottom = list->GetChild(0)->name_rc.top + 50;
}

// Lets the base build the layout and then sets the head height again for print, since the
// two-level captions need the same 50 as on screen.
CControlItem* CRZTMSFinanceAnalysisOrderProfitSubDlg::BuildPrintLayout(const CString& printType,
                                                                       int landscape)
{
    CControlItem* root = CRZReportPage::BuildPrintLayout(printType, landscape);
    // A missing root, a missing grid or a grid without columns leaves the base layout as it is.
    // The grid is found under the name of the page's main list.
    if (CControlItem* grid = root != nullptr ? root->FindItemSz(m_mainListName.GetString()) : nullptr;
        grid != nullptr && grid->GetChildCount() > 0) {
        CRect& first = grid->GetChild(0)->name_rc;
        // The head is set from 0 to 50 outright, whereas the screen list keeps its top and moves
        // only the bottom.
        first.top = 0;
        first.bottom = 50;
    }
    return root;
}

void CRZTMSFinanceAnalysisOrderProfitSubDlg::OpenDrillDown(const CRZTable& row)
{
    // Kept as text, because the dialog argument is text too; the test below only checks its form.
    const CString id = row.GetValue("id");
    // An order without an id would open an empty expense list.
    if (!IsPositiveIntString(id.str()))
        return;
    DialogOpenArgs args = FittedOpenArgs(*this, 1200, 700);
    args.SetField("id", id);
    (void)OpenDialogModal("CRZTMSOrderExpenseDlg", args);
}

CRZTMSFinanceAnalysisCustomerProfitSubDlg::CRZTMSFinanceAnalysisCustomerProfitSubDlg(CWnd* pParentWnd)
    : CRZReportPage(pParentWnd, kCustomerProfitReport)
{
}

void CRZTMSFinanceAnalysisCustomerProfitSubDlg::BuildListColumns(CControlItem* list)
{
    AddProfitColumns(*this, list, kCustomerProfitColumns);
    AddProfitColumns(*this, list, kWaybillFeeProfitColumns);
}

void CRZTMSFinanceAnalysisCustomerProfitSubDlg::OpenDrillDown(const CRZTable& row)
{
    // Without year and month: a row here covers the customer's whole period.
    OpenCustomerProfit(*this, row, false);
}

CRZTMSFinanceAnalysisCustomerMonthlyProfitSubDlg::CRZTMSFinanceAnalysisCustomerMonthlyProfitSubDlg(
    CWnd* pParentWnd)
    : CRZReportPage(pParentWnd, kCustomerMonthlyProfitReport)
{
}

void CRZTMSFinanceAnalysisCustomerMonthlyProfitSubDlg::BuildListColumns(CControlItem* list)
{
    AddProfitColumns(*this, list, kCustomerMonthlyProfitColumns);
    AddProfitColumns(*this, list, kWaybillFeeProfitColumns);
}

void CRZTMSFinanceAnalysisCustomerMonthlyProfitSubDlg::OpenDrillDown(const CRZTable& row)
{
    // The row must supply year and month, which kCustomerMonthlyProfitColumns also shows in the
    // grid.
    OpenCustomerProfit(*this, row, true);
}
