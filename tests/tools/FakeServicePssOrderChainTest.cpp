// The purchase-sales-stock orders in the stand-in's one set of books: a purchase order is read
// back with its lines and its 入库 raises the stock rows the stock page lists (making a row for
// goods at a new location), a sales order picked from such a row takes its goods out again, each
// taking back moves the stock back (never below zero), refusals change nothing, and every new
// stand-in starts from the sample orders.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pss_order_chain_test
{

// The wire's texts are UTF-8, whatever the narrow literals of this file are compiled to.
std::string U8(const char8_t* text)
{
    // The same bytes seen as char: u8 literals have the type char8_t, which std::string doesn't
    // take directly.
    return reinterpret_cast<const char*>(text);
}

// Tells three cases apart: "(none)" for no such row, an empty text for a row without the field,
// otherwise the stored quantity. It reads the store, so a row at zero is still found though the
// stock page's lists leave it out.
std::string StockOf(FakeService& fake, const std::string& id)
{
    const auto record = fake.RecordStore().Find(kPssStockRecords, id);
    if (!record)
        return "(none)";
    const auto stock = record->find("stock");
    return stock != record->end() ? stock->second : std::string();
}

// The table is passed in because purchase and sales orders are kept apart but both hold their
// state in pss_state. In these tests 3 is an approved order and 4 a purchase that has been stocked
// in.
std::string StateOf(FakeService& fake, const StoreTable& table, const std::string& id)
{
    const auto record = fake.RecordStore().Find(table, id);
    if (!record)
        return "(none)";
    const auto state = record->find("pss_state");
    return state != record->end() ? state->second : std::string();
}

// A new purchase order of 萧山一号仓: 50 保温杯 onto row 95101's location and batch, and 12 of a
// goods at a location no row holds.
const std::string kPurchase = U8(
    u8R"({"items":[{"supplier_id":"4201","supplier_name":"浙江通途运输有限公司","warehouse_id":"301",)"
    u8R"("warehouse_name":"萧山一号仓","pss_state":"1","order_type":"purchase","PSS_P_ORDER_GOODS_LIST":[)"
    u8R"({"number":"ZT-1001","name":"不锈钢保温杯 500ml","p_quantity":"50","quantity":"50","lc":"A-01-01","batch":"B20261101"},)"
    u8R"({"number":"ZT-1009","name":"保鲜盒","unit":"只","p_quantity":"12","quantity":"12","lc":"D-09-01","batch":"B20261219"},)"
    u8R"({"number":"","p_quantity":"0"}]}]})");

// Sends the id alone and hands back the code, so a caller can expect success or a refusal. Steps
// that need more, such as a time of stock-in, build their own request.
std::string Stepped(FakeService& fake, const std::string& path, const std::string& id)
{
    return Ask(fake, path, R"({"items":[{"id":")" + id + R"("}]})")->GetChildValue("code");
}

// Saves, submits, approves and stocks in the order above; its id.
std::string StockedInPurchase(FakeService& fake)
{
    // Submit, approve and stock-in have to come in this order, since each one is refused from the
    // wrong state.
    const auto saved = Ask(fake, "/api/insertPSSPOrder", kPurchase);
    const CAPPParamItem* items = saved->FindChild("items");
    // A function that returns a value can't use ASSERT, so a failed save is recorded by hand and
    // an empty id returned. Without the check, front() below would be called on a missing or empty
    // list.
    if (saved->GetChildValue("code") != "0" || items == nullptr || items->children.empty()) {
        ADD_FAILURE() << saved->ToJson();
        return {};
    }
    const std::string id = items->children.front()->GetChildValue("id");
    EXPECT_EQ(Stepped(fake, "/api/submitPSSPOrder", id), "0");
    EXPECT_EQ(Stepped(fake, "/api/approvePSSPOrder", id), "0");
    // The time is given so that the tests can compare it exactly in the order and in the stock
    // row.
    const auto in =
        Ask(fake, "/api/inPSSPOrder",
            R"({"items":[{"id":")" + id + R"(","in_time":"2026-12-19 09:30:00","department_id":"7"}]})");
    EXPECT_EQ(in->GetChildValue("code"), "0") << in->ToJson();
    return id;
}

// Follows one purchase through stock-in, taking back and a second stock-in, checking after each
// how the existing row 95101 and the newly made row move.
TEST(FakeServicePssOrderChain, APurchaseOrderReadsBackWithItsLinesAndItsStockInRaisesTheRowsTheStockPageLists)
{
    FakeService fake;
    const std::string id = StockedInPurchase(fake);
    ASSERT_EQ(id, "6301");
    const auto read = Ask(fake, "/api/queryPSSPOrder", R"({"id":"6301"})");
    const CAPPParamItem* order = RowOf(*read, id);
    ASSERT_NE(order, nullptr) << read->ToJson();
    EXPECT_EQ(order->GetChildValue("order_number"), "CG2612190001");
    // The order was sent with state 1; the three steps have moved it on to 4.
    EXPECT_EQ(order->GetChildValue("pss_state"), "4");
    EXPECT_EQ(order->GetChildValue("in_time"), "2026-12-19 09:30:00");
    const CAPPParamItem* lines = order->FindChild("PSS_P_ORDER_GOODS_LIST");
    ASSERT_NE(lines, nullptr);
    // The blank line is no line of the order.
    ASSERT_EQ(lines->children.size(), 2u);
    EXPECT_EQ(lines->children[0]->GetChildValue("pss_goods_stock_id"), "95101");
    const std::string made = lines->children[1]->GetChildValue("pss_goods_stock_id");
    // The sample row held 360, and 360 + 50 = 410.
    EXPECT_EQ(StockOf(fake, "95101"), "410");
    EXPECT_EQ(StockOf(fake, made), "12");
    // Asked without a filter, as the page does on opening; the row limit of 40 leaves room for the
    // samples and the new row.
    const auto listed = Ask(fake, "/api/v1/pss/lc/stock/query", R"({"offset":"0","rows":"40"})");
    const CAPPParamItem* row = RowOf(*listed, made);
    ASSERT_NE(row, nullptr) << listed->ToJson();
    // The new row draws on three sources: goods, location and batch from the line, warehouse and
    // supplier names from the order's head, and in_time from the stock-in request.
    for (const auto& [field, value] :
         std::vector<std::pair<const char*, std::string>>{{"number", "ZT-1009"},
                                                          {"lc", "D-09-01"},
                                                          {"batch", "B20261219"},
                                                          {"warehouse_name", U8(u8"萧山一号仓")},
                                                          {"supplier_name", U8(u8"浙江通途运输有限公司")},
                                                          {"stock", "12"},
                                                          {"valid_stock", "12"},
                                                          {"in_time", "2026-12-19 09:30:00"}})
        EXPECT_EQ(row->GetChildValue(field), value) << field;
    const auto stocked = Ask(fake, "/api/v1/pss/in/list/query", R"({"number":"ZT-1009"})");
    ASSERT_NE(RowOf(*stocked, "order_number", "CG2612190001"), nullptr) << stocked->ToJson();

    ASSERT_EQ(Stepped(fake, "/api/uninPSSPOrder", id), "0");
    // Back to approved and not to draft, so the order can be stocked in again below without
    // another approval.
    EXPECT_EQ(StateOf(fake, kPssPurchaseOrderRecords, id), "3");
    EXPECT_EQ(StockOf(fake, "95101"), "360");
    // 12 - 12 = 0. The row stays in the store at zero, otherwise this would read "(none)".
    EXPECT_EQ(StockOf(fake, made), "0");
    // In again, into the same rows.
    ASSERT_EQ(Stepped(fake, "/api/inPSSPOrder", id), "0");
    EXPECT_EQ(StockOf(fake, made), "12");
    // A second stock-in must refill the emptied row. If it looked for a row with stock left, it
    // would make another one and this would count 2.
    EXPECT_EQ(fake.RecordStore().Query(kPssStockRecords, {{"number", {"ZT-1009"}}}).size(), 1u);
}

// A purchase and a sale share one row, so whether the purchase can be taken back depends on
// whether the sale still holds its goods.
TEST(FakeServicePssOrderChain,
     ASalesOrderTakesTheGoodsAPurchaseBroughtInAndThePurchaseCannotBeTakenBackBelowZero)
{
    FakeService fake;
    const std::string purchase = StockedInPurchase(fake);
    // The purchase made the one row of ZT-1009, so the first match is the right one.
    const std::string row =
        fake.RecordStore().Query(kPssStockRecords, {{"number", {"ZT-1009"}}}).front().at("id");
    const auto saved =
        Ask(fake, "/api/insertPSSSOrder",
            R"({"items":[{"customer_id":"3001","warehouse_id":"301","PSS_S_ORDER_GOODS_LIST":[)"
            R"({"pss_goods_stock_id":")" +
                row + R"(","number":"ZT-1009","quantity":"5","s_price":"9.90"}]}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const std::string sale = saved->FindChild("items")->children.front()->GetChildValue("id");
    EXPECT_EQ(saved->FindChild("items")->children.front()->GetChildValue("order_number"), "XS2612190001");
    // The request sent neither an order type nor a number; both are filled in on saving.
    EXPECT_EQ(saved->FindChild("items")->children.front()->GetChildValue("order_type"), "sales");
    ASSERT_EQ(Stepped(fake, "/api/submitPSSSOrder", sale), "0");
    ASSERT_EQ(Stepped(fake, "/api/approvePSSSOrder", sale), "0");
    ASSERT_EQ(Stepped(fake, "/api/outPSSSOrder", sale), "0");
    // 12 - 5 = 7.
    EXPECT_EQ(StockOf(fake, row), "7");
    const auto shipped = Ask(fake, "/api/v1/pss/out/list/query", R"({"number":"ZT-1009"})");
    const CAPPParamItem* line = RowOf(*shipped, "order_number", "XS2612190001");
    ASSERT_NE(line, nullptr) << shipped->ToJson();
    EXPECT_EQ(line->GetChildValue("quantity"), "5");

    // 12 came in, 5 went out: taking the 12 back would leave the row below zero.
    const auto refused = Ask(fake, "/api/uninPSSPOrder", R"({"items":[{"id":")" + purchase + R"("}]})");
    EXPECT_EQ(refused->GetChildValue("code"), "409") << refused->ToJson();
    // The message has to name the goods that blocks the step, because the order has two lines and
    // the other could have been taken back.
    EXPECT_NE(refused->GetChildValue("msg").find("ZT-1009"), std::string::npos);
    EXPECT_EQ(StateOf(fake, kPssPurchaseOrderRecords, purchase), "4");
    EXPECT_EQ(StockOf(fake, row), "7");
    // This line alone would have gone through, 410 - 50 = 360. That it still reads 410 shows the
    // whole order is checked before any row is moved.
    EXPECT_EQ(StockOf(fake, "95101"), "410");
    // The sale taken back, the purchase may be too.
    ASSERT_EQ(Stepped(fake, "/api/unoutPSSSOrder", sale), "0");
    // 7 + 5 = 12, just enough for the purchase's 12 to leave again.
    EXPECT_EQ(StockOf(fake, row), "12");
    ASSERT_EQ(Stepped(fake, "/api/uninPSSPOrder", purchase), "0");
    EXPECT_EQ(StockOf(fake, row), "0");
}

// The total of one goods as 库存管理's 总库存 lists it; "(none)" when it lists no such row.
std::string TotalOf(FakeService& fake, const std::string& number)
{
    // The total goes by goods number and has no row id, so the match is on the number over the
    // unfiltered list.
    const auto totals = Ask(fake, "/api/v1/pss/stock/query", R"({"offset":"0","rows":"40"})");
    const CAPPParamItem* row = RowOf(*totals, "number", number);
    return row != nullptr ? row->GetChildValue("stock") : "(none)";
}

// Checks that the picker, the location rows and the totals all read the same stored rows, and that
// the warehouse's own stock table stays out of it.
TEST(FakeServicePssOrderChain, TheSalesPickerOffersTheRowsTheStockPageTotalsAndAStockOutLowersTheRowPicked)
{
    FakeService fake;
    // The picker of a sale from 萧山一号仓 asks for what may leave.
    const auto offered =
        Ask(fake, "/api/v1/pss/lc/stock/query",
            R"({"warehouse_id":"301","rz_query_type":"valid_stock","offset":"0","rows":"200"})");
    const CAPPParamItem* items = offered->FindChild("items");
    ASSERT_NE(items, nullptr) << offered->ToJson();
    std::vector<std::string> ids;
    for (const auto& item : items->children) {
        ids.push_back(item->GetChildValue("id"));
        // Every row offered is one the stock page keeps, none a warehouse row.
        EXPECT_TRUE(fake.RecordStore().Find(kPssStockRecords, ids.back()).has_value()) << ids.back();
    }
    // The held rows (95103, 95106, 95115) and the emptied one (95111) are not offered.
    EXPECT_EQ(ids, (std::vector<std::string>{"95101", "95102", "95104", "95105", "95107", "95108", "95109",
                                             "95110", "95112", "95113", "95114", "95116", "95117"}));
    const CAPPParamItem* yarn = RowOf(*offered, "95114");
    ASSERT_NE(yarn, nullptr);
    for (const auto& [field, value] : std::vector<std::pair<const char*, std::string>>{
             {"number", "SP-1003"}, {"lc", "B-02-07"}, {"batch", "B2612-02"}, {"valid_stock", "12"}})
        EXPECT_EQ(yarn->GetChildValue(field), value) << field;
    // The yarn's 38 over five rows.
    ASSERT_EQ(TotalOf(fake, "SP-1003"), "38");
    // The warehouse's stock is a separate table that may hold the same goods. The whole of it is
    // kept here and compared after the stock-out and again at the end.
    const auto warehouseBefore = fake.RecordStore().Query(kStockRecords, {});

    // A sale of the whole row, as the picker hands it over.
    const auto saved = Ask(fake, "/api/insertPSSSOrder",
                           R"({"items":[{"customer_id":"3001","warehouse_id":"301","pss_state":"1",)"
                           R"("PSS_S_ORDER_GOODS_LIST":[{"pss_goods_stock_id":"95114","number":"SP-1003",)"
                           R"("quantity":"12","lc":"B-02-07","batch":"B2612-02","s_price":"12.5"}]}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const std::string sale = saved->FindChild("items")->children.front()->GetChildValue("id");
    ASSERT_EQ(Stepped(fake, "/api/submitPSSSOrder", sale), "0");
    ASSERT_EQ(Stepped(fake, "/api/approvePSSSOrder", sale), "0");
    ASSERT_EQ(Stepped(fake, "/api/outPSSSOrder", sale), "0");
    EXPECT_EQ(StockOf(fake, "95114"), "0");
    // Both quantities have to fall together: the picker goes by valid_stock, and a row with that
    // left at 12 would be offered again.
    EXPECT_EQ(fake.RecordStore().Find(kPssStockRecords, "95114")->at("valid_stock"), "0");
    // 38 - 12 = 26, the stock of the goods' other rows.
    EXPECT_EQ(TotalOf(fake, "SP-1003"), "26");
    // The emptied row is offered no more; the warehouse's rows did not move.
    const auto after =
        Ask(fake, "/api/v1/pss/lc/stock/query",
            R"({"warehouse_id":"301","rz_query_type":"valid_stock","offset":"0","rows":"200"})");
    EXPECT_EQ(RowOf(*after, "95114"), nullptr);
    EXPECT_EQ(fake.RecordStore().Query(kStockRecords, {}), warehouseBefore);

    // 取消出库 gives the row its 12 back.
    ASSERT_EQ(Stepped(fake, "/api/unoutPSSSOrder", sale), "0");
    EXPECT_EQ(StockOf(fake, "95114"), "12");
    EXPECT_EQ(TotalOf(fake, "SP-1003"), "38");
    // A sample sale stocks out from the row its line names: 5 of the filament's 9 at A-02-05.
    ASSERT_EQ(Stepped(fake, "/api/outPSSSOrder", "8202"), "0");
    EXPECT_EQ(StockOf(fake, "95116"), "4");
    EXPECT_EQ(fake.RecordStore().Query(kStockRecords, {}), warehouseBefore);
}

// Covers the three kinds of refusal: 400 for a request that lacks something, 404 for an id not
// held, 409 for a step the order's state doesn't allow.
TEST(FakeServicePssOrderChain, RefusalsOfEveryKindChangeNothing)
{
    struct Case {
        const char* name;
        const char* path;
        const char* json;
        const char* code;
    };
    // In a request with two orders, the one that draws the refusal comes second. Order 8202 alone
    // would stock out and lower 95116 from 9 to 4; sent together with the unapproved 8201 it must
    // leave the row at 9.
    const Case cases[] = {
        {"update of an unknown order", "/api/updatePSSPOrder", R"({"items":[{"id":"6999","remark":"x"}]})",
         "404"},
        {"stock-in of an unknown order", "/api/inPSSPOrder", R"({"items":[{"id":"6202"},{"id":"6999"}]})",
         "404"},
        {"approval of an unknown order", "/api/approvePSSSOrder", R"({"items":[{"id":"8999"}]})", "404"},
        {"delete of an unknown line", "/api/deletePSSPOrderGoodsList", R"({"items":[{"id":"62999"}]})",
         "404"},
        {"stock-out of a line naming no row", "/api/outPSSSOrder", R"({"items":[{"id":"8209"}]})", "400"},
        {"a sales line naming an unknown row", "/api/outPSSSOrder", R"({"items":[{"id":"8210"}]})", "404"},
        {"a sales line naming a warehouse row", "/api/outPSSSOrder", R"({"items":[{"id":"8211"}]})", "404"},
        {"stock-in of a draft", "/api/inPSSPOrder", R"({"items":[{"id":"6202"},{"id":"6201"}]})", "409"},
        {"stock-in of a stocked-in order", "/api/inPSSPOrder", R"({"items":[{"id":"6204"}]})", "409"},
        {"taking back a stock-in never made", "/api/uninPSSPOrder", R"({"items":[{"id":"6202"}]})", "409"},
        {"approval of a draft", "/api/approvePSSPOrder", R"({"items":[{"id":"6201"}]})", "409"},
        {"update of a stocked-in order", "/api/updatePSSPOrder", R"({"items":[{"id":"6204","remark":"x"}]})",
         "409"},
        {"delete of a live order", "/api/deletePSSPOrder", R"({"items":[{"id":"6207"},{"id":"6202"}]})",
         "409"},
        {"stock-out of an unapproved order", "/api/outPSSSOrder",
         R"({"items":[{"id":"8202"},{"id":"8201"}]})", "409"},
    };
    for (const Case& c : cases) {
        FakeService fake;
        // Approved sales orders whose lines name no row, one the books do not hold, or a warehouse row.
        for (const auto& [id, line] : std::vector<std::pair<const char*, const char*>>{
                 {"8209", R"({"id":"82091","number":"ZT-1001","quantity":"1"})"},
                 {"8210", R"({"id":"82101","pss_goods_stock_id":"99999","number":"ZT-1001","quantity":"1"})"},
                 {"8211",
                  R"({"id":"82111","pss_goods_stock_id":"8103","number":"SP-1003","quantity":"1"})"}}) {
            // State 3 gets these orders past the check for approval, so the refusal comes from the
            // line itself. The first piece is made a std::string because two char pointers can't
            // be added.
            const std::string json =
                std::string(R"({"id":")") + id +
                R"(","pss_state":"3","is_verified":"0","is_invalid":"0","PSS_S_ORDER_GOODS_LIST":[)" + line +
                "]}";
            CAPPParamItem order;
            ASSERT_NE(ParseJsonText(&order, json.c_str(), static_cast<int>(json.size())), nullptr);
            // Puts the order straight into the store, without the save and approval steps. It has
            // to happen before the tables are read below, or the added orders would show up as
            // changes.
            ASSERT_TRUE(fake.RecordStore().Adopt(kPssSalesOrderRecords, order)) << c.name;
        }
        // The lambda returns by value, so each result is a copy that a later request can't alter.
        const auto before = [&](const StoreTable& table) { return fake.RecordStore().Query(table, {}); };
        const auto purchases = before(kPssPurchaseOrderRecords);
        const auto sales = before(kPssSalesOrderRecords);
        const auto stock = before(kPssStockRecords);
        // All four tables are compared because a step can touch both an order and stock, and a
        // line naming a warehouse row must not move that row either.
        const auto warehouse = before(kStockRecords);
        const auto answer = Ask(fake, c.path, c.json);
        EXPECT_EQ(answer->GetChildValue("code"), c.code) << c.name << ": " << answer->ToJson();
        EXPECT_FALSE(answer->GetChildValue("msg").empty()) << c.name;
        EXPECT_EQ(before(kPssPurchaseOrderRecords), purchases) << c.name;
        EXPECT_EQ(before(kPssSalesOrderRecords), sales) << c.name;
        EXPECT_EQ(before(kPssStockRecords), stock) << c.name;
        EXPECT_EQ(before(kStockRecords), warehouse) << c.name;
    }
}

TEST(FakeServicePssOrderChain, EveryNewStandInStartsTheOrdersFromTheirSamples)
{
    {
        FakeService first;
        (void)StockedInPurchase(first);
        // Invalidated first, since deleting an order that is still live is refused, as the
        // purchase case above shows.
        ASSERT_EQ(Stepped(first, "/api/invalidPSSSOrder", "8201"), "0");
        ASSERT_EQ(Stepped(first, "/api/deletePSSSOrder", "8201"), "0");
    }
    FakeService second;
    EXPECT_EQ(second.RecordStore().Query(kPssPurchaseOrderRecords, {}).size(), 7u);
    EXPECT_EQ(second.RecordStore().Query(kPssSalesOrderRecords, {}).size(), 8u);
    EXPECT_EQ(StateOf(second, kPssSalesOrderRecords, "8201"), "1");
    EXPECT_EQ(StockOf(second, "95101"), "360");
    // Read through the page's query and not from the store, to show that a sample order also comes
    // back with its lines.
    const auto read = Ask(second, "/api/queryPSSSOrder", R"({"id":"8202"})");
    const CAPPParamItem* order = RowOf(*read, "8202");
    ASSERT_NE(order, nullptr);
    ASSERT_NE(order->FindChild("PSS_S_ORDER_GOODS_LIST"), nullptr);
    EXPECT_EQ(order->FindChild("PSS_S_ORDER_GOODS_LIST")->children.size(), 1u);
}

} // namespace pss_order_chain_test
