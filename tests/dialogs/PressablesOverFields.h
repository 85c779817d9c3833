#pragma once
// A button or check box over a box to type or pick in hides the box's text and takes the
// clicks meant for it: the faults of the shown windows of a dialog where one does.

#include "Tavo/controls/EditButton.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/combo/MyDateTimeCtrl.h"
#include "tests/dialogs/LaidListPageTest.h"

#include <algorithm>
#include <string>
#include <vector>

// An edit box, a drop-down, a date box or a box with a button: a box to type or pick in.
inline bool IsField(const ShownWindow& window)
{
    CWnd* box = CWnd::FromHandle(window.hwnd);
    return window.className == "EDIT" || dynamic_cast<CMyComboBox*>(box) != nullptr ||
           dynamic_cast<CMyDateTimeCtrl*>(box) != nullptr || dynamic_cast<CEditButton*>(box) != nullptr;
}

// The part of the window its parents show, in the same coordinates: an edit of a list's filter
// row scrolled past the list's edge is hidden there. What lies off the dialog itself is kept.
inline RECT ShownPart(const ShownWindow& window)
{
    RECT part = window.place;
    for (HWND parent = GetParent(window.hwnd);
         parent != nullptr && (GetWindowLong(parent, GWL_STYLE) & WS_CHILD) != 0;
         parent = GetParent(parent)) {
        RECT client{};
        GetClientRect(parent, &client);
        MapWindowPoints(parent, window.hwnd, reinterpret_cast<LPPOINT>(&client), 2);
        OffsetRect(&client, window.place.left, window.place.top);
        if (!IntersectRect(&part, &part, &client))
            return {};
    }
    return part;
}

// The faults of the pressable windows: each that lies over a field. A field's own parts (a
// drop-down's edit and drop button, the button of a box with a button) are the field.
inline std::vector<std::string> PressablesOverFields(const std::vector<ShownWindow>& shown)
{
    std::vector<const ShownWindow*> fields;
    for (const ShownWindow& window : shown)
        if (IsField(window))
            fields.push_back(&window);
    const auto partOfAField = [&fields](const ShownWindow& window) {
        return std::any_of(fields.begin(), fields.end(),
                           [&window](const ShownWindow* field) { return IsChild(field->hwnd, window.hwnd); });
    };
    std::vector<const ShownWindow*> wholeFields;
    std::copy_if(fields.begin(), fields.end(), std::back_inserter(wholeFields),
                 [&partOfAField](const ShownWindow* field) { return !partOfAField(*field); });
    std::vector<std::string> faults;
    for (const ShownWindow& pressable : shown) {
        if (!IsPressable(pressable) || partOfAField(pressable))
            continue;
        for (const ShownWindow* field : wholeFields)
            if (WindowsOverlap(ShownPart(pressable), ShownPart(*field)))
                faults.push_back(DescribeShown(pressable) + " over " + DescribeShown(*field));
    }
    return faults;
}
