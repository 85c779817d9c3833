/*
 * Configures the shared customer statement page for waybill statements: the constructor hands the
 * base class one static design that holds the layout name, the toolbar commands, the list name and
 * the server paths. The class then overrides two steps, filling the list's default columns and
 * opening the editor for a new or the current statement. The layout name and the main list name
 * are each used both in the design and in an override, so both uses must stay the same. A
 * registration object at the end of the file makes the page known under its id and key.
 */
#include "Tavo/finance/writeoff/RZFinanceShippingOrderStatementMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/statements/CustomerStatementPageDesign.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"

namespace
{

// Used twice: as the first value of the design and as the key by which BuildListColumns finds the
// column definitions.
constexpr const char* kWaybillStatementLayout = "ui_table_rz_shipping_order_statement";

// The array order is the order in which BuildListColumns adds the columns, so moving a name here
// moves its column in the default list. Each name is looked up in the layout's table definition,
// so a new entry needs a definition there too.
const char* const kWaybillStatementColumns[] = {"begin_end_date",
                                                "statement_start_date",
                                                "statement_date",
                                                "number",
                                                "department_name",
                                                "statement_state",
                                                "customer_name",
                                                "customer_phone",
                                                "total_orders",
                                                "receivable",
                                                "v_receivable",
                                                "collect_fee",
                                                "back",
                                                "taxes",
                                                "v_taxes",
                                                "deposit",
                                                "v_deposit",
                                                "prepay",
                                                "owed",
                                                "receipt_pay",
                                                "collect",
                                                "monthly",
                                                "card",
                                                "oil_card",
                                                "increase_fee",
                                                "v_collect_fee",
                                                "rebate",
                                                "v_rebate",
                                                "collection_fee",
                                                "decrease_fee",
                                                "pay_limit_date",
                                                "bad_debt",
                                                "verifier",
                                                "is_closed",
                                                "closed_name",
                                                "closed_date",
                                                "closed_remark",
                                                "tax_rate",
                                                "tax_value",
                                                "is_taxes_closed",
                                                "taxes_closed_name",
                                                "taxes_closed_date",
                                                "taxes_closed_remark",
                                                "sub_rebate",
                                                "remark",
                                                "op_name",
                                                "op",
                                                "created_time"};

// Pairs each path id with the server address for this kind of statement. The entries are matched
// by id, so a wrong pairing would send one action to the address of another.
const ApiPathDef kWaybillStatementPaths[] = {
    {kPathMainQuery, "/api/queryRZSOrderStatement"},
    {kPathInsert, "/api/insertRZSOrderStatement"},
    {kPathInvalidate, "/api/invalidRZSOrderStatement"},
    {kPathDelete, "/api/deleteRZSOrderStatement"},
    {kPathVerify, "/api/verifyRZSOrderStatement"},
    {kPathUnverify, "/api/unverifyRZSOrderStatement"},
    {kPathDone, "/api/doneRZSOrderStatement"},
    {kPathUndone, "/api/undoneRZSOrderStatement"},
    {kPathCustomerLookup, "/api/queryRZShippingOrderStatementCustomer"},
};

const CustomerStatementPageDesign& WaybillStatementDesign()
{
    // Built on the first call and kept until the program ends, so the reference handed to the base
    // class stays valid for every page instance. The values are positional and must follow the
    // member order of CustomerStatementPageDesign. In the command rows, new and batch creation
    // share one key, viewing has none, and the write-off key ends in "verification" while the
    // audit key ends in "verify"; the two are easily confused.
    static const CustomerStatementPageDesign design{
        kWaybillStatementLayout,
        "对账单列表:",
        0x20001130,
        false,
        "name",
        0x1008,
        0x800000,
        true,
        {{kCmdNew, "新建", "rz_s_order_statement_new"},
         {kCmdBatchCreate, "批创建", "rz_s_order_statement_new"},
         {kCmdView, "查看", nullptr},
         {kCmdInvalidate, "作废", "rz_s_order_statement_invalid"},
         {kCmdDelete, "删除", "rz_s_order_statement_delete"},
         {kCmdVerify, "审核", "rz_s_order_statement_verify"},
         {kCmdUnverify, "取消审核", "rz_s_order_statement_unverify"},
         {kCmdDone, "已对", "rz_s_order_statement_done"},
         {kCmdUndone, "取消已对", "rz_s_order_statement_undone"},
         {kCmdWriteOff, "核销", "rz_s_order_statement_verification"},
         {kCmdClose, "结清", "rz_s_order_statement_close"},
         {kCmdUnclose, "取消结清", "rz_s_order_statement_unclose"},
         {kCmdAddInvoice, "开票", "rz_invoice_new"},
         {kCmdInvoiceRecords, "发票记录", "rz_invoice_mg"}},
        {},
        "RZ_SHIPPING_ORDER_STATEMENT",
        CRZFinanceShippingOrderStatementMgSubDlg::kMainList,
        kWaybillStatementPaths,
        "rz_shipping_order_statement"};
    return design;
}

} // namespace

// The design comes from a function and not from a member, because the base constructor runs before
// any member of this class exists.
CRZFinanceShippingOrderStatementMgSubDlg::CRZFinanceShippingOrderStatementMgSubDlg(CWnd* pParentWnd)
    : CCustomerStatementPage(pParentWnd, WaybillStatementDesign())
{
}

void CRZFinanceShippingOrderStatementMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* table = theTableContainer.FindUITable(kWaybillStatementLayout);
    // Without a list or a known layout the method leaves the list as it is, with no message.
    if (list == nullptr || table == nullptr)
        return;
    // The result of each call is dropped, so a name that yields no column does not stop the ones
    // after it.
    for (const char* name : kWaybillStatementColumns)
        (void)AddTableItem(list, table, name);
}

void CRZFinanceShippingOrderStatementMgSubDlg::OpenStatementEditor(int mode)
{
    // Mode 1 starts a new statement, so it passes an empty id and needs no selected row. Every
    // other mode ends in the call with 3 below; a mode of 2, for example, also opens the current
    // row with 3.
    if (mode == 1) {
        OpenShippingOrderStatementDlg(1, CString());
        return;
    }
    const CControlItem* list = FindItem(kMainList);
    // The cast is needed because the pointer is held as const while GetCurrentRecord takes a
    // mutable item. A missing list gives a null row here instead of a failed call.
    const CRZTable* row = list != nullptr ? GetCurrentRecord(const_cast<CControlItem*>(list)) : nullptr;
    // With no current row nothing opens, since there is no id to pass on.
    if (row != nullptr)
        OpenShippingOrderStatementDlg(3, row->GetValue("id"));
}

// Specializes the registration variable for this page; the lambda that does the work is handed to
// its initializer. The className text is written by hand, so renaming the class does not change
// it.
template <>
const PageRegistration kPageRegistration<CRZFinanceShippingOrderStatementMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 251,
                                       .keys = "rz_s_order_statement_mg",
                                       .title = "客户对账",
                                       .className = "CRZFinanceShippingOrderStatementMgSubDlg",
                                       .tile = {.icon = 363, .iconColor = kPaletteDodgerBlueTile}};
    // The entry is static constexpr, so it outlives the lambda and may still be referred to after
    // the registration returns.
    RegisterPage<CRZFinanceShippingOrderStatementMgSubDlg>(kRow);
}};
