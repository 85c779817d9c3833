#pragma once
// Properties of a page's picture that a user sees at a glance: nothing drawn over a button,
// a value on the line of its caption, no text over another's box, every text inside its window
// and drawn whole.

#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"

#include "Tavo/controls/combo/MyDateTimeCtrl.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/Wnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace walk_picture
{

inline bool BoxesMeet(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// No text of another window of the same top-level window lies over the button with this caption.
inline void ExpectButtonClear(Walkthrough& w, HWND top, const std::string& caption)
{
    const Spot button = w.Expect(caption, top);
    for (const Spot& other : w.Texts()) {
        if (other.window == button.window || w.Root(other.window) != w.Root(button.window))
            continue;
        EXPECT_FALSE(BoxesMeet(button.box, other.box))
            << platform::GbkToUtf8String(other.text) << " lies over " << platform::GbkToUtf8String(caption);
    }
}

// The input boxes shown on the window (edits, drop-downs, date boxes), in screen coordinates; a
// drop-down's own edit counts as part of the drop-down.
inline std::vector<Spot> InputBoxes(Walkthrough& w, HWND top)
{
    std::vector<Spot> boxes;
    (void)w.WaitUntil([&] {
        boxes.clear();
        std::vector<HWND> stack{top};
        while (!stack.empty()) {
            const HWND h = stack.back();
            stack.pop_back();
            char name[64] = {};
            GetClassName(h, name, sizeof name);
            std::string kind(name);
            std::transform(kind.begin(), kind.end(), kind.begin(),
                           [](unsigned char c) { return std::toupper(c); });
            const bool dateBox = dynamic_cast<CMyDateTimeCtrl*>(CWnd::FromHandlePermanent(h)) != nullptr;
            if (h != top && (kind == "EDIT" || kind == "COMBOBOX" || dateBox)) {
                Spot box;
                box.window = h;
                GetWindowRect(h, &box.box);
                boxes.push_back(box);
                continue;
            }
            for (HWND c = GetWindow(h, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
                if (IsWindowVisible(c))
                    stack.push_back(c);
        }
        return true;
    });
    return boxes;
}

// No text of the window (a caption, another box's value) lies over or under an input box it is
// not shown in.
inline void ExpectTextsClearOfOtherBoxes(Walkthrough& w, HWND top)
{
    const std::vector<Spot> boxes = InputBoxes(w, top);
    const RECT frame = WindowRectOf(w, top);
    for (const Spot& s : w.Texts()) {
        if (w.Root(s.window) != top || s.text.empty())
            continue;
        // A band's caption (基本信息 over a row of fields) is drawn from the band's left into the
        // whole band, across the form, and the band's fields stand in that box beside its words.
        // No caption's own box runs across half the window. There a box is read against the room
        // the words may take from the band's left: no character wider than the line is high (a
        // Latin one half that).
        const bool band = 2 * (s.box.right - s.box.left) >= frame.right - frame.left;
        const int wordsRight = s.box.left + static_cast<int>(s.text.size()) * (s.box.bottom - s.box.top) / 2;
        for (const Spot& box : boxes) {
            if (band && box.box.left >= wordsRight)
                continue;
            // A drop-down's edit shows the drop-down's own value.
            bool own = false;
            std::string shows;
            (void)w.WaitUntil([&] {
                for (HWND h = s.window; h != nullptr && !own; h = GetParent(h))
                    own = h == box.window;
                if (const CWnd* shown = CWnd::FromHandlePermanent(box.window)) {
                    CString text;
                    shown->GetWindowText(text);
                    shows = text.GetString();
                }
                return true;
            });
            if (!own) {
                EXPECT_FALSE(BoxesMeet(s.box, box.box))
                    << platform::GbkToUtf8String(s.text) << " lies over the box at (" << box.box.left << ","
                    << box.box.top << ") showing \"" << platform::GbkToUtf8String(shows) << "\"";
            }
        }
    }
}

// The value shows right of its caption, on the caption's line. The same text may stand
// elsewhere in the window too (a count in a grid, say): a person looks beside the caption.
inline void ExpectBesideCaption(Walkthrough& w, HWND top, const std::string& caption,
                                const std::string& value)
{
    const Spot label = w.Expect(caption, top);
    Spot shown = w.Expect(value, top);
    const int labelMid = (label.box.top + label.box.bottom) / 2;
    const auto beside = [&](const Spot& s) {
        return s.box.left >= label.box.right - 2 && s.box.top <= labelMid && labelMid < s.box.bottom;
    };
    for (const Spot& s : w.Texts()) {
        if (s.text == value && w.Root(s.window) == w.Root(label.window) && beside(s)) {
            shown = s;
            break;
        }
    }
    EXPECT_GE(shown.box.left, label.box.right - 2) << platform::GbkToUtf8String(value);
    EXPECT_TRUE(shown.box.top <= labelMid && labelMid < shown.box.bottom) << platform::GbkToUtf8String(value);
}

// Every text of the window lies inside it. A text on a form that a panel of the window scrolls
// (a long form on a short screen), cut at the panel's head or foot, is scrolled out of sight,
// not drawn outside the window.
inline void ExpectTextsInside(Walkthrough& w, HWND top)
{
    const RECT frame = WindowRectOf(w, top);
    // The window, or a form it stands on, reaches past the head or foot of the window holding it;
    // a control of the top-level window itself that does so is drawn outside it.
    const auto scrolledPart = [&w, top](HWND window) {
        bool cut = false;
        (void)w.WaitUntil([&] {
            for (HWND part = window;
                 part != nullptr && part != top && (GetWindowLong(part, GWL_STYLE) & WS_CHILD) != 0;
                 part = GetParent(part)) {
                const HWND holder = GetParent(part);
                if (holder == nullptr || (part == window && holder == top))
                    continue;
                RECT own{};
                RECT inner{};
                GetWindowRect(part, &own);
                GetClientRect(holder, &inner);
                POINT origin{0, 0};
                ClientToScreen(holder, &origin);
                cut = cut || own.top < inner.top + origin.y || own.bottom > inner.bottom + origin.y;
            }
            return true;
        });
        return cut;
    };
    for (const Spot& s : w.Texts()) {
        if (w.Root(s.window) != top || scrolledPart(s.window))
            continue;
        EXPECT_TRUE(s.box.left >= frame.left && s.box.right <= frame.right && s.box.top >= frame.top &&
                    s.box.bottom <= frame.bottom)
            << platform::GbkToUtf8String(s.text);
    }
}

// The window showing this text draws it whole: no part clipped or replaced by an ellipsis.
inline void ExpectTextWhole(Walkthrough& w, HWND top, const std::string& text)
{
    const Spot shown = w.Expect(text, top);
    std::vector<platform::test::DrawnText> drawn;
    w.WaitUntil([&] {
        drawn = platform::test::DrawnTexts(shown.window);
        return true;
    });
    bool found = false;
    for (const platform::test::DrawnText& piece : drawn) {
        if (piece.text != text)
            continue;
        found = true;
        EXPECT_FALSE(piece.cut) << platform::GbkToUtf8String(text) << " is cut at the edge of its box";
    }
    EXPECT_TRUE(found) << platform::GbkToUtf8String(text);
}

// Every caption and value of the window drawn whole: none clipped at its box or cut to an
// ellipsis. A grid's cells are left out: a column narrower than a value cuts it by design.
inline void ExpectEveryTextWhole(Walkthrough& w, HWND top)
{
    std::vector<HWND> windows;
    for (const Spot& s : w.Texts())
        if (w.Root(s.window) == top && std::find(windows.begin(), windows.end(), s.window) == windows.end())
            windows.push_back(s.window);
    for (HWND window : windows) {
        bool grid = false;
        std::vector<platform::test::DrawnText> drawn;
        (void)w.WaitUntil([&] {
            grid = dynamic_cast<CMyListCtrl*>(CWnd::FromHandlePermanent(window)) != nullptr;
            drawn = platform::test::DrawnTexts(window);
            return true;
        });
        if (grid)
            continue;
        for (const platform::test::DrawnText& piece : drawn)
            EXPECT_FALSE(piece.cut) << platform::GbkToUtf8String(piece.text)
                                    << " is cut at the edge of its box";
    }
}

} // namespace walk_picture
