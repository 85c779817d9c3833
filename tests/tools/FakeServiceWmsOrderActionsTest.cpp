// The stock order lists' batch actions on the stand-in's stored orders: a fee worked out of the
// order's charges shows on 进出库费, a restored order is stocked in like any waiting one, the
// weights are worked out of the goods lines, a picked line reads back picked in its editor, and
// each action is refused for an order or line it may not take, all of a request or none,
// leaving the lists as they were.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"
#include "tests/tools/StoreRefusalCase.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace wms_order_actions_test
{

std::string Orders(const std::vector<std::string>& ids)
{
    std::string json = R"({"department_id":"12","items":[)";
    for (size_t i = 0; i < ids.size(); ++i)
        json += std::string(i > 0 ? "," : "") + R"({"id":")" + ids[i] + R"("})";
    return json + "]}";
}

std::string Listed(FakeService& fake, const char* kind, const std::string& id, const char* field)
{
    const auto reply = Ask(fake, std::string("/api/v1/wms/") + kind + "/query", R"({"id":")" + id + R"("})");
    const CAPPParamItem* row = RowOf(*reply, id);
    return row != nullptr ? row->GetChildValue(field) : "(none)";
}

TEST(FakeServiceWmsOrderActions, AStockedInOrdersFeeIsWorkedOutOfItsChargesAndShowsOnTheFeePage)
{
    FakeService fake;
    // 71001 waits with two charges: 入库费 30 and 卸货费 12.5. Its fee is worked out once done.
    EXPECT_EQ(Ask(fake, "/api/v1/wms/in/charge/calc", Orders({"71001"}))->GetChildValue("code"), "409");
    ASSERT_EQ(Ask(fake, "/api/v1/wms/batch/in", Orders({"71001"}))->GetChildValue("code"), "0");
    const auto charged = Ask(fake, "/api/v1/wms/in/charge/calc", Orders({"71001"}));
    ASSERT_EQ(charged->GetChildValue("code"), "0") << charged->ToJson();
    ASSERT_NE(RowOf(*charged, "71001"), nullptr);
    EXPECT_EQ(RowOf(*charged, "71001")->GetChildValue("r_total_fee"), "42.50");
    EXPECT_EQ(RowOf(*charged, "71001")->GetChildValue("note_number"), "RK202612170001");
    const auto fees = Ask(fake, "/api/v1/wms/order/fee/query", R"({"warehouse_id":"301","id":"71001"})");
    ASSERT_NE(RowOf(*fees, "71001"), nullptr) << fees->ToJson();
    EXPECT_EQ(RowOf(*fees, "71001")->GetChildValue("r_total_fee"), "42.50");
    // A charge voided leaves the next working-out without it.
    ASSERT_TRUE(fake.RecordStore().Update(kWmsOrderChargeRecords, "96002",
                                          FakeRecordStore::Record{{"is_invalid", "1"}}));
    (void)Ask(fake, "/api/v1/wms/in/charge/calc", Orders({"71001"}));
    EXPECT_EQ(Listed(fake, "in", "71001", "r_total_fee"), "30.00");
}

TEST(FakeServiceWmsOrderActions, ARestoredOrderWaitsAndIsStockedInLikeAnyOther)
{
    FakeService fake;
    // 71008 was voided: 入库 refuses it until it is restored.
    EXPECT_EQ(Ask(fake, "/api/v1/wms/batch/in", Orders({"71008"}))->GetChildValue("code"), "409");
    const auto restored = Ask(fake, "/api/v1/wms/in/uninvalid", Orders({"71008"}));
    ASSERT_EQ(restored->GetChildValue("code"), "0") << restored->ToJson();
    EXPECT_EQ(RowOf(*restored, "71008")->GetChildValue("is_invalid"), "0");
    EXPECT_EQ(Listed(fake, "in", "71008", "wms_order_state"), "waiting");
    ASSERT_EQ(Ask(fake, "/api/v1/wms/batch/in", Orders({"71008"}))->GetChildValue("code"), "0");
    EXPECT_EQ(Listed(fake, "in", "71008", "wms_order_state"), "done");
    // Restored once only.
    EXPECT_EQ(Ask(fake, "/api/v1/wms/in/uninvalid", Orders({"71008"}))->GetChildValue("code"), "409");
}

TEST(FakeServiceWmsOrderActions, WeightsAreWorkedOutOfTheGoodsLinesAsTheyStandNow)
{
    FakeService fake;
    // CK202612170001's lines: 5 and 3 boxes of 6.5 kg, 2 of 9 kg; the second grows to 7 boxes.
    ASSERT_TRUE(fake.RecordStore().Update(kStockOrderLineRecords, "820012",
                                          FakeRecordStore::Record{{"quantity", "7"}}));
    const auto worked = Ask(fake, "/api/calcWMSOrderOutPWV", Orders({"72001"}));
    ASSERT_EQ(worked->GetChildValue("code"), "0") << worked->ToJson();
    EXPECT_EQ(RowOf(*worked, "72001")->GetChildValue("total_weight"), "96.00");
    EXPECT_EQ(Listed(fake, "out", "72001", "total_weight"), "96.00");
    EXPECT_EQ(Listed(fake, "out", "72001", "total_quantity"), "14");
}

// The goods line of the editor's order, as the editor reads its lines: id -> picked quantity.
std::map<std::string, std::string> PickedLines(FakeService& fake)
{
    const auto reply = Ask(fake, "/api/v1/wms/out/list/query", R"({"wms_order_id":"72001"})");
    std::map<std::string, std::string> picked;
    if (const CAPPParamItem* items = reply->FindChild("items"))
        for (const auto& line : items->children)
            if (line->GetChildValue("is_picked") == "1")
                picked[line->GetChildValue("id")] = line->GetChildValue("picked_quantity");
    return picked;
}

TEST(FakeServiceWmsOrderActions, APickedLineReadsBackPickedUntilItIsTakenBack)
{
    FakeService fake;
    const auto picked = Ask(fake, "/api/v1/wms/goods/pick",
                            R"({"items":[{"id":"820013","wms_order_id":"72001","picked_quantity":"2"}]})");
    ASSERT_EQ(picked->GetChildValue("code"), "0") << picked->ToJson();
    EXPECT_EQ(RowOf(*picked, "820013")->GetChildValue("number"), "HD-DT300");
    EXPECT_EQ(PickedLines(fake), (std::map<std::string, std::string>{{"820013", "2"}}));
    // Picked twice: refused. A line sent without its quantity is picked whole.
    EXPECT_EQ(Ask(fake, "/api/v1/wms/goods/pick", R"({"items":[{"id":"820013"}]})")->GetChildValue("code"),
              "409");
    ASSERT_EQ(Ask(fake, "/api/v1/wms/goods/pick", R"({"items":[{"id":"820011"}]})")->GetChildValue("code"),
              "0");
    EXPECT_EQ(PickedLines(fake), (std::map<std::string, std::string>{{"820011", "5"}, {"820013", "2"}}));
    ASSERT_EQ(Ask(fake, "/api/v1/wms/goods/unpick", R"({"items":[{"id":"820013"}]})")->GetChildValue("code"),
              "0");
    EXPECT_EQ(PickedLines(fake), (std::map<std::string, std::string>{{"820011", "5"}}));
    // Once the order went out, its lines are neither picked nor taken back.
    ASSERT_TRUE(fake.RecordStore().Update(kStockOutOrderRecords, "72001",
                                          FakeRecordStore::Record{{"wms_order_state", "done"}}));
    EXPECT_EQ(Ask(fake, "/api/v1/wms/goods/unpick", R"({"items":[{"id":"820011"}]})")->GetChildValue("code"),
              "409");
    EXPECT_EQ(PickedLines(fake), (std::map<std::string, std::string>{{"820011", "5"}}));
}

// The fields the actions move, on both lists and the lines of one order.
const std::vector<ShownList> kStockOrderLists = {
    {"/api/v1/wms/in/query",
     "{}",
     {"wms_order_state", "is_invalid", "if_err", "r_total_fee", "total_weight"}},
    {"/api/v1/wms/out/query",
     "{}",
     {"wms_order_state", "is_express", "is_off", "veh_status", "to_s_order", "if_err", "r_total_fee"}},
    {"/api/v1/wms/out/list/query", R"({"wms_order_id":"72001"})", {"id", "is_picked", "picked_quantity"}},
};

class FakeServiceWmsOrderRefusals : public ::testing::TestWithParam<StoreRefusal>
{
};

TEST_P(FakeServiceWmsOrderRefusals, AreRefusedWholeLeavingTheOrdersAsTheyWere)
{
    ExpectRefusedLeavingListsAsTheyWere(GetParam(), kStockOrderLists);
}

const StoreRefusal kRefusals[] = {
    {"UnknownOrder", "/api/clearWMSOrderIFError", R"({"items":[{"id":"79999"}]})", "404", "79999"},
    {"UnknownOrderBesideARestorableOne", "/api/v1/wms/in/uninvalid",
     R"({"items":[{"id":"71008"},{"id":"79998"}]})", "404", "79998"},
    {"NoOrder", "/api/v1/wms/off", R"({"items":[]})", "400"},
    {"NoId", "/api/approveWMSOrderOutPass", R"({"items":[{"id":""}]})", "400"},
    {"FeeOfAWaitingOrder", "/api/v1/wms/out/charge/calc", R"({"items":[{"id":"72002"},{"id":"72001"}]})",
     "409"},
    {"StorageFeeOfAWaitingOrder", "/api/v1/wms/in/storage/calc", R"({"items":[{"id":"71003"}]})", "409"},
    {"RestoreOfAValidOrder", "/api/v1/wms/out/uninvalid", R"({"items":[{"id":"72001"}]})", "409"},
    {"ErrorClearedWhereNoneIs", "/api/clearWMSOrderIFError", R"({"items":[{"id":"71004"},{"id":"71001"}]})",
     "409"},
    {"ExpressClearedWhereNoneCame", "/api/clearWMSOrderIFExpress",
     R"({"items":[{"id":"72002"},{"id":"72001"}]})", "409"},
    {"WeightOfAVoidedOrder", "/api/calcWMSOrderInPWV", R"({"items":[{"id":"71001"},{"id":"71008"}]})", "409"},
    {"TransferOfAWaitingOrder", "/api/v1/wms/out/sorder", R"({"items":[{"id":"72001"}]})", "409"},
    {"TakeOffOfADoneOrder", "/api/v1/wms/off", R"({"items":[{"id":"72010"},{"id":"72009"}]})", "409"},
    {"UndoOfATakeOffNeverMade", "/api/v1/wms/unoff", R"({"id":"72010"})", "409"},
    {"ReleaseOfAReleasedVehicle", "/api/approveWMSOrderOutPass", R"({"items":[{"id":"72003"}]})", "409"},
    {"PickOfAnUnknownLineBesideAKnownOne", "/api/v1/wms/goods/pick",
     R"({"items":[{"id":"820011"},{"id":"829999"}]})", "404", "829999"},
    {"PickOfALineSentWithAnotherOrder", "/api/v1/wms/goods/pick",
     R"({"items":[{"id":"820013","wms_order_id":"72002"}]})", "404", "820013"},
    {"PickWithoutALine", "/api/v1/wms/goods/pick", R"({"items":[{"wms_order_id":"72001"}]})", "400"},
    {"UnpickOfALineNeverPicked", "/api/v1/wms/goods/unpick", R"({"items":[{"id":"820012"}]})", "409"},
};

INSTANTIATE_TEST_SUITE_P(Steps, FakeServiceWmsOrderRefusals, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<StoreRefusal>& info) {
                             return std::string(info.param.name);
                         });

TEST(FakeServiceWmsOrderActions, EachActionTakesAnOrderOnceAndAnswersItAsKept)
{
    FakeService fake;
    struct Once {
        const char* path;
        const char* id;
        const char* kind;
        const char* field;
        const char* value;
    };
    const Once steps[] = {
        {"/api/clearWMSOrderIFError", "72004", "out", "if_err", "0"},
        {"/api/clearWMSOrderIFExpress", "72002", "out", "is_express", "0"},
        {"/api/v1/wms/out/sorder", "72002", "out", "to_s_order", "1"},
        {"/api/v1/wms/off", "72010", "out", "is_off", "1"},
        {"/api/approveWMSOrderOutPass", "72001", "out", "veh_status", "AP"},
    };
    for (const Once& step : steps) {
        SCOPED_TRACE(step.path);
        const auto done = Ask(fake, step.path, Orders({step.id}));
        ASSERT_EQ(done->GetChildValue("code"), "0") << done->ToJson();
        EXPECT_EQ(RowOf(*done, step.id)->GetChildValue(step.field), step.value);
        EXPECT_EQ(Listed(fake, step.kind, step.id, step.field), step.value);
        EXPECT_EQ(Ask(fake, step.path, Orders({step.id}))->GetChildValue("code"), "409");
    }
    // The take-off is undone while the order waits; then it may be made again.
    ASSERT_EQ(Ask(fake, "/api/v1/wms/unoff", R"({"id":"72010"})")->GetChildValue("code"), "0");
    EXPECT_EQ(Listed(fake, "out", "72010", "is_off"), "0");
    EXPECT_EQ(Ask(fake, "/api/v1/wms/off", R"({"id":"72010"})")->GetChildValue("code"), "0");
}

} // namespace wms_order_actions_test
