#include "Tavo/print/SelectExpressCompanyDlg.h"

#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"

CSelectExpressCompanyDlg::CSelectExpressCompanyDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "选择快递公司";
    m_buttonMargin[1] = 50;
    m_buttonMargin[3] = 60;
}

BOOL CSelectExpressCompanyDlg::OnInitDialog()
{
    UseRequestedSizeForLayout();
    const int left = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    auto* combo = new CControlItem;
    combo->name = "express";
    combo->displayname = "快递公司:";
    combo->type = "combo";
    combo->db_type = "string";
    combo->fmt |= kFmtFramed | kFmtReadOnly;
    combo->namealign = kAlignRight;
    combo->name_rc.SetRect(left, top, left + 70, top + 32);
    combo->value_rc.SetRect(left + 70, top, m_requestedWidth - left - 20, top + 32);
    auto* entry = new CControlItem;
    entry->name = "SF";
    entry->displayname = "顺丰";
    combo->AddChild(entry);
    AddItem(combo);
    AddOkCancelButtons(true);
    return CRZBaseDlg::OnInitDialog();
}

BOOL CSelectExpressCompanyDlg::ValidateForm()
{
    const CControlItem* combo = FindItem("express");
    if (combo == nullptr)
        return TRUE;
    const CString code = item_windows::GetComboCode(*combo);
    if (code.IsEmpty())
        return TRUE;
    m_record.SetValue("name", combo->GetValue()); // the shown text, read as UTF-8
    m_record.SetValue("code", code);
    return TRUE;
}
