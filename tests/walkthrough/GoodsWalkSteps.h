#pragma once
// Steps shared by the goods, location and warehouse walkthroughs: the field right of a caption,
// a choice made in a drop-down by its arrow, a question answered with 是.

#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The window right of a caption that holds the point 40 pixels past it (the caption's field),
// as a spot of that window.
inline Spot MasterFieldSpot(Walkthrough& w, HWND top, const Spot& label)
{
    const POINT at{label.box.right + 40, label.Centre().y};
    Spot field;
    RECT& found = field.box;
    (void)w.WaitUntil([&] {
        std::vector<HWND> stack;
        for (HWND c = GetWindow(top, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
            stack.push_back(c);
        while (!stack.empty()) {
            HWND h = stack.back();
            stack.pop_back();
            RECT r{};
            GetWindowRect(h, &r);
            if (!IsWindowVisible(h) || at.x < r.left || at.x >= r.right || at.y < r.top || at.y >= r.bottom)
                continue;
            // The field itself, not the edit a typed drop-down holds inside it.
            found = r;
            field.window = h;
            break;
        }
        return found.right > found.left;
    });
    return field;
}

inline RECT MasterFieldRight(Walkthrough& w, HWND top, const Spot& label)
{
    return MasterFieldSpot(w, top, label).box;
}

// Opens the drop-down right of a caption by its arrow and clicks the entry, until the box shows
// it: a click that only takes the focus from the field that held it opens nothing, and a list
// may close under the click; the arrow is clicked again then, as a person does.
inline void MasterChoose(Walkthrough& w, HWND top, const std::string& caption, const std::string& entry)
{
    const Spot label = w.Expect(caption, top);
    const RECT box = MasterFieldRight(w, top, label);
    w.ChooseFromDropDownAt(top, caption, POINT{box.right - 8, (box.top + box.bottom) / 2}, entry);
}

// Clicks the button, answers the question with 是 and returns the request it sent.
inline FakeCall MasterAnswerYes(Walkthrough& w, HWND any, const std::string& button,
                                const std::string& question, const std::string& path)
{
    w.MarkCalls();
    ExpectIdle(w, any);
    w.Click(button, w.Root(any));
    const HWND box = w.Root(w.Expect(question).window);
    w.Click("是", box);
    return w.ExpectCall(path);
}

// The field right of the n-th caption with that text (reading order, from 0); none, and a
// failure, when there are fewer.
inline Spot MasterFieldNth(Walkthrough& w, HWND top, const std::string& caption, size_t n)
{
    (void)w.Expect(caption, top);
    std::vector<Spot> labels;
    for (const Spot& spot : w.Texts()) {
        if (spot.text == caption && w.Root(spot.window) == top)
            labels.push_back(spot);
    }
    if (n >= labels.size()) {
        ADD_FAILURE() << "no caption " << n << " " << platform::GbkToUtf8String(caption);
        return Spot{};
    }
    return MasterFieldSpot(w, top, labels[n]);
}

// Types into the field right of the n-th caption with that text (reading order, from 0).
inline void MasterTypeNth(Walkthrough& w, HWND top, const std::string& caption, size_t n,
                          const std::string& text)
{
    if (const Spot field = MasterFieldNth(w, top, caption, n))
        w.TypeIntoBox(field, text);
}

inline bool MasterSends(const FakeCall& call, const std::string& gbkFragment)
{
    return call.json.find(platform::GbkToUtf8String(gbkFragment)) != std::string::npos;
}

// A page just opened shows no drop-down list: its filters show their first entry ("全部")
// whole and open their lists only when clicked.
inline void MasterExpectNoListOpen(Walkthrough& w, HWND page)
{
    for (const Spot& spot : w.Texts())
        EXPECT_FALSE(spot.text == "全部" && w.Root(spot.window) != w.Root(page)) << "a list opened by itself";
}
