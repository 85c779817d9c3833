// The goods items of stock-in and stock-out orders in the stand-in's one set of books: an item
// put on raises the stock of the locations it is put on, as the stock list shows it, and only
// once; taking it back lowers them again; an item taken off lowers the stock rows its lines name,
// never below nothing, and its cancel raises them again; every refusal leaves items and stock as
// they were. An order whose items went on or off the shelf is stocked in or out without moving
// that stock again, and its items stay as they are until the stock-in or stock-out is undone.

#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace wms_shelf_chain_test
{

using Stock = std::map<std::string, std::string>;

// Where the stock list shows the goods of 杭州恒达纺织 (3001) in warehouse 301: location -> stock.
Stock StockOf(FakeService& fake, const std::string& number)
{
    const auto reply = Ask(fake, "/api/queryWMSLocationStock",
                           R"({"warehouse_id":"301","customer_id":"3001","number":")" + number +
                               R"(","offset":"0","rows":"40"})");
    Stock stock;
    if (const CAPPParamItem* items = reply->FindChild("items"))
        for (const auto& item : items->children)
            stock[item->GetChildValue("warehouse_location_code")] = item->GetChildValue("stock");
    return stock;
}

// The shelf flag of an item as the order's goods items list it.
std::string FlagOf(FakeService& fake, const std::string& id)
{
    const auto reply = Ask(fake, "/api/v1/wms/in/item/query", R"({"wms_order_id":"71001"})");
    const CAPPParamItem* row = RowOf(*reply, id);
    return row != nullptr ? row->GetChildValue("is_off") : "(none)";
}

// 830013 (HD-DT450 of order 71001) put on 4 at A-01-02 and 2 at B-03-01.
const std::string kPutOn = R"({"items":[{"wms_order_id":"71001","id":"830013","WMS_ORDER_GOODS_LIST":[)"
                           R"({"number":"HD-DT450","quantity":"4","warehouse_location_code":"A-01-02"},)"
                           R"({"number":"HD-DT450","quantity":"2","warehouse_location_code":"B-03-01"}]}]})";

TEST(FakeServiceWmsShelfChain, AnItemPutOnRaisesTheStockOfItsLocationsOnceAndItsCancelLowersIt)
{
    FakeService fake;
    ASSERT_TRUE(StockOf(fake, "HD-DT450").empty());
    const auto put = Ask(fake, "/api/v1/wms/goods/on", kPutOn);
    ASSERT_EQ(put->GetChildValue("code"), "0") << put->ToJson();
    ASSERT_NE(RowOf(*put, "830013"), nullptr);
    EXPECT_EQ(RowOf(*put, "830013")->GetChildValue("is_off"), "1");
    EXPECT_EQ(FlagOf(fake, "830013"), "1");
    EXPECT_EQ(StockOf(fake, "HD-DT450"), (Stock{{"A-01-02", "4"}, {"B-03-01", "2"}}));

    // Put on twice: refused in the service's words, the stock as the first left it.
    const auto again = Ask(fake, "/api/v1/wms/goods/on", kPutOn);
    EXPECT_EQ(again->GetChildValue("code"), "409");
    // The wire carries the service's words in UTF-8.
    EXPECT_EQ(again->GetChildValue("msg"), reinterpret_cast<const char*>(u8"商品已上架"));
    EXPECT_EQ(StockOf(fake, "HD-DT450"), (Stock{{"A-01-02", "4"}, {"B-03-01", "2"}}));

    const std::string cancel = R"({"items":[{"wms_order_id":"71001","id":"830013"}]})";
    ASSERT_EQ(Ask(fake, "/api/v1/wms/goods/unon", cancel)->GetChildValue("code"), "0");
    EXPECT_EQ(FlagOf(fake, "830013"), "0");
    EXPECT_EQ(StockOf(fake, "HD-DT450"), (Stock{{"A-01-02", "0"}, {"B-03-01", "0"}}));
    EXPECT_EQ(Ask(fake, "/api/v1/wms/goods/unon", cancel)->GetChildValue("code"), "409");
}

TEST(FakeServiceWmsShelfChain, AnItemPutOnWhereItsGoodsLieAlreadyAddsToThatRow)
{
    FakeService fake;
    // A-02-05 holds 9 of HD-DT150, batch 20261201, the batch of 830011.
    ASSERT_EQ(StockOf(fake, "HD-DT150"), (Stock{{"A-02-05", "9"}}));
    const auto put = Ask(fake, "/api/v1/wms/goods/on",
                         R"({"items":[{"wms_order_id":"71001","id":"830011","WMS_ORDER_GOODS_LIST":[)"
                         R"({"number":"HD-DT150","warehouse_location_code":"A-02-05","quantity":"12"}]}]})");
    ASSERT_EQ(put->GetChildValue("code"), "0") << put->ToJson();
    EXPECT_EQ(StockOf(fake, "HD-DT150"), (Stock{{"A-02-05", "21"}}));
}

// 840011 (HD-DT150 of stock-out order 72001) taken off the row at A-02-05 (8131, 9 held).
std::string TakeOff(const char* row, const char* quantity)
{
    return std::string(R"({"items":[{"wms_order_id":"72001","id":"840011","WMS_ORDER_GOODS_LIST":[)"
                       R"({"wms_goods_stock_id":")") +
           row + R"(","warehouse_location_code":"A-02-05","quantity":")" + quantity + R"("}]}]})";
}

TEST(FakeServiceWmsShelfChain, AnItemTakenOffLowersTheRowsItNamesAndItsCancelRaisesThem)
{
    FakeService fake;
    ASSERT_EQ(StockOf(fake, "HD-DT150"), (Stock{{"A-02-05", "9"}}));
    const auto taken = Ask(fake, "/api/v1/wms/goods/off", TakeOff("8131", "4"));
    ASSERT_EQ(taken->GetChildValue("code"), "0") << taken->ToJson();
    EXPECT_EQ(StockOf(fake, "HD-DT150"), (Stock{{"A-02-05", "5"}}));
    EXPECT_EQ(Ask(fake, "/api/v1/wms/goods/off", TakeOff("8131", "4"))->GetChildValue("code"), "409");
    EXPECT_EQ(StockOf(fake, "HD-DT150"), (Stock{{"A-02-05", "5"}}));

    ASSERT_EQ(Ask(fake, "/api/v1/wms/goods/unoff", R"({"items":[{"wms_order_id":"72001","id":"840011"}]})")
                  ->GetChildValue("code"),
              "0");
    EXPECT_EQ(StockOf(fake, "HD-DT150"), (Stock{{"A-02-05", "9"}}));
}

TEST(FakeServiceWmsShelfChain, ATakeOffBeyondItsRowOrOfNoRowIsRefusedWhole)
{
    const struct {
        const char* what;
        std::string json;
        const char* code;
    } cases[] = {
        {"more than the row holds", TakeOff("8131", "10"), "409"},
        {"a row the store does not hold", TakeOff("8999", "1"), "404"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        FakeService fake;
        const auto reply = Ask(fake, "/api/v1/wms/goods/off", test.json);
        EXPECT_EQ(reply->GetChildValue("code"), test.code) << reply->ToJson();
        EXPECT_EQ(StockOf(fake, "HD-DT150"), (Stock{{"A-02-05", "9"}}));
        EXPECT_EQ(Ask(fake, "/api/v1/wms/out/item/query", R"({"wms_order_id":"72001"})")
                      ->FindChild("items")
                      ->children.front()
                      ->GetChildValue("is_off"),
                  "0");
    }
}

// The stock page's records of the order's lines (入库明细 or 出库明细) of the goods: location ->
// the quantity they stocked in or out there.
Stock LinesOf(FakeService& fake, const std::string& path, const std::string& order, const std::string& number)
{
    const auto reply = Ask(fake, path, R"({"number":")" + number + R"(","offset":"0","rows":"40"})");
    std::map<std::string, int> sums;
    if (const CAPPParamItem* items = reply->FindChild("items"))
        for (const auto& item : items->children)
            if (item->GetChildValue("wms_order_id") == order)
                sums[item->GetChildValue("warehouse_location_code")] +=
                    std::atoi(item->GetChildValue("quantity").c_str());
    Stock lines;
    for (const auto& [location, quantity] : sums)
        lines[location] = std::to_string(quantity);
    return lines;
}

TEST(FakeServiceWmsShelfChain, AStockInOrOutAfterItsShelfStepConfirmsTheStockWithoutMovingItAgain)
{
    struct Case {
        const char* what;
        const char* order;
        const char* item;
        std::vector<std::pair<const char*, std::string>> before; // the day's earlier requests
        const char* shelf;
        std::string shelved;
        Stock afterShelf;
        const char* step;
        std::string stepped;
        const char* lines;
        Stock lined;
        const char* undo;
        const char* unshelf;
    };
    const Case cases[] = {
        // 830011 (12 of HD-DT150 of stock-in order 71001) put on where 9 of its batch lie.
        {"上架 then 入库",
         "71001",
         "830011",
         {},
         "/api/v1/wms/goods/on",
         R"({"items":[{"wms_order_id":"71001","id":"830011","WMS_ORDER_GOODS_LIST":[)"
         R"({"number":"HD-DT150","warehouse_location_code":"A-02-05","quantity":"12"}]}]})",
         {{"A-02-05", "21"}},
         "/api/v1/wms/in/in",
         R"({"items":[{"id":"71001","in_time":"2026-12-19 09:00:00"}]})",
         "/api/queryWMSInList",
         {{"A-02-05", "12"}},
         "/api/v1/wms/in/unin",
         "/api/v1/wms/goods/unon"},
        // Stock-out order 72001 without its HD-DT300 line: its 5 and 3 of HD-DT150 taken off 8131.
        {"下架 then 出库",
         "72001",
         "840011",
         {{"/api/v1/wms/out/list/delete", R"({"items":[{"id":"820013"}]})"}},
         "/api/v1/wms/goods/off",
         TakeOff("8131", "8"),
         {{"A-02-05", "1"}},
         "/api/v1/wms/out/out",
         R"({"items":[{"id":"72001","out_time":"2026-12-19 15:00:00"}]})",
         "/api/queryWMSOutList",
         {{"A-02-05", "8"}},
         "/api/v1/wms/out/unout",
         "/api/v1/wms/goods/unoff"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        FakeService fake;
        const std::string order = test.order;
        const std::string cancel =
            R"({"items":[{"wms_order_id":")" + order + R"(","id":")" + test.item + R"("}]})";
        for (const auto& [path, json] : test.before)
            ASSERT_EQ(Ask(fake, path, json)->GetChildValue("code"), "0") << path;
        const auto shelved = Ask(fake, test.shelf, test.shelved);
        ASSERT_EQ(shelved->GetChildValue("code"), "0") << shelved->ToJson();
        EXPECT_EQ(StockOf(fake, "HD-DT150"), test.afterShelf);

        const auto stepped = Ask(fake, test.step, test.stepped);
        ASSERT_EQ(stepped->GetChildValue("code"), "0") << stepped->ToJson();
        EXPECT_EQ(StockOf(fake, "HD-DT150"), test.afterShelf);
        // The stock page lists the order's lines where the shelf step put or took them.
        EXPECT_EQ(LinesOf(fake, test.lines, order, "HD-DT150"), test.lined);

        // The shelf step of a finished order is out of order; undone, the order leaves the
        // shelf's stock to the shelf's own cancel.
        const auto early = Ask(fake, test.unshelf, cancel);
        EXPECT_EQ(early->GetChildValue("code"), "409") << early->ToJson();
        EXPECT_EQ(StockOf(fake, "HD-DT150"), test.afterShelf);
        ASSERT_EQ(Ask(fake, test.undo, R"({"items":[{"id":")" + order + R"("}]})")->GetChildValue("code"),
                  "0");
        EXPECT_EQ(StockOf(fake, "HD-DT150"), test.afterShelf);
        EXPECT_TRUE(LinesOf(fake, test.lines, order, "HD-DT150").empty());
        ASSERT_EQ(Ask(fake, test.unshelf, cancel)->GetChildValue("code"), "0");
        EXPECT_EQ(StockOf(fake, "HD-DT150"), (Stock{{"A-02-05", "9"}}));
    }
}

TEST(FakeServiceWmsShelfChain, RefusedShelfRequestsLeaveItemsAndStockAsTheyWere)
{
    struct Case {
        const char* what;
        const char* path;
        std::string json;
        const char* code;
    };
    const Case cases[] = {
        {"no items", "/api/v1/wms/goods/on", R"({"items":[]})", "400"},
        {"an item without id", "/api/v1/wms/goods/on", R"({"items":[{"wms_order_id":"71001","id":""}]})",
         "400"},
        {"an item without order", "/api/v1/wms/goods/on", R"({"items":[{"id":"830013"}]})", "400"},
        {"an unknown item", "/api/v1/wms/goods/on", R"({"items":[{"wms_order_id":"71001","id":"839999"}]})",
         "404"},
        {"an unknown order", "/api/v1/wms/goods/on", R"({"items":[{"wms_order_id":"79999","id":"830013"}]})",
         "404"},
        {"an item of another order", "/api/v1/wms/goods/on",
         R"({"items":[{"wms_order_id":"71002","id":"830013"}]})", "404"},
        {"one item already on", "/api/v1/wms/goods/on",
         R"({"items":[{"wms_order_id":"71001","id":"830013","WMS_ORDER_GOODS_LIST":[)"
         R"({"quantity":"6","warehouse_location_code":"A-01-02"}]},{"wms_order_id":"71001","id":"830012"}]})",
         "409"},
        {"an item not on taken back", "/api/v1/wms/goods/unon",
         R"({"items":[{"wms_order_id":"71001","id":"830011"}]})", "409"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        FakeService fake;
        const auto reply = Ask(fake, test.path, test.json);
        EXPECT_EQ(reply->GetChildValue("code"), test.code) << reply->ToJson();
        EXPECT_FALSE(reply->GetChildValue("msg").empty());
        EXPECT_EQ(FlagOf(fake, "830011"), "0");
        EXPECT_EQ(FlagOf(fake, "830012"), "1");
        EXPECT_EQ(FlagOf(fake, "830013"), "");
        EXPECT_TRUE(StockOf(fake, "HD-DT450").empty());
    }
}

} // namespace wms_shelf_chain_test
