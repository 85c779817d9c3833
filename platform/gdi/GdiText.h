#pragma once
// Text output and measuring on a DC, with the DT_* formats. Text is code page 936.

#include "platform/gdi/GdiDefs.h"

// Text. Counts are in bytes of code page 936; -1 means up to the terminating zero.
int DrawText(HDC hdc, LPCTSTR text, int count, LPRECT rect, UINT format);
BOOL TextOut(HDC hdc, int x, int y, LPCTSTR text, int count);
BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCTSTR text, UINT count,
                const INT* dx);
BOOL GetTextExtentPoint32(HDC hdc, LPCTSTR text, int count, LPSIZE size);
BOOL GetTextMetrics(HDC hdc, LPTEXTMETRIC metrics);
