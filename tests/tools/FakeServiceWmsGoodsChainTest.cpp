// The warehouse's master data in the stand-in's one set of books: goods entered at the goods page
// are what the stock order's goods picker offers, locations made in a block are listed under
// their warehouse, a warehouse user is named by the warehouse and account, refusals change
// nothing, and every new stand-in starts from the samples. The pickers of places and stock read
// the same books: a location saved in a new region or zone adds it to its warehouse's, a saved
// location is found by the code typed, goods stocked in are offered by their stock-in order and
// contract, and an order's open monthly fee is offered for its write-off until written off.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceGoods.h"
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
    EXPECT_EQ(Numbers(fake, "/api/queryWMSGoods", kPickerQuery),
              (std::vector<std::string>{"HR-2001", "HR-2002"}));
    // Held, it is offered no more; a change is read back.
    ASSERT_EQ(Ask(fake, "/api/holdWMSGoods", R"({"items":[{"id":")" + id + R"("}]})")->GetChildValue("code"),
              "0");
    EXPECT_EQ(Numbers(fake, "/api/queryWMSGoods", kPickerQuery), (std::vector<std::string>{"HR-2001"}));
    ASSERT_EQ(Ask(fake, "/api/updateWMSGoods", R"({"items":[{"id":")" + id + R"(","spec":"1.6m"}]})")
                  ->GetChildValue("code"),
              "0");
    EXPECT_EQ(WmsMasterRecord(fake.RecordStore(), "WMS_GOODS", id)["spec"], "1.6m");
    EXPECT_EQ(WmsMasterRecord(fake.RecordStore(), "WMS_GOODS", id)["is_hold"], "1");

    // A block of two locations of 下沙冷链仓 is listed under it, empty.
    const auto block =
        Ask(fake, "/api/insertWMSLocation",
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
    const auto user =
        Ask(fake, "/api/addWarehouseUser", R"({"items":[{"username":"chenfang","warehouse_id":"302"}]})");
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
        {"new goods without a number", "/api/insertWMSGoods",
         R"({"items":[{"customer_id":"3002","name":"x"}]})", "400"},
        {"a block with a location lacking its code", "/api/insertWMSLocation",
         R"({"items":[{"warehouse_id":"303","code":"K-01"},{"warehouse_id":"303"}]})", "400"},
        {"a user of a warehouse not held", "/api/addWarehouseUser",
         R"({"items":[{"username":"chenfang","warehouse_id":"399"}]})", "404"},
        {"a change of goods not held", "/api/updateWMSGoods", R"({"items":[{"id":"9999","spec":"x"}]})",
         "404"},
        {"a hold on goods not held", "/api/holdWMSGoods", R"({"items":[{"id":"9101"},{"id":"9999"}]})",
         "404"},
        {"a zone of a location not held", "/api/setWMSLocationZone",
         R"({"items":[{"id":"8007","region":"Z"},{"id":"8999","region":"Z"}]})", "404"},
        {"deleting goods not held", "/api/deleteWMSGoods", R"({"items":[{"id":"9303"},{"id":"9999"}]})",
         "404"},
        {"deleting a location with stock", "/api/deleteWMSLocation",
         R"({"items":[{"id":"8007"},{"id":"8001"}]})", "400"},
        {"deleting a warehouse with locations", "/api/deleteWarehouse", R"({"items":[{"id":"301"}]})", "400"},
    };
    for (const Case& c : cases) {
        FakeService fake;
        const auto all = [&] {
            std::vector<FakeRecordStore::Record> rows;
            for (const StoreTable* table :
                 {&kWmsGoodsRecords, &kWmsLocationRecords, &kWarehouseRecords, &kWarehouseUserRecords})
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

TEST(FakeServiceWmsGoodsChain, ALocationSavedInANewRegionOrZoneAddsItAndIsFoundByItsCode)
{
    FakeService fake;
    const std::string regions = R"({"warehouse_id":"301","offset":"0","rows":"100"})";
    ASSERT_EQ(Numbers(fake, "/api/queryWarehouseRegion", regions, "region"),
              (std::vector<std::string>{"A", "B", "C"}));
    const auto saved = Ask(fake, "/api/insertWMSLocation",
                           R"({"items":[{"warehouse_id":"301","code":"F-01-01","region":"F","zone":"ZF"}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const std::string id = saved->FindChild("items")->children.front()->GetChildValue("id");
    ASSERT_EQ(Ask(fake, "/api/setWMSLocationZone", R"({"items":[{"id":"8001","region":"G"}]})")
                  ->GetChildValue("code"),
              "0");
    EXPECT_EQ(Numbers(fake, "/api/queryWarehouseRegion", regions, "region"),
              (std::vector<std::string>{"A", "B", "C", "F", "G"}));
    // The zones the rate editor offers, by the warehouse's name as it asks: the new location's and
    // that of the location given a region.
    EXPECT_EQ(
        Numbers(fake, "/api/queryWMSZone", U8(u8R"({"warehouse_name":"萧山一号仓","zone":"Z"})"), "zone"),
        (std::vector<std::string>{"ZF", "ZA"}));
    EXPECT_TRUE(Numbers(fake, "/api/queryWarehouseRegion", R"({"warehouse_id":"302"})", "region").empty());

    // The location pickers find the codes beginning with what was typed, in the warehouse asked.
    const struct {
        const char* what;
        std::string json;
        std::vector<std::string> codes;
    } searches[] = {
        {"by id", R"({"warehouse_id":"301","code":"F-"})", {"F-01-01"}},
        {"by name", U8(u8R"({"warehouse_name":"萧山一号仓","code":"A-02-0"})"), {"A-02-05"}},
        {"in another warehouse", R"({"warehouse_id":"302","code":"F-"})", {}},
    };
    for (const auto& search : searches) {
        SCOPED_TRACE(search.what);
        EXPECT_EQ(Numbers(fake, "/api/searchWMSLocation", search.json, "code"), search.codes);
    }
    EXPECT_EQ(Numbers(fake, "/api/searchWMSLocation", R"({"warehouse_id":"301","code":"F-"})", "id"),
              std::vector<std::string>{id});
}

TEST(FakeServiceWmsGoodsChain, GoodsStockedInAreOfferedByTheirStockInOrderAndContract)
{
    FakeService fake;
    const std::string search =
        R"({"warehouse_id":"301","customer_id":"3001","in_contract_number":"HT-2027-001",)"
        R"("number":"HD-DT150","strict":"1"})";
    ASSERT_TRUE(Numbers(fake, "/api/queryWMSGoodsInventory", search, "in_name").empty());
    const auto saved =
        Ask(fake, "/api/v1/wms/in/insert",
            R"({"items":[{"customer_id":"3001","warehouse_id":"301","contract_number":"HT-2027-001",)"
            R"("WMS_ORDER_GOODS_LIST":[{"number":"HD-DT150","quantity":"6","batch":"B27",)"
            R"("warehouse_location_code":"A-01-02"}]}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const CAPPParamItem* order = saved->FindChild("items")->children.front().get();
    const std::string in =
        R"({"items":[{"id":")" + order->GetChildValue("id") + R"(","in_time":"2026-12-19 09:00:00"}]})";
    ASSERT_EQ(Ask(fake, "/api/v1/wms/in/in", in)->GetChildValue("code"), "0");
    EXPECT_EQ(Numbers(fake, "/api/queryWMSGoodsInventory", search, "in_name"),
              std::vector<std::string>{order->GetChildValue("note_number")});
    EXPECT_EQ(Numbers(fake, "/api/queryWMSGoodsInventory", search, "batch"), std::vector<std::string>{"B27"});
}

TEST(FakeServiceWmsGoodsChain, AnOrdersOpenMonthlyFeeIsOfferedForItsWriteOffUntilWrittenOff)
{
    FakeService fake;
    const std::string query = R"({"fee_type":"monthly","offset":"0","rows":"50"})";
    // The sample orders charged monthly (those 进出库费 shows with their fees among them), stock-in
    // orders first.
    ASSERT_EQ(Numbers(fake, "/api/queryWMSOrderUnpay", query, "id"),
              (std::vector<std::string>{"71001", "71002", "71016", "72001", "72002", "72016", "70802"}));
    const auto listed = Ask(fake, "/api/queryWMSOrderUnpay", query);
    const CAPPParamItem* first = RowOf(*listed, "71001");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetChildValue("number"), "RK202612170001");
    EXPECT_EQ(first->GetChildValue("n_monthly"), "42.5");
    const auto booked = Ask(fake, "/api/v1/wms/order/verification",
                            R"({"items":[{"bill_id":"71001","fee_type":"monthly","amount":"42.5"}]})");
    ASSERT_EQ(booked->GetChildValue("code"), "0") << booked->ToJson();
    EXPECT_EQ(Numbers(fake, "/api/queryWMSOrderUnpay", query, "id"),
              (std::vector<std::string>{"71002", "71016", "72001", "72002", "72016", "70802"}));
}

TEST(FakeServiceWmsGoodsChain, EveryNewStandInStartsFromTheSamples)
{
    {
        FakeService first;
        ASSERT_EQ(Ask(first, "/api/deleteWMSGoods", R"({"items":[{"id":"9303"}]})")->GetChildValue("code"),
                  "0");
        ASSERT_EQ(Ask(first, "/api/insertWarehouse", R"({"items":[{"code":"T1","name":"T"}]})")
                      ->GetChildValue("code"),
                  "0");
    }
    FakeService second;
    EXPECT_EQ(WmsMasterRecordCount(second.RecordStore(), "WMS_GOODS"), 12u);
    EXPECT_EQ(WmsMasterRecord(second.RecordStore(), "WMS_GOODS", "9303")["number"], "TH-3003");
    EXPECT_EQ(WmsMasterRecordCount(second.RecordStore(), "WAREHOUSE"), 3u);
    EXPECT_EQ(WmsMasterRecordCount(second.RecordStore(), "WMS_LOCATION"), 40u);
    EXPECT_EQ(WmsMasterRecordCount(second.RecordStore(), "WMS_WAREHOUSE_RELATE_USER"), 3u);
}

} // namespace wms_goods_chain_test
