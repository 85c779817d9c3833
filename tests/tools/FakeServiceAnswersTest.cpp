// The service's stand-in answers every request the program sends so far with sample data of
// the service's shape, so that the demo runs through its pages without a made-up "ok".

#include "platform/base/CodePage.h"
#include "src/crypto/Base64.h"
#include "src/crypto/MD5.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/support/FakeService.h"
#include "tests/support/HttpTestServer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <set>
#include <string>
#include <utility>

namespace
{

// One row of the tables below. The members are bare pointers, so rows must be written with string
// literals or other text that outlives the tests.
struct PathCase {
    const char* path;
    const char* params; // JSON the program sends
    const char* member; // a member the program reads from the answer, empty: the code alone
};

const PathCase kPaths[] = {
    {"/api/queryUITableVersion", "{}", "items"},
    {"/api/queryUITable", "{}", "items"},
    {"/api/queryUITableUserVersion", "{}", "items"},
    {"/api/queryUITableUser", "{}", "items"},
    {"/api/queryBillTempVersion", "{}", "items"},
    {"/api/queryBillTemp", "{}", "items"},
    {"/api/queryFeeItem", "{}", "items"},
    {"/api/queryFeeName", "{}", "items"},
    {"/api/queryGlobalParams", "{}", "RZ_CONSTANT"},
    {"/api/queryOrderFeeItem", "{}", "items"},
    {"/api/queryOrderRFee", "{}", "items"},
    {"/api/queryRegion", "{}", "items"},
    {"/api/querySetupPrinter", "{}", "items"},
    {"/api/queryUserPermission", "{}", "items"},
    {"/api/queryVehicleType", "{}", "items"},
    {"/api/queryParamsSetting", R"({"department_id":"9"})", "items"},
    {"/api/queryHistory", R"({"type":"origin_station"})", "items"},
    {"/api/queryMemory", R"({"type":"goods_name"})", "items"},
    {"/api/queryRZCustomer", R"({"name":"hz"})", "items"},
    {"/api/queryRZSupplier", "{}", "items"},
    {"/api/queryHistory", R"({"type":"consignor_name","order_type":"shipping"})", "items"},
    {"/api/queryRemarkHistory", R"({"remark_type":"spec_req"})", "items"},
    {"/api/queryConsignorName", R"({"time_type":"op_time","department_id":"12"})", "items"},
    {"/api/queryRZTransferOrderCarrier", R"({"department_id":"12"})", "items"},
    {"/api/queryRZDrayageOrderDriver", R"({"department_id":"12"})", "items"},
    {"/api/queryDispatchVehicle", R"({"department_id":"12"})", "items"},
    {"/api/queryExpenseClaimant", R"({"department_id":"12"})", "items"},
    {"/api/updateSetupPrinter", R"({"items":[{"type":"label","print_temp_id":"5512"}]})", "msg"},
    {"/api/queryNewRZSOrder", "{}", "count"},
    {"/api/queryLongTime", R"({"long_tag":"export-20261216-0001"})", "percent"},
    {"/api/getInsurancePolicyFile", R"({"policy_number":"PZJ2026121600017","product_code":"HY01"})",
     "policy_number"},
    {"/api/switchDepartment", R"({"department_id":"9","username":"demo"})", "data"},
    // The account commands name the account as the account page sends them.
    {"/api/enableAccount", R"({"items":[{"username":"lina"}]})", "items"},
    {"/api/disableAccount", R"({"items":[{"username":"zhangwei"}]})", "items"},
    {"/api/bindCustomer", R"({"items":[{"username":"lina","customer_id":"3102"}]})", "items"},
    {"/api/setUserType", R"({"items":[{"username":"wangqiang","user_type":"wms"}]})", "items"},
    {"/api/v1/history/delete",
     R"({"items":[{"order_type":"shipping","type":"origin_station","origin_station":"Wenzhou","department_id":"12"}]})",
     ""},
    {"/api/cancelLongTime", R"({"long_tag":"export-20261216-0001"})", ""},
    {"/api/queryHomePage",
     R"({"department_id":"7","rz_start_time":"2026-02-01 00:00:00","rz_stop_time":"2026-12-16 23:59:59"})",
     "S_ORDER_MONTHLY"},
    {"/api/queryOrderErr", R"({"err_status":"1"})", "items"},
    // ---- tariffs, bindings, oil prices and oil-price ranges ----
    {"/api/queryTMSRate", R"({"is_disabled":"0","offset":"0","rows":"40"})", "items"},
    {"/api/insertTMSRate", R"({"items":[{"rate_id":"T-9"}]})", "items"},
    {"/api/updateTMSRate", R"({"items":[{"id":"7401","price":"0.5"}]})", "items"},
    {"/api/enableTMSRate", R"({"items":[{"id":"7404"}]})", "items"},
    {"/api/disableTMSRate", R"({"items":[{"id":"7401"}]})", "items"},
    {"/api/deleteTMSRate", R"({"items":[{"id":"7404"}]})", "items"},
    {"/api/queryCustomerTMSRate", R"({"customer_id":"3101"})", "items"},
    {"/api/queryProjectTMSRate", R"({"project_id":"880"})", "items"},
    {"/api/querySupplierTMSRate", R"({"supplier_id":"4101"})", "items"},
    {"/api/insertCustomerTMSRate", R"({"items":[{"customer_id":"3101","tms_rate_id":"7405"}]})", "items"},
    {"/api/insertProjectTMSRate", R"({"items":[{"project_id":"880","tms_rate_id":"7402"}]})", "items"},
    {"/api/insertSupplierTMSRate", R"({"items":[{"supplier_id":"4101","tms_rate_id":"7401"}]})", "items"},
    {"/api/disableCustomerTMSRate", R"({"items":[{"id":"7101"}]})", "items"},
    {"/api/enableProjectTMSRate", R"({"items":[{"id":"7303"}]})", "items"},
    {"/api/deleteSupplierTMSRate", R"({"items":[{"id":"7202"}]})", "items"},
    {"/api/queryOilPrice", R"({"department_id":"12"})", "items"},
    {"/api/insertOilPrice", R"({"items":[{"project_name":"p","adjust_date":"2026-12-19","price":"7.9"}]})",
     "items"},
    {"/api/updateOilPrice", R"({"items":[{"id":"9101","price":"7.9"}]})", "items"},
    {"/api/deleteOilPrice", R"({"items":[{"id":"9103"}]})", "items"},
    {"/api/queryOilLink", R"({"contract_id":"6101","type":"customer","department_id":"12"})", "items"},
    {"/api/updateOilLink", R"({"items":[{"contract_id":"6101","type":"customer","k":"1","iseq":"1"}]})",
     "items"},
    {"/api/deleteOilLink", R"({"items":[{"id":"9303"}]})", "items"},
    {"/api/v1/queryCustomerContract", R"({"department_id":"12","offset":"0","rows":"40"})", "items"},
    {"/api/v1/queryCarrierContract", R"({"id":"6203"})", "items"},
    {"/api/v1/queryCustomerContractItem", R"({"contract_id":"6101","department_id":"12"})", "items"},
    {"/api/v1/queryCarrierContractItem", R"({"rz_query_type":"contract"})", "items"},
    {"/api/v1/insertCustomerContract", R"({"items":[{"project_name":"p","customer_name":"c"}]})", "items"},
    {"/api/v1/updateCarrierContract", R"({"items":[{"id":"6202","remark":"r"}]})", "items"},
    {"/api/v1/insertCarrierContractItem", R"({"items":[{"contract_id":"6201","b_t":"ltl"}]})", "items"},
    {"/api/v1/updateCarrierContractItem", R"({"items":[{"id":"6302","package_weight":"33.5"}]})", "items"},
    {"/api/v1/submitCustomerContract", R"({"items":[{"id":"6102","department_id":"12"}]})", "items"},
    {"/api/v1/enableCarrierContract", R"({"items":[{"id":"6204","department_id":"12"}]})", "items"},
    {"/api/v1/invalidCustomerContract", R"({"items":[{"id":"6104"}]})", "items"},
    {"/api/v1/deleteCarrierContract", R"({"items":[{"id":"6205"}]})", "items"},
    // ---- master-data customer contracts ----
    {"/api/queryCustomerContract", R"({"contract_state":"valid","offset":"0","rows":"40"})", "items"},
    {"/api/queryCustomerContractItem", R"({"contract_id":"6501","department_id":"12"})", "items"},
    {"/api/queryCustomerContractItem", R"({"rz_query_type":"contract"})", "items"},
    {"/api/insertCustomerContract", R"({"items":[{"project_name":"p","customer_name":"c"}]})", "items"},
    {"/api/updateCustomerContract", R"({"items":[{"id":"6502","remark":"r"}]})", "items"},
    {"/api/insertCustomerContractItem", R"({"items":[{"contract_id":"6501","od_type":"ltll"}]})", "items"},
    {"/api/updateCustomerContractItem", R"({"items":[{"id":"6601","price":"19"}]})", "items"},
    {"/api/deleteCustomerContractItem", R"({"items":[{"id":"6602"}]})", "items"},
    {"/api/deleteCustomerContract", R"({"items":[{"id":"6505"}]})", "items"},
    // The steps in an order the contracts' states allow.
    {"/api/submitCustomerContract", R"({"items":[{"id":"6502","department_id":"12"}]})", "items"},
    {"/api/rejectCustomerContract", R"({"items":[{"id":"6502","department_id":"12"}]})", "items"},
    {"/api/approveCustomerContract", R"({"items":[{"id":"6503","department_id":"12"}]})", "items"},
    {"/api/disableCustomerContract", R"({"items":[{"id":"6501","department_id":"12"}]})", "items"},
    {"/api/enableCustomerContract", R"({"items":[{"id":"6504","department_id":"12"}]})", "items"},
    {"/api/pendCustomerContract", R"({"items":[{"id":"6506","department_id":"12"}]})", "items"},
    {"/api/invalidCustomerContract", R"({"items":[{"id":"6502"}]})", "items"},
    {"/api/queryRZSupplier", R"({"department_id":"12"})", "items"},
    // ---- transport nodes, their lines and share types, the goods picker's T orders ----
    {"/api/queryFeeShareType", R"({"department_id":"12","table_name":"RZ_TRANSPORT"})", "items"},
    {"/api/updateFeeShareType",
     R"({"items":[{"department_id":"99","table_name":"RZ_TRANSPORT","fee_type":"r_freight","share_type":"bill","iseq":"1"}]})",
     "items"},
    {"/api/queryRZTOrder", R"({"stock":"out","rz_query_type":"fee","offset":"0","rows":"40"})", "items"},
    {"/api/queryRZTOrder",
     R"({"stock":"m_state","tos":"w|d","rz_query_type":"fee","offset":"0","rows":"40"})", "items"},
    {"/api/v1/transport/insert",
     R"({"items":[{"supplier":"S","RZ_TRANSPORT_RELATE_ORDER":[{"order_id":"88101","r_freight":"100","iseq":"1"}]}]})",
     "items"},
    {"/api/v1/transport/query", R"({"id":"86109"})", "items"},
    {"/api/v1/transport/order/arrived", R"({"items":[{"id":"87107","department_id":"12"}]})", "items"},
    {"/api/v1/transport/order/reject", R"({"items":[{"id":"87107","reject_remark":"r"}]})", "items"},
};

// The stand-in's answer to the case as the sample account sends it, signed and in session.
std::string AnswerOf(FakeService& fake, const PathCase& c)
{
    // The call is filled in by hand and handed straight to Answer, passing by Read and its check
    // of the digest. The session, the user name and the signature flag must therefore agree with
    // each other here, so that a refusal tells about the path or its parameters and not about the
    // login.
    FakeCall call;
    call.path = c.path;
    call.json = c.params;
    call.sessionId = FakeService::SessionId();
    call.signatureOk = true;
    call.userName = "demo";
    return fake.Answer(call);
}

// Checks the outline of each answer only: it parses, its code is "0" and the member named in the
// row is there. The member may be an empty list, which the drayage test further down doesn't
// accept.
TEST(FakeServiceAnswers, EveryPathTheProgramSendsHasASampleAnswer)
{
    FakeService fake;
    for (const PathCase& c : kPaths) {
        const std::string answer = AnswerOf(fake, c);
        // An empty or unreadable answer ends the whole test, since nothing could be read from it.
        // A wrong code or a missing member is only recorded, so one run reports all such rows.
        ASSERT_FALSE(answer.empty()) << c.path;
        CAPPParamItem reply;
        ASSERT_NE(ParseJsonText(&reply, answer.c_str(), static_cast<int>(answer.size())), nullptr) << c.path;
        EXPECT_EQ(reply.GetChildValue("code"), "0") << c.path;
        // Rows with an empty member, such as the history delete and the cancelled long job, are
        // judged by their code alone.
        if (*c.member != '\0') {
            EXPECT_NE(reply.FindChild(c.member), nullptr) << c.path << " " << answer;
        }
    }
}

// Every path the drayage editor and its list pages send, in the classic, v1 and
// distribution-centre models, with what the program sends; the actions in an order that leaves
// the sample runs as they were. The day's runs are numbered on above the write-off pages' sample
// runs (96901 to 96903).
const PathCase kDrayagePaths[] = {
    {"/api/queryRZDrayageOrder", R"({"rz_query_type":"fee|sum","department_id":"7"})", "items"},
    {"/api/v2/queryRZDrayageOrder", R"({"rz_query_type":"fee|sum"})", "items"},
    {"/api/queryDCDrayageOrder", R"({"rz_query_type":"fee|sum"})", "items"},
    {"/api/queryRZDrayageOrder", R"({"id":"80101","rz_query_type":"goods|s_order|fee"})", "items"},
    {"/api/v1/queryRZDrayageOrder", R"({"id":"80102","rz_query_type":"goods|s_order|fee"})", "items"},
    {"/api/queryRZSOrderInventory", R"({"id":"61003","department_id":"7","rz_query_type":"fee|pickup"})",
     "items"},
    {"/api/queryDCSOrderInventory", R"({"id":"61001","rz_query_type":"receipt|delivery|fee"})", "items"},
    {"/api/queryRZDrayageOrderDriver", R"({"department_id":"7"})", "items"},
    {"/api/queryRZDrayageOrderVehicle", R"({"department_id":"7"})", "items"},
    {"/api/queryOilCard", R"({"number":"10001133","state":"take_back|hold","oil_card_type":"single"})",
     "items"},
    {"/api/queryRZDrayageOrderRelateGoods", R"({"rz_query_type":"s_order|fee|d_order"})", "items"},
    {"/api/queryDCDrayageOrderRelateGoods", R"({"rz_query_type":"s_order|fee|d_order"})", "items"},
    {"/api/v1/queryRZDrayage", R"({"rz_query_type":"fee|sum|s_number"})", "items"},
    {"/api/insertRZDrayageOrder",
     R"({"items":[{"transport_type":"pickup","drayage_order_state":"working","RZ_DRAYAGE_ORDER_RELATE_GOODS":[{"shipping_order_id":"61003","iseq":"1"}]}]})",
     "items"},
    {"/api/v1/insertRZDrayageOrder",
     R"({"items":[{"transport_type":"delivery","drayage_order_state":"working"}]})", "items"},
    {"/api/updateRZDrayageOrder", R"({"items":[{"id":"96904","transport_type":"pickup"}]})", "items"},
    {"/api/v1/updateRZDrayageOrder", R"({"items":[{"id":"96905","transport_type":"delivery"}]})", "items"},
    {"/api/cancelRZDrayageOrder", R"({"items":[{"id":"80101","department_id":"7"}]})", "items"},
    {"/api/uncancelRZDrayageOrder", R"({"items":[{"id":"80101","department_id":"7"}]})", "items"},
    {"/api/rejectRZDrayageOrder", R"({"items":[{"id":"80102","department_id":"7"}]})", "items"},
    {"/api/unrejectRZDrayageOrder", R"({"items":[{"id":"80102","department_id":"7"}]})", "items"},
    {"/api/undepartRZDrayageOrder", R"({"items":[{"id":"80101"}]})", "items"},
    {"/api/departRZDrayageOrder", R"({"items":[{"id":"80101","dispatch_time":"2026-12-18 09:30:00"}]})",
     "items"},
    {"/api/arrivedRZDrayageOrder", R"({"items":[{"id":"80102","arrived_time":"2026-12-18 15:20:00"}]})",
     "items"},
    {"/api/unarrivedRZDrayageOrder", R"({"items":[{"id":"80102"}]})", "items"},
    {"/api/verifyRZDrayageOrder", R"({"items":[{"id":"80102"}]})", "items"},
    {"/api/unverifyRZDrayageOrder", R"({"items":[{"id":"80102"}]})", "items"},
    {"/api/invalidRZDrayageOrder", R"({"items":[{"id":"80101"}]})", "items"},
    {"/api/cancelRZDrayageOrderRelateGoods", R"({"items":[{"id":"92001","department_id":"7"}]})", "items"},
    {"/api/uncancelRZDrayageOrderRelateGoods", R"({"items":[{"id":"92001","department_id":"7"}]})", "items"},
    {"/api/rejectRZDrayageOrderRelateGoods", R"({"items":[{"id":"92003","department_id":"7"}]})", "items"},
    {"/api/unrejectRZDrayageOrderRelateGoods", R"({"items":[{"id":"92003","department_id":"7"}]})", "items"},
    {"/api/v1/cancelRZDrayage", R"({"items":[{"id":"92001"}]})", "items"},
    {"/api/v1/uncancelRZDrayage", R"({"items":[{"id":"92001"}]})", "items"},
    {"/api/v1/rejectRZDrayage", R"({"items":[{"id":"92003"}]})", "items"},
    {"/api/v1/unrejectRZDrayage", R"({"items":[{"id":"92003"}]})", "items"},
    {"/api/v1/arrivedRZDrayage", R"({"items":[{"id":"92003","arrived_time":"2026-12-18 15:20:00"}]})",
     "items"},
    {"/api/v1/unarrivedRZDrayage", R"({"items":[{"id":"92003"}]})", "items"},
    {"/api/v1/verifyRZDrayage", R"({"items":[{"id":"92003"}]})", "items"},
    {"/api/v1/unverifyRZDrayage", R"({"items":[{"id":"92003"}]})", "items"},
    {"/api/setUnloadTime", R"({"items":[{"id":"92001","unload_time":"2026-12-18 09:30:00"}]})", "items"},
    {"/api/v1/deleteRZDrayage", R"({"items":[{"id":"92005"}]})", "items"},
};

// The table depends on its order in a way that is easy to break. The sample runs end at 96903, so
// the first insert makes 96904 and the second 96905, and these are the ids the two updates name.
// Another insert above them would shift the numbers. Most steps are followed by their opposite, so
// that later rows find the runs usable; the voiding of 80101 comes after its departure has been
// undone and done again.
TEST(FakeServiceAnswers, EveryDrayagePathHasASampleAnswer)
{
    FakeService fake;
    for (const PathCase& c : kDrayagePaths) {
        // Several rows share a path and differ only in their parameters, so the trace carries both
        // to tell which one failed.
        SCOPED_TRACE(std::string(c.path) + " " + c.params);
        const std::string answer = AnswerOf(fake, c);
        ASSERT_FALSE(answer.empty());
        CAPPParamItem reply;
        ASSERT_NE(ParseJsonText(&reply, answer.c_str(), static_cast<int>(answer.size())), nullptr);
        EXPECT_EQ(reply.GetChildValue("code"), "0") << answer;
        const CAPPParamItem* items = reply.FindChild(c.member);
        ASSERT_NE(items, nullptr) << answer;
        // A list query must bring sample rows and a step must return the records it touched, so an
        // empty items array fails here even with code "0".
        EXPECT_FALSE(items->children.empty()) << answer;
    }
}

// The two jobs name a warehouse and no single orders, so the account's type decides whether they
// may run. The storekeeper is a company account and demo an admin one, as the login test below
// confirms. The account called admin is refused like demo, so a name that sounds powerful gives no
// right to these jobs.
TEST(FakeServiceAnswers, WarehouseWideJobsAreForCompanyAccountsOnly)
{
    FakeService fake;
    struct Case {
        const char* user;
        bool done;
    };
    for (const char* path : {"/api/completeWMSOrderIn", "/api/v1/wms/in/to/asn"}) {
        for (const Case& c : {Case{"storekeeper", true}, Case{"demo", false}, Case{"admin", false}}) {
            SCOPED_TRACE(std::string(path) + " " + c.user);
            FakeCall call;
            call.path = path;
            call.json = R"({"warehouse_id":"301"})";
            call.sessionId = FakeService::SessionId(c.user);
            call.signatureOk = true;
            call.userName = c.user;
            const std::string answer = fake.Answer(call);
            CAPPParamItem reply;
            ASSERT_NE(ParseJsonText(&reply, answer.c_str(), static_cast<int>(answer.size())), nullptr);
            // Compares two truth values, so one line covers both outcomes: the storekeeper must
            // get "0", and the others may get whatever other code the refusal carries.
            EXPECT_EQ(reply.GetChildValue("code") == "0", c.done) << answer;
        }
    }
}

TEST(FakeServiceAnswers, TheLoginAnswersTheAccountsOwnType)
{
    FakeService fake;
    for (const auto& [user, type] : {std::pair{"demo", "admin"}, std::pair{"storekeeper", "company"}}) {
        FakeCall call;
        call.path = "/api/login";
        call.signatureOk = true;
        call.userName = user;
        const std::string answer = fake.Answer(call);
        CAPPParamItem reply;
        ASSERT_NE(ParseJsonText(&reply, answer.c_str(), static_cast<int>(answer.size())), nullptr);
        const CAPPParamItem* data = reply.FindChild("data");
        ASSERT_NE(data, nullptr) << user;
        // The type differs between the two accounts while the company number is the same, so the
        // type can't be derived from the company.
        EXPECT_EQ(data->GetChildValue("account_type"), type) << user;
        EXPECT_EQ(data->GetChildValue("company_id"), "1001") << user;
    }
}

// Used for both layers of the signature: first on the password alone, then on the text that
// includes that first digest.
std::string HexDigest(const std::string& text)
{
    // An MD5 digest is 16 bytes, so 32 hex digits, and the last place is for the terminator. The
    // string returned takes exactly the 32 digits.
    char hex[33] = {};
    (void)Md5Hex(reinterpret_cast<const unsigned char*>(text.data()), static_cast<unsigned>(text.size()),
                 hex);
    return std::string(hex, 32);
}

// Base64 text may hold plus signs, slashes and equals signs, and a plus in a form body is read as
// a space. Everything but letters and digits is therefore escaped: "ab+/=" becomes "ab%2B%2F%3D".
// Without this the data would arrive changed and its digest would no longer match.
std::string PercentEncoded(const std::string& text)
{
    std::string out;
    // The unsigned type matters twice: isalnum is undefined for negative values, and a negative
    // char would be widened to an int and printed with more than two hex digits.
    for (const unsigned char c : text) {
        if (std::isalnum(c) != 0) {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two digits and the terminator, which is enough because
            // the value never exceeds FF.
            char escaped[4];
            (void)std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            out += escaped;
        }
    }
    return out;
}

// A request as the program posts it: the parameters in base64, signed with the session (none for
// a login) and the password's digest.
HttpRecorded SignedRequest(const std::string& path, const std::string& json, const std::string& session,
                           const std::string& password)
{
    // This base64 text is used twice: percent-encoded in the body, but as it stands in the digest.
    // The signature covers the data as it reads after the form has been decoded, so signing the
    // encoded form would fail.
    const std::string data = Base64Encode(json);
    HttpRecorded request;
    request.head = "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    // A login passes an empty session and so sends no cookie at all, rather than a cookie with an
    // empty value.
    if (!session.empty())
        request.head += "Cookie: jsessionid=" + session + "\r\n";
    // The empty line ends the head; the parameters follow in the body.
    request.head += "\r\n";
    // The digest is taken over the session, the data and the password's own digest, in that order
    // and with nothing between them. For a login the session is empty, which leaves the data
    // followed by the password's digest. The password itself is never sent.
    request.body =
        "data=" + PercentEncoded(data) + "&result=" + HexDigest(session + data + HexDigest(password));
    return request;
}

TEST(FakeServiceAnswers, EachLoginsRequestsAreBookedToItsAccountThoughAccountsShareAPassword)
{
    FakeService fake;
    struct Case {
        const char* user;
        const char* password;
    };
    // demo, dispatcher and storekeeper share a password; admin has its own.
    const Case cases[] = {
        {"demo", "demo123"}, {"dispatcher", "demo123"}, {"storekeeper", "demo123"}, {"admin", "Adm1n/+="}};
    // Kept outside the loop so that sessions are compared across all four logins, not just within
    // one.
    std::set<std::string> sessions;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        const FakeCall login = fake.Read(
            SignedRequest("/api/login", std::string(R"({"username":")") + c.user + R"("})", "", c.password));
        // Ends the test here, because the session read from this login's answer is needed to sign
        // the next request.
        ASSERT_TRUE(login.signatureOk);
        EXPECT_EQ(login.userName, c.user);
        CAPPParamItem reply;
        const std::string answer = fake.Answer(login);
        ASSERT_NE(ParseJsonText(&reply, answer.c_str(), static_cast<int>(answer.size())), nullptr);
        // The session stands at the top level of the answer, beside the code, and not inside the
        // data member that holds the account's details.
        const std::string session = reply.GetChildValue("jsessionid");
        // The second member of insert's result is false when the session is already in the set,
        // which would mean two accounts share one and their requests could not be told apart.
        EXPECT_TRUE(sessions.insert(session).second) << "a session handed out twice: " << session;

        // A request of that session is the account's, and answered as its own.
        const FakeCall asked = fake.Read(SignedRequest("/api/queryRegion", "{}", session, c.password));
        EXPECT_TRUE(asked.signatureOk);
        // The region request has empty parameters and names no user, so the account found here can
        // only have come from the session.
        EXPECT_EQ(asked.userName, c.user);
        CAPPParamItem regions;
        const std::string regionsAnswer = fake.Answer(asked);
        ASSERT_NE(ParseJsonText(&regions, regionsAnswer.c_str(), static_cast<int>(regionsAnswer.size())),
                  nullptr);
        EXPECT_EQ(regions.GetChildValue("code"), "0") << regionsAnswer;
    }
    // A session signed with another account's password is no one's: the service refuses it.
    const FakeCall forged =
        fake.Read(SignedRequest("/api/queryRegion", "{}", FakeService::SessionId("dispatcher"), "Adm1n/+="));
    // The session belongs to dispatcher but the digest is made with admin's password. Both are
    // valid on their own, so this shows that the signature is checked against the password of the
    // session's account, not against any known password.
    EXPECT_FALSE(forged.signatureOk);
    // Looks for the code in the raw text, so it depends on the answer being written without a
    // space after the colon.
    EXPECT_NE(fake.Answer(forged).find(R"("code":"401")"), std::string::npos);
}

// Both requests come from the same account and session and differ only in the department asked
// for, so the refusal of the second can only be due to the department.
TEST(FakeServiceAnswers, SwitchingDepartmentAnswersThatDepartmentOrRefusesAnother)
{
    FakeService fake;
    FakeCall call;
    call.path = "/api/switchDepartment";
    call.sessionId = FakeService::SessionId();
    call.signatureOk = true;
    call.userName = "demo";
    call.json = R"({"department_id":"9","username":"demo"})";
    CAPPParamItem reply;
    std::string answer = fake.Answer(call);
    ASSERT_NE(ParseJsonText(&reply, answer.c_str(), static_cast<int>(answer.size())), nullptr);
    // The department's id is read at the top level of the answer, but its name only inside data,
    // so both places are checked.
    EXPECT_EQ(reply.GetChildValue("department_id"), "9");
    const CAPPParamItem* data = reply.FindChild("data");
    ASSERT_NE(data, nullptr);
    // The literal goes through the GBK conversion because the parsed answer holds its text as
    // UTF-8; comparing the unconverted bytes would fail even for the right name.
    EXPECT_EQ(data->GetChildValue("department_name"), platform::GbkToUtf8String("义乌分部"));

    // Only the parameters are replaced; the path, session, signature flag and user stay as they
    // were for the request that succeeded.
    call.json = R"({"department_id":"12","username":"demo"})";
    answer = fake.Answer(call);
    // A fresh item takes the second answer, so nothing left over from the first one can be
    // mistaken for part of the refusal.
    CAPPParamItem refused;
    ASSERT_NE(ParseJsonText(&refused, answer.c_str(), static_cast<int>(answer.size())), nullptr);
    EXPECT_NE(refused.GetChildValue("code"), "0");
    // A refusal must carry a message as well as a code other than "0", so that there is a text to
    // show for it. The wording itself is left open.
    EXPECT_FALSE(refused.GetChildValue("msg").empty());
}

} // namespace
