// Window device contexts over each window's persistent surface, owner-drawn painting, window
// regions and fonts of the Qt-backed controls.

#include "platform/gdi/PaintDC.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRegion>
#include <QWidget>

#include <map>

#include "platform/gdi/GdiBrush.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/GdiInternal.h"
#include "platform/gdi/SurfaceDC.h"
#include "platform/windows/WindowSystem.h"

using namespace platform::detail;

namespace
{

// The window each open window DC draws on, to finish its painter when the DC goes; the spare DC
// keeps its entry (as no window) while it waits.
std::map<HDC, HWND> g_openDCs;
// A released window DC kept for the next one opened: a window drawn on frame after frame (the
// camera's preview) then makes no DC per frame.
HDC g_spareDC = nullptr;
bool g_spareOpen = false;

QImage* ScreenSurface()
{
    static QImage* screen = new QImage(16, 16, QImage::Format_ARGB32_Premultiplied);
    return screen;
}

void Release(HDC hdc)
{
    auto it = g_openDCs.find(hdc);
    HWND hwnd = it != g_openDCs.end() ? it->second : nullptr;
    if (hdc == g_spareDC && g_spareOpen) {
        it->second = nullptr;
        g_spareOpen = false;
        (void)platform::ReuseSurfaceDC(hdc, nullptr, POINT{0, 0}, nullptr);
    } else if (g_spareDC == nullptr && it != g_openDCs.end()) {
        it->second = nullptr;
        g_spareDC = hdc;
        (void)platform::ReuseSurfaceDC(hdc, nullptr, POINT{0, 0}, nullptr);
    } else {
        if (it != g_openDCs.end())
            g_openDCs.erase(it);
        platform::DeleteSurfaceDC(hdc);
    }
    WindowRecord* rec = Find(hwnd);
    if (rec == nullptr || rec->surface == nullptr)
        return;
    platform::EndSurfacePainting(rec->surface.get());
    PresentSurface(*rec);
}

HDC OpenOn(WindowRecord& rec, const RECT* clip)
{
    EnsureSurface(rec);
    if (g_spareDC != nullptr && !g_spareOpen &&
        platform::ReuseSurfaceDC(g_spareDC, rec.surface.get(), POINT{0, 0}, clip)) {
        g_spareOpen = true;
        g_openDCs[g_spareDC] = rec.hwnd;
        return g_spareDC;
    }
    HDC hdc = platform::CreateSurfaceDC(rec.surface.get(), POINT{0, 0}, clip);
    if (hdc != nullptr)
        g_openDCs[hdc] = rec.hwnd;
    return hdc;
}

} // namespace

namespace platform::detail
{

CDC* DCFromHandle(WPARAM hdc)
{
    return CDC::FromHandle(reinterpret_cast<HDC>(hdc));
}

bool EraseBackground(WindowRecord& rec, HDC hdc)
{
    RECT client{0, 0, rec.widget->width(), rec.widget->height()};
    if (rec.cls->kind == ControlKind::Dialog) {
        CDC::FromHandle(hdc)->FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
        return true;
    }
    if (rec.cls->background == nullptr)
        return false;
    ::FillRect(hdc, &client, rec.cls->background);
    return true;
}

void ApplyParentColors(WindowRecord& rec)
{
    if (rec.parent == nullptr || rec.widget == nullptr)
        return;
    bool edit = rec.cls->kind == ControlKind::Edit;
    bool readOnly = (rec.style & (ES_READONLY | WS_DISABLED)) != 0;
    // Read-only and disabled edits ask as statics do, as the system's edit does.
    UINT msg = edit && !readOnly ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC;
    HDC hdc = CreateCompatibleDC(nullptr);
    COLORREF defaultText = GetSysColor(COLOR_WINDOWTEXT);
    COLORREF defaultBack = edit && !readOnly ? GetSysColor(COLOR_WINDOW) : GetSysColor(COLOR_BTNFACE);
    SetTextColor(hdc, defaultText);
    SetBkColor(hdc, defaultBack);
    auto brush = reinterpret_cast<HBRUSH>(
        Dispatch(rec.parent, msg, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(rec.hwnd)));
    COLORREF text = GetTextColor(hdc);
    COLORREF back = GetBkColor(hdc);
    bool transparent = GetBkMode(hdc) == TRANSPARENT;
    DeleteDC(hdc);
    auto brushObj = platform::gdi::Get<platform::gdi::BrushObj>(brush, platform::gdi::Kind::Brush);
    if (brushObj != nullptr && brushObj->style == BS_SOLID)
        back = brushObj->color;
    auto toQt = [](COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); };
    QPalette palette = rec.widget->palette();
    QPalette next = palette;
    next.setColor(QPalette::Text, toQt(text));
    next.setColor(QPalette::WindowText, toQt(text));
    // No brush (or the null brush) and a transparent mode: the parent shows through, as a
    // static over a picture.
    const bool noBrush = brushObj == nullptr || brushObj->style == BS_NULL;
    QColor backColor = noBrush && transparent ? QColor(Qt::transparent) : toQt(back);
    // A check box over a picture keeps the white face of its box; only its text stands free.
    const bool boxFace = rec.cls->kind == ControlKind::Button && backColor.alpha() == 0;
    if (!boxFace)
        next.setColor(QPalette::Base, backColor);
    next.setColor(QPalette::Window, backColor);
    if (next != palette) {
        rec.widget->setPalette(next);
        rec.widget->setAutoFillBackground(backColor.alpha() != 0 && !edit);
    }
    // A label lets its parent show through only when the parent asked for no background; one
    // on the dialog's own face takes that face, where a see-through label showed a black hole.
    if (rec.cls->kind == ControlKind::Static && backColor.alpha() != 0 &&
        rec.widget->testAttribute(Qt::WA_TranslucentBackground)) {
        rec.widget->setAttribute(Qt::WA_TranslucentBackground, false);
        rec.widget->setAttribute(Qt::WA_NoSystemBackground, false);
        rec.widget->setAutoFillBackground(true);
    }
}

bool QtFontOf(HFONT hFont, QFont& font)
{
    auto obj = platform::gdi::Get<platform::gdi::FontObj>(hFont, platform::gdi::Kind::Font);
    if (obj == nullptr || obj->font == nullptr)
        return false;
    font = *obj->font;
    return true;
}

void PaintOwnerDrawn(WindowRecord& rec, UINT ctlType, bool selected)
{
    HWND hwnd = rec.hwnd;
    PAINTSTRUCT ps;
    HDC hdc = ::BeginPaint(hwnd, &ps);
    WindowRecord* now = Find(hwnd);
    if (hdc == nullptr || now == nullptr)
        return;
    DRAWITEMSTRUCT dis;
    dis.CtlType = ctlType;
    dis.CtlID = now->id;
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = (selected ? ODS_SELECTED : 0) | ((now->style & WS_DISABLED) != 0 ? ODS_DISABLED : 0) |
                    (FocusWindow() == hwnd ? ODS_FOCUS : 0) |
                    ((now->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON ? ODS_DEFAULT : 0);
    dis.hwndItem = hwnd;
    dis.hDC = hdc;
    dis.rcItem = RECT{0, 0, now->widget->width(), now->widget->height()};
    if (now->parent != nullptr)
        Dispatch(now->parent, WM_DRAWITEM, now->id, reinterpret_cast<LPARAM>(&dis));
    ::EndPaint(hwnd, &ps);
}

} // namespace platform::detail

HDC BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint)
{
    WindowRecord* rec = Find(hWnd);
    if (rec == nullptr || lpPaint == nullptr)
        return nullptr;
    QRect bounds = rec->update != nullptr ? rec->update->boundingRect() : QRect();
    RECT clip{bounds.left(), bounds.top(), bounds.left() + bounds.width(), bounds.top() + bounds.height()};
    bool erase = rec->erasePending;
    Validate(*rec, nullptr);
    if (erase && rec->parent != nullptr && rec->surface != nullptr &&
        (rec->widget == nullptr || !rec->widget->testAttribute(Qt::WA_OpaquePaintEvent))) {
        // A child's erased area starts see-through, so the parent shows where nothing is drawn,
        // as the screen shows the parent's pixels there; old pixels never linger. One that paints
        // its whole client covers them all itself.
        platform::EndSurfacePainting(rec->surface.get());
        QPainter clear(rec->surface.get());
        clear.setCompositionMode(QPainter::CompositionMode_Clear);
        clear.fillRect(bounds, Qt::transparent);
    }
    HDC hdc = OpenOn(*rec, &clip);
    *lpPaint = PAINTSTRUCT{};
    lpPaint->hdc = hdc;
    lpPaint->rcPaint = clip;
    if (erase && hdc != nullptr)
        lpPaint->fErase = Dispatch(hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) == 0;
    return hdc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* lpPaint)
{
    if (lpPaint == nullptr || lpPaint->hdc == nullptr)
        return FALSE;
    Release(lpPaint->hdc);
    return TRUE;
}

HDC GetDC(HWND hWnd)
{
    if (hWnd == nullptr) {
        EnsureApplication();
        return platform::CreateSurfaceDC(ScreenSurface(), POINT{0, 0}, nullptr);
    }
    WindowRecord* rec = Find(hWnd);
    return rec == nullptr ? nullptr : OpenOn(*rec, nullptr);
}

HDC GetWindowDC(HWND hWnd)
{
    return GetDC(hWnd);
}

int ReleaseDC(HWND, HDC hDC)
{
    if (hDC == nullptr)
        return 0;
    Release(hDC);
    return 1;
}

HBRUSH GetSysColorBrush(int nIndex)
{
    // One brush per colour index for the life of the process, as the system's are.
    static std::map<int, HBRUSH> brushes;
    auto it = brushes.find(nIndex);
    if (it != brushes.end())
        return it->second;
    HBRUSH brush = CreateSolidBrush(GetSysColor(nIndex));
    brushes[nIndex] = brush;
    return brush;
}

int SetWindowRgn(HWND hWnd, HRGN hRgn, BOOL bRedraw)
{
    WindowRecord* rec = Find(hWnd);
    if (rec == nullptr)
        return 0;
    if (hRgn == nullptr) {
        rec->widget->clearMask();
    } else {
        auto obj = platform::gdi::Get<platform::gdi::RegionObj>(hRgn, platform::gdi::Kind::Region);
        if (obj == nullptr || obj->region == nullptr)
            return 0;
        rec->widget->setMask(*obj->region);
        // The window owns the region from here on, as the system does.
        DeleteObject(hRgn);
    }
    if (bRedraw)
        Invalidate(*rec, nullptr, true);
    return 1;
}

int CWnd::SetWindowRgn(HRGN hRgn, BOOL bRedraw)
{
    return ::SetWindowRgn(m_hWnd, hRgn, bRedraw);
}

CDC* CWnd::GetDC()
{
    return CDC::FromHandle(::GetDC(m_hWnd));
}

CDC* CWnd::GetWindowDC()
{
    return CDC::FromHandle(::GetWindowDC(m_hWnd));
}

int CWnd::ReleaseDC(CDC* pDC)
{
    return pDC == nullptr ? 0 : ::ReleaseDC(m_hWnd, pDC->m_hDC);
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pFont != nullptr ? pFont->m_hObject : nullptr), bRedraw);
}

CFont* CWnd::GetFont() const
{
    auto font = reinterpret_cast<HFONT>(::SendMessage(m_hWnd, WM_GETFONT, 0, 0));
    return font == nullptr ? nullptr : CFont::FromHandle(font);
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_ps{}, m_hWnd(pWnd != nullptr ? pWnd->m_hWnd : nullptr)
{
    Attach(::BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC()
{
    Detach();
    ::EndPaint(m_hWnd, &m_ps);
}

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd != nullptr ? pWnd->m_hWnd : nullptr)
{
    Attach(::GetDC(m_hWnd));
}

CClientDC::~CClientDC()
{
    ::ReleaseDC(m_hWnd, Detach());
}

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(pWnd != nullptr ? pWnd->m_hWnd : nullptr)
{
    Attach(::GetWindowDC(m_hWnd));
}

CWindowDC::~CWindowDC()
{
    ::ReleaseDC(m_hWnd, Detach());
}
