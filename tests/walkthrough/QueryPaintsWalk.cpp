// A list page's 查询 repaints its list once when the answer is in: nothing repaints the whole page
// for each column, state or total it sets, nor the windows under the page.

#include "tests/walkthrough/NthTile.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "platform/testing/LargePaints.h"

#include <gtest/gtest.h>

#include <string>

namespace query_paints_walk
{

// What a person sees as the whole page painted again: a widget of at least this size.
constexpr int kLargeWidth = 800;
constexpr int kLargeHeight = 300;
// The list painted once with the answer; before it, the page under the pressed button and under
// the box the click takes the focus from.
constexpr int kMostLargePaints = 3;

struct QueryPaintsCase {
    const char* user;
    const char* right; // the page's right, beside those the account holds
    const char* tile;
    size_t nthTile;    // which of the tiles of that caption (the finance group shows some twice)
    const char* shown; // a text of the page's rows
    const char* path;  // what 查询 asks the service
};

class QueryPaintsWalk : public ::testing::TestWithParam<QueryPaintsCase>
{
};

// Shows: 查询 on 运单管理, on 调拨管理 (WMS) and on 客户对账 (finance) paints the page at most three times from the click's release to the list shown
TEST_P(QueryPaintsWalk, OneQueryPaintsThePageOnce)
{
    const QueryPaintsCase& c = GetParam();
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    if (c.right != nullptr)
        walk.Service().GrantRight(c.right);
    walk.Run([&](Walkthrough& w) {
        w.LogIn(c.user);
        OpenNthTile(w, c.tile, c.nthTile);
        const HWND grid = w.Grid(c.shown);
        ASSERT_NE(grid, nullptr) << platform::GbkToUtf8String(c.shown);
        ExpectIdle(w, grid);
        const HWND page = w.Root(grid);
        const Spot query = w.Expect("查询", page);
        platform::test::LargePaints paints(kLargeWidth, kLargeHeight);
        w.MarkCalls();
        w.ClickAt(query.Centre());
        (void)w.ExpectCall(c.path);
        w.Expect(c.shown, page);
        ExpectIdle(w, grid);
        std::string painted;
        for (const std::string& each : paints.Painted())
            painted += "\n  " + each;
        EXPECT_LE(paints.Count(), kMostLargePaints) << platform::GbkToUtf8String(c.tile) << painted;
    });
}

const QueryPaintsCase kQueryPaintsCases[] = {
    {"demo", nullptr, "运单管理", 0, "托运单号", "/api/queryRZSOrder"},
    {"storekeeper", "wms_order_allc_mg", "调拨管理", 0, "义乌国际商贸仓", "/api/v1/wms/allc/query"},
    {"finance", nullptr, "客户对账", 0, "DZ2026120001", "/api/queryRZSOrderStatement"},
};

INSTANTIATE_TEST_SUITE_P(Pages, QueryPaintsWalk, ::testing::ValuesIn(kQueryPaintsCases));

} // namespace query_paints_walk
