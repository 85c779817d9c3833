#pragma once
// A notice is a pop-up that speaks for one window: a tip beside a field, a wait over a form. It
// stands above that window's top-level window and goes out of sight with it: it is hidden as soon
// as the window, or a window holding it, hides, is minimised or is destroyed, so that no notice
// outlives the page or dialog it was about.

#include "platform/base/WinTypes.h"

namespace platform
{
// Ties the pop-up to the window it speaks for (a child or a top-level window); null unties it.
void SpeakFor(HWND notice, HWND window);
// The window the pop-up speaks for; null when it speaks for none.
[[nodiscard]] HWND SpokenFor(HWND notice);
} // namespace platform
