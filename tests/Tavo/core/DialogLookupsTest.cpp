// The base's small queries against the fake service: remembered, quiet, their rows in the
// list named by the tag.

#include "tests/Tavo/core/DialogClientHarness.h"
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
    // A parameter of the last request the service received.
    std::string Sent(const char* name)
    {
        CAPPParamItem params;
        const auto calls = fake.Calls();
        if (!calls.empty())
            (void)ReadJsonDocument(&params, calls.back().json.c_str());
        return params.GetChildValue(name);
    }

    FakeService fake;
    DialogMapTargets targets;
    CRZAPIClient client;
    LookupEnvironment lookupEnvironment;
    CLookupDlg dialog;
    CMyListCtrl* grid = nullptr;
};

TEST_F(DialogLookupsTest, SmallQueriesGoOutAsRememberedQuietQueries)
{
    fake.QueueFixture("/api/queryProjectUser", 0, 100);
    dialog.QueryProjectUsers("users");
    ASSERT_TRUE(platform::test::PumpUntil([&] { return dialog.queries == 1; }, 10000));
    EXPECT_EQ(fake.Calls().back().path, "/api/queryProjectUser");
    EXPECT_EQ(Sent("username"), "zhangwei");
    EXPECT_EQ(Sent("rz_query_type"), "project_name");
    EXPECT_EQ(lookupEnvironment.lastRows, 100);
    EXPECT_EQ(lookupEnvironment.lastFlags, 1);
    EXPECT_EQ(grid->GetItemCount(), 4);

    fake.QueueFixture("/api/queryProjectUser", 0, 100);
    dialog.QueryProjectUsersOf(Utf8(u8"华东仓配项目"), "users");
    ASSERT_TRUE(platform::test::PumpUntil([&] { return dialog.queries == 2; }, 10000));
    EXPECT_EQ(Sent("project_name"), Utf8(u8"华东仓配项目"));
    EXPECT_EQ(Sent("strict"), "1");

    fake.QueueFixture("/api/queryIFType", 0, 50);
    dialog.QueryInterfaceTypes("users");
    ASSERT_TRUE(platform::test::PumpUntil([&] { return dialog.queries == 3; }, 10000));
    EXPECT_EQ(fake.Calls().back().path, "/api/queryIFType");
    EXPECT_EQ(lookupEnvironment.lastRows, 50);
}

} // namespace
