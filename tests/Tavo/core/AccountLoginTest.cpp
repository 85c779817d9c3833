// The login form against the stand-in whose account and role books an administrator has just
// changed: the password and role saved for an account on the account page, and the rights saved
// for the role on the role page, are what the account's next login is checked against and holds.

#include "LoginFixture.h"
#include "Tavo/core/Session.h"
#include "src/crypto/MD5Builder.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

std::string Md5(const std::string& text)
{
    CMD5Builder builder;
    builder.Append(text);
    return builder.HexDigest();
}

// A save the administrator's session sends, answered by the stand-in.
std::string AdminSends(FakeService& fake, const std::string& path, const std::string& json)
{
    FakeCall call;
    call.path = path;
    call.json = json;
    call.userName = "sysadmin";
    call.sessionId = FakeService::SessionId("sysadmin");
    call.signatureOk = true;
    return fake.Answer(call);
}

bool Holds(CSession& session, const char* right)
{
    return session.rightsList != nullptr && session.rightsList->FindChildWhere("name", right) != nullptr;
}

} // namespace

TEST_F(LoginFixture, AnAccountLogsInUnderThePasswordAndWithTheRightsTheAdministratorLastSaved)
{
    FakeService fake;
    fake.ServeFixtures();
    // 修改密码 and 修改角色 for 张伟 (a warehouse clerk): a dispatcher now, whose role page gives
    // the receivables and takes the new waybills away.
    const std::string ok = R"("code":"0")";
    ASSERT_NE(AdminSends(fake, "/api/resetPassword",
                         R"({"items":[{"username":"zhangwei","password":")" + Md5("Ha-2027") + R"("}]})")
                  .find(ok),
              std::string::npos);
    ASSERT_NE(AdminSends(fake, "/api/setRole", R"({"items":[{"username":"zhangwei","user_role_id":"62"}]})")
                  .find(ok),
              std::string::npos);
    ASSERT_NE(AdminSends(fake, "/api/updateUserRole",
                         R"({"items":[{"id":"62","business_mg":"1","dispatch_mg":"1","charge_mg":"1"}]})")
                  .find(ok),
              std::string::npos);
    OpenDialog(fake.Port());

    // The password the account had before is refused.
    Press("zhangwei", "Zw-2026");
    ASSERT_TRUE(
        WaitFor([&] { return LoginCalls(fake) == 1 && Login().GetStatusText() != "正在登录，请稍后..."; }));
    EXPECT_EQ(ApiCodes(kApiLoggedIn), 0);
    EXPECT_FALSE(fake.CallsTo("/api/login").front().signatureOk);

    Press("zhangwei", "Ha-2027");
    ASSERT_TRUE(WaitFor([&] { return ApiCodes(kApiLoggedIn) == 1; }));
    CSession& session = dialog->GetSession();
    EXPECT_TRUE(Holds(session, "charge_mg"));
    EXPECT_TRUE(Holds(session, "dispatch_mg"));
    // The dispatchers' saved rights lack them, though the clerk's role held them.
    EXPECT_FALSE(Holds(session, "rz_s_order_new"));
    EXPECT_FALSE(Holds(session, "user_role_new"));
}
