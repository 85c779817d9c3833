#include "Tavo/framework/forms/RZStep.h"

#include "Tavo/controls/Palette.h"

CRZStep::CRZStep(UINT nIDTemplate, CWnd* pParentWnd) : CRZTab(nIDTemplate, pParentWnd)
{
    m_stripColor = kPaletteGrey252TabStrip;
    m_captionHeight = 32;
    m_tabHeight = 38;
    m_backgroundColor = kPaletteLightBlueBack;
    m_stripFontSize = 12;
    m_frameColor = kPaletteGrey192Frame;
    for (int i = 0; i < 9; ++i)
        m_faceColors[i] = i < 3   ? kPalettePaleTurquoiseFace
                          : i < 6 ? kPaletteLightPinkFace
                                  : kPaletteGrey252Face;
}

CRZStep::~CRZStep() = default;

BOOL CRZStep::OnInitDialog()
{
    CRZTab::OnInitDialog();
    RecalcLayout();
    return TRUE;
}

CRZTabItem* CRZStep::CreateTabItem()
{
    return new CRZTabItem;
}

void CRZStep::LayoutTabs()
{
    int x = m_stripRect.Width() - GetTabsWidth();
    for (CRZTabItem* tab = m_tabs; tab != nullptr; tab = tab->m_next) {
        tab->m_x = x;
        x += tab->m_width;
    }
    m_scrollOffset = 0;
}

void CRZStep::DisableAllSteps()
{
    for (CRZTabItem* tab = m_tabs; tab != nullptr; tab = tab->m_next) {
        tab->m_selected = 2;
        if (tab->m_face.GetSafeHwnd() != nullptr)
            tab->m_face.EnableWindow(FALSE);
    }
}

void CRZStep::GoToStep(UINT pageDialogId)
{
    CRZTabItem* target = FindTabByPageId(pageDialogId);
    if (target == nullptr)
        return;
    for (CRZTabItem* tab = m_tabs; tab != nullptr; tab = tab->m_next) {
        if (tab == target || tab->m_selected != 1)
            continue;
        tab->m_selected = 0;
        if (tab->m_face.GetSafeHwnd() != nullptr) {
            tab->m_face.EnableWindow(TRUE);
            tab->m_face.SetChecked(FALSE);
        }
    }
    target->m_selected = 1;
    if (target->m_face.GetSafeHwnd() != nullptr) {
        target->m_face.EnableWindow(TRUE);
        target->m_face.SetChecked(TRUE);
    }
    if (GetSafeHwnd() != nullptr)
        PostMessage(kStepMessage, kGoToCode, static_cast<LPARAM>(pageDialogId));
}
