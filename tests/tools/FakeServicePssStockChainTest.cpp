// The purchase-sales-stock stock in the stand-in's one set of books: a hold, a remark and a count
// change the stored row the lists read, a sales order's stock-out takes its goods from the
// warehouse rows its lines name (never below zero) and its taking back gives them back, and every
// new stand-in starts from the sample rows.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"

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
    ASSERT_EQ(Ask(fake, "/api/v1/pss/remak/update", R"({"items":[{"id":"95101","remark":"A"}]})")->GetChildValue("code"),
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
    // XS 8202 is approved: 5 of row 7331, which holds 5.
    ASSERT_EQ(WarehouseField(fake, "7331", "stock"), "5");
    const auto out = Ask(fake, "/api/outPSSSOrder", R"({"items":[{"id":"8202","out_time":"2026-12-19 15:00:00"}]})");
    ASSERT_EQ(out->GetChildValue("code"), "0") << out->ToJson();
    EXPECT_EQ(SalesState(fake, "8202"), "5");
    EXPECT_EQ(WarehouseField(fake, "7331", "stock"), "0");
    EXPECT_EQ(WarehouseField(fake, "7331", "valid_stock"), "0");
    ASSERT_EQ(Ask(fake, "/api/unoutPSSSOrder", R"({"items":[{"id":"8202"}]})")->GetChildValue("code"), "0");
    EXPECT_EQ(SalesState(fake, "8202"), "3");
    EXPECT_EQ(WarehouseField(fake, "7331", "stock"), "5");
    EXPECT_EQ(WarehouseField(fake, "7331", "valid_stock"), "5");
}

TEST(FakeServicePssStockChain, AStockOutBeyondTheRowsStockIsRefusedAndMovesNothing)
{
    FakeService fake;
    // XS 8206 (approved) takes 1 of row 7332; 8202 takes 5 of 7331. With 7332 emptied the pair is refused.
    ASSERT_TRUE(fake.RecordStore().Update(kStockRecords, "7332", FakeRecordStore::Record{{"stock", "0"}, {"valid_stock", "0"}}));
    const auto refused = Ask(fake, "/api/outPSSSOrder", R"({"items":[{"id":"8202"},{"id":"8206"}]})");
    EXPECT_EQ(refused->GetChildValue("code"), "409") << refused->ToJson();
    EXPECT_FALSE(refused->GetChildValue("msg").empty());
    EXPECT_EQ(SalesState(fake, "8202"), "3");
    EXPECT_EQ(SalesState(fake, "8206"), "3");
    EXPECT_EQ(WarehouseField(fake, "7331", "stock"), "5");
    EXPECT_EQ(WarehouseField(fake, "7332", "stock"), "0");
}

TEST(FakeServicePssStockChain, EveryNewStandInStartsTheStockFromItsSamples)
{
    {
        FakeService first;
        ASSERT_EQ(Ask(first, "/api/holdInventory", R"({"items":[{"id":"95101"}]})")->GetChildValue("code"), "0");
        ASSERT_EQ(Ask(first, "/api/v1/pss/modify", R"({"items":[{"pss_goods_stock_id":"95102","new_stock":"1"}]})")
                      ->GetChildValue("code"),
                  "0");
    }
    FakeService second;
    EXPECT_EQ(StoredField(second, "95101", "is_hold"), "0");
    EXPECT_EQ(StoredField(second, "95101", "stock"), "360");
    EXPECT_NE(StoredField(second, "95102", "stock"), "1");
    EXPECT_EQ(second.RecordStore().Query(kPssStockRecords, {}).size(), 11u);
}

} // namespace pss_stock_chain_test
