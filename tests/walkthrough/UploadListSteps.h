#pragma once
// Steps the walks of the offline upload list (离线运单同步) share: the login that brings it up,
// and the drag that brings its last column in.

#include "platform/testing/TestSeams.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <vector>

// The login as a person does it, without waiting for the home page: the upload list comes first.
inline void LogInToTheUploadList(Walkthrough& w)
{
    const std::vector<Spot> boxes = w.ExpectEditBoxes(nullptr, 2);
    ASSERT_GE(boxes.size(), 2U) << "no login window";
    w.TypeLogIn(boxes);
    w.Key(VK_RETURN);
}

// The list's horizontal bar's thumb, dragged to the bar's right end: the last column, where each
// waybill's message stands, comes into view.
inline void DragToTheUploadListsLastColumn(Walkthrough& w, HWND list)
{
    const Spot title = w.Expect("离线运单同步", list);
    const Spot lock = w.Expect("锁定界面", list);
    const POINT thumb{title.box.left + 120, title.box.top + w.Render(list).height - 20};
    const POINT end{lock.box.right - 10, thumb.y};
    platform::test::PostToUi([thumb, end] {
        platform::test::ScreenMouseDown(thumb);
        platform::test::ScreenMouseMove(POINT{(thumb.x + end.x) / 2, thumb.y}, true);
        platform::test::ScreenMouseMove(end, true);
        platform::test::ScreenMouseUp(end);
    });
}
