// The paper code of a page size, the size of the monitor that shows a window, and the main
// dialog's hidden caption buttons.

#include "tests/Tavo/framework/dialog/DialogHarness.h"
#include "platform/Wnd.h"

#include <gtest/gtest.h>

namespace
{

TEST(PaperSizeCodeTest, KnownSizesInTheirListedOrientationsOnly)
{
    struct Case {
        int width;
        int height;
        int code;
    };
    const Case cases[] = {
        {2100, 2970, 9},  {2970, 2100, 9},  {2159, 2794, 1},   {2794, 2159, 256}, {2970, 4200, 8},
        {4200, 2970, 8},  {4318, 2794, 4},  {2794, 4318, 3},   {1397, 2159, 6},   {2159, 1397, 256},
        {984, 2254, 19},  {1048, 2413, 20}, {2540, 3556, 16},  {2150, 2750, 15},  {2159, 3302, 14},
        {1820, 2570, 13}, {3540, 2500, 12}, {1480, 2100, 11},  {2101, 2970, 256}, {0, 0, 256},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PaperSizeCode(c.width, c.height), c.code) << c.width << "x" << c.height;
}

class PrintHelpersTest : public DialogTestBase
{
};

TEST_F(PrintHelpersTest, MonitorSizeIsTheWholeMonitorOfTheWindow)
{
    CMyDialog dialog(kTestTemplate, nullptr);
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    dialog.MoveWindow(40, 30, 300, 200, TRUE);
    int width = 0;
    int height = 0;
    GetMonitorSize(dialog.m_hWnd, width, height);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetMonitorInfo(MonitorFromPoint(POINT{40, 30}, MONITOR_DEFAULTTONEAREST), &info));
    EXPECT_EQ(width, info.rcMonitor.right - info.rcMonitor.left);
    EXPECT_EQ(height, info.rcMonitor.bottom - info.rcMonitor.top);
    EXPECT_GT(width, 0);
    dialog.DestroyWindow();
}

TEST_F(PrintHelpersTest, CaptionButtonsAreHidden)
{
    CMyDialog dialog(kTestTemplate, nullptr);
    dialog.m_captionButtonFlags = 0xFFFF;
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    dialog.ShowWindow(SW_SHOW);
    int shown = 0;
    for (int id : {1904, 1919, 1918}) {
        CWnd* button = dialog.GetDlgItem(id);
        ASSERT_NE(button, nullptr) << id;
        shown += button->IsWindowVisible() ? 1 : 0;
    }
    EXPECT_EQ(shown, 3);
    dialog.HideCaptionButtons();
    for (int id : {1904, 1919, 1920, 1918})
        EXPECT_FALSE(dialog.GetDlgItem(id)->IsWindowVisible()) << id;
    dialog.DestroyWindow();
}

} // namespace
