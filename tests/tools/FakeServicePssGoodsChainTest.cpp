// The purchase-sales-stock goods catalogue in the stand-in's one set of books: goods entered at
// the goods pages are what the order editor's picker is offered, flags and changes are read
// back, refusals change nothing, and every new stand-in starts from the sample goods.

#include "tests/support/FakePssLedger.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pss_goods_chain_test
{

// The wire's texts are UTF-8, whatever the narrow literals of this file are compiled to.
std::string U8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// What the purchase order editor's picker asks for a supplier's goods.
const std::string kPickerQuery = R"({"supplier_id":"4203","is_hold":"0","is_off":"0","strict":"1",)"
                                 R"("rz_query_type":"select","offset":"0","rows":"200"})";

std::vector<std::string> OfferedNumbers(FakeService& fake)
{
    std::vector<std::string> numbers;
    const auto offered = Ask(fake, "/api/queryPSSGoods", kPickerQuery);
    if (const CAPPParamItem* items = offered->FindChild("items"))
        for (const auto& item : items->children)
            numbers.push_back(item->GetChildValue("number"));
    return numbers;
}

TEST(FakeServicePssGoodsChain, GoodsEnteredAtTheGoodsPageAreWhatThePickerOffersUntilTakenOffTheShelf)
{
    FakeService fake;
    ASSERT_EQ(OfferedNumbers(fake), (std::vector<std::string>{"SL-3001", "SL-3002", "SL-3003"}));
    const auto saved = Ask(fake, "/api/insertPSSGoods",
                           U8(u8R"({"items":[{"supplier_id":"4203","supplier_name":"上海申联物流有限公司",)"
                              u8R"("number":"SL-3010","name":"挂面 龙须 1kg","unit":"包","stock_meter":"piece"}]})"));
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const CAPPParamItem* made = saved->FindChild("items")->children.front().get();
    const std::string id = made->GetChildValue("id");
    EXPECT_EQ(id, "8201");
    EXPECT_EQ(made->GetChildValue("is_off"), "0");
    EXPECT_EQ(made->GetChildValue("is_hold"), "0");
    EXPECT_FALSE(made->GetChildValue("created_time").empty());
    EXPECT_EQ(OfferedNumbers(fake), (std::vector<std::string>{"SL-3001", "SL-3002", "SL-3003", "SL-3010"}));

    // A change is read back; the picker's row shows it.
    ASSERT_EQ(Ask(fake, "/api/updatePSSGoods", R"({"items":[{"id":")" + id + R"(","spec":"1kg/20"}]})")
                  ->GetChildValue("code"),
              "0");
    const auto read = Ask(fake, "/api/queryPSSGoods", R"({"id":")" + id + R"("})");
    const CAPPParamItem* row = RowOf(*read, id);
    ASSERT_NE(row, nullptr) << read->ToJson();
    for (const auto& [field, value] : std::vector<std::pair<const char*, std::string>>{
             {"number", "SL-3010"}, {"name", U8(u8"挂面 龙须 1kg")}, {"spec", "1kg/20"}, {"supplier_id", "4203"}})
        EXPECT_EQ(row->GetChildValue(field), value) << field;

    // Off the shelf: no longer offered; deleted once off, gone from the store.
    ASSERT_EQ(Ask(fake, "/api/offPSSGoods", R"({"items":[{"id":")" + id + R"("}]})")->GetChildValue("code"), "0");
    EXPECT_EQ(OfferedNumbers(fake), (std::vector<std::string>{"SL-3001", "SL-3002", "SL-3003"}));
    ASSERT_EQ(Ask(fake, "/api/deletePSSGoods", R"({"items":[{"id":")" + id + R"("}]})")->GetChildValue("code"),
              "0");
    EXPECT_FALSE(fake.RecordStore().Find(kPssGoodsRecords, id).has_value());
}

TEST(FakeServicePssGoodsChain, RefusalsOfEveryKindChangeNothing)
{
    struct Case {
        const char* name;
        const char* path;
        const char* json;
        const char* code;
    };
    const Case cases[] = {
        {"a new goods item without its number", "/api/insertPSSGoods",
         R"({"items":[{"supplier_id":"4203","name":"x"}]})", "400"},
        {"a change of goods not held", "/api/updatePSSGoods", R"({"items":[{"id":"8999","spec":"x"}]})", "404"},
        {"a flag on goods not held", "/api/offPSSGoods", R"({"items":[{"id":"8101"},{"id":"8999"}]})", "404"},
        {"deleting goods not held", "/api/deletePSSGoods", R"({"items":[{"id":"8103"},{"id":"8999"}]})", "404"},
        {"deleting goods on the shelf", "/api/deletePSSGoods", R"({"items":[{"id":"8103"},{"id":"8101"}]})",
         "409"},
    };
    for (const Case& c : cases) {
        FakeService fake;
        const auto before = fake.RecordStore().Query(kPssGoodsRecords, {});
        const auto answer = Ask(fake, c.path, c.json);
        EXPECT_EQ(answer->GetChildValue("code"), c.code) << c.name << ": " << answer->ToJson();
        EXPECT_FALSE(answer->GetChildValue("msg").empty()) << c.name;
        EXPECT_EQ(fake.RecordStore().Query(kPssGoodsRecords, {}), before) << c.name;
    }
}

TEST(FakeServicePssGoodsChain, EveryNewStandInStartsFromTheSampleGoods)
{
    {
        FakeService first;
        ASSERT_EQ(Ask(first, "/api/deletePSSGoods", R"({"items":[{"id":"8103"}]})")->GetChildValue("code"), "0");
        ASSERT_EQ(Ask(first, "/api/insertPSSGoods", R"({"items":[{"number":"X-1"}]})")->GetChildValue("code"), "0");
        EXPECT_EQ(first.Pss().GoodsCount(), 8u);
    }
    FakeService second;
    EXPECT_EQ(second.Pss().GoodsCount(), 8u);
    EXPECT_EQ(second.Pss().Goods("8103")["number"], "ZT-1003");
    EXPECT_TRUE(second.Pss().GoodsWhere("number", "X-1").empty());
}

} // namespace pss_goods_chain_test
