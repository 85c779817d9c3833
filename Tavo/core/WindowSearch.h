#pragma once
// What the program found when it looked for its own other running window by title (the main
// dialog fills it when an update is installed and asks that window to close).

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

struct WindowSearch {
    CString title; // the program's title, the text a window must carry exactly
    int found = 0; // 1 once a window with the title was found
    HWND window = nullptr;
};

extern WindowSearch theWindowSearch;
