/*
 * Provokes failures in the store and reads the program's log back to see what was written and what
 * was left out. The fixture opens a fresh store and a log beside it for each test, so LogText
 * holds only that test's lines.
 */
#include "StoreFixture.h"

namespace
{

using StoreLogTest = StoreLogFixture;

} // namespace

TEST_F(StoreLogTest, AFailedAccountWriteLogsTheStatementButNoAccountValue)
{
    // The trigger aborts each insert into ACCOUNT_INFO, so the save fails inside SQLite although
    // the table exists.
    ASSERT_TRUE(db.Execute("create trigger refuse before insert on ACCOUNT_INFO "
                           "begin select raise(abort,'refused'); end"));
    LocalAccount account;
    account.userName = "li";
    account.password = "TopSecret77";
    account.companyName = "华东物流";
    EXPECT_FALSE(db.SaveAccount(account));
    const std::string log = LogText();
    EXPECT_NE(log.find("insert into ACCOUNT_INFO"), std::string::npos);
    EXPECT_EQ(log.find("TopSecret77"), std::string::npos);
    // An encoded Argon2 hash starts with "$argon2", so a hashed password in the log would be
    // caught as well.
    EXPECT_EQ(log.find("argon2"), std::string::npos);
    EXPECT_EQ(log.find("华东物流"), std::string::npos);
}

TEST_F(StoreLogTest, MissingDefinitionsAreLoggedWhileSettingReadsStaySilent)
{
    EXPECT_EQ(db.SyncLocalTable("NO_SUCH_LOCAL_TABLE", false), -1);
    ASSERT_TRUE(db.Execute("drop table CONFIG"));
    // Taken after the drop, so the equality below covers the GetConfig call alone.
    const std::string before = LogText();
    EXPECT_NE(before.find("can't find table NO_SUCH_LOCAL_TABLE"), std::string::npos);
    EXPECT_EQ(db.GetConfig("savepwd").str(), "");
    EXPECT_EQ(LogText(), before);
    EXPECT_EQ(before.find("lock > 0"), std::string::npos);
}

// The service's organisation tables share their names with dictionary entries, yet the program
// creates neither: the readers fail, log it and leave the result as it was.
TEST_F(StoreLogTest, OrganisationReadersOnTheProgramsOwnFileLogAndReturnMinusOne)
{
    EXPECT_EQ(RawValue("select count(*) from sqlite_master where name in ('DEPARTMENT','EMPLOYEE')"), "0");
    CAPPParamItem result;
    // Put in before the calls: a count of 1 afterwards shows the failed readers neither cleared
    // the result nor added to it.
    result.AddChild("item", "kept");
    EXPECT_EQ(db.LoadDepartments(&result, "site", TRUE), -1);
    EXPECT_EQ(db.LoadEmployees(&result), -1);
    EXPECT_EQ(result.children.size(), 1u);
    const std::string log = LogText();
    EXPECT_NE(log.find("no such table: DEPARTMENT"), std::string::npos) << log;
    EXPECT_NE(log.find("no such table: EMPLOYEE"), std::string::npos) << log;
    EXPECT_EQ(log.find("lock > 0"), std::string::npos);
}
