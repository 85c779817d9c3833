#include "Tavo/print/SelectDepartmentDlg.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

#include <algorithm>

CSelectDepartmentDlg::CSelectDepartmentDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "选择部门";
    m_buttonMargin[3] = 50;
}

BOOL CSelectDepartmentDlg::OnInitDialog()
{
    UseRequestedSizeForLayout();
    const int left = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    int comboWidth = 160;
    if (2 * left + 250 < m_requestedWidth)
        comboWidth = std::min(m_requestedWidth - 2 * left - 90, 180);
    auto* combo = new CControlItem;
    combo->name = "department_name";
    combo->displayname = outlet_mode != 0 ? "网点名称:" : "部门名称:";
    combo->type = "combo";
    combo->db_type = "string";
    combo->table_name = "DEPARTMENT";
    combo->table_code_item_name = "id";
    combo->table_descr_item_name = "name";
    combo->fmt |= kFmtReadOnly | kFmtFramed;
    combo->name_rc.SetRect(left, top + 20, left + 90, top + 52);
    combo->value_rc.SetRect(left + 90, top + 20, left + 90 + comboWidth, top + 52);
    AddItem(combo);
    AddOkCancelButtons(false);
    CRZBaseDlg::OnInitDialog();
    CAPPParamItem params;
    if (m_record.GetValue("department_id").IsEmpty())
        m_record.SetValue("department_id", DialogEnvironment().GetCurrentDepartmentId());
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    if (outlet_mode != 0)
        params.AddChild("department_state", "enabled");
    SendQuery("/api/queryDepartment", "department_name", &params, 0, GetPageSize(), 1);
    RecalcLayout();
    return TRUE;
}

BOOL CSelectDepartmentDlg::ValidateForm()
{
    department_id.Empty();
    department_name.Empty();
    const CControlItem* combo = FindItem("department_name");
    if (combo == nullptr || combo->window == nullptr || combo->window->GetSafeHwnd() == nullptr)
        return TRUE;
    const auto* box = static_cast<const CMyComboBox*>(combo->window);
    const int index = box->GetCurSel();
    if (index < 0)
        return TRUE;
    department_id = box->GetItemCode(index);
    department_name = box->GetItemText(index);
    m_record.SetValue("department_id", department_id);
    m_record.SetValue("department_name", combo->GetValue());
    return TRUE;
}
