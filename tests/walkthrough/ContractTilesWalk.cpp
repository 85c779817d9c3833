// 档案管理 holds two tiles named 客户合同, the master-data contracts and the TMS contracts: each
// opens its own page, which asks its own list of the service.

#include "tests/walkthrough/MenuTiles.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace contract_tiles_walk
{

struct TileCase {
    size_t tile;          // which of the two tiles, in reading order
    const char* listPath; // the list the page asks for
    const char* shown;    // a text only that list's sample rows hold
};

// Shows: the two 客户合同 tiles open the master-data and the TMS contracts, the second as 客户合同(2)
TEST(ContractTilesWalk, EachContractTileOpensItsOwnPage)
{
    Walkthrough walk;
    // A transport clerk who also keeps the master-data contracts: both tiles in one group.
    walk.Service().GrantRight("customer_contract_mg");
    walk.Run([](Walkthrough& w) {
        w.LogIn("tmsclerk");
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
        // The master-data contracts' 备注: a remark the service sends as null shows empty, not
        // as the word null, beside the remarks that hold a text.
        // The drafts hold one (义乌小商品集拼's) beside one with a text.
        HWND contracts = w.Grid("XM-SN04");
        ASSERT_NE(contracts, nullptr);
        const HWND page = w.Root(contracts);
        w.ChooseFromDropDown(page, "状态:", "草稿");
        w.Click("查询", page);
        (void)w.ExpectCell(contracts, "义乌市恒丰小商品贸易公司");
        while (!w.Find("录入错误，已作废", page) && w.PanGrid(contracts)) {
        }
        ASSERT_TRUE(w.Find("录入错误，已作废", page)) << "no 备注 in sight";
        EXPECT_FALSE(w.Find("null", page));
        w.SavePng(page, "contract-remarks");
        // Both pages stay open side by side; the second tab of the one name is told apart.
        w.Expect("客户合同(2)");
    });
}

} // namespace contract_tiles_walk
