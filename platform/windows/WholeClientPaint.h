#pragma once
// A window that paints every pixel of its client at each paint (a double-buffered grid, a page
// that fills its face) says so: the toolkit then paints nothing under it, neither its parent nor
// the windows behind it, where it would otherwise repaint each of them under every change of it.

#include "platform/windows/WinUser.h"

namespace platform
{

void SetPaintsWholeClient(HWND hwnd, bool whole = true);

// What waits to be painted in the window's top-level window reaches the screen now: a list about
// to show new rows has the pressed button and the focus's move shown first, so that the rows'
// paint, the long one, is the last (the toolkit paints a window that fills its face before the
// others of the same paint).
void PaintPendingNow(HWND hwnd);

// The pointer shown while it is over the window (a busy pointer over a list that waits for its
// rows); null gives the window its usual pointer back. Changing it paints nothing.
void SetWindowPointer(HWND hwnd, HCURSOR pointer);
// The standard pointer the window was given (as LoadCursor hands it), or null.
[[nodiscard]] HCURSOR WindowPointer(HWND hwnd);

} // namespace platform
