#pragma once
// The buttons show hover once the pointer rests over them and take it away when it leaves: both
// asked of the window system in one call, the rest after a moment.

#include "platform/windows/Wnd.h"

inline BOOL TrackPointerRestAndLeave(HWND hwnd)
{
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof(track);
    track.dwFlags = TME_LEAVE | TME_HOVER;
    track.hwndTrack = hwnd;
    track.dwHoverTime = 1;
    return TrackMouseEvent(&track);
}
