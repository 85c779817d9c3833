// The base's lookups and small queries against the fake service: lookups are quiet and not
// remembered, their rows merged into the list or record form named by the tag; small queries
// are remembered and fill the item through the query path.

#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "src/json/Json.h"
#include "src/text/Utf8Literal.h"
#include "tests/Tavo/core/DialogClientHarness.h"
#include "tests/Tavo/core/FakeClientSettings.h"
#include "tests/Tavo/core/ProgramDone.h"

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
        // The record form: a container of edits named like the dialog's table.
        m_tableName = "RZ_PROJECT_USER";
        form = new CControlItem;
        form->type = "group";
        form->name = "RZ_PROJECT_USER";
        form->db_type = "table";
        for (const char* name : {"id", "name", "mobile"}) {
            auto* field = new CControlItem;
            field->name = name;
            field->type = "edit";
            field->value_rc = CRect(0, 0, 100, 20);
            form->AddChild(field);
        }
        AddItem(form);
    }
    void OnLookupData(CAPPParamItem* reply) override
    {
        ++lookups;
        CMyDialog::OnLookupData(reply);
    }
    void OnLookupReply(CAPPParamItem* reply) override
    {
        ++lookupReplies;
        CMyDialog::OnLookupReply(reply);
    }
    void OnQueryReply(CAPPParamItem* reply) override
    {
        ++queries;
        CMyDialog::OnQueryReply(reply);
    }
    CControlItem* list;
    CControlItem* combo;
    CControlItem* form;
    int lookups = 0;
    int queries = 0;
    int lookupReplies = 0;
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
        InstallDialogEnvironment(&lookupEnvironment);
        PointAtFake(client, fake);
        client.SetSessionId(FakeService::SessionId());
        client.SetLoginState(kLoginDone);
        client.SetReplyTargets(&targets);
        client.Start();
        lookupEnvironment.client = &client;
        ASSERT_TRUE(dialog.Create(kTestTemplate));
        grid = dynamic_cast<CMyListCtrl*>(dialog.list->window);
        ASSERT_NE(grid, nullptr);
        // A list page's list holds its records in a container from the start.
        (void)dialog.GetOrAddTableContainer(*dialog.list);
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
    WatchedClient watchedClient{client};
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

TEST_F(DialogLookupsTest, TheCustomerTypeAheadAsksUnderTheCombosNameWithWhatItHolds)
{
    struct Case {
        const char8_t* typed;
        bool named; // the typed text goes as "name"
    };
    int sent = 0;
    for (const Case& c : {Case{u8"宁波", true}, Case{u8"", false}}) {
        SCOPED_TRACE(Utf8(c.typed));
        dialog.combo->SetValue(Utf8(c.typed));
        fake.QueueJson(R"({"code":"0","items":[]})");
        dialog.QueryCustomerTypeAhead(dialog.combo);
        ++sent;
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return fake.Calls().size() == static_cast<size_t>(sent); }, 10000));
        EXPECT_EQ(fake.Calls().back().path, "/api/queryRZCustomer");
        EXPECT_EQ(lookupEnvironment.lastTag, "if_types");
        EXPECT_EQ(lookupEnvironment.lastRows, 50);
        EXPECT_EQ(lookupEnvironment.lastFlags, 1);
        CAPPParamItem params;
        (void)ReadJsonDocument(&params, fake.Calls().back().json.c_str());
        EXPECT_EQ(params.FindChild("name") != nullptr, c.named);
        if (c.named) {
            EXPECT_EQ(Sent("name"), Utf8(c.typed));
        }
    }
    dialog.QueryCustomerTypeAhead(nullptr); // no combo: nothing is sent
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.Calls().size(), static_cast<size_t>(sent));
}

// A customer typed into the query bar is looked up on the dialog's next lookup tick, a moment
// after the typing: the program is not done before that tick has sent it.
TEST_F(DialogLookupsTest, ACustomerLeftToTheLookupTimerIsSentBeforeTheProgramIsDone)
{
    CMyDialog typing(kTestTemplate, nullptr);
    auto* bar = new CControlItem;
    bar->name = "query_condition";
    bar->type = "container";
    auto* combo = new CControlItem;
    combo->name = "customer_name";
    combo->type = "combo";
    combo->value = Utf8(u8"宁波");
    bar->AddChild(combo);
    typing.AddItem(bar);
    ASSERT_TRUE(typing.Create(kTestTemplate));
    ASSERT_TRUE(WaitUntilDone());
    const size_t before = fake.CallsTo("/api/queryRZCustomer").size();

    fake.QueueJson(R"({"code":"0","items":[]})");
    typing.ArmCustomerLookup(); // what a key typed into the query bar's customer box does
    const TimersWaitedFor lookupTick;
    EXPECT_TRUE(WaitUntilDone());
    ASSERT_EQ(fake.CallsTo("/api/queryRZCustomer").size(), before + 1);
    EXPECT_EQ(Sent("name"), Utf8(u8"宁波"));
    // Nothing more typed: the next ticks send nothing.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/queryRZCustomer").size(), before + 1);
    typing.DestroyWindow();
}

struct LookupCase {
    const char* name;
    const char* tag;
    const char* departmentId; // null: the parameter is not sent at all
    const char* sentDepartment;
    int listRows;            // rows in the list afterwards
    const char8_t* formName; // the form's "name" afterwards
};

TEST_F(DialogLookupsTest, LookupRowsReachTheItemNamedByTheTag)
{
    const LookupCase cases[] = {
        // A list by its name; the session's department fills an empty one, "0" stays.
        {"list", "users", "", "12", 4, u8""},
        {"list keeps 0", "users", "0", "0", 4, u8""},
        {"list without the key", "users", nullptr, "12", 4, u8""},
        // The record form: the row with the form's id is shown in it.
        {"form", "RZ_PROJECT_USER", "", "12", 0, u8"李娜"},
        // A field inside the form is neither a list nor a form: nothing.
        {"field", "mobile", "", "12", 0, u8""},
        // A combo gets nothing from a lookup.
        {"combo", "if_types", "", "12", 0, u8""},
        // No item of that name.
        {"nothing", "no_such_item", "", "12", 0, u8""},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.name);
        grid->DeleteAllItems();
        if (CRZTableContainer* container = dialog.FindTableContainer("users"))
            container->Clear();
        item_windows::ClearAll(*dialog.form);
        dialog.form->FindItemSz("id")->SetValue("302");
        const int before = dialog.lookupReplies;
        fake.QueueFixture("/api/queryProjectUser", 0, 20);
        CAPPParamItem params;
        if (c.departmentId)
            params.AddChild("department_id", c.departmentId);
        dialog.SendLookupQuery("/api/queryProjectUser", c.tag, &params, 0, 20);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return dialog.lookupReplies == before + 1; }, 10000));
        EXPECT_EQ(Sent("department_id"), c.sentDepartment);
        EXPECT_EQ(lookupEnvironment.lastFlags, 1);
        EXPECT_EQ(grid->GetItemCount(), c.listRows);
        EXPECT_EQ(std::string(dialog.form->FindItemSz("name")->GetValue()), Utf8(c.formName));
        EXPECT_EQ(std::string(dialog.combo->GetValue()), "keep");
        // A lookup is not remembered: there is nothing to page or requery under its tag.
        EXPECT_EQ(dialog.FindRememberedRequest(c.tag), nullptr);
    }
}

TEST_F(DialogLookupsTest, SessionDepartmentFillsOnlyAnEmptyOneAndOnlyWhenItIsAnId)
{
    struct Case {
        const char* given; // null: no department_id at all
        const char* session;
        const char* sent;
    };
    const Case cases[] = {{"", "abc", ""}, {"", "0", ""}, {"15", "12", "15"}, {nullptr, "7", "7"}};
    int replies = 0;
    for (const Case& c : cases) {
        lookupEnvironment.departmentId = c.session;
        CAPPParamItem params;
        if (c.given)
            params.AddChild("department_id", c.given);
        fake.QueueFixture("/api/queryIFType", 0, 50);
        dialog.SendLookupQuery("/api/queryIFType", "if_types", &params, 0, 50);
        ++replies;
        ASSERT_TRUE(platform::test::PumpUntil([&] { return dialog.lookupReplies == replies; }, 10000));
        EXPECT_EQ(Sent("department_id"), c.sent) << (c.given ? c.given : "(none)") << " " << c.session;
    }
}

TEST_F(DialogLookupsTest, FailedLookupChangesNothingAndShowsNothing)
{
    fake.QueueFixture("/api/queryProjectUser", 0, 20);
    CAPPParamItem params;
    dialog.SendLookupQuery("/api/queryProjectUser", "users", &params, 0, 20);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return dialog.lookupReplies == 1; }, 10000));
    ASSERT_EQ(grid->GetItemCount(), 4);

    // The service's refusal, in its body and as a bare status.
    fake.QueueJson(R"({"code":"500","msg":"busy","items":[{"id":"301","name":"x"}]})");
    dialog.SendLookupQuery("/api/queryProjectUser", "users", &params, 0, 20);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return dialog.lookupReplies == 2; }, 10000));
    fake.QueueFault(FakeFault::ServiceError);
    dialog.SendLookupQuery("/api/queryProjectUser", "users", &params, 0, 20);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return dialog.lookupReplies == 3; }, 10000));
    // A body whose code is missing or no number is no success either.
    int replies = 3;
    for (const char* body :
         {R"({"items":[{"id":"301","name":"x"}]})", R"({"code":"x","items":[{"id":"301","name":"x"}]})"}) {
        fake.QueueJson(body);
        dialog.SendLookupQuery("/api/queryProjectUser", "users", &params, 0, 20);
        ++replies;
        ASSERT_TRUE(platform::test::PumpUntil([&] { return dialog.lookupReplies == replies; }, 10000))
            << body;
    }
    EXPECT_EQ(dialog.lookups, 1); // the fill hook was not called for the failures
    EXPECT_EQ(grid->GetItemCount(), 4);
    const CRZTable* first = dialog.FindTableContainer("users")->FindTable("id", "301");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::string(first->GetValue("name")), Utf8(u8"张伟"));
}

} // namespace
