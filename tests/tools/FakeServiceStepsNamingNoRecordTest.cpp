// The stand-in's commands that name a department or a warehouse instead of records: 提交 of the
// T-order page takes the department's orders waiting to be submitted, 转换 of 分拣管理 the
// warehouse's sorted orders, 恢复默认 puts the SMS templates back as they were, and the receipt
// photos' report names its order. Each is refused without the fields it needs, for a warehouse the
// store does not hold, or when nothing waits for it (a second 提交 or 转换); what it did is what
// the pages' next query reads.

#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"
#include "tests/tools/ChainReplies.h"
#include "tests/tools/StoreRefusalCase.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace steps_naming_no_record_test
{

using chain_replies::U8;

constexpr const char* kOrderList = R"({"rz_query_type":"income|cargo","offset":"0","rows":"40"})";
constexpr const char* kSortingList = R"({"warehouse_id":"301","offset":"0","rows":"40"})";
constexpr const char* kArrivalTemplate =
    R"({"sms_type":"arrival","sms_receiver":"consignee","department_id":"7"})";

// Each listed row's field by its id.
std::map<std::string, std::string> FieldById(FakeService& fake, const char* path, const char* json,
                                             const char* field)
{
    std::map<std::string, std::string> shown;
    const auto reply = Ask(fake, path, json);
    if (const CAPPParamItem* items = reply->FindChild("items"))
        for (const auto& row : items->children)
            shown[row->GetChildValue("id")] = row->GetChildValue(field);
    return shown;
}

TEST(FakeServiceStepsNamingNoRecord, RefusedWholeLeavingTheListsAsTheyWere)
{
    const std::vector<StoreRefusal> refusals = {
        {"a submit naming no department", "/api/submitRZTOrder", R"({"items":[{}]})", "400"},
        {"a submit with no items", "/api/submitRZTOrder", R"({"department_id":"7"})", "400"},
        {"a submit for a department with no order waiting", "/api/submitRZTOrder",
         R"({"items":[{"department_id":"9"}]})", "409"},
        {"a conversion naming no warehouse", "/api/convertWMSSorting", "{}", "400"},
        {"a conversion for an unknown warehouse", "/api/convertWMSSorting", R"({"warehouse_id":"399"})",
         "404", "399"},
        {"a conversion for a warehouse with no sorted order", "/api/convertWMSSorting",
         R"({"warehouse_id":"302"})", "409"},
        {"a template reset naming no department", "/api/resetRZSMSTemp", "{}", "400"},
        {"a receipt report naming no order", "/api/v1/invoice/order/receipt/upload", R"({"items":[]})",
         "400"},
        {"a receipt report with an order without its id", "/api/v1/invoice/order/receipt/upload",
         R"({"items":[{"inv_state":"done"}]})", "400"},
    };
    const std::vector<ShownList> lists = {
        {"/api/queryRZTOrder", kOrderList, {"id", "is_submit"}},
        {"/api/queryWMSSorting", kSortingList, {"id", "is_converted"}},
        {"/api/queryRZSMSTemp", kArrivalTemplate, {"sms_content"}},
    };
    for (const StoreRefusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        ExpectRefusedLeavingListsAsTheyWere(refusal, lists);
    }
}

// The department's accepted, dispatched and done orders go; one still to be received, a draft, an
// invalidated or a confirmed one stays; after a reject by department the same orders go again.
TEST(FakeServiceStepsNamingNoRecord, ASubmitMarksTheDepartmentsWaitingOrdersAsTheOrderListReadsThem)
{
    FakeService fake;
    constexpr const char* kSubmit = R"({"items":[{"department_id":"7"}]})";
    const auto submitted = Ask(fake, "/api/submitRZTOrder", kSubmit);
    ASSERT_EQ(submitted->GetChildValue("code"), "0") << submitted->ToJson();
    const std::vector<std::string> taken = {"88101", "88102", "88104", "88106",
                                            "88107", "88108", "88109", "88110"};
    EXPECT_EQ(chain_replies::Listed(*submitted, "id"), taken);

    std::map<std::string, std::string> expected = {
        {"88101", "1"}, {"88102", "1"}, {"88103", "0"}, {"88104", "1"}, {"88105", "1"},
        {"88106", "1"}, {"88107", "1"}, {"88108", "1"}, {"88109", "1"}, {"88110", "1"},
        {"88111", "0"}, {"88112", "0"}, {"88113", "0"}, {"88114", "1"},
    };
    EXPECT_EQ(FieldById(fake, "/api/queryRZTOrder", kOrderList, "is_submit"), expected);

    // Nothing waits any more: a second submit is refused and changes nothing.
    EXPECT_EQ(Ask(fake, "/api/submitRZTOrder", kSubmit)->GetChildValue("code"), "409");
    EXPECT_EQ(FieldById(fake, "/api/queryRZTOrder", kOrderList, "is_submit"), expected);

    ASSERT_EQ(Ask(fake, "/api/rejectRZTOrder", kSubmit)->GetChildValue("code"), "0");
    EXPECT_EQ(FieldById(fake, "/api/queryRZTOrder", kOrderList, "is_submit")["88101"], "0");
    const auto again = Ask(fake, "/api/submitRZTOrder", kSubmit);
    ASSERT_EQ(again->GetChildValue("code"), "0") << again->ToJson();
    EXPECT_EQ(FieldById(fake, "/api/queryRZTOrder", kOrderList, "is_submit")["88101"], "1");
}

// 9101 waits, 9102 and 9103 are sorted, 9104 is invalidated.
TEST(FakeServiceStepsNamingNoRecord, AConversionTakesTheWarehousesSortedOrdersOnceAsTheSortingListReadsThem)
{
    FakeService fake;
    constexpr const char* kConvert = R"({"warehouse_id":"301"})";
    const auto converted = Ask(fake, "/api/convertWMSSorting", kConvert);
    ASSERT_EQ(converted->GetChildValue("code"), "0") << converted->ToJson();
    EXPECT_EQ(chain_replies::Listed(*converted, "id"), (std::vector<std::string>{"9102", "9103"}));
    const std::map<std::string, std::string> first = {
        {"9101", ""}, {"9102", "1"}, {"9103", "1"}, {"9104", ""}};
    EXPECT_EQ(FieldById(fake, "/api/queryWMSSorting", kSortingList, "is_converted"), first);

    EXPECT_EQ(Ask(fake, "/api/convertWMSSorting", kConvert)->GetChildValue("code"), "409");

    // An order sorted later is converted by the next 转换, alone.
    ASSERT_EQ(Ask(fake, "/api/doneWMSSorting", R"({"items":[{"id":"9101","op_time":"2027-01-02 09:00:00"}]})")
                  ->GetChildValue("code"),
              "0");
    const auto later = Ask(fake, "/api/convertWMSSorting", kConvert);
    ASSERT_EQ(later->GetChildValue("code"), "0") << later->ToJson();
    EXPECT_EQ(chain_replies::Listed(*later, "id"), (std::vector<std::string>{"9101"}));
    EXPECT_EQ(FieldById(fake, "/api/queryWMSSorting", kSortingList, "is_converted")["9101"], "1");
}

// The arrival message to the consignee as the template dialog reads it.
std::string ArrivalTemplate(FakeService& fake)
{
    const std::vector<std::string> shown =
        chain_replies::Listed(*Ask(fake, "/api/queryRZSMSTemp", kArrivalTemplate), "sms_content");
    return shown.size() == 1 ? shown.front() : "(" + std::to_string(shown.size()) + " templates)";
}

TEST(FakeServiceStepsNamingNoRecord, AResetPutsAChangedTemplateBackAsTheTemplateDialogReadsIt)
{
    FakeService fake;
    const std::string sample = ArrivalTemplate(fake);
    ASSERT_EQ(sample, U8(u8"【收货人】您好，您的货物（运单号【运单号】）已到达【到站】，请及时提货。"));
    const auto saved =
        Ask(fake, "/api/updateRZSMSTemp",
            R"({"items":[{"sms_type":"arrival","sms_receiver":"consignee","sms_content":"changed"}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    ASSERT_EQ(ArrivalTemplate(fake), "changed");

    const auto reset = Ask(fake, "/api/resetRZSMSTemp", R"({"department_id":"7"})");
    ASSERT_EQ(reset->GetChildValue("code"), "0") << reset->ToJson();
    EXPECT_EQ(ArrivalTemplate(fake), sample);
}

TEST(FakeServiceStepsNamingNoRecord, AReceiptReportNamingItsOrderIsAnswered)
{
    FakeService fake;
    const auto reply = Ask(fake, "/api/v1/invoice/order/receipt/upload", R"({"items":[{"id":"4101"}]})");
    EXPECT_EQ(reply->GetChildValue("code"), "0") << reply->ToJson();
}

} // namespace steps_naming_no_record_test
