// The warehouse's handheld tasks on the stand-in's stored records: a task made for a device
// account of its order is numbered, names its order and reads back in the task list as the task
// dialog asks for it, until it is cancelled; each step is refused for a record it may not take,
// all of a request or none, leaving the tasks as they were.

#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"
#include "tests/tools/ChainReplies.h"
#include "tests/tools/StoreRefusalCase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace handheld_task_chain_test
{

using chain_replies::Listed;
using chain_replies::U8;

// The task dialog's list request: the department's tasks, a page of 50.
constexpr const char* kTaskListQuery = R"({"department_id":"12","offset":"0","rows":"50"})";

TEST(FakeServiceHandheldTasks, AnAssignedTaskIsNumberedAndListedWaitingUntilItIsCancelled)
{
    FakeService fake;
    // The account as the assigning dialog sends it, in its grid's GBK: 仓管张伟.
    const std::string accountGbk = "\xB2\xD6\xB9\xDC\xD5\xC5\xCE\xB0";
    const auto made = Ask(fake, "/api/insertWMSTask",
                          R"({"items":[{"order_id":"71003","wms_task_type":"putaway","username":")" +
                              accountGbk + R"(","device_name":")" + U8(u8"一号手持机") + R"("}]})");
    ASSERT_EQ(made->GetChildValue("code"), "0") << made->ToJson();
    const CAPPParamItem* task = RowOf(*made, "9104");
    ASSERT_NE(task, nullptr) << made->ToJson();
    EXPECT_EQ(task->GetChildValue("number"), "RW202612190001");

    const auto listed = Ask(fake, "/api/queryWMSTask", kTaskListQuery);
    EXPECT_EQ(Listed(*listed, "number"), (std::vector<std::string>{"RW202612280001", "RW202612280002",
                                                                   "RW202612280003", "RW202612190001"}));
    const CAPPParamItem* row = RowOf(*listed, "9104");
    ASSERT_NE(row, nullptr) << listed->ToJson();
    const std::vector<std::pair<const char*, std::string>> shown = {
        {"wms_task_type", "putaway"},        {"wms_task_state", "waiting"},
        {"order_number", "RK202612170003"},  {"username", U8(u8"仓管张伟")},
        {"device_name", U8(u8"一号手持机")}, {"done_time", ""},
    };
    for (const auto& [field, value] : shown)
        EXPECT_EQ(row->GetChildValue(field), value) << field;
    EXPECT_FALSE(row->GetChildValue("dispatch_time").empty());
    // The order's own tasks, and a page of the department's.
    EXPECT_EQ(Listed(*Ask(fake, "/api/queryWMSTask", R"({"order_id":"71003"})"), "id"),
              (std::vector<std::string>{"9104"}));
    EXPECT_EQ(
        Listed(*Ask(fake, "/api/queryWMSTask", R"({"department_id":"12","offset":"2","rows":"1"})"), "id"),
        (std::vector<std::string>{"9103"}));

    // Cancelled once: the list shows it so, and a second cancel is refused.
    const auto cancelled = Ask(fake, "/api/invalidWMSTask", R"({"items":[{"id":"9104"}]})");
    ASSERT_EQ(cancelled->GetChildValue("code"), "0") << cancelled->ToJson();
    EXPECT_EQ(RowOf(*cancelled, "9104")->GetChildValue("number"), "RW202612190001");
    EXPECT_EQ(RowOf(*Ask(fake, "/api/queryWMSTask", kTaskListQuery), "9104")->GetChildValue("wms_task_state"),
              "invalid");
    EXPECT_EQ(Ask(fake, "/api/invalidWMSTask", R"({"items":[{"id":"9104"}]})")->GetChildValue("code"), "409");
}

TEST(FakeServiceHandheldTasks, APickingTaskNamesAStockOutOrderAndTheAccountsOfItsList)
{
    FakeService fake;
    const auto accounts =
        Ask(fake, "/api/queryWMSTaskDevice", R"({"order_id":"72001","wms_task_type":"picking"})");
    EXPECT_EQ(Listed(*accounts, "username"), (std::vector<std::string>{"pda01", "pda02", "pda03"}));
    const auto made = Ask(fake, "/api/insertWMSTask",
                          R"({"items":[{"order_id":"72001","wms_task_type":"picking","username":"pda03"},)"
                          R"({"order_id":"72001","wms_task_type":"picking","username":"pda01"}]})");
    ASSERT_EQ(made->GetChildValue("code"), "0") << made->ToJson();
    EXPECT_EQ(Listed(*made, "number"), (std::vector<std::string>{"RW202612190001", "RW202612190002"}));
    const auto listed = Ask(fake, "/api/queryWMSTask", R"({"order_id":"72001","wms_task_type":"picking"})");
    EXPECT_EQ(Listed(*listed, "order_number"),
              (std::vector<std::string>{"CK202612170001", "CK202612170001"}));
    // The device name is the account's own, as its list names it.
    EXPECT_EQ(Listed(*listed, "device_name"),
              (std::vector<std::string>{U8(u8"三号叉车终端"), U8(u8"一号手持机")}));
}

const std::vector<ShownList> kTaskLists = {
    {"/api/queryWMSTask", "{}", {"id", "number", "wms_task_state"}},
};

class FakeServiceHandheldTaskRefusals : public ::testing::TestWithParam<StoreRefusal>
{
};

TEST_P(FakeServiceHandheldTaskRefusals, AreRefusedWholeLeavingTheTasksAsTheyWere)
{
    ExpectRefusedLeavingListsAsTheyWere(GetParam(), kTaskLists);
}

const StoreRefusal kRefusals[] = {
    {"TaskForAnUnknownOrder", "/api/insertWMSTask",
     R"({"items":[{"order_id":"71999","wms_task_type":"putaway","username":"pda01"}]})", "404", "71999"},
    {"PickingOfAStockInOrder", "/api/insertWMSTask",
     R"({"items":[{"order_id":"71003","wms_task_type":"picking","username":"pda01"}]})", "404", "71003"},
    {"TaskOfAnUnknownType", "/api/insertWMSTask",
     R"({"items":[{"order_id":"71001","wms_task_type":"packing","username":"pda01"}]})", "404", "packing"},
    {"AccountNotOfTheOrdersList", "/api/insertWMSTask",
     R"({"items":[{"order_id":"71003","wms_task_type":"putaway","username":"pda01"}]})", "404", "pda01"},
    {"TaskWithoutAnOrder", "/api/insertWMSTask",
     R"({"items":[{"wms_task_type":"putaway","username":"pda01"}]})", "400"},
    {"TaskWithoutAnAccount", "/api/insertWMSTask",
     R"({"items":[{"order_id":"71001","wms_task_type":"putaway"}]})", "400"},
    {"NoTasks", "/api/insertWMSTask", R"({"items":[]})", "400"},
    {"TaskForAVoidedOrder", "/api/insertWMSTask",
     R"({"items":[{"order_id":"71008","wms_task_type":"putaway","username":"pda01"}]})", "409"},
    {"UnknownOrderAfterAGoodTask", "/api/insertWMSTask",
     R"({"items":[{"order_id":"71001","wms_task_type":"putaway","username":"pda01"},)"
     R"({"order_id":"71998","wms_task_type":"putaway","username":"pda02"}]})",
     "404", "71998"},
    {"CancelOfAnUnknownTask", "/api/invalidWMSTask", R"({"items":[{"id":"9999"}]})", "404", "9999"},
    {"CancelWithoutATask", "/api/invalidWMSTask", R"({"items":[{"id":""}]})", "400"},
    {"CancelOfADoneTaskBesideAWaitingOne", "/api/invalidWMSTask",
     R"({"items":[{"id":"9101"},{"id":"9102"}]})", "409"},
};

INSTANTIATE_TEST_SUITE_P(Steps, FakeServiceHandheldTaskRefusals, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<StoreRefusal>& info) {
                             return std::string(info.param.name);
                         });

} // namespace handheld_task_chain_test
