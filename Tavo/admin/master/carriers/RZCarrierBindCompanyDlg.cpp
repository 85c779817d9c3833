/*
 * Shows a form with one company combo, searches the companies by the typed text and leaves the
 * picked id and name in the record for the opener. OnItemModified keeps the typed text and arms
 * the type-ahead timer, OnTimer turns it into a query whose reply is tagged with the combo's own
 * item name, and ValidateForm reads the selection back from the combo's window. The form is built
 * before the base class initialises the dialog.
 */
#include "Tavo/admin/master/carriers/RZCarrierBindCompanyDlg.h"

#include "Tavo/admin/DialogItems.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

BEGIN_MESSAGE_MAP(CRZCarrierBindCompanyDlg, CRZBaseDlg)
ON_WM_TIMER()
END_MESSAGE_MAP()

CRZCarrierBindCompanyDlg::CRZCarrierBindCompanyDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "绑定公司";
    m_buttonMargin[3] = 50;
}

BOOL CRZCarrierBindCompanyDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    // The base's type-ahead timer, at a shorter pause.
    SetLookupPeriod(kSearchPeriod);
    return TRUE;
}

void CRZCarrierBindCompanyDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    // A repeated call finds the combo and leaves at once, so the item and the buttons are added a
    // single time.
    if (FindItem("company_name") != nullptr)
        return;
    const int width = RequestedWidthOr(*this, 400);
    const int margin = m_buttonMargin[0];
    const int top = m_buttonMargin[1] + 20;
    CControlItem* combo = NewTextItem("company_name", "combo", "绑定公司:");
    combo->table_code_item_name = "id";
    combo->table_descr_item_name = "name";
    combo->name_rc.SetRect(margin, top, margin + 80, top + 34);
    // With a width of 400 and a margin of 20 the value runs from 100 to 360, which leaves 40 free
    // at the right.
    combo->value_rc.SetRect(margin + 80, top, margin + 80 + width - 2 * margin - 100, top + 34);
    AddItem(combo);
    AddOkCancelButtons(true);
}

void CRZCarrierBindCompanyDlg::OnItemModified(int code, int id)
{
    if (const CControlItem* item = FindItemById(id); item != nullptr && item->name == "company_name") {
        m_pendingSearch = item->GetText();
        ArmLookupTimer();
    }
    CRZBaseDlg::OnItemModified(code, id);
}

void CRZCarrierBindCompanyDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kLookupTimer && !m_pendingSearch.IsEmpty()) {
        const CControlItem* combo = FindItem("company_name");
        // Read again at the tick, so the query follows what the combo holds now and not what it
        // held when the timer was armed.
        m_pendingSearch = combo != nullptr ? combo->GetText() : CString();
        if (!m_pendingSearch.IsEmpty()) {
            CAPPParamItem params;
            CString name = combo->GetValue();
            params.AddChild("name", name.str());
            params.AddChild("department_id", DialogEnvironment().GetLoginDepartmentId().str());
            (void)SendQuery("/api/queryCompanyInfo", "company_name", &params, 0, 20, 3);
        }
        // Emptied after each search, so later ticks send nothing until the user types again.
        m_pendingSearch.Empty();
    }
    CMyOrderDlg::OnTimer(nIDEvent);
}

BOOL CRZCarrierBindCompanyDlg::ValidateForm()
{
    // Cleared first because the lines below write both values to the record in any case: without a
    // selection they replace an earlier pick with empty strings.
    m_companyId.Empty();
    m_companyName.Empty();
    const CControlItem* combo = FindItem("company_name");
    const auto* box = combo != nullptr ? dynamic_cast<const CMyComboBox*>(combo->window) : nullptr;
    // The index stays -1 when the item is absent, its control is of another class or has no window
    // yet, just as when nothing is selected.
    const int index = box != nullptr && box->GetSafeHwnd() != nullptr ? box->GetCurSel() : -1;
    if (index >= 0) {
        m_companyId = box->GetItemCode(index);
        m_companyName = box->GetItemText(index);
    }
    m_record.SetValue("company_id", m_companyId);
    m_record.SetValue("company_name", m_companyName);
    return TRUE;
}
