// The role page against the stand-in: a role's rights read and saved whole and in order, a late
// answer for the role chosen before dropped, 保存 held back until the role's rights are in,
// column masks read per entry and saved with the bits never shown kept, a new role named and a
// role deleted after its question, and a save the service refuses.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"
#include "tests/support/FakeServiceAdminRoles.h"

#include "Tavo/admin/roles/RZUserRoleMgSubDlg.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "src/text/Encoding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace
{

// Drives the real page through its grids and command handlers and checks both what was sent to the
// fake service and what its record store holds afterwards. Most tests open the page, choose a
// role, wait for its rights, then tick and save.
class RolePageTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        // The table registry is shared by the whole process. It is emptied and loaded again only
        // when the role page's table is missing, so definitions already in place are kept.
        if (theTableContainer.FindUITable("ui_table_user_role") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        tms.departmentId = "7";
        // These grants have to be in place before the page is opened, because a command whose
        // right is missing gets no button at all.
        for (const char* right : {"user_role_mg", "user_role_new", "user_role_delete", "user_role_update"})
            tms.Grant(right);
        // The catalogue goes into the same list as the user's own rights: the page takes the
        // rights it can hand out from there.
        AddRoleCatalogue(tms.rights);
    }
    std::unique_ptr<CRZUserRoleMgSubDlg> OpenRoles()
    {
        auto page = std::make_unique<CRZUserRoleMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1400, 620);
        // The roles arrive from the service after the window is made. Waiting for all four here
        // lets the tests choose a row straight away.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return Rows(*page, CRZUserRoleMgSubDlg::kRoleList) == 4; }, 10000));
        return page;
    }
    static CMyListCtrl* Grid(CRZUserRoleMgSubDlg& page, const char* list)
    {
        CControlItem* item = page.FindItem(list);
        return item != nullptr ? static_cast<CMyListCtrl*>(item->window) : nullptr;
    }
    static int Rows(CRZUserRoleMgSubDlg& page, const char* list)
    {
        // A missing grid gives -1, so it cannot be mistaken for a list that is present but empty.
        CMyListCtrl* grid = Grid(page, list);
        return grid != nullptr ? grid->GetItemCount() : -1;
    }
    // Makes the row whose field holds the value current; false when no row does.
    static bool Choose(CRZUserRoleMgSubDlg& page, const char* list, const char* field, const char* value)
    {
        CMyListCtrl* grid = Grid(page, list);
        for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos)
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue(field) == value) {
                // Selection goes by position, while the record is reached through the row id. The
                // events are run afterwards so that the page has dealt with the new choice before
                // the caller goes on.
                grid->SetCurSel(pos);
                platform::test::ProcessEvents();
                return true;
            }
        return false;
    }
    // A click on the row's tick, as the grid reports it.
    static void Tick(CRZUserRoleMgSubDlg& page, const char* list, const char* name, bool ticked)
    {
        CMyListCtrl* grid = Grid(page, list);
        // The tick column is looked up by name, so the helper does not depend on where a list puts
        // it.
        const int column = grid->FindColumnByName("is_used")->m_index;
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            const CRZTable* record = grid->GetItemData(rowId);
            // The rights lists identify a row by name, the column list by column_name. Checking
            // both lets one helper serve all of them.
            if (record->GetValue("name") == name || record->GetValue("column_name") == name) {
                // The test's grids make plain cells; the program's tick column has boxes.
                grid->SetItemCheckBox(rowId, column, 1);
                // The box is changed before the page is told, so the handler finds the new state.
                grid->SetCheck(rowId, column, ticked ? 1 : 0, 0);
                page.OnListCellClicked(page.FindItem(list)->id, MakeGridCellParam(column, rowId));
                return;
            }
        }
        // Reached only when no row matched. The failure is recorded and the test runs on, so later
        // expectations may fail as a result of it.
        ADD_FAILURE() << "no row " << name;
    }
    // A button that does not exist or has no window counts as disabled.
    static bool SaveEnabled(CRZUserRoleMgSubDlg& page)
    {
        const CControlItem* button = page.FindItemById(kCmdSave);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    static std::string Used(const CRZUserRoleMgSubDlg& page, const char* name)
    {
        const CRZTable* right = page.Rights().Find(name);
        // The marker separates a right missing from the catalogue from one whose flag is empty.
        return right != nullptr ? right->GetValue("is_used").str() : "<none>";
    }
    // Chooses a role and waits until its rights are in. A failed ASSERT leaves only this helper,
    // not the test that called it.
    void ChooseRole(CRZUserRoleMgSubDlg& page, const char* id)
    {
        ASSERT_TRUE(Choose(page, CRZUserRoleMgSubDlg::kRoleList, "id", id));
        // Choosing the row merely starts the request. Until the answer is applied there is nothing
        // to tick and saving is held back.
        ASSERT_TRUE(platform::test::PumpUntil([&] { return page.RightsLoaded(); }, 10000));
        platform::test::ProcessEvents();
    }
    // The sent item's children as "name=value".
    std::vector<std::string> SentFields(const std::string& path)
    {
        // Only the first sent item is returned; an empty result means that nothing was sent to the
        // path.
        const SentItems items = ItemsSentTo(path);
        return items.empty() ? std::vector<std::string>{} : items.front();
    }
};

TEST_F(RolePageTest, ARoleSavesItsRightsInNameOrderAfterItsOwnFields)
{
    auto page = OpenRoles();
    // No role's rights are loaded yet, so there is nothing that could be saved.
    EXPECT_FALSE(SaveEnabled(*page));
    ChooseRole(*page, "62");
    EXPECT_TRUE(SaveEnabled(*page));
    const auto sent = fake.CallsTo("/api/queryRoleRelateMenu");
    // One choice must cause exactly one request, and it carries the department set in SetUp.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent.back().json.find(R"("department_id":"7")"), std::string::npos) << sent.back().json;
    EXPECT_EQ(Rows(*page, CRZUserRoleMgSubDlg::kModuleList), 5);
    EXPECT_EQ(Used(*page, "rz_s_order_mg"), "1");
    EXPECT_EQ(Used(*page, "charge_mg"), "0");

    // Ticking 应收管理 ticks 财务管理; unticking 运单管理 clears its actions, not 业务管理.
    ASSERT_TRUE(Choose(*page, CRZUserRoleMgSubDlg::kModuleList, "name", "rz_finance_mg"));
    // The function list shows the functions of the chosen module, so the module has to be made
    // current before one of its rows can be ticked.
    Tick(*page, CRZUserRoleMgSubDlg::kFunctionList, "charge_mg", true);
    EXPECT_EQ(Used(*page, "rz_finance_mg"), "1");
    ASSERT_TRUE(Choose(*page, CRZUserRoleMgSubDlg::kModuleList, "name", "business_mg"));
    Tick(*page, CRZUserRoleMgSubDlg::kFunctionList, "rz_s_order_mg", false);
    EXPECT_EQ(Used(*page, "rz_s_order_new"), "0");
    EXPECT_EQ(Used(*page, "business_mg"), "1");

    (void)page->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/updateUserRole"));
    const std::vector<std::string> fields = SentFields("/api/updateUserRole");
    // Guards the fixed positions used below, including the start of the rights at the fifth field.
    ASSERT_GT(fields.size(), 5u);
    // The role's own fields first, then every right by name; table entries always go as held.
    EXPECT_EQ(fields[0], "company_id=1001");
    EXPECT_EQ(fields[1], "id=62");
    // The first four fields belong to the role itself, so the rights begin at index 4.
    std::vector<std::string> rights(fields.begin() + 4, fields.end());
    // Whole "name=value" strings are compared, which still gives name order: '=' sorts before '_'
    // and before letters, so a name comes ahead of a longer one that begins with it.
    EXPECT_TRUE(std::is_sorted(rights.begin(), rights.end())) << ::testing::PrintToString(rights);
    for (const char* expected :
         {"charge_mg=1", "rz_finance_mg=1", "rz_s_order_mg=0", "rz_s_order_new=0", "business_mg=1",
          "rz_s_order_query_columns=1", "rz_customer_update_columns=1"})
        EXPECT_NE(std::find(fields.begin(), fields.end(), expected), fields.end()) << expected;
    // No table was looked at: no masks go.
    EXPECT_TRUE(fake.CallsTo("/api/updateTablePrivilege").empty());
    // The request alone does not show that the change took effect, so the service's own records
    // are read as well.
    EXPECT_TRUE(RoleHoldsRight(fake.RecordStore(), "62", "charge_mg"));
    EXPECT_FALSE(RoleHoldsRight(fake.RecordStore(), "62", "rz_s_order_new"));
    page->DestroyWindow();
}

TEST_F(RolePageTest, TheRoleCommandsWaitForAChosenRoleWhileNewAndRefreshStandReady)
{
    // The table privileges command needs a right that SetUp does not grant.
    tms.Grant("rz_table_privilege");
    auto page = OpenRoles();
    const auto enabled = [&](int id) {
        const CControlItem* button = page->FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled() != FALSE;
    };
    // The order of the rows matters too: the loop at the end expects the buttons from left to
    // right in this order.
    const struct {
        int id;
        bool withoutRole;
    } buttons[] = {
        {kCmdNew, true},
        {kCmdDelete, false},
        {kCmdQuery, true},
        {kCmdTablePrivileges, false},
    };
    // The selection is removed explicitly, so the result does not depend on whether opening the
    // page made a role current.
    Grid(*page, CRZUserRoleMgSubDlg::kRoleList)->SetCurSel(-1);
    platform::test::ProcessEvents();
    page->UpdateButtons();
    for (const auto& button : buttons)
        EXPECT_EQ(enabled(button.id), button.withoutRole) << button.id;
    ChooseRole(*page, "62");
    for (const auto& button : buttons)
        EXPECT_TRUE(enabled(button.id)) << button.id;
    // Left to right in that order, none over the next.
    for (std::size_t n = 1; n < std::size(buttons); ++n)
        EXPECT_LT(page->FindItemById(buttons[n - 1].id)->name_rc.right,
                  page->FindItemById(buttons[n].id)->name_rc.left)
            << buttons[n].id;
}

TEST_F(RolePageTest, ALateAnswerForTheRoleChosenBeforeIsDropped)
{
    auto page = OpenRoles();
    // The rights of 调度员 are held back until those of 财务 are in.
    fake.HoldNextAnswer("/api/queryRoleRelateMenu", [](const std::string& body) {
        // Only the answer for role 62 is held; the one for 63 passes straight through.
        return body.find(R"("user_role_id":"62")") != std::string::npos;
    });
    ASSERT_TRUE(Choose(*page, CRZUserRoleMgSubDlg::kRoleList, "id", "62"));
    ASSERT_TRUE(Choose(*page, CRZUserRoleMgSubDlg::kRoleList, "id", "63"));
    // With the answer for 62 still held, the rights can only be loaded through the answer for 63.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return page->RightsLoaded(); }, 10000));
    // If the answer for 62 had slipped through earlier, nothing would arrive late and the test
    // would prove nothing.
    ASSERT_TRUE(fake.HoldsAnswers());
    fake.ReleaseAnswers();
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(page->CurrentRoleId(), "63");
    // These two values tell the roles apart: 62 holds rz_s_order_mg and not charge_mg, 63 the
    // other way round. A late answer that was applied would swap them.
    EXPECT_EQ(Used(*page, "charge_mg"), "1");
    EXPECT_EQ(Used(*page, "rz_s_order_mg"), "0");
    (void)page->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/updateUserRole"));
    const std::vector<std::string> fields = SentFields("/api/updateUserRole");
    // The save must name the role now chosen and send that role's values, not a mix of both.
    EXPECT_NE(std::find(fields.begin(), fields.end(), "id=63"), fields.end());
    EXPECT_NE(std::find(fields.begin(), fields.end(), "rz_s_order_mg=0"), fields.end());
    page->DestroyWindow();
}

TEST_F(RolePageTest, WithoutTheRightsOfTheRoleNothingIsSaved)
{
    auto page = OpenRoles();
    // Set after the page is open, so that the list of roles itself still loads.
    fake.FailPath("/api/queryRoleRelateMenu", FakeFault::ServiceError);
    ASSERT_TRUE(Choose(*page, CRZUserRoleMgSubDlg::kRoleList, "id", "62"));
    // RightsLoaded never turns true here, so the test waits for the request to arrive and then for
    // its answer to be dealt with.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryRoleRelateMenu").size() == 1; }, 10000));
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_FALSE(page->RightsLoaded());
    EXPECT_FALSE(SaveEnabled(*page));
    // Calls the save directly, past the disabled button: the handler has to refuse by itself when
    // the rights are missing.
    page->SaveForm(0, 1901);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/updateUserRole").empty());
    EXPECT_EQ(Rows(*page, CRZUserRoleMgSubDlg::kModuleList), 0);
    // Chosen again once the service answers, the role's rights come.
    fake.ClearFailures();
    // 62 is still the current row, so 63 is chosen in between to make 62 a new choice that asks
    // the service again.
    ASSERT_TRUE(Choose(*page, CRZUserRoleMgSubDlg::kRoleList, "id", "63"));
    ASSERT_TRUE(Choose(*page, CRZUserRoleMgSubDlg::kRoleList, "id", "62"));
    // RightsLoaded could already be true for 63, so the role is checked along with it.
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return page->RightsLoaded() && page->CurrentRoleId() == "62"; }, 10000));
    page->DestroyWindow();
}

TEST_F(RolePageTest, ColumnMasksAreReadPerEntryAndSavedWithTheBitsNeverShown)
{
    auto page = OpenRoles();
    ChooseRole(*page, "62");
    ASSERT_TRUE(Choose(*page, CRZUserRoleMgSubDlg::kModuleList, "name", "business_mg"));
    // The action list is filled after the choice of the module, so its rows are waited for before
    // one is chosen.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return Rows(*page, CRZUserRoleMgSubDlg::kActionList) == 4; }, 5000));
    ASSERT_TRUE(Choose(*page, CRZUserRoleMgSubDlg::kActionList, "name", "rz_s_order_view"));
    ASSERT_EQ(Rows(*page, CRZUserRoleMgSubDlg::kTableList), 1);
    // Choosing the table entry is what fetches the column masks. The entry is of the query kind,
    // so only that kind is shown.
    ASSERT_TRUE(Choose(*page, CRZUserRoleMgSubDlg::kTableList, "name", "rz_s_order_query_columns"));
    // Nothing to save while the masks are still on their way (their answer may already be in).
    if (page->Columns().Find("RZ_SHIPPING_ORDER") == nullptr) {
        EXPECT_FALSE(SaveEnabled(*page));
    }
    // Saving becomes possible again once the masks are in, which makes the button a sign that they
    // have been applied.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return SaveEnabled(*page); }, 10000));
    const CRZTableContainer* columns = page->Columns().Find("RZ_SHIPPING_ORDER");
    ASSERT_NE(columns, nullptr);
    // Neither party may be seen (5, 1); the destination (4) only may not be changed.
    const auto field = [&](const char* column, const char* name) {
        const CRZTable* record = columns->FindTable("column_name", column);
        return record != nullptr ? record->GetValue(name).str() : "<none>";
    };
    // Query is the bit of value 1: set in 5 and in 1, not set in 4.
    EXPECT_EQ(field("consignor_name", "query"), "1");
    EXPECT_EQ(field("consignee_name", "query"), "1");
    EXPECT_EQ(field("dest_station", "query"), "0");
    // The update field is empty rather than "0" because no entry of that kind was opened. This is
    // how the save knows to keep the stored bit of value 4.
    EXPECT_EQ(field("dest_station", "update"), "");
    // The caption of the tick column follows the kind of entry chosen, here the one that hides a
    // column.
    EXPECT_EQ(Grid(*page, CRZUserRoleMgSubDlg::kPrivilegeList)->FindColumnByName("is_used")->m_caption,
              "不让看");

    // The consignor may be seen again; the destination may not be seen either. Nothing of 不让改
    // was shown.
    Tick(*page, CRZUserRoleMgSubDlg::kPrivilegeList, "consignor_name", false);
    Tick(*page, CRZUserRoleMgSubDlg::kPrivilegeList, "dest_station", true);
    (void)page->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/updateTablePrivilege"));
    // The consignor goes from 5 to 4 and the destination from 4 to 5: only the 1 changes and the 4
    // stays. The consignee was not touched and keeps its 1.
    EXPECT_EQ(RoleColumnMask(fake.RecordStore(), "62", "RZ_SHIPPING_ORDER", "consignor_name"), "4");
    EXPECT_EQ(RoleColumnMask(fake.RecordStore(), "62", "RZ_SHIPPING_ORDER", "dest_station"), "5");
    EXPECT_EQ(RoleColumnMask(fake.RecordStore(), "62", "RZ_SHIPPING_ORDER", "consignee_name"), "1");
    // The role's rights go with the masks; the two requests travel apart, in either order.
    EXPECT_TRUE(AwaitPost("/api/updateUserRole"));
    page->DestroyWindow();
}

TEST_F(RolePageTest, ANewRoleIsNamedAndARoleDeletedAfterItsQuestion)
{
    auto page = OpenRoles();
    // The answer is set up before the command, since the prompt is asked for while OnNew runs.
    AnswerPrompt("质检员");
    page->OnNew(0, 1900);
    ASSERT_TRUE(AwaitPost("/api/insertUserRole"));
    // A new role is sent with its name alone, in UTF-8; the comparison fails on any further field.
    EXPECT_EQ(ItemsSentTo("/api/insertUserRole"), (SentItems{{"name=" + GbkToUtf8String("质检员")}}));
    EXPECT_EQ(prompts, (std::vector<std::string>{"新建角色"}));
    // The fifth row shows that the list was read again after the insert, and the next choice needs
    // it there.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return Rows(*page, CRZUserRoleMgSubDlg::kRoleList) == 5; }, 5000));

    // The new role: no account holds it yet.
    ASSERT_TRUE(Choose(*page, CRZUserRoleMgSubDlg::kRoleList, "id", "65"));
    // The question is first answered with no, and no request may have gone out. The same command
    // is then repeated with yes.
    AnswerQuestion(false);
    page->DeleteRecord(0, 1903);
    EXPECT_TRUE(fake.CallsTo("/api/deleteUserRole").empty());
    AnswerQuestion(true);
    platform::test::PushModalAnswer(IDOK);
    page->DeleteRecord(0, 1903);
    ASSERT_TRUE(AwaitPost("/api/deleteUserRole"));
    // The delete carries nothing but the id of the chosen role.
    EXPECT_EQ(ItemsSentTo("/api/deleteUserRole"), (SentItems{{"id=65"}}));
    EXPECT_EQ(questions.front(), "    您真的要删除该条记录吗? 删除后将不能恢复!");
    EXPECT_TRUE(
        platform::test::PumpUntil([&] { return Rows(*page, CRZUserRoleMgSubDlg::kRoleList) == 4; }, 5000));
    page->DestroyWindow();
}

TEST_F(RolePageTest, ARoleSaveTheServiceRefusesChangesNothingThere)
{
    // The right is taken away at the service only. The page still has it, so the save is sent and
    // the refusal comes back as an answer.
    fake.WithholdRight("user_role_update");
    auto page = OpenRoles();
    ChooseRole(*page, "63");
    ASSERT_TRUE(Choose(*page, CRZUserRoleMgSubDlg::kModuleList, "name", "rz_finance_mg"));
    Tick(*page, CRZUserRoleMgSubDlg::kFunctionList, "charge_mg", false);
    std::string warning;
    // Scripted before the save because the warning is modal and would otherwise wait for a user.
    // Any box is closed with OK, but only a warning box fills the text that the wait below looks
    // for.
    platform::test::PushModalAction([&warning](HWND box) {
        if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
            warning = platform::GbkToUtf8String(shown->m_text.str());
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    (void)page->OnCommandId(0, 1901);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !warning.empty(); }, 20000));
    // Since C++20 a u8 literal consists of char8_t, hence the cast before it is searched for in a
    // plain string.
    EXPECT_NE(warning.find(reinterpret_cast<const char*>(u8"没有修改角色权限的权限")), std::string::npos)
        << warning;
    // At the service the role still holds the right, while the page goes on showing the tick
    // removed.
    EXPECT_TRUE(RoleHoldsRight(fake.RecordStore(), "63", "charge_mg"));
    // The ticks stay as the user left them.
    EXPECT_EQ(Used(*page, "charge_mg"), "0");
    page->DestroyWindow();
}

TEST_F(RolePageTest, ARoleCommandWithoutItsRightDoesNothingFromAKeyOrAPost)
{
    const char* const rights[] = {"user_role_mg", "user_role_new", "user_role_delete", "user_role_update"};
    // Each case pairs a command with the right it needs and the path that must stay unused.
    const struct {
        int command;
        const char* right; // the one right the user lacks
        const char* path;
    } cases[] = {
        {kCmdNew, "user_role_new", "/api/insertUserRole"},
        {kCmdDelete, "user_role_delete", "/api/deleteUserRole"},
        {kCmdSave, "user_role_update", "/api/updateUserRole"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Every case starts from the full set of rights again, so only the one removed below is
        // missing and nothing carries over from the case before.
        tms.rights.Clear();
        for (const char* right : rights)
            tms.Grant(right);
        AddRoleCatalogue(tms.rights);
        // The session's rights are the catalogue too: the one right goes from both.
        (void)tms.rights.RemoveChildWhere("name", c.right);
        auto page = OpenRoles();
        EXPECT_EQ(page->FindItemById(c.command), nullptr);
        // A role with its rights loaded is chosen, so the missing right is the only thing left
        // that can stop the command.
        ChooseRole(*page, "62");
        // Nothing is asked or prompted for: an unscripted dialog fails the test at once.
        EXPECT_EQ(page->OnCommandId(0, c.command), 1);
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_TRUE(fake.CallsTo(c.path).empty());
        page->DestroyWindow();
    }
}

} // namespace
