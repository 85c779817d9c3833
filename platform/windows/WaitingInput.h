#pragma once
// Input that reaches a window while a wait for an answer holds it disabled (a busy box stands
// over it): a click on a button, a key. It is kept and handled, in its order, once the window
// takes input again, instead of going nowhere.

#include "platform/base/WinTypes.h"

namespace platform
{
// The top-level window a wait holds disabled from now on; null when the wait is over, and what
// it kept has its turn.
void HoldInputDuringWait(HWND root);
} // namespace platform
