// What the user sees of an update: the notes box, and the main window's icon while minimized.
// Each picture is checked by its properties and kept as a PNG (also in $TAVO_UPDATE_SHOTS when
// set).

#include "tests/Tavo/core/LoginFixture.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include "Tavo/core/ProgramResources.h"
#include "Tavo/core/update/UpdateInfoDlg.h"
#include "Tavo/core/update/UpgradeSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <cstdlib>

namespace
{

void KeepShot(const platform::test::Snapshot& shot, const ProgramStoreScope& folder, const std::string& name)
{
    ASSERT_TRUE(shot.SavePng(folder.File(name).c_str()));
    if (const char* keep = std::getenv("TAVO_UPDATE_SHOTS"))
        (void)shot.SavePng((std::string(keep) + "/" + name).c_str());
}

class UpdateScreensTest : public LoginFixture
{
  protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        itemWindows.Install();
        RegisterProgramResources(); // the program's icon
    }

    ItemWindowsScope itemWindows;
};

TEST_F(UpdateScreensTest, NotesShowAsPlainTextThatScrolls)
{
    CString notes =
        "岚舟 v150 更新说明\n<b>不是粗体</b> <script>alert(1)</script> &amp; <a href=\"x\">链接</a>\n";
    for (int line = 1; line <= 60; ++line) {
        CString row;
        row.Format("%d. 修复了运单打印、仓储盘点和费用结算中的若干问题，提升了同步速度。\n", line);
        notes += row;
    }
    theProgramTitle = "岚舟";
    CUpdateInfoDlg box(nullptr);
    box.m_notes = notes;
    box.m_requestedWidth = 800;
    box.m_requestedHeight = 600;
    platform::test::PushModalAction([&](HWND window) {
        CRect rect;
        ::GetWindowRect(window, &rect);
        EXPECT_EQ(rect.Width(), 800);
        EXPECT_EQ(rect.Height(), 600);
        CString title;
        box.GetWindowText(title);
        EXPECT_EQ(title, "岚舟更新说明");
        EXPECT_NE(box.GetExStyle() & WS_EX_APPWINDOW, 0u);
        CWnd* view = box.GetDlgItem(CUpdateInfoDlg::kNotesId);
        ASSERT_NE(view, nullptr);
        const DWORD style = view->GetStyle();
        EXPECT_NE(style & ES_READONLY, 0u);
        EXPECT_NE(style & ES_MULTILINE, 0u);
        EXPECT_NE(style & WS_VSCROLL, 0u);
        CString shown;
        view->GetWindowText(shown);
        // The markup is text like any other.
        EXPECT_NE(shown.Find("<b>不是粗体</b> <script>alert(1)</script>"), -1);
        EXPECT_NE(shown.Find("60. 修复了"), -1);
        CRect area;
        view->GetWindowRect(&area);
        box.ScreenToClient(&area);
        EXPECT_EQ(area.left, 2);
        EXPECT_EQ(area.bottom, 600 - 50 - 8);
        // "确定" and "取消" stand whole in the bar under the notes.
        for (int id : {1911, 1905}) {
            const CControlItem* button = box.FindItemById(id);
            ASSERT_NE(button, nullptr);
            ASSERT_NE(button->window, nullptr);
            CRect place;
            button->window->GetWindowRect(&place);
            box.ScreenToClient(&place);
            EXPECT_GT(place.top, area.bottom);
            EXPECT_LE(place.bottom, 600);
        }
        const platform::test::Snapshot shot = platform::test::RenderWindow(window);
        // Text is drawn in the notes area.
        EXPECT_GT(shot.CountDifferent(area, shot.Pixel(area.right - 30, area.bottom - 4)), 500);
        KeepShot(shot, store, "update-info.png");
        box.EndDialog(IDOK);
    });
    EXPECT_EQ(box.DoModal(), IDOK);
}

TEST_F(UpdateScreensTest, MinimizedMainWindowShowsItsIconCentred)
{
    FakeService fake;
    OpenDialog(fake.Port());
    // The main view: the login window no longer covers the main window.
    Login().ShowWindow(SW_HIDE);
    dialog->ShowWindow(SW_MINIMIZE);
    ASSERT_TRUE(dialog->IsIconic());
    const HICON icon = reinterpret_cast<HICON>(dialog->SendMessage(WM_QUERYDRAGICON));
    EXPECT_NE(icon, nullptr);
    const platform::test::Snapshot shot = platform::test::RenderWindow(dialog->GetSafeHwnd());
    KeepShot(shot, store, "update-minimized-icon.png");
    const int cx = GetSystemMetrics(SM_CXICON);
    const int cy = GetSystemMetrics(SM_CYICON);
    const CRect iconRect((shot.width - cx + 1) / 2, (shot.height - cy + 1) / 2,
                         (shot.width - cx + 1) / 2 + cx, (shot.height - cy + 1) / 2 + cy);
    const COLORREF corner = shot.Pixel(1, shot.height - 2);
    // The icon is drawn in the middle, and nothing of the login view or main view around it.
    EXPECT_GT(shot.CountDifferent(iconRect, corner), cx * cy / 4);
    const CRect outside(0, shot.height - 20, shot.width, shot.height);
    EXPECT_EQ(shot.CountDifferent(outside, corner), 0);
}

TEST_F(UpdateScreensTest, UpgradeBoxCarriesItsTextAndProgressBar)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_POPUP, CRect(0, 0, 400, 200), nullptr, 0));
    CUpgradeSubDlg box(&owner);
    ASSERT_TRUE(box.Create(CUpgradeSubDlg::IDD, &owner));
    CString text;
    box.GetDlgItem(CUpgradeSubDlg::kTextId)->GetWindowText(text);
    EXPECT_EQ(text, "正在更新，请稍后...");
    int lower = -1;
    int upper = -1;
    box.m_progress.GetRange(lower, upper);
    EXPECT_EQ(upper, 100);
    box.DestroyWindow();
    owner.DestroyWindow();
}

} // namespace
