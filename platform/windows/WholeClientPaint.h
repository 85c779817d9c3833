#pragma once
// A window that paints every pixel of its client at each paint (a double-buffered grid, a page
// that fills its face) says so: the toolkit then paints nothing under it, neither its parent nor
// the windows behind it, where it would otherwise repaint each of them under every change of it.

#include "platform/windows/WinUser.h"

namespace platform
{

void SetPaintsWholeClient(HWND hwnd, bool whole = true);

} // namespace platform
