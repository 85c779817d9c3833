/*
 * Builds a read-only form of one waybill's fees and fills it by a query when the dialog opens. The
 * constructor sets the table name and query path; OnInitDialog then builds the items, runs the
 * base initialisation and sends the query under the same table name. The waybill comes from
 * m_record, which must be filled before initialisation.
 */
#include "Tavo/tms/distribution/RZTMSDistributionInfoDlg.h"

#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

constexpr const char* kDistributionInfoFields[] = {
    "number",      "r_total_fee",        "r_remark",      "r_delivery_fee",  "r_transit_fee",
    "r_freight",   "r_warehouse_in_fee", "r_loading_fee", "r_unloading_fee", "r_forklift_fee",
    "r_other_fee", "r_other_fee_remark", "r_damaged_fee"};
constexpr int kDistributionInfoRow = 32;
constexpr int kDistributionInfoLabel = 120;

} // namespace

CRZTMSDistributionInfoDlg::CRZTMSDistributionInfoDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "分流费信息";
    m_tableName = kTable;
    m_apiPaths[kPathMainQuery] = "/api/queryRZDistribution";
    m_buttonMargin[3] = 50;
}

void CRZTMSDistributionInfoDlg::BuildFeeForm()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 450);
    const int margin = m_buttonMargin[0] > 0 ? m_buttonMargin[0] : 10;
    // At width 450 and margin 10 the value part is 450 - 20 - 140 = 290; the 140 holds the 120
    // label and 20 spare.
    const int valueWidth = width - 2 * margin - 140;
    const UITableDef* table = theTableContainer.FindUITable("ui_table_rz_distribution_fee");
    CControlItem* form = FindItem(kTable);
    // A container already present under the table's name is reused, so the hidden waybill id is
    // added only along with a new one.
    if (form == nullptr) {
        form = NewFormItem(kTable, "container");
        (void)AddHiddenField(*form, "shipping_order_id", m_record.GetValue("shipping_order_id"),
                             HiddenOnReset::KeepsValue);
        AddItem(form);
    }
    AddDepartmentItem(form);
    int y = m_buttonMargin[1] > 0 ? m_buttonMargin[1] : 10;
    for (const char* name : kDistributionInfoFields) {
        auto* item = new CControlItem;
        item->name = name;
        (void)ApplyColumnDef(item, table, "edit", margin, y, kDistributionInfoLabel, valueWidth,
                             kDistributionInfoRow, true);
        // Read-only whatever enabling the framework applies.
        item->fmt |= kFmtReadOnly;
        // An item the form refuses still belongs to this loop and is deleted here; y moves on
        // either way, so the rows below keep their places.
        if (!form->AddChild(item))
            delete item;
        y += kDistributionInfoRow;
    }
    StyleFormItems(form);
    AddOkButton(true, false);
}

BOOL CRZTMSDistributionInfoDlg::OnInitDialog()
{
    BuildFeeForm();
    CRZBaseDlg::OnInitDialog();
    CAPPParamItem params;
    // An id that fails the check is left out of the request instead of being sent as an empty
    // condition.
    for (const char* key : {"department_id", "shipping_order_id"}) {
        const CString value = m_record.GetValue(key);
        if (IsPositiveIntString(value.str()))
            params.AddChild(key, value.str());
    }
    ResetItemStates();
    (void)SendQuery(m_apiPaths[kPathMainQuery], kTable, &params, 0, 1, kFlagQuiet);
    return TRUE;
}

void CRZTMSDistributionInfoDlg::AddQueryType(CAPPParamItem* params)
{
    // An empty waybill id leaves the params as they came.
    if (params != nullptr && !m_record.GetValue("shipping_order_id").IsEmpty())
        params->SetChildValue("shipping_order_id", m_record.GetValue("shipping_order_id").str());
}
