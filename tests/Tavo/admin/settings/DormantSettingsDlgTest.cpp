// The dialogs no command opens yet: the upload progress window lets the mouse through its client
// area, is not closed by Enter or Esc, and moves its bar by message and call (the range as a
// 16-bit count); the empty shell opens with nothing on it.

#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/layout/SetUITableToOtherDlg.h"
#include "Tavo/admin/settings/SynchroDataSubDlg.h"

#include <gtest/gtest.h>

namespace
{

class DormantSettingsDlgTest : public TmsListPageTest
{
};

LPARAM DormantScreenPoint(int x, int y)
{
    return static_cast<LPARAM>((static_cast<unsigned>(y) << 16) | (static_cast<unsigned>(x) & 0xFFFF));
}

TEST_F(DormantSettingsDlgTest, TheProgressWindowLetsTheMouseThroughAndStaysOpenOnEnterAndEsc)
{
    CSynchroDataSubDlg window(&host);
    ASSERT_TRUE(window.Create(CSynchroDataSubDlg::IDD, &host));
    window.ShowWindow(SW_SHOW);
    CRect client;
    window.GetClientRect(&client);
    window.ClientToScreen(&client);
    const CPoint inside = client.CenterPoint();
    EXPECT_EQ(window.SendMessage(WM_NCHITTEST, 0, DormantScreenPoint(inside.x, inside.y)), HTTRANSPARENT);
    EXPECT_NE(
        window.SendMessage(WM_NCHITTEST, 0, DormantScreenPoint(client.right + 300, client.bottom + 300)),
        HTTRANSPARENT);
    window.SendMessage(WM_COMMAND, IDOK, 0);
    window.SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_NE(window.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(window.IsWindowVisible());
    window.DestroyWindow();
}

TEST_F(DormantSettingsDlgTest, TheBarFollowsItsMessageAndTheRangeIsASixteenBitCount)
{
    CSynchroDataSubDlg window(&host);
    ASSERT_TRUE(window.Create(CSynchroDataSubDlg::IDD, &host));
    window.SetProgressRange(200);
    window.SendMessage(CSynchroDataSubDlg::WM_SET_PROGRESS_POS, 0, 37);
    EXPECT_EQ(window.m_progress.GetPos(), 37);
    window.SetProgressPos(150);
    EXPECT_EQ(window.m_progress.GetPos(), 150);
    const struct {
        int count;
        int upper;
    } cases[] = {{200, 200}, {32767, 32767}, {70000, static_cast<short>(70000)}};
    for (const auto& c : cases) {
        window.SetProgressRange(c.count);
        int lower = -1;
        int upper = -1;
        window.m_progress.GetRange(lower, upper);
        EXPECT_EQ(lower, 0) << c.count;
        EXPECT_EQ(upper, c.upper) << c.count;
    }
    window.DestroyWindow();
}

TEST_F(DormantSettingsDlgTest, TheEmptyShellOpensWithNothingOnIt)
{
    CSetUITableToOtherDlg shell(&host);
    ASSERT_TRUE(shell.Create(CRZBaseDlg::kEmptyTemplate, &host));
    EXPECT_TRUE(shell.GetItems().empty());
    shell.DestroyWindow();
}

} // namespace
