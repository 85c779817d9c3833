#pragma once
// Whether a form shows input the user typed and has not saved: what an editor asks about before
// Escape, 退出 or its close box drop it.

#include "Tavo/schema/registry/ControlItem.h"

#include <string>

namespace shown_input
{

// An empty box and a zero say the same of a number.
inline bool NoAmount(const CString& text)
{
    const std::string value = text.str();
    return value.find_first_not_of("0.") == std::string::npos;
}

// A box of the form shows other than what it was given (defaults and loaded values count as
// given: a new editor marks its defaults modified, so that they are saved). Grids are left to
// their own modified count.
inline bool ShowsOtherThanGiven(const CControlItem& item)
{
    if (item.window != nullptr && (item.type == ControlKind::Edit || item.type == ControlKind::Combo)) {
        CString shown = item.GetValue();
        CString given = item.value;
        shown.Trim();
        given.Trim();
        // A drop-down whose entries lack the code it was given shows nothing: nothing was typed.
        const bool unlisted = item.type == ControlKind::Combo && shown.IsEmpty();
        if (shown != given && !unlisted && !(NoAmount(shown) && NoAmount(given)))
            return true;
    }
    for (const CControlItem* child : item.GetChildren())
        if (child != nullptr && child->type != ControlKind::List && ShowsOtherThanGiven(*child))
            return true;
    return false;
}

} // namespace shown_input
