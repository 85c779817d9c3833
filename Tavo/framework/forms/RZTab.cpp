/*
 * Keeps a doubly linked row of tabs, each with a face button and optionally a page, and shows one
 * page at a time below the strip. A click or a posted command reaches OnCommandId, which scrolls
 * the row for an arrow id or hands the id to SelectTab. Adding, closing or resizing goes through
 * RecalcLayout, which works out the strip, the tabs' x positions, the scroll offset, the faces and
 * the pages, in that order, since each step reads what the one before it stored. Tab positions are
 * kept unscrolled; m_scrollOffset is subtracted only when a face is placed.
 */
#include "Tavo/framework/forms/RZTab.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/controls/WindowMessages.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "platform/gdi/PaintDC.h"

namespace
{

constexpr DWORD kFaceStyle = 0x5001000B; // visible owner-draw child button

// Measures on the screen's device context, so it works before the strip has a window. The old font
// goes back in before the context is released, leaving the caller free to delete its font.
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
    // Font size and strip height step together with the session's font setting: 1 gives 13 points
    // and 40 pixels, 2 gives 15 and 42, anything else 11 and 38.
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
    // The height above is only a minimum: a font with taller lines pushes the strip up to its line
    // height plus 4. The font must exist by now to be measured.
    m_tabHeight = std::max(m_tabHeight, LineHeight(m_stripFont) + 4);
    m_backgroundColor = kPaletteGrey252Back;
    m_captionHeight = 0;
}

CRZTab::~CRZTab()
{
    DeleteAllTabs();
}

// Drops the old font first, so it can be called again with another weight. Points become pixels at
// a fixed 96 dpi, and the negative height asks for character height: 11 points gives -15.
void CRZTab::CreateStripFont(int weight)
{
    m_stripFont.DeleteObject();
    m_stripFont.CreateFont(-MulDiv(m_stripFontSize, 96, 72), 0, 0, 0, weight, FALSE, FALSE, FALSE,
                           GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH, "微软雅黑");
}

// Settings 1 and 2 add 2 points to the size asked for. Tabs added afterwards are measured and
// drawn with it; faces already there keep theirs.
void CRZTab::SetTabFontSize(int points)
{
    const int setting = SessionFontSize();
    m_stripFontSize = points + ((setting == 1 || setting == 2) ? 2 : 0);
}

CRZTabItem* CRZTab::CreateTabItem()
{
    return new CRZTabItem;
}

// Links a new tab into the row, measures it, sets up its face and lays everything out. The tab
// takes over the page: deleting the tab deletes the page too. It isn't selected here.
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
        // A negative position appends. Otherwise the tab goes after that many tabs, or at the end
        // if there are fewer: position 2 in A B C gives A B new C.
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
    // An id of 0 means the strip numbers the tab itself, counting up from m_nextTabId. An id
    // passed in leaves that counter alone.
    item->m_tabId = tabId != 0 ? tabId : m_nextTabId++;
    item->m_returnTo = returnTo;
    item->m_title = title != nullptr ? title : "";
    if (page != nullptr) {
        if (page->m_hWnd != nullptr)
            page->SetWindowText(item->m_title);
        item->m_page = page;
    }
    int width = minWidth;
    // The title gets 32 pixels beyond its text, but the tab is never narrower than minWidth: text
    // of 60 with a minimum of 80 gives 92. An empty title keeps minWidth.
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
    // The face is a child of the strip and carries the tab id as its control id, which is how a
    // click finds its tab. With no strip window yet there is no parent to create it in.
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

// Returns 1 only when the selection really changes. An unknown id and a tab already selected both
// give 0, which lets OnCommandId pass the command on to the base.
int CRZTab::SelectTab(int, int tabId)
{
    // Commands that are no tab pass through here too: they leave the current tab alone.
    CRZTabItem* target = FindTab(tabId);
    if (target == nullptr)
        return 0;
    m_current = target;
    // A tab chosen out of sight (from a tile, a restore, a page's own link) comes into view.
    const int offset = m_scrollOffset;
    // Needs m_current set just above, as it scrolls towards that tab. It runs even for a tab
    // already selected, which may have been scrolled out of sight.
    FollowCurrentTab();
    if (offset != m_scrollOffset) {
        PlaceFaces();
        Invalidate();
    }
    if (target->m_selected)
        return 0;
    target->m_selected = 1;
    target->m_face.SetChecked(TRUE);
    CMyDialog* page = target->m_page;
    // The notice goes only to a page that was hidden, and is posted so that the page handles it
    // after the switch below is done.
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

// Clearing m_selected matters: SelectTab returns early for a tab that still has it set, and its
// page would stay hidden. m_current is left as it is.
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
    // The arrows are children of the strip like the faces, so their ids arrive here too and are
    // taken out before the tab lookup.
    if (id == static_cast<int>(IDC_TABS_BACK) || id == static_cast<int>(IDC_TABS_ON)) {
        ScrollTabs(id == static_cast<int>(IDC_TABS_BACK) ? -1 : 1);
        return 1;
    }
    if (SelectTab(code, id))
        return 1;
    return CMyDialog::OnCommandId(code, id);
}

// Closes the tab whose face sent the message. A tab without a page is left alone, since closing
// goes by the page's dialog id.
void CRZTab::OnButtonUp(int, int id)
{
    CRZTabItem* tab = FindTab(id);
    if (tab == nullptr || tab->m_page == nullptr)
        return;
    RemoveTabByPageId(tab->m_page->GetDialogId());
}

// With several pages of one dialog id, the first in strip order is found.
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

// Ends the page's window, unlinks the tab, lays out the rest and only then deletes the tab. Its
// own m_next and m_prev stay readable until the delete, and the choice of the next tab relies on
// that.
void CRZTab::CloseTab(CRZTabItem* tab)
{
    if (tab->m_page != nullptr && tab->m_page->m_hWnd != nullptr)
        tab->m_page->DestroyWindow();
    (tab->m_prev != nullptr ? tab->m_prev->m_next : m_tabs) = tab->m_next;
    if (tab->m_next != nullptr)
        tab->m_next->m_prev = tab->m_prev;
    // Must come before the layout, where FollowCurrentTab reads m_current.
    if (m_current == tab)
        m_current = nullptr;
    // RecalcLayout does nothing without a window, so this call keeps the x positions right in that
    // case.
    LayoutTabs();
    RecalcLayout();
    if (m_spareTab1 == tab)
        m_spareTab1 = nullptr;
    if (m_spareTab2 == tab)
        m_spareTab2 = nullptr;
    // If the current tab was closed, the one named by m_returnTo follows it. Where that is 0 or
    // already gone, the right neighbour is taken, then the left.
    CRZTabItem* next = nullptr;
    if (m_current == nullptr && tab->m_returnTo != 0)
        next = FindTab(tab->m_returnTo);
    if (next == nullptr)
        next = tab->m_next != nullptr ? tab->m_next : tab->m_prev;
    delete tab;
    // Closing a tab in the background leaves the selection alone. Otherwise the choice is posted
    // as a command and takes effect once this call has returned.
    if (next != nullptr && m_current == nullptr && m_hWnd != nullptr)
        PostMessage(WM_MY_NOTIFY, NOTIFY_COMMAND, next->m_tabId);
}

void CRZTab::SelectTabByPageId(UINT dialogId)
{
    if (CRZTabItem* tab = FindTabByPageId(dialogId))
        PostMessage(WM_MY_NOTIFY, NOTIFY_COMMAND, tab->m_tabId);
}

// Compares the page object itself, so it can tell apart pages that share a dialog id.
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

// Maximised, the strip also covers the top margin, yet its bottom edge stays put, so PageArea
// needs no second case. With a top margin of 5, no caption and a height of 38, it runs from 0 to
// 43 instead of 5 to 43. A frame takes one pixel on either side.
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

// Sets the tabs edge to edge from m_firstTabX: widths 100 and 80 from 1 give x 1 and 101. The
// scroll offset is then adjusted, which needs an up-to-date m_stripRect.
void CRZTab::LayoutTabs()
{
    int x = m_firstTabX;
    for (CRZTabItem* tab = m_tabs; tab != nullptr; tab = tab->m_next) {
        tab->m_x = x;
        x += tab->m_width;
    }
    FollowCurrentTab();
}

int CRZTab::FacesEnd() const
{
    int end = m_firstTabX;
    for (CRZTabItem* tab = m_tabs; tab != nullptr; tab = tab->m_next)
        end = std::max(end, tab->m_x + tab->m_width);
    return end;
}

// A row exactly as wide as the strip still fits and shows no arrows.
bool CRZTab::FacesOverflow() const
{
    return FacesEnd() > m_stripRect.Width();
}

// Height 38 makes each arrow 28 wide, so an overflowing strip of 600 leaves 544 for faces.
int CRZTab::FacesRoom() const
{
    return m_stripRect.Width() - (FacesOverflow() ? 2 * GetArrowWidth() : 0);
}

// Without a closable tab the first one is returned, so nothing is pinned and the whole row
// scrolls.
CRZTabItem* CRZTab::FirstScrolling() const
{
    for (CRZTabItem* tab = m_tabs; tab != nullptr; tab = tab->m_next)
        if (tab->m_closable)
            return tab;
    return m_tabs;
}

// Walks from the left and stops at the first scrolling tab: whatever comes before it is pinned. A
// tab that doesn't close but stands further right scrolls with the others.
bool CRZTab::Pinned(const CRZTabItem* tab) const
{
    const CRZTabItem* scrolling = FirstScrolling();
    for (CRZTabItem* t = m_tabs; t != nullptr; t = t->m_next) {
        if (t == scrolling)
            return false;
        if (t == tab)
            return true;
    }
    return false;
}

int CRZTab::ScrollStart() const
{
    const CRZTabItem* first = FirstScrolling();
    return first != nullptr ? first->m_x : m_firstTabX;
}

int CRZTab::FaceLeft(const CRZTabItem* tab) const
{
    return Pinned(tab) ? tab->m_x : tab->m_x - m_scrollOffset;
}

// Stops are the distances of the scrolling tabs from ScrollStart. With tabs 150 wide they are 0,
// 150, 300, so an offset of 300 goes back to 150.
int CRZTab::PreviousScrollStop() const
{
    int stop = 0;
    for (CRZTabItem* tab = FirstScrolling(); tab != nullptr; tab = tab->m_next) {
        const int offset = tab->m_x - ScrollStart();
        if (offset < m_scrollOffset)
            stop = std::max(stop, offset);
    }
    return stop;
}

// Example: strip 500, room 440, a pinned tab at 1 and closable A, B, C, D, each 150 wide, at 101,
// 251, 401, 551. With D current its right end is 701; the offset goes 0, 150, 300, where 701 - 300
// = 401 fits. D then shows at 251, beside C at 101.
void CRZTab::FollowCurrentTab()
{
    if (!FacesOverflow()) {
        m_scrollOffset = 0;
        return;
    }
    const int start = ScrollStart();
    const int room = FacesRoom();
    if (m_current != nullptr && !Pinned(m_current)) {
        if (m_current->m_x - m_scrollOffset < start)
            m_scrollOffset = m_current->m_x - start;
        // On by whole tabs until the current one ends left of the arrows.
        const int right = m_current->m_x + m_current->m_width;
        // The current tab isn't pinned, so the walk meets it before the list ends and tab->m_next
        // is never null. A tab wider than the room ends up with its left edge at the start.
        for (CRZTabItem* tab = FirstScrolling();
             tab != nullptr && tab != m_current && right - m_scrollOffset > room; tab = tab->m_next)
            m_scrollOffset = std::max(m_scrollOffset, tab->m_next->m_x - start);
    }
    // Back by whole tabs while the row still ends left of the arrows.
    const int end = FacesEnd();
    // Matters after a tab closes or the strip widens. In the example above, closing D leaves the
    // end at 551: offset 150 still fits (401), 0 doesn't, so it settles at 150. Each pass lowers
    // the offset, so the loop ends.
    while (m_scrollOffset > 0 && end - PreviousScrollStop() <= room)
        m_scrollOffset = PreviousScrollStop();
}

// Places the faces directly rather than through LayoutTabs, whose FollowCurrentTab would pull the
// current tab back into view and undo the step.
void CRZTab::ScrollTabs(int step)
{
    if (!FacesOverflow())
        return;
    int offset = m_scrollOffset;
    if (step < 0) {
        offset = PreviousScrollStop();
    } else if (FacesEnd() - m_scrollOffset > FacesRoom()) {
        for (CRZTabItem* tab = FirstScrolling(); tab != nullptr; tab = tab->m_next) {
            if (tab->m_x - ScrollStart() > m_scrollOffset) {
                offset = tab->m_x - ScrollStart();
                break;
            }
        }
    }
    if (offset == m_scrollOffset)
        return;
    m_scrollOffset = offset;
    PlaceFaces();
    Invalidate();
}

// Creates the arrow the first time the row overflows and reuses it afterwards, so font size and
// colours are taken over only then. x counts from the strip's left edge.
void CRZTab::PlaceArrow(CMyButton& arrow, UINT id, const char* caption, int x, bool enabled)
{
    if (arrow.m_hWnd == nullptr) {
        arrow.m_squareFace = TRUE;
        arrow.m_fontSize = m_stripFontSize;
        arrow.m_backColor = m_stripColor;
        std::copy(std::begin(m_faceColors), std::end(m_faceColors), std::begin(arrow.m_faceColors));
        std::copy(std::begin(m_textColors), std::end(m_textColors), std::begin(arrow.m_textColors));
        if (!arrow.Create(caption, kFaceStyle, CRect(0, 0, GetArrowWidth(), m_tabHeight), this, id))
            return;
    }
    arrow.MoveWindow(m_stripRect.left + x, m_stripRect.top, GetArrowWidth(), m_stripRect.Height());
    arrow.EnableWindow(enabled ? TRUE : FALSE);
    arrow.ShowWindow(SW_SHOW);
}

void CRZTab::PlaceFaces()
{
    if (m_hWnd == nullptr)
        return;
    const bool overflow = FacesOverflow();
    const int room = FacesRoom();
    for (CRZTabItem* tab = m_tabs; tab != nullptr; tab = tab->m_next) {
        if (tab->m_face.m_hWnd == nullptr)
            continue;
        const int left = FaceLeft(tab);
        tab->m_face.MoveWindow(m_stripRect.left + left, m_stripRect.top, tab->m_width, m_stripRect.Height());
        // A face that is only partly in view is hidden, as it would otherwise overlap the pinned
        // tabs or the arrows.
        const bool whole = !overflow || Pinned(tab) || (left >= ScrollStart() && left + tab->m_width <= room);
        tab->m_face.ShowWindow(whole ? SW_SHOW : SW_HIDE);
    }
    if (overflow) {
        const int width = m_stripRect.Width();
        PlaceArrow(m_backArrow, IDC_TABS_BACK, "<", width - 2 * GetArrowWidth(), m_scrollOffset > 0);
        // The same test ScrollTabs makes before moving on, so the arrow is enabled just when a
        // step would have an end to reach.
        PlaceArrow(m_onArrow, IDC_TABS_ON, ">", width - GetArrowWidth(), FacesEnd() - m_scrollOffset > room);
    } else {
        for (CMyButton* arrow : {&m_backArrow, &m_onArrow})
            if (arrow->m_hWnd != nullptr)
                arrow->ShowWindow(SW_HIDE);
    }
}

void CRZTab::RecalcLayout()
{
    if (m_hWnd == nullptr)
        return;
    GetTabStripRect();
    LayoutTabs();
    CRect client;
    GetClientRect(&client);
    PlaceFaces();
    const CRect area = PageArea(client);
    // Hidden pages are resized too, so they already fit when SelectTab shows them. Width and
    // height are held at 0 or more for a window smaller than its margins.
    for (CRZTabItem* tab = m_tabs; tab != nullptr; tab = tab->m_next) {
        if (tab->m_page != nullptr && tab->m_page->m_hWnd != nullptr)
            tab->m_page->MoveWindow(area.left, area.top, std::max(0, area.Width()),
                                    std::max(0, area.Height()));
    }
    CMyDialog::RecalcLayout();
}

// Example: a client of 800 by 600 with a frame, a 38 pixel strip and no margins gives x 1, y 38,
// width 798, height 561. The size can come out negative; RecalcLayout limits it.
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
    // Constructing the paint context marks the area as painted; without it Windows would keep
    // sending WM_PAINT.
    CPaintDC dc(this);
    OnPaintDialog(&dc);
}

// Reads the next pointer before each delete, and the item's destructor takes its page and face
// along. The pointers into the list are cleared at the end. Runs from both OnDestroy and the
// destructor; the second time the list is empty.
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
