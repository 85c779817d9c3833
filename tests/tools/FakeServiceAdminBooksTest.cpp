// The administration's books in the stand-in's one set of books: a password and a role saved for
// an account on the account page are what that account's next login is checked against and
// holds, and a role's rights changed on the role page are what its accounts' next login holds;
// each book refuses an unknown record, a missing field and a step out of order.

#include "tests/support/FakeService.h"
#include "tests/support/HttpTestServer.h"
#include "tests/tools/AskStandIn.h"

#include "src/crypto/Base64.h"
#include "src/crypto/MD5Builder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace admin_books_test
{

std::string Md5(const std::string& text)
{
    CMD5Builder builder;
    builder.Append(text);
    return builder.HexDigest();
}

// The login as the program signs it: the data and the digest of the password typed.
std::unique_ptr<CAPPParamItem> LogIn(FakeService& fake, const std::string& user, const std::string& password)
{
    const std::string data = Base64Encode(R"({"username":")" + user + R"(","iseq":"1"})");
    HttpRecorded request;
    request.head =
        "GET /api/login?data=" + data + "&result=" + Md5(data + Md5(password)) + " HTTP/1.1\r\n\r\n";
    const std::string answer = fake.Answer(fake.Read(request));
    auto reply = std::make_unique<CAPPParamItem>();
    EXPECT_NE(ParseJsonText(reply.get(), answer.c_str(), static_cast<int>(answer.size())), nullptr);
    return reply;
}

std::set<std::string> Rights(const CAPPParamItem& login)
{
    std::set<std::string> names;
    const CAPPParamItem* data = login.FindChild("data");
    if (const CAPPParamItem* rights = data != nullptr ? data->FindChild("permission") : nullptr)
        for (const auto& right : rights->children)
            names.insert(right->GetChildValue("name"));
    return names;
}

TEST(FakeServiceAdminBooks, TheAccountPagesPasswordAndRoleAndTheRolePagesRightsAreWhatTheNextLoginHolds)
{
    FakeService fake;
    ASSERT_EQ(LogIn(fake, "zhangwei", "Zw-2026")->GetChildValue("code"), "0");
    // 修改密码 and 修改角色 on the account page: 张伟 becomes a dispatcher under a new password.
    const auto reset = Ask(fake, "/api/resetPassword",
                           R"({"items":[{"username":"zhangwei","password":")" + Md5("Ha-2027") + R"("}]})");
    ASSERT_EQ(reset->GetChildValue("code"), "0");
    EXPECT_EQ(RowOf(*reset, "username", "zhangwei")->FindChild("password"), nullptr);
    ASSERT_EQ(Ask(fake, "/api/setRole", R"({"items":[{"username":"zhangwei","user_role_id":"62"}]})")
                  ->GetChildValue("code"),
              "0");

    EXPECT_NE(LogIn(fake, "zhangwei", "Zw-2026")->GetChildValue("code"), "0");
    const auto dispatcher = LogIn(fake, "zhangwei", "Ha-2027");
    ASSERT_EQ(dispatcher->GetChildValue("code"), "0");
    std::set<std::string> held = Rights(*dispatcher);
    EXPECT_EQ(held.count("rz_s_order_new"), 1u);
    EXPECT_EQ(held.count("dispatch_mg"), 1u);
    EXPECT_EQ(held.count("user_role_new"), 0u); // the warehouse clerk's, not the dispatcher's
    EXPECT_EQ(held.count("charge_mg"), 0u);

    // 角色管理 gives the dispatchers the receivables and takes their new waybills away.
    const auto saved =
        Ask(fake, "/api/updateUserRole",
            R"({"items":[{"id":"62","dispatch_mg":"1","charge_mg":"1","rz_s_order_new":"0"}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0");
    held = Rights(*LogIn(fake, "zhangwei", "Ha-2027"));
    EXPECT_EQ(held.count("charge_mg"), 1u);
    EXPECT_EQ(held.count("dispatch_mg"), 1u);
    EXPECT_EQ(held.count("rz_s_order_new"), 0u);
    // The account page lists the account as the store holds it.
    const auto listed = Ask(fake, "/api/queryAccount", R"({"username":"zhangwei"})");
    const CAPPParamItem* row = RowOf(*listed, "username", "zhangwei");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetChildValue("user_role_id"), "62");
    EXPECT_EQ(row->FindChild("password"), nullptr);
}

TEST(FakeServiceAdminBooks, EachBookRefusesUnknownRecordsMissingFieldsAndStepsOutOfOrder)
{
    const struct {
        const char* name;
        const char* path;
        const char* json;
        const char* code;
    } cases[] = {
        {"account unknown", "/api/setRole", R"({"items":[{"username":"nobody","user_role_id":"62"}]})",
         "404"},
        {"account role unknown", "/api/setRole", R"({"items":[{"username":"lina","user_role_id":"99"}]})",
         "404"},
        {"account without its password", "/api/resetPassword", R"({"items":[{"username":"lina"}]})", "400"},
        {"branches of an unknown account", "/api/setAccountDepartment",
         R"({"items":[{"username":"nobody"}]})", "404"},
        {"rights of an unknown role", "/api/queryRoleRelateMenu", R"({"user_role_id":"99"})", "404"},
        {"masks without their table", "/api/updateTablePrivilege",
         R"({"items":[{"user_role_id":"62","RZ_TABLE_PRIVILEGE":[]}]})", "400"},
        {"a role accounts still hold", "/api/deleteUserRole", R"({"items":[{"id":"64"}]})", "409"},
        {"an unknown partner relation", "/api/deleteUserRCustomer", R"({"items":[{"id":"1"}]})", "404"},
        {"an unknown department", "/api/deleteDepartment", R"({"items":[{"id":"99"}]})", "404"},
        {"a department without its name", "/api/insertDepartment",
         R"({"items":[{"department_type":"site"}]})", "400"},
        {"an approval decided again", "/api/approveApprove", R"({"items":[{"id":"9103"}]})", "400"},
        {"an approval never asked for", "/api/approveApprove", R"({"items":[{"id":"1"}]})", "404"},
        {"an unknown approver", "/api/deleteApproveAuth", R"({"items":[{"id":"1"}]})", "404"},
        {"an approver without a type", "/api/insertApproveAuth", R"({"items":[{"username":"demo"}]})", "400"},
        {"an unknown account-set grant", "/api/deleteRZUserAccountSet", R"({"items":[{"id":"1"}]})", "404"},
        {"an unknown dedicated line", "/api/updateLine", R"({"items":[{"id":"1","origin":"a","dest":"b"}]})",
         "404"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeService fake;
        EXPECT_EQ(Ask(fake, c.path, c.json)->GetChildValue("code"), c.code);
    }
    // A second request for the same goods record while the first waits is out of order.
    FakeService fake;
    const std::string apply =
        R"({"items":[{"order_id":"5501","approve_type":"carrier_price","department_id":"7"}]})";
    ASSERT_EQ(Ask(fake, "/api/insertApproveList", apply)->GetChildValue("code"), "0");
    EXPECT_EQ(Ask(fake, "/api/insertApproveList", apply)->GetChildValue("code"), "409");
    // The role held by no account any more may go.
    for (const char* user : {"zhangwei", "lina"})
        ASSERT_EQ(Ask(fake, "/api/setRole",
                      R"({"items":[{"username":")" + std::string(user) + R"(","user_role_id":"63"}]})")
                      ->GetChildValue("code"),
                  "0");
    EXPECT_EQ(Ask(fake, "/api/deleteUserRole", R"({"items":[{"id":"64"}]})")->GetChildValue("code"), "0");
    EXPECT_EQ(RowOf(*Ask(fake, "/api/queryUserRole", "{}"), "64"), nullptr);
}

// The demo's accounts hold the work the README gives them: 进销存 and its design BOM buttons are the
// purchase-sales-stock clerk's, 开票信息 with its buttons the finance clerk's, and neither is the
// warehouse customer's own login's or the counter clerk's.
TEST(FakeServiceAdminBooks, PurchaseSalesStockAndInvoicesAreHeldOnlyByTheAccountsWhoseWorkTheyAre)
{
    const struct {
        const char* user;
        bool pss;      // 进销存 with the design BOM's buttons
        bool invoices; // 开票信息 with void, delete and change
    } cases[] = {
        {"pssclerk", true, false}, {"finance", false, true},      {"hengda", false, false},
        {"demo", false, false},    {"storekeeper", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        FakeService fake;
        const auto login = LogIn(fake, c.user, "demo123");
        ASSERT_EQ(login->GetChildValue("code"), "0") << login->ToJson();
        const std::set<std::string> held = Rights(*login);
        for (const char* right : {"pss_mg", "pss_inventory_mg", "mes_ebom_new", "mes_ebom_delete"})
            EXPECT_EQ(held.count(right) != 0, c.pss) << right;
        for (const char* right :
             {"rz_invoice_mg", "rz_invoice_invalid", "rz_invoice_delete", "rz_invoice_update"})
            EXPECT_EQ(held.count(right) != 0, c.invoices) << right;
    }
}

} // namespace admin_books_test
