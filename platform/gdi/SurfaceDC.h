#pragma once
// Device contexts over an image surface: the window system draws each window's persistent client
// image through these, and everything else draws through CDC.

#include "platform/gdi/GdiDC.h"

class QImage;

namespace platform
{

// A DC that draws into surface, an image in Format_ARGB32_Premultiplied or Format_RGB32. The DC's
// (0, 0) is the surface pixel origin; clip, in the DC's coordinates, bounds all drawing (null: the
// whole surface). The surface must outlive the DC.
HDC CreateSurfaceDC(QImage* surface, POINT origin, const RECT* clip);
void DeleteSurfaceDC(HDC hdc);
// Gives a surface DC made by CreateSurfaceDC the state of a new one over surface (null: drawing goes
// nowhere), so that a DC opened again and again need not be made each time; false for other DCs.
bool ReuseSurfaceDC(HDC hdc, QImage* surface, POINT origin, const RECT* clip);
// Ends the shared painter on surface, so that its owner may paint it, resize or replace it; DCs
// still open on it take it up again on their next drawing call.
void EndSurfacePainting(QImage* surface);
// Creates the process's Qt application object when none exists yet: fonts and text need one.
// Whoever makes the application object calls this instead.
void EnsureApplication();

} // namespace platform
