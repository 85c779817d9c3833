#pragma once
// Steps of the business-rules walkthroughs: the boxes of a number-rule row and of an option,
// found beside their captions as a person finds them.

#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// The edit boxes on the line of a rule row's caption, left to right.
inline std::vector<Spot> RuleRowBoxes(Walkthrough& w, HWND page, const std::string& caption)
{
    const Spot row = w.Expect(caption, page);
    const int mid = (row.box.top + row.box.bottom) / 2;
    std::vector<Spot> boxes;
    for (const Spot& box : w.EditBoxes(page)) {
        if (box.box.top - 12 <= mid && mid < box.box.bottom + 12)
            boxes.push_back(box);
    }
    std::sort(boxes.begin(), boxes.end(),
              [](const Spot& a, const Spot& b) { return a.box.left < b.box.left; });
    return boxes;
}

// The box right of an option's caption, on its line: an edit, or the text a pick-only combo shows.
inline Spot OptionBox(Walkthrough& w, HWND page, const std::string& caption,
                      const std::string& shown = std::string(), bool report = true)
{
    const Spot label = w.Expect(caption, page);
    const int mid = (label.box.top + label.box.bottom) / 2;
    Spot best;
    const std::vector<Spot> candidates = shown.empty() ? w.EditBoxes(page) : w.Texts();
    for (const Spot& box : candidates) {
        if (!shown.empty() && box.text != shown)
            continue;
        if (box.box.top - 12 <= mid && mid < box.box.bottom + 12 && box.box.left >= label.box.right - 4 &&
            (!best || box.box.left < best.box.left))
            best = box;
    }
    if (!best && report)
        ADD_FAILURE() << "no box beside " << platform::GbkToUtf8String(caption);
    return best;
}

// Whether the option comes to show that text, once an answer had time to arrive.
inline bool OptionShowsSoon(Walkthrough& w, HWND page, const std::string& caption, const std::string& shown)
{
    return w.WaitFor([&] { return static_cast<bool>(OptionBox(w, page, caption, shown, false)); });
}
