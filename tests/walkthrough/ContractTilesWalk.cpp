// 档案管理 holds two tiles named 客户合同, the master-data contracts and the TMS contracts: each
// opens its own page, which asks its own list of the service.

#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace contract_tiles_walk
{

// The tiles of the menu tab with this caption, in reading order, brought up with the wheel and
// a few notches more, clear of the tab's foot.
std::vector<Spot> MenuTilesNamed(Walkthrough& w, const std::string& caption, size_t wanted)
{
    const Spot tab = w.Expect("三");
    w.Click("三");
    const POINT menu{tab.box.left + 300, tab.box.bottom + 300};
    if (!w.ScrollTo(caption, menu, 200))
        return {};
    for (int notch = 0; notch < 2; ++notch)
        w.Wheel(menu, -120);
    (void)w.Expect(caption);
    const int screenBottom = w.Render(w.Root(tab.window)).height;
    std::vector<Spot> tiles;
    // Further down while the wanted tile lies below the screen's foot (more tiles may stand
    // between the two of one caption).
    for (int notch = 0; notch <= 12; ++notch) {
        tiles.clear();
        for (const Spot& s : w.Texts())
            if (s.text == caption && w.Root(s.window) == w.Root(tab.window) && s.box.top > tab.box.bottom + 10 &&
                std::none_of(tiles.begin(), tiles.end(), [&](const Spot& t) { return t.window == s.window; }))
                tiles.push_back(s);
        if (tiles.size() > wanted && tiles[wanted].box.bottom < screenBottom - 10)
            break;
        w.Wheel(menu, -120);
    }
    return tiles;
}

struct TileCase {
    size_t tile;          // which of the two tiles, in reading order
    const char* listPath; // the list the page asks for
    const char* shown;    // a text only that list's sample rows hold
};

TEST(ContractTilesWalk, EachContractTileOpensItsOwnPage)
{
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        const TileCase cases[] = {
            {1, "/api/v1/queryCustomerContract", "2026-06-01"},
            {0, "/api/queryCustomerContract", "XM-SN04"},
        };
        for (const TileCase& c : cases) {
            SCOPED_TRACE(c.listPath);
            const std::vector<Spot> tiles = MenuTilesNamed(w, "客户合同", c.tile);
            ASSERT_EQ(tiles.size(), 2u);
            w.MarkCalls();
            w.ClickAt(tiles[c.tile].Centre());
            (void)w.ExpectCall(c.listPath);
            EXPECT_TRUE(w.Expect(c.shown));
            w.SavePng(w.Root(tiles[c.tile].window), std::string("contract-tile-") + std::to_string(c.tile));
        }
        // Both pages stay open side by side; the second tab of the one name is told apart.
        w.Expect("客户合同(2)");
    });
}

} // namespace contract_tiles_walk
