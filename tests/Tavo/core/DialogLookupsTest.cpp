// Lookups and the base's small queries against the fake service: rows routed by tag into a
// list, nothing into a combo, the department rule, and a failed lookup that changes nothing.

#include "DialogHarness.h"
#include "Tavo/framework/Utf8Literal.h"
#include "src/Json.h"
#include "tests/Tavo/core/FakeClientSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class CLookupDlg : public CMyDialog
{
  public:
    CLookupDlg() : CMyDialog(kTestTemplate, nullptr)
    {
        SetDialogSize(600, 400);
        list = new CControlItem;
        list->type = "list";
        list->name = "users";
        list->value_rc = CRect(0, 0, 580, 200);
        for (const char* name : {"id", "name", "project_name"}) {
            auto* column = new CControlItem;
            column->name = name;
            column->displayname = name;
            column->type = "edit";
            list->AddChild(column);
        }
        AddItem(list);
        combo = new CControlItem;
        combo->type = "combo";
        combo->name = "if_types";
        combo->value = "keep";
        AddItem(combo);
    }
    void OnLookupData(CAPPParamItem* reply) override
    {
        ++lookups;
        CMyDialog::OnLookupData(reply);
    }
    void OnQueryReply(CAPPParamItem* reply) override
    {
        ++queries;
        CMyDialog::OnQueryReply(reply);
    }
    CControlItem* list;
    CControlItem* combo;
    int lookups = 0;
    int queries = 0;
};

class LookupEnvironment : public TestEnvironment
{
  public:
    CString GetLoginName() const override { return "zhangwei"; }
};

class DialogLookupsTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        theDialogEnvironment = &lookupEnvironment;
        PointAtFake(client, fake);
        client.SetSessionId(FakeService::SessionId());
        client.SetLoginState(kLoginDone);
        client.SetReplyTargets(&targets);
        client.Start();
        lookupEnvironment.client = &client;
        fake.ServeFixtures();
        ASSERT_TRUE(dialog.Create(kTestTemplate));
        grid = dynamic_cast<CMyListCtrl*>(dialog.list->window);
        ASSERT_NE(grid, nullptr);
    }
    void TearDown() override
    {
        dialog.DestroyWindow();
        client.Stop();
        DialogTestBase::TearDown();
    }
    CAPPParamItem LastParams()
    {
        CAPPParamItem params;
        const auto calls = fake.Calls();
        if (!calls.empty())
            (void)ReadJsonDocument(&params, calls.back().json.c_str());
        return params;
    }

    FakeService fake;
    DialogMapTargets targets;
    RoutingClient client;
    LookupEnvironment lookupEnvironment;
    CLookupDlg dialog;
    CMyListCtrl* grid = nullptr;
};

TEST_F(DialogLookupsTest, LookupRowsReachTheListNamedByTheTag)
{
    CAPPParamItem params;
    params.AddChild("department_id", "");
    dialog.SendLookupQuery("/api/queryProjectUser", "users", &params, 0, 50);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return dialog.lookups == 1; }, 10000));
    EXPECT_EQ(grid->GetItemCount(), 4);
    EXPECT_EQ(dialog.queries, 0);
    const CAPPParamItem sent = LastParams();
    EXPECT_EQ(fake.Calls().back().path, "/api/queryProjectUser");
    EXPECT_EQ(sent.GetChildValue("department_id"), "12"); // the session's department
}

TEST_F(DialogLookupsTest, DepartmentRuleKeepsAGivenDepartment)
{
    struct Case
    {
        const char* given; // null: no department_id at all
        const char* session;
        const char* sent;
    };
    const Case cases[] = {{"0", "12", "0"}, {nullptr, "12", "12"}, {"", "abc", ""}, {"", "0", ""}, {"15", "12", "15"}};
    int expectedCalls = 0;
    for (const Case& c : cases) {
        lookupEnvironment.departmentId = c.session;
        CAPPParamItem params;
        if (c.given)
            params.AddChild("department_id", c.given);
        dialog.SendLookupQuery("/api/queryIFType", "users", &params, 0, 50);
        ++expectedCalls;
        ASSERT_TRUE(platform::test::PumpUntil([&] { return dialog.lookups == expectedCalls; }, 10000));
        EXPECT_EQ(LastParams().GetChildValue("department_id"), c.sent) << (c.given ? c.given : "(none)");
    }
}

TEST_F(DialogLookupsTest, LookupForAComboFillsNothingAndAFailedLookupChangesNothing)
{
    CAPPParamItem params;
    dialog.SendLookupQuery("/api/queryIFType", "if_types", &params, 0, 50);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return dialog.lookups == 1; }, 10000));
    EXPECT_EQ(dialog.combo->value.str(), "keep");
    EXPECT_EQ(grid->GetItemCount(), 0);

    fake.FailPath("/api/queryProjectUser", FakeFault::ServiceError);
    dialog.SendLookupQuery("/api/queryProjectUser", "users", &params, 0, 50);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return fake.Calls().size() == 2; }, 10000));
    platform::test::PumpUntil([] { return false; }, 300);
    EXPECT_EQ(dialog.lookups, 1);
    EXPECT_EQ(grid->GetItemCount(), 0);
}

TEST_F(DialogLookupsTest, SmallQueriesGoOutAsRememberedQuietQueries)
{
    dialog.QueryProjectUsers("users");
    ASSERT_TRUE(platform::test::PumpUntil([&] { return dialog.queries == 1; }, 10000));
    CAPPParamItem sent = LastParams();
    EXPECT_EQ(fake.Calls().back().path, "/api/queryProjectUser");
    EXPECT_EQ(sent.GetChildValue("username"), "zhangwei");
    EXPECT_EQ(sent.GetChildValue("rz_query_type"), "project_name");
    EXPECT_EQ(sent.GetChildValue("rows"), "100");
    EXPECT_EQ(grid->GetItemCount(), 4);

    dialog.QueryProjectUsersOf(Utf8(u8"华东仓配项目"), "users");
    ASSERT_TRUE(platform::test::PumpUntil([&] { return dialog.queries == 2; }, 10000));
    sent = LastParams();
    EXPECT_EQ(sent.GetChildValue("project_name"), Utf8(u8"华东仓配项目"));
    EXPECT_EQ(sent.GetChildValue("strict"), "1");

    dialog.QueryInterfaceTypes("users");
    ASSERT_TRUE(platform::test::PumpUntil([&] { return dialog.queries == 3; }, 10000));
    EXPECT_EQ(fake.Calls().back().path, "/api/queryIFType");
    EXPECT_EQ(LastParams().GetChildValue("rows"), "50");
}

} // namespace
