#pragma once
// Picking from a drop-down longer than it shows: the wheel turns over the list until the entry
// shows where a click reaches it, as a person looks further down a long list.

#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

// The window of the open drop-down: the topmost one, when it is not the editor.
inline HWND OpenList(Walkthrough& w, HWND top)
{
    const std::vector<Spot> texts = w.Texts();
    if (texts.empty() || texts.front().window == nullptr)
        return nullptr;
    HWND root = w.Root(texts.front().window);
    return root != top ? root : nullptr;
}

// Opens the drop-down beside the caption and turns the wheel over it until the entry shows
// where a click reaches it (a list reaching past the screen's foot shows less of itself), as a
// person looks for a province further down the list; then clicks it.
inline void ChooseScrolled(Walkthrough& w, HWND top, const std::string& caption, const std::string& entry)
{
    const Spot label = w.Expect(caption, top);
    // The box shows the entry on the caption's line once the choice took.
    const auto chosen = [&] {
        for (const Spot& spot : w.Texts())
            if (spot.window != nullptr && w.Root(spot.window) == top && spot.text == entry &&
                spot.box.left >= label.box.left && std::abs(spot.Centre().y - label.Centre().y) <= 6)
                return true;
        return false;
    };
    // Under a window manager a list opened as the editor is being activated may close again
    // under the click: as a person does, it is opened again.
    for (int opened = 0; opened < 3 && !chosen(); ++opened) {
        w.ClickAt(POINT{label.box.right + 30, label.Centre().y});
        w.Key(VK_DOWN);
        // A notch down at each look until the entry shows.
        Spot found;
        if (!w.WaitFor([&] {
                HWND list = OpenList(w, top);
                for (const Spot& spot : w.Texts())
                    if (list != nullptr && spot.window != nullptr && w.Root(spot.window) == list &&
                        spot.text == entry && w.InSight(spot)) {
                        found = spot;
                        return true;
                    }
                if (list != nullptr)
                    w.Wheel(w.Texts().front().Centre(), -120);
                return false;
            }))
            break;
        w.ClickAt(found.Centre());
        (void)w.WaitFor(chosen, 2000);
    }
    if (!chosen())
        ADD_FAILURE() << "no entry " << platform::GbkToUtf8String(entry) << " taken under "
                      << platform::GbkToUtf8String(caption);
}
