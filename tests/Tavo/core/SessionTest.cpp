// The session: user information of the login reply and the lookups.

#include "tests/Tavo/core/SessionFixture.h"

#include "src/dates/DateTime.h"

namespace
{

// Turns login replies written as JSON into session state through ApplyUserInfo and checks the
// session, the ids held by theLogisticsDB and the stored account row. The local time is passed in,
// so the clock checks do not depend on the machine. SetUp empties the working department, which
// makes the first Apply of a test a first login; a later one keeps the department already chosen.
// The KeptState cases put ForgetLogin between two logins and check that nothing they planted is
// left. The last tests cover the lookups by id, name and privilege.
class SessionTest : public SessionFixture
{
  protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        // With the fixture's "7" left in place, the first Apply would count as a repeated login
        // and keep that department.
        session->workingDepartmentId.Empty();
        // 19 is the length of the text, and the moment is the one ClockWarningBeyondOneHour sends
        // as UTC.
        serverNow = ParseUtcDateTime("2026-12-16 22:00:00", 19);
    }

    // Returns what ApplyUserInfo reports; in the clock test that is true both when the warning
    // comes on and when it goes off.
    bool Apply(const std::string& json, time_t localNow)
    {
        info = Tree(json);
        return session->ApplyUserInfo(info.get(), localNow);
    }

    time_t serverNow = 0;
    std::unique_ptr<CAPPParamItem> info;
};

TEST_F(SessionTest, UserInformationFillsTheSession)
{
    // The list must be there before Apply, because the short name and the project flag stand only
    // in it and not in the reply.
    session->departmentList = Tree(R"({"a":{"id":"7","name":"Head","short_name":"HQ",)"
                                   R"("is_project":"1"}})");
    Apply(R"({"employee_name":"Li","department_id":"7","department_name":"Head Office",)"
          R"("company_id":"1001","edition_type":"PSI","role":"manager","font_size":"1",)"
          R"("privileges":"2147483648"})",
          serverNow);
    EXPECT_EQ(session->employeeName, "Li");
    EXPECT_EQ(session->companyId, "1001");
    // The registry builds the purchase order by the company's edition.
    EXPECT_EQ(session->GetEdition(), "PSI");
    EXPECT_EQ(session->roleName, "manager");
    // 2147483648 is 0x80000000, one more than a signed 32-bit int can hold. Its top byte, 0x80,
    // ends up as the lowest byte of the mask.
    EXPECT_EQ(session->privilegeMask, 0x80u);
    EXPECT_EQ(session->workingDepartmentId, "7");
    EXPECT_EQ(theLogisticsDB.GetCompanyId(), "1001");
    EXPECT_EQ(theLogisticsDB.GetDepartmentId(), "7");
    // The first login applies the working department's details from the department list.
    EXPECT_EQ(session->departmentShortName, "HQ");
    EXPECT_TRUE(session->isProject);
    EXPECT_EQ(session->fontSize, 1);
    EXPECT_EQ(session->dialogFontPoints, 11);
    EXPECT_EQ(session->sharedLargeFontPoints, 12);
}

TEST_F(SessionTest, LoginLeavesAnAccountRowWithoutThePassword)
{
    // The reply carries neither the user name nor the password, so both must be in the session
    // before Apply stores the account row.
    session->userName = "demo";
    session->password = "demo123";
    Apply(R"({"employee_name":"Li","department_id":"7","company_id":"1001"})", serverNow);
    CAPPParamItem accounts;
    theLogisticsDB.GetAccountInfos("demo", &accounts);
    ASSERT_EQ(accounts.children.size(), 1u);
    const CAPPParamItem* row = accounts.children[0].get();
    EXPECT_EQ(row->GetChildValue("company_id"), "1001");
    // Searching for the text inside the column also catches a password stored with something
    // around it.
    EXPECT_EQ(row->GetChildValue("password").find("demo123"), std::string::npos);
    EXPECT_EQ(row->GetChildValue("md5_password").find("demo123"), std::string::npos);
    // Either column may hold the value that verifies the password; the test does not fix which
    // one.
    EXPECT_TRUE(CLogisticsDB::VerifyAccountPassword(CString(row->GetChildValue("md5_password")), "demo123") ||
                CLogisticsDB::VerifyAccountPassword(CString(row->GetChildValue("password")), "demo123"));
}

TEST_F(SessionTest, FontSizeOutsideTheRangeGivesTheSmallFonts)
{
    // One size above the range, one below it and one that is no number: all three fall back to
    // size 0 and its points.
    for (const char* size : {"3", "-1", "x"}) {
        Apply(std::string(R"({"font_size":")") + size + R"("})", serverNow);
        EXPECT_EQ(session->fontSize, 0) << size;
        EXPECT_EQ(session->dialogFontPoints, 9);
        EXPECT_EQ(session->dialogBoldFontPoints, 11);
        EXPECT_EQ(session->sharedFontPoints, 9);
        EXPECT_EQ(session->sharedLargeFontPoints, 10);
    }
}

TEST_F(SessionTest, AccountKinds)
{
    Apply(R"({"account_type":"admin"})", serverNow);
    // The reply names no department or company; the admin account type alone sets both ids to "0".
    EXPECT_EQ(session->departmentId, "0");
    EXPECT_EQ(session->companyId, "0");

    Apply(R"({"account_type":"custom","employee_name":"Li","customer_name":"ACME",)"
          R"("department_name":"Dock"})",
          serverNow);
    // For a custom account the customer's name takes the place of the employee name, although the
    // reply has both.
    EXPECT_EQ(session->employeeName, "ACME");
    EXPECT_EQ(session->departmentTitle, "Dock"); // an empty title takes the name
}

TEST_F(SessionTest, ClockWarningBeyondOneHour)
{
    const std::string utc = R"({"UTC":"2026-12-16 22:00:00"})";
    // The limit itself is still accepted: 3600 seconds ahead gives no warning, 3601 seconds behind
    // does, so the difference counts in both directions.
    EXPECT_FALSE(Apply(utc, serverNow + 3600));
    EXPECT_FALSE(session->clockWarning);
    EXPECT_TRUE(Apply(utc, serverNow - 3601));
    EXPECT_TRUE(session->clockWarning);
    // The session takes the time from the reply, not the local time, which is 3601 seconds lower
    // here.
    EXPECT_EQ(session->serverTime, serverNow);
    EXPECT_TRUE(Apply(utc, serverNow + 10)); // cleared again, and announced
    EXPECT_FALSE(session->clockWarning);
}

TEST_F(SessionTest, RepeatedLoginKeepsTheWorkingDepartment)
{
    Apply(R"({"department_id":"7"})", serverNow);
    session->workingDepartmentId = "9"; // the user switched
    session->departmentName = "Branch";
    // The reply names department 7 again, but the switch to 9 stands, and the store is given 9 as
    // well.
    Apply(R"({"department_id":"7","department_name":"Head"})", serverNow);
    EXPECT_EQ(session->workingDepartmentId, "9");
    EXPECT_EQ(theLogisticsDB.GetDepartmentId(), "9");
}

// Each thing a first attempt leaves in the session, and how the next account's login reads it.
struct KeptState {
    // Becomes the suffix of the test's name, so it must be unique and consist of characters
    // GoogleTest accepts there.
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture and get the session as
    // an argument.
    void (*leave)(CSession&);
    // Must be true right after leave has run and false after the next login.
    bool (*stillThere)(const CSession&);
};

// The second login sets the working department to 9, so that case tests for "not 9" rather than
// for an empty id. A new case needs a check that the second login's own values do not satisfy.
const KeptState kKeptStates[] = {
    {"WorkingDepartment", [](CSession& s) { s.workingDepartmentId = "7"; },
     [](const CSession& s) { return s.workingDepartmentId != "9"; }},
    {"Rights", [](CSession& s) { s.rightsList->AddObject("item")->AddChild("code", "waybill_delete"); },
     [](const CSession& s) { return !s.rightsList->children.empty(); }},
    {"DepartmentPrivileges", [](CSession& s) { s.departmentPrivilegeMap["7"] = 0xFF; },
     [](const CSession& s) { return s.HasDepartmentPrivilege("7", 1); }},
    {"Hosts", [](CSession& s) { s.AddHost("file", "http://first", ""); },
     [](const CSession& s) { return s.FindHost("file") != nullptr; }},
    {"Warehouses", [](CSession& s) { s.warehouseList->AddObject("item")->AddChild("id", "5"); },
     [](const CSession& s) { return s.FindWarehouse("5") != nullptr; }},
    {"CurrentWarehouse", [](CSession& s) { s.currentWarehouseId = "5"; },
     [](const CSession& s) { return !s.currentWarehouseId.IsEmpty(); }},
    {"Options", [](CSession& s) { s.useTransfer = true; }, [](const CSession& s) { return s.useTransfer; }},
    {"SyncFinished", [](CSession& s) { s.syncFinishedMark = true; },
     [](const CSession& s) { return s.syncFinishedMark; }},
    {"OfflineMark",
     [](CSession& s) {
         // Both marks are changed because the check reports a leftover if either of them is not
         // restored.
         s.offlineMark = true;
         s.onlineMark = false;
     },
     [](const CSession& s) { return s.offlineMark || !s.onlineMark; }},
    {"UnlockPassword", [](CSession& s) { s.RememberUnlockPassword("first-pass"); },
     [](const CSession& s) { return s.IsLoginPassword("first-pass"); }},
    {"CustomerName", [](CSession& s) { s.customerName = "ACME"; },
     [](const CSession& s) { return !s.customerName.IsEmpty(); }},
};

class SessionKeptState : public SessionTest, public ::testing::WithParamInterface<KeptState>
{
};

TEST_P(SessionKeptState, ALoginTheUserStartsSeesNothingOfTheAttemptBefore)
{
    const KeptState& c = GetParam();
    Apply(R"({"department_id":"7","employee_name":"Li","company_id":"1001"})", serverNow);
    c.leave(*session);
    // Proves that the check can see the planted state; without this the EXPECT_FALSE below could
    // pass for a case that never worked.
    ASSERT_TRUE(c.stillThere(*session));

    // Without this call the second Apply would be a repeated login and would keep working
    // department 7.
    session->ForgetLogin();
    session->departmentList = Tree(R"({"a":{"id":"9","name":"Branch","short_name":"BR"}})");
    Apply(R"({"department_id":"9","employee_name":"Wang","company_id":"1001"})", serverNow);

    EXPECT_FALSE(c.stillThere(*session));
    EXPECT_EQ(session->workingDepartmentId, "9");
    EXPECT_EQ(session->departmentShortName, "BR"); // the department's details were applied
    EXPECT_EQ(theLogisticsDB.GetDepartmentId(), "9");
}

INSTANTIATE_TEST_SUITE_P(Cases, SessionKeptState, ::testing::ValuesIn(kKeptStates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionTest, DepartmentLookupsCompareIdsAsNumbers)
{
    session->departmentList = Tree(R"({"a":{"id":"3","name":"A"},"b":{"id":"15"},)"
                                   R"("c":{"id":"x7"},"d":{"id":"7","name":"Seven"}})");
    // The ids come in list order with the separator only between them, and an id that is no number
    // is listed too.
    EXPECT_EQ(session->GetDepartmentIds(), "3|15|x7|7");
    ASSERT_NE(session->FindDepartmentNode("07"), nullptr);
    EXPECT_EQ(session->FindDepartmentNode("07")->GetChildValue("name"), "Seven");
    // A department with exactly this id is in the list, but text that is no number matches
    // nothing.
    EXPECT_EQ(session->FindDepartmentNode("x7"), nullptr);
    EXPECT_FALSE(session->FindDepartment("12a"));

    session->departmentList = Tree(R"({"a":{"id":"3"}})");
    EXPECT_EQ(session->GetDepartmentIds(), "3");
    session->departmentList = Tree("{}");
    EXPECT_EQ(session->GetDepartmentIds(), "");
}

TEST_F(SessionTest, WarehouseHostAndPrivilegeLookups)
{
    session->warehouseList = Tree(R"({"a":{"id":"5","name":"East"}})");
    EXPECT_NE(session->FindWarehouse("005"), nullptr);
    EXPECT_NE(session->FindWarehouseByName("East"), nullptr);
    EXPECT_EQ(session->FindWarehouseByName("east"), nullptr);

    EXPECT_EQ(session->FindHost("file"), nullptr);
    // Added first, so that finding "file" has to pass over another entry.
    session->AddHost("web", "http://w", "");
    session->AddHost("file", "http://f", "abc");
    ASSERT_NE(session->FindHost("file"), nullptr);
    EXPECT_EQ(session->FindHost("file")->url, "http://f");

    session->departmentPrivilegeMap["9"] = 0x80;
    // One shared bit is enough: 0x80 & 0x81 is 0x80. With 0x01 no bit is shared.
    EXPECT_TRUE(session->HasDepartmentPrivilege("9", 0x81));
    EXPECT_FALSE(session->HasDepartmentPrivilege("9", 0x01));
    // The privilege map is keyed by the id's text, so "09" misses "9", unlike the department and
    // warehouse lookups, where "07" finds "7".
    EXPECT_FALSE(session->HasDepartmentPrivilege("09", 0x80));

    // Each channel is subtracted from 255: 200 gives 55, 0 gives 255 and 55 gives 200.
    EXPECT_EQ(CSession::InvertColor(RGB(200, 0, 55)), RGB(55, 255, 200));
}

} // namespace
