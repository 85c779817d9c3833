// The warehouse's master data in the stand-in's one set of books: goods entered at the goods page
// are what the stock order's goods picker offers, locations made in a block are listed under
// their warehouse, a warehouse user is named by the warehouse and account, refusals change
// nothing, and every new stand-in starts from the samples.

#include "tests/support/FakeServiceGoods.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wms_goods_chain_test
{

// The wire's texts are UTF-8, whatever the narrow literals of this file are compiled to.
std::string U8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// The numbers of the goods the listed answer holds, in order.
std::vector<std::string> Numbers(FakeService& fake, const std::string& path, const std::string& json,
                                 const char* field = "number")
{
    std::vector<std::string> numbers;
    const auto answer = Ask(fake, path, json);
    if (const CAPPParamItem* items = answer->FindChild("items"))
        for (const auto& item : items->children)
            numbers.push_back(item->GetChildValue(field));
    return numbers;
}

// What the stock-in order's goods picker asks for one customer's goods.
const std::string kPickerQuery = R"({"customer_id":"3002","is_hold":"0","is_off":"0","strict":"1",)"
                                 R"("rz_query_type":"select","offset":"0","rows":"200"})";

TEST(FakeServiceWmsGoodsChain, GoodsEnteredAtTheGoodsPageAreWhatThePickerOffersAndLocationsAndUsersAreKept)
{
    FakeService fake;
    ASSERT_EQ(Numbers(fake, "/api/queryWMSGoods", kPickerQuery), (std::vector<std::string>{"HR-2001"}));
    const auto saved = Ask(fake, "/api/insertWMSGoods",
                           U8(u8R"({"items":[{"customer_id":"3002","customer_name":"杭州恒达纺织有限公司",)"
                              u8R"("number":"HR-2002","name":"涤纶网布","unit":"卷"}]})"));
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const CAPPParamItem* made = saved->FindChild("items")->children.front().get();
    const std::string id = made->GetChildValue("id");
    EXPECT_EQ(id, "960001");
    EXPECT_EQ(made->GetChildValue("is_off"), "0");
    EXPECT_EQ(made->GetChildValue("is_hold"), "0");
    EXPECT_EQ(Numbers(fake, "/api/queryWMSGoods", kPickerQuery), (std::vector<std::string>{"HR-2001", "HR-2002"}));
    // Held, it is offered no more; a change is read back.
    ASSERT_EQ(Ask(fake, "/api/holdWMSGoods", R"({"items":[{"id":")" + id + R"("}]})")->GetChildValue("code"), "0");
    EXPECT_EQ(Numbers(fake, "/api/queryWMSGoods", kPickerQuery), (std::vector<std::string>{"HR-2001"}));
    ASSERT_EQ(Ask(fake, "/api/updateWMSGoods", R"({"items":[{"id":")" + id + R"(","spec":"1.6m"}]})")
                  ->GetChildValue("code"),
              "0");
    EXPECT_EQ(WmsMasterRecord(fake.RecordStore(), "WMS_GOODS", id)["spec"], "1.6m");
    EXPECT_EQ(WmsMasterRecord(fake.RecordStore(), "WMS_GOODS", id)["is_hold"], "1");

    // A block of two locations of 下沙冷链仓 is listed under it, empty.
    const auto block = Ask(fake, "/api/insertWMSLocation",
                           R"({"items":[{"warehouse_id":"303","code":"K-01"},{"warehouse_id":"303","code":"K-02"}]})");
    ASSERT_EQ(block->GetChildValue("code"), "0") << block->ToJson();
    const auto listed = Ask(fake, "/api/queryWMSLocation", R"({"warehouse_id":"303"})");
    EXPECT_EQ(Numbers(fake, "/api/queryWMSLocation", R"({"warehouse_id":"303"})", "code"),
              (std::vector<std::string>{"K-01", "K-02"}));
    const CAPPParamItem* location = RowOf(*listed, "code", "K-01");
    ASSERT_NE(location, nullptr) << listed->ToJson();
    EXPECT_EQ(location->GetChildValue("wms_location_state"), "empty");
    EXPECT_EQ(location->GetChildValue("is_empty"), "1");
    // A warehouse with locations stays; an empty one's location goes, then the warehouse may.
    EXPECT_EQ(Ask(fake, "/api/deleteWarehouse", R"({"items":[{"id":"303"}]})")->GetChildValue("code"), "400");
    EXPECT_EQ(Ask(fake, "/api/deleteWMSLocation",
                  R"({"items":[{"id":")" + location->GetChildValue("id") + R"("}]})")
                  ->GetChildValue("code"),
              "0");
    EXPECT_EQ(Numbers(fake, "/api/queryWMSLocation", R"({"warehouse_id":"303"})", "code"),
              (std::vector<std::string>{"K-02"}));

    // A user added to a warehouse is named by the warehouse and the account.
    const auto user = Ask(fake, "/api/addWarehouseUser", R"({"items":[{"username":"chenfang","warehouse_id":"302"}]})");
    ASSERT_EQ(user->GetChildValue("code"), "0") << user->ToJson();
    const auto users = Ask(fake, "/api/queryWarehouseUser", R"({"warehouse_id":"302"})");
    const CAPPParamItem* added = RowOf(*users, "username", "chenfang");
    ASSERT_NE(added, nullptr) << users->ToJson();
    EXPECT_EQ(added->GetChildValue("warehouse_name"), U8(u8"义乌国际商贸仓"));
    EXPECT_EQ(added->GetChildValue("employee_name"), U8(u8"陈芳"));
}

TEST(FakeServiceWmsGoodsChain, RefusalsOfEveryKindChangeNothing)
{
    struct Case {
        const char* name;
        const char* path;
        const char* json;
        const char* code;
    };
    const Case cases[] = {
        {"new goods without a number", "/api/insertWMSGoods", R"({"items":[{"customer_id":"3002","name":"x"}]})",
         "400"},
        {"a block with a location lacking its code", "/api/insertWMSLocation",
         R"({"items":[{"warehouse_id":"303","code":"K-01"},{"warehouse_id":"303"}]})", "400"},
        {"a user of a warehouse not held", "/api/addWarehouseUser",
         R"({"items":[{"username":"chenfang","warehouse_id":"399"}]})", "404"},
        {"a change of goods not held", "/api/updateWMSGoods", R"({"items":[{"id":"9999","spec":"x"}]})", "404"},
        {"a hold on goods not held", "/api/holdWMSGoods", R"({"items":[{"id":"9101"},{"id":"9999"}]})", "404"},
        {"a zone of a location not held", "/api/setWMSLocationZone",
         R"({"items":[{"id":"8007","region":"Z"},{"id":"8999","region":"Z"}]})", "404"},
        {"deleting goods not held", "/api/deleteWMSGoods", R"({"items":[{"id":"9303"},{"id":"9999"}]})", "404"},
        {"deleting a location with stock", "/api/deleteWMSLocation", R"({"items":[{"id":"8007"},{"id":"8001"}]})",
         "400"},
        {"deleting a warehouse with locations", "/api/deleteWarehouse", R"({"items":[{"id":"301"}]})", "400"},
    };
    for (const Case& c : cases) {
        FakeService fake;
        const auto all = [&] {
            std::vector<FakeRecordStore::Record> rows;
            for (const StoreTable* table : {&kWmsGoodsRecords, &kWmsLocationRecords, &kWarehouseRecords,
                                            &kWarehouseUserRecords})
                for (auto& row : fake.RecordStore().Query(*table, {}))
                    rows.push_back(std::move(row));
            return rows;
        };
        const auto before = all();
        const auto answer = Ask(fake, c.path, c.json);
        EXPECT_EQ(answer->GetChildValue("code"), c.code) << c.name << ": " << answer->ToJson();
        EXPECT_FALSE(answer->GetChildValue("msg").empty()) << c.name;
        EXPECT_EQ(all(), before) << c.name;
    }
}

TEST(FakeServiceWmsGoodsChain, EveryNewStandInStartsFromTheSamples)
{
    {
        FakeService first;
        ASSERT_EQ(Ask(first, "/api/deleteWMSGoods", R"({"items":[{"id":"9303"}]})")->GetChildValue("code"), "0");
        ASSERT_EQ(Ask(first, "/api/insertWarehouse", R"({"items":[{"code":"T1","name":"T"}]})")->GetChildValue("code"),
                  "0");
    }
    FakeService second;
    EXPECT_EQ(WmsMasterRecordCount(second.RecordStore(), "WMS_GOODS"), 12u);
    EXPECT_EQ(WmsMasterRecord(second.RecordStore(), "WMS_GOODS", "9303")["number"], "TH-3003");
    EXPECT_EQ(WmsMasterRecordCount(second.RecordStore(), "WAREHOUSE"), 3u);
    EXPECT_EQ(WmsMasterRecordCount(second.RecordStore(), "WMS_LOCATION"), 36u);
    EXPECT_EQ(WmsMasterRecordCount(second.RecordStore(), "WMS_WAREHOUSE_RELATE_USER"), 3u);
}

} // namespace wms_goods_chain_test
