/*
 * Sets up the batch write-off of shipping orders on top of CRZFinanceBatchVefificationDlg. The
 * constructor supplies the table, the layout and the paths, and the two builders add the list's
 * columns and the filter bar. The fee columns all come from the one array kFees, used with
 * different prefixes.
 */
#include "Tavo/finance/writeoff/RZTMSFinanceShippingOrderBatchVerificationDlg.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"

namespace
{

// A name added here brings three columns: "prepay", for instance, gives prepay, n_prepay and
// v_prepay. The order here is also the order within each group.
constexpr const char* kFees[] = {"prepay",         "owed",       "receipt_pay", "collect",
                                 "monthly",        "card",       "rebate",      "insurance",
                                 "collection_fee", "tax_amount", "damaged_fee", "other_cost"};

} // namespace

CRZTMSFinanceShippingOrderBatchVerificationDlg::CRZTMSFinanceShippingOrderBatchVerificationDlg(
    CWnd* pParentWnd)
    : CRZFinanceBatchVefificationDlg(pParentWnd)
{
    m_captionText = "托运单核销";
    m_tableName = "RZ_SHIPPING_ORDER";
    m_listUITable = "ui_table_rz_shipping_order";
    m_apiPaths[kPathMainQuery] = "/api/queryRZSOrderUnpayFee";
    m_apiPaths[kPathInsert] = "/api/insertRZSOrderVerification";
    m_queryType = "fee|finance";
}

BOOL CRZTMSFinanceShippingOrderBatchVerificationDlg::OnInitDialog()
{
    CRZFinanceBatchVefificationDlg::OnInitDialog();
    QueryConsignorNameCondition();
    return TRUE;
}

void CRZTMSFinanceShippingOrderBatchVerificationDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable(m_listUITable.str());
    // Without a list or a layout no columns are added.
    if (!list || !layout)
        return;
    auto add = [&](const CString& name) { (void)AddTableItem(list, layout, name); };
    for (const char* name : {"accept_date", "number", "consignor_name", "goods_name", "settlement_type"})
        add(name);
    for (const char* fee : kFees)
        add(fee);
    for (const char* fee : kFees)
        add(CString("n_") + fee);
    add("is_rebate_paid");
    for (const char* fee : kFees)
        add(CString("v_") + fee);
    add("d_unloading_fee");
    add("d_warehouse_in_fee");
    AddCurrentFeeColumns(list, layout);
    for (const char* name :
         {"total_fee", "package_name", "piece", "weight", "volume", "receipt_require", "remark"})
        add(name);
    // Comes last because it works on the columns already added; one added after it would not be
    // pruned.
    PruneFeeKindColumns(list);
}

void CRZTMSFinanceShippingOrderBatchVerificationDlg::BuildFilterBar(int labelWidth, int fieldWidth, int x,
                                                                    int y, int height)
{
    auto* bar = new CControlItem;
    bar->type = "container";
    bar->name = m_queryContainerName;
    bar->db_type = "table";
    AddItem(bar);
    // x is the running left edge: each part moves it on by the width it used, and AddDateRange
    // returns its own.
    x += AddDateRange(bar, "受理日期从:", labelWidth, fieldWidth, x, y, height, false);
    CControlItem* consignor = bar->AddItem("consignor_name", "发货单位:", "", "string", "combo", 64);
    consignor->name_rc.SetRect(x, y, x + labelWidth, y + height);
    consignor->value_rc.SetRect(x + labelWidth, y, x + labelWidth + fieldWidth, y + height);
    x += labelWidth + fieldWidth;
    AddHiddenFeeConditions(bar);
    // The clerk filter is added only for the prepay write-off; otherwise the next field takes its
    // place.
    if (m_feeCode == kCmdBatchWriteOffPrepay) {
        CControlItem* clerk = bar->AddItem("op_name", "受理人:", "", "string", "combo", 32);
        clerk->name_rc.SetRect(x, y, x + labelWidth, y + height);
        clerk->value_rc.SetRect(x + labelWidth, y, x + labelWidth + fieldWidth, y + height);
        x += labelWidth + fieldWidth;
    }
    // If no department combo is created, x stays put and the query buttons move up without a gap.
    // Otherwise it starts with the record's department.
    if (CControlItem* department = AddDepartmentCombo(x, y, labelWidth, fieldWidth, height, FALSE, FALSE)) {
        department->value = m_record.GetValue("department_id").str();
        x += labelWidth + fieldWidth;
    }
    AddQueryButtons(x + 8, y, height);
    StyleFormItems(bar);
}
