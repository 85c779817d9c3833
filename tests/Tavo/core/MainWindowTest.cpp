// The main window after a login against the fake service: its top bar, department selector and
// empty tab area as rendered, its frame's hit-testing and its closing.

#include "MainWindowFixture.h"

#include "platform/CodePage.h"

#include <cstdlib>

namespace
{

using MainWindow = MainWindowFixture;

CRect ChildRect(CWnd& parent, CWnd& child)
{
    CRect rect;
    child.GetWindowRect(&rect);
    parent.ScreenToClient(&rect);
    return rect;
}

// Literals here are GBK; the session holds the server's UTF-8.
CString Utf8(const char* gbk)
{
    return CString(platform::GbkToUtf8String(gbk).c_str());
}

TEST_F(MainWindow, RendersTopBarDepartmentSelectorAndEmptyTabArea)
{
    FakeService fake;
    LogInAndBuild(fake);

    CRect workArea;
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0));
    CRect window;
    dialog->GetWindowRect(&window);
    EXPECT_EQ(window.Width(), workArea.Width());
    EXPECT_EQ(window.Height(), workArea.Height());
    EXPECT_TRUE(dialog->IsWindowVisible());
    EXPECT_FALSE(Login().IsWindowVisible());

    const int band = dialog->m_captionHeight;
    ASSERT_GE(band, 32);
    CRect client;
    dialog->GetClientRect(&client);

    // The department selector: a combo in the band, on the session's department, both
    // departments listed, and no switch asked for by itself.
    CMyComboBox* combo = Combo("current_department");
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->IsWindowVisible());
    const CRect comboRect = ChildRect(*dialog, *combo);
    // The control part (470, 580) of the layout, less the framework's 1-pixel inset.
    EXPECT_EQ(comboRect.left, 471);
    EXPECT_EQ(comboRect.right, 579);
    EXPECT_GE(comboRect.top, 0);
    EXPECT_LE(comboRect.bottom, band);
    ASSERT_EQ(combo->GetCount(), 2);
    EXPECT_STREQ(combo->GetItemCode(combo->GetCurSel()), "7");
    EXPECT_EQ(std::string(combo->GetItemText(1)), "Branch 9");
    EXPECT_EQ(Item("department_name"), nullptr);
    EXPECT_EQ(Item("fleet_name"), nullptr);
    EXPECT_EQ(Item("current_warehouse"), nullptr);
    EXPECT_EQ(CallsTo(fake, "/api/switchDepartment"), 0);

    // The tab area: an empty strip filling the window below the band.
    CRZMainTabSubDlg& tabs = dialog->GetTabArea();
    ASSERT_NE(tabs.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(tabs.IsWindowVisible());
    EXPECT_EQ(tabs.GetTabCount(), 0);
    EXPECT_EQ(ChildRect(*dialog, tabs), CRect(0, band, client.Width(), client.Height()));

    CString title;
    dialog->GetWindowText(title);
    EXPECT_EQ(title.str(), "Head Office");

    const platform::test::Snapshot shot = platform::test::RenderWindow(dialog->GetSafeHwnd());
    const std::string png = dir.File("main-window.png");
    ASSERT_TRUE(shot.SavePng(png.c_str()));
    if (const char* keep = std::getenv("TAVO_KEEP_PNG"))
        (void)shot.SavePng(keep);
    ASSERT_EQ(shot.width, client.Width());
    // The band is the caption colour behind its texts, logo and selector.
    EXPECT_EQ(shot.Pixel(150, 2), kMainCaptionColor);
    EXPECT_EQ(shot.Pixel(client.Width() / 2, band - 1), kMainCaptionColor);
    // The logo, the title and the account text are drawn on it.
    EXPECT_GT(shot.CountDifferent(CRect(10, 0, 130, band), kMainCaptionColor), 50);
    EXPECT_GT(shot.CountDifferent(CRect(174, 0, 400, band), kMainCaptionColor), 50);
    EXPECT_GT(shot.CountDifferent(CRect(594, 0, 750, band), kMainCaptionColor), 50);
    // Nothing of the band reaches into the tab area.
    EXPECT_NE(shot.Pixel(client.Width() / 2, band + 60), kMainCaptionColor);
}

TEST_F(MainWindow, DepartmentShownAsTextWhenSwitchingIsNotAllowed)
{
    FakeService fake;
    fake.QueueFixture("/api/login");
    OpenDialog(fake.Port());
    Press("demo", "demo123");
    ASSERT_TRUE(WaitFor([&] { return ApiCodes(kApiLoggedIn) == 1; }));
    CSession& session = dialog->GetSession();
    session.privilegeMask |= 0x80000000u;
    session.fleetId = "12";
    session.fleetName = Utf8("一车队");
    // The start-up chain builds the main UI at its end.
    ASSERT_TRUE(WaitFor([&] { return ApiCodes(kApiShowMainWindow) == 1; }));

    CControlItem* department = Item("department_name");
    ASSERT_NE(department, nullptr);
    EXPECT_EQ(department->displayname.str(), std::string("网点: ") + "Head Office");
    EXPECT_EQ(Item("current_department"), nullptr);
    CControlItem* fleet = Item("fleet_name");
    ASSERT_NE(fleet, nullptr);
    EXPECT_EQ(fleet->displayname.str(), std::string("车队: 一车队"));
    ASSERT_TRUE(WaitFor([&] { return ApiCodes(kApiShowMainWindow) == 1; }));
    EXPECT_EQ(department->name_rc.left, 400);
    EXPECT_EQ(fleet->name_rc.left, 580);
    EXPECT_EQ(fleet->name_rc.right, 760);
}

TEST_F(MainWindow, LoginViewDragsEverywhereAndMaximizedViewNeverResizes)
{
    FakeService fake;
    fake.QueueFixture("/api/login");
    OpenDialog(fake.Port());
    CRect window;
    dialog->GetWindowRect(&window);
    for (CPoint p : {window.TopLeft(), window.CenterPoint(), CPoint(window.right - 1, window.bottom - 1)})
        EXPECT_EQ(dialog->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)), HTCAPTION);

    Press("demo", "demo123");
    ASSERT_TRUE(WaitFor([&] { return ApiCodes(kApiLoggedIn) == 1; }));
    // The start-up chain builds the main UI at its end.
    ASSERT_TRUE(WaitFor([&] { return ApiCodes(kApiShowMainWindow) == 1; }));
    dialog->GetWindowRect(&window);
    for (CPoint p : {window.TopLeft(), CPoint(window.left + 2, window.CenterPoint().y),
                     CPoint(window.right - 1, window.bottom - 1)})
        EXPECT_EQ(dialog->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)), HTCLIENT);
}

TEST_F(MainWindow, CloseAsksInMainViewAndQuitMessageDoesNot)
{
    FakeService fake;
    LogInAndBuild(fake);

    platform::test::PushModalAnswer(IDCANCEL);
    dialog->SendMessage(WM_CLOSE);
    EXPECT_NE(dialog->GetSafeHwnd(), nullptr);

    platform::test::PushModalAnswer(IDOK);
    dialog->SendMessage(WM_CLOSE);
    EXPECT_EQ(dialog->GetSafeHwnd(), nullptr);
}

TEST_F(MainWindow, QuitMessageEndsWithoutQuestion)
{
    FakeService fake;
    LogInAndBuild(fake);
    // A question would stay open: nothing answers it.
    dialog->SendMessage(WM_USER + 200);
    EXPECT_EQ(dialog->GetSafeHwnd(), nullptr);
}

TEST_F(MainWindow, LoginViewClosesWithoutQuestion)
{
    OpenDialog(1);
    dialog->SendMessage(WM_CLOSE);
    EXPECT_EQ(dialog->GetSafeHwnd(), nullptr);
}

} // namespace
