// The staff accounts of the demo each see the menu of their own work: no caption stands twice in
// one group, and every tile opens its page (or, for a tile this version has no page for, says
// so in a box).

#include "tests/walkthrough/Walkthrough.h"

#include "Tavo/workspace/PageCatalogue.h"
#include "Tavo/workspace/RZMenuSubDlg.h"
#include "Tavo/workspace/TileCatalogue.h"
#include "platform/base/CString.h"
#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace staff_menu_walk
{

struct StaffCase {
    const char* user;
    // Tiles such a clerk needs for the day's work, whatever else the menu holds.
    std::vector<const char*> needed;
};

const StaffCase kStaff[] = {
    // The main sample account is the counter clerk's.
    {"demo", {"运单管理", "回单管理", "跟踪记录", "轨迹记录", "异常记录", "客户对账", "运单汇总", "保单管理", "客户管理"}},
    {"counter", {"运单管理", "回单管理", "跟踪记录", "轨迹记录", "异常记录", "客户对账", "运单汇总", "客户管理"}},
    {"dispatcher",
     {"订单管理", "订单收入", "订单支出", "回单管理", "发包记录", "运输管理", "发地仓库", "智能调度", "发车记录",
      "运输明细", "到车记录", "货损记录",
      "差异记录", "配送中心", "分流记录", "分流费管理", "订单核销", "承运商管理", "承运商合同", "专线管理", "物流蓝页"}},
    {"storekeeper",
     {"入库单", "出库单", "库存管理", "货品管理", "库位管理", "盘点管理", "移库管理", "分拣管理", "过户管理", "波次管理",
      "托盘记录", "续费管理", "仓储费率管理", "仓储账单"}},
    {"fleetmgr",
     {"派车记录", "车辆管理", "加油记录", "油卡管理", "维修记录", "轮胎管理", "事故管理", "报销管理", "门卫放行",
      "特种设备管理", "司机认证", "装货点管理", "油价维护"}},
    {"finance",
     {"客户对账", "供应商对账", "应收管理", "应付管理", "客户账单", "运单核销", "短驳核销", "分流收核销", "收款记录",
      "开票信息", "日记账", "财务报表", "财务分析", "费用维护"}},
    {"sysadmin",
     {"账号管理", "角色管理", "部门管理", "员工管理", "请假管理", "审批管理", "业务规则", "基础数据", "界面设置", "单据设计",
      "短信查询", "记忆维护", "订单接口"}},
    {"tmsclerk",
     {"订单管理", "发包记录", "运输管理", "运输明细", "费用报销", "派车记录", "客户对账", "承运商对账", "派车单核销",
      "费率管理", "客户合同", "供应商合同"}},
    {"project3pl", {"订单管理", "回程单", "运输管理", "回单管理", "结算", "月项目汇总", "项目管理", "客户合同"}},
    {"pssclerk", {"采购订单", "销售订单", "库存管理", "生产计划", "商品管理", "供应商管理", "客户对账", "供应商对账"}},
};

// A tile of the menu as drawn, under the heading above it.
struct ShownTile {
    std::string group;
    Spot spot;
};

const MenuGroup* GroupNamed(const std::string& caption)
{
    for (const MenuGroup& group : MenuGroups())
        if (group.caption != nullptr && caption == group.caption)
            return &group;
    return nullptr;
}

// The catalogue's shown tile of a caption under a heading (asked on the program's thread); the tiles that follow the finance group
// without a heading of their own stand under its heading.
const MenuTile* CatalogueTile(const std::string& heading, const std::string& caption)
{
    const std::span<const MenuGroup> groups = MenuGroups();
    for (size_t g = 0; g < groups.size(); ++g) {
        if (groups[g].caption == nullptr || heading != groups[g].caption)
            continue;
        for (size_t h = g; h < groups.size() && (h == g || groups[h].caption == nullptr); ++h)
            for (const MenuTile& tile : groups[h].tiles)
                if (MenuTileShown(tile) &&
                    (tile.caption != nullptr ? caption == tile.caption : MenuTileCaption(tile).str() == caption))
                    return &tile;
    }
    return nullptr;
}

RECT WindowBox(Walkthrough& w, HWND window)
{
    RECT rect{};
    (void)w.WaitUntil([&] { return GetWindowRect(window, &rect) != FALSE; });
    return rect;
}

// The menu's headings and tiles as they are drawn; a tile is a window of its own of the tile's
// size, a heading a group's caption drawn beside it.
std::vector<ShownTile> ReadMenu(Walkthrough& w, const Spot& homeTab)
{
    std::vector<Spot> headings;
    std::vector<Spot> tiles;
    for (const Spot& s : w.Texts()) {
        if (w.Root(s.window) != w.Root(homeTab.window) || s.box.top <= homeTab.box.bottom)
            continue;
        const RECT box = WindowBox(w, s.window);
        if (box.right - box.left == kMenuTileWidth && box.bottom - box.top == kMenuTileHeight) {
            if (std::none_of(tiles.begin(), tiles.end(), [&](const Spot& t) { return t.window == s.window; }))
                tiles.push_back(s);
        } else if (GroupNamed(s.text) != nullptr) {
            headings.push_back(s);
        }
    }
    std::vector<ShownTile> shown;
    for (const Spot& tile : tiles) {
        const Spot* above = nullptr;
        for (const Spot& heading : headings)
            if (heading.box.top < tile.box.top && (above == nullptr || heading.box.top > above->box.top))
                above = &heading;
        shown.push_back({above != nullptr ? above->text : std::string(), tile});
    }
    return shown;
}

// The tab of a title in the tab strip (the row of 首页), once it shows; an empty spot when the
// wait runs out.
Spot TabNamed(Walkthrough& w, const Spot& homeTab, const std::string& title, const std::string& orBox, bool* boxShown)
{
    for (int tries = 0; tries < Walkthrough::kStepMs / 20; ++tries) {
        for (const Spot& s : w.Texts()) {
            if (s.text == orBox) {
                *boxShown = true;
                return s;
            }
            if (s.text == title && s.box.left > homeTab.box.left && std::abs(s.box.top - homeTab.box.top) <= 4)
                return s;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return Spot{};
}

class StaffMenu : public ::testing::TestWithParam<StaffCase>
{
};

// Shows: demo and each staff account (counter, dispatcher, storekeeper, fleetmgr, finance, sysadmin, tmsclerk, project3pl, pssclerk) sees its own tiles, no caption twice in a group, and every tile opens its page
TEST_P(StaffMenu, ShowsEachCaptionOnceInAGroupAndEveryTileOpensItsPage)
{
    const StaffCase& staff = GetParam();
    // Tall enough for the longest menu to show whole.
    Walkthrough walk(1800, 2200);
    walk.Run([&staff](Walkthrough& w) {
        w.LogIn(staff.user, "demo123");
        const Spot homeTab = w.Expect("首页");
        w.Click("三");
        // Every account's menu ends with 个人信息; the needed tiles stand above it.
        (void)w.Expect("个人信息");
        for (const char* needed : staff.needed)
            (void)w.Expect(needed);
        const std::vector<ShownTile> tiles = ReadMenu(w, homeTab);
        w.SavePng(w.Root(homeTab.window), std::string("staff-menu-") + staff.user);
        std::map<std::string, std::set<std::string>> captions;
        for (const ShownTile& tile : tiles) {
            EXPECT_FALSE(tile.group.empty()) << platform::GbkToUtf8String(tile.spot.text);
            EXPECT_TRUE(captions[tile.group].insert(tile.spot.text).second)
                << platform::GbkToUtf8String(tile.spot.text) << " twice under "
                << platform::GbkToUtf8String(tile.group);
        }
        for (const char* needed : staff.needed)
            EXPECT_TRUE(std::any_of(tiles.begin(), tiles.end(), [&](const ShownTile& t) { return t.spot.text == needed; }))
                << platform::GbkToUtf8String(needed);
        ::testing::Test::RecordProperty("tiles", static_cast<int>(tiles.size()));

        for (const ShownTile& tile : tiles) {
            const std::string caption = tile.spot.text;
            SCOPED_TRACE(platform::GbkToUtf8String(caption));
            // Which tiles show, and a drayage tile's caption, follow the session, read on the program's thread.
            const MenuTile* known = nullptr;
            (void)w.WaitUntil([&] {
                known = CatalogueTile(tile.group, caption);
                return true;
            });
            ASSERT_NE(known, nullptr);
            const PageEntry* entry = FindPageEntry(known->id);
            const bool hasPage = entry != nullptr && entry->action != PageAction::SelectOnly &&
                                 entry->action != PageAction::RightOnly;
            const std::string title = hasPage && entry->title != nullptr ? entry->title : caption;
            const std::string missing = "【" + caption + "】页面在本版本中暂不可用！";
            w.Click("三");
            w.ClickAt(tile.spot.Centre());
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
            const RECT face = WindowBox(w, shown.window);
            w.ClickAt(POINT{face.right - 10, (face.top + face.bottom) / 2});
            bool none = false;
            for (int tries = 0; !none && tries < Walkthrough::kStepMs / 20; ++tries) {
                const std::vector<Spot> texts = w.Texts();
                none = std::none_of(texts.begin(), texts.end(), [&](const Spot& s) {
                    return s.text == title && s.box.left > homeTab.box.left && std::abs(s.box.top - homeTab.box.top) <= 4;
                });
                if (!none)
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            EXPECT_TRUE(none) << "its tab did not close";
        }
    });
}

INSTANTIATE_TEST_SUITE_P(StaffMenuWalk, StaffMenu, ::testing::ValuesIn(kStaff),
                         [](const ::testing::TestParamInfo<StaffCase>& info) { return std::string(info.param.user); });

} // namespace staff_menu_walk
