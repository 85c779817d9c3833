// The warehouse tasks in the stand-in's one set of books: a finished moving task leaves its stock
// at its lines' locations as the stock list shows it, undoing or taking a line back returns it,
// an adjusted count makes the location hold what was counted, a new count is numbered and
// started; every refusal leaves tasks and stock as they were.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace wms_task_chain_test
{

// Builds a command body naming records by id, sent for department 7. Ids({"8302", "8301"}) puts
// both in items in that order; the ids are not escaped.
std::string Ids(const std::vector<std::string>& ids)
{
    std::string json = R"({"department_id":"7","items":[)";
    for (size_t i = 0; i < ids.size(); ++i)
        json += std::string(i > 0 ? "," : "") + R"({"id":")" + ids[i] + R"("})";
    return json + "]}";
}

// Where the stock list shows the goods of a customer in warehouse 301: location -> stock.
std::map<std::string, std::string> StockOf(FakeService& fake, const std::string& customer,
                                           const std::string& number)
{
    // Customer and goods number narrow the list, and one page of 40 rows is read.
    const auto reply = Ask(fake, "/api/queryWMSLocationStock",
                           R"({"warehouse_id":"301","customer_id":")" + customer + R"(","number":")" +
                               number + R"(","offset":"0","rows":"40"})");
    // Keyed by location, so two rows for the same location would collapse into the later one.
    // Being sorted, it compares with an expected map whatever order the service lists in.
    std::map<std::string, std::string> stock;
    // An answer without items gives an empty map, the same as goods that are listed nowhere; the
    // reply's code is not looked at here.
    if (const CAPPParamItem* items = reply->FindChild("items"))
        for (const auto& item : items->children)
            stock[item->GetChildValue("warehouse_location_code")] = item->GetChildValue("stock");
    return stock;
}

// Asks for the one record by its id instead of paging through the list. "(none)" means the answer
// held no such row, which is how a deleted record shows.
std::string Listed(FakeService& fake, const char* path, const std::string& id, const char* field)
{
    const auto reply = Ask(fake, path, R"({"id":")" + id + R"("})");
    const CAPPParamItem* row = RowOf(*reply, id);
    return row != nullptr ? row->GetChildValue(field) : "(none)";
}

using Stock = std::map<std::string, std::string>;

TEST(FakeServiceWmsTaskChain, AFinishedMovingTaskLeavesItsStockAtItsLinesAndOnlyOnce)
{
    FakeService fake;
    // 8303 picked 30 of DQ-2201 from E-01-01; its lines put 10 on C-01-01 and nothing on C-01-02.
    ASSERT_EQ(StockOf(fake, "3002", "DQ-2201"), (Stock{{"E-01-01", "120"}}));
    const auto done = Ask(fake, "/api/doneWMSMovingTask", Ids({"8303"}));
    ASSERT_EQ(done->GetChildValue("code"), "0") << done->ToJson();
    // Points into the answer held by done, so it is valid only as long as that is.
    const CAPPParamItem* answered = RowOf(*done, "8303");
    ASSERT_NE(answered, nullptr);
    EXPECT_EQ(answered->GetChildValue("moving_status"), "DN");
    EXPECT_EQ(answered->GetChildValue("put_qty"), "10");
    EXPECT_EQ(answered->GetChildValue("moving_number"), "YK2612180003");
    // Only the 10 put away move, not the 30 picked: 120 - 10 leaves 110 at E-01-01. C-01-02
    // received nothing and gets no row.
    EXPECT_EQ(StockOf(fake, "3002", "DQ-2201"), (Stock{{"C-01-01", "10"}, {"E-01-01", "110"}}));
    EXPECT_EQ(Listed(fake, "/api/queryWMSMovingTask", "8303", "moving_status"), "DN");
    // The lines show their task finished.
    EXPECT_EQ(Listed(fake, "/api/queryWMSMovingTaskDetail", "8401", "moving_status"), "DN");

    // Finished twice: refused, the stock stays where the first put it.
    const auto again = Ask(fake, "/api/doneWMSMovingTask", Ids({"8303"}));
    EXPECT_EQ(again->GetChildValue("code"), "409");
    // A second booking of the same lines would show 20 and 100 here.
    EXPECT_EQ(StockOf(fake, "3002", "DQ-2201"), (Stock{{"C-01-01", "10"}, {"E-01-01", "110"}}));

    // Undone: the stock goes back to the task's location.
    ASSERT_EQ(Ask(fake, "/api/undoneWMSMovingTask", Ids({"8303"}))->GetChildValue("code"), "0");
    // The location the goods leave again stays listed with "0", so the map does not return to the
    // single entry it began with.
    EXPECT_EQ(StockOf(fake, "3002", "DQ-2201"), (Stock{{"C-01-01", "0"}, {"E-01-01", "120"}}));
    EXPECT_EQ(Listed(fake, "/api/queryWMSMovingTask", "8303", "moving_status"), "PK");
}

TEST(FakeServiceWmsTaskChain, ALineTakenBackFromAFinishedTaskReturnsItsStock)
{
    FakeService fake;
    // 8304 finished with its 12 of SP-1003 moved from A-05-01 to B-02-07 (line 8405).
    ASSERT_EQ(StockOf(fake, "3001", "SP-1003")["B-02-07"], "12");
    const auto back = Ask(fake, "/api/unputawayWMSMovingTaskDetail", R"({"items":[{"id":"8405"}]})");
    ASSERT_EQ(back->GetChildValue("code"), "0") << back->ToJson();
    ASSERT_NE(RowOf(*back, "8405"), nullptr);
    EXPECT_EQ(RowOf(*back, "8405")->GetChildValue("putaway_qty"), "0");
    // Copied once so that both locations are read from the same answer. at() throws when a
    // location is missing, where operator[] on a non-const map would quietly give an empty string.
    const Stock after = StockOf(fake, "3001", "SP-1003");
    // 12 - 12 leaves a row holding "0"; the row itself is not removed.
    EXPECT_EQ(after.at("B-02-07"), "0");
    EXPECT_EQ(after.at("A-05-01"), "12");
    // A line that puts nothing away any more is deleted; one still put away is not.
    EXPECT_EQ(
        Ask(fake, "/api/deleteWMSMovingTaskDetail", R"({"items":[{"id":"8401"}]})")->GetChildValue("code"),
        "409");
    // The same line could be taken back above because it held 12; now that it puts away 0, it may
    // be deleted.
    const auto deleted = Ask(fake, "/api/deleteWMSMovingTaskDetail", R"({"items":[{"id":"8405"}]})");
    ASSERT_EQ(deleted->GetChildValue("code"), "0");
    EXPECT_EQ(Listed(fake, "/api/queryWMSMovingTaskDetail", "8405", "id"), "(none)");
    EXPECT_EQ(Listed(fake, "/api/queryWMSMovingTaskDetail", "8401", "putaway_qty"), "10");
}

TEST(FakeServiceWmsTaskChain, AnAdjustedCountMakesTheLocationHoldWhatWasCounted)
{
    FakeService fake;
    // 8201 of the finished count 8104 counted 118 of HF-BX-08 on B-01-01, 2 less than it held.
    ASSERT_TRUE(StockOf(fake, "3102", "HF-BX-08").empty());
    const auto adjusted = Ask(fake, "/api/adjustWMSStock", Ids({"8201"}));
    ASSERT_EQ(adjusted->GetChildValue("code"), "0") << adjusted->ToJson();
    EXPECT_EQ(RowOf(*adjusted, "8201")->GetChildValue("count_status"), "AD");
    EXPECT_EQ(RowOf(*adjusted, "8201")->GetChildValue("task_status"), "DN");
    // The stock is set to the counted figure, and a location the list did not show before appears
    // with it.
    EXPECT_EQ(StockOf(fake, "3102", "HF-BX-08"), (Stock{{"B-01-01", "118"}}));
    ASSERT_EQ(Ask(fake, "/api/unadjustWMSStock", Ids({"8201"}))->GetChildValue("code"), "0");
    // Taking the adjustment back restores what the location held before the count, 118 + 2 = 120,
    // and not the empty list the test started from.
    EXPECT_EQ(StockOf(fake, "3102", "HF-BX-08"), (Stock{{"B-01-01", "120"}}));
    EXPECT_EQ(Listed(fake, "/api/queryWMSCountTaskDetail", "8201", "count_status"), "WA");
}

// 8201 still waits to be adjusted and 8203 already is, so between them they cover both directions.
// An open count lets 8201 be adjusted, as the test above shows; here closing 8104 first is what
// makes it a conflict.
TEST(FakeServiceWmsTaskChain, AClosedCountsDetailsAreNeitherAdjustedNorTakenBack)
{
    FakeService fake;
    ASSERT_EQ(Ask(fake, "/api/closeWMSCountTask", Ids({"8104"}))->GetChildValue("code"), "0");
    EXPECT_EQ(Ask(fake, "/api/adjustWMSStock", Ids({"8201"}))->GetChildValue("code"), "409");
    EXPECT_EQ(Ask(fake, "/api/unadjustWMSStock", Ids({"8203"}))->GetChildValue("code"), "409");
    EXPECT_EQ(Listed(fake, "/api/queryWMSCountTaskDetail", "8201", "count_status"), "WA");
    EXPECT_EQ(Listed(fake, "/api/queryWMSCountTaskDetail", "8203", "count_status"), "AD");
}

TEST(FakeServiceWmsTaskChain, ANewCountIsNumberedWaitsAndIsStartedOnce)
{
    FakeService fake;
    const auto saved =
        Ask(fake, "/api/insertWMSCountTask",
            R"({"items":[{"id":"","task_number":"","task_name":"C区周盘点","warehouse_id":"301",)"
            R"("customer_id":"3101","task_status":""}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const CAPPParamItem* task = saved->FindChild("items")->children.front().get();
    const std::string id = task->GetChildValue("id");
    EXPECT_EQ(task->GetChildValue("task_number"), "PD2612190001");
    EXPECT_EQ(Listed(fake, "/api/queryWMSCountTask", id, "task_status"), "WT");
    EXPECT_EQ(Listed(fake, "/api/queryWMSCountTask", id, "task_name"), "C区周盘点");
    const auto started = Ask(fake, "/api/startWMSCountTask", Ids({id}));
    ASSERT_EQ(started->GetChildValue("code"), "0");
    EXPECT_EQ(RowOf(*started, id)->GetChildValue("task_status"), "CI");
    // Only the presence of a time is checked, not its value.
    EXPECT_FALSE(RowOf(*started, id)->GetChildValue("op_time").empty());
    EXPECT_EQ(Ask(fake, "/api/startWMSCountTask", Ids({id}))->GetChildValue("code"), "409");
    // The update keeps the number and the state the service gave.
    ASSERT_EQ(Ask(fake, "/api/updateWMSCountTask",
                  R"({"items":[{"id":")" + id +
                      R"(","task_number":"PD1","task_name":"C区复盘","task_status":"WT"}]})")
                  ->GetChildValue("code"),
              "0");
    // The update sent PD1 and WT along with the new name; of the three, only the name is taken
    // over.
    EXPECT_EQ(Listed(fake, "/api/queryWMSCountTask", id, "task_number"), "PD2612190001");
    EXPECT_EQ(Listed(fake, "/api/queryWMSCountTask", id, "task_status"), "CI");
    EXPECT_EQ(Listed(fake, "/api/queryWMSCountTask", id, "task_name"), "C区复盘");
}

TEST(FakeServiceWmsTaskChain, RefusedCommandsLeaveTasksAndStockAsTheyWere)
{
    // The body is a std::string so that it owns the text Ids builds; the other members point at
    // literals.
    struct Case {
        const char* what;
        const char* path;
        std::string json;
        const char* code;
    };
    // In the mixed cases the acceptable record stands first: 8302 is picked and could be finished,
    // but 9999 is unknown and 8301 still waits. The whole request must fail, with 8302 left as it
    // was.
    const Case cases[] = {
        {"unknown task", "/api/doneWMSMovingTask", Ids({"8302", "9999"}), "404"},
        {"unknown line", "/api/unputawayWMSMovingTaskDetail", R"({"items":[{"id":"9999"}]})", "404"},
        {"no task named", "/api/doneWMSMovingTask", R"({"items":[]})", "400"},
        {"a task without id", "/api/closeWMSCountTask", R"({"items":[{"id":""}]})", "400"},
        {"a count without name", "/api/insertWMSCountTask", R"({"items":[{"id":"","task_name":""}]})", "400"},
        {"unknown count", "/api/updateWMSCountTask", R"({"items":[{"id":"9999","task_name":"x"}]})", "404"},
        {"a waiting task among picked", "/api/doneWMSMovingTask", Ids({"8302", "8301"}), "409"},
        {"a picked task deleted", "/api/deleteWMSMovingTask", Ids({"8302"}), "409"},
        {"a line with nothing put taken back", "/api/unputawayWMSMovingTaskDetail",
         R"({"items":[{"id":"8402"}]})", "409"},
        {"a running count adjusted", "/api/adjustWMSStock", Ids({"8204"}), "409"},
        {"an adjusted detail adjusted", "/api/adjustWMSStock", Ids({"8201", "8203"}), "409"},
        {"a closed count closed", "/api/closeWMSCountTask", Ids({"8105"}), "409"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        FakeService fake;
        const auto reply = Ask(fake, test.path, test.json);
        EXPECT_EQ(reply->GetChildValue("code"), test.code) << reply->ToJson();
        EXPECT_FALSE(reply->GetChildValue("msg").empty());
        // Named first in two finishing cases and alone in the deletion, so this catches a partial
        // finish as well as a task that was removed.
        EXPECT_EQ(Listed(fake, "/api/queryWMSMovingTask", "8302", "moving_status"), "PK");
        EXPECT_EQ(Listed(fake, "/api/queryWMSMovingTaskDetail", "8403", "putaway_qty"), "0.5");
        EXPECT_EQ(Listed(fake, "/api/queryWMSCountTaskDetail", "8201", "count_status"), "WA");
        EXPECT_EQ(Listed(fake, "/api/queryWMSCountTask", "8105", "task_status"), "CS");
        // Had 8302 been finished on the way to a refusal, its 0.5 would be gone from A-02-05,
        // leaving 8.5 there instead of 9.
        EXPECT_EQ(StockOf(fake, "3001", "HD-DT150"), (Stock{{"A-02-05", "9"}}));
        // Adjusting 8201 would make B-01-01 appear with 118, so an empty list shows that the count
        // was not booked.
        EXPECT_TRUE(StockOf(fake, "3102", "HF-BX-08").empty());
        // The count without a name must not have been stored, which would make 7.
        EXPECT_EQ(fake.RecordStore().Query(kWmsCountTaskRecords, {}).size(), 6u);
    }
}

TEST(FakeServiceWmsTaskChain, AMoveBeyondTheStockAtTheTaskLocationIsRefused)
{
    FakeService fake;
    // 8302 puts 0.5 of HD-DT150 away from A-02-05; the location holds 0.4 now.
    CAPPParamItem lessStock;
    // Only the stock is given; the final check still finds the row under its goods and location,
    // so the update leaves its other fields in place.
    lessStock.AddChild("stock", "0.4");
    ASSERT_TRUE(fake.RecordStore().Update(kStockRecords, "8131", lessStock));
    // The task is the picked one that could otherwise be finished; 0.4 at the location against 0.5
    // to move is the reason for the conflict.
    const auto refused = Ask(fake, "/api/doneWMSMovingTask", Ids({"8302"}));
    EXPECT_EQ(refused->GetChildValue("code"), "409");
    EXPECT_EQ(Listed(fake, "/api/queryWMSMovingTask", "8302", "moving_status"), "PK");
    // The stock stays at 0.4: it is neither driven to -0.1 nor moved in part to another location.
    EXPECT_EQ(StockOf(fake, "3001", "HD-DT150"), (Stock{{"A-02-05", "0.4"}}));
}

} // namespace wms_task_chain_test
