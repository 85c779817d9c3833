#pragma once
// Steps of the waybill editor the walkthroughs share: opening a new waybill from 运单管理, typing
// into its goods grid, choosing from its pick-only drop-downs and leaving it unsaved.

#include "platform/windows/Wnd.h"
#include "tests/walkthrough/QuestionSteps.h"
#include "tests/walkthrough/Walkthrough.h"

#include <string>
#include <vector>

namespace waybill_editor_steps
{

// The window right of a caption that holds the point 40 pixels past it (the caption's field).
inline RECT FieldRight(Walkthrough& w, HWND top, const Spot& label)
{
    const POINT at{label.box.right + 40, label.Centre().y};
    RECT found{};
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
            found = r;
            for (HWND c = GetWindow(h, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
                stack.push_back(c);
        }
        return found.right > found.left;
    });
    return found;
}

// Opens the pick-only drop-down right of a caption by its arrow and clicks the entry.
inline void Choose(Walkthrough& w, HWND editor, const std::string& caption, const std::string& text)
{
    const Spot label = w.Expect(caption, editor);
    const RECT box = FieldRight(w, editor, label);
    w.ChooseFromDropDownAt(editor, caption, POINT{box.right - 8, (box.top + box.bottom) / 2}, text);
    w.Expect(text, editor);
}

// Where a window stands on the screen.
inline RECT WindowBox(Walkthrough& w, HWND window)
{
    RECT box{};
    (void)w.WaitUntil([&] { return GetWindowRect(window, &box) != FALSE; });
    return box;
}

// The editor of a new waybill, opened by 开单.
inline HWND OpenNewWaybill(Walkthrough& w)
{
    w.Click("开单");
    const Spot title = w.Expect("运单录入");
    HWND editor = w.Root(title.window);
    w.Expect("发货单位:", editor);
    return editor;
}

// The goods grid's first row: a cell under the column's header.
inline void TypeIntoGoodsCell(Walkthrough& w, HWND editor, const std::string& column, const std::string& text)
{
    const Spot header = w.Expect(column, editor);
    w.DoubleClickAt(POINT{header.Centre().x, header.box.bottom + 14});
    w.Type(text);
    w.Key(VK_RETURN);
}

// The editor's question before it drops a waybill entered and not saved.
inline const std::string kDropUnsavedWaybill = "该运单已修改但还没有保存，您确认要放弃修改并退出吗？";

// Leaves the editor with a waybill entered and not saved, as a person does: 退出, then 是 to
// the question whether to give it up.
inline void LeaveUnsavedWaybill(Walkthrough& w, HWND editor)
{
    w.Click("退出", editor);
    AnswerYes(w, kDropUnsavedWaybill);
    w.ExpectGone("运单录入");
}

} // namespace waybill_editor_steps
