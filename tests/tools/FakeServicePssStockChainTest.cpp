// The purchase-sales-stock stock in the stand-in's one set of books: a hold, a remark and a count
// change the stored row the lists read, a sales order's stock-out takes its goods from the rows
// its lines name (never below zero, never a warehouse row) and its taking back gives them back,
// and every new stand-in starts from the sample rows.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>

namespace pss_stock_chain_test
{

std::string StoredField(FakeService& fake, const std::string& id, const char* field)
{
    const auto record = fake.RecordStore().Find(kPssStockRecords, id);
    if (!record)
        return "(none)";
    const auto value = record->find(field);
    return value != record->end() ? value->second : std::string();
}

TEST(FakeServicePssStockChain, AHoldARemarkAndACountChangeTheStoredRowTheListsRead)
{
    FakeService fake;
    ASSERT_EQ(Ask(fake, "/api/holdInventory", R"({"items":[{"id":"95101"}]})")->GetChildValue("code"), "0");
    EXPECT_EQ(StoredField(fake, "95101", "is_hold"), "1");
    EXPECT_EQ(StoredField(fake, "95101", "hold_stock"), "360");
    EXPECT_EQ(StoredField(fake, "95101", "valid_stock"), "0");
    ASSERT_EQ(Ask(fake, "/api/v1/pss/remak/update", R"({"items":[{"id":"95101","remark":"A"}]})")
                  ->GetChildValue("code"),
              "0");
    const auto counted =
        Ask(fake, "/api/v1/pss/modify", R"({"items":[{"pss_goods_stock_id":"95101","new_stock":"350"}]})");
    ASSERT_EQ(counted->GetChildValue("code"), "0") << counted->ToJson();
    EXPECT_EQ(StoredField(fake, "95101", "stock"), "350");
    // Held whole, the hold follows the count.
    EXPECT_EQ(StoredField(fake, "95101", "hold_stock"), "350");
    const auto listed = Ask(fake, "/api/v1/pss/lc/stock/query", R"({"offset":"0","rows":"40"})");
    const CAPPParamItem* row = RowOf(*listed, "95101");
    ASSERT_NE(row, nullptr) << listed->ToJson();
    EXPECT_EQ(row->GetChildValue("stock"), "350");
    EXPECT_EQ(row->GetChildValue("remark"), "A");
    EXPECT_EQ(row->GetChildValue("is_hold"), "1");
}

std::string WarehouseField(FakeService& fake, const std::string& id, const char* field)
{
    const auto record = fake.RecordStore().Find(kStockRecords, id);
    if (!record)
        return "(none)";
    const auto value = record->find(field);
    return value != record->end() ? value->second : std::string();
}

std::string SalesState(FakeService& fake, const std::string& id)
{
    const auto order = Ask(fake, "/api/queryPSSSOrder", R"({"id":")" + id + R"("})");
    const CAPPParamItem* row = RowOf(*order, id);
    return row != nullptr ? row->GetChildValue("pss_state") : "(none)";
}

TEST(FakeServicePssStockChain, ASalesStockOutTakesItsGoodsFromTheirRowsAndItsTakingBackGivesThemBack)
{
    FakeService fake;
    // XS 8202 is approved: 5 of row 95116, which holds 9; the warehouse's row of the same goods
    // (7331) is another book's and stays.
    ASSERT_EQ(StoredField(fake, "95116", "stock"), "9");
    const auto out =
        Ask(fake, "/api/outPSSSOrder", R"({"items":[{"id":"8202","out_time":"2026-12-19 15:00:00"}]})");
    ASSERT_EQ(out->GetChildValue("code"), "0") << out->ToJson();
    EXPECT_EQ(SalesState(fake, "8202"), "5");
    EXPECT_EQ(StoredField(fake, "95116", "stock"), "4");
    EXPECT_EQ(StoredField(fake, "95116", "valid_stock"), "4");
    EXPECT_EQ(WarehouseField(fake, "7331", "stock"), "5");
    ASSERT_EQ(Ask(fake, "/api/unoutPSSSOrder", R"({"items":[{"id":"8202"}]})")->GetChildValue("code"), "0");
    EXPECT_EQ(SalesState(fake, "8202"), "3");
    EXPECT_EQ(StoredField(fake, "95116", "stock"), "9");
    EXPECT_EQ(StoredField(fake, "95116", "valid_stock"), "9");
}

TEST(FakeServicePssStockChain, AStockOutBeyondTheRowsStockIsRefusedAndMovesNothing)
{
    FakeService fake;
    // A second approved order takes 1 of row 95114; 8202 takes 5 of 95116, which holds only 4
    // now: the pair is refused whole.
    const std::string json = R"({"id":"8212","pss_state":"3","is_verified":"0","is_invalid":"0",)"
                             R"("PSS_S_ORDER_GOODS_LIST":[{"id":"82121","pss_goods_stock_id":"95114",)"
                             R"("number":"SP-1003","quantity":"1"}]})";
    CAPPParamItem order;
    ASSERT_NE(ParseJsonText(&order, json.c_str(), static_cast<int>(json.size())), nullptr);
    ASSERT_TRUE(fake.RecordStore().Adopt(kPssSalesOrderRecords, order));
    ASSERT_TRUE(fake.RecordStore().Update(kPssStockRecords, "95116",
                                          FakeRecordStore::Record{{"stock", "4"}, {"valid_stock", "4"}}));
    const auto refused = Ask(fake, "/api/outPSSSOrder", R"({"items":[{"id":"8212"},{"id":"8202"}]})");
    EXPECT_EQ(refused->GetChildValue("code"), "409") << refused->ToJson();
    EXPECT_NE(refused->GetChildValue("msg").find("HD-DT150"), std::string::npos) << refused->ToJson();
    EXPECT_EQ(SalesState(fake, "8212"), "3");
    EXPECT_EQ(SalesState(fake, "8202"), "3");
    EXPECT_EQ(StoredField(fake, "95114", "stock"), "12");
    EXPECT_EQ(StoredField(fake, "95116", "stock"), "4");
}

TEST(FakeServicePssStockChain, EveryNewStandInStartsTheStockFromItsSamples)
{
    {
        FakeService first;
        ASSERT_EQ(Ask(first, "/api/holdInventory", R"({"items":[{"id":"95101"}]})")->GetChildValue("code"),
                  "0");
        ASSERT_EQ(
            Ask(first, "/api/v1/pss/modify", R"({"items":[{"pss_goods_stock_id":"95102","new_stock":"1"}]})")
                ->GetChildValue("code"),
            "0");
    }
    FakeService second;
    EXPECT_EQ(StoredField(second, "95101", "is_hold"), "0");
    EXPECT_EQ(StoredField(second, "95101", "stock"), "360");
    EXPECT_NE(StoredField(second, "95102", "stock"), "1");
    EXPECT_EQ(second.RecordStore().Query(kPssStockRecords, {}).size(), 17u);
}

} // namespace pss_stock_chain_test
