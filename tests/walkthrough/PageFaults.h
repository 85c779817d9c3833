#pragma once
// What a user sees wrong on a page at a glance, read from its windows as drawn: a caption or a
// button's caption cut at its box's edge, a date box showing part of its date under its drop
// arrow or leaving its last part out, a text over a button of another window, and a text that runs off the
// window's side. Grid cells are left out: a column narrower than a value shows it cut by design.

#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/Wnd.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace page_faults
{

// The drop arrow takes this much of a date box's right edge.
constexpr int kDropArrowWidth = 17;

inline bool IsYear(const std::string& text)
{
    return text.size() == 4 && text.rfind("20", 0) == 0 && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c));
           });
}

inline bool IsCaption(const std::string& text)
{
    return text.size() > 1 && (text.back() == ':' || text.ends_with("\xA3\xBA"));
}

inline bool Meet(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// What one window of the page is, read on the program's thread.
struct ShownWindow {
    bool grid = false;
    bool button = false;
    HWND parent = nullptr;
    int clientWidth = 0;
    std::vector<platform::test::DrawnText> drawn;
};

inline ShownWindow ReadWindow(Walkthrough& w, HWND hwnd)
{
    ShownWindow shown;
    w.WaitUntil([&] {
        shown.grid = dynamic_cast<CMyListCtrl*>(CWnd::FromHandlePermanent(hwnd)) != nullptr;
        char name[32] = {};
        GetClassName(hwnd, name, sizeof name);
        const std::string kind(name);
        // A group box frames other controls; its caption is a caption, not a button.
        shown.button = (kind == "Button" || kind == "BUTTON") &&
                       (GetWindowLong(hwnd, GWL_STYLE) & BS_TYPEMASK) != BS_GROUPBOX;
        shown.parent = GetParent(hwnd);
        RECT client{};
        GetClientRect(hwnd, &client);
        shown.clientWidth = client.right - client.left;
        shown.drawn = platform::test::DrawnTexts(hwnd);
        return true;
    });
    return shown;
}

// The faults of the part of a top-level window below `pageTop` (screen y), each a line (GBK) for
// a failure message.
inline std::vector<std::string> PageFaults(Walkthrough& w, HWND top, int pageTop)
{
    const RECT frame = WindowRectOf(w, top);
    std::vector<Spot> spots;
    for (const Spot& s : w.Texts())
        if (w.Root(s.window) == top && s.box.top >= pageTop && !s.text.empty())
            spots.push_back(s);
    std::map<HWND, ShownWindow> windows;
    for (const Spot& s : spots)
        if (!windows.count(s.window))
            windows[s.window] = ReadWindow(w, s.window);

    std::vector<std::string> faults;
    const auto say = [&](const std::string& what, const std::string& gbk) {
        faults.push_back(what + " " + gbk);
    };
    for (const auto& [hwnd, shown] : windows) {
        if (shown.grid || shown.drawn.empty())
            continue;
        if (IsYear(shown.drawn.front().text)) {
            std::string date;
            int right = 0;
            for (const platform::test::DrawnText& t : shown.drawn) {
                date += t.text + " ";
                right = std::max(right, static_cast<int>(t.box.right));
            }
            if (right > shown.clientWidth - kDropArrowWidth)
                say("date under its drop arrow:", date);
            // A box too narrow for its date leaves the part after the last separator out.
            const std::string& last = shown.drawn.back().text;
            if (last == "-" || last == ":")
                say("date cut short:", date);
            continue;
        }
        for (const platform::test::DrawnText& t : shown.drawn)
            if (t.cut && (shown.button || IsCaption(t.text)))
                say(shown.button ? "button cut:" : "caption cut:", t.text);
    }
    for (const Spot& s : spots) {
        if (s.box.left < frame.left || s.box.right > frame.right)
            say("off the window's side:", s.text);
        if (!windows[s.window].button)
            continue;
        for (const Spot& other : spots)
            if (other.window != s.window && windows[other.window].parent != s.window &&
                Meet(s.box, other.box))
                say("over the button " + s.text + ":", other.text);
    }
    std::sort(faults.begin(), faults.end());
    faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
    return faults;
}

} // namespace page_faults
