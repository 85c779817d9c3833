#include "Tavo/framework/forms/RZTab.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/controls/WindowMessages.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "platform/gdi/PaintDC.h"

namespace
{

constexpr DWORD kFaceStyle = 0x5001000B; // visible owner-draw child button

int TextWidth(CFont& font, const CString& text)
{
    CClientDC dc(nullptr);
    CFont* old = dc.SelectObject(&font);
    const int width = dc.GetTextExtent(text).cx;
    dc.SelectObject(old);
    return width;
}

int LineHeight(CFont& font)
{
    CClientDC dc(nullptr);
    CFont* old = dc.SelectObject(&font);
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    dc.SelectObject(old);
    return metrics.tmHeight;
}

} // namespace

BEGIN_MESSAGE_MAP(CRZTab, CMyDialog)
ON_WM_PAINT()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CRZTab::CRZTab(UINT nIDTemplate, CWnd* pParentWnd) : CMyDialog(nIDTemplate, pParentWnd)
{
    const int setting = SessionFontSize();
    m_stripFontSize = setting == 1 ? 13 : setting == 2 ? 15 : 11;
    m_tabHeight = setting == 1 ? 40 : setting == 2 ? 42 : 38;
    m_faceColors[0] = kPaletteFace;
    m_faceColors[1] = kPaletteLightPink2Face;
    m_faceColors[2] = kPaletteLightGreenFace;
    for (int i = 3; i < 9; ++i)
        m_faceColors[i] = kPaletteGrey220Face;
    for (COLORREF& c : m_textColors)
        c = kPaletteTabText;
    CreateStripFont(FW_SEMIBOLD);
    m_tabHeight = std::max(m_tabHeight, LineHeight(m_stripFont) + 4);
    m_backgroundColor = kPaletteGrey252Back;
    m_captionHeight = 0;
}

CRZTab::~CRZTab()
{
    DeleteAllTabs();
}

void CRZTab::CreateStripFont(int weight)
{
    m_stripFont.DeleteObject();
    m_stripFont.CreateFont(-MulDiv(m_stripFontSize, 96, 72), 0, 0, 0, weight, FALSE, FALSE, FALSE,
                           GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH, "微软雅黑");
}

void CRZTab::SetTabFontSize(int points)
{
    const int setting = SessionFontSize();
    m_stripFontSize = points + ((setting == 1 || setting == 2) ? 2 : 0);
}

CRZTabItem* CRZTab::CreateTabItem()
{
    return new CRZTabItem;
}

CRZTabItem* CRZTab::AddTab(int minWidth, const char* title, CMyDialog* page, int closable, int, int returnTo,
                           int position, int tabId)
{
    CRZTabItem* item = CreateTabItem();
    if (m_tabs == nullptr) {
        m_tabs = item;
    } else if (position == 0) {
        item->m_next = m_tabs;
        m_tabs->m_prev = item;
        m_tabs = item;
    } else {
        CRZTabItem* after = m_tabs;
        int index = 1;
        while (after->m_next != nullptr && (position < 0 || index < position)) {
            after = after->m_next;
            ++index;
        }
        item->m_next = after->m_next;
        item->m_prev = after;
        if (after->m_next != nullptr)
            after->m_next->m_prev = item;
        after->m_next = item;
    }
    item->m_tabId = tabId != 0 ? tabId : m_nextTabId++;
    item->m_returnTo = returnTo;
    item->m_title = title != nullptr ? title : "";
    if (page != nullptr) {
        if (page->m_hWnd != nullptr)
            page->SetWindowText(item->m_title);
        item->m_page = page;
    }
    int width = minWidth;
    if (!item->m_title.IsEmpty()) {
        CFont measure;
        measure.CreateFont(-MulDiv(m_stripFontSize, 96, 72), 0, 0, 0, FW_SEMIBOLD, FALSE, FALSE, FALSE,
                           GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH, "微软雅黑");
        width = std::max(minWidth, TextWidth(measure, item->m_title) + 32);
    }
    item->m_width = item->m_measuredWidth = width;
    item->m_closable = closable;
    CMyButton& face = item->m_face;
    face.m_closable = closable ? TRUE : FALSE;
    if (closable) {
        std::copy(std::begin(m_closeIcons), std::end(m_closeIcons), std::begin(face.m_closeIcons));
        face.m_closeIconSize = m_closeIconSize;
    }
    face.m_fontSize = m_stripFontSize;
    if (m_hWnd != nullptr)
        face.Create(item->m_title, kFaceStyle, CRect(0, 0, width, m_tabHeight), this,
                    static_cast<UINT>(item->m_tabId));
    face.m_squareFace = TRUE;
    face.m_openBottom = FALSE;
    face.m_backColor = m_stripColor;
    face.m_fontWeight = 800;
    std::copy(std::begin(m_faceColors), std::end(m_faceColors), std::begin(face.m_faceColors));
    std::copy(std::begin(m_textColors), std::end(m_textColors), std::begin(face.m_textColors));
    item->m_x = item->m_prev != nullptr ? item->m_prev->m_x + width : 0;
    RecalcLayout();
    return item;
}

CRZTabItem* CRZTab::FindTab(int tabId) const
{
    for (CRZTabItem* tab = m_tabs; tab != nullptr; tab = tab->m_next)
        if (tab->m_tabId == tabId)
            return tab;
    return nullptr;
}

int CRZTab::SelectTab(int, int tabId)
{
    // Commands that are no tab pass through here too: they leave the current tab alone.
    CRZTabItem* target = FindTab(tabId);
    if (target == nullptr)
        return 0;
    m_current = target;
    if (target->m_selected)
        return 0;
    target->m_selected = 1;
    target->m_face.SetChecked(TRUE);
    CMyDialog* page = target->m_page;
    if (page != nullptr && page->m_hWnd != nullptr && !page->IsWindowVisible()) {
        page->ShowWindow(SW_SHOW);
        page->PostMessage(WM_MY_NOTIFY, NOTIFY_PAGE_SHOWN, 0);
    }
    for (CRZTabItem* tab = m_tabs; tab != nullptr; tab = tab->m_next) {
        if (tab == target)
            continue;
        if (tab->m_selected) {
            tab->m_selected = 0;
            tab->m_face.SetChecked(FALSE);
        }
        if (tab->m_page != nullptr && tab->m_page->m_hWnd != nullptr)
            tab->m_page->ShowWindow(SW_HIDE);
    }
    return 1;
}

void CRZTab::HideAllPages()
{
    for (CRZTabItem* tab = m_tabs; tab != nullptr; tab = tab->m_next) {
        tab->m_selected = 0;
        if (tab->m_page != nullptr && tab->m_page->m_hWnd != nullptr)
            tab->m_page->ShowWindow(SW_HIDE);
    }
}

int CRZTab::OnCommandId(int code, int id)
{
    if (SelectTab(code, id))
        return 1;
    return CMyDialog::OnCommandId(code, id);
}

void CRZTab::OnButtonUp(int, int id)
{
    CRZTabItem* tab = FindTab(id);
    if (tab == nullptr || tab->m_page == nullptr)
        return;
    RemoveTabByPageId(tab->m_page->GetDialogId());
}

CRZTabItem* CRZTab::FindTabByPageId(UINT dialogId) const
{
    for (CRZTabItem* tab = m_tabs; tab != nullptr; tab = tab->m_next)
        if (tab->m_page != nullptr && tab->m_page->GetDialogId() == dialogId)
            return tab;
    return nullptr;
}

void CRZTab::RemoveTabByPageId(UINT dialogId)
{
    if (CRZTabItem* tab = FindTabByPageId(dialogId))
        CloseTab(tab);
}

void CRZTab::CloseTab(CRZTabItem* tab)
{
    if (tab->m_page != nullptr && tab->m_page->m_hWnd != nullptr)
        tab->m_page->DestroyWindow();
    (tab->m_prev != nullptr ? tab->m_prev->m_next : m_tabs) = tab->m_next;
    if (tab->m_next != nullptr)
        tab->m_next->m_prev = tab->m_prev;
    if (m_current == tab)
        m_current = nullptr;
    LayoutTabs();
    RecalcLayout();
    if (m_spareTab1 == tab)
        m_spareTab1 = nullptr;
    if (m_spareTab2 == tab)
        m_spareTab2 = nullptr;
    CRZTabItem* next = nullptr;
    if (m_current == nullptr && tab->m_returnTo != 0)
        next = FindTab(tab->m_returnTo);
    if (next == nullptr)
        next = tab->m_next != nullptr ? tab->m_next : tab->m_prev;
    delete tab;
    if (next != nullptr && m_current == nullptr && m_hWnd != nullptr)
        PostMessage(WM_MY_NOTIFY, NOTIFY_COMMAND, next->m_tabId);
}

void CRZTab::SelectTabByPageId(UINT dialogId)
{
    if (CRZTabItem* tab = FindTabByPageId(dialogId))
        PostMessage(WM_MY_NOTIFY, NOTIFY_COMMAND, tab->m_tabId);
}

void CRZTab::SelectTabByWindow(const CWnd* page)
{
    for (CRZTabItem* tab = m_tabs; tab != nullptr; tab = tab->m_next) {
        if (tab->m_page != nullptr && tab->m_page == page) {
            PostMessage(WM_MY_NOTIFY, NOTIFY_COMMAND, tab->m_tabId);
            return;
        }
    }
}

int CRZTab::GetTabsWidth() const
{
    int sum = 0;
    for (CRZTabItem* tab = m_tabs; tab != nullptr; tab = tab->m_next)
        sum += tab->m_width;
    return sum;
}

int CRZTab::GetTabCount() const
{
    int n = 0;
    for (CRZTabItem* tab = m_tabs; tab != nullptr; tab = tab->m_next)
        ++n;
    return n;
}

void CRZTab::GetTabStripRect()
{
    CRect client;
    if (m_hWnd != nullptr)
        GetClientRect(&client);
    if (m_maximized) {
        m_stripRect.SetRect(0, m_captionHeight, client.Width(), m_topMargin + m_tabHeight + m_captionHeight);
    } else {
        m_stripRect.SetRect(0, m_topMargin + m_captionHeight, client.Width(),
                            m_topMargin + m_captionHeight + m_tabHeight);
        if (m_drawFrame) {
            m_stripRect.left = 1;
            m_stripRect.right -= 1;
        }
    }
}

void CRZTab::LayoutTabs()
{
    int x = m_firstTabX;
    for (CRZTabItem* tab = m_tabs; tab != nullptr; tab = tab->m_next) {
        tab->m_x = x;
        x += tab->m_width;
    }
    FollowCurrentTab();
}

void CRZTab::FollowCurrentTab()
{
    if (m_current == nullptr)
        return;
    const int stripWidth = m_stripRect.Width();
    const int margin = stripWidth / 3;
    const int right = m_current->m_x + m_current->m_width;
    if (m_current->m_x - m_scrollOffset < margin)
        m_scrollOffset = std::max(0, m_current->m_x - margin);
    else if (right - m_scrollOffset > stripWidth - margin)
        m_scrollOffset = right - (stripWidth - margin);
    const int total = GetTabsWidth();
    if (total - m_scrollOffset > stripWidth)
        m_scrollOffset = total - stripWidth;
}

void CRZTab::RecalcLayout()
{
    if (m_hWnd == nullptr)
        return;
    GetTabStripRect();
    LayoutTabs();
    CRect client;
    GetClientRect(&client);
    for (CRZTabItem* tab = m_tabs; tab != nullptr; tab = tab->m_next) {
        if (tab->m_face.m_hWnd != nullptr)
            tab->m_face.MoveWindow(m_stripRect.left + tab->m_x, m_stripRect.top, tab->m_width,
                                   m_stripRect.Height());
    }
    const CRect area = PageArea(client);
    for (CRZTabItem* tab = m_tabs; tab != nullptr; tab = tab->m_next) {
        if (tab->m_page != nullptr && tab->m_page->m_hWnd != nullptr)
            tab->m_page->MoveWindow(area.left, area.top, std::max(0, area.Width()), std::max(0, area.Height()));
    }
    CMyDialog::RecalcLayout();
}

CRect CRZTab::PageArea(const CRect& client) const
{
    const int x = m_sideMargin + (m_drawFrame ? 1 : 0);
    const int y = m_topMargin + m_captionHeight + m_tabHeight;
    const int width = client.Width() - 2 * x - m_rightReserve;
    const int height = client.Height() - m_bottomMargin - m_topMargin - m_captionHeight - m_tabHeight -
                       (m_drawFrame ? 1 : 0);
    return CRect(x, y, x + width, y + height);
}

void CRZTab::OnPaintDialog(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(&client, m_backgroundColor);
    if (!m_noStripFill)
        dc->FillSolidRect(&m_stripRect, m_stripColor);
}

void CRZTab::OnPaint()
{
    CPaintDC dc(this);
    OnPaintDialog(&dc);
}

void CRZTab::DeleteAllTabs()
{
    while (m_tabs != nullptr) {
        CRZTabItem* next = m_tabs->m_next;
        delete m_tabs;
        m_tabs = next;
    }
    m_current = m_spareTab1 = m_spareTab2 = nullptr;
}

void CRZTab::OnDestroy()
{
    CMyDialog::OnDestroy();
    DeleteAllTabs();
}
