// Notices tied to the window they speak for.

#include "platform/windows/Notices.h"

#include "platform/windows/WindowSystem.h"
#include "platform/windows/Wnd.h"

using namespace platform::detail;

namespace
{

// Whether the window is the speaker or holds it (as a parent, however far up).
bool HoldsOrIs(HWND window, HWND speaker)
{
    for (WindowRecord* rec = Find(speaker); rec != nullptr; rec = Find(rec->parent)) {
        if (rec->hwnd == window)
            return true;
    }
    return false;
}

} // namespace

namespace platform::detail
{

void HideNoticesOf(HWND window)
{
    for (HWND top : TopLevelWindows()) {
        WindowRecord* notice = Find(top);
        if (notice == nullptr || notice->speaksFor == nullptr || !HoldsOrIs(window, notice->speaksFor))
            continue;
        notice->speaksFor = nullptr;
        ::ShowWindow(top, SW_HIDE);
    }
}

} // namespace platform::detail

namespace platform
{

void SpeakFor(HWND notice, HWND window)
{
    if (WindowRecord* rec = Find(notice); rec != nullptr && rec->parent == nullptr)
        rec->speaksFor = Find(window) != nullptr ? window : nullptr;
}

HWND SpokenFor(HWND notice)
{
    WindowRecord* rec = Find(notice);
    return rec != nullptr && Find(rec->speaksFor) != nullptr ? rec->speaksFor : nullptr;
}

} // namespace platform
