#pragma once
// Small readings several walkthroughs share: a window's place on the screen and a list of shown
// texts in one line for a failure message.

#include "tests/walkthrough/Walkthrough.h"

#include "platform/CodePage.h"
#include "platform/Wnd.h"

#include <string>
#include <vector>

// The window's rectangle on the screen, read on the program's thread.
inline RECT WindowRectOf(Walkthrough& w, HWND hwnd)
{
    RECT r{};
    w.WaitUntil([&] { return GetWindowRect(hwnd, &r) != FALSE; });
    return r;
}

// The texts (GBK) as one UTF-8 line, each in brackets.
inline std::string Joined(const std::vector<std::string>& texts)
{
    std::string all;
    for (const std::string& t : texts)
        all += "[" + platform::GbkToUtf8String(t) + "]";
    return all;
}
