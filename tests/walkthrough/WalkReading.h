#pragma once
// Small readings several walkthroughs share: a window's place on the screen, a notice found by
// part of its words, the edit box beside a caption, and a list of shown texts in one line for a
// failure message.

#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"

#include <gtest/gtest.h>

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

// Waits until a shown text holds the words (a notice's message is indented with blanks);
// returns where it shows, nothing when it never does.
inline Spot ExpectTextHolding(Walkthrough& w, const std::string& words)
{
    Spot found;
    (void)w.WaitFor([&] {
        for (const Spot& s : w.Texts())
            if (s.text.find(words) != std::string::npos) {
                found = s;
                return true;
            }
        return false;
    });
    return found;
}

// Of boxes that start at one place (a combo and its edit), which one a caption's box is.
enum class SameStartBox { First, Wider };

// The edit box right of the caption on its line: the nearest one that starts at or after the
// caption's left edge.
inline Spot EditBoxBeside(Walkthrough& w, HWND top, const std::string& caption,
                          SameStartBox tie = SameStartBox::First)
{
    const Spot label = w.Expect(caption, top);
    const int midY = (label.box.top + label.box.bottom) / 2;
    Spot best;
    for (const Spot& box : w.EditBoxes(top)) {
        if (box.box.top > midY || midY >= box.box.bottom || box.box.left < label.box.left)
            continue;
        if (!best || box.box.left < best.box.left ||
            (tie == SameStartBox::Wider && box.box.left == best.box.left && box.box.right > best.box.right))
            best = box;
    }
    if (!best)
        ADD_FAILURE() << "no box beside " << platform::GbkToUtf8String(caption);
    return best;
}
