#pragma once
// The clipboard: text (code page 936, converted for the desktop) and bitmaps. UI thread only.

#include "platform/base/WinTypes.h"
#include "platform/system/ClipboardMemory.h"

#define CF_TEXT 1u
#define CF_BITMAP 2u

// FALSE while the clipboard is already open.
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
// CF_TEXT takes a global block holding zero-terminated text; CF_BITMAP an HBITMAP. The clipboard
// owns the handle from then on (it is freed here once its content is taken). Null on failure.
HANDLE SetClipboardData(UINT format, HANDLE data);
// CF_TEXT: a global block of zero-terminated text that stays the clipboard's; CF_BITMAP: a bitmap
// that stays the clipboard's. Valid until the clipboard is closed.
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
