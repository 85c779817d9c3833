/*
 * Looks up the named elements on the page, notes what is wrong with each one by itself, and
 * collects its caption and value rectangles. A second pass then tests those rectangles against
 * fixed bounds and against each other. Faults pile up as text instead of stopping the run, so one
 * call reports them together.
 */
#pragma once
// What is wrong with the heading row of a statement's built-in print page: boxes beyond the
// margins, boxes that overlap, captions narrower than their text, elements out of order; empty
// when nothing is.

#include "Tavo/framework/print/PrintDrawing.h"
#include "Tavo/framework/print/PrintTextMeasure.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <string>
#include <vector>

inline std::vector<std::string> StatementHeadingFaults(const CControlItem& page,
                                                       const std::vector<const char*>& names)
{
    std::vector<std::string> faults;
    struct Box {
        std::string what;
        CRect rect;
    };
    std::vector<Box> boxes;
    CPrintTextMeasure measure(print_draw::ResolveFont(&page, nullptr, false, 9),
                              print_draw::ResolveFont(&page, nullptr, true, 9));
    // Right edge of the last element found, so names must be passed in left-to-right order. A
    // missing name leaves it unchanged.
    int lastRight = 0;
    for (const char* name : names) {
        const CControlItem* item = const_cast<CControlItem&>(page).FindItemSz(name);
        if (item == nullptr) {
            faults.push_back(std::string("no ") + name);
            continue;
        }
        boxes.push_back({std::string(name) + " caption", item->name_rc});
        boxes.push_back({std::string(name) + " value", item->value_rc});
        if (item->name_rc.Width() < measure.Width(item->displayname, true))
            faults.push_back(std::string(name) + " caption narrower than its text");
        if (item->name_rc.left < lastRight)
            faults.push_back(std::string(name) + " out of order");
        lastRight = item->value_rc.right;
    }
    const int right = page.value_rc.right - 100;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const CRect& r = boxes[i].rect;
        // An empty rectangle is reported here too, even when it lies within the bounds.
        if (r.left < 100 || r.right > right || r.top < 190 || r.bottom > 260 || r.IsRectEmpty())
            faults.push_back(boxes[i].what + " outside the margins");
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            CRect both;
            // Boxes that merely share an edge have an empty intersection and pass.
            if (both.IntersectRect(&r, &boxes[j].rect))
                faults.push_back(boxes[i].what + " overlaps " + boxes[j].what);
        }
    }
    return faults;
}
