// 调拨管理, 记忆维护 and 分流报价 on the menu open their list pages in tabs of their own: each
// page asks the service for its rows and shows them.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace list_tiles_walk
{

struct ListTileCase {
    const char* user; // the staff account whose work the page is
    const char* tile;
    const char* right;
    // What the page asks for, and a word of that request.
    const char* path;
    const char* asked;
    // A text only the service's rows hold.
    const char* shown;
    // The kind chosen before 查询 where the page asks for none by itself.
    const char* kind;
};

class ListTilesWalk : public ::testing::TestWithParam<ListTileCase>
{
};

// Shows: 调拨管理, 分流报价 and 记忆维护 on the menu open their pages, which ask the service for their rows and list them
TEST_P(ListTilesWalk, TheTileOpensItsPageWithTheServicesRows)
{
    const ListTileCase& c = GetParam();
    Walkthrough walk(1600, 900);
    walk.Service().GrantRight(c.right);
    walk.Service().GrantRight("rz_s_order_mg");
    walk.Run([&](Walkthrough& w) {
        w.LogIn(c.user);
        w.MarkCalls();
        OpenFarTile(w, c.tile);
        if (c.kind != nullptr) {
            const HWND page = w.Root(w.Expect("记忆信息列表:").window);
            // The kinds come with a document type picked.
            w.ChooseFromDropDown(page, "单据类型:", "托运单");
            w.ChooseFromDropDown(page, "记忆类型:", c.kind);
            w.Click("查询", page);
        }
        const FakeCall asked = w.ExpectCall(c.path);
        EXPECT_NE(asked.json.find(c.asked), std::string::npos) << asked.json;
        const HWND grid = w.Grid(c.shown);
        ASSERT_NE(grid, nullptr) << platform::GbkToUtf8String(c.shown);
        // The page stands with its rows, and no box said it is missing.
        EXPECT_FALSE(w.Find(std::string("【") + c.tile + "】页面在本版本中暂不可用！"));
        w.SavePng(w.Root(grid), std::string("list-tile-") + c.right);
    });
}

const ListTileCase kListTileCases[] = {
    {"storekeeper", "调拨管理", "wms_order_allc_mg", "/api/v1/wms/allc/query", R"("order_type":"allc")",
     "义乌国际商贸仓", nullptr},
    {"dispatcher", "分流报价", "distribution_quotation_mg", "/api/queryDistributionQuotation", R"("rows")",
     "宁波海联运输", nullptr},
    {"sysadmin", "记忆维护", "memory_mg", "/api/queryMemory", R"("type":"goods_name")", "箱包", "货物名称"},
};

INSTANTIATE_TEST_SUITE_P(Tiles, ListTilesWalk, ::testing::ValuesIn(kListTileCases));

} // namespace list_tiles_walk
