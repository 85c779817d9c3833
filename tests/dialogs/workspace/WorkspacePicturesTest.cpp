// The workspace as it is drawn: the tab strip with the tool-bar column, the menu page with its
// tiles and the home page with its chart, rendered headless and checked by what their pixels
// show. With TAVO_SHOT_DIR set the pictures are kept there as PNG files.

#include "Tavo/core/RZAPIClient.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/workspace/PageCatalogue.h"
#include "Tavo/workspace/RZHomePage.h"
#include "Tavo/workspace/RZHomePageSubDlg.h"
#include "Tavo/workspace/RZMainTabSubDlg.h"
#include "Tavo/workspace/RZMenuPage.h"
#include "Tavo/workspace/RZMenuSubDlg.h"
#include "tests/Tavo/core/DialogClientHarness.h"
#include "tests/Tavo/core/FakeClientSettings.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/workspace/WorkspaceFixture.h"
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <string>

using namespace platform::test;

namespace
{

class WorkspacePicturesTest : public WorkspaceFixture
{
  protected:
    void SetUp() override
    {
        WorkspaceFixture::SetUp();
        ASSERT_TRUE(store.Open());
        PointAtFake(client, fake);
        client.SetSessionId(FakeService::SessionId());
        client.SetLoginState(kLoginDone);
        client.SetReplyTargets(&targets);
        client.Start();
        theApiClient = &client;
        fake.ServeFixtures();
        session->departmentId = "7";
        session->loggedInMark = true;
        Grant({"welcome", "business_mg", "rz_order_mg", "rz_t_order_mg", "rz_transport_order_mg",
               "rz_drayage_mg", "rz_s_order_receipt_mg", "fleet_mg", "dispatch_mg", "tyre_mg",
               "rz_finance_mg", "charge_mg", "v2_expense_mg", "maintain", "setup_printer", "bill_design",
               "account_mg"});
        host.MoveWindow(0, 0, 1366, 728);
    }
    void TearDown() override
    {
        client.Stop();
        if (area && area->GetSafeHwnd() != nullptr)
            area->DestroyWindow();
        area.reset();
        theApiClient = nullptr;
        WorkspaceFixture::TearDown();
    }
    void Keep(const Snapshot& shot, const char* name)
    {
        const char* folder = std::getenv("TAVO_SHOT_DIR");
        const std::string path = (folder != nullptr ? std::string(folder) + "/" : dir.Path()) + name;
        EXPECT_TRUE(shot.SavePng(path.c_str())) << path;
    }

    TempDir dir;
    FakeService fake;
    DialogMapTargets targets;
    CRZAPIClient client;
    WatchedClient watchedClient{client};
    std::unique_ptr<CRZMainTabSubDlg> area;
};

TEST_F(WorkspacePicturesTest, StripToolBarMenuAndHomePageAsDrawn)
{
    PinnedWallClock clock(2026, 12, 17);
    area = std::make_unique<CRZMainTabSubDlg>();
    ASSERT_TRUE(area->Create(kChildPageTemplateId, &host));
    area->MoveWindow(0, 0, 1366, 728);
    area->ShowWindow(SW_SHOW);
    area->InitTabs();
    ProcessEvents();
    auto* home = dynamic_cast<CRZHomePage*>(area->FindTab(kHomeTabId)->m_page);
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(
        PumpUntil([&] { return !home->GetStatistics()->GetChart().GetSeries(0)->points.empty(); }, 10000));
    ProcessEvents();

    // The home page: the strip over it, the chart's series drawn on the picture.
    const Snapshot homeShot = RenderWindow(area->GetSafeHwnd());
    Keep(homeShot, "home.png");
    EXPECT_EQ(homeShot.Pixel(300, 5), RGB(59, 106, 153));       // the strip past the tabs
    EXPECT_EQ(homeShot.Pixel(1366 - 30, 300), RGB(64, 64, 64)); // the tool-bar column
    CRZHomePageSubDlg& statistics = *home->GetStatistics();
    CRect chart = statistics.GetChart().m_rect;
    statistics.ClientToScreen(&chart);
    area->ScreenToClient(&chart);
    const CRect& tile = statistics.GetTiles().front().rect;
    CRect tileOnScreen = tile;
    statistics.ClientToScreen(&tileOnScreen);
    area->ScreenToClient(&tileOnScreen);
    // A status tile is white but for its picture and its label.
    EXPECT_EQ(homeShot.Pixel(tileOnScreen.right - 3, tileOnScreen.top + 3), RGB(255, 255, 255));
    // The chart darkens the picture under it and draws its lines in the series colours.
    int seriesPixels = 0;
    for (int y = chart.top; y < chart.bottom; ++y) {
        for (int x = chart.left; x < chart.right; ++x) {
            const COLORREF c = homeShot.Pixel(x, y);
            seriesPixels += c == RGB(204, 66, 153) || c == RGB(107, 185, 100) ? 1 : 0;
        }
    }
    EXPECT_GT(seriesPixels, 100);

    // The menu page: its tiles white on the page's grey, the selected tab's title in cyan.
    area->SendMessage(WM_MY_NOTIFY, NOTIFY_COMMAND, kMenuTabId);
    ProcessEvents();
    const Snapshot menuShot = RenderWindow(area->GetSafeHwnd());
    Keep(menuShot, "menu.png");
    auto* menu = dynamic_cast<CRZMenuPage*>(area->FindTab(kMenuTabId)->m_page);
    ASSERT_NE(menu, nullptr);
    CWnd* tileWindow = menu->GetPanel()->FindItemById(201)->window;
    CRect tileRect;
    tileWindow->GetWindowRect(&tileRect);
    area->ScreenToClient(&tileRect);
    EXPECT_EQ(menuShot.Pixel(tileRect.left + 150, tileRect.top + 60), RGB(255, 255, 255));
    EXPECT_EQ(menuShot.Pixel(tileRect.left + 38, tileRect.top + 22), RGB(253, 133, 68)); // its icon circle
    EXPECT_EQ(menuShot.Pixel(tileRect.left - 20, tileRect.top + 40), RGB(241, 242, 243));
    CRect menuTab;
    area->FindTab(kMenuTabId)->m_face.GetWindowRect(&menuTab);
    area->ScreenToClient(&menuTab);
    EXPECT_GT(menuShot.CountDifferent(menuTab, RGB(59, 106, 153)), 10); // its picture
    CRect homeTab;
    area->FindTab(kHomeTabId)->m_face.GetWindowRect(&homeTab);
    area->ScreenToClient(&homeTab);
    int white = 0;
    for (int y = homeTab.top; y < homeTab.bottom; ++y)
        for (int x = homeTab.left; x < homeTab.right; ++x)
            white += menuShot.Pixel(x, y) == RGB(255, 255, 255) ? 1 : 0;
    EXPECT_GT(white, 10); // an unselected title is white
    const Snapshot strip = RenderWindow(area->GetSafeHwnd());
    Keep(strip, "strip.png");
}

TEST_F(WorkspacePicturesTest, AMenuShorterThanItsPageShowsThePagesGreyDownToTheFoot)
{
    // A tall window and a clerk's few tiles: the menu ends well above the page's foot.
    host.MoveWindow(0, 0, 1366, 2000);
    area = std::make_unique<CRZMainTabSubDlg>();
    ASSERT_TRUE(area->Create(kChildPageTemplateId, &host));
    area->MoveWindow(0, 0, 1366, 2000);
    area->ShowWindow(SW_SHOW);
    area->InitTabs();
    ProcessEvents();
    auto* home = dynamic_cast<CRZHomePage*>(area->FindTab(kHomeTabId)->m_page);
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(
        PumpUntil([&] { return !home->GetStatistics()->GetChart().GetSeries(0)->points.empty(); }, 10000));
    area->SendMessage(WM_MY_NOTIFY, NOTIFY_COMMAND, kMenuTabId);
    ProcessEvents();
    auto* menu = dynamic_cast<CRZMenuPage*>(area->FindTab(kMenuTabId)->m_page);
    ASSERT_NE(menu, nullptr);
    ASSERT_LT(menu->GetPanel()->GetInitialHeight(), 1500);
    const Snapshot shot = RenderWindow(area->GetSafeHwnd());
    Keep(shot, "menu-short.png");
    CRect page;
    menu->GetWindowRect(&page);
    area->ScreenToClient(&page);
    // Below the last group, down to the page's foot, the page's own grey: no white band.
    for (const int y : {menu->GetPanel()->GetInitialHeight() + 100, page.bottom - 40})
        for (const int x : {page.left + 40, page.CenterPoint().x, page.right - 60})
            EXPECT_EQ(shot.Pixel(x, y), RGB(241, 242, 243)) << x << "," << y;
}

TEST_F(WorkspacePicturesTest, TheTileIconUnderTheQuestionBoxNumberIsTheTilesOwnPicture)
{
    // PNG 182 is a tile icon and bitmap 182 the question box's "否" face; a tile must never show
    // the face.
    Grant({"rz_finance_mg", "rz_invoice_mg"});
    area = std::make_unique<CRZMainTabSubDlg>();
    ASSERT_TRUE(area->Create(kChildPageTemplateId, &host));
    area->MoveWindow(0, 0, 1366, 728);
    area->ShowWindow(SW_SHOW);
    area->InitTabs();
    area->SendMessage(WM_MY_NOTIFY, NOTIFY_COMMAND, kMenuTabId);
    ProcessEvents();
    auto* menu = dynamic_cast<CRZMenuPage*>(area->FindTab(kMenuTabId)->m_page);
    ASSERT_NE(menu, nullptr);
    CControlItem* item = menu->GetPanel()->FindItemById(178);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->window, nullptr);
    const Snapshot tile = RenderWindow(item->window->GetSafeHwnd());
    Keep(tile, "tile_182.png");
    int blue = 0;
    int faceGrey = 0;
    for (int y = 0; y < tile.height; ++y) {
        for (int x = 0; x < tile.width; ++x) {
            const COLORREF c = tile.Pixel(x, y);
            // The glyph's blue, give or take the scaling's blend with the white face.
            const bool glyph =
                GetBValue(c) > 200 && GetRValue(c) < 100 && GetGValue(c) > 120 && GetGValue(c) < 180;
            blue += glyph ? 1 : 0;
            faceGrey += c == RGB(80, 84, 90) ? 1 : 0;
        }
    }
    // The tile's glyph in blue on the white face (no circle behind it), none of the face's grey.
    EXPECT_GT(blue, 40);
    EXPECT_EQ(faceGrey, 0);
}

} // namespace
