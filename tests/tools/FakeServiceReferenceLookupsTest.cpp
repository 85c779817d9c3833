// The reference look-ups in the stand-in's one set of books: each narrows the stored records by
// what the request sends and pages them; what one page writes (a waybill, a signed receipt, an
// employee, a project's account) is what the look-ups offer next; the home page counts the stored
// records; a long job is polled until done and a tag never given out is refused.

#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace reference_lookups_test
{

std::string U8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

std::vector<std::string> Values(FakeService& fake, const char* path, const std::string& json,
                                const char* field)
{
    std::vector<std::string> values;
    const auto answer = Ask(fake, path, json);
    if (const CAPPParamItem* items = answer->FindChild("items"))
        for (const auto& item : items->children)
            values.push_back(item->GetChildValue(field));
    return values;
}

TEST(FakeServiceReferenceLookups, EachLookUpNarrowsTheStoredRecordsByWhatIsSentAndPages)
{
    FakeService fake;
    struct Case {
        const char* path;
        std::string json;
        const char* field;
        std::vector<std::string> values;
    };
    const Case cases[] = {
        {"/api/queryRegion", U8(u8R"({"level":"1","name":"浙江"})"), "id", {"330000"}},
        {"/api/queryRegion", R"({"pid":"330000","offset":"9","rows":"3"})", "id", {"331000", "331100"}},
        {"/api/queryRegion", R"({"level":"3","rows":"2"})", "id", {"330102", "330103"}},
        {"/api/queryExpTemp", R"({"code":"ui_table_rz_shipping_order"})", "id", {"6601", "6602"}},
        // A list with no template of its own is offered the company's general ones.
        {"/api/queryExpTemp", R"({"code":"t_receipt_mg_table"})", "id", {"6601", "6602"}},
        {"/api/queryExpTemp", U8(u8R"({"code":"ui_table_rz_shipping_order","name":"客服"})"), "id", {"6602"}},
        {"/api/queryBillTempVersion",
         R"({"type":"s_order_temp","department_id":"7|9"})",
         "version",
         {"3", "1"}},
        {"/api/queryBillTempVersion", R"({"department_id":"9"})", "id", {}},
        {"/api/queryExpenseClaimant", U8(u8R"({"claimant":"林"})"), "claimant", {U8(u8"林芳")}},
        {"/api/queryReceiver",
         R"({"department_id":"12"})",
         "idnumber",
         {"330102198806154512", "330106199203207829", "33010419851122361X"}},
        {"/api/queryReceiver", R"({"department_id":"15"})", "name", {}},
        // The account's projects, each once when the box asks for the names.
        {"/api/queryProjectUser",
         R"({"username":"wangqiang","rz_query_type":"project_name"})",
         "project_name",
         {U8(u8"苏州电商\"双11\"专线")}},
        {"/api/queryProjectUser", U8(u8R"({"username":"zhangwei","project_name":"双11"})"), "id", {"304"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Values(fake, c.path, c.json, c.field), c.values) << c.path << " " << c.json;
    // The version list leaves the templates' content to the designer's own query.
    const auto versions = Ask(fake, "/api/queryBillTempVersion", R"({"id":"601"})");
    ASSERT_NE(RowOf(*versions, "601"), nullptr);
    EXPECT_EQ(RowOf(*versions, "601")->FindChild("content"), nullptr);
}

// A waybill as the editor saves it at branch 12.
std::string Waybill(const std::string& consignor, const char* accepted, const char* fee,
                    const char* branch = "12")
{
    return R"({"items":[{"consignor_name":")" + consignor + R"(","consignee_name":")" + U8(u8"宁波港") +
           R"(","department_id":")" + branch + R"(","accept_date":")" + accepted + R"(","total_fee":")" +
           fee + R"("}]})";
}

std::string SavedId(FakeService& fake, const std::string& waybill)
{
    const auto saved = Ask(fake, "/api/insertRZSOrder", waybill);
    const CAPPParamItem* items = saved->FindChild("items");
    return items != nullptr && !items->children.empty() ? items->children.front()->GetChildValue("id") : "";
}

TEST(FakeServiceReferenceLookups, WhatThePagesStoreIsWhatTheLookUpsOfferNext)
{
    FakeService fake;
    const std::string consignor = U8(u8"临平新材料有限公司");
    const std::string typed = R"({"department_id":"12","consignor_name":")" + U8(u8"临平") + R"("})";
    EXPECT_TRUE(Values(fake, "/api/queryConsignorName", typed, "total").empty());
    const std::string first = SavedId(fake, Waybill(consignor, "2026-12-18 09:00:00", "120"));
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(SavedId(fake, Waybill(consignor, "2026-12-18 10:00:00", "80")).empty());
    EXPECT_EQ(Values(fake, "/api/queryConsignorName", typed, "consignor_name"),
              std::vector<std::string>{consignor});
    EXPECT_EQ(Values(fake, "/api/queryConsignorName", typed, "total"), std::vector<std::string>{"2"});
    // A customer entered today is offered before it has a waybill.
    const std::string customer = U8(u8"临平化工贸易行");
    ASSERT_EQ(Ask(fake, "/api/insertRZCustomer", R"({"items":[{"name":")" + customer + R"("}]})")
                  ->GetChildValue("code"),
              "0");
    EXPECT_EQ(Values(fake, "/api/queryConsignorName", typed, "consignor_name"),
              (std::vector<std::string>{consignor, customer}));

    // The signer of a receipt is offered at the receipt's branch with the id number shown.
    const std::string signing = R"({"items":[{"id":")" + first + R"(","receipt_signer":")" + U8(u8"吴小平") +
                                R"(","receipt_signer_idnumber":"330110199305052218"}]})";
    ASSERT_EQ(Ask(fake, "/api/signedRZSOrderReceipt", signing)->GetChildValue("code"), "0");
    const auto receivers = Ask(fake, "/api/queryReceiver", R"({"department_id":"12"})");
    const CAPPParamItem* signer = RowOf(*receivers, "name", U8(u8"吴小平"));
    ASSERT_NE(signer, nullptr);
    EXPECT_EQ(signer->GetChildValue("idnumber"), "330110199305052218");
    EXPECT_EQ(Values(fake, "/api/queryReceiver", R"({"department_id":"12"})", "name").size(), 4u) << "once";

    // An employee saved in 员工管理 can claim expenses.
    const std::string employee = R"({"items":[{"name":")" + U8(u8"林海波") + R"(","department_name":")" +
                                 U8(u8"杭州总部") + R"(","department_id":"7"}]})";
    ASSERT_EQ(Ask(fake, "/api/insertEmployee", employee)->GetChildValue("code"), "0");
    EXPECT_EQ(Values(fake, "/api/queryExpenseClaimant", U8(u8R"({"claimant":"林"})"), "claimant"),
              (std::vector<std::string>{U8(u8"林芳"), U8(u8"林海波")}));

    // An account given a project in 项目管理 is offered that project.
    ASSERT_EQ(Ask(fake, "/api/addProjectUser", R"({"items":[{"project_id":"7102","username":"wangqiang"}]})")
                  ->GetChildValue("code"),
              "0");
    EXPECT_EQ(Values(fake, "/api/queryProjectUser",
                     R"({"username":"wangqiang","rz_query_type":"project_name"})", "project_name"),
              (std::vector<std::string>{U8(u8"苏州电商\"双11\"专线"), U8(u8"义乌小商品集拼")}));
}

TEST(FakeServiceReferenceLookups, TheHomePageCountsTheStoredRecordsOfTheBranch)
{
    FakeService fake;
    const std::string asked =
        R"({"department_id":"12","rz_start_time":"2026-02-01 00:00:00","rz_stop_time":"2026-12-31 23:59:59"})";
    const auto figure = [&](const char* name) {
        return std::stoi(
            Ask(fake, "/api/queryHomePage", asked)->FindChild("S_ORDER_STATUS")->GetChildValue(name));
    };
    const int waiting = figure("waiting");
    const int unverified = figure("s_order_unverified");
    const std::string id = SavedId(fake, Waybill(U8(u8"临平新材料有限公司"), "2026-11-05 10:00:00", "300"));
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(figure("waiting"), waiting) << "a saved waybill waits to be accepted";
    EXPECT_EQ(figure("s_order_unverified"), unverified + 1);
    ASSERT_EQ(
        Ask(fake, "/api/acceptRZSOrder", R"({"items":[{"id":")" + id + R"("}]})")->GetChildValue("code"),
        "0");
    EXPECT_EQ(figure("waiting"), waiting + 1);
    // Another branch's page does not count it.
    const auto other = Ask(fake, "/api/queryHomePage", R"({"department_id":"15"})");
    EXPECT_EQ(other->FindChild("S_ORDER_STATUS")->GetChildValue("waiting"), "0");

    const auto page = Ask(fake, "/api/queryHomePage", asked);
    const CAPPParamItem* november = page->FindChild("S_ORDER_MONTHLY")->FindChildWhere("month", "11");
    ASSERT_NE(november, nullptr);
    EXPECT_EQ(november->GetChildValue("year"), "2026");
    EXPECT_EQ(november->GetChildValue("count"), "1");
    EXPECT_EQ(november->GetChildValue("total_fee"), "300");
    EXPECT_EQ(november->GetChildValue("v_total_fee"), "0");
    EXPECT_EQ(page->FindChild("S_ORDER_MONTHLY")->FindChildWhere("month", "10"), nullptr);
    // The head office's closed months keep the figures they were closed with, within the window.
    const auto headOffice = Ask(fake, "/api/queryHomePage",
                                R"({"department_id":"7","rz_start_time":"2026-03-01 00:00:00",)"
                                R"("rz_stop_time":"2026-12-31 23:59:59"})");
    const CAPPParamItem* monthly = headOffice->FindChild("S_ORDER_MONTHLY");
    EXPECT_EQ(monthly->FindChildWhere("month", "2"), nullptr);
    ASSERT_NE(monthly->FindChildWhere("month", "3"), nullptr);
    EXPECT_EQ(monthly->FindChildWhere("month", "3")->GetChildValue("count"), "356");
    EXPECT_EQ(monthly->FindChildWhere("month", "3")->GetChildValue("v_total_fee"), "880100");
    // The month under way: the 250 waybills of its days before the samples and the 18 stored ones
    // the head office accepted in it, and one more accepted now.
    const auto december = [&fake] {
        const auto reply = Ask(fake, "/api/queryHomePage",
                               R"({"department_id":"7","rz_start_time":"2026-12-01 00:00:00",)"
                               R"("rz_stop_time":"2026-12-31 23:59:59"})");
        return reply->FindChild("S_ORDER_MONTHLY")->FindChildWhere("month", "12")->GetChildValue("count");
    };
    EXPECT_EQ(december(), "268");
    ASSERT_FALSE(
        SavedId(fake, Waybill(U8(u8"临平新材料有限公司"), "2026-12-18 10:00:00", "300", "7")).empty());
    EXPECT_EQ(december(), "269");
}

TEST(FakeServiceReferenceLookups, ALongJobIsDoneAtItsPollAndATagNeverGivenOutIsRefused)
{
    FakeService fake;
    const std::string customer = Values(fake, "/api/queryRZCustomer", "{}", "id").front();
    const auto started = Ask(fake, "/api/recalcStorageFee", R"({"items":[{"id":")" + customer + R"("}]})");
    const std::string tag = started->GetChildValue("long_tag");
    EXPECT_EQ(tag, "customer-storage-" + customer);
    EXPECT_EQ(started->GetChildValue("percent"), "20");
    const auto polled = Ask(fake, "/api/queryLongTime", R"({"long_tag":")" + tag + R"("})");
    EXPECT_EQ(polled->GetChildValue("code"), "0");
    EXPECT_EQ(polled->GetChildValue("percent"), "100");
    struct Case {
        const char* json;
        const char* code;
    };
    for (const Case& c : {Case{R"({"long_tag":"customer-storage-4711"})", "404"}, Case{"{}", "400"}})
        EXPECT_EQ(Ask(fake, "/api/queryLongTime", c.json)->GetChildValue("code"), c.code) << c.json;
}

} // namespace reference_lookups_test
