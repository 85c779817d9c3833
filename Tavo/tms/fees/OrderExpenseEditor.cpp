// The order expense editors' common flow: opening, 新建, one save at a time and the id a first
// insert brings back.

#include "Tavo/tms/fees/OrderExpenseEditor.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/RecordPaths.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <vector>

COrderExpenseEditor::COrderExpenseEditor(CWnd* pParentWnd, const OrderExpenseKind& kind)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd), m_kind(kind)
{
    m_captionText = "订单支出信息";
    m_tableName = kind.expenseTable;
    TakeRecordPaths(*this,
                    {.query = kind.expenseQuery, .insert = kind.expenseInsert, .update = kind.expenseUpdate});
    m_buttonMargin[3] = 50;
}

BOOL COrderExpenseEditor::OnInitDialog()
{
    BuildLayout();
    ++m_changeLock;
    CRZBaseDlg::OnInitDialog();
    --m_changeLock;
    if (m_editNew) {
        OnNew(0, kCmdNew);
    } else if (IsPositiveIntString(m_record.GetValue("id").str())) {
        if (CControlItem* form = FindItem(m_kind.expenseTable))
            item_windows::Enable(*form, FALSE);
        CAPPParamItem params;
        params.AddChild("rz_query_type", "order");
        params.AddChild("id", m_record.GetValue("id").str());
        params.AddChild("department_id", DialogEnvironment().GetLoginDepartmentId().str());
        (void)SendQuery(m_apiPaths[kPathMainQuery], m_kind.expenseTable, &params, 0, 1, 1);
    }
    SetLookupPeriod(kLookupPeriod);
    UpdateButtons();
    return TRUE;
}

void COrderExpenseEditor::OnNew(int /*code*/, int /*id*/)
{
    m_editNew = 1;
    m_editModify = 0;
    m_record.SetValue("id", "");
    const CString orderId = m_record.GetValue("order_id");
    if (IsPositiveIntString(orderId.str())) {
        SetItemValue(m_kind.expenseTable, "order_id", orderId);
        CAPPParamItem params;
        params.AddChild("id", orderId.str());
        params.AddChild("department_id", DialogEnvironment().GetLoginDepartmentId().str());
        (void)SendQuery(m_kind.orderQuery, m_kind.orderTable, &params, 0, 1, 1);
    }
    CControlItem* form = FindItem(m_kind.expenseTable);
    if (form != nullptr)
        item_windows::Enable(*form, TRUE);
    ++m_changeLock;
    // Back to an expense the service has not seen; the order's summary keeps an id of its own.
    if (CControlItem* idItem = form != nullptr ? form->FindItemSz("id") : nullptr)
        idItem->db_type = m_kind.newIdKind;
    for (const char* name : {"id", "business_type", "supplier", "total_cost"})
        SetFieldValue(name, CString());
    --m_changeLock;
    QuerySuppliers("supplier");
    UpdateButtons();
}

bool COrderExpenseEditor::IsTotalSummand(const CControlItem& item) const
{
    const CControlItem* total = FindItemIn(m_kind.expenseTable, "r_total_fee");
    if (total == nullptr || item.type != ControlKind::Edit || item.db_type != ValueKind::Money)
        return false;
    for (const CControlItem* part : total->GetChildren())
        if (part->name == item.name)
            return true;
    return false;
}

void COrderExpenseEditor::SaveForm(int code, int id)
{
    // One save at a time: a second 保存 before the reply would insert the expense twice.
    if (!m_saveInFlight)
        CRZBaseDlg::SaveForm(code, id);
}

int COrderExpenseEditor::PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags)
{
    const int posted = CRZBaseDlg::PostSave(api, tag, params, flags);
    m_saveInFlight = posted == 0;
    UpdateButtons();
    return posted;
}

void COrderExpenseEditor::OnSaveFinished(int code, const char* tag, const char* api)
{
    m_saveInFlight = false;
    // The expense the service now keeps: its id is sent from here on, so a later save updates it.
    if (code == 0 && IsPositiveIntString(m_record.GetValue("id").str()))
        if (CControlItem* idItem = FindItemIn(m_kind.expenseTable, "id")) {
            idItem->db_type = "id";
            idItem->value = m_record.GetValue("id");
        }
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    UpdateButtons();
}

void COrderExpenseEditor::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    if (m_saveInFlight)
        EnableItemById(kCmdSave, FALSE);
}
