#pragma once
// Bitmaps: CBitmap, device-independent pixel access and the bitmap resources.

#include "platform/gdi/GdiObject.h"

#include <cstddef>

class CDC;

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);
// planes must be 1; bitsPerPixel 1, 24 or 32; bits rows are WORD-aligned as on Windows.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
// A device bitmap from a packed DIB (24 or 32 bits, BI_RGB); bits are copied when init has CBM_INIT.
HBITMAP CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage);
// Copies rows [start, start + lines) as a DIB of 24 or 32 bits; bits null fills in info only.
int GetDIBits(HDC hdc, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, BITMAPINFO* info, UINT usage);
int SetDIBits(HDC hdc, HBITMAP bitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info,
              UINT usage);
// Device bits: 32-bit rows top-down, blue, green, red, unused.
LONG GetBitmapBits(HBITMAP bitmap, LONG count, LPVOID bits);
LONG SetBitmapBits(HBITMAP bitmap, DWORD count, const void* bits);
// Windows bitmap (BMP) or PNG resource bytes, from the program's resource table.
HBITMAP LoadBitmapResource(UINT id);

namespace platform
{

// Finds resource bytes by id; the resource table installs it at start-up.
using BitmapResourceFinder = bool (*)(UINT id, const BYTE** data, size_t* size);
void SetBitmapResourceFinder(BitmapResourceFinder finder);

} // namespace platform

class CBitmap : public CGdiObject
{
  public:
    operator HBITMAP() const { return reinterpret_cast<HBITMAP>(m_hObject); }
    BOOL LoadBitmap(UINT id);
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    int GetBitmap(BITMAP* bitmap) const { return GetObject(sizeof(BITMAP), bitmap); }
    DWORD GetBitmapBits(DWORD count, LPVOID bits) const;
    DWORD SetBitmapBits(DWORD count, const void* bits);

    static CBitmap* FromHandle(HBITMAP hBitmap) { return FromHandleOf<CBitmap>(ToGdiObj(hBitmap)); }
};
