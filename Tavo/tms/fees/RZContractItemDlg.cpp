#include "Tavo/tms/fees/RZContractItemDlg.h"

#include "Tavo/schema/registry/ControlItem.h"

CRZContractItemDlg::CRZContractItemDlg(CWnd* owner) : CRZBaseDlg(kEmptyTemplate, owner)
{
}

int CRZContractItemDlg::CheckRequiredFields()
{
    if (FindItem(m_tableName) == nullptr)
        return 1;
    const CString odType = GetItemValue(m_tableName, "od_type");
    if (odType == "ltll" && GetItemValue(m_tableName, "serial").IsEmpty()) {
        ShowWarning("【零件号】不能为空!");
        return 0;
    }
    if (odType == "vehicle" && GetItemValue(m_tableName, "vehicle_type").IsEmpty()) {
        ShowWarning("【车型】不能为空!");
        return 0;
    }
    return CRZBaseDlg::CheckRequiredFields();
}

void CRZContractItemDlg::OnModify(int code, int id)
{
    CRZBaseDlg::OnModify(code, id);
    EnableOdTypeFields(GetItemValue(m_tableName, "od_type"));
}

void CRZContractItemDlg::OnItemChanged(int code, int id)
{
    const CControlItem* item = FindItemById(id);
    if (item == nullptr || (!m_editNew && !m_editModify))
        return;
    if (item->name == "od_type")
        EnableOdTypeFields(item->GetValue());
    CMyOrderDlg::OnItemChanged(code, id);
}

void CRZContractItemDlg::EnableOdTypeFields(const CString& odType)
{
    EnableItem(m_tableName, "box_type", odType == "back_box" || odType == "ocean" ? TRUE : FALSE);
    EnableItem(m_tableName, "vehicle_type", odType == "vehicle" ? TRUE : FALSE);
    EnableItem(m_tableName, "factory", odType == "ltll" ? TRUE : FALSE);
    EnableItem(m_tableName, "serial", odType == "ltll" ? TRUE : FALSE);
}
