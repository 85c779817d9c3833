#include "Tavo/controls/RZSubSheetPage.h"

#include "Tavo/schema/ControlItem.h"

CRZSubSheetPage::CRZSubSheetPage(CWnd* pParentWnd) : CRZSheetPage(pParentWnd)
{
    m_backgroundColor = RGB(240, 240, 240);
}

BOOL CRZSubSheetPage::OnInitDialog()
{
    CRZSheetPage::OnInitDialog();
    UpdateButtons();
    return TRUE;
}

void CRZSubSheetPage::OnExit(int, int)
{
    // The page's parent is the sub-sheet; the dialog that holds the sub-sheet closes.
    CWnd* sheet = GetParent();
    CWnd* holder = sheet != nullptr ? sheet->GetParent() : nullptr;
    if (holder != nullptr)
        holder->PostMessage(WM_CLOSE);
}

void CRZSubSheetPage::UpdateButtons()
{
    bool pending = false;
    if (!m_tableName.IsEmpty()) {
        const CControlItem* form = FindItem(m_tableName);
        pending = form != nullptr && form->modified_count > 0;
    }
    EnableItemById(1901, (m_editNew || pending) ? TRUE : FALSE);
    EnableItemById(1938, (!m_editModify && !m_editNew) ? TRUE : FALSE);
}
