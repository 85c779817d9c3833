// Each of the five storage-fee pages from its tile lists the fees the service computed; the daily
// detail asks by goods once 按货品列 is ticked.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace wms_storage_fee_walk
{

struct StoragePageWalk {
    const char* tile;
    const char* path;
    const char* shown; // a cell of the first listed row
    const char* png;
};

class WmsStorageFeeWalk : public ::testing::TestWithParam<StoragePageWalk>
{
};

// Shows: the storage-fee pages list the fees the service computed
TEST_P(WmsStorageFeeWalk, ThePageListsTheServicesFees)
{
    const StoragePageWalk page = GetParam();
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([&page](Walkthrough& w) {
        w.LogIn("storekeeper");
        w.MarkCalls();
        OpenFarTile(w, page.tile);
        w.ExpectCall(page.path);
        HWND grid = w.Grid("杭州恒达纺织有限公司");
        ASSERT_NE(grid, nullptr) << page.tile;
        ExpectIdle(w, grid);
        w.SavePng(w.Root(grid), page.png);
        w.ExpectInRow(grid, 0, page.shown);
        if (std::string(page.tile) != "仓储费明细")
            return;
        // The daily detail by goods.
        w.Click("按货品列");
        w.MarkCalls();
        w.Click("查询");
        const FakeCall byGoods = w.ExpectCall(page.path);
        EXPECT_NE(byGoods.json.find(R"("rz_query_type":"goods")"), std::string::npos) << byGoods.json;
        w.ExpectInRow(grid, 0, page.shown);
    });
}

INSTANTIATE_TEST_SUITE_P(
    StoragePages, WmsStorageFeeWalk,
    ::testing::Values(
        StoragePageWalk{"固定仓储费", "/api/v1/wms/area/fee/query", "500", "wms-storage-area"},
        StoragePageWalk{"库位仓储费", "/api/v1/wms/location/fee/day/query", "2026-12-01",
                        "wms-storage-location"},
        StoragePageWalk{"仓储费月报", "/api/v1/wms/storage/fee/query", "SP-1001", "wms-storage-monthly"},
        StoragePageWalk{"仓储费日报", "/api/v1/wms/storage/day/query", "2026-12-01", "wms-storage-daily"},
        StoragePageWalk{"仓储费明细", "/api/v1/wms/stock/snapshot/query", "SP-1001", "wms-storage-detail"}));

} // namespace wms_storage_fee_walk
