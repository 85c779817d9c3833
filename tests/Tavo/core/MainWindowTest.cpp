// The main window after a login against the fake service: its top bar, department selector and
// empty tab area as rendered, its frame's hit-testing and its closing.

#include "MainWindowFixture.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/controls/WindowMessages.h"

#include "platform/base/CodePage.h"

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
    const CSession& session = dialog->GetSession();
    ASSERT_EQ(combo->GetCount(), static_cast<int>(session.departmentList->children.size()));
    EXPECT_STREQ(combo->GetItemCode(combo->GetCurSel()), session.departmentId.GetString());
    EXPECT_EQ(std::string(combo->GetItemText(1)),
              Gbk(session.departmentList->children[1]->GetChildValue("name")));
    EXPECT_EQ(Item("department_name"), nullptr);
    EXPECT_EQ(Item("fleet_name"), nullptr);
    EXPECT_EQ(Item("current_warehouse") != nullptr, !session.warehouseList->children.empty());
    EXPECT_EQ(CallsTo(fake, "/api/switchDepartment"), 0);

    // The tab area: an empty strip filling the window below the band.
    CRZTab& tabs = dialog->GetTabArea();
    ASSERT_NE(tabs.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(tabs.IsWindowVisible());
    EXPECT_EQ(tabs.GetTabCount(), 0);
    EXPECT_EQ(ChildRect(*dialog, tabs), CRect(0, band, client.Width(), client.Height()));

    CString title;
    dialog->GetWindowText(title);
    EXPECT_EQ(title.str(), Gbk(session.departmentName.str()));

    const platform::test::Snapshot shot = platform::test::RenderWindow(dialog->GetSafeHwnd());
    const std::string png = store.File("main-window.png");
    ASSERT_TRUE(shot.SavePng(png.c_str()));
    if (const char* keep = std::getenv("TAVO_KEEP_PNG"))
        (void)shot.SavePng(keep);
    ASSERT_EQ(shot.width, client.Width());
    // The band is the caption colour behind its texts, logo and selector.
    EXPECT_EQ(shot.Pixel(150, 2), kPaletteMainCaptionBand);
    EXPECT_EQ(shot.Pixel(client.Width() / 2, band - 1), kPaletteMainCaptionBand);
    // The logo, the title and the account text are drawn on it.
    EXPECT_GT(shot.CountDifferent(CRect(10, 0, 130, band), kPaletteMainCaptionBand), 50);
    EXPECT_GT(shot.CountDifferent(CRect(174, 0, 400, band), kPaletteMainCaptionBand), 50);
    EXPECT_GT(shot.CountDifferent(CRect(594, 0, 750, band), kPaletteMainCaptionBand), 50);
    // Nothing of the band reaches into the tab area.
    EXPECT_NE(shot.Pixel(client.Width() / 2, band + 60), kPaletteMainCaptionBand);
}

TEST_F(MainWindow, DepartmentShownAsTextWhenSwitchingIsNotAllowed)
{
    FakeService fake;
    BuildFromSession(fake, [](CSession& session) {
        session.privilegeMask |= 0x80000000u;
        session.fleetId = "12";
        session.fleetName = Utf8("一车队");
    });
    CControlItem* department = Item("department_name");
    ASSERT_NE(department, nullptr);
    EXPECT_EQ(department->displayname.str(), "网点: 杭州总部");
    EXPECT_EQ(Item("current_department"), nullptr);
    CControlItem* fleet = Item("fleet_name");
    ASSERT_NE(fleet, nullptr);
    EXPECT_EQ(fleet->displayname.str(), "车队: 一车队");
    EXPECT_EQ(department->name_rc.left, 400);
    EXPECT_EQ(fleet->name_rc.left, 580);
    EXPECT_EQ(fleet->name_rc.right, 760);
    EXPECT_TRUE(fake.Calls().empty());
}

// The name needs a band of 1100 pixels, the product line in orange one of 1200.
TEST_F(MainWindow, CaptionBandDropsTextsThatDoNotFit)
{
    struct Width {
        int width;
        bool name;
        bool product;
    };
    for (Width w : {Width{1000, false, false}, Width{1150, true, false}, Width{1300, true, true}}) {
        FakeService fake;
        BuildFromSession(fake, [](CSession& session) {
            session.employeeName = Utf8("王晓明");
            session.versionText = "v1.0.149.0";
        });
        dialog->MoveWindow(0, 0, w.width, 760, TRUE);
        const platform::test::Snapshot shot = platform::test::RenderWindow(dialog->GetSafeHwnd());
        const int band = dialog->m_captionHeight;
        // Account text from 594 (after the department combo), the name 158 further on.
        const int name = shot.CountDifferent(CRect(752, 0, 900, band), kPaletteMainCaptionBand);
        EXPECT_EQ(name > 0, w.name) << w.width;
        int orange = 0;
        for (int y = 0; y < band; ++y)
            for (int x = w.width / 2; x < w.width; ++x)
                orange += shot.Pixel(x, y) == RGB(255, 153, 0) ? 1 : 0;
        EXPECT_EQ(orange > 0, w.product) << w.width;
        CloseDialog();
    }
}

TEST_F(MainWindow, NoFleetItemForAFleetIdThatIsNotPositive)
{
    for (const char* fleetId : {"0", "-3", "12a", ""}) {
        FakeService fake;
        BuildFromSession(fake, [&](CSession& session) {
            session.fleetId = fleetId;
            session.fleetName = Utf8("一车队");
        });
        EXPECT_EQ(Item("fleet_name"), nullptr) << fleetId;
        EXPECT_NE(Item("current_department"), nullptr);
        CloseDialog();
    }
}

TEST_F(MainWindow, LoginViewDragsEverywhereAndMaximizedViewNeverResizes)
{
    FakeService fake;
    OpenDialog(fake.Port());
    CRect window;
    dialog->GetWindowRect(&window);
    for (CPoint p : {window.TopLeft(), window.CenterPoint(), CPoint(window.right - 1, window.bottom - 1)})
        EXPECT_EQ(dialog->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)), HTCAPTION);
    CloseDialog();

    BuildFromSession(fake, [](CSession&) {});
    dialog->GetWindowRect(&window);
    for (CPoint p : {window.TopLeft(), CPoint(window.left + 2, window.CenterPoint().y),
                     CPoint(window.right - 1, window.bottom - 1)})
        EXPECT_EQ(dialog->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)), HTCLIENT);
}

TEST_F(MainWindow, EdgesOfTheRestoredMainViewAreResizeZones)
{
    FakeService fake;
    OpenDialog(fake.Port());
    dialog->GetSession().loggedInMark = true;
    // Built but not yet placed over the work area: the window is not maximized.
    dialog->BuildMainUI();
    dialog->MoveWindow(100, 100, 1100, 760, FALSE);
    CRect r;
    dialog->GetWindowRect(&r);
    struct Probe {
        CPoint at;
        LRESULT hit;
    };
    const Probe probes[] = {
        {{r.left + 2, r.top + 2}, HTTOPLEFT},         {{r.right - 2, r.top + 2}, HTTOPRIGHT},
        {{r.left + 300, r.top + 5}, HTTOP},           {{r.left + 2, r.bottom - 2}, HTBOTTOMLEFT},
        {{r.right - 2, r.bottom - 2}, HTBOTTOMRIGHT}, {{r.left + 300, r.bottom - 5}, HTBOTTOM},
        {{r.left + 5, r.top + 300}, HTLEFT},          {{r.right - 5, r.top + 300}, HTRIGHT},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(dialog->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(p.at.x, p.at.y)), p.hit)
            << p.at.x - r.left << "," << p.at.y - r.top;
    const LRESULT inside = dialog->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(r.left + 300, r.top + 300));
    EXPECT_TRUE(inside != HTLEFT && inside != HTTOP && inside != HTRIGHT && inside != HTBOTTOM);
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
    dialog->SendMessage(WM_QUIT_PROGRAM);
    EXPECT_EQ(dialog->GetSafeHwnd(), nullptr);
}

TEST_F(MainWindow, LoginViewClosesWithoutQuestion)
{
    OpenDialog(1);
    dialog->SendMessage(WM_CLOSE);
    EXPECT_EQ(dialog->GetSafeHwnd(), nullptr);
}

} // namespace
