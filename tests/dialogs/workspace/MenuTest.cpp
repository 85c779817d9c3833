// The tile menu: which headings and tiles a set of rights, the offline mode and the drayage
// option show, where they stand at several widths, a tile whose right goes away, drag
// scrolling, and a click that reaches the tab area as code 30.

#include "Tavo/controls/MyButton.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/workspace/DrayageTitles.h"
#include "Tavo/workspace/RZMenuPage.h"
#include "Tavo/workspace/RZMenuSubDlg.h"
#include "Tavo/workspace/RZWMSMenuPage.h"
#include "Tavo/workspace/TileCatalogue.h"
#include "Tavo/workspace/WorkspaceCreators.h"
#include "tests/Tavo/workspace/WorkspaceFixture.h"

#include <algorithm>
#include <tuple>
#include <vector>

using namespace platform::test;

namespace
{

// Runs the real tile panel, alone or inside its scrolling page, against rights written into the
// session, and reads back what was laid out. The tests fill the rights list, open the panel at a
// chosen width, then compare headings, tile ids and rectangles with values worked out by hand.
// Rights, offline mark and drayage option live in the shared session, so a test sets them before
// the panel is made or resized. The helpers walk the tile catalogue and look up the panel's item
// for each entry, which ties the checks to catalogue ids and not to window order. A panel or page
// window is destroyed before the next one is made and before the base fixture closes.
class MenuTest : public WorkspaceFixture
{
  protected:
    // The panel alone at a width, its owner the test's window.
    void OpenPanel(int width)
    {
        // Replaces the panel of an earlier call, so a loop destroys the old window at the end of
        // each round before it comes back here.
        panel = std::make_unique<CRZMenuSubDlg>();
        panel->m_ownerWindow = &host;
        // A failed ASSERT leaves only this helper, not the test that called it; the caller goes on
        // with a panel that has no window.
        ASSERT_TRUE(panel->Create(kChildPageTemplateId, &host));
        // The width is what the tests vary: it decides how many tiles a row takes. The height of
        // 600 plays no part in the expected positions.
        panel->MoveWindow(0, 0, width, 600);
        panel->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        // The windows are children of the fixture's host, so they go first, each window before its
        // C++ object, and the base fixture last. The handle is checked because many tests have
        // destroyed the window already.
        if (panel && panel->GetSafeHwnd() != nullptr)
            panel->DestroyWindow();
        panel.reset();
        if (page && page->GetSafeHwnd() != nullptr)
            page->DestroyWindow();
        page.reset();
        WorkspaceFixture::TearDown();
    }
    [[nodiscard]] static bool Visible(const CControlItem* item)
    {
        // Three things must agree: the item's own flag, a window made for it, and that window's
        // style bit. The style bit is read rather than IsWindowVisible, which would also depend on
        // every parent being shown.
        return item != nullptr && item->visible && item->window != nullptr &&
               (item->window->GetStyle() & WS_VISIBLE) != 0;
    }
    // The shown tiles' ids in reading order.
    static std::vector<int> ShownTiles(const CMyDialog& dialog)
    {
        // Top, left and id in this order make the plain tuple sort give reading order: a tile at
        // top 105, left 540 comes before one at top 205, left 40.
        std::vector<std::tuple<int, int, int>> placed;
        for (const MenuGroup& group : MenuGroups()) {
            for (const MenuTile& tile : group.tiles) {
                const CControlItem* item = dialog.FindItemById(tile.id);
                if (Visible(item))
                    placed.emplace_back(item->name_rc.top, item->name_rc.left, tile.id);
            }
        }
        // The ids need not ascend after this. In the offline case below 326 stands before 325
        // because it is laid out first.
        std::sort(placed.begin(), placed.end());
        std::vector<int> ids;
        for (const auto& entry : placed)
            ids.push_back(std::get<2>(entry));
        return ids;
    }
    static std::vector<std::string> ShownHeadings(const CMyDialog& dialog)
    {
        // Headings come in catalogue order, not by position, and only the item's flag is asked,
        // not its window.
        std::vector<std::string> names;
        for (const MenuGroup& group : MenuGroups()) {
            // Some groups have no heading item; their tiles can show with no heading at all, as in
            // the case "finance report alone".
            if (group.itemName == nullptr)
                continue;
            const CControlItem* heading = dialog.FindItem(group.itemName);
            if (heading != nullptr && heading->visible)
                names.push_back(group.caption);
        }
        return names;
    }
    // Takes the place the layout gave, in the panel's own coordinates. The id must be one that has
    // an item on the panel.
    static CRect TileRect(const CMyDialog& dialog, int id) { return dialog.FindItemById(id)->name_rc; }
    // The tile drawn under a point of the screen; 0 for none.
    static int TileDrawnAt(const CMyDialog& dialog, CPoint screenPoint)
    {
        for (const MenuGroup& group : MenuGroups())
            for (const MenuTile& tile : group.tiles) {
                const CControlItem* item = dialog.FindItemById(tile.id);
                if (!Visible(item))
                    continue;
                // The real window's rectangle in screen coordinates, so a tile window left behind
                // by a scroll is found where it really stands, not where the layout put it.
                CRect drawn;
                item->window->GetWindowRect(&drawn);
                if (drawn.PtInRect(screenPoint))
                    return tile.id;
            }
        return 0;
    }
    // The tile at a point of the menu's own layout; 0 for none.
    static int TileLaidOutAt(const CMyDialog& dialog, CPoint menuPoint)
    {
        for (const MenuGroup& group : MenuGroups())
            for (const MenuTile& tile : group.tiles) {
                const CControlItem* item = dialog.FindItemById(tile.id);
                // Uses the stored layout rectangle, which is what TileDrawnAt is compared with.
                // PtInRect leaves out the right and bottom edges, so a tile 40 to 240 wide does
                // not hold x = 240.
                if (Visible(item) && item->name_rc.PtInRect(menuPoint))
                    return tile.id;
            }
        return 0;
    }
    // Enough tiles for a menu taller than a 400 px page.
    void GrantManyGroups()
    {
        Grant({"business_mg", "rz_t_order_mg", "rz_order_mg", "rz_t_order_income_mg", "rz_t_order_expense_mg",
               "rz_order_income_mg", "rz_order_expense_mg", "rz_s_order_mg", "rz_depart_warehouse_mg",
               "document_mg", "rz_customer_mg", "rz_carrier_mg", "supplier_mg", "wms_goods_mg",
               "pss_goods_mg", "project_mg", "tms_rate_mg", "vehicle_mg"});
    }

    // Used by the tests that need the panel without a page around it; the others reach the page's
    // own panel through GetPanel.
    std::unique_ptr<CRZMenuSubDlg> panel;
    // Held by the base type so that the warehouse menu page can stand here too.
    std::unique_ptr<CRZMenuPage> page;
};

// Each case starts from an empty rights list and opens a new panel, so nothing shown by one case
// can carry over to the next.
TEST_F(MenuTest, RightsOfflineModeAndChoicesDecideTheTiles)
{
    struct Case {
        const char* name;
        std::vector<const char*> rights;
        bool offline;
        std::vector<std::string> headings;
        std::vector<int> tiles;
    } cases[] = {
        {"nothing held", {}, false, {}, {}},
        // Choice A: the first branch is taken, its tile for the missing key stays away.
        {"self transfers",
         {"business_mg", "rz_transfer_order_mg", "rz_transfer_order_self"},
         false,
         {"运营中心"},
         {191}},
        {"plain transfers", {"business_mg", "rz_transfer_order_mg"}, false, {"运营中心"}, {205}},
        {"outsourced over plain",
         {"business_mg", "rz_transfer_order_mg", "rz_transfer_order_out"},
         false,
         {"运营中心"},
         {190}},
        // The fleet's expenses: 报销管理 and 报销记录 each for its own key, side by side for both
        // (the management fees live on 报销记录's sheet, for holders of 报销管理's key).
        {"fleet expenses",
         {"fleet_mg", "fleet_operating_cost_mg", "fleet_expense_mg"},
         false,
         {"车队管理"},
         {308, 365}},
        {"fleet write-offs alone", {"fleet_mg", "fleet_expense_mg"}, false, {"车队管理"}, {308}},
        {"fleet operating costs alone", {"fleet_mg", "fleet_operating_cost_mg"}, false, {"车队管理"}, {365}},
        // A statement key shows the finance heading without "rz_finance_mg".
        {"one statement key", {"rz_drayage_order_statement_mg"}, false, {"财务管理"}, {254}},
        {"finance report alone", {"rz_finance_statement"}, false, {}, {243}},
        {"offline", {}, true, {"基础数据", "系统维护"}, {326, 325, 114}},
        {"three stock keys, one tile",
         {"wms_mg", "wms_inventory_query", "wms_working", "wms_working_list", "wms_fee_day_query",
          "wms_storage_fee_day_query", "rz_finance_mg"},
         false,
         {"仓储管理", "财务管理"},
         {104, 124}},
        {"groups with one fixed tile",
         {"vehicle_location", "blue_page"},
         false,
         {"车辆定位", "物流蓝页"},
         {236, 275}},
        {"tiles need their group", {"rz_s_order_mg", "charge_mg"}, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the list first; the rows added below would otherwise join those of the case
        // before. Each right is an "item" row with a "name" child holding the key.
        Grant({});
        for (const char* right : c.rights)
            session->rightsList->AddChild("item", "")->AddChild("name", right);
        // Set in each round, not only for the offline case, because the session outlives the round
        // and the cases after it run online.
        session->offlineMark = c.offline;
        OpenPanel(2000);
        EXPECT_EQ(ShownHeadings(*panel), c.headings);
        EXPECT_EQ(ShownTiles(*panel), c.tiles);
        // With neither heading nor tile the height is a fixed 190. A case with tiles but no
        // heading, such as 243 alone, is left out of this check.
        if (c.tiles.empty() && c.headings.empty()) {
            EXPECT_EQ(panel->GetInitialHeight(), 190);
        }
        panel->DestroyWindow();
    }
}

// The option is matched exactly: "pickup" gives the pickup titles, while "Pickup" and the empty
// option both fall to the default ones. The title function is checked first, then the captions the
// panel really took from it.
TEST_F(MenuTest, DrayageTilesAndTitlesFollowTheOption)
{
    struct Case {
        const char* option;
        const char* list;
        const char* detail;
    } cases[] = {
        {"dispatch", "派车记录", "派车明细"}, {"delivery", "送货记录", "送货明细"},
        {"pickup", "提货记录", "提货明细"},   {"Pickup", "短驳记录", "短驳明细"},
        {"", "短驳记录", "短驳明细"},
    };
    Grant({"business_mg", "rz_drayage_mg", "v1_drayage_mg"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        EXPECT_EQ(DrayageTitle(kDrayageListId, c.option), CString(c.list));
        EXPECT_EQ(DrayageTitle(kDrayageDetailId, c.option), CString(c.detail));
        // Set before the panel is made, so that the captions of 210 and 302 are built from this
        // option.
        session->drayageType = c.option;
        OpenPanel(1200);
        EXPECT_EQ(panel->FindItemById(210)->displayname, CString(c.list));
        EXPECT_EQ(panel->FindItemById(302)->displayname, CString(c.detail));
        panel->DestroyWindow();
    }
}

// Tiles are 200 by 80, 250 apart across and 100 apart down, starting at x = 40. The panel is then
// resized in place to see the same tiles flow again.
TEST_F(MenuTest, TilesFillRowsByTheWidth)
{
    Grant({"business_mg", "rz_t_order_mg", "rz_order_mg", "rz_t_order_income_mg", "rz_t_order_expense_mg"});
    OpenPanel(1010);
    // Three columns at 40, 290 and 540. A fourth tile would end at 790 + 200 = 990, and at a width
    // of 1010 the 20 px left over are not enough, so 279 starts the second row.
    for (const auto& [id, x, y] :
         {std::tuple{277, 40, 105}, std::tuple{299, 290, 105}, std::tuple{201, 540, 105},
          std::tuple{279, 40, 205}, std::tuple{278, 290, 205}})
        EXPECT_EQ(TileRect(*panel, id), CRect(x, y, x + 200, y + 80)) << id;
    panel->MoveWindow(0, 0, 1011, 600);
    // One pixel wider and the fourth column fits: 279 moves up to x = 790 and 278 takes its place
    // at the start of the second row.
    EXPECT_EQ(TileRect(*panel, 279), CRect(790, 105, 990, 185));
    EXPECT_EQ(TileRect(*panel, 278), CRect(40, 205, 240, 285));
    // Too narrow for one tile: every tile on a row of its own, the first one too.
    panel->MoveWindow(0, 0, 260, 600);
    // The heading keeps its place at any width; only the tiles move.
    EXPECT_EQ(panel->FindItem("tms_mg_title")->name_rc, CRect(40, 35, 220, 75));
    // The first tile normally stands 70 below the heading. Here it wraps as well, which adds a row
    // of 100: 35 + 170 = 205, and the next one follows at 305.
    EXPECT_EQ(TileRect(*panel, 277).top, 35 + 170);
    EXPECT_EQ(TileRect(*panel, 299).top, 35 + 270);
}

// The numbers come from three steps. Tiles start 70 below their heading, a further heading stands
// 100 or 130 below the last row of tiles, and the content ends 180 below the top of the last row.
// For the second group after the first: 35 + 70 = 105, 105 + 100 = 205, 205 + 70 = 275, height 275
// + 180 = 455.
TEST_F(MenuTest, HeadingsStandByTheirGapsAndTheContentHeightFollows)
{
    struct Case {
        const char* name;
        std::vector<const char*> rights;
        std::vector<std::pair<const char*, int>> headings; // item name, top
        int height;
    } cases[] = {
        {"first group alone",
         {"pss_mg", "pss_p_order_mg", "pss_inventory_mg", "pss_s_order_mg"},
         {{"pss_mg_title", 35}},
         105 + 180},
        {"second group first", {"business_mg", "rz_s_order_mg"}, {{"tms_mg_title", 35}}, 105 + 180},
        {"later group first", {"rent_mg", "rent_renew_mg"}, {{"rent_mg_title", 65}}, 135 + 180},
        {"second after first",
         {"pss_mg", "pss_p_order_mg", "business_mg", "rz_s_order_mg"},
         {{"pss_mg_title", 35}, {"tms_mg_title", 205}},
         275 + 180},
        {"later after first",
         {"pss_mg", "pss_p_order_mg", "rent_mg", "rent_renew_mg"},
         {{"pss_mg_title", 35}, {"rent_mg_title", 235}},
         305 + 180},
        // A heading without tiles: the next rows count from its first row.
        {"heading only", {"wms_mg"}, {{"wms_mg_title", 65}}, 135 + 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Grant({});
        for (const char* right : c.rights)
            session->rightsList->AddChild("item", "")->AddChild("name", right);
        OpenPanel(1200);
        for (const auto& [name, top] : c.headings)
            EXPECT_EQ(panel->FindItem(name)->name_rc.top, top) << name;
        // The left part of each expected sum is the top of the last row, so a wrong height can be
        // traced either to the rows or to the 180 below them.
        EXPECT_EQ(panel->GetInitialHeight(), c.height);
        panel->DestroyWindow();
    }
}

// The two report tiles belong to groups with no heading of their own, so they neither start a new
// row nor add a gap.
TEST_F(MenuTest, ReportTilesContinueTheRowOfTheGroupBefore)
{
    Grant({"fleet_mg", "dispatch_mg", "rz_finance_statement", "rz_finance_analysis"});
    OpenPanel(1000);
    // 305 and 362 of the fleet group, then the report tiles in the same flow.
    EXPECT_EQ(ShownTiles(*panel), (std::vector<int>{305, 362, 243, 244}));
    // Third column of the fleet group's row: its heading is at 65, so its tiles are at 135.
    EXPECT_EQ(TileRect(*panel, 243), CRect(540, 135, 740, 215));
    // The row is full after 243, since a fourth tile needs a width above 1010 and the panel has
    // 1000. The flow wraps to x = 40, one row down at 235.
    EXPECT_EQ(TileRect(*panel, 244), CRect(40, 235, 240, 315));
}

// Rights are changed under an open panel, and the resize that follows makes it lay out again.
TEST_F(MenuTest, ATileWhoseRightWentAwayIsHiddenAtTheNextLayout)
{
    Grant({"business_mg", "rz_s_order_mg", "rz_transport_order_mg"});
    OpenPanel(1200);
    EXPECT_EQ(ShownTiles(*panel), (std::vector<int>{200, 206}));
    Grant({"business_mg", "rz_transport_order_mg"});
    // The new width has to differ from the old one: a MoveWindow to the same size sends no size
    // message and so would start no layout.
    panel->MoveWindow(0, 0, 1300, 600);
    EXPECT_EQ(ShownTiles(*panel), (std::vector<int>{206}));
    // The remaining tile closes the gap and takes the first column that 200 held before.
    EXPECT_EQ(TileRect(*panel, 206).left, 40);
    EXPECT_FALSE(Visible(panel->FindItemById(200)));
    Grant({});
    // Back to 1200, again a real change of size. With no rights left the height falls back to the
    // 190 of an empty menu.
    panel->MoveWindow(0, 0, 1200, 600);
    EXPECT_TRUE(ShownHeadings(*panel).empty());
    EXPECT_EQ(panel->GetInitialHeight(), 190);
}

// Looks at the button behind the item, since its look is set on the control and not on the item.
TEST_F(MenuTest, TileIsAnIconTileWithItsCircleColour)
{
    Grant({"business_mg", "rz_s_order_mg", "maintain", "order_if_mg"});
    OpenPanel(1200);
    const CControlItem* tile = panel->FindItemById(200);
    auto* button = dynamic_cast<CMyButton*>(tile->window);
    // An ASSERT, because the lines below go through the pointer.
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->m_style, kAlignRight);
    EXPECT_EQ(button->m_images[0], 338u);
    EXPECT_EQ(button->m_circleColor, RGB(255, 171, 47));
    EXPECT_EQ(button->m_faceColors[0], RGB(255, 255, 255));
    CRect rect;
    button->GetWindowRect(&rect);
    // The window itself has the size that the layout rectangles promise.
    EXPECT_EQ(rect.Size(), CSize(200, 80));
}

// Goes through the whole page, so that the path from the tile's button to the owner window is the
// one used in the program.
TEST_F(MenuTest, ClickOnATilePostsItsCommandToTheTabArea)
{
    Grant({"business_mg", "rz_s_order_mg"});
    page = std::make_unique<CRZMenuPage>();
    ASSERT_TRUE(page->Create(kChildPageTemplateId, &host));
    page->MoveWindow(0, 0, 1100, 700);
    page->ShowWindow(SW_SHOW);
    ProcessEvents();
    EXPECT_EQ(page->GetDialogId(), kMenuPageId);
    CRZMenuSubDlg* menu = page->GetPanel();
    ASSERT_NE(menu, nullptr);
    // The owner is the page's parent, not the page: that is why the recorder below listens on the
    // host.
    EXPECT_EQ(menu->m_ownerWindow, &host);
    // Attached only after the page is up, so messages sent while it was being built are not
    // counted.
    MessageRecorder tabArea(host.GetSafeHwnd());
    // The middle of a 200 by 80 tile.
    Click(menu->FindItemById(200)->window->GetSafeHwnd(), CPoint(100, 40));
    ProcessEvents();
    const std::vector<MSG> posted = tabArea.Messages(WM_MY_NOTIFY);
    // Exactly one message: a click must not open its page twice. The ASSERT also guards the index
    // used below.
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].wParam, NOTIFY_COMMAND);
    EXPECT_EQ(posted[0].lParam, 200);
}

// The panel measures a drag by the screen cursor, not by the point in the message, because it
// moves under the mouse while it scrolls. The test therefore moves the cursor and sends the same
// point (20, 20) each time.
TEST_F(MenuTest, DraggingThePanelScrollsByTheWholeMovementPastTwoPixels)
{
    GrantManyGroups();
    page = std::make_unique<CRZMenuPage>();
    ASSERT_TRUE(page->Create(kChildPageTemplateId, &host));
    page->MoveWindow(0, 0, 700, 400);
    page->ShowWindow(SW_SHOW);
    ProcessEvents();
    CRZMenuSubDlg* menu = page->GetPanel();
    CScrollViewDlg& view = page->GetScrollView();
    // The steps scroll as far as 43; with less room the bar would stop at its end and hide a wrong
    // sum.
    ASSERT_GT(view.GetVertBar().GetMaxPos(), 100);
    const CPoint start(1000, 1000);
    // The cursor is placed before the button goes down, as that is where the drag is measured
    // from.
    SetCursorPos(start.x, start.y);
    menu->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
    EXPECT_EQ(menu->m_dragging, 1);
    struct Step {
        CPoint cursor;
        int vertical; // the bar's position after the move
    } steps[] = {{{1002, 998}, 0}, {{1000, 997}, 3}, {{1000, 957}, 43}, {{1001, 956}, 43}};
    for (const Step& step : steps) {
        SetCursorPos(step.cursor.x, step.cursor.y);
        menu->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(20, 20));
        ProcessEvents();
        // The bar and the view's offset are checked together, since either could move without the
        // other.
        EXPECT_EQ(view.GetVertBar().GetPos(), step.vertical) << step.cursor.y;
        EXPECT_EQ(view.GetVertOffset(), step.vertical);
    }
    menu->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
    EXPECT_EQ(menu->m_dragging, 0);
}

// The page is made by its class name through the factory, as the program does, and checked once
// with a menu shorter than the page and once with a taller one.
TEST_F(MenuTest, TheWarehouseMenuPageStretchesAShortMenuAndKeepsATallOnesHeightOnItsOwnBackground)
{
    RegisterWorkspaceCreators();
    struct Case {
        const char* name;
        std::vector<const char*> rights;
        bool tallerThanThePage;
    } cases[] = {
        {"one heading", {"business_mg", "rz_s_order_mg"}, false},
        {"many groups",
         {"business_mg", "rz_t_order_mg", "rz_order_mg", "rz_t_order_income_mg", "rz_t_order_expense_mg",
          "rz_order_income_mg", "rz_order_expense_mg", "rz_s_order_mg", "rz_depart_warehouse_mg",
          "document_mg", "rz_customer_mg", "rz_carrier_mg", "supplier_mg", "wms_goods_mg", "pss_goods_mg",
          "project_mg", "tms_rate_mg", "vehicle_mg"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Grant({});
        for (const char* right : c.rights)
            session->rightsList->AddChild("item", "")->AddChild("name", right);
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZWMSMenuPage", DialogOpenArgs{});
        auto* wmsPage = dynamic_cast<CRZWMSMenuPage*>(made.get());
        // Checked while the factory's pointer still owns the dialog, so a wrong class is still
        // freed. Ownership then moves to the fixture's page, which keeps TearDown in charge of it.
        ASSERT_NE(wmsPage, nullptr);
        (void)made.release();
        page.reset(wmsPage);
        ASSERT_TRUE(page->Create(kChildPageTemplateId, &host));
        page->MoveWindow(0, 0, 700, 400);
        page->ShowWindow(SW_SHOW);
        ProcessEvents();
        EXPECT_EQ(page->GetDialogId(), 100u);
        EXPECT_EQ(page->m_hasFrame, 0);
        CRZMenuSubDlg* menu = page->GetPanel();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->m_ownerWindow, &host);
        // The list page's colour, not the menu tab's, under the page, the host and the tiles.
        EXPECT_EQ(page->m_backgroundColor, RGB(239, 243, 246));
        EXPECT_EQ(menu->m_backgroundColor, RGB(239, 243, 246));
        EXPECT_EQ(page->GetScrollView().m_backgroundColor, RGB(239, 243, 246));

        CRect client;
        page->GetClientRect(&client);
        // What the margins leave of the client area is the height the scroll host fills, and the
        // measure for a short or a tall menu.
        const int visible = client.Height() - page->m_topMargin - page->m_bottomMargin;
        CRect hostRect;
        page->GetScrollView().GetWindowRect(&hostRect);
        // Window rectangles are in screen coordinates; the margins count from the page's client
        // corner.
        page->ScreenToClient(&hostRect);
        EXPECT_EQ(hostRect, CRect(page->m_sideMargin, page->m_topMargin, client.Width() - page->m_sideMargin,
                                  page->m_topMargin + visible));
        CRect menuRect;
        menu->GetWindowRect(&menuRect);
        EXPECT_EQ(menuRect.Width(), client.Width() - 2 * page->m_sideMargin);
        // Checks the case itself: if the rights no longer gave a menu of the expected kind, the
        // checks below would test the wrong branch.
        EXPECT_EQ(menu->GetInitialHeight() > visible, c.tallerThanThePage);
        // A short menu is stretched to the visible height, so that no strip of the host shows
        // under it; a tall one keeps its own height and is scrolled.
        EXPECT_EQ(menuRect.Height(), c.tallerThanThePage ? menu->GetInitialHeight() : visible);
        // The host's bar follows the menu's height at its final width.
        CScrollViewDlg& view = page->GetScrollView();
        EXPECT_EQ(view.GetVertBar().IsWindowVisible() != FALSE, c.tallerThanThePage);
        if (c.tallerThanThePage) {
            // The last position brings the menu's foot exactly to the lower edge of the view.
            EXPECT_EQ(view.GetVertBar().GetMaxPos(), menu->GetInitialHeight() - visible);
        }
        // The next round makes a new page, and TearDown must not find this one half gone.
        page->DestroyWindow();
        page.reset();
    }
}

// Compares two answers for the same point: the tile window really standing there and the tile that
// the layout and the bar's position say should be there. They differ when a resize changes the
// position without moving the panel, or the other way round.
TEST_F(MenuTest, AfterAResizeTheTilesShownAreTheOnesTheScrollBarSays)
{
    // From a 700 x 400 page scrolled to the menu's foot; a taller or wider page leaves less to
    // scroll than the position held.
    struct Resize {
        const char* name;
        int width;
        int height;
    } resizes[] = {{"shorter", 700, 330}, {"narrower", 480, 400}, {"wider", 820, 400}, {"taller", 700, 520}};
    for (const bool warehouse : {false, true}) {
        for (const Resize& resize : resizes) {
            SCOPED_TRACE(std::string(warehouse ? "warehouse menu, " : "menu tab, ") + resize.name);
            GrantManyGroups();
            page = warehouse ? std::make_unique<CRZWMSMenuPage>() : std::make_unique<CRZMenuPage>();
            ASSERT_TRUE(page->Create(kChildPageTemplateId, &host));
            page->MoveWindow(0, 0, 700, 400);
            page->ShowWindow(SW_SHOW);
            ProcessEvents();
            CScrollViewDlg& view = page->GetScrollView();
            // Far more than the menu's height, so the position stops at its end; a negative amount
            // scrolls down.
            view.ScrollVertBy(-10000);
            ProcessEvents();
            ASSERT_GT(view.GetVertBar().GetPos(), 0);

            page->MoveWindow(0, 0, resize.width, resize.height);
            ProcessEvents();
            CRZMenuSubDlg* menu = page->GetPanel();
            const int position = view.GetVertBar().GetPos();
            // At position 0 the two answers could agree without the panel having been moved.
            EXPECT_GT(position, 0);
            CRect viewport;
            view.GetViewport().GetWindowRect(&viewport);
            // Down the first column of tiles: what is drawn under each point is the tile the
            // bar's position puts there.
            int tilesSeen = 0;
            // Starts 5 px inside the view. Steps of 20 px meet each fully shown 80 px tile four
            // times and also test the gaps between the rows, where both answers must be 0.
            for (int y = viewport.top + 5; y < viewport.bottom; y += 20) {
                const int drawn = TileDrawnAt(*menu, CPoint(viewport.left + 150, y));
                // x = 150 lies in the first column, 40 to 240. The screen point becomes a menu
                // point by taking off the view's top and adding what is scrolled away: 25 px down
                // the view at position 300 is y = 325 of the menu.
                EXPECT_EQ(drawn, TileLaidOutAt(*menu, CPoint(150, y - viewport.top + position))) << y;
                tilesSeen += drawn != 0 ? 1 : 0;
            }
            // Without this, an empty view would pass, as 0 equals 0 at every point.
            EXPECT_GT(tilesSeen, 3);
            page->DestroyWindow();
            page.reset();
        }
    }
}

} // namespace
