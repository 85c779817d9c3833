#include "Tavo/framework/forms/RZSubSheetPage.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/gdi/GdiBitmap.h"

CRZSubSheetPage::CRZSubSheetPage(CWnd* pParentWnd) : CRZSheetPage(pParentWnd)
{
    m_backgroundColor = kPaletteCanvas;
    m_buttonMargin[0] = 10;     // side
    m_buttonMargin[1] = 20;     // top
    m_buttonMargin[2] = 10;     // bottom
    m_backgroundBitmap.reset(); // a plain background, no picture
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
    EnableItemById(kCmdSave, (m_editNew || pending) ? TRUE : FALSE);
    EnableItemById(kCmdModify, (!m_editModify && !m_editNew) ? TRUE : FALSE);
}
