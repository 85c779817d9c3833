/*
 * Offers the constants of one type in a combo and hands the chosen code back in m_record. The
 * label and the record's "type" have to be set before OnInitDialog. The combo is named after that
 * type and ValidateForm finds it again by the same name, so the type must not change while the
 * dialog is open.
 */
#include "Tavo/tms/waybills/SelectConstantDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/CaptionedItem.h"
#include "Tavo/tms/waybills/WaybillEditorSession.h"
#include "src/params/ParamItem.h"

CSelectConstantDlg::CSelectConstantDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_tableName.Empty();
    m_buttonMargin[3] = 50;
}

BOOL CSelectConstantDlg::OnInitDialog()
{
    // The OK and Cancel row is laid out against the dialog's size: without it they land
    // outside the window and the choice can never be confirmed.
    UseRequestedSizeForLayout();
    // A requested width of 500 gives a combo 360 wide, from 100 to 460; 300 or less falls back to
    // 160.
    const int width = m_requestedWidth > 300 ? m_requestedWidth - 140 : 160;
    m_captionText = "选择" + label;
    const CString type = m_record.GetValue("type");
    CControlItem* combo = NewCaptionedItem(type, label + ":", "combo", "string");
    combo->namealign = kAlignRight;
    combo->fmt |= kFmtReadOnly | kFmtFramed;
    combo->name_rc.SetRect(20, 40, 100, 70);
    combo->value_rc.SetRect(100, 40, 100 + width, 70);
    if (const CAPPParamItem* group = WaybillSession().FindConstantGroup(type.GetString())) {
        for (const auto& constant : group->children)
            combo->AddItem(constant->GetChildValue("code").c_str(),
                           ToGbk(CString(constant->GetChildValue("descr").c_str())).GetString(), nullptr,
                           nullptr, nullptr, 0);
    }
    AddItem(combo);
    AddOkCancelButtons(true);
    return CRZBaseDlg::OnInitDialog();
}

BOOL CSelectConstantDlg::ValidateForm()
{
    // Clearing first leaves "code" empty rather than stale when the combo is not found; OK is
    // accepted either way.
    m_record.SetValue("code", CString());
    const CControlItem* combo = FindItem(m_record.GetValue("type"));
    if (combo != nullptr)
        m_record.SetValue("code", item_windows::GetComboCode(*combo));
    return TRUE;
}
