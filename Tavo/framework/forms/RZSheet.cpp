#include "Tavo/framework/forms/RZSheet.h"

#include "Tavo/controls/Palette.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiPen.h"

CRZSheet::CRZSheet(CWnd* pParentWnd) : CRZTab(kTemplate, pParentWnd)
{
    m_closeIconSize = 0;
    m_stripColor = kPaletteGrey214TabStrip;
    m_faceColors[0] = kPaletteDarkSlateBlueFace;
    m_faceColors[1] = kPaletteSlateBlueFace;
    m_faceColors[3] = kPaletteIndianRedFace;
    m_faceColors[4] = kPaletteIndianRedFace;
    m_faceColors[5] = kPaletteTomatoFace;
    for (int i : {0, 1, 3, 4, 5})
        m_textColors[i] = kPaletteGrey250Text;
    m_stripFontSize = 10;
    CreateStripFont(FW_MEDIUM);
}

CRZTabItem* CRZSheet::AddPage(int minWidth, const char* title, CMyDialog* page, int closable, int spare,
                              int returnTo, int position)
{
    CRZTabItem* item = AddTab(minWidth, title, page, closable, spare, returnTo, position, 0);
    item->m_face.m_openBottom = TRUE;
    item->m_face.m_squareFace = FALSE;
    return item;
}

void CRZSheet::LayoutTabs()
{
    int x = m_firstTabX;
    for (CRZTabItem* tab = m_tabs; tab != nullptr; tab = tab->m_next) {
        tab->m_x = x;
        x += tab->m_width + 2;
    }
    FollowCurrentTab();
}

CRect CRZSheet::PageArea(const CRect& client) const
{
    const int x = m_sideMargin;
    const int y = m_tabHeight + m_topMargin + m_captionHeight + 1;
    const int width = client.Width() - 2 * m_sideMargin;
    const int height = client.bottom - m_bottomMargin - client.top - y;
    return CRect(x, y, x + width, y + height);
}

void CRZSheet::OnPaintDialog(CDC* dc)
{
    CRZTab::OnPaintDialog(dc);
    if (!m_drawFrame || m_current == nullptr || m_current->m_page == nullptr ||
        m_current->m_page->m_hWnd == nullptr)
        return;
    const int left = FaceLeft(m_current) + m_stripRect.left;
    const int right = left + m_current->m_width;
    CRect page;
    m_current->m_page->GetWindowRect(&page);
    ScreenToClient(&page);
    const int b = m_stripRect.bottom;
    CPen frame(PS_SOLID, 1, m_sheetFrameColor);
    CPen* old = dc->SelectObject(&frame);
    dc->MoveTo(right - 1, b);
    dc->LineTo(page.right, b);
    dc->LineTo(page.right, page.bottom);
    dc->LineTo(page.left - 1, page.bottom);
    dc->LineTo(page.left - 1, b);
    dc->LineTo(left, b);
    // The current face opens into its page: the line under it takes the page's colour.
    CPen open(PS_SOLID, 1, m_current->m_page->m_backgroundColor);
    dc->SelectObject(&open);
    dc->MoveTo(left, b);
    dc->LineTo(right, b);
    dc->SelectObject(old);
}
