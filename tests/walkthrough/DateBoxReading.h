#pragma once
// Reading a date box as a person does: the box right of a caption, and the line it shows.

#include "tests/walkthrough/Walkthrough.h"

#include "Tavo/controls/combo/MyDateTimeCtrl.h"
#include "platform/testing/TestSeams.h"

#include <string>

// The nearest date box right of the caption on its line; null when there is none.
inline CMyDateTimeCtrl* DateBoxRightOf(Walkthrough& w, HWND top, const std::string& caption)
{
    const Spot label = w.Expect(caption, top);
    CMyDateTimeCtrl* nearest = nullptr;
    LONG left = 0;
    for (const Spot& spot : w.Texts()) {
        auto* box = dynamic_cast<CMyDateTimeCtrl*>(CWnd::FromHandlePermanent(spot.window));
        if (box == nullptr || spot.box.top >= label.box.bottom || spot.box.bottom <= label.box.top ||
            spot.box.left <= label.box.right)
            continue;
        if (nearest == nullptr || spot.box.left < left) {
            nearest = box;
            left = spot.box.left;
        }
    }
    return nearest;
}

struct DateBoxShown {
    std::string text;   // GBK, a blank where one piece starts past the last
    std::string value;  // the box's own text, as it gives it to a query
    bool whole = false; // no piece cut at its box or reaching under the drop button
};

// The pieces the box draws (its fields and separators), as one line.
inline DateBoxShown ShownInDateBox(Walkthrough& w, CMyDateTimeCtrl& box)
{
    DateBoxShown shown;
    w.WaitUntil([&] {
        shown = {};
        shown.whole = true;
        shown.value = std::string(box.GetText());
        LONG right = 0;
        const LONG buttonLeft = box.GetButtonRect().left;
        for (const platform::test::DrawnText& piece : platform::test::DrawnTexts(box.GetSafeHwnd())) {
            if (!shown.text.empty() && piece.box.left > right)
                shown.text += ' ';
            shown.text += piece.text;
            right = piece.box.right;
            shown.whole = shown.whole && !piece.cut && piece.box.right <= buttonLeft;
        }
        return true;
    });
    return shown;
}
