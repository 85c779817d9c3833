// The purchase-sales-stock goods catalogue in the stand-in's one set of books: goods entered at
// the goods pages are what the order editor's picker is offered, flags and changes are read
// back, refusals change nothing, and every new stand-in starts from the sample goods. Such goods
// bought in are the stock page's row, a count of it is kept with the stock before and after, and
// a sale takes no more than the count left.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServicePss.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pss_goods_chain_test
{

// The wire's texts are UTF-8, whatever the narrow literals of this file are compiled to.
std::string U8(const char8_t* text)
{
    // char8_t is a type of its own in C++20, so a u8 literal no longer converts to const char*.
    // The cast views the same bytes as char without changing them; the text has to be non-null and
    // end in a zero.
    return reinterpret_cast<const char*>(text);
}

// What the purchase order editor's picker asks for a supplier's goods.
const std::string kPickerQuery = R"({"supplier_id":"4203","is_hold":"0","is_off":"0","strict":"1",)"
                                 R"("rz_query_type":"select","offset":"0","rows":"200"})";

// Numbers are kept in the order of the answer, so a comparison with this list checks the order as
// well as the content.
std::vector<std::string> OfferedNumbers(FakeService& fake)
{
    std::vector<std::string> numbers;
    const auto offered = Ask(fake, "/api/queryPSSGoods", kPickerQuery);
    // An answer without an items node gives an empty list, which then fails the caller's
    // comparison instead of crashing here.
    if (const CAPPParamItem* items = offered->FindChild("items"))
        for (const auto& item : items->children)
            numbers.push_back(item->GetChildValue("number"));
    return numbers;
}

TEST(FakeServicePssGoodsChain, GoodsEnteredAtTheGoodsPageAreWhatThePickerOffersUntilTakenOffTheShelf)
{
    FakeService fake;
    // The baseline for supplier 4203. The later lists are this one with SL-3010 added and then
    // this one again, so the test stops here if the samples differ.
    ASSERT_EQ(OfferedNumbers(fake), (std::vector<std::string>{"SL-3001", "SL-3002", "SL-3003"}));
    const auto saved =
        Ask(fake, "/api/insertPSSGoods",
            U8(u8R"({"items":[{"supplier_id":"4203","supplier_name":"上海申联物流有限公司",)"
               u8R"("number":"SL-3010","name":"挂面 龙须 1kg","unit":"包","stock_meter":"piece"}]})"));
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    // A plain pointer into the answer's tree, valid as long as saved is kept.
    const CAPPParamItem* made = saved->FindChild("items")->children.front().get();
    const std::string id = made->GetChildValue("id");
    EXPECT_EQ(id, "8201");
    EXPECT_EQ(made->GetChildValue("is_off"), "0");
    EXPECT_EQ(made->GetChildValue("is_hold"), "0");
    EXPECT_FALSE(made->GetChildValue("created_time").empty());
    // The new goods comes after the three samples, without any further step to put it on the
    // shelf.
    EXPECT_EQ(OfferedNumbers(fake), (std::vector<std::string>{"SL-3001", "SL-3002", "SL-3003", "SL-3010"}));

    // A change is read back; the picker's row shows it.
    ASSERT_EQ(Ask(fake, "/api/updatePSSGoods", R"({"items":[{"id":")" + id + R"(","spec":"1kg/20"}]})")
                  ->GetChildValue("code"),
              "0");
    const auto read = Ask(fake, "/api/queryPSSGoods", R"({"id":")" + id + R"("})");
    const CAPPParamItem* row = RowOf(*read, id);
    ASSERT_NE(row, nullptr) << read->ToJson();
    // The change sent nothing but the id and spec. Number, name and supplier are compared too, to
    // show that a partial change leaves the fields it doesn't mention as they were.
    for (const auto& [field, value] :
         std::vector<std::pair<const char*, std::string>>{{"number", "SL-3010"},
                                                          {"name", U8(u8"挂面 龙须 1kg")},
                                                          {"spec", "1kg/20"},
                                                          {"supplier_id", "4203"}})
        EXPECT_EQ(row->GetChildValue(field), value) << field;

    // Off the shelf: no longer offered; deleted once off, gone from the store.
    ASSERT_EQ(Ask(fake, "/api/offPSSGoods", R"({"items":[{"id":")" + id + R"("}]})")->GetChildValue("code"),
              "0");
    // The record is still stored at this point; it drops out because the picker asks for is_off 0.
    EXPECT_EQ(OfferedNumbers(fake), (std::vector<std::string>{"SL-3001", "SL-3002", "SL-3003"}));
    // This has to follow the step off the shelf: deleting goods still on it is answered 409, as
    // the refusals test shows with 8101.
    ASSERT_EQ(
        Ask(fake, "/api/deletePSSGoods", R"({"items":[{"id":")" + id + R"("}]})")->GetChildValue("code"),
        "0");
    // Looks in the store itself, since the picker had stopped offering the goods before it was
    // deleted and so can't tell the two apart.
    EXPECT_FALSE(fake.RecordStore().Find(kPssGoodsRecords, id).has_value());
}

// Each refusal is checked three ways: its code, a message that isn't empty, and a goods table
// equal to the one before the request.
TEST(FakeServicePssGoodsChain, RefusalsOfEveryKindChangeNothing)
{
    struct Case {
        const char* name;
        const char* path;
        const char* json;
        const char* code;
    };
    // Where a request names two goods, the one that causes the refusal comes second. 8103 can be
    // deleted on its own, so a handler that deleted item by item would lose it before reaching
    // 8101 and fail the comparison of the table.
    const Case cases[] = {
        {"a new goods item without its number", "/api/insertPSSGoods",
         R"({"items":[{"supplier_id":"4203","name":"x"}]})", "400"},
        {"a change of goods not held", "/api/updatePSSGoods", R"({"items":[{"id":"8999","spec":"x"}]})",
         "404"},
        {"a flag on goods not held", "/api/offPSSGoods", R"({"items":[{"id":"8101"},{"id":"8999"}]})", "404"},
        {"deleting goods not held", "/api/deletePSSGoods", R"({"items":[{"id":"8103"},{"id":"8999"}]})",
         "404"},
        {"deleting goods on the shelf", "/api/deletePSSGoods", R"({"items":[{"id":"8103"},{"id":"8101"}]})",
         "409"},
    };
    for (const Case& c : cases) {
        FakeService fake;
        // An empty filter selects the whole table, so the comparison below also catches a change
        // to goods the request didn't name.
        const auto before = fake.RecordStore().Query(kPssGoodsRecords, {});
        const auto answer = Ask(fake, c.path, c.json);
        EXPECT_EQ(answer->GetChildValue("code"), c.code) << c.name << ": " << answer->ToJson();
        EXPECT_FALSE(answer->GetChildValue("msg").empty()) << c.name;
        EXPECT_EQ(fake.RecordStore().Query(kPssGoodsRecords, {}), before) << c.name;
    }
}

// Returns the code instead of checking it, so the same helper serves steps that should succeed and
// steps that should be refused. The id goes into the JSON unescaped and has to be plain text such
// as "8201".
std::string Stepped(FakeService& fake, const std::string& path, const std::string& id)
{
    return Ask(fake, path, R"({"items":[{"id":")" + id + R"("}]})")->GetChildValue("code");
}

// The field of the goods' row as 库存管理's location tab lists it; "(none)" when it lists none.
std::string ListedStock(FakeService& fake, const std::string& number, const char* field)
{
    const auto listed =
        Ask(fake, "/api/v1/pss/lc/stock/query", R"({"number":")" + number + R"(","offset":"0","rows":"40"})");
    const CAPPParamItem* row = RowOf(*listed, "number", number);
    return row != nullptr ? row->GetChildValue(field) : "(none)";
}

// A sales order of the row's goods, saved, submitted and approved; its id.
std::string ApprovedSale(FakeService& fake, const std::string& row, const std::string& quantity)
{
    // The checks here are EXPECT and not ASSERT, because gtest's fatal assertions can't be used in
    // a function that returns a value. Approval doesn't look at the stock: an order for 31 of a
    // row holding 30 gets through here and is refused at stock-out.
    const auto saved =
        Ask(fake, "/api/insertPSSSOrder",
            R"({"items":[{"customer_id":"3001","warehouse_id":"301","PSS_S_ORDER_GOODS_LIST":[)"
            R"({"pss_goods_stock_id":")" +
                row + R"(","number":"SL-3010","quantity":")" + quantity + R"(","s_price":"6"}]}]})");
    EXPECT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const std::string id = saved->FindChild("items")->children.front()->GetChildValue("id");
    EXPECT_EQ(Stepped(fake, "/api/submitPSSSOrder", id), "0");
    EXPECT_EQ(Stepped(fake, "/api/approvePSSSOrder", id), "0");
    return id;
}

// The row's stock runs through the test as none, 40 bought in, 30 after the count, still 30 after
// a refused sale of 31, and 0 after a sale of 30.
TEST(FakeServicePssGoodsChain, GoodsEnteredAreBoughtIntoTheStockPagesRowCountedAndSoldNoFurtherThanTheCount)
{
    FakeService fake;
    ASSERT_EQ(Ask(fake, "/api/insertPSSGoods",
                  U8(u8R"({"items":[{"supplier_id":"4203","supplier_name":"上海申联物流有限公司",)"
                     u8R"("number":"SL-3010","name":"挂面 龙须 1kg","unit":"包"}]})"))
                  ->GetChildValue("code"),
              "0");
    // Entering goods makes no stock row; the purchase's stock-in does.
    EXPECT_EQ(ListedStock(fake, "SL-3010", "stock"), "(none)");
    const auto bought =
        Ask(fake, "/api/insertPSSPOrder",
            U8(u8R"({"items":[{"supplier_id":"4203","supplier_name":"上海申联物流有限公司",)"
               u8R"("warehouse_id":"301","warehouse_name":"萧山一号仓","PSS_P_ORDER_GOODS_LIST":[)"
               u8R"({"number":"SL-3010","name":"挂面 龙须 1kg","p_quantity":"40","quantity":"40",)"
               u8R"("lc":"C-03-02","batch":"B20261219"}]}]})"));
    ASSERT_EQ(bought->GetChildValue("code"), "0") << bought->ToJson();
    const std::string purchase = bought->FindChild("items")->children.front()->GetChildValue("id");
    // Not approved, it is not stocked in.
    EXPECT_EQ(Stepped(fake, "/api/inPSSPOrder", purchase), "409");
    ASSERT_EQ(Stepped(fake, "/api/submitPSSPOrder", purchase), "0");
    ASSERT_EQ(Stepped(fake, "/api/approvePSSPOrder", purchase), "0");
    // A step is accepted from its own starting state, so approving an approved order again is a
    // conflict.
    EXPECT_EQ(Stepped(fake, "/api/approvePSSPOrder", purchase), "409");
    ASSERT_EQ(Stepped(fake, "/api/inPSSPOrder", purchase), "0");
    EXPECT_EQ(ListedStock(fake, "SL-3010", "stock"), "40");
    EXPECT_EQ(ListedStock(fake, "SL-3010", "lc"), "C-03-02");
    EXPECT_EQ(ListedStock(fake, "SL-3010", "name"), U8(u8"挂面 龙须 1kg"));
    // The count and both sales name this row by its id, so it is read while the row still has
    // stock and is listed.
    const std::string row = ListedStock(fake, "SL-3010", "id");

    // 盘点 finds 30: the row holds 30 and the count is kept with what it found and what it changed.
    const auto counted =
        Ask(fake, "/api/v1/pss/modify",
            R"({"items":[{"pss_goods_stock_id":")" + row + R"(","new_stock":"30","m_remark":"A"}]})");
    ASSERT_EQ(counted->GetChildValue("code"), "0") << counted->ToJson();
    const std::string record = counted->FindChild("items")->children.front()->GetChildValue("id");
    EXPECT_EQ(record, "96501");
    const auto kept = fake.RecordStore().Find(kPssModifyRecords, record);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->at("pss_goods_stock_id"), row);
    EXPECT_EQ(kept->at("old_stock"), "40");
    EXPECT_EQ(kept->at("new_stock"), "30");
    EXPECT_EQ(ListedStock(fake, "SL-3010", "stock"), "30");
    // Nothing of this row is on hold, so what may leave is the whole counted stock.
    EXPECT_EQ(ListedStock(fake, "SL-3010", "valid_stock"), "30");
    // The count's list shows it first, with the goods and place it counted, by goods code and
    // page by page.
    const auto counts =
        Ask(fake, "/api/v1/pss/modify/query", R"({"number":"SL-3010","offset":"0","rows":"20"})");
    ASSERT_EQ(counts->GetChildValue("total"), "1") << counts->ToJson();
    const CAPPParamItem* listed = counts->FindChild("items")->children.front().get();
    EXPECT_EQ(listed->GetChildValue("id"), record);
    // In this list the stock field is the quantity before the count, stored as old_stock, and not
    // the row's present 30.
    EXPECT_EQ(listed->GetChildValue("stock"), "40");
    EXPECT_EQ(listed->GetChildValue("new_stock"), "30");
    EXPECT_EQ(listed->GetChildValue("name"), U8(u8"挂面 龙须 1kg"));
    EXPECT_EQ(listed->GetChildValue("warehouse_location_code"), "C-03-02");
    EXPECT_EQ(listed->GetChildValue("batch"), "B20261219");
    EXPECT_FALSE(listed->GetChildValue("op_time").empty());
    const auto second = Ask(fake, "/api/v1/pss/modify/query", R"({"offset":"1","rows":"1"})");
    EXPECT_EQ(second->GetChildValue("total"), "4") << second->ToJson();
    ASSERT_EQ(second->FindChild("items")->children.size(), 1u);
    EXPECT_EQ(second->FindChild("items")->children.front()->GetChildValue("number"), "FZ-2208");

    // 31 would leave the row below zero; 30 empties it.
    const std::string tooMany = ApprovedSale(fake, row, "31");
    const auto refused = Ask(fake, "/api/outPSSSOrder", R"({"items":[{"id":")" + tooMany + R"("}]})");
    EXPECT_EQ(refused->GetChildValue("code"), "409") << refused->ToJson();
    EXPECT_EQ(ListedStock(fake, "SL-3010", "stock"), "30");
    // The refused order is still approved but reserves nothing, so a second order can take the
    // full 30.
    const std::string all = ApprovedSale(fake, row, "30");
    ASSERT_EQ(Stepped(fake, "/api/outPSSSOrder", all), "0");
    // Read from the store because the row is kept at zero and not removed, while the location tab
    // leaves it out.
    EXPECT_EQ(fake.RecordStore().Find(kPssStockRecords, row)->at("stock"), "0");
    // An emptied row leaves the location tab; stock-taking lists it when asked for all.
    EXPECT_EQ(ListedStock(fake, "SL-3010", "stock"), "(none)");
}

TEST(FakeServicePssGoodsChain, ACountWithoutItsQuantityOrBelowZeroChangesNothing)
{
    // In the last case both quantities would be valid alone, so the refusal comes from sending two
    // items in one count.
    const struct {
        const char* name;
        const char* json;
    } cases[] = {
        {"no quantity", R"({"items":[{"pss_goods_stock_id":"95101","new_stock":""}]})"},
        {"below zero", R"({"items":[{"pss_goods_stock_id":"95101","new_stock":"-5"}]})"},
        {"two rows at once",
         R"({"items":[{"pss_goods_stock_id":"95101","new_stock":"1"},{"pss_goods_stock_id":"95101","new_stock":"2"}]})"},
    };
    for (const auto& c : cases) {
        FakeService fake;
        const auto before = fake.RecordStore().Find(kPssStockRecords, "95101");
        // A refused count must leave no record of itself either, so the records are compared along
        // with the row.
        const auto countsBefore = fake.RecordStore().Query(kPssModifyRecords, {});
        const auto answer = Ask(fake, "/api/v1/pss/modify", c.json);
        EXPECT_EQ(answer->GetChildValue("code"), "400") << c.name << ": " << answer->ToJson();
        EXPECT_FALSE(answer->GetChildValue("msg").empty()) << c.name;
        EXPECT_EQ(fake.RecordStore().Find(kPssStockRecords, "95101"), before) << c.name;
        EXPECT_EQ(fake.RecordStore().Query(kPssModifyRecords, {}), countsBefore) << c.name;
    }
}

TEST(FakeServicePssGoodsChain, EveryNewStandInStartsFromTheSampleGoods)
{
    {
        FakeService first;
        ASSERT_EQ(Ask(first, "/api/deletePSSGoods", R"({"items":[{"id":"8103"}]})")->GetChildValue("code"),
                  "0");
        // A number is enough to enter goods; supplier and name may be left out.
        ASSERT_EQ(Ask(first, "/api/insertPSSGoods", R"({"items":[{"number":"X-1"}]})")->GetChildValue("code"),
                  "0");
        EXPECT_EQ(first.RecordStore().Query(kPssGoodsRecords, {}).size(), 8u);
    }
    FakeService second;
    EXPECT_EQ(second.RecordStore().Query(kPssGoodsRecords, {}).size(), 8u);
    EXPECT_EQ(StoredRecord(second, kPssGoodsRecords, "8103")["number"], "ZT-1003");
    EXPECT_TRUE(second.RecordStore().Query(kPssGoodsRecords, {{"number", {"X-1"}}}).empty());
}

} // namespace pss_goods_chain_test
