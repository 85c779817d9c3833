#include "Tavo/controls/TableView.h"

#include "platform/base/CodePage.h"
#include "platform/gdi/GdiPen.h"
#include "platform/gdi/PaintDC.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstring>

namespace
{

// The text format of an alignment word: left or right with a 4-pixel inset, else centred;
// top, bottom, else vertically centred; word breaks when asked, else one line.
UINT AlignFormat(UINT align, RECT& box)
{
    UINT format = 0;
    if ((align & 0x10000000) != 0) {
        format |= DT_LEFT;
        box.left += 4;
    } else if ((align & 0x20000000) != 0) {
        format |= DT_RIGHT;
        box.right -= 4;
    } else {
        format |= DT_CENTER;
    }
    if ((align & 0x8000000) != 0)
        return format | DT_WORDBREAK;
    if ((align & 0x2000000) != 0)
        format |= DT_TOP;
    else if ((align & 0x1000000) != 0)
        format |= DT_BOTTOM;
    else
        format |= DT_VCENTER;
    return format | DT_SINGLELINE;
}

void Frame(CDC* dc, const RECT& r)
{
    dc->MoveTo(r.left, r.top);
    dc->LineTo(r.right - 1, r.top);
    dc->LineTo(r.right - 1, r.bottom - 1);
    dc->LineTo(r.left, r.bottom - 1);
    dc->LineTo(r.left, r.top);
}

} // namespace

BEGIN_MESSAGE_MAP(CTableView, CWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_DESTROY()
ON_WM_MOUSEWHEEL()
ON_WM_LBUTTONDOWN()
ON_MESSAGE(WM_SCROLLBAR_NOTIFY, OnBarMessage)
END_MESSAGE_MAP()

CTableView::CTableView()
{
    m_vertBar.m_nBarType = 2;
    m_horzBar.m_nBarType = 1;
}

CTableView::~CTableView()
{
    ReleaseBuffers();
}

const CAPPParamItem* CTableView::GetItem(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_rows[static_cast<size_t>(index)].get() : nullptr;
}

void CTableView::AddItem(std::unique_ptr<CAPPParamItem> record)
{
    if (!record)
        return;
    m_rows.push_back(std::move(record));
    Redraw();
}

void CTableView::RemoveAllItems()
{
    m_firstRow = 0;
    while (!m_rows.empty())
        m_rows.pop_back();
    Redraw();
}

int CTableView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CRect client;
    GetClientRect(&client);
    const CRect strip(client.right - 20, 0, client.right, client.bottom);
    (void)m_vertBar.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, strip, this, kVertBarId);
    (void)m_horzBar.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, strip, this, kHorzBarId);
    return 0;
}

void CTableView::ReleaseBuffers()
{
    if (m_backDC.GetSafeHdc() != nullptr) {
        if (m_backSaved != nullptr)
            m_backDC.SelectObject(m_backSaved);
        m_backDC.DeleteDC();
    }
    if (m_rowDC.GetSafeHdc() != nullptr) {
        if (m_rowSaved != nullptr)
            m_rowDC.SelectObject(m_rowSaved);
        m_rowDC.DeleteDC();
    }
    m_backSaved = nullptr;
    m_rowSaved = nullptr;
    if (m_backBitmap.GetSafeHandle() != nullptr)
        m_backBitmap.DeleteObject();
    if (m_rowBitmap.GetSafeHandle() != nullptr)
        m_rowBitmap.DeleteObject();
}

void CTableView::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (cx == 0 && cy == 0)
        return;
    Relayout();
    if (m_lastSize.cx == cx && m_lastSize.cy == cy)
        return;
    ReleaseBuffers();
    m_visibleRows = m_rowHeight > 0 ? cy / m_rowHeight : 0;
    m_bufferedRows = m_visibleRows + 1;
    m_backRect = RECT{0, 0, cx, m_rowHeight * m_bufferedRows};
    m_rowRect = RECT{0, 0, cx, std::max(0, m_rowHeight - 2)};
    CClientDC dc(this);
    if (m_backDC.CreateCompatibleDC(&dc) && m_backBitmap.CreateCompatibleBitmap(&dc, cx, m_backRect.bottom)) {
        m_backSaved = m_backDC.SelectObject(&m_backBitmap);
        m_backDC.FillSolidRect(&m_backRect, m_windowBackground);
    }
    if (m_rowDC.CreateCompatibleDC(&dc) &&
        m_rowBitmap.CreateCompatibleBitmap(&dc, cx, std::max<LONG>(1, m_rowRect.bottom)))
        m_rowSaved = m_rowDC.SelectObject(&m_rowBitmap);
    m_lastSize = CSize(cx, cy);
    Redraw();
}

void CTableView::Relayout()
{
    if (GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    int W = client.Width();
    if (m_vertBar.GetSafeHwnd() != nullptr) {
        m_vertBar.MoveWindow(W - 20, 0, 20, client.Height(), TRUE);
        const int beyond = m_rowCount - m_visibleRows;
        if (beyond <= 0) {
            m_vertBar.SetRange(0, 0);
            m_vertBar.ShowWindow(SW_HIDE);
        } else {
            m_vertBar.SetRange(beyond, m_rowCount);
            m_vertBar.ShowWindow(SW_SHOW);
            W -= 20;
        }
    }
    // The cards are never wider than the client area: the horizontal bar stays hidden.
    if (m_horzBar.GetSafeHwnd() != nullptr) {
        m_horzBar.MoveWindow(0, client.Height() - 20, client.Width(), 20, TRUE);
        m_horzBar.SetRange(0, 0);
        m_horzBar.ShowWindow(SW_HIDE);
    }
    m_viewRect = client;
    if (m_vertBar.GetSafeHwnd() != nullptr && m_vertBar.IsWindowVisible())
        m_viewRect.right -= 20;
    if (m_backDC.GetSafeHdc() != nullptr) {
        CClientDC dc(this);
        CopyBack(dc, client);
    }
}

void CTableView::CopyBack(CDC& dc, const RECT& over)
{
    dc.BitBlt(over.left, over.top, over.right - over.left, over.bottom - over.top, &m_backDC,
              over.left + m_horizontalOffset, over.top, SRCCOPY);
}

void CTableView::Redraw()
{
    bool relayout = false;
    if (GetItemCount() != m_rowCount) {
        m_rowCount = GetItemCount();
        relayout = true;
    }
    if (m_rowDC.GetSafeHdc() != nullptr && m_backDC.GetSafeHdc() != nullptr) {
        CPen pen(PS_SOLID, 1, m_frameColor);
        CPen* previous = m_rowDC.SelectObject(&pen);
        for (int i = m_firstRow; i < m_firstRow + m_bufferedRows; ++i) {
            m_rowDC.FillSolidRect(&m_rowRect, m_rowBackground);
            DrawRow(&m_rowDC, m_rowRect, kPaletteTableRowBack, i);
            ++m_composedRows;
            m_backDC.BitBlt(0, (i - m_firstRow) * m_rowHeight, m_rowRect.right, m_rowRect.bottom, &m_rowDC, 0,
                            0, SRCCOPY);
        }
        m_rowDC.SelectObject(previous);
        if (GetSafeHwnd() != nullptr) {
            CClientDC dc(this);
            CopyBack(dc, m_viewRect);
        }
    }
    if (relayout)
        Relayout();
}

void CTableView::DrawRow(CDC* dc, const RECT& /*rowRect*/, COLORREF /*background*/, int index)
{
    if (m_template.GetChildCount() == 0)
        return;
    for (CControlItem* item : m_template.GetChildren())
        item->value.Empty();
    if (index >= m_rowCount || index >= GetItemCount())
        return;
    m_template.SetValuesFromParams(m_rows[static_cast<size_t>(index)].get());
    for (CControlItem* item : m_template.GetChildren())
        DrawItem(dc, *item);
}

CFont* CTableView::FontOf(int size, int weight, const CString& face)
{
    const int points = size > 0 ? size : 10;
    std::unique_ptr<CFont>& font = m_fonts[{points, weight}];
    if (!font) {
        font = std::make_unique<CFont>();
        font->CreateFont(-MulDiv(points, 96, 72), 0, 0, 0, weight > 0 ? weight : 400, 0, 0, 0, GB2312_CHARSET,
                         0, 0, 0, 0, face.IsEmpty() ? "微软雅黑" : face.GetString());
    }
    return font.get();
}

void CTableView::DrawItem(CDC* dc, CControlItem& item)
{
    const CString kind = item.type;
    if (kind == "id" || kind == "unit" || kind == "checkbox" || kind == "static" || kind == "button")
        return;
    dc->SetBkMode(TRANSPARENT);
    CFont* previous = nullptr;
    if (!item.displayname.IsEmpty()) {
        RECT box = item.name_rc;
        const UINT format = AlignFormat(item.namealign, box);
        previous = dc->SelectObject(FontOf(item.name_font_size, item.name_font_weight, item.name_font_name));
        dc->SetTextColor(static_cast<COLORREF>(item.text_color));
        dc->DrawText(item.displayname, &box, format);
    }
    if (kind == "edit") {
        CString shown;
        if ((item.fmt & kFmtCoded) != 0) {
            shown = item.GetDisplayText(item.value);
        } else {
            shown = CString(platform::Utf8ToGbkString(item.value.str()).c_str());
            if (item.db_type == ValueKind::Float) {
                char buffer[25] = {};
                std::strncpy(buffer, shown.GetString(), 24);
                TrimNumberZeros(buffer);
                shown = buffer;
            }
        }
        RECT box = item.value_rc;
        const UINT format = AlignFormat(item.valuealign, box);
        CFont* before =
            dc->SelectObject(FontOf(item.value_font_size, item.value_font_weight, item.value_font_name));
        if (previous == nullptr)
            previous = before;
        dc->SetTextColor(static_cast<COLORREF>(item.value_color));
        dc->DrawText(shown, &box, format);
        if ((item.fmt & kFmtFramed) != 0)
            Frame(dc, item.value_rc);
    } else if (kind != "text" && kind != "list" && kind != "selector" && (item.fmt & kFmtFramed) != 0) {
        Frame(dc, item.value_rc);
    }
    if (previous != nullptr)
        dc->SelectObject(previous);
}

BOOL CTableView::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, m_windowBackground);
    return TRUE;
}

void CTableView::OnPaint()
{
    CPaintDC dc(this);
    if (m_backDC.GetSafeHdc() != nullptr)
        CopyBack(dc, m_viewRect);
    if (m_framed) {
        CRect client;
        GetClientRect(&client);
        CPen pen(PS_SOLID, 1, m_frameColor);
        CPen* previous = dc.SelectObject(&pen);
        Frame(&dc, client);
        dc.SelectObject(previous);
    }
}

void CTableView::OnDestroy()
{
    CWnd::OnDestroy();
    while (!m_rows.empty())
        m_rows.pop_back();
    ReleaseBuffers();
    // A window made again builds its buffers anew, whatever its size.
    m_lastSize = CSize(0, 0);
}

BOOL CTableView::OnMouseWheel(UINT /*nFlags*/, short zDelta, CPoint /*pt*/)
{
    // One row per notch; a forward turn moves towards the first row.
    if (m_vertBar.GetSafeHwnd() != nullptr && m_vertBar.IsWindowVisible() && m_vertBar.GetMaxPos() > 0)
        m_vertBar.ScrollBy(zDelta / 120, TRUE);
    return static_cast<BOOL>(Default());
}

void CTableView::OnLButtonDown(UINT /*nFlags*/, CPoint /*point*/)
{
    SetFocus();
    Default();
}

LRESULT CTableView::OnBarMessage(WPARAM wParam, LPARAM lParam)
{
    if (wParam == SBN_VERT_POS) {
        m_firstRow = static_cast<int>(lParam);
        Redraw();
    } else if (wParam == SBN_HORZ_POS) {
        m_horizontalOffset = static_cast<int>(lParam);
        if (m_backDC.GetSafeHdc() != nullptr) {
            CClientDC dc(this);
            CopyBack(dc, m_viewRect);
        }
    }
    return 0;
}
