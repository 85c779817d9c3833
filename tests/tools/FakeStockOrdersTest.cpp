// The stand-in's stock-in and stock-out orders are one set of books with the stock: a saved order
// reads back with its goods lines, 入库 raises the row of each line's location and batch, 出库
// lowers it and is refused below zero, 进出库费 lists and verifies the same orders, and each step
// is refused out of its order, leaving the orders and the stock as they were.

#include "src/params/ParamItem.h"
#include "tests/support/FakeImportRecords.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"
#include "tests/tools/ChainReplies.h"
#include "tests/tools/CottonYarnStock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace
{

using chain_replies::U8;

// The stock of the cotton yarn at a location of the demo's warehouse, summed over its batches.
std::string StockAt(FakeService& fake, const std::string& location)
{
    const std::vector<FakeRecordStore::Record> rows = fake.RecordStore().Query(
        kStockRecords,
        {{"number", {"SP-1003"}}, {"warehouse_id", {"301"}}, {"warehouse_location_code", {location}}});
    long long total = 0;
    for (const auto& row : rows)
        total += std::atoll(row.at("stock").c_str());
    return std::to_string(total);
}

// A new order of the customer in the demo's warehouse with one line of the cotton yarn.
std::string SaveDraftOrder(FakeService& fake, const std::string& kind, const std::string& line)
{
    const auto reply =
        Ask(fake, "/api/v1/wms/" + kind + "/insert",
            R"({"items":[{"id":"","customer_id":"3001","warehouse_id":"301","wms_order_state":"draft",)"
            R"("WMS_ORDER_GOODS_LIST":[)" +
                line + "]}]}");
    EXPECT_EQ(reply->GetChildValue("code"), "0") << reply->ToJson();
    const CAPPParamItem* items = reply->FindChild("items");
    return items != nullptr && !items->children.empty() ? items->children.front()->GetChildValue("id") : "";
}

const char* const kInLine = R"({"number":"SP-1003","name":"棉纱 32S","quantity":"50","batch":"B2612-03",)"
                            R"("warehouse_location_code":"B-02-08"})";

TEST(FakeStockOrders, ASavedOrderReadsBackWithItsLinesAndStaysInTheList)
{
    FakeService fake;
    const std::string id = SaveDraftOrder(fake, "in", kInLine);
    const auto order = Ask(fake, "/api/v1/wms/in/query", R"({"id":")" + id + R"("})");
    const CAPPParamItem* found = order->FindChild("items");
    ASSERT_TRUE(found != nullptr && found->children.size() == 1) << order->ToJson();
    const std::string number = found->children.front()->GetChildValue("note_number");
    EXPECT_EQ(number.rfind("RK", 0), 0u) << number;
    EXPECT_EQ(found->children.front()->GetChildValue("wms_order_state"), "waiting");
    // The list's query by its number finds it; the goods lines read back by the order's id.
    const auto listed =
        Ask(fake, "/api/v1/wms/in/query", R"({"order_type":"in","note_number":")" + number + R"("})");
    EXPECT_EQ(listed->GetChildValue("total"), "1") << listed->ToJson();
    const auto lines = Ask(fake, "/api/v1/wms/in/list/query", R"({"wms_order_id":")" + id + R"("})");
    const CAPPParamItem* rows = lines->FindChild("items");
    ASSERT_TRUE(rows != nullptr && rows->children.size() == 1) << lines->ToJson();
    const CAPPParamItem& line = *rows->children.front();
    for (const auto& [field, value] :
         std::vector<std::pair<std::string, std::string>>{{"number", "SP-1003"},
                                                          {"quantity", "50"},
                                                          {"batch", "B2612-03"},
                                                          {"warehouse_location_code", "B-02-08"},
                                                          {"wms_order_id", id}})
        EXPECT_EQ(line.GetChildValue(field), value) << field;
    // A change saved with the line's id changes that line instead of adding one.
    const std::string lineId = line.GetChildValue("id");
    (void)Ask(fake, "/api/v1/wms/in/update",
              R"({"items":[{"id":")" + id + R"(","remark":"周三到货","WMS_ORDER_GOODS_LIST":[{"id":")" +
                  lineId + R"(","number":"SP-1003","quantity":"60","batch":"B2612-03"}]}]})");
    const auto changed = Ask(fake, "/api/v1/wms/in/list/query", R"({"wms_order_id":")" + id + R"("})");
    ASSERT_EQ(changed->FindChild("items")->children.size(), 1u) << changed->ToJson();
    EXPECT_EQ(changed->FindChild("items")->children.front()->GetChildValue("quantity"), "60");
}

TEST(FakeStockOrders, StockInRaisesAndStockOutLowersTheRowOfTheLocationAndBatch)
{
    FakeService fake;
    EXPECT_EQ(ListedTotal(fake), "30");
    const std::string in = SaveDraftOrder(fake, "in", kInLine);
    const auto done =
        Ask(fake, "/api/v1/wms/in/in",
            R"({"items":[{"id":")" + in + R"(","in_time":"2026-12-30 08:15:00","department_id":"7"}]})");
    ASSERT_EQ(done->GetChildValue("code"), "0") << done->ToJson();
    const CAPPParamItem& order = *done->FindChild("items")->children.front();
    EXPECT_EQ(order.GetChildValue("wms_order_state"), "done");
    EXPECT_EQ(order.GetChildValue("op_time"), "2026-12-30 08:15:00");
    EXPECT_EQ(StockAt(fake, "B-02-08"), "50");
    EXPECT_EQ(ListedTotal(fake), "80");
    // The new row is offered to a stock-out of the customer, with its batch and location.
    const auto offered =
        Ask(fake, "/api/queryWMSLocationStock",
            R"({"rz_query_type":"valid_stock","warehouse_id":"301","customer_id":"3001","strict":"1"})");
    std::string rowId;
    for (const auto& row : offered->FindChild("items")->children)
        if (row->GetChildValue("warehouse_location_code") == "B-02-08" &&
            row->GetChildValue("batch") == "B2612-03")
            rowId = row->GetChildValue("id");
    ASSERT_FALSE(rowId.empty()) << offered->ToJson();

    const std::string out = SaveDraftOrder(
        fake, "out", R"({"number":"SP-1003","quantity":"4","wms_goods_stock_id":")" + rowId + R"("})");
    const auto shipped = Ask(fake, "/api/v1/wms/out/out",
                             R"({"items":[{"id":")" + out + R"(","out_time":"2026-12-30 16:40:00"}]})");
    ASSERT_EQ(shipped->GetChildValue("code"), "0") << shipped->ToJson();
    EXPECT_EQ(shipped->FindChild("items")->children.front()->GetChildValue("op_time"), "2026-12-30 16:40:00");
    EXPECT_EQ(StockAt(fake, "B-02-08"), "46");
    EXPECT_EQ(ListedTotal(fake), "76");

    // Undoing each takes back exactly what it moved.
    ASSERT_EQ(
        Ask(fake, "/api/v1/wms/out/unout", R"({"items":[{"id":")" + out + R"("}]})")->GetChildValue("code"),
        "0");
    EXPECT_EQ(StockAt(fake, "B-02-08"), "50");
    ASSERT_EQ(
        Ask(fake, "/api/v1/wms/in/unin", R"({"items":[{"id":")" + in + R"("}]})")->GetChildValue("code"),
        "0");
    EXPECT_EQ(StockAt(fake, "B-02-08"), "0");
    EXPECT_EQ(ListedTotal(fake), "30");
}

// What the location rows of a goods add up to, as the query with these fields lists them.
long long LocationRowsAddUp(FakeService& fake, const std::string& fields, std::string* held)
{
    const auto reply =
        Ask(fake, "/api/queryWMSLocationStock",
            R"({"warehouse_id":"301","number":"SP-1003","offset":"0","rows":"100")" + fields + "}");
    long long total = 0;
    if (const CAPPParamItem* items = reply->FindChild("items"))
        for (const auto& row : items->children) {
            total += std::atoll(row->GetChildValue("stock").c_str());
            if (held != nullptr && row->GetChildValue("is_hold") == "1")
                *held += row->GetChildValue("warehouse_location_code") + " ";
        }
    return total;
}

TEST(FakeStockOrders, TheLocationRowsOfAGoodsAddUpToItsTotalAndThoseOfferedLeaveOutOnlyItsHeldStock)
{
    FakeService fake;
    const std::string in = SaveDraftOrder(fake, "in", kInLine);
    ASSERT_EQ(Ask(fake, "/api/v1/wms/in/in",
                  R"({"items":[{"id":")" + in + R"(","in_time":"2026-12-30 08:15:00"}]})")
                  ->GetChildValue("code"),
              "0");
    const auto totals = Ask(fake, "/api/queryWMSStock", R"({"warehouse_id":"301","number":"SP-1003"})");
    ASSERT_EQ(totals->FindChild("items")->children.size(), 1u) << totals->ToJson();
    const CAPPParamItem& total = *totals->FindChild("items")->children.front();
    EXPECT_EQ(total.GetChildValue("stock"), "80");
    EXPECT_EQ(total.GetChildValue("hold_stock"), "7");
    // 库位库存 lists every row of the goods, the held one included: they add up to 总库存.
    std::string heldAt;
    EXPECT_EQ(LocationRowsAddUp(fake, "", &heldAt), 80);
    EXPECT_EQ(heldAt, "C-05-02 ");
    // A stock-out is offered the rows it may take: all but the held stock the total names.
    EXPECT_EQ(LocationRowsAddUp(fake, R"(,"rz_query_type":"valid_stock","customer_id":"3001")", nullptr), 73);
}

// The ids 进出库费 lists for the demo's warehouse in the settlement period (none: every day).
std::vector<std::string> FeePageIds(FakeService& fake, const std::string& start, const std::string& stop)
{
    const auto reply = Ask(fake, "/api/v1/wms/order/fee/query",
                           R"({"rz_start_date":")" + start + R"(","rz_stop_date":")" + stop +
                               R"(","warehouse_id":"301","offset":"0","rows":"100"})");
    std::vector<std::string> ids;
    if (const CAPPParamItem* items = reply->FindChild("items"))
        for (const auto& row : items->children)
            ids.push_back(row->GetChildValue("id"));
    return ids;
}

bool Lists(const std::vector<std::string>& ids, const std::string& id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// 进出库费 reads the stock orders themselves: an order shows once its goods went in, in the period
// of the day they did, and its 审核 there is what 进出库单核销 reads of the same order.
TEST(FakeStockOrders, AnOrderStockedInShowsOnTheFeePageWhoseVerificationTheWriteOffListReads)
{
    FakeService fake;
    const std::string in = SaveDraftOrder(fake, "in", kInLine);
    EXPECT_FALSE(Lists(FeePageIds(fake, "", ""), in)) << "listed before its goods went in";
    ASSERT_EQ(Ask(fake, "/api/v1/wms/in/in",
                  R"({"items":[{"id":")" + in + R"(","in_time":"2026-12-30 08:15:00"}]})")
                  ->GetChildValue("code"),
              "0");
    const std::vector<std::string> listed = FeePageIds(fake, "2026-12-01", "2026-12-31");
    EXPECT_TRUE(Lists(listed, in));
    // Beside the warehouse's sample orders done in the month, stock-in and stock-out alike.
    EXPECT_EQ(listed.size(), 13u + 13u + 1u);
    EXPECT_TRUE(Lists(listed, "72016"));
    EXPECT_FALSE(Lists(FeePageIds(fake, "2026-12-01", "2026-12-29"), in))
        << "listed before the day its goods went in";

    const auto verified = Ask(fake, "/api/v1/wms/order/verify", R"({"items":[{"id":")" + in + R"("}]})");
    ASSERT_EQ(verified->GetChildValue("code"), "0") << verified->ToJson();
    const auto read =
        Ask(fake, "/api/v1/wms/order/query", R"({"rz_query_type":"fee|finance","id":")" + in + R"("})");
    const CAPPParamItem* order = RowOf(*read, in);
    ASSERT_NE(order, nullptr) << read->ToJson();
    EXPECT_EQ(order->GetChildValue("is_verified"), "1");
    EXPECT_EQ(order->GetChildValue("order_type"), "in");
    EXPECT_EQ(order->GetChildValue("number"),
              fake.RecordStore().Find(kStockInOrderRecords, in)->at("note_number"));
}

// A refused step leaves the orders and the stock as they were.
struct RefusedStep {
    const char* name;
    const char* path;
    const char* order; // "in" or "out": which of the day's orders the step names, "none" an unknown one
    const char* code;
    const char8_t* message;
};

const RefusedStep kRefusedSteps[] = {
    {"stock-in of an order already in", "/api/v1/wms/in/in", "in", "409", u8"当前状态不能进行该操作"},
    {"batch stock-in of an order already in", "/api/v1/wms/batch/in", "in", "409",
     u8"当前状态不能进行该操作"},
    {"stock-out of an order already out", "/api/v1/wms/out/out", "out", "409", u8"当前状态不能进行该操作"},
    {"stock-in of an order the service does not hold", "/api/v1/wms/in/in", "none", "404", u8"不存在"},
    {"undoing a stock-in that stock-out has emptied", "/api/v1/wms/in/unin", "in", "1",
     u8"已有出库，不能取消入库"},
};

TEST(FakeStockOrders, AStepOutOfOrderIsRefusedAndMovesNothing)
{
    for (const RefusedStep& c : kRefusedSteps) {
        SCOPED_TRACE(c.name);
        FakeService fake;
        const std::string in = SaveDraftOrder(fake, "in", kInLine);
        ASSERT_EQ(
            Ask(fake, "/api/v1/wms/in/in", R"({"items":[{"id":")" + in + R"("}]})")->GetChildValue("code"),
            "0");
        const std::string out = SaveDraftOrder(fake, "out",
                                               R"({"number":"SP-1003","quantity":"50","batch":"B2612-03",)"
                                               R"("warehouse_location_code":"B-02-08"})");
        ASSERT_EQ(
            Ask(fake, "/api/v1/wms/out/out", R"({"items":[{"id":")" + out + R"("}]})")->GetChildValue("code"),
            "0");
        const std::string id = std::string(c.order) == "in"    ? in
                               : std::string(c.order) == "out" ? out
                                                               : "79999";
        const auto refused = Ask(fake, c.path, R"({"items":[{"id":")" + id + R"("}]})");
        EXPECT_EQ(refused->GetChildValue("code"), c.code) << refused->ToJson();
        EXPECT_NE(refused->GetChildValue("msg").find(U8(c.message)), std::string::npos) << refused->ToJson();
        EXPECT_EQ(StockAt(fake, "B-02-08"), "0");
        EXPECT_EQ(ListedTotal(fake), "30");
        EXPECT_EQ(fake.RecordStore().Find(kStockInOrderRecords, in)->at("wms_order_state"), "done");
        EXPECT_EQ(fake.RecordStore().Find(kStockOutOrderRecords, out)->at("wms_order_state"), "done");
    }
}

struct ShortStockOut {
    const char* name;
    const char* line; // the stock-out line
};

const ShortStockOut kShortStockOuts[] = {
    {"a chosen row short of the quantity",
     R"({"number":"SP-1003","quantity":"13","wms_goods_stock_id":"8103"})"},
    {"a batch short of the quantity", R"({"number":"SP-1003","quantity":"12","batch":"B2612-01"})"},
    // The held row's 7 do not count.
    {"goods short of the quantity", R"({"number":"SP-1003","quantity":"24"})"},
};

TEST(FakeStockOrders, AStockOutBelowZeroIsRefusedAndLeavesTheStock)
{
    for (const ShortStockOut& c : kShortStockOuts) {
        SCOPED_TRACE(c.name);
        FakeService fake;
        // Two lines: the first alone could be taken, the second cannot; neither is.
        const std::string out = SaveDraftOrder(
            fake, "out",
            std::string(R"({"number":"SP-1003","quantity":"1","wms_goods_stock_id":"8101"},)") + c.line);
        const auto refused = Ask(fake, "/api/v1/wms/out/out", R"({"items":[{"id":")" + out + R"("}]})");
        EXPECT_EQ(refused->GetChildValue("code"), "1") << refused->ToJson();
        EXPECT_NE(refused->GetChildValue("msg").find(U8(u8"库存不足")), std::string::npos)
            << refused->ToJson();
        EXPECT_EQ(ListedTotal(fake), "30");
        EXPECT_EQ(StockAt(fake, "A-01-01"), "6");
        EXPECT_EQ(fake.RecordStore().Find(kStockOutOrderRecords, out)->at("wms_order_state"), "waiting");
    }
}

// 入库单 and 出库单 list the orders of the warehouse the program names: an order of another
// warehouse stays out of the list, and shows in its own warehouse's.
TEST(FakeStockOrders, TheListsNarrowByTheWarehouseAskedFor)
{
    for (const std::string kind : {"in", "out"}) {
        SCOPED_TRACE(kind);
        FakeService fake;
        const std::string own = SaveDraftOrder(fake, kind, kInLine);
        const auto made = Ask(fake, "/api/v1/wms/" + kind + "/insert",
                              R"({"items":[{"id":"","customer_id":"3001","warehouse_id":"21",)"
                              R"("wms_order_state":"draft","WMS_ORDER_GOODS_LIST":[)" +
                                  std::string(kInLine) + "]}]}");
        ASSERT_EQ(made->GetChildValue("code"), "0") << made->ToJson();
        const std::string other = made->FindChild("items")->children.front()->GetChildValue("id");
        const auto listOf = [&](const std::string& warehouse) {
            return Ask(fake, "/api/v1/wms/" + kind + "/query",
                       R"({"warehouse_id":")" + warehouse + R"(","offset":"0","rows":"200"})");
        };
        for (const auto& [warehouse, listedId, leftOut] :
             {std::tuple{"301", own, other}, std::tuple{"21", other, own}}) {
            SCOPED_TRACE(warehouse);
            const auto listed = listOf(warehouse);
            EXPECT_NE(RowOf(*listed, listedId), nullptr) << listed->ToJson();
            EXPECT_EQ(RowOf(*listed, leftOut), nullptr) << listed->ToJson();
            for (const std::string& each : chain_replies::Listed(*listed, "warehouse_id"))
                EXPECT_EQ(each, warehouse);
        }
    }
}

// An Excel import's stock orders are the ones 入库单 and 出库单 list: numbered and waiting as a
// saved order, under the id the import's answer gave each row.
TEST(FakeStockOrders, AnImportedOrderIsListedWithTheSavedOnesAndWaits)
{
    struct Case {
        const char* import;
        const char* list;
        const char* prefix;
    };
    for (const Case& c : {Case{"/api/v1/wms/in/import", "/api/v1/wms/in/query", "RK261219"},
                          Case{"/api/v1/wms/out/import", "/api/v1/wms/out/query", "CK261219"}}) {
        SCOPED_TRACE(c.import);
        FakeService fake;
        const auto answer =
            Ask(fake, c.import,
                R"({"items":[{"iseq":"1","is_import":"1","contract_number":"HT-2612-01",)"
                R"("warehouse_id":"301","WMS_ORDER_GOODS_LIST":[{"number":"SP-1003","quantity":"3"}]}]})");
        const CAPPParamItem* row = RowOf(*answer, "iseq", "1");
        ASSERT_NE(row, nullptr) << answer->ToJson();
        EXPECT_EQ(row->GetChildValue("error_code"), "0");
        const std::string id = row->GetChildValue("id");
        const auto listed = Ask(fake, c.list, R"({"warehouse_id":"301","offset":"0","rows":"200"})");
        const CAPPParamItem* order = RowOf(*listed, "id", id);
        ASSERT_NE(order, nullptr) << listed->ToJson();
        EXPECT_EQ(order->GetChildValue("contract_number"), "HT-2612-01");
        EXPECT_EQ(order->GetChildValue("wms_order_state"), "waiting");
        EXPECT_EQ(order->GetChildValue("note_number").rfind(c.prefix, 0), 0U)
            << order->GetChildValue("note_number");
        EXPECT_EQ(order->FindChild("is_import"), nullptr);
        ASSERT_EQ(fake.Imports().Created().size(), 1U);
        EXPECT_EQ(fake.Imports().Created().front().at("id"), id);
    }
}

} // namespace
