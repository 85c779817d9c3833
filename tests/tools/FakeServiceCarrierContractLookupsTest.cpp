// The project order form's look-ups read the carrier contracts in the stand-in's books: a
// contract saved and approved through its paths is offered with its items' business forms and
// box types and parts, and one not yet approved, stopped or run out is not; the project's types
// offered to an account of the project are its contracts'.

#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"
#include "tests/tools/ChainReplies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace carrier_contract_lookups_test
{

using chain_replies::Listed;
using chain_replies::U8;
using Values = std::vector<std::string>;

const std::string kProject = U8(u8R"("project_name":"宁波港区集拼","project_type":"trunk")");
const std::string kParties =
    kProject + U8(u8R"(,"supplier":"浙江顺程物流有限公司","carrier_name":"上海佳吉快运")");

std::string SavedId(FakeService& fake, const std::string& path, const std::string& record)
{
    const auto saved = Ask(fake, path, R"({"items":[{)" + record + R"(}]})");
    EXPECT_EQ(saved->GetChildValue("code"), "0") << path << " " << saved->ToJson();
    const Values ids = Listed(*saved, "id");
    return ids.empty() ? std::string() : ids.front();
}

void Step(FakeService& fake, const char* path, const std::string& contract)
{
    const auto moved = Ask(fake, path, R"({"items":[{"id":")" + contract + R"("}]})");
    EXPECT_EQ(moved->GetChildValue("code"), "0") << path << " " << moved->ToJson();
}

// A contract of the project with a part item and an empty-box item, approved when asked.
std::string Contract(FakeService& fake, const char* end, bool approved)
{
    const std::string contract =
        SavedId(fake, "/api/insertCarrierContract",
                kParties + R"(,"start_date":"2026-12-01","end_date":")" + end + R"(","department_id":"12")");
    (void)SavedId(fake, "/api/insertCarrierContractItem",
                  R"("contract_id":")" + contract +
                      U8(u8R"(","od_type":"ltll","serial":"NB-0001","box_type":"周转箱","price":"2.2")"));
    (void)SavedId(fake, "/api/insertCarrierContractItem",
                  R"("contract_id":")" + contract +
                      R"(","od_type":"back_box","box_type":"40GP","price":"900")");
    if (approved) {
        Step(fake, "/api/submitCarrierContract", contract);
        Step(fake, "/api/approveCarrierContract", contract);
    }
    return contract;
}

// What each look-up offers, as the order form asks it once the fields before it are chosen.
struct Offered {
    Values suppliers;
    Values carriers;
    Values odTypes;
    Values boxTypes;
    Values parts;
};

Offered Offers(FakeService& fake)
{
    const std::string department = R"(,"department_id":"12")";
    Offered offered;
    offered.suppliers =
        Listed(*Ask(fake, "/api/queryCarrierContractSupplier", "{" + kProject + department + "}"), "name");
    offered.carriers =
        Listed(*Ask(fake, "/api/queryCarrierContractCarrier",
                    "{" + kProject + U8(u8R"(,"supplier":"浙江顺程物流有限公司")") + department + "}"),
               "name");
    offered.odTypes =
        Listed(*Ask(fake, "/api/queryCarrierContractOdType", "{" + kParties + department + "}"), "od_type");
    offered.boxTypes = Listed(*Ask(fake, "/api/queryCarrierContractBoxType",
                                   "{" + kParties + R"(,"strict":"1")" + department + "}"),
                              "box_type");
    offered.parts = Listed(*Ask(fake, "/api/queryCarrierContractItemSerial",
                                "{" + kParties + R"(,"od_type":"ltll","factory":"")" + department + "}"),
                           "serial");
    return offered;
}

TEST(FakeServiceCarrierContractLookups, AnApprovedContractIsOfferedUntilItIsStopped)
{
    FakeService fake;
    const std::string contract = Contract(fake, "2027-06-30", false);
    const Offered draft = Offers(fake);
    EXPECT_TRUE(draft.suppliers.empty() && draft.carriers.empty() && draft.odTypes.empty() &&
                draft.boxTypes.empty() && draft.parts.empty());

    Step(fake, "/api/submitCarrierContract", contract);
    EXPECT_TRUE(Offers(fake).suppliers.empty()) << "a contract waiting for approval is not in force";
    Step(fake, "/api/approveCarrierContract", contract);
    const Offered approved = Offers(fake);
    EXPECT_EQ(approved.suppliers, Values{U8(u8"浙江顺程物流有限公司")});
    EXPECT_EQ(approved.carriers, Values{U8(u8"上海佳吉快运")});
    EXPECT_EQ(approved.odTypes, (Values{"ltll", "back_box"}));
    EXPECT_EQ(approved.boxTypes, (Values{U8(u8"周转箱"), "40GP"}));
    EXPECT_EQ(approved.parts, Values{"NB-0001"});

    // The carrier's row brings the carrier's own record, which the form copies beside it.
    const auto carriers = Ask(fake, "/api/queryCarrierContractCarrier", "{" + kProject + "}");
    const CAPPParamItem* carrier = RowOf(*carriers, "name", U8(u8"上海佳吉快运"));
    ASSERT_NE(carrier, nullptr) << carriers->ToJson();
    EXPECT_EQ(carrier->GetChildValue("carrier_phone"), "021-56781234");
    EXPECT_EQ(carrier->GetChildValue("carrier_contact"), U8(u8"朱红"));

    Step(fake, "/api/disableCarrierContract", contract);
    const Offered stopped = Offers(fake);
    EXPECT_TRUE(stopped.suppliers.empty() && stopped.carriers.empty() && stopped.odTypes.empty() &&
                stopped.boxTypes.empty() && stopped.parts.empty());
}

TEST(FakeServiceCarrierContractLookups, AContractRunOutOnTheDayBeforeIsNotOffered)
{
    FakeService fake;
    (void)Contract(fake, "2026-12-30", true);
    const Offered expired = Offers(fake);
    EXPECT_TRUE(expired.suppliers.empty() && expired.carriers.empty() && expired.odTypes.empty() &&
                expired.boxTypes.empty());
    // Running to the day itself, it is.
    (void)Contract(fake, "2026-12-31", true);
    EXPECT_EQ(Offers(fake).carriers, Values{U8(u8"上海佳吉快运")});
}

// The sample project's contracts: two in force with one supplier, one that ran out at mid-year.
TEST(FakeServiceCarrierContractLookups, TheLookUpsNarrowByWhatTheFormSends)
{
    FakeService fake;
    const struct {
        const char* path;
        const char8_t* sent;
        const char* field;
        Values offered;
    } cases[] = {
        {"/api/queryCarrierContractProjectName",
         u8R"({"project_name":"华东"})",
         "project_name",
         {U8(u8"华东仓配项目")}},
        {"/api/queryCarrierContractProjectType",
         u8R"({"project_name":"华东仓配项目"})",
         "project_type",
         {"distribution"}},
        {"/api/queryCarrierContractSupplier",
         u8R"({"project_name":"华东仓配项目","project_type":"distribution"})",
         "name",
         {U8(u8"浙江顺程物流有限公司")}},
        // Typed parts of a name find it; strict ones must be whole.
        {"/api/queryCarrierContractSupplier",
         u8R"({"project_name":"华东仓配","supplier":"顺程"})",
         "name",
         {U8(u8"浙江顺程物流有限公司")}},
        {"/api/queryCarrierContractCarrier",
         u8R"({"project_name":"华东仓配项目","supplier":"浙江顺程物流有限公司"})",
         "name",
         {U8(u8"浙江安吉物流有限公司"), "Haiyun"}},
        {"/api/queryCarrierContractCarrier",
         u8R"({"project_name":"华东仓配项目","carrier_name":"安吉"})",
         "name",
         {U8(u8"浙江安吉物流有限公司")}},
        {"/api/queryCarrierContractOdType",
         u8R"({"project_name":"华东仓配项目","carrier_name":"浙江安吉物流有限公司"})",
         "od_type",
         {"vehicle", "ltll"}},
        {"/api/queryCarrierContractBoxType",
         u8R"({"project_name":"华东仓配项目","carrier_name":"Haiyun","strict":"1"})",
         "box_type",
         {"40HQ", "20GP"}},
        {"/api/queryCarrierContractBoxType",
         u8R"({"project_name":"华东仓配","carrier_name":"Haiyun","strict":"1"})",
         "box_type",
         {}},
        {"/api/queryCarrierContractCarrier", u8R"({"project_name":"不存在的项目"})", "name", {}},
    };
    for (const auto& c : cases) {
        const auto reply = Ask(fake, c.path, U8(c.sent));
        EXPECT_EQ(reply->GetChildValue("code"), "0") << c.path;
        EXPECT_EQ(Listed(*reply, c.field), c.offered) << c.path << " " << U8(c.sent);
    }
}

// The part picker and the part number's type-ahead read the items of the contracts in force;
// the item list page reads every stored item.
TEST(FakeServiceCarrierContractLookups, PartsAreTheItemsOfTheContractsInForceNarrowedAsSent)
{
    FakeService fake;
    const std::string picker = U8(
        u8R"("project_name":"华东仓配项目","project_type":"distribution","supplier":"浙江顺程物流有限公司",)"
        u8R"("carrier_name":"浙江安吉物流有限公司","od_type":"ltll")");
    const struct {
        const char* name;
        const char* path;
        std::string sent;
        std::string total;
        Values firstSerials;
    } cases[] = {
        {"the picker, every factory",
         "/api/queryCarrierContractItemSerial",
         picker + R"(,"factory":"","offset":"0","rows":"3")",
         "24",
         {"P10020-A", "C10027-B", "H10034-A"}},
        {"the picker's later page",
         "/api/queryCarrierContractItemSerial",
         picker + R"(,"offset":"20","rows":"10")",
         "24",
         {"P10160-A", "C10167-B", "H10174-A", "GB10181-B"}},
        {"the picker, one factory",
         "/api/queryCarrierContractItemSerial",
         picker + U8(u8R"(,"factory":"北仑二厂","rows":"2")"),
         "8",
         {"H10034-A", "C10055-B"}},
        {"a carrier without parts",
         "/api/queryCarrierContractItemSerial",
         U8(u8R"("project_name":"华东仓配项目","carrier_name":"Haiyun","od_type":"ltll")"),
         "0",
         {}},
        {"a contract run out",
         "/api/queryCarrierContractItemSerial",
         U8(u8R"("project_name":"华东仓配项目","carrier_name":"德邦物流杭州分拨中心","od_type":"ltll")"),
         "0",
         {}},
        {"the type-ahead of a part number",
         "/api/queryCarrierContractItem",
         U8(u8R"("project_name":"华东仓配项目","serial":"GB100","department_id":"7")"),
         "3",
         {"GB10041-B", "GB10069-B", "GB10097-B"}},
        {"the item list, any contract",
         "/api/queryCarrierContractItem",
         U8(u8R"("rz_query_type":"contract","project_name":"华东仓配项目","serial":"GB10041")"),
         "2",
         {"GB10041-B", "GB10041-B"}},
        {"the item list, one project",
         "/api/queryCarrierContractItem",
         U8(u8R"("rz_query_type":"contract","project_name":"天禾电器")"),
         "2",
         {"TH-KT-3501", ""}},
    };
    for (const auto& c : cases) {
        const auto reply = Ask(fake, c.path, "{" + c.sent + "}");
        EXPECT_EQ(reply->GetChildValue("code"), "0") << c.name;
        EXPECT_EQ(reply->GetChildValue("total"), c.total) << c.name;
        EXPECT_EQ(Listed(*reply, "serial"), c.firstSerials) << c.name << " " << reply->ToJson();
    }
    // A part row carries what the picker shows and the order takes from it.
    const auto parts = Ask(fake, "/api/queryCarrierContractItemSerial", "{" + picker + "}");
    const CAPPParamItem* part = RowOf(*parts, "serial", "GB10041-B");
    ASSERT_NE(part, nullptr) << parts->ToJson();
    for (const auto& [field, value] : {std::pair<const char*, std::string>{"contract_id", "6707"},
                                       {"factory", U8(u8"萧山一厂")},
                                       {"box_type", U8(u8"木箱")},
                                       {"package_piece", "6"},
                                       {"package_weight", "41.2"},
                                       {"r_package_volume", "0.9"},
                                       {"project_name", U8(u8"华东仓配项目")},
                                       {"carrier_name", U8(u8"浙江安吉物流有限公司")}})
        EXPECT_EQ(part->GetChildValue(field), value) << field;
}

// The project types the order form offers for the chosen project (asked strictly by its name for
// the signed-in account) are those of the project's contracts in force.
TEST(FakeServiceCarrierContractLookups, AProjectsTypesAreThoseOfItsContractsInForceForAnAccountOfTheProject)
{
    FakeService fake;
    const auto typesFor = [&fake](const char* account, const char8_t* project) {
        return Listed(*Ask(fake, "/api/queryProjectUser",
                           R"({"username":")" + std::string(account) + R"(","project_name":")" + U8(project) +
                               R"(","strict":"1"})"),
                      "project_type");
    };
    EXPECT_EQ(typesFor("zhangwei", u8"华东仓配项目"), Values{"distribution"});
    // Strictly by its name; an account not of the project is offered none of its types.
    EXPECT_TRUE(typesFor("zhangwei", u8"华东仓配").empty());
    EXPECT_TRUE(typesFor("wangqiang", u8"华东仓配项目").empty());

    // A trunk contract of the project: offered once approved, not while a draft.
    const std::string contract = SavedId(
        fake, "/api/insertCarrierContract",
        U8(u8R"("project_name":"华东仓配项目","project_type":"trunk","supplier":"浙江顺程物流有限公司",)"
           u8R"("carrier_name":"上海佳吉快运","start_date":"2026-12-01","end_date":"2027-06-30",)"
           u8R"("department_id":"12")"));
    EXPECT_EQ(typesFor("zhangwei", u8"华东仓配项目"), Values{"distribution"});
    Step(fake, "/api/submitCarrierContract", contract);
    Step(fake, "/api/approveCarrierContract", contract);
    EXPECT_EQ(typesFor("zhangwei", u8"华东仓配项目"), (Values{"distribution", "trunk"}));
    // The type chosen narrows the suppliers the form asks for next.
    EXPECT_EQ(Listed(*Ask(fake, "/api/queryCarrierContractCarrier",
                          U8(u8R"({"project_name":"华东仓配项目","project_type":"trunk","strict":"1"})")),
                     "name"),
              Values{U8(u8"上海佳吉快运")});
}

} // namespace carrier_contract_lookups_test
