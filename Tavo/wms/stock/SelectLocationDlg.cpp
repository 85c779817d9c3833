/*
 * Fills the "code" combo from the warehouse's locations at the start and searches again when an
 * edit leaves text in it, then writes the combo's text to the record on validation. The record
 * must hold "warehouse_id" before the dialog starts.
 */
#include "Tavo/wms/stock/SelectLocationDlg.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

CSelectLocationDlg::CSelectLocationDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "选择库位";
    m_buttonMargin[3] = 50;
    m_editNew = 1;
}

BOOL CSelectLocationDlg::OnInitDialog()
{
    UseRequestedSizeForLayout();
    const int left = m_buttonMargin[0];
    auto* combo = new CControlItem;
    combo->name = "code";
    combo->displayname = "库位:";
    combo->type = "combo";
    combo->db_type = "string";
    // Entries show and keep the location's code.
    combo->table_code_item_name = "code";
    combo->table_descr_item_name = "code";
    combo->fmt |= kFmtFramed;
    combo->namealign = kAlignRight;
    combo->name_rc.SetRect(left, 40, left + 80, 72);
    combo->value_rc.SetRect(left + 80, 40, m_requestedWidth - left - 20, 72);
    AddItem(combo);
    GetOrAddTableContainer(*combo);
    AddOkCancelButtons(true);
    CRZBaseDlg::OnInitDialog();
    // Comes after the base's start and, unlike the search in OnItemModified, passes no typed text.
    SearchWMSLocations(m_record.GetValue("warehouse_id"), CString(), CString(), "code");
    return TRUE;
}

void CSelectLocationDlg::OnItemModified(int code, int id)
{
    CRZBaseDlg::OnItemModified(code, id);
    const CControlItem* combo = FindItem("code");
    if (!combo || combo->id != id)
        return;
    const CString typed = combo->GetValue();
    // Clearing the combo starts no search.
    if (!typed.IsEmpty())
        SearchWMSLocations(m_record.GetValue("warehouse_id"), CString(), typed, "code");
}

BOOL CSelectLocationDlg::ValidateForm()
{
    const CControlItem* combo = FindItem("code");
    const CString chosen = combo ? combo->GetValue() : CString();
    // Any text passes, listed or not; the record's "code" is written only then.
    if (chosen.IsEmpty())
        return FALSE;
    m_record.SetValue("code", chosen);
    return TRUE;
}
