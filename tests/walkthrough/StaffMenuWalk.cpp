// Each sample account of the demo sees the menu of its own work: no caption stands twice in one
// group, and every tile opens its page (or, for a tile this version has no page for, says so in a
// box). The menu is read as a user reads it at the usual screen sizes: scrolled through.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include "Tavo/workspace/PageCatalogue.h"
#include "Tavo/workspace/RZMenuSubDlg.h"
#include "Tavo/workspace/TileCatalogue.h"
#include "platform/base/CString.h"
#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace staff_menu_walk
{

struct StaffCase {
    const char* user;
    const char* password;
    // Tiles such a clerk needs for the day's work, whatever else the menu holds.
    std::vector<const char*> needed;
    // The administrator holds every module's keys, the shared captions among them.
    bool captionsOnce = true;
    // The first tab of the strip: 首页, which a customer's own login has not, else the menu's.
    const char* firstTab = "首页";
};

const StaffCase kStaff[] = {
    // The main sample account is the counter clerk's.
    {"demo",
     "demo123",
     {"运单管理", "回单管理", "跟踪记录", "轨迹记录", "异常记录", "客户对账", "运单汇总", "保单管理",
      "客户管理"}},
    {"counter",
     "demo123",
     {"运单管理", "回单管理", "跟踪记录", "轨迹记录", "异常记录", "客户对账", "运单汇总", "客户管理"}},
    {"dispatcher", "demo123", {"订单管理",   "订单收入", "订单支出", "回单管理",   "发包记录", "运输管理",
                               "发地仓库",   "智能调度", "发车记录", "运输明细",   "到车记录", "货损记录",
                               "差异记录",   "配送中心", "分流记录", "分流费管理", "订单核销", "承运商管理",
                               "承运商合同", "专线管理", "物流蓝页"}},
    {"storekeeper",
     "demo123",
     {"入库单", "出库单", "库存管理", "货品管理", "库位管理", "盘点管理", "移库管理", "分拣管理", "过户管理",
      "波次管理", "托盘记录", "续费管理", "仓储费率管理", "仓储账单"}},
    {"fleetmgr",
     "demo123",
     {"派车记录", "车辆管理", "加油记录", "油卡管理", "维修记录", "轮胎管理", "事故管理", "报销管理",
      "门卫放行", "特种设备管理", "司机认证", "装货点管理", "油价维护"}},
    {"finance",
     "demo123",
     {"客户对账", "供应商对账", "应收管理", "应付管理", "客户账单", "运单核销", "短驳核销", "分流收核销",
      "收款记录", "开票信息", "日记账", "财务报表", "财务分析", "费用维护"}},
    {"sysadmin",
     "demo123",
     {"账号管理", "角色管理", "部门管理", "员工管理", "请假管理", "审批管理", "业务规则", "基础数据",
      "界面设置", "单据设计", "短信查询", "记忆维护", "订单接口"}},
    {"tmsclerk",
     "demo123",
     {"订单管理", "发包记录", "运输管理", "运输明细", "费用报销", "派车记录", "客户对账", "承运商对账",
      "派车单核销", "费率管理", "客户合同", "供应商合同"}},
    {"project3pl",
     "demo123",
     {"订单管理", "回程单", "运输管理", "回单管理", "结算", "月项目汇总", "项目管理", "客户合同",
      "承运商合同"}},
    {"pssclerk",
     "demo123",
     {"采购订单", "销售订单", "库存管理", "生产计划", "商品管理", "供应商管理", "客户对账", "供应商对账"}},
    {"demo3pl", "demo123", {"运单管理", "订单管理", "回程单", "运输管理", "结算", "月项目汇总", "项目管理"}},
    {"demodirect",
     "demo123",
     {"运单管理", "回单管理", "智能调度", "发车记录", "到车记录", "客户管理", "承运商管理"}},
    {"demov1", "demo123", {"运单管理", "短驳明细", "配送中心", "短驳对账", "短驳核销"}},
    {"demodispatch", "demo123", {"运单管理", "智能调度", "派车记录", "到车记录"}},
    {"demoround", "demo123", {"运单管理", "智能调度", "到车记录"}},
    {"zhangwei", "Zw-2026", {"订单管理", "入库单", "出库单", "库存管理", "货品管理", "库位管理", "盘点管理"}},
    // A warehouse customer's own login: its stock and stock orders.
    {"hengda", "demo123", {"入库单", "出库单", "库存管理", "历史库存"}, true, "三"},
    {"admin", "Adm1n/+=", {"运单管理", "账号管理", "入库单", "车辆管理", "日记账"}, false},
};

// What an account must not see: tiles by caption, wherever they stand, and whole groups by
// their heading; the administrator's pages in every clerk's row, then other people's work.
struct AbsentTiles {
    const char* user;
    std::vector<const char*> tiles;
    std::vector<const char*> groups;
};

// The administrator's pages, kept from every clerk.
std::vector<const char*> AdminPagesAnd(std::initializer_list<const char*> others)
{
    std::vector<const char*> tiles{"业务规则", "单据设计", "账号管理", "角色管理",
                                   "日志查询", "界面设置", "基础数据"};
    tiles.insert(tiles.end(), others.begin(), others.end());
    return tiles;
}

const AbsentTiles kAbsent[] = {
    {"demo",
     AdminPagesAnd({"订单管理", "入库单", "车辆管理", "日记账"}),
     {"基础数据", "仓储管理", "车队管理"}},
    {"counter",
     AdminPagesAnd({"订单管理", "入库单", "车辆管理", "日记账"}),
     {"基础数据", "仓储管理", "车队管理"}},
    {"dispatcher", AdminPagesAnd({"运单管理", "入库单", "车辆管理", "日记账"}), {"仓储管理", "车队管理"}},
    {"storekeeper", AdminPagesAnd({"运单管理", "车辆管理", "日记账"}), {"运营中心", "车队管理"}},
    {"fleetmgr", AdminPagesAnd({"运单管理", "入库单", "日记账"}), {"仓储管理"}},
    {"finance", AdminPagesAnd({"运单管理", "入库单", "车辆管理"}), {"仓储管理", "车队管理"}},
    {"sysadmin",
     {"运单管理", "入库单", "车辆管理", "日记账"},
     {"运营中心", "仓储管理", "车队管理", "财务管理"}},
    {"tmsclerk",
     AdminPagesAnd({"运单管理", "入库单", "车辆管理", "日记账"}),
     {"基础数据", "仓储管理", "车队管理"}},
    {"project3pl", AdminPagesAnd({"运单管理", "车辆管理", "日记账"}), {"基础数据", "车队管理"}},
    {"pssclerk", AdminPagesAnd({"运单管理", "车辆管理", "日记账"}), {"基础数据", "运营中心", "车队管理"}},
    {"demo3pl", AdminPagesAnd({"车辆管理", "日记账"}), {"基础数据", "车队管理"}},
    {"demodirect",
     AdminPagesAnd({"入库单", "车辆管理", "日记账"}),
     {"基础数据", "仓储管理", "车队管理", "财务管理"}},
    {"demov1", AdminPagesAnd({"入库单", "车辆管理", "日记账"}), {"基础数据", "仓储管理", "车队管理"}},
    {"demodispatch",
     AdminPagesAnd({"入库单", "车辆管理", "日记账"}),
     {"基础数据", "仓储管理", "车队管理", "财务管理"}},
    {"demoround",
     AdminPagesAnd({"入库单", "车辆管理", "日记账"}),
     {"基础数据", "仓储管理", "车队管理", "财务管理"}},
    {"zhangwei", AdminPagesAnd({"运单管理", "车辆管理", "日记账"}), {"车队管理"}},
    // The warehouse customer's own login: its stock and its stock orders only, none of the
    // warehouse's own work.
    {"hengda",
     AdminPagesAnd({"运单管理", "订单管理", "车辆管理", "日记账", "货品管理", "库位管理", "盘点管理"}),
     {"基础数据", "运营中心", "车队管理", "财务管理"}},
    // The company's administrator holds every module's keys: nothing is kept from it.
    {"admin", {}, {}},
};

const AbsentTiles* AbsentFor(const std::string& user)
{
    for (const AbsentTiles& row : kAbsent)
        if (user == row.user)
            return &row;
    return nullptr;
}

void PrintTo(const StaffCase& staff, std::ostream* out)
{
    *out << staff.user;
}

// The page's grey behind the tiles, and a tile's white face.
constexpr COLORREF kMenuGrey = RGB(241, 242, 243);
constexpr COLORREF kTileFace = RGB(255, 255, 255);

const MenuGroup* GroupNamed(const std::string& caption)
{
    for (const MenuGroup& group : MenuGroups())
        if (group.caption != nullptr && caption == group.caption)
            return &group;
    return nullptr;
}

// A tile of the menu, under the heading above it; its window stays while the menu scrolls.
struct ShownTile {
    std::string group;
    std::string caption;
    HWND window = nullptr;
    int id = 0;
};

// The menu as drawn on one screenful: the panel the tiles stand on, and the viewport it scrolls
// in.
struct MenuView {
    HWND panel = nullptr;
    RECT panelBox{};
    RECT viewport{};
};

bool IsTileWindow(Walkthrough& w, HWND window)
{
    const RECT box = WindowRectOf(w, window);
    return box.right - box.left == kMenuTileWidth && box.bottom - box.top == kMenuTileHeight;
}

// The panel and viewport of the menu showing under the tab strip; no panel while no tile shows.
MenuView ViewOf(Walkthrough& w, const Spot& homeTab)
{
    MenuView view;
    for (const Spot& s : w.Texts()) {
        if (w.Root(s.window) != w.Root(homeTab.window) || s.box.top <= homeTab.box.bottom ||
            !IsTileWindow(w, s.window))
            continue;
        view.panel = GetParent(s.window);
        view.panelBox = WindowRectOf(w, view.panel);
        view.viewport = WindowRectOf(w, GetParent(view.panel));
        break;
    }
    return view;
}

// Every heading and tile of the menu, read screenful by screenful from its start down to its
// end; the menu is left at its end. Positions are kept on the panel, which the wheel moves.
std::vector<ShownTile> ReadMenu(Walkthrough& w, const Spot& homeTab, POINT over)
{
    // Each tile by its window, with its place on the panel (top, then left).
    std::map<HWND, std::pair<std::pair<int, int>, ShownTile>> tiles;
    std::map<int, std::string> headings;
    int top = INT_MIN;
    for (int screens = 0; screens < 200; ++screens) {
        const MenuView view = ViewOf(w, homeTab);
        if (view.panel == nullptr || view.panelBox.top == top)
            break;
        top = view.panelBox.top;
        for (const Spot& s : w.Texts()) {
            if (w.Root(s.window) != w.Root(homeTab.window) || s.box.top < view.viewport.top ||
                s.box.bottom > view.viewport.bottom)
                continue;
            if (GetParent(s.window) == view.panel && IsTileWindow(w, s.window)) {
                if (tiles.count(s.window) == 0) {
                    int id = 0;
                    (void)w.WaitUntil([&] {
                        id = GetDlgCtrlID(s.window);
                        return true;
                    });
                    const RECT box = WindowRectOf(w, s.window);
                    tiles[s.window] = {{box.top - view.panelBox.top, box.left - view.panelBox.left},
                                       ShownTile{{}, s.text, s.window, id}};
                }
            } else if (GroupNamed(s.text) != nullptr) {
                headings[s.box.top - view.panelBox.top] = s.text;
            }
        }
        for (int notch = 0; notch < 3; ++notch)
            w.Wheel(over, -120);
    }
    std::vector<std::pair<std::pair<int, int>, ShownTile>> ordered;
    for (auto& [window, tile] : tiles) {
        const auto below = headings.lower_bound(tile.first.first);
        if (below != headings.begin())
            tile.second.group = std::prev(below)->second;
        ordered.push_back(tile);
    }
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ShownTile> shown;
    for (const auto& [place, tile] : ordered)
        shown.push_back(tile);
    return shown;
}

// The tile's box once the wheel has brought it inside the viewport and clear of the window's foot.
RECT BringIntoSight(Walkthrough& w, const Spot& homeTab, const ShownTile& tile, POINT over)
{
    for (int turns = 0; turns < 200; ++turns) {
        const MenuView view = ViewOf(w, homeTab);
        const RECT box = WindowRectOf(w, tile.window);
        if (box.bottom > view.viewport.bottom)
            w.Wheel(over, -120);
        else if (box.top < view.viewport.top)
            w.Wheel(over, 120);
        else
            break;
    }
    Spot spot;
    spot.window = tile.window;
    spot.box = WindowRectOf(w, tile.window);
    spot.text = tile.caption;
    BringClearOfTheFoot(w, spot, over);
    return WindowRectOf(w, tile.window);
}

// The tab of a title in the tab strip (the row of 首页), once it shows; an empty spot when the
// wait runs out.
Spot TabNamed(Walkthrough& w, const Spot& homeTab, const std::string& title, const std::string& orBox,
              bool* boxShown)
{
    Spot found;
    (void)w.WaitFor([&] {
        for (const Spot& s : w.Texts()) {
            if (s.text == orBox) {
                *boxShown = true;
                found = s;
                return true;
            }
            if (s.text == title && s.box.left > homeTab.box.left &&
                std::abs(s.box.top - homeTab.box.top) <= 4) {
                found = s;
                return true;
            }
        }
        return false;
    });
    return found;
}

// The picture of the menu's start: each tile white on the page's grey.
void ExpectTilesWhiteOnGrey(Walkthrough& w, const Spot& homeTab, const std::string& user)
{
    const HWND root = w.Root(homeTab.window);
    const RECT window = WindowRectOf(w, root);
    const MenuView view = ViewOf(w, homeTab);
    ASSERT_NE(view.panel, nullptr);
    const platform::test::Snapshot shot = w.Render(root);
    w.SavePng(root, "staff-menu-" + user);
    int seen = 0;
    for (const Spot& s : w.Texts()) {
        if (GetParent(s.window) != view.panel || !IsTileWindow(w, s.window))
            continue;
        // A tile cut by the viewport's foot shows only in part.
        const RECT box = WindowRectOf(w, s.window);
        if (box.bottom > view.viewport.bottom)
            continue;
        const int x = box.left - window.left;
        const int y = box.top - window.top;
        EXPECT_EQ(shot.Pixel(x + 150, y + 60), kTileFace) << platform::GbkToUtf8String(s.text);
        EXPECT_EQ(shot.Pixel(x - 20, y + 40), kMenuGrey) << platform::GbkToUtf8String(s.text);
        ++seen;
    }
    EXPECT_GT(seen, 0);
}

// At the menu's end: the page's grey from below the last tile down to the viewport's foot.
void ExpectGreyDownToTheFoot(Walkthrough& w, const Spot& homeTab, const std::vector<ShownTile>& tiles)
{
    const HWND root = w.Root(homeTab.window);
    const RECT window = WindowRectOf(w, root);
    const MenuView view = ViewOf(w, homeTab);
    ASSERT_NE(view.panel, nullptr);
    int lastBottom = view.viewport.top;
    for (const ShownTile& tile : tiles)
        lastBottom = std::max(lastBottom, static_cast<int>(WindowRectOf(w, tile.window).bottom));
    const platform::test::Snapshot shot = w.Render(root);
    const int x = (view.viewport.left + view.viewport.right) / 2 - window.left;
    for (int y = std::max(lastBottom + 20, static_cast<int>(view.viewport.top)); y < view.viewport.bottom - 2;
         y += 40)
        EXPECT_EQ(shot.Pixel(x, y - window.top), kMenuGrey) << "at " << y << " of " << view.viewport.bottom;
}

class StaffMenu : public ::testing::TestWithParam<StaffCase>
{
};

// Shows: each sample account (demo, the staff, demo3pl, demodirect, demov1, demodispatch, demoround, zhangwei, hengda, admin) sees its own tiles and none of the tiles and groups it holds no right to, no caption twice in a group but for admin's, and every tile opens its page
TEST_P(StaffMenu, ShowsEachCaptionOnceInAGroupAndEveryTileOpensItsPage)
{
    const StaffCase& staff = GetParam();
    // The usual screen: the longer menus are scrolled through.
    UseWalkScreen();
    Walkthrough walk;
    walk.Run([&staff](Walkthrough& w) {
        w.LogIn(staff.user, staff.password);
        const Spot homeTab = w.Expect(staff.firstTab);
        const POINT over = OpenMenuAtItsFirstHeading(w).Centre();
        ExpectTilesWhiteOnGrey(w, homeTab, staff.user);
        const std::vector<ShownTile> tiles = ReadMenu(w, homeTab, over);
        // Every account's menu ends with 个人信息.
        ASSERT_FALSE(tiles.empty());
        EXPECT_EQ(tiles.back().caption, "个人信息");
        ExpectGreyDownToTheFoot(w, homeTab, tiles);
        std::map<std::string, std::set<std::string>> captions;
        for (const ShownTile& tile : tiles) {
            EXPECT_FALSE(tile.group.empty()) << platform::GbkToUtf8String(tile.caption);
            if (staff.captionsOnce) {
                EXPECT_TRUE(captions[tile.group].insert(tile.caption).second)
                    << platform::GbkToUtf8String(tile.caption) << " twice under "
                    << platform::GbkToUtf8String(tile.group);
            }
        }
        for (const char* needed : staff.needed)
            EXPECT_TRUE(std::any_of(tiles.begin(), tiles.end(), [&](const ShownTile& t) {
                return t.caption == needed;
            })) << platform::GbkToUtf8String(needed);
        // Nothing of what the account holds no right to is offered, neither a tile nor a group.
        const AbsentTiles* absent = AbsentFor(staff.user);
        ASSERT_NE(absent, nullptr) << "no row of what " << staff.user << " must not see";
        for (const char* caption : absent->tiles)
            EXPECT_TRUE(std::none_of(tiles.begin(), tiles.end(),
                                     [&](const ShownTile& t) { return t.caption == caption; }))
                << platform::GbkToUtf8String(caption) << " is offered to " << staff.user;
        for (const char* group : absent->groups)
            EXPECT_TRUE(std::none_of(tiles.begin(), tiles.end(),
                                     [&](const ShownTile& t) { return t.group == group; }))
                << "the group " << platform::GbkToUtf8String(group) << " is offered to " << staff.user;
        ::testing::Test::RecordProperty("tiles", static_cast<int>(tiles.size()));

        for (const ShownTile& tile : tiles) {
            SCOPED_TRACE(platform::GbkToUtf8String(tile.group + " " + tile.caption));
            const MenuTile* known = FindMenuTile(tile.id);
            ASSERT_NE(known, nullptr) << tile.id;
            const PageEntry* entry = FindPageEntry(known->id);
            const bool hasPage = entry != nullptr && entry->action != PageAction::SelectOnly &&
                                 entry->action != PageAction::RightOnly;
            const std::string title = hasPage && entry->title != nullptr ? entry->title : tile.caption;
            const std::string missing = "【" + tile.caption + "】页面在本版本中暂不可用！";
            w.Click("三");
            const RECT box = BringIntoSight(w, homeTab, tile, over);
            w.ClickAt(POINT{(box.left + box.right) / 2, (box.top + box.bottom) / 2});
            // The designer asks for the kind of bill first; the waybill's opens it.
            if (hasPage && entry->action == PageAction::BillDesign)
                w.Click("托运单");
            bool boxShown = false;
            const Spot shown = TabNamed(w, homeTab, title, missing, &boxShown);
            ASSERT_TRUE(shown) << "neither its tab nor the box showed";
            EXPECT_EQ(boxShown, !hasPage);
            if (boxShown) {
                w.Click("确定", w.Root(shown.window));
                w.ExpectGone(missing);
                continue;
            }
            // The tab's close mark; back on the menu for the next tile.
            const RECT face = WindowRectOf(w, shown.window);
            w.ClickAt(POINT{face.right - 10, (face.top + face.bottom) / 2});
            EXPECT_TRUE(w.WaitFor([&] {
                const std::vector<Spot> texts = w.Texts();
                return std::none_of(texts.begin(), texts.end(), [&](const Spot& s) {
                    return s.text == title && s.box.left > homeTab.box.left &&
                           std::abs(s.box.top - homeTab.box.top) <= 4;
                });
            })) << "its tab did not close";
        }
    });
}

INSTANTIATE_TEST_SUITE_P(StaffMenuWalk, StaffMenu, ::testing::ValuesIn(kStaff),
                         [](const ::testing::TestParamInfo<StaffCase>& info) {
                             return std::string(info.param.user);
                         });

} // namespace staff_menu_walk
