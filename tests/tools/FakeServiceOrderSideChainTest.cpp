// The order side's look-ups in the stand-in's books: an order interface made on the customer page
// is on 订单接口 and is switched, re-keyed and deleted there; a site 网点管理 adds is offered as a
// transfer's destination; the collect-on-delivery booking reads the waybill with its receipt as
// stored. A request naming a record the store does not hold, leaving out what the record needs or
// out of order is refused whole.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/StoreReplies.h"
#include "tests/tools/AskStandIn.h"
#include "tests/tools/ChainReplies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace order_side_chain_test
{

using chain_replies::Listed;
using chain_replies::U8;
using Values = std::vector<std::string>;

// A step that is expected to succeed. The check is not fatal, so the calling test goes on after a
// failure, and the path in the message tells which step it was.
void Step(FakeService& fake, const char* path, const std::string& id)
{
    const auto moved = Ask(fake, path, R"({"items":[{"id":")" + id + R"("}]})");
    EXPECT_EQ(moved->GetChildValue("code"), "0") << path << " " << moved->ToJson();
}

std::string Interface(FakeService& fake, const std::string& id, const char* field)
{
    const auto held = fake.RecordStore().Find(kOrderInterfaceRecords, id);
    return held ? store_replies::Field(*held, field) : "<none>";
}

TEST(FakeServiceOrderSideChain, AnInterfaceMadeForACustomerIsListedSwitchedReKeyedAndDeleted)
{
    FakeService fake;
    // The customer's id is all that is sent; the name, appid, key and state checked below are
    // filled in by the service.
    const auto made = Ask(fake, "/api/insertOrderIF", R"({"items":[{"customer_id":"3103"}]})");
    ASSERT_EQ(made->GetChildValue("code"), "0") << made->ToJson();

    const auto ofCustomer =
        Ask(fake, "/api/queryOrderIF", R"({"customer_id":"3103","offset":"0","rows":"40"})");
    const Values ids = Listed(*ofCustomer, "id");
    // One row means that customer 3103 had no interface before. The check is fatal because front()
    // needs a row to be there.
    ASSERT_EQ(ids.size(), 1u) << ofCustomer->ToJson();
    const std::string id = ids.front();
    const CAPPParamItem* row = RowOf(*ofCustomer, id);
    // The expected name is read from the customer's record, so the test holds if the sample name
    // is changed.
    const auto customer = fake.RecordStore().Find(kCustomerRecords, "3103");
    ASSERT_TRUE(customer.has_value());
    EXPECT_EQ(row->GetChildValue("customer_name"), customer->at("name"));
    EXPECT_EQ(row->GetChildValue("is_disabled"), "0");
    // The appid is derived from the interface's id: an id of 8104 would have to come with if8104.
    EXPECT_EQ(row->GetChildValue("appid"), "if" + id);
    // Copied before the reset, to have the old key to compare with the new one.
    const std::string key = row->GetChildValue("appkey");
    EXPECT_EQ(key.size(), 32u);

    Step(fake, "/api/disableOrderIF", id);
    // Sample 8103 is switched off too, so the list holds more than this interface; the one made
    // last is expected at its end.
    EXPECT_EQ(Listed(*Ask(fake, "/api/queryOrderIF", R"({"is_disabled":"1"})"), "id").back(), id);
    const auto reset = Ask(fake, "/api/resetOrderIF", R"({"items":[{"id":")" + id + R"("}]})");
    // The list takes the row from the answer: it comes whole, with its new key.
    EXPECT_EQ(Listed(*reset, "customer_name"), Values{customer->at("name")});
    // The key must differ from the old one, and the next check ties it to the store, so the answer
    // cannot show a key that was not kept.
    EXPECT_NE(Listed(*reset, "appkey"), Values{key});
    EXPECT_EQ(Listed(*reset, "appkey"), Values{Interface(fake, id, "appkey")});
    // Resetting the key and saving the callback are both done while the interface is switched off;
    // neither needs it on.
    const auto saved = Ask(fake, "/api/updateOrderIF",
                           R"({"items":[{"id":")" + id + R"(","callback":"https://erp.example.cn/back"}]})");
    EXPECT_EQ(Listed(*saved, "callback"), Values{"https://erp.example.cn/back"});
    // This works because the interface was switched off above; enabling one that is on is refused
    // with 409.
    Step(fake, "/api/enableOrderIF", id);
    EXPECT_EQ(Interface(fake, id, "is_disabled"), "0");
    Step(fake, "/api/deleteOrderIF", id);
    EXPECT_EQ(Listed(*Ask(fake, "/api/queryOrderIF", R"({"customer_id":"3103"})"), "id"), Values{});
}

TEST(FakeServiceOrderSideChain, ASiteAddedOnTheDepartmentPageIsOfferedAsATransfersDestination)
{
    FakeService fake;
    // The request gives no company, yet the site is looked for below under company 1001.
    const auto added =
        Ask(fake, "/api/insertDepartment",
            U8(u8R"({"items":[{"name":"湖州南浔网点","department_type":"site","phone":"0572-3011234",)"
               u8R"("address":"湖州市南浔区练市镇工业大道8号"}]})"));
    ASSERT_EQ(added->GetChildValue("code"), "0") << added->ToJson();
    const auto sites =
        Ask(fake, "/api/queryDepartmentInfo", R"({"company_id":"1001","department_type":"site"})");
    // The new site's id is not known here, so it is found by its name. The name, phone and address
    // sent come back under the dest_station fields.
    const CAPPParamItem* site = RowOf(*sites, "dest_station_name", U8(u8"湖州南浔网点"));
    ASSERT_NE(site, nullptr) << sites->ToJson();
    EXPECT_EQ(site->GetChildValue("dest_station_phone"), "0572-3011234");
    EXPECT_EQ(site->GetChildValue("dest_station_address"), U8(u8"湖州市南浔区练市镇工业大道8号"));
    // The branch's own dispatch stations are its enabled branches; a bound carrier's are its company's.
    EXPECT_EQ(Listed(*Ask(fake, "/api/queryDepartmentInfo",
                          R"({"company_id":"1001","department_state":"enabled"})"),
                     "dispatch_station_name"),
              Values{U8(u8"杭州总部")});
    // Company 2001 answers with its own two sites, so the one just added does not appear under
    // another company.
    EXPECT_EQ(
        Listed(*Ask(fake, "/api/queryDepartmentInfo", R"({"company_id":"2001","department_type":"site"})"),
               "dest_station_name"),
        (Values{U8(u8"安吉物流宁波站"), U8(u8"安吉物流温州站")}));
    // Three sites were there before, and the new one makes four.
    EXPECT_EQ(Listed(*sites, "dest_station_name").size(), 4u);
}

TEST(FakeServiceOrderSideChain, TheBookingReadsTheWaybillWithItsReceiptAsStored)
{
    FakeService fake;
    // The receipt is signed first, so the state read below comes from a change made in this test
    // and not from the sample.
    Step(fake, "/api/signedRZSOrderReceipt", "61001");
    const auto read = Ask(fake, "/api/queryRZSOrder", R"({"id":"61001","rz_query_type":"fee|receipt"})");
    EXPECT_EQ(Listed(*read, "number"), Values{"HZ2612170001"});
    EXPECT_EQ(Listed(*read, "receipt_state"), Values{"signed"});
}

TEST(FakeServiceOrderSideChain, AnInterfaceRequestTheBooksDoNotAllowIsRefusedWholeAndChangesNothing)
{
    // 8101 and 8102 are switched on, 8103 off; 3999 is no customer of the books.
    const struct {
        const char* kind;
        const char* path;
        const char* json;
        const char* code;
    } cases[] = {
        {"out of order", "/api/disableOrderIF", R"({"items":[{"id":"8101"},{"id":"8103"}]})", "409"},
        {"out of order", "/api/enableOrderIF", R"({"items":[{"id":"8103"},{"id":"8102"}]})", "409"},
        {"unknown record", "/api/insertOrderIF",
         R"({"items":[{"customer_id":"3101"},{"customer_id":"3999"}]})", "404"},
        {"unknown record", "/api/resetOrderIF", R"({"items":[{"id":"8101"},{"id":"8999"}]})", "404"},
        {"unknown record", "/api/deleteOrderIF", R"({"items":[{"id":"8101"},{"id":"8999"}]})", "404"},
        {"unknown record", "/api/updateOrderIF", R"({"items":[{"id":"8999","callback":"x"}]})", "404"},
        {"missing field", "/api/insertOrderIF", R"({"items":[{"remark":"x"}]})", "400"},
        {"missing field", "/api/updateOrderIF", R"({"items":[{"callback":"x"}]})", "400"},
        {"missing field", "/api/resetOrderIF", R"({})", "400"},
    };
    // Receives no changing request and supplies the expected values, so neither the number of
    // interfaces nor a key is written out here.
    FakeService untouched;
    for (const auto& c : cases) {
        // The kinds repeat, so the path and body are added to tell which case a failure belongs
        // to.
        SCOPED_TRACE(std::string(c.kind) + " " + c.path + " " + c.json);
        FakeService fake;
        const auto answer = Ask(fake, c.path, c.json);
        EXPECT_EQ(answer->GetChildValue("code"), c.code) << answer->ToJson();
        EXPECT_FALSE(answer->GetChildValue("msg").empty());
        // Catches the insertion for 3101 and the deletion of 8101, had either been carried out
        // before the unknown id was met.
        EXPECT_EQ(fake.RecordStore().Query(kOrderInterfaceRecords, {}).size(),
                  untouched.RecordStore().Query(kOrderInterfaceRecords, {}).size());
        EXPECT_EQ(Interface(fake, "8101", "is_disabled"), "0");
        EXPECT_EQ(Interface(fake, "8101", "appkey"), Interface(untouched, "8101", "appkey"));
        EXPECT_EQ(Interface(fake, "8102", "is_disabled"), "0");
        // 8103 comes first in the refused request to enable, so it would be on if that request had
        // been half applied.
        EXPECT_EQ(Interface(fake, "8103", "is_disabled"), "1");
    }
}

} // namespace order_side_chain_test
