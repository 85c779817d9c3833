#pragma once

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

// Reads a window's text (GBK) without sending a message when the window belongs to another
// thread of this process, so a busy or waiting UI thread cannot block the reader. At most 8191
// characters; returns the bytes read, and text receives them only when that is above 0.
int ReadWindowText(HWND hWnd, CString& text);
// The same into a caller's buffer of `size` characters; the count with the terminator, or 0.
int ReadWindowTextTo(HWND hWnd, char* buffer, int size);
