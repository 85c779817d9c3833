// The stock page's records are the stand-in's one set of books with the stock rows: the lines
// stocked in and out are listed once the orders are, and gone once taken back; a move, a count's
// modification, an unpack and a quality change each change the rows the stock pages list; every
// refused step leaves the rows and the records as they were.

#include "src/params/ParamItem.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"
#include "tests/tools/ChainReplies.h"
#include "tests/tools/CottonYarnStock.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Record = FakeRecordStore::Record;

using chain_replies::U8;

// Reads the stock straight from the record store rather than through a list query, so a test can
// compare the books themselves with what the pages show. An id with no row gives "none", which
// makes a failed comparison readable instead of ending the test on an empty optional.
std::string StockOf(FakeService& fake, const std::string& rowId)
{
    const std::optional<Record> row = fake.RecordStore().Find(kStockRecords, rowId);
    return row ? row->at("stock") : "none";
}

// The row of the goods and batch at the location of the demo's warehouse, as 库位库存 lists it.
const CAPPParamItem* ListedRow(const CAPPParamItem& reply, const std::string& location)
{
    // The row belongs to the reply, so callers either keep the reply in a variable or read the row
    // within the same expression, while the temporary reply still lives. No row at the location
    // gives nullptr.
    return RowOf(reply, "warehouse_location_code", location);
}

// The number goes into the JSON text as it is, so it must hold no quotes or backslashes. The query
// covers each location of the goods in warehouse 301; ListedRow then picks one out of the reply.
std::unique_ptr<CAPPParamItem> LocationStock(FakeService& fake, const std::string& number)
{
    return Ask(fake, "/api/queryWMSLocationStock", R"({"warehouse_id":"301","number":")" + number + R"("})");
}

// Saves a new order with one goods line and returns its id. The kind is the path's own segment,
// "in" or "out", and the line is a complete JSON object placed in the goods list. Saving moves no
// stock yet: the caller still has to send the in or out step with the returned id.
std::string SaveOrder(FakeService& fake, const std::string& kind, const std::string& line)
{
    const auto reply =
        Ask(fake, "/api/v1/wms/" + kind + "/insert",
            R"({"items":[{"id":"","customer_id":"3001","warehouse_id":"301","WMS_ORDER_GOODS_LIST":[)" +
                line + "]}]}");
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so do not
    // compile in a function returning a string. A refused save is reported here and the test runs
    // on with whatever id the reply gives.
    EXPECT_EQ(reply->GetChildValue("code"), "0") << reply->ToJson();
    return FirstId(*reply);
}

// Follows one stock-in of 50 and one stock-out of 4 through saving, stocking and taking back,
// checking the line lists and the goods' listed total after the steps. The total runs 30, 80, 76
// and back to 30, the 30 being the sample stock of SP-1003.
TEST(FakeServiceStockRecordsChain, TheLinesStockedInAndOutAreListedWithTheStockLeftAndGoneOnceTakenBack)
{
    FakeService fake;
    const std::string in = SaveOrder(fake, "in",
                                     R"({"number":"SP-1003","quantity":"50","batch":"B2612-03",)"
                                     R"("warehouse_location_code":"B-02-08"})");
    // The lists are searched by note number, which the test never sends and so has to read back
    // from the saved order.
    const std::string inNumber = fake.RecordStore().Find(kStockInOrderRecords, in)->at("note_number");
    // Not stocked in yet: not a line of the stock page.
    EXPECT_EQ(RowOf(*Ask(fake, "/api/queryWMSInList", R"({"warehouse_id":"301"})"), "note_number", inNumber),
              nullptr);
    // This step, not the save, brings the goods into stock; the in_time sent here is the one the
    // line must show below.
    ASSERT_EQ(Ask(fake, "/api/v1/wms/in/in",
                  R"({"items":[{"id":")" + in + R"(","in_time":"2026-12-30 08:15:00"}]})")
                  ->GetChildValue("code"),
              "0");
    const auto inLines = Ask(fake, "/api/queryWMSInList", R"({"warehouse_id":"301","number":"SP-1003"})");
    const CAPPParamItem* inLine = RowOf(*inLines, "note_number", inNumber);
    ASSERT_NE(inLine, nullptr) << inLines->ToJson();
    // The order was saved with a quantity alone; quantity_in and the state "done" come from
    // stocking it in. rest_stock is still the full 50 because nothing has been taken from the new
    // row.
    for (const auto& [field, value] :
         std::vector<std::pair<std::string, std::string>>{{"order_type", "in"},
                                                          {"quantity", "50"},
                                                          {"quantity_in", "50"},
                                                          {"rest_stock", "50"},
                                                          {"batch", "B2612-03"},
                                                          {"warehouse_location_code", "B-02-08"},
                                                          {"in_time", "2026-12-30 08:15:00"},
                                                          {"customer_id", "3001"},
                                                          {"note_number", inNumber},
                                                          {"wms_order_state", "done"}})
        EXPECT_EQ(inLine->GetChildValue(field), value) << field;
    // 30 of the sample rows and the 50 just stocked in.
    EXPECT_EQ(ListedTotal(fake), "80");

    // Four taken from the new row: listed among the stock-out lines, 46 left on it.
    const std::string rowId =
        fake.RecordStore()
            .Query(kStockRecords, {{"warehouse_location_code", {"B-02-08"}}, {"number", {"SP-1003"}}})
            .front()
            .at("id");
    // The line names the stock row by its id, so the four come off the new row at B-02-08 and not
    // off a sample row of the same goods.
    const std::string out = SaveOrder(
        fake, "out", R"({"number":"SP-1003","quantity":"4","wms_goods_stock_id":")" + rowId + R"("})");
    const std::string outNumber = fake.RecordStore().Find(kStockOutOrderRecords, out)->at("note_number");
    ASSERT_EQ(Ask(fake, "/api/v1/wms/out/out",
                  R"({"items":[{"id":")" + out + R"(","out_time":"2026-12-30 16:40:00"}]})")
                  ->GetChildValue("code"),
              "0");
    const auto outLines = Ask(fake, "/api/queryWMSOutList", R"({"warehouse_id":"301"})");
    const CAPPParamItem* outLine = RowOf(*outLines, "note_number", outNumber);
    ASSERT_NE(outLine, nullptr) << outLines->ToJson();
    // The line sent no batch or location: both are those of the row it took from. rest_stock is
    // what that row has left, 50 - 4 = 46, and not the goods' total of 76.
    for (const auto& [field, value] :
         std::vector<std::pair<std::string, std::string>>{{"order_type", "out"},
                                                          {"quantity", "4"},
                                                          {"quantity_out", "4"},
                                                          {"rest_stock", "46"},
                                                          {"batch", "B2612-03"},
                                                          {"warehouse_location_code", "B-02-08"},
                                                          {"out_time", "2026-12-30 16:40:00"}})
        EXPECT_EQ(outLine->GetChildValue(field), value) << field;
    EXPECT_EQ(ListedTotal(fake), "76");
    // The page across orders lists both.
    const auto both = Ask(fake, "/api/v1/wms/order/goods/query", R"({"number":"SP-1003","rows":"100"})");
    EXPECT_NE(RowOf(*both, "note_number", inNumber), nullptr);
    EXPECT_NE(RowOf(*both, "note_number", outNumber), nullptr);

    // Taken back, each order's lines leave the page; the sample lines stay.
    ASSERT_EQ(
        Ask(fake, "/api/v1/wms/out/unout", R"({"items":[{"id":")" + out + R"("}]})")->GetChildValue("code"),
        "0");
    // The stock-out has to be taken back first, since it drew on the row this stock-in made: the
    // row goes from 46 to 50 again, and then the whole 50 can leave.
    ASSERT_EQ(
        Ask(fake, "/api/v1/wms/in/unin", R"({"items":[{"id":")" + in + R"("}]})")->GetChildValue("code"),
        "0");
    EXPECT_EQ(RowOf(*Ask(fake, "/api/queryWMSOutList", "{}"), "note_number", outNumber), nullptr);
    const auto after = Ask(fake, "/api/queryWMSInList", "{}");
    EXPECT_EQ(RowOf(*after, "note_number", inNumber), nullptr);
    // The query has no filter, so the 4 counts the sample stock-in lines of the whole store and
    // would show a sample line lost along with the order's own.
    EXPECT_EQ(after->GetChildValue("total"), "4") << after->ToJson();
    EXPECT_EQ(ListedTotal(fake), "30");
}

// The cotton yarn's row of 历史库存 on a day ("quantity_in quantity_out quantity"), of one batch
// when one is named.
std::string HistoryOf(FakeService& fake, const std::string& day, const std::string& batch = std::string())
{
    // The batch itself is not sent: rz_query_type asks for rows split by batch, and the loop below
    // picks the wanted one. Without a batch the first row, the goods in all, is the answer.
    const auto reply = Ask(fake, "/api/queryWMSInventoryHistory",
                           R"({"customer_id":"3001","number":"SP-1003","query_date":")" + day + R"(")" +
                               (batch.empty() ? std::string() : R"(,"rz_query_type":"batch")") + "}");
    const CAPPParamItem* items = reply->FindChild("items");
    if (items == nullptr)
        return "none";
    // An empty batch accepts the first row. A named one must match exactly; if no row does, the
    // loop ends and the result is "none", the same as for a reply without items.
    for (const auto& row : items->children)
        if (batch.empty() || row->GetChildValue("batch") == batch)
            return row->GetChildValue("quantity_in") + " " + row->GetChildValue("quantity_out") + " " +
                   row->GetChildValue("quantity");
    return "none";
}

// Checks the three history figures before the moves, after them, on a day before them and after
// each is taken back. The sample day reads "12 3 23"; the third figure is a balance and not 12 -
// 3, so the moves must shift it by their own amounts.
TEST(FakeServiceStockRecordsChain, TheStockHistoryAddsWhatTheDaysStockInsAndOutsMoved)
{
    FakeService fake;
    EXPECT_EQ(HistoryOf(fake, "2026-12-31"), "12 3 23");
    // Shows that the batch is new to the history, so the figures it has later come from this
    // test's orders alone.
    EXPECT_EQ(HistoryOf(fake, "2026-12-31", "B2612-03"), "none");
    const std::string in =
        SaveOrder(fake, "in",
                  R"({"number":"SP-1003","name":")" + U8(u8"棉纱 32S") +
                      R"(","quantity":"50","batch":"B2612-03","warehouse_location_code":"B-02-08"})");
    ASSERT_EQ(Ask(fake, "/api/v1/wms/in/in",
                  R"({"items":[{"id":")" + in + R"(","in_time":"2026-12-30 08:15:00"}]})")
                  ->GetChildValue("code"),
              "0");
    // The row made by the stock-in is looked up by location and goods, as the in step's reply is
    // only checked for its code. front() needs a match, so the stock-in has to be done before
    // this.
    const std::string rowId =
        fake.RecordStore()
            .Query(kStockRecords, {{"warehouse_location_code", {"B-02-08"}}, {"number", {"SP-1003"}}})
            .front()
            .at("id");
    const std::string out = SaveOrder(
        fake, "out", R"({"number":"SP-1003","quantity":"4","wms_goods_stock_id":")" + rowId + R"("})");
    ASSERT_EQ(Ask(fake, "/api/v1/wms/out/out",
                  R"({"items":[{"id":")" + out + R"(","out_time":"2026-12-30 16:40:00"}]})")
                  ->GetChildValue("code"),
              "0");
    // The goods in all and the new batch on its own; a day before the moves shows none of them.
    EXPECT_EQ(HistoryOf(fake, "2026-12-31"), "62 7 69");
    // Of the goods' "62 7 69", the batch's share is 50 in, 4 out and 46 left; the remaining 12, 3
    // and 23 are the sample figures from the start.
    EXPECT_EQ(HistoryOf(fake, "2026-12-31", "B2612-03"), "50 4 46");
    EXPECT_EQ(HistoryOf(fake, "2026-12-29"), "12 3 23");
    // Taken back, the moves leave the history.
    ASSERT_EQ(
        Ask(fake, "/api/v1/wms/out/unout", R"({"items":[{"id":")" + out + R"("}]})")->GetChildValue("code"),
        "0");
    // With only the stock-out undone, the out figure falls from 7 to 3 and the balance rises by
    // the same four, 69 + 4 = 73, while the 62 stocked in stay.
    EXPECT_EQ(HistoryOf(fake, "2026-12-31"), "62 3 73");
    ASSERT_EQ(
        Ask(fake, "/api/v1/wms/in/unin", R"({"items":[{"id":")" + in + R"("}]})")->GetChildValue("code"),
        "0");
    EXPECT_EQ(HistoryOf(fake, "2026-12-31"), "12 3 23");
}

// Moves four and then two packs of row 8101 to a location where the goods had no row, which
// empties the source row, and then reads the first move back from the movement list.
TEST(FakeServiceStockRecordsChain, AMoveTakesFromItsRowAndAddsAtTheTargetAndIsListed)
{
    FakeService fake;
    // Row 8101: six packs of 棉纱 32S, batch B2612-01, on A-01-01.
    const auto moved = Ask(fake, "/api/moveWarehouse",
                           R"({"items":[{"wms_goods_stock_id":"8101","number":"SP-1003","quantity":"4",)"
                           R"("to_warehouse_location_code":"A-09-09","op_time":"2026-12-30 10:00:00"}]})");
    ASSERT_EQ(moved->GetChildValue("code"), "0") << moved->ToJson();
    EXPECT_EQ(StockOf(fake, "8101"), "2");
    const auto listed = LocationStock(fake, "SP-1003");
    const CAPPParamItem* target = ListedRow(*listed, "A-09-09");
    ASSERT_NE(target, nullptr) << listed->ToJson();
    EXPECT_EQ(target->GetChildValue("stock"), "4");
    // The request names no batch: the new row takes it from the row the packs came from.
    EXPECT_EQ(target->GetChildValue("batch"), "B2612-01");
    EXPECT_EQ(ListedRow(*listed, "A-01-01")->GetChildValue("stock"), "2");
    // A move shifts stock between rows, so 2 + 4 packs still count as the 6 they were and the
    // goods' total stays at 30.
    EXPECT_EQ(ListedTotal(fake), "30");
    // A second move onto the same location adds to the row made by the first.
    ASSERT_EQ(Ask(fake, "/api/moveWarehouse",
                  R"({"items":[{"wms_goods_stock_id":"8101","number":"SP-1003","quantity":"2",)"
                  R"("to_warehouse_location_code":"A-09-09"}]})")
                  ->GetChildValue("code"),
              "0");
    // 4 + 2 = 6 on one row. Had the second move made a row of its own, the row found here would
    // show 4 or 2.
    EXPECT_EQ(ListedRow(*LocationStock(fake, "SP-1003"), "A-09-09")->GetChildValue("stock"), "6");

    const auto moves = Ask(fake, "/api/queryWMSMovementList", R"({"number":"SP-1003"})");
    // Only the first move sent this op_time, so it tells the two moves between the same locations
    // apart.
    const CAPPParamItem* move = RowOf(*moves, "op_time", "2026-12-30 10:00:00");
    ASSERT_NE(move, nullptr) << moves->ToJson();
    // rfind with position 0 looks at the start of the text only, so this checks the prefix: "YK"
    // followed by the service's day. The rest of the number is left open.
    EXPECT_EQ(move->GetChildValue("task_number").rfind(std::string("YK") + FakeRecordStore::kServiceDay, 0),
              0u)
        << move->GetChildValue("task_number");
    // The source location, the batch and the customer's name were not in the request; the record
    // fills them in from the row that was moved.
    for (const auto& [field, value] :
         std::vector<std::pair<std::string, std::string>>{{"warehouse_location_code", "A-01-01"},
                                                          {"to_warehouse_location_code", "A-09-09"},
                                                          {"quantity", "4"},
                                                          {"batch", "B2612-01"},
                                                          {"customer_name", U8(u8"杭州恒达纺织有限公司")}})
        EXPECT_EQ(move->GetChildValue(field), value) << field;
}

// Takes a count of row 8101 through its two stages: the count is recorded beside the old stock,
// and converting the warehouse then writes it to the row. A second conversion must not apply it
// again.
TEST(FakeServiceStockRecordsChain, ACountWaitsAsAModificationUntilItsWarehouseIsConverted)
{
    FakeService fake;
    const auto counted =
        Ask(fake, "/api/modifyStock", R"({"items":[{"wms_goods_stock_id":"8101","new_stock":"5"}]})");
    ASSERT_EQ(counted->GetChildValue("code"), "0") << counted->ToJson();
    const std::string id = FirstId(*counted);
    const auto listed = Ask(fake, "/api/queryWMSStockModifyList", R"({"id":")" + id + R"("})");
    const CAPPParamItem* modification = RowOf(*listed, id);
    ASSERT_NE(modification, nullptr) << listed->ToJson();
    // The request sent only the row and new_stock. The record keeps the stock at the time of the
    // count, 6, and works out differ as 5 - 6 = -1.
    for (const auto& [field, value] :
         std::vector<std::pair<std::string, std::string>>{{"number", "SP-1003"},
                                                          {"stock", "6"},
                                                          {"new_stock", "5"},
                                                          {"differ", "-1"},
                                                          {"warehouse_location_code", "A-01-01"},
                                                          {"is_converted", "0"},
                                                          {"is_invalid", "0"}})
        EXPECT_EQ(modification->GetChildValue(field), value) << field;
    // Waiting, it moves no stock.
    EXPECT_EQ(StockOf(fake, "8101"), "6");

    // The conversion names a warehouse and no record, so it takes the sample counts waiting there
    // as well as this one; the kettle row checked below comes from such a sample.
    ASSERT_EQ(Ask(fake, "/api/wms/stock/modify/convert", R"({"warehouse_id":"301"})")->GetChildValue("code"),
              "0");
    EXPECT_EQ(StockOf(fake, "8101"), "5");
    EXPECT_EQ(ListedRow(*LocationStock(fake, "SP-1003"), "A-01-01")->GetChildValue("stock"), "5");
    EXPECT_EQ(fake.RecordStore().Find(kStockModificationRecords, id)->at("is_converted"), "1");
    // The sample count that found a kettle where no row stood makes its row.
    const auto kettles = LocationStock(fake, "DQ-2201");
    const CAPPParamItem* found = ListedRow(*kettles, "B-02-01");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetChildValue("stock"), "26");
    // Converted once, a second conversion leaves the counted row alone.
    (void)Ask(
        fake, "/api/moveWarehouse",
        R"({"items":[{"wms_goods_stock_id":"8101","number":"SP-1003","quantity":"1","to_warehouse_location_code":"A-09-09"}]})");
    // The move between the two conversions is what makes a repeat visible. The row stands at 5 - 1
    // = 4; setting the counted stock again would give 5, and applying the difference of -1 again
    // would give 3.
    ASSERT_EQ(Ask(fake, "/api/wms/stock/modify/convert", R"({"warehouse_id":"301"})")->GetChildValue("code"),
              "0");
    EXPECT_EQ(StockOf(fake, "8101"), "4");
}

// Opens one 12.5 kg piece into three portions of 2 kg, leaving 12.5 - 3 * 2 = 6.5 kg, which the
// request sends as item_r_weight. The portions become stock at their own location and the source
// row takes the remaining weight; invalidating the unpack undoes both.
TEST(FakeServiceStockRecordsChain, AnUnpackPutsItsPortionsAtTheirLocationAndItsInvalidationTakesThemBack)
{
    FakeService fake;
    // Row 8131: nine pieces of HD-DT150 of 12.5 kg each on A-02-05.
    const auto unpacked = Ask(fake, "/api/unpackWMSInventory",
                              R"({"items":[{"wms_goods_stock_id":"8131","quantity":"3","item_un_weight":"2",)"
                              R"("item_r_weight":"6.5","un_warehouse_location_code":"A-01-02"}]})");
    ASSERT_EQ(unpacked->GetChildValue("code"), "0") << unpacked->ToJson();
    const std::string id = FirstId(*unpacked);
    const auto listed = LocationStock(fake, "HD-DT150");
    const CAPPParamItem* portions = ListedRow(*listed, "A-01-02");
    ASSERT_NE(portions, nullptr) << listed->ToJson();
    EXPECT_EQ(portions->GetChildValue("stock"), "3");
    EXPECT_EQ(portions->GetChildValue("item_weight"), "2");
    EXPECT_EQ(ListedRow(*listed, "A-02-05")->GetChildValue("item_weight"), "6.5");
    const auto records = Ask(fake, "/api/queryWMSUnpackList", R"({"number":"HD-DT150"})");
    ASSERT_NE(RowOf(*records, id), nullptr) << records->ToJson();
    // The record shows the location of the row that was unpacked, not A-01-02, where the portions
    // went.
    EXPECT_EQ(RowOf(*records, id)->GetChildValue("warehouse_location_code"), "A-02-05");

    ASSERT_EQ(Ask(fake, "/api/invalidWMSUnpackList", R"({"items":[{"id":")" + id + R"("}]})")
                  ->GetChildValue("code"),
              "0");
    const auto after = LocationStock(fake, "HD-DT150");
    // The portions' row stays listed with a stock of 0 rather than disappearing, so the check
    // reads its stock and does not look for a missing row.
    EXPECT_EQ(ListedRow(*after, "A-01-02")->GetChildValue("stock"), "0");
    EXPECT_EQ(ListedRow(*after, "A-02-05")->GetChildValue("item_weight"), "12.5");
    // Invalidating marks the unpack's record and keeps it in the store.
    EXPECT_EQ(fake.RecordStore().Find(kStockUnpackRecords, id)->at("is_invalid"), "1");
}

// A quality change has to show in two places: on the stock row itself and as a record under that
// row. The set command names the row as "id", while the query for its changes names it as
// "wms_gs_id".
TEST(FakeServiceStockRecordsChain, AQualityChangeIsTheRowsAndIsListedUnderIt)
{
    FakeService fake;
    EXPECT_EQ(Ask(fake, "/api/queryWMSQuality", R"({"wms_gs_id":"8101"})")->GetChildValue("total"), "0");
    ASSERT_EQ(
        Ask(fake, "/api/setGoodsQuality", R"({"items":[{"id":"8101","quality":")" + U8(u8"待检") + R"("}]})")
            ->GetChildValue("code"),
        "0");
    EXPECT_EQ(ListedRow(*LocationStock(fake, "SP-1003"), "A-01-01")->GetChildValue("quality"), U8(u8"待检"));
    const auto changes = Ask(fake, "/api/queryWMSQuality", R"({"wms_gs_id":"8101"})");
    // ASSERT, because the next line takes the first child of items, which needs at least one row
    // to be there.
    ASSERT_EQ(changes->GetChildValue("total"), "1") << changes->ToJson();
    const CAPPParamItem& change = *changes->FindChild("items")->children.front();
    EXPECT_EQ(change.GetChildValue("quality"), U8(u8"待检"));
    EXPECT_EQ(change.GetChildValue("number"), "SP-1003");
    EXPECT_EQ(change.GetChildValue("warehouse_location_code"), "A-01-01");
    // Another row's changes are its own.
    EXPECT_EQ(Ask(fake, "/api/queryWMSQuality", R"({"wms_gs_id":"8102"})")->GetChildValue("total"), "0");
}

// One refused request and the code it must get. In the table below 400 stands for a missing or
// empty field, 404 for a row or record the store does not hold, and 409 for a step that the
// present stock or state does not allow.
struct RecordsRefusal {
    // Also turned into the test's name, so it must differ from the other cases and hold only
    // letters, digits and spaces.
    const char* what;
    const char* path;
    const char* json;
    const char* code;
};

// Where a case sends two items, at least one would pass alone, which shows that the request is
// refused whole. Row 8101 holds 6: moves of 4 and 3 each fit but add to 7. Row 8104 is held and
// 8101 free, so holding both or releasing both fails on one of them, and the other must stay as it
// was.
const RecordsRefusal kRefusals[] = {
    {"move from an unknown row", "/api/moveWarehouse",
     R"({"items":[{"wms_goods_stock_id":"99999","number":"SP-1003","quantity":"1","to_warehouse_location_code":"A-09-09"}]})",
     "404"},
    {"move without a target", "/api/moveWarehouse",
     R"({"items":[{"wms_goods_stock_id":"8101","number":"SP-1003","quantity":"1"}]})", "400"},
    {"move of more than the row holds", "/api/moveWarehouse",
     R"({"items":[{"wms_goods_stock_id":"8101","number":"SP-1003","quantity":"7","to_warehouse_location_code":"A-09-09"}]})",
     "409"},
    {"two moves of one row adding past its stock", "/api/moveWarehouse",
     R"({"items":[{"wms_goods_stock_id":"8101","number":"SP-1003","quantity":"4","to_warehouse_location_code":"A-09-09"},)"
     R"({"wms_goods_stock_id":"8101","number":"SP-1003","quantity":"3","to_warehouse_location_code":"A-09-08"}]})",
     "409"},
    {"move of held stock", "/api/moveWarehouse",
     R"({"items":[{"wms_goods_stock_id":"8104","number":"SP-1003","quantity":"1","to_warehouse_location_code":"A-09-09"}]})",
     "409"},
    {"hold of a held row", "/api/holdInventory", R"({"items":[{"id":"8101"},{"id":"8104"}]})", "409"},
    {"release of a free row", "/api/releaseInventory", R"({"items":[{"id":"8104"},{"id":"8101"}]})", "409"},
    {"hold of an unknown row", "/api/holdInventory", R"({"items":[{"id":"99999"}]})", "404"},
    {"quality of an unknown row", "/api/setGoodsQuality", R"({"items":[{"id":"99999","quality":"B"}]})",
     "404"},
    {"quality left empty", "/api/setGoodsQuality", R"({"items":[{"id":"8101","quality":""}]})", "400"},
    {"count of an unknown row", "/api/modifyStock",
     R"({"items":[{"wms_goods_stock_id":"99999","new_stock":"5"}]})", "404"},
    {"count without its stock", "/api/modifyStock", R"({"items":[{"wms_goods_stock_id":"8101"}]})", "400"},
    {"invalidation of an invalid modification", "/api/invalidWMSStockModifyList",
     R"({"items":[{"id":"9401"},{"id":"9403"}]})", "409"},
    {"invalidation of an unknown modification", "/api/invalidWMSStockModifyList",
     R"({"items":[{"id":"99999"}]})", "404"},
    {"unpack of an unknown row", "/api/unpackWMSInventory",
     R"({"items":[{"wms_goods_stock_id":"99999","quantity":"3","un_warehouse_location_code":"A-01-02"}]})",
     "404"},
    {"unpack without portions", "/api/unpackWMSInventory",
     R"({"items":[{"wms_goods_stock_id":"8131","un_warehouse_location_code":"A-01-02"}]})", "400"},
    {"invalidation of an invalid unpack", "/api/invalidWMSUnpackList",
     R"({"items":[{"id":"9501"},{"id":"9502"}]})", "409"},
    {"invalidation of an unknown unpack", "/api/invalidWMSUnpackList", R"({"items":[{"id":"99999"}]})",
     "404"},
};

class FakeServiceStockRecordsRefusal : public ::testing::TestWithParam<RecordsRefusal>
{
};

// Everything the stock pages read, as the store holds it.
std::vector<std::vector<Record>> Books(FakeService& fake)
{
    std::vector<std::vector<Record>> books;
    // A refused step is compared over these five tables only. A further table that the stock pages
    // come to read has to be added here, or a change a refused step made to it would go unnoticed.
    for (const StoreTable* table : {&kStockRecords, &kStockMoveRecords, &kStockModificationRecords,
                                    &kStockUnpackRecords, &kStockQualityRecords})
        books.push_back(fake.RecordStore().Query(*table, {}));
    return books;
}

// Each case gets its own FakeService, so the sample rows start unchanged and no case depends on
// another. The books are copied before the request and compared record by record after it.
TEST_P(FakeServiceStockRecordsRefusal, IsRefusedAndChangesNothing)
{
    const RecordsRefusal& refusal = GetParam();
    FakeService fake;
    const auto before = Books(fake);
    const auto reply = Ask(fake, refusal.path, refusal.json);
    // EXPECT keeps the test going after a wrong code, so a failure also tells whether the books
    // were changed.
    EXPECT_EQ(reply->GetChildValue("code"), refusal.code) << refusal.what << ": " << reply->ToJson();
    EXPECT_FALSE(reply->GetChildValue("msg").empty());
    EXPECT_EQ(Books(fake), before) << refusal.what;
}

INSTANTIATE_TEST_SUITE_P(FakeServiceStockRecordsChain, FakeServiceStockRecordsRefusal,
                         ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<RecordsRefusal>& info) {
                             // gtest allows only letters and digits here, so the words are joined
                             // with capitals: "move without a target" becomes
                             // "MoveWithoutATarget".
                             std::string name;
                             // Starts as true so that the first letter is raised too, although no
                             // space comes before it.
                             bool upper = true;
                             for (const char* c = info.param.what; *c != '\0'; ++c) {
                                 if (*c == ' ') {
                                     upper = true;
                                     continue;
                                 }
                                 // toupper is defined only for values of unsigned char and EOF,
                                 // and a plain char can be negative, hence the inner cast; the
                                 // outer one turns the int it returns back into a char.
                                 name += upper
                                             ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c)))
                                             : *c;
                                 upper = false;
                             }
                             return name;
                         });

} // namespace
