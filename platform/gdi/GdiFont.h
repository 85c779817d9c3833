#pragma once
// Fonts: CFont and the font functions. Screen fonts are laid out at 96 logical pixels per inch;
// "微软雅黑" and "黑体" stand for Noto Sans CJK SC, "宋体" for Noto Serif CJK SC.

#include "platform/gdi/GdiObject.h"

class CDC;

HFONT CreateFontIndirect(const LOGFONT* logFont);
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                 DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                 DWORD quality, DWORD pitchAndFamily, LPCTSTR faceName);

#define RASTER_FONTTYPE 0x0001
#define DEVICE_FONTTYPE 0x0002
#define TRUETYPE_FONTTYPE 0x0004

using FONTENUMPROC = int (*)(const LOGFONT* logFont, const TEXTMETRIC* metric, DWORD fontType, LPARAM lParam);
// Calls proc once per installed font family (names in code page 936), in the order the font
// database reports them, until proc returns 0. logFont->lfFaceName non-empty limits the call to
// that family; lfCharSet GB2312_CHARSET or ANSI_CHARSET to families that write Chinese or Latin.
// Returns the last value proc returned (0 when it was never called).
int EnumFontFamiliesEx(HDC hdc, LPLOGFONT logFont, FONTENUMPROC proc, LPARAM lParam, DWORD flags);

class CFont : public CGdiObject
{
  public:
    operator HFONT() const { return reinterpret_cast<HFONT>(m_hObject); }
    BOOL CreateFontIndirect(const LOGFONT* logFont);
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                    BYTE quality, BYTE pitchAndFamily, LPCTSTR faceName);
    // pointSize in tenths of a point, converted with the DC's (or the screen's) vertical DPI.
    BOOL CreatePointFont(int pointSize, LPCTSTR faceName, CDC* dc = nullptr);
    BOOL CreatePointFontIndirect(const LOGFONT* logFont, CDC* dc = nullptr);
    int GetLogFont(LOGFONT* logFont) const { return GetObject(sizeof(LOGFONT), logFont); }

    static CFont* FromHandle(HFONT hFont) { return FromHandleOf<CFont>(ToGdiObj(hFont)); }
};
