// The goods items of stock-in and stock-out orders in the stand-in's one set of books: an item
// put on raises the stock of the locations it is put on, as the stock list shows it, and only
// once; taking it back lowers them again; an item taken off lowers the stock rows its lines name,
// never below nothing, and its cancel raises them again; every refusal leaves items and stock as
// they were.

#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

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
        {"an item without id", "/api/v1/wms/goods/on", R"({"items":[{"wms_order_id":"71001","id":""}]})", "400"},
        {"an item without order", "/api/v1/wms/goods/on", R"({"items":[{"id":"830013"}]})", "400"},
        {"an unknown item", "/api/v1/wms/goods/on", R"({"items":[{"wms_order_id":"71001","id":"839999"}]})", "404"},
        {"an unknown order", "/api/v1/wms/goods/on", R"({"items":[{"wms_order_id":"79999","id":"830013"}]})", "404"},
        {"an item of another order", "/api/v1/wms/goods/on", R"({"items":[{"wms_order_id":"71002","id":"830013"}]})",
         "404"},
        {"one item already on", "/api/v1/wms/goods/on",
         R"({"items":[{"wms_order_id":"71001","id":"830013","WMS_ORDER_GOODS_LIST":[)"
         R"({"quantity":"6","warehouse_location_code":"A-01-02"}]},{"wms_order_id":"71001","id":"830012"}]})",
         "409"},
        {"an item not on taken back", "/api/v1/wms/goods/unon", R"({"items":[{"wms_order_id":"71001","id":"830011"}]})",
         "409"},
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
