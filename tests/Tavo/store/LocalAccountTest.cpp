/*
 * Saves accounts and checks offline logins against what the file then holds. SaveAccount turns the
 * plain password into a verifier in md5_password and leaves the password column empty;
 * OfflineLogin reads the row back and has VerifyAccountPassword compare. That column may hold
 * argon2id text or an older MD5 digest, and both are accepted until a save replaces the digest.
 * The hash cost is shared by the whole process, so the test that lowers it also puts it back.
 */
#include "StoreFixture.h"
#include "src/crypto/MD5Builder.h"

#include <sodium.h>

namespace
{

using LocalAccountTest = StoreFixture;

// The password is passed as plain text, since hashing is left to SaveAccount. Company 7 is the
// same for every account built here.
LocalAccount Account(const char* user, const char* password, const char* department)
{
    LocalAccount account;
    account.userName = user;
    account.password = password;
    account.displayName = "李雷";
    account.companyId = "7";
    account.departmentId = department;
    account.companyCode = "C7";
    account.companyName = "华东物流";
    account.departmentName = "总部";
    account.departmentTitle = "华东物流总部";
    return account;
}

// The offline login's check against the first row of the typed user name.
bool OfflineLogin(CLogisticsDB& db, const char* user, const char* password)
{
    CAPPParamItem rows;
    db.GetAccountInfos(user, &rows);
    // The empty check must come first: an unknown user name gives no rows, and children[0] would
    // then read past the end.
    return !rows.children.empty() && CLogisticsDB::VerifyAccountPassword(
                                         CString(rows.children[0]->GetChildValue("md5_password")), password);
}

} // namespace

TEST_F(LocalAccountTest, OfflineLoginAcceptsOnlyTheExactPassword)
{
    ASSERT_TRUE(db.SaveAccount(Account("li", "Secret'9%", "3")));
    EXPECT_TRUE(OfflineLogin(db, "li", "Secret'9%"));
    EXPECT_FALSE(OfflineLogin(db, "li", "secret'9%"));
    EXPECT_FALSE(OfflineLogin(db, "li", ""));
    // The password is right, so it is the lookup that fails: account names are matched with case,
    // unlike the user names of stored user layouts.
    EXPECT_FALSE(OfflineLogin(db, "LI", "Secret'9%"));
}

TEST_F(LocalAccountTest, TheFileHoldsASaltedSlowHashAndNoPassword)
{
    ASSERT_TRUE(db.SaveAccount(Account("li", "Secret9", "3")));
    ASSERT_TRUE(db.SaveAccount(Account("wang", "Secret9", "3")));
    const auto rows = Raw("select password,md5_password from ACCOUNT_INFO order by username");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "");
    EXPECT_EQ(rows[0][1].rfind("$argon2id$", 0), 0u);
    // Both rows were saved with the same password, so different texts mean each hash has its own
    // salt.
    EXPECT_NE(rows[0][1], rows[1][1]);
    EXPECT_NE(rows[0][1], CMD5Builder().Append("Secret9").HexDigest());
}

TEST_F(LocalAccountTest, TheProgramsHashCostsItsInteractiveMemoryAndAVerifierOfEitherCostChecks)
{
    ASSERT_TRUE(db.SaveAccount(Account("li", "Secret9", "3")));
    // argon2id at the interactive cost: 64 MiB, two passes.
    EXPECT_NE(RawValue("select md5_password from ACCOUNT_INFO").find("$m=65536,t=2,"), std::string::npos);
    {
        // The cost lowered for this block only, whatever ends it: the suite's other tests share the process.
        struct LeastCost {
            LeastCost() { CLogisticsDB::SetPasswordHashCost(CLogisticsDB::LeastPasswordHashCost()); }
            // A failing ASSERT returns from the test at once, and the destructor still runs then.
            // It sets the interactive limits outright, not a remembered cost, which agrees with
            // the m=65536,t=2 expected above.
            ~LeastCost()
            {
                CLogisticsDB::SetPasswordHashCost(
                    {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE});
            }
        } least;
        // The verifier text carries its own cost, so li's expensive one checks while the cost is
        // low, and wang's cheap one checks below after the cost is raised again.
        EXPECT_TRUE(OfflineLogin(db, "li", "Secret9"));
        ASSERT_TRUE(db.SaveAccount(Account("wang", "Secret8", "3")));
    }
    EXPECT_NE(RawValue("select md5_password from ACCOUNT_INFO where username='wang'").find("$m=8,t=1,"),
              std::string::npos);
    EXPECT_TRUE(OfflineLogin(db, "wang", "Secret8"));
    EXPECT_FALSE(OfflineLogin(db, "wang", "Secret9"));
}

TEST_F(LocalAccountTest, AnOlderDigestStillLogsInUntilTheNextOnlineLoginUpgradesIt)
{
    const std::string digest = CMD5Builder().Append("Secret9").HexDigest();
    const std::string insert = "insert into ACCOUNT_INFO(username,password,md5_password,"
                               "company_id,department_id) values('li','','" +
                               digest + "',7,3)";
    ASSERT_TRUE(db.Execute(insert.c_str()));
    EXPECT_TRUE(OfflineLogin(db, "li", "Secret9"));
    EXPECT_FALSE(OfflineLogin(db, "li", "Secret8"));
    // Saving under a known user name replaces the row: the count stays 1, the department goes from
    // 3 to 4, and the first ten characters of the verifier become the argon2id prefix.
    ASSERT_TRUE(db.SaveAccount(Account("li", "Secret9", "4")));
    EXPECT_EQ(RawValue("select count(*) from ACCOUNT_INFO"), "1");
    EXPECT_EQ(RawValue("select substr(md5_password,1,10)||'/'||department_id from ACCOUNT_INFO"),
              "$argon2id$/4");
    EXPECT_TRUE(OfflineLogin(db, "li", "Secret9"));
}

TEST_F(LocalAccountTest, AccountsAreListedNewestFirstAndEmptyNamesNever)
{
    // The row with the empty name has the latest time, so it would head the list if it were not
    // left out.
    ASSERT_TRUE(db.Execute("insert into ACCOUNT_INFO(username,update_time) values"
                           "('old','2024-01-01 08:00:00'),('','2025-01-01 08:00:00'),"
                           "('new','2024-06-01 08:00:00')"));
    CAPPParamItem rows;
    db.GetAccountInfos("", &rows);
    ASSERT_EQ(rows.children.size(), 2u);
    EXPECT_EQ(rows.children[0]->GetChildValue("username"), "new");
    EXPECT_EQ(rows.children[0]->FindChild("company_name"), nullptr);
}
