/*
 * Declares the functions that draw through an HDC and CDC, a class whose one data member, m_hDC,
 * is such a handle. Most inline methods pass m_hDC and their arguments on to the global function
 * of the same name, so colours, modes, clipping, current position and selected objects belong to
 * the handle, not to the C++ object. Overloads that take a point or a CString split it up and call
 * the plain form. The working order is to attach or create a DC, select objects into it, draw,
 * select the earlier objects back, then delete or detach the DC.
 */
#pragma once
// Device contexts: CDC and the drawing functions behind it. A DC draws into a surface (a window's
// client image, or the bitmap selected into a memory DC); text arrives in code page 936.

#include "platform/base/CString.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiBrush.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/GdiPen.h"
#include "platform/gdi/GdiRgn.h"
#include "platform/gdi/GdiText.h"

// DC lifetime and objects.
HDC CreateCompatibleDC(HDC hdc);
BOOL DeleteDC(HDC hdc);
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
// ToGdiObj steers the call to the HGDIOBJ function; passing pen itself would pick this same
// overload and recurse without end. The cast back to HPEN holds because selecting a pen replaces,
// and returns, the previous pen. The three overloads below work the same way.
inline HPEN SelectObject(HDC hdc, HPEN pen)
{
    return reinterpret_cast<HPEN>(SelectObject(hdc, ToGdiObj(pen)));
}
inline HBRUSH SelectObject(HDC hdc, HBRUSH brush)
{
    return reinterpret_cast<HBRUSH>(SelectObject(hdc, ToGdiObj(brush)));
}
inline HFONT SelectObject(HDC hdc, HFONT font)
{
    return reinterpret_cast<HFONT>(SelectObject(hdc, ToGdiObj(font)));
}
inline HBITMAP SelectObject(HDC hdc, HBITMAP bitmap)
{
    return reinterpret_cast<HBITMAP>(SelectObject(hdc, ToGdiObj(bitmap)));
}
HGDIOBJ GetCurrentObject(HDC hdc, UINT objectType);
int GetDeviceCaps(HDC hdc, int index);
// The result is the level to hand to RestoreDC. With levels 1, 2 and 3 saved, -1 names level 3 and
// -2 names level 2.
int SaveDC(HDC hdc);
// A negative level counts back from the latest save.
BOOL RestoreDC(HDC hdc, int savedDC);

// Attributes.
COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF GetTextColor(HDC hdc);
// As on Windows, the attribute setters return the value they replace, so a caller can keep it and
// set it back after drawing.
COLORREF SetBkColor(HDC hdc, COLORREF color);
COLORREF GetBkColor(HDC hdc);
int SetBkMode(HDC hdc, int mode);
int GetBkMode(HDC hdc);
int SetStretchBltMode(HDC hdc, int mode);
int GetStretchBltMode(HDC hdc);
int SetROP2(HDC hdc, int mode);
int SetPolyFillMode(HDC hdc, int mode);

// Clipping; regions are in the DC's coordinates.
int SelectClipRgn(HDC hdc, HRGN region);
// The mode is one of the RGN_ codes: RGN_AND narrows the present clip region, RGN_OR widens it,
// RGN_COPY replaces it. The result is a region kind such as SIMPLEREGION, not a BOOL.
int ExtSelectClipRgn(HDC hdc, HRGN region, int mode);
int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom);
int GetClipBox(HDC hdc, LPRECT rect);
BOOL PtVisible(HDC hdc, int x, int y);

// Shapes. Rectangles exclude their right and bottom edges, as on Windows.
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush);
// The current pen draws the outline and the current brush fills the inside. For 0, 0, 10, 10 the
// last column and row touched are 9.
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);
BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height);
BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom);
BOOL Polygon(HDC hdc, const POINT* points, int count);
BOOL Polyline(HDC hdc, const POINT* points, int count);
// Sets the point where the next LineTo starts; each LineTo then leaves the position at its own
// end, so a chain of calls draws a connected path.
BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT previous);
BOOL LineTo(HDC hdc, int x, int y);

// Pixels and block transfers.
COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color);
BOOL SetPixelV(HDC hdc, int x, int y, COLORREF color);
// Compare the result with CLR_INVALID before splitting it into channels, or a point outside the
// drawing area reads as white.
COLORREF GetPixel(HDC hdc, int x, int y);
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, DWORD rop);
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, int srcWidth,
                int srcHeight, DWORD rop);
// There is no source DC here, so the operation has to be one that ignores the source, such as
// PATCOPY, PATINVERT, DSTINVERT, BLACKNESS or WHITENESS.
BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop);
BOOL AlphaBlend(HDC dest, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, int srcWidth,
                int srcHeight, BLENDFUNCTION blend);
// Draws a packed DIB (24 or 32 bits) scaled into the destination rectangle.
int StretchDIBits(HDC hdc, int x, int y, int width, int height, int xSrc, int ySrc, int srcWidth,
                  int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop);

// Copying is deleted so that two objects can't come to hold one handle through a plain assignment;
// pass a CDC by pointer or reference. The destructor is virtual, so deleting a derived DC through
// a CDC pointer runs the derived destructor first.
class CDC
{
  public:
    CDC() = default;
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Null while no DC is attached. FromHandle looks for the CDC that holds a handle, so change
    // this through Attach, Detach and the create and delete methods rather than by assignment.
    HDC m_hDC = nullptr;

    operator HDC() const { return m_hDC; }
    // Null means that no DC is attached. The CDC pointer itself must not be null, since the member
    // is read without a check.
    HDC GetSafeHdc() const { return m_hDC; }
    BOOL Attach(HDC hdc);
    // Hands the DC back to the caller, who is then responsible for releasing it.
    HDC Detach();
    // The CDC holding the handle, or a temporary one that lives until the DC is deleted.
    static CDC* FromHandle(HDC hdc);
    static void DeleteTempMap();

    BOOL CreateCompatibleDC(CDC* dc);
    BOOL DeleteDC();

    // The pointer overloads return the object that was selected before. Keep it and select it back
    // before destroying the new one, so the DC isn't left using a dead object.
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    CGdiObject* SelectObject(CGdiObject* object);
    // A region becomes the clip region, so this overload returns a region kind where the others
    // return the previous object, and there is nothing to select back.
    int SelectObject(CRgn* region) { return SelectClipRgn(region); }
    HGDIOBJ SelectObject(HGDIOBJ object) { return ::SelectObject(m_hDC, object); }
    // Takes a stock index such as NULL_BRUSH, which lets Rectangle draw an outline and leave the
    // inside alone. The caller casts the result to the class of the kind replaced.
    CGdiObject* SelectStockObject(int index);
    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CFont* GetCurrentFont() const;
    CBitmap* GetCurrentBitmap() const;
    // The :: is needed here and in the similar methods: inside the class the member name hides the
    // global function, and the call would not compile against the member's parameter list.
    int GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hDC, index); }
    // Saving and restoring are virtual, so a derived DC can keep extra state in step. Calling the
    // global functions on the handle bypasses such an override.
    virtual int SaveDC() { return ::SaveDC(m_hDC); }
    virtual BOOL RestoreDC(int savedDC) { return ::RestoreDC(m_hDC, savedDC); }

    COLORREF SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }
    COLORREF GetTextColor() const { return ::GetTextColor(m_hDC); }
    COLORREF SetBkColor(COLORREF color) { return ::SetBkColor(m_hDC, color); }
    COLORREF GetBkColor() const { return ::GetBkColor(m_hDC); }
    int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
    int GetBkMode() const { return ::GetBkMode(m_hDC); }
    int SetStretchBltMode(int mode) { return ::SetStretchBltMode(m_hDC, mode); }
    int GetStretchBltMode() const { return ::GetStretchBltMode(m_hDC); }
    int SetROP2(int mode) { return ::SetROP2(m_hDC, mode); }
    int SetPolyFillMode(int mode) { return ::SetPolyFillMode(m_hDC, mode); }

    int SelectClipRgn(CRgn* region);
    int SelectClipRgn(CRgn* region, int mode);
    int IntersectClipRect(int left, int top, int right, int bottom)
    {
        return ::IntersectClipRect(m_hDC, left, top, right, bottom);
    }
    // This and the other overloads that unpack a rectangle read it without a check, so rect must
    // not be null.
    int IntersectClipRect(LPCRECT rect)
    {
        return IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom);
    }
    int ExcludeClipRect(int left, int top, int right, int bottom)
    {
        return ::ExcludeClipRect(m_hDC, left, top, right, bottom);
    }
    int ExcludeClipRect(LPCRECT rect)
    {
        return ExcludeClipRect(rect->left, rect->top, rect->right, rect->bottom);
    }
    int GetClipBox(LPRECT rect) const { return ::GetClipBox(m_hDC, rect); }
    BOOL PtVisible(int x, int y) const { return ::PtVisible(m_hDC, x, y); }
    BOOL PtVisible(POINT point) const { return PtVisible(point.x, point.y); }

    void FillRect(LPCRECT rect, CBrush* brush);
    // Like MFC, leaves the background colour set to the fill colour.
    void FillSolidRect(LPCRECT rect, COLORREF color);
    // Takes a size, not a far corner: x = 10 with cx = 5 fills columns 10 to 14.
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    void FrameRect(LPCRECT rect, CBrush* brush);
    // The first colour goes on the left and top edges, the second on the right and bottom. Light
    // then dark looks raised; swapping them looks sunken.
    void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
    BOOL Rectangle(int left, int top, int right, int bottom)
    {
        return ::Rectangle(m_hDC, left, top, right, bottom);
    }
    BOOL Rectangle(LPCRECT rect) { return Rectangle(rect->left, rect->top, rect->right, rect->bottom); }
    BOOL RoundRect(int left, int top, int right, int bottom, int width, int height)
    {
        return ::RoundRect(m_hDC, left, top, right, bottom, width, height);
    }
    // The corner holds the full width and height of the rounding ellipse, not its radii: 8, 8
    // rounds each corner with a radius of 4.
    BOOL RoundRect(LPCRECT rect, POINT corner)
    {
        return RoundRect(rect->left, rect->top, rect->right, rect->bottom, corner.x, corner.y);
    }
    BOOL Ellipse(int left, int top, int right, int bottom)
    {
        return ::Ellipse(m_hDC, left, top, right, bottom);
    }
    BOOL Ellipse(LPCRECT rect) { return Ellipse(rect->left, rect->top, rect->right, rect->bottom); }
    BOOL Polygon(const POINT* points, int count) { return ::Polygon(m_hDC, points, count); }
    BOOL Polyline(const POINT* points, int count) { return ::Polyline(m_hDC, points, count); }
    // Returns the position before the move, which MoveToEx delivers through a pointer instead.
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    CPoint GetCurrentPosition() const;

    COLORREF SetPixel(int x, int y, COLORREF color) { return ::SetPixel(m_hDC, x, y, color); }
    COLORREF SetPixel(POINT point, COLORREF color) { return SetPixel(point.x, point.y, color); }
    BOOL SetPixelV(int x, int y, COLORREF color) { return ::SetPixelV(m_hDC, x, y, color); }
    COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
    COLORREF GetPixel(POINT point) const { return GetPixel(point.x, point.y); }
    BOOL BitBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, DWORD rop);
    BOOL StretchBlt(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, int srcWidth,
                    int srcHeight, DWORD rop);
    BOOL PatBlt(int x, int y, int width, int height, DWORD rop)
    {
        return ::PatBlt(m_hDC, x, y, width, height, rop);
    }
    BOOL AlphaBlend(int x, int y, int width, int height, CDC* src, int xSrc, int ySrc, int srcWidth,
                    int srcHeight, BLENDFUNCTION blend);

    int DrawText(LPCTSTR text, int count, LPRECT rect, UINT format)
    {
        return ::DrawText(m_hDC, text, count, rect, format);
    }
    // Passes the stored length, so the text isn't searched for its end. In code page 936 a Chinese
    // character takes two bytes, and counts are in bytes.
    int DrawText(const CString& text, LPRECT rect, UINT format)
    {
        return ::DrawText(m_hDC, text.GetString(), text.GetLength(), rect, format);
    }
    BOOL TextOut(int x, int y, LPCTSTR text, int count) { return ::TextOut(m_hDC, x, y, text, count); }
    BOOL DrawIcon(int x, int y, HICON icon);
    BOOL DrawIcon(POINT point, HICON icon) { return DrawIcon(point.x, point.y, icon); }
    BOOL TextOut(int x, int y, const CString& text)
    {
        return TextOut(x, y, text.GetString(), text.GetLength());
    }
    // With ETO_OPAQUE the rectangle is filled with the background colour first; with ETO_CLIPPED
    // the text is cut off at its edges.
    BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCTSTR text, UINT count, LPINT dx)
    {
        return ::ExtTextOut(m_hDC, x, y, options, rect, text, count, dx);
    }
    BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, const CString& text, LPINT dx)
    {
        return ExtTextOut(x, y, options, rect, text.GetString(), static_cast<UINT>(text.GetLength()), dx);
    }
    // Measures with the font now selected, so select the font before measuring and keep it for the
    // drawing.
    CSize GetTextExtent(LPCTSTR text, int count) const;
    CSize GetTextExtent(const CString& text) const
    {
        return GetTextExtent(text.GetString(), text.GetLength());
    }
    // The Output variants give the same answers as the plain ones, because one handle serves for
    // both drawing and measuring.
    CSize GetOutputTextExtent(LPCTSTR text, int count) const { return GetTextExtent(text, count); }
    CSize GetOutputTextExtent(const CString& text) const { return GetTextExtent(text); }
    BOOL GetTextMetrics(LPTEXTMETRIC metrics) const { return ::GetTextMetrics(m_hDC, metrics); }
    BOOL GetOutputTextMetrics(LPTEXTMETRIC metrics) const { return GetTextMetrics(metrics); }
};
