// 库存管理's 库位视图: the current warehouse's locations as a map from the stock page's tab;
// 查询 colours the locations that hold stock; a click on a location selects it and lists its
// stock rows as cards beside the map.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GoodsWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace location_map_walk
{

// Shows: 库存管理's 库位视图 colours locations holding stock; a clicked one lists its rows as cards
TEST(LocationMapWalk, TheMapIsColouredByStockAndAClickedLocationListsItsGoods)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        w.MarkCalls();
        OpenFarTile(w, "库存管理");
        const FakeCall listed = w.ExpectCall("/api/queryWMSLocation");
        EXPECT_TRUE(MasterSends(listed, R"("warehouse_id":"301")")) << listed.json;
        w.Click("库位视图");
        const Spot cell = w.Expect("A-02-05");
        const HWND page = w.Root(cell.window);
        w.Expect("A-01-1-01", page);

        // 查询 brings the stock per location: the cells show their stock and goods.
        ExpectIdle(w, page);
        w.MarkCalls();
        w.Click("查询", page);
        const FakeCall stock = w.ExpectCall("/api/queryWMSLocationStock");
        EXPECT_TRUE(MasterSends(stock, R"("warehouse_id":"301")")) << stock.json;
        w.Expect("A-02-05(9)", page);
        w.Expect("HD-DT150", page);

        // A click on the location asks for its stock rows and shows them as cards.
        ExpectIdle(w, page);
        w.MarkCalls();
        w.ClickAt(w.Expect("A-02-05(9)", page).Centre());
        const FakeCall cards = w.ExpectCall("/api/queryWMSLocationStock");
        EXPECT_TRUE(MasterSends(cards, R"("warehouse_location_code":"A-02-05")")) << cards.json;
        w.Expect("商品编码:", page);
        w.Expect("9 箱", page);
        w.Expect("杭州恒达纺织有限公司", page);
        w.SavePng(page, "location-map-page");
    });
}

} // namespace location_map_walk
