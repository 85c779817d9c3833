#include "Tavo/framework/forms/InputDateDlg.h"

#include "Tavo/controls/combo/MyDateTimeCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/dates/DateTime.h"

CInputDateDlg::CInputDateDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_buttonMargin[2] = 10;
    m_buttonMargin[3] = 80;
    m_record.SetValue("input_date", GetDateTimeAfter(0, 0).c_str());
}

BOOL CInputDateDlg::OnInitDialog()
{
    const CString title = CString("请输入") + m_prompt.c_str();
    m_designRect = CRect(0, 0, m_requestedWidth, m_requestedHeight);
    auto* item = new CControlItem;
    item->name = "input_date";
    item->displayname = CString(m_prompt.c_str()) + ":";
    const char* kind = m_withTime ? "datetime" : "date";
    const int valueWidth = m_withTime ? 220 : 140;
    item->type = kind;
    item->db_type = kind;
    item->default_value = m_record.GetValue("input_date");
    item->value = item->default_value;
    item->fmt |= kFmtFramed;
    item->namealign = kAlignRight;
    const int x = (m_requestedWidth - valueWidth - 100) / 2;
    item->name_rc = CRect(x, 40, x + 80, 72);
    item->value_rc = CRect(x + 80, 40, x + 80 + valueWidth, 72);
    AddItem(item, 0);
    AddOkCancelButtons(true);
    // The question is the title the dialog's own caption band shows.
    m_captionText = title;
    CRZBaseDlg::OnInitDialog();
    SetWindowText(title);
    return TRUE;
}

BOOL CInputDateDlg::ValidateForm()
{
    CControlItem* item = FindItem("input_date");
    if (item != nullptr && item->window != nullptr)
        m_result = static_cast<CMyDateTimeCtrl*>(item->window)->GetText().GetString();
    return TRUE;
}
