/*
 * Sets up the shared batch write-off dialog for expense claims. The constructor stores the
 * endpoints, table and layout names in base-class members, and BuildListColumns and BuildFilterBar
 * take the list layout and the container name from such members. OnInitDialog lets the base class
 * finish its set-up before it asks for the claimant choices.
 */
#include "Tavo/finance/writeoff/RZFinanceDispatchExpenseBatchVerificationDlg.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"

namespace
{

constexpr int kClaimantLookupSlot = 32;
constexpr UINT kExpenseCaptionAlign = kAlignRight;

} // namespace

CRZFinanceDispatchExpenseBatchVerificationDlg::CRZFinanceDispatchExpenseBatchVerificationDlg(CWnd* pParentWnd)
    : CRZFinanceBatchVefificationDlg(pParentWnd)
{
    m_apiPaths[kPathMainQuery] = "/api/queryExpenseUnpay";
    m_apiPaths[kPathInsert] = "/api/verificationExpense";
    m_queryType = "order";
    m_tableName = "DISPATCH_EXPENSE";
    m_listUITable = "ui_table_dispatch_expense";
    m_captionText = "费用报销核销";
    m_apiPaths[kClaimantLookupSlot] = "/api/queryExpenseClaimant";
}

BOOL CRZFinanceDispatchExpenseBatchVerificationDlg::OnInitDialog()
{
    CRZFinanceBatchVefificationDlg::OnInitDialog();
    QueryClaimantCondition("claimant");
    return TRUE;
}

void CRZFinanceDispatchExpenseBatchVerificationDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable(m_listUITable.str());
    if (list && layout) {
        for (const char* name : {"op_date", "o_number", "claimant", "fee_name", "price", "amount", "remark"})
            (void)AddTableItem(list, layout, name);
    }
    PruneFeeKindColumns(list);
}

void CRZFinanceDispatchExpenseBatchVerificationDlg::BuildFilterBar(int labelWidth, int fieldWidth, int x,
                                                                   int y, int height)
{
    auto* bar = new CControlItem;
    bar->type = "container";
    bar->name = m_queryContainerName;
    bar->db_type = "table";
    AddItem(bar);
    // The returned value is added to x as the width the date range took up, so the claimant
    // caption starts 8 pixels after it.
    x += AddDateRange(bar, "发生时间从:", labelWidth, fieldWidth, x, y, height, false) + 8;
    CControlItem* claimant = bar->AddItem("claimant", "报销人:", "", "string", "combo", 64);
    claimant->table_descr_item_name = "name";
    claimant->fmt |= kFmtFramed;
    claimant->namealign = kExpenseCaptionAlign;
    claimant->name_rc.SetRect(x, y, x + labelWidth, y + height);
    // The value is 40 wider than a plain field. The step of x below has to include the same 40, or
    // the query buttons would be placed over the end of the claimant combo.
    claimant->value_rc.SetRect(x + labelWidth, y, x + labelWidth + fieldWidth + 40, y + height);
    x += labelWidth + fieldWidth + 40;
    AddHiddenFeeConditions(bar);
    AddQueryButtons(x + 8, y, height);
    StyleFormItems(bar);
}
