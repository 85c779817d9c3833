// The caption-less window: the drag band, caption buttons, maximise beside the taskbar and the
// window rectangle kept in the application profile.

#include "DialogHarness.h"
#include "platform/system/Profile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace
{

// Exercises the caption-less dialog in two ways: the arithmetic of WorkOutMaximizedRect on plain
// rectangles, and dialogs driven through messages or direct calls. Caption height, button flags
// and style are set before Create, because the buttons checked afterwards are made from them. The
// maximised state is one flag that hit testing, the caption buttons and the saving of the
// rectangle all depend on. The fixture points the profile at a temporary folder, so what one
// dialog saves another can load within the same test.
class CSkinDlg : public CMyDialog
{
  public:
    CSkinDlg() : CMyDialog(kTestTemplate, nullptr) { SetDialogSize(500, 300); }
};

class DialogSkinTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        platform::SetConfigFolder(folder.Path() + "/");
    }
    void TearDown() override
    {
        // The folder member outlives TearDown, so the profile is pointed elsewhere while that
        // object still exists.
        platform::SetConfigFolder("");
        DialogTestBase::TearDown();
    }
    TempDir folder;
};

TEST(MaximizedRectTest, LeavesTheTaskbarOutOnItsSide)
{
    const CRect monitor(0, 0, 1920, 1080);
    const struct {
        const char* side;
        CRect taskbar;
        CRect expected;
        CPoint position;
    } cases[] = {
        {"bottom", CRect(0, 1040, 1920, 1080), CRect(0, 0, 1920, 1040), CPoint(0, 0)},
        {"left", CRect(0, 0, 60, 1080), CRect(60, 0, 1920, 1080), CPoint(60, 0)},
        {"right", CRect(1860, 0, 1920, 1080), CRect(0, 0, 1860, 1080), CPoint(0, 0)},
        {"top", CRect(0, 0, 1920, 40), CRect(0, 40, 1920, 1080), CPoint(0, 40)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        CPoint position;
        // The area is returned and its top-left corner comes back through position. A taskbar 60
        // wide on the left gives 60 to 1920 across and position (60, 0); one at the bottom only
        // shortens the height to 1040.
        const CRect target = WorkOutMaximizedRect(monitor, &c.taskbar, position);
        EXPECT_EQ(target, c.expected);
        EXPECT_EQ(position, c.position);
    }
    CPoint position;
    EXPECT_EQ(WorkOutMaximizedRect(monitor, nullptr, position), monitor);
}

TEST_F(DialogSkinTest, BandIsADragAreaOnlyWhileNotMaximised)
{
    CSkinDlg dialog;
    dialog.m_captionHeight = 30;
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    CRect client;
    dialog.GetClientRect(&client);
    // WM_NCHITTEST carries screen coordinates, so the client rectangle is converted before points
    // are taken from it.
    dialog.ClientToScreen(&client);
    const CPoint inBand(client.left + 50, client.top + 10);
    const CPoint below(client.left + 50, client.top + 40);
    const auto hit = [&](CPoint point) {
        return dialog.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
    };
    EXPECT_EQ(hit(inBand), HTCAPTION);
    EXPECT_NE(hit(below), HTCAPTION);
    // Only the flag changes and the window stays put, so the same two points remain valid.
    dialog.m_maximized = 1;
    EXPECT_NE(hit(inBand), HTCAPTION);
    dialog.m_maximized = 0;
    dialog.m_captionHeight = 0;
    EXPECT_NE(hit(inBand), HTCAPTION);
    dialog.DestroyWindow();
}

TEST_F(DialogSkinTest, CaptionButtonsSitRightToLeftAndSwapOnMaximise)
{
    CSkinDlg dialog;
    dialog.m_captionHeight = 32;
    dialog.m_captionButtonFlags = 0x1 | 0x2 | 0x4;
    dialog.m_captionStyle = 2; // a style makes caption buttons; none makes none
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    ASSERT_TRUE(dialog.m_closeButton && dialog.m_maximizeButton && dialog.m_restoreButton &&
                dialog.m_minimizeButton);
    CRect client;
    dialog.GetClientRect(&client);
    auto rectOf = [&](CWnd* button) {
        CRect rect;
        button->GetWindowRect(&rect);
        dialog.ScreenToClient(&rect);
        return rect;
    };
    // Buttons are 24 wide with a gap of 8, so each slot starts 32 further left. In a client area
    // 500 wide, close spans 468 to 492, maximise ends at 460 and minimise at 428.
    const int right = client.Width() - 8;
    EXPECT_EQ(rectOf(dialog.m_closeButton.get()), CRect(right - 24, 4, right, 28));
    EXPECT_EQ(rectOf(dialog.m_maximizeButton.get()).right, right - 32);
    EXPECT_EQ(rectOf(dialog.m_restoreButton.get()), rectOf(dialog.m_maximizeButton.get()));
    EXPECT_EQ(rectOf(dialog.m_minimizeButton.get()).right, right - 64);
    // Restore shares the slot of maximise, so one of the two has to be hidden at any time.
    EXPECT_FALSE(dialog.m_restoreButton->IsWindowVisible());

    dialog.SendMessage(WM_COMMAND, 1919, 0);
    EXPECT_EQ(dialog.m_maximized, 1);
    EXPECT_TRUE(dialog.m_restoreButton->IsWindowVisible());
    EXPECT_FALSE(dialog.m_maximizeButton->IsWindowVisible());
    dialog.SendMessage(WM_COMMAND, 1920, 0);
    EXPECT_EQ(dialog.m_maximized, 0);
    // Restoring clears m_maximized but leaves this second flag set.
    EXPECT_EQ(dialog.m_wasMaximized, 1);
    EXPECT_TRUE(dialog.m_maximizeButton->IsWindowVisible());
    dialog.DestroyWindow();
}

TEST_F(DialogSkinTest, WindowRectangleComesBackFromTheProfile)
{
    CSkinDlg fresh;
    fresh.m_profileSection = "Tavo";
    fresh.m_minWindowWidth = 1024;
    fresh.m_minWindowHeight = 700;
    fresh.LoadWindowRect();
    // With nothing saved, the rectangle starts at (10, 10) and takes the minimum size: 10 + 1024 =
    // 1034 and 10 + 700 = 710.
    EXPECT_EQ(fresh.m_normalRect, CRect(10, 10, 1034, 710));

    CSkinDlg dialog;
    dialog.m_profileSection = "Tavo";
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    dialog.MoveWindow(40, 50, 600, 400, FALSE);
    dialog.SaveWindowRect();
    // Edges are stored, not sizes: left 40 plus width 600.
    EXPECT_STREQ(platform::GetAppProfileString("Tavo", "w_right"), "640");

    // Closed while maximised: the rectangle to restore is kept, not the maximised one.
    dialog.m_maximized = 1;
    // The flag is already set when the window moves, so this rectangle counts as the maximised
    // one.
    dialog.MoveWindow(0, 0, 900, 700, FALSE);
    dialog.SendMessage(WM_CLOSE);
    CSkinDlg next;
    next.m_profileSection = "Tavo";
    next.LoadWindowRect();
    EXPECT_EQ(next.m_normalRect, CRect(40, 50, 640, 450));

    CSkinDlg unnamed;
    unnamed.SaveWindowRect(); // no section: nothing is written
    EXPECT_EQ(CMyDialog::FindDialogByName("Tavo"), nullptr);
}

TEST_F(DialogSkinTest, RegisteredDialogIsFoundByItsProfileSection)
{
    CSkinDlg dialog;
    dialog.m_profileSection = "Tavo";
    dialog.RegisterDialog();
    EXPECT_EQ(CMyDialog::FindDialogByName("Tavo"), &dialog);
    EXPECT_EQ(CMyDialog::FindDialogByName("Other"), nullptr);
    // The lookup hands out the address of this local object, so the entry is removed before the
    // object goes out of scope.
    dialog.UnregisterDialog();
    EXPECT_EQ(CMyDialog::FindDialogByName("Tavo"), nullptr);
}

} // namespace
