/*
 * Describes the customer bill list to its base class, CCustomerStatementPage, through one design
 * object that holds the layout, the buttons and the service paths. Written out as code is what the
 * design does not carry: the record defaults, the columns turned into read-only edits and the
 * opening of the bill editor. The editor gets either a new-record flag or four fields of the
 * selected row, and runs modally. The registration at the end ties the page's id, tab and menu
 * tile to the class.
 */
#include "Tavo/finance/bills/RZCustomerBillMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/finance/statements/CustomerStatementPageDesign.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

#include <memory>

namespace
{

const ApiPathDef kCustomerBillPaths[] = {
    {kPathMainQuery, "/api/queryCustomerBill"},    {kPathInsert, "/api/insertCustomerBill"},
    {kPathInvalidate, "/api/invalidCustomerBill"}, {kPathDelete, "/api/deleteCustomerBill"},
    {kPathVerify, "/api/verifyCustomerBill"},      {kPathUnverify, "/api/unverifyCustomerBill"},
    {kPathDone, "/api/doneCustomerBill"},          {kPathUndone, "/api/undoneCustomerBill"},
    {kPathCustomerLookup, "/api/queryRZCustomer"},
};

// The static local is built on the first call and then shared, so page instances get the same
// design and the reference stays valid after the constructor returns.
const CustomerStatementPageDesign& CustomerBillPageDesign()
{
    // Values are matched to the design's fields by position, so one added or dropped in the middle
    // shifts the meaning of those after it.
    static const CustomerStatementPageDesign design{CRZCustomerBillMgSubDlg::kLayout,
                                                    "账单列表:",
                                                    0x20001030,
                                                    false,
                                                    "name",
                                                    0x1001,
                                                    0,
                                                    true,
                                                    {{kCmdBatchCreate, "批创建", "customer_bill_new"},
                                                     {kCmdView, "查看", nullptr},
                                                     {kCmdInvalidate, "作废", "customer_bill_invalid"},
                                                     {kCmdDelete, "删除", "customer_bill_delete"},
                                                     {kCmdVerify, "审核", "customer_bill_verify"},
                                                     {kCmdUnverify, "取消审核", "customer_bill_unverify"},
                                                     {kCmdDone, "已对", "customer_bill_done"},
                                                     {kCmdUndone, "取消已对", "customer_bill_undone"},
                                                     {kCmdWriteOff, "核销", "customer_bill_verification"},
                                                     {kCmdClose, "结清", "customer_bill_close"},
                                                     {kCmdUnclose, "取消结清", "customer_bill_unclose"},
                                                     {kCmdFilters, "筛选器", nullptr}},
                                                    {"order_name", "order_number"},
                                                    "RZ_CUSTOMER_BILL",
                                                    CRZCustomerBillMgSubDlg::kMainList,
                                                    kCustomerBillPaths,
                                                    "rz_customer_bill",
                                                    true};
    return design;
}

} // namespace

// The base takes the design first; the defaults follow in the body because m_record is inherited
// and exists only once the base is built.
CRZCustomerBillMgSubDlg::CRZCustomerBillMgSubDlg(CWnd* pParentWnd)
    : CCustomerStatementPage(pParentWnd, CustomerBillPageDesign())
{
    // Batch creation's business type and its format when the batch dialog names none.
    m_record.SetValue("bt", "W");
    m_record.SetValue("bill_fmt", "OL");
}

// Columns the list lacks are skipped. The read-only flag is added with |=, so format bits already
// set survive and the edit type does not open names or totals to typing.
void CRZCustomerBillMgSubDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr)
        return;
    for (const char* name :
         {"customer_name", "customer_code", "customer_short", "total_fee", "v_total_fee"}) {
        if (CControlItem* column = list->FindItemSz(name)) {
            column->type = "edit";
            column->fmt |= kFmtReadOnly;
        }
    }
}

// Mode 1 opens the editor on a new record; other values open the current row and do nothing when
// there is none.
void CRZCustomerBillMgSubDlg::OpenStatementEditor(int mode)
{
    DialogOpenArgs args = FittedOpenArgs(*this, 1400, 900);
    if (mode == 1) {
        args.newRecord = true;
    } else {
        const CRZTable* row = GetCurrentRecord(FindItem(kMainList));
        if (row == nullptr)
            return;
        for (const char* field : {"bill_fmt", "bt", "department_id", "id"})
            args.SetField(field, row->GetValue(field));
    }
    // The editor is made by class name, so this page needs no header of it; a null result ends the
    // call quietly.
    std::unique_ptr<CMyDialog> editor = CreateDialogByName("CRZCustomerBillDlg", args);
    if (!editor)
        return;
    // Set before DoModal, since that call does not return until the editor has finished.
    editor->m_ownerPage = this;
    (void)editor->DoModal();
    // A window that outlives the modal loop is destroyed while the editor object still exists; the
    // unique_ptr deletes the object at the end of the scope.
    if (editor->GetSafeHwnd())
        editor->DestroyWindow();
}

template <>
const PageRegistration kPageRegistration<CRZCustomerBillMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 176,
                                       .keys = "customer_bill_mg",
                                       .title = "客户账单",
                                       .width = 100,
                                       .className = "CRZCustomerBillMgSubDlg",
                                       .tile = {.icon = 363, .iconColor = kPaletteDodgerBlueTile}};
    // kRow is static, so the reference passed on stays valid after the lambda ends. className is
    // plain text and has to follow a rename of the class by hand.
    RegisterPage<CRZCustomerBillMgSubDlg>(kRow);
}};
