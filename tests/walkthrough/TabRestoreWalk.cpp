// Remembered tabs: the pages open when the program ends come back, in their order, at the next
// start; two pages of one title are told apart by their tabs.

#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

// The screen of the README's trial (under a display, the display's size: at 1366 wide the
// strip scrolls).
constexpr int kScreenWidth = 1600;
constexpr int kScreenHeight = 900;

// The tiles opened, by caption and by which of the tiles of that caption (the finance group
// shows 客户对账 for customer orders, T orders and waybills, in that order, to the company's
// administrator, who holds every module's pages). Other captions name one tile each: the
// tiles flow in another order on a narrower screen, where the first 订单管理 is the
// warehouse's e-commerce orders.
struct TileToOpen {
    const char* caption;
    size_t nth;
};
constexpr TileToOpen kTiles[] = {
    {"运单管理", 0}, {"回单管理", 0}, {"发地仓库", 0}, {"到车记录", 0}, {"货损记录", 0},
    {"差异记录", 0}, {"发车记录", 0}, {"入库单", 0},   {"出库单", 0},   {"客户对账", 0},
    {"客户对账", 2}, {"核销记录", 0}, {"客户合同", 0},
};
// The tabs they make, left to right after the menu and home tabs.
const std::vector<std::string> kTabTitles = {
    "运单管理", "回单管理", "发地仓库", "到车记录",    "货损记录", "差异记录", "发车记录",
    "入库单",   "出库单",   "客户对账", "客户对账(2)", "核销记录", "客户合同",
};

// The texts on the tab strip as shown, left to right (the strip is the band of the menu tab
// "三", which stays in place when the strip scrolls): those whole inside the main window, where
// a person sees and clicks them.
std::vector<Spot> StripSpots(Walkthrough& w)
{
    const Spot menuTab = w.Expect("三");
    const RECT main = WindowRectOf(w, w.Root(menuTab.window));
    std::vector<Spot> strip;
    for (const Spot& s : w.Texts()) {
        const int middle = (s.box.top + s.box.bottom) / 2;
        const bool inside = s.box.left >= main.left && s.box.right <= main.right;
        if (middle >= menuTab.box.top && middle < menuTab.box.bottom && s.text != "三" && inside)
            strip.push_back(s);
    }
    std::sort(strip.begin(), strip.end(),
              [](const Spot& a, const Spot& b) { return a.box.left < b.box.left; });
    return strip;
}

// The strip's arrow ("<" or ">") while it shows enabled; no spot otherwise.
Spot EnabledArrow(Walkthrough& w, const std::string& arrow)
{
    for (const Spot& s : StripSpots(w))
        if (s.text == arrow && w.Enabled(s))
            return s;
    return Spot{};
}

// The tab titles the strip shows now, left to right.
std::vector<std::string> ShownTitles(Walkthrough& w)
{
    std::vector<std::string> titles;
    for (const Spot& s : StripSpots(w)) {
        if (s.text != "<" && s.text != ">" && (titles.empty() || titles.back() != s.text))
            titles.push_back(s.text);
    }
    return titles;
}

// Clicks the strip's arrow and waits until the shown tabs move.
bool ScrollStrip(Walkthrough& w, const std::string& arrow)
{
    const Spot spot = EnabledArrow(w, arrow);
    if (!spot)
        return false;
    const std::vector<std::string> before = ShownTitles(w);
    w.ClickAt(spot.Centre());
    EXPECT_TRUE(w.WaitFor([&] { return ShownTitles(w) != before; })) << "the strip did not scroll " << arrow;
    return true;
}

bool Contains(const std::vector<std::string>& titles, const std::string& title)
{
    return std::find(titles.begin(), titles.end(), title) != titles.end();
}

// Every tab title, left to right, read as a person reads a strip wider than the screen: back
// to its first tab with "<", then on with ">" to its last.
std::vector<std::string> TabTitles(Walkthrough& w)
{
    for (int click = 0; click < 30 && ScrollStrip(w, "<"); ++click) {
    }
    std::vector<std::string> titles = ShownTitles(w);
    for (int click = 0; click < 30 && ScrollStrip(w, ">"); ++click) {
        for (const std::string& title : ShownTitles(w))
            if (!Contains(titles, title))
                titles.push_back(title);
    }
    return titles;
}

// Scrolls the strip until the tab with this title shows, then clicks it.
void ClickTab(Walkthrough& w, const std::string& title)
{
    for (int click = 0; click < 30 && !Contains(ShownTitles(w), title) && ScrollStrip(w, "<"); ++click) {
    }
    for (int click = 0; click < 30 && !Contains(ShownTitles(w), title) && ScrollStrip(w, ">"); ++click) {
    }
    w.Click(title);
}

// The menu tab, then the nth tile of the caption, brought clear of the window's foot with the
// wheel (down first, then back up), then a click; waits until the strip has one tab more.
void OpenTile(Walkthrough& w, const TileToOpen& tile)
{
    const size_t tabsBefore = TabTitles(w).size();
    const Spot menuTab = w.Expect("三");
    w.Click("三");
    const POINT menu{menuTab.box.left + 300, menuTab.box.bottom + 300};
    const RECT main = WindowRectOf(w, w.Root(menuTab.window));
    for (int delta : {-120, 120}) {
        for (int turn = 0; turn < 60; ++turn) {
            // Each tile once, however often its caption is drawn.
            std::vector<Spot> tiles;
            for (const Spot& s : w.Texts()) {
                const bool seen = std::any_of(tiles.begin(), tiles.end(), [&](const Spot& t) {
                    return std::abs(t.box.left - s.box.left) < 20 && std::abs(t.box.top - s.box.top) < 20;
                });
                if (s.text == tile.caption && s.box.top > menuTab.box.bottom + 10 && !seen)
                    tiles.push_back(s);
            }
            if (tiles.size() > tile.nth && tiles[tile.nth].box.bottom < main.bottom - 10) {
                w.ClickAt(tiles[tile.nth].Centre());
                EXPECT_TRUE(w.WaitFor([&] { return TabTitles(w).size() > tabsBefore; }))
                    << platform::GbkToUtf8String(tile.caption);
                return;
            }
            w.Wheel(menu, delta);
        }
    }
    ADD_FAILURE() << "no tile " << platform::GbkToUtf8String(tile.caption) << " #" << tile.nth;
}

// The titles on the strip once the restore has settled: read until they match or a step has
// passed (the restore opens one page after the other).
std::vector<std::string> TitlesOnceRestored(Walkthrough& w, const std::vector<std::string>& expected)
{
    std::vector<std::string> titles;
    (void)w.WaitFor([&] {
        titles = TabTitles(w);
        return titles == expected;
    });
    return titles;
}

// Shows: tabs open at exit come back in order at the next start; same titles are told apart; where the strip is wider than the screen its arrows reach the last tab
TEST(TabRestoreWalk, ThirteenTabsOpenAtExitComeBackAndSameTitlesAreToldApart)
{
    Walkthrough walk(kScreenWidth, kScreenHeight);
    std::vector<std::string> expected{"首页"};
    expected.insert(expected.end(), kTabTitles.begin(), kTabTitles.end());
    // The first session opens thirteen pages; the program then ends as the user closes it.
    walk.Run([&](Walkthrough& w) {
        w.LogIn("admin", "Adm1n/+=");
        for (const TileToOpen& tile : kTiles)
            OpenTile(w, tile);
        const std::vector<std::string> titles = TabTitles(w);
        EXPECT_EQ(titles, expected) << Joined(titles);
        w.SavePng(w.Root(w.Expect("三").window), "tabs-open");
    });
    // The next start brings every one of them back, in its place and with its title.
    walk.Run([&](Walkthrough& w) {
        w.LogIn("admin", "Adm1n/+=");
        const std::vector<std::string> titles = TitlesOnceRestored(w, expected);
        EXPECT_EQ(titles, expected) << Joined(titles);
        // The two statement lists are two pages, each with its own rows.
        ClickTab(w, "客户对账(2)");
        w.Expect("对账单号");
        // The last tab, past the right edge of a narrow screen, is reached and shows its page.
        ClickTab(w, "客户合同");
        w.Expect("项目代码");
        w.SavePng(w.Root(w.Expect("三").window), "tabs-restored");
    });
}

// Shows: the dispatch-bill workbench (智能调度 of 派车单) comes back at the next start
TEST(TabRestoreWalk, TheDispatchBillWorkbenchComesBackAtTheNextStart)
{
    Walkthrough walk(kScreenWidth, kScreenHeight);
    const std::vector<std::string> expected{"首页", "智能调度"};
    walk.Run([&](Walkthrough& w) {
        w.LogIn("demodispatch");
        OpenTile(w, TileToOpen{"智能调度", 0});
        EXPECT_EQ(TabTitles(w), expected) << Joined(TabTitles(w));
    });
    walk.Run([&](Walkthrough& w) {
        w.LogIn("demodispatch");
        const std::vector<std::string> titles = TitlesOnceRestored(w, expected);
        EXPECT_EQ(titles, expected) << Joined(titles);
        w.SavePng(w.Root(w.Expect("三").window), "tabs-restored-dispatch");
    });
}

// Pages that once did not come back at the next start (the transport-order workbench, the
// fleets, the arrival cities, the user's own information, the accounts) beside a page that did:
// every tab open at exit comes back.
constexpr TileToOpen kOnceLostTiles[] = {
    {"运单管理", 0}, {"智能调度", 0}, {"车队管理", 1}, {"到站维护", 0}, {"个人信息", 0}, {"账号管理", 0},
};

// Shows: six tabs open at exit (运单管理, 智能调度, 车队管理, 到站维护, 个人信息, 账号管理) all come back in their order at the next start
TEST(TabRestoreWalk, SixTabsOpenAtExitAllComeBackAtTheNextStart)
{
    Walkthrough walk(kScreenWidth, kScreenHeight);
    const std::vector<std::string> expected{"首页",     "运单管理", "智能调度", "车队管理",
                                            "到站维护", "个人信息", "账号管理"};
    walk.Run([&](Walkthrough& w) {
        w.LogIn("admin", "Adm1n/+=");
        for (const TileToOpen& tile : kOnceLostTiles)
            OpenTile(w, tile);
        EXPECT_EQ(TabTitles(w), expected) << Joined(TabTitles(w));
    });
    walk.Run([&](Walkthrough& w) {
        w.LogIn("admin", "Adm1n/+=");
        const std::vector<std::string> titles = TitlesOnceRestored(w, expected);
        EXPECT_EQ(titles, expected) << Joined(titles);
        ClickTab(w, "个人信息");
        ClickTab(w, "运单管理");
        w.Expect("托运单号");
        w.SavePng(w.Root(w.Expect("三").window), "tabs-restored-six");
    });
}

// Pages the administrator let the counter clerk open for a while, in the groups 基础数据,
// 系统维护, 财务管理 and 车队管理 (the groups' own keys stay with him); the rights are taken back
// before his next start.
constexpr TileToOpen kLentTiles[] = {{"费用维护", 0}, {"记忆维护", 0}, {"日记账", 0}, {"车辆管理", 0}};
constexpr const char* kLentRights[] = {"fee_name_mg", "memory_mg", "rz_finance_journal_mg", "vehicle_mg"};
constexpr const char* kLentGroupKeys[] = {"basic_setting", "fleet_mg"};

// Shows: a page whose right was taken back since the last session does not come back as a remembered tab; the page of a right still held beside it does
TEST(TabRestoreWalk, ARememberedPageWhoseRightWasTakenBackStaysClosed)
{
    Walkthrough walk(kScreenWidth, kScreenHeight);
    for (const char* right : kLentRights)
        walk.Service().GrantRightTo("counter", right);
    for (const char* key : kLentGroupKeys)
        walk.Service().GrantRightTo("counter", key);
    walk.Run([&](Walkthrough& w) {
        w.LogIn("counter");
        OpenTile(w, TileToOpen{"运单管理", 0});
        for (const TileToOpen& tile : kLentTiles)
            OpenTile(w, tile);
        const std::vector<std::string> open{"首页", "运单管理", "费用维护", "记忆维护", "日记账", "车辆管理"};
        EXPECT_EQ(TabTitles(w), open) << Joined(TabTitles(w));
    });
    for (const char* right : kLentRights)
        walk.Service().WithholdRight(right);
    const std::vector<std::string> expected{"首页", "运单管理"};
    walk.Run([&](Walkthrough& w) {
        w.LogIn("counter");
        const std::vector<std::string> titles = TitlesOnceRestored(w, expected);
        EXPECT_EQ(titles, expected) << Joined(titles);
        ClickTab(w, "运单管理");
        w.Expect("托运单号");
        w.SavePng(w.Root(w.Expect("三").window), "tabs-restored-rights-taken-back");
    });
}

} // namespace
