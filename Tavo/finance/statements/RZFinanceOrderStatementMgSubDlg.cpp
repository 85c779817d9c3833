/*
 * Puts the list of customer order statements into the program as a page and opens the statement
 * dialog from it. A fixed design, holding the table, the layout, the buttons and the service
 * paths, is handed to the base page by the constructor, so what is specific to this page is mostly
 * data. The one behaviour added here is the editor, which runs modally for a new statement or for
 * the current row. A registration object at the end ties the class to its tab and menu tile.
 */
#include "Tavo/finance/statements/RZFinanceOrderStatementMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/statements/CustomerStatementPageDesign.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

#include <memory>

namespace
{

const ApiPathDef kOrderStatementPaths[] = {
    {kPathMainQuery, "/api/queryRZOrderStatement"},   {kPathInvalidate, "/api/invalidRZOrderStatement"},
    {kPathDelete, "/api/deleteRZOrderStatement"},     {kPathVerify, "/api/verifyRZOrderStatement"},
    {kPathUnverify, "/api/unverifyRZOrderStatement"}, {kPathDone, "/api/doneRZOrderStatement"},
    {kPathUndone, "/api/undoneRZOrderStatement"},     {kPathCustomerLookup, "/api/queryRZCustomer"},
};

// The design is built on the first call and lives until the program ends, so each page instance
// gets a reference to the same object, which stays valid for the life of the page.
const CustomerStatementPageDesign& OrderStatementDesign()
{
    static const CustomerStatementPageDesign design{
        "ui_table_rz_order_statement",
        "对账单列表:",
        0x20001030,
        true,
        "customer_name",
        0x1001,
        0,
        false,
        {{kCmdNew, "新建", "rz_order_statement_new"},
         {kCmdView, "查看", nullptr},
         {kCmdInvalidate, "作废", "rz_order_statement_invalid"},
         {kCmdDelete, "删除", "rz_order_statement_delete"},
         {kCmdVerify, "审核", "rz_order_statement_verify"},
         {kCmdUnverify, "取消审核", "rz_order_statement_unverify"},
         {kCmdDone, "已对", "rz_order_statement_done"},
         {kCmdUndone, "取消已对", "rz_order_statement_undone"},
         {kCmdWriteOff, "核销", "rz_order_statement_verification"},
         {kCmdClose, "结清", "rz_order_statement_close"},
         {kCmdUnclose, "取消结清", "rz_order_statement_unclose"}},
        {},
        "RZ_ORDER_STATEMENT",
        CRZFinanceOrderStatementMgSubDlg::kMainList,
        kOrderStatementPaths,
        "rz_order_statement"};
    return design;
}

} // namespace

CRZFinanceOrderStatementMgSubDlg::CRZFinanceOrderStatementMgSubDlg(CWnd* pParentWnd)
    : CCustomerStatementPage(pParentWnd, OrderStatementDesign())
{
}

// Mode 1 opens an empty statement; any other value opens the current row by its id, and does
// nothing when no row is current.
void CRZFinanceOrderStatementMgSubDlg::OpenStatementEditor(int mode)
{
    DialogOpenArgs args = FittedOpenArgs(*this, 1200, 700);
    if (mode == 1) {
        args.newRecord = true;
    } else {
        const CRZTable* row = GetCurrentRecord(FindItem(kMainList));
        if (row == nullptr)
            return;
        args.SetField("id", row->GetValue("id"));
    }
    std::unique_ptr<CMyDialog> editor = CreateDialogByName("CRZFinanceOrderStatementDlg", args);
    if (!editor)
        return;
    // The owner has to be set before DoModal, because the dialog does all its work inside that
    // call.
    editor->m_ownerPage = this;
    (void)editor->DoModal();
    // A window still alive after the modal loop is destroyed while the dialog object exists,
    // before the smart pointer deletes it.
    if (editor->GetSafeHwnd())
        editor->DestroyWindow();
}

template <>
const PageRegistration kPageRegistration<CRZFinanceOrderStatementMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 135,
                                       .keys = "rz_order_statement_mg",
                                       .title = "客户对账",
                                       .className = "CRZFinanceOrderStatementMgSubDlg",
                                       .tile = {.icon = 363, .iconColor = kPaletteDodgerBlueTile}};
    RegisterPage<CRZFinanceOrderStatementMgSubDlg>(kRow);
}};
