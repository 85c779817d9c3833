#pragma once
// Icons: the program's own from the resource table (platform::RegisterIconResource), the
// standard system icons, drawing them, and the window icon (WM_SETICON).

#include "platform/windows/WinUser.h"

#define IDI_APPLICATION MAKEINTRESOURCE(32512)
#define IDI_HAND MAKEINTRESOURCE(32513)
#define IDI_QUESTION MAKEINTRESOURCE(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCE(32515)
#define IDI_ASTERISK MAKEINTRESOURCE(32516)
#define IDI_ERROR IDI_HAND
#define IDI_WARNING IDI_EXCLAMATION
#define IDI_INFORMATION IDI_ASTERISK

// A shared icon: a registered one by id or name, or with a null instance a standard IDI_* one
// (a registered icon under a standard id wins when an instance is given). Null when none.
HICON LoadIcon(HINSTANCE instance, LPCTSTR name);
// Icons from LoadIcon are shared and stay valid: this only reports whether the handle is one.
BOOL DestroyIcon(HICON icon);
// Draws the icon at its standard size (SM_CXICON x SM_CYICON) with its transparency.
BOOL DrawIcon(HDC hdc, int x, int y, HICON icon);
