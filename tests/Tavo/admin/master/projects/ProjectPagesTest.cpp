// 项目管理 against the stand-in: the tool row by right, the project commands that need a current
// row, the editor's customer (a combo for a new project, read-only for a stored one), deletion
// of voided projects only and the service's refusal without the right, and the relation
// dialogs: several suppliers posted as one request with their project, related ones not
// offered, accounts from the employee picker, and relations removed without invalidation.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/master/pickers/RZSelectSupplierDlg.h"
#include "Tavo/admin/master/projects/RZProjectDlg.h"
#include "Tavo/admin/master/projects/RZProjectMgSubDlg.h"
#include "Tavo/admin/master/projects/RZProjectSupplierMgDlg.h"
#include "Tavo/admin/master/projects/RZProjectUserMgDlg.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/pickers/SelectEmployeeDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "src/json/Json.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Drives the project list page, the project editor and the two relation dialogs by command id,
// then checks what the screen shows and what the fake service recorded. A test grants rights
// before it opens a window, picks its row by record id, and only then sends a command. A modal
// window runs inside the command that opens it, so its answer has to be queued beforehand. Replies
// arrive through the message loop, so results are awaited by pumping until a post, a row count or
// a value appears.
constexpr const char* kProjectRights[] = {
    "project_new",      "project_invalid",    "project_delete",       "project_disable",
    "project_enable",   "tms_rate_mg",        "project_supplier_add", "project_supplier_delete",
    "project_user_add", "project_user_delete"};

// A u8 literal has type char8_t, which does not convert to std::string, so its bytes are reread as
// char. The text must be non-null and end in a zero byte, since the string constructor measures
// it.
std::string ProjectUtf8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

class ProjectPagesTest : public TmsListPageTest
{
  protected:
    // Runs once for the suite. The table registry is global, so it is loaded only when the project
    // page's table cannot be found, and it is emptied first so that the load does not add to
    // earlier content.
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable(CRZProjectMgSubDlg::kUITable) == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    // Gives the user the ten rights listed above. The tests call it before opening a page, because
    // a button whose right is missing is not there to be found.
    void GrantAll()
    {
        for (const char* right : kProjectRights)
            tms.Grant(right);
    }
    // Waits for an exact row count, not just for some rows, so a test starts on the complete list.
    // A wrong count runs into the ten second limit and is reported, but the page is still returned
    // because the checks are non-fatal. The caller owns the page.
    std::unique_ptr<CRZProjectMgSubDlg> OpenProjects(int rows = 4)
    {
        auto page = std::make_unique<CRZProjectMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl()->GetItemCount() == rows; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // Yields the grid's row id, not the position. No grid or no matching record gives 0, which the
    // deletion test uses as its sign that the row has gone.
    static int RowOfId(CMyDialog& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId); record && record->GetValue("id") == id)
                return rowId;
        }
        return 0;
    }
    static void Current(CMyDialog& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->UncheckAll();
        // Selection goes by position, so the row id is turned into an index first. A null id
        // selects -1, which means no current row.
        grid->SetCurSel(id != nullptr ? grid->GetRowIndex(RowOfId(page, id)) : -1);
        platform::test::ProcessEvents();
        // The buttons are refreshed here directly, once the selection events have been handled, so
        // the caller sees them for the new row.
        page.UpdateButtons();
    }
    // Every modal window that opens is noted by class and closed.
    std::vector<std::string> OpenedBy(const std::function<void()>& command)
    {
        std::vector<std::string> seen;
        // Three closing actions are queued so that a command opening more than one window is seen
        // doing so instead of stalling on the second. The tests compare the whole list, so one
        // extra window makes them fail.
        for (int n = 0; n < 3; ++n)
            platform::test::PushModalAction([&seen](HWND box) {
                CWnd* window = CWnd::FromHandle(box);
                seen.push_back(dynamic_cast<CRZProjectUserMgDlg*>(window)       ? "users"
                               : dynamic_cast<CRZProjectSupplierMgDlg*>(window) ? "suppliers"
                                                                                : "other");
                static_cast<CDialog*>(window)->EndDialog(IDCANCEL);
            });
        command();
        // Unused actions must go before the return: they hold a reference to the local list, and
        // they would otherwise answer the next dialog a test opens.
        platform::test::ClearModalScript();
        return seen;
    }
    template <class Dialog> std::unique_ptr<Dialog> OpenRelations(const char* project, int rows)
    {
        auto dialog = std::make_unique<Dialog>(&host);
        dialog->SetDialogSize(720, 600);
        // The project id has to be in place before Create, because the dialog sends its relation
        // query on opening and that query carries the id.
        dialog->SetFieldValue("project_id", project);
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                // The list control may not exist yet in the first rounds of pumping, so null
                // counts as not ready.
                return dialog->GetMainListControl() && dialog->GetMainListControl()->GetItemCount() == rows;
            },
            20000));
        EXPECT_TRUE(WaitUntilDone());
        return dialog;
    }
};

TEST_F(ProjectPagesTest, ToolRowFollowsTheRights)
{
    // 1332 and 1377 appear in each row of the table, even with no rights at all, so they depend on
    // none. With project_new and tms_rate_mg, for example, 1900 and 1659 join them while 1450,
    // 1903, 1670 and 1671 stay away.
    const struct {
        std::vector<const char*> rights;
        std::vector<int> shown;
    } cases[] = {
        {{}, {1332, 1377}},
        {{"project_new", "tms_rate_mg"}, {1900, 1659, 1332, 1377}},
        {{"project_invalid", "project_delete", "project_disable", "project_enable"},
         {1450, 1903, 1670, 1671, 1332, 1377}},
    };
    for (const auto& c : cases) {
        // Rights would pile up from case to case without this, and the later cases would then show
        // buttons they do not expect.
        tms.rights.children.clear();
        for (const char* right : c.rights)
            tms.Grant(right);
        auto page = OpenProjects();
        for (const int id : {1900, 1450, 1903, 1670, 1671, 1659, 1332, 1377}) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), id) != c.shown.end();
            // Checked in both directions: a button without its right must be absent from the page,
            // not merely disabled.
            EXPECT_EQ(page->FindItemById(id) != nullptr, expected) << id;
        }
        EXPECT_NE(page->FindItemById(kCmdExportWorkbook), nullptr);
        EXPECT_EQ(page->FindItemById(1933), nullptr) << "export only";
        page->DestroyWindow();
    }
}

TEST_F(ProjectPagesTest, ProjectCommandsNeedACurrentRow)
{
    GrantAll();
    // The rate dialog is opened by its class name, so it is noted in the opened list together with
    // its arguments. The two relation dialogs are real windows and are recognised by OpenedBy.
    RecordDialogs({"CRZTMSRateMgDlg"});
    auto page = OpenProjects();
    Current(*page, nullptr);
    // Without a current row each command still returns 1, so it counts as handled, yet neither a
    // real window nor a recorded dialog may result.
    for (const int id : {1332, 1377, 1659})
        EXPECT_TRUE(OpenedBy([&] { EXPECT_EQ(page->OnCommandId(0, id), 1); }).empty()) << id;
    EXPECT_TRUE(opened.empty());
    Current(*page, "7101");
    EXPECT_EQ(OpenedBy([&] { page->OnCommandId(0, 1332); }), (std::vector<std::string>{"users"}));
    EXPECT_EQ(OpenedBy([&] { page->OnCommandId(0, 1377); }), (std::vector<std::string>{"suppliers"}));
    (void)OpenedBy([&] { page->OnCommandId(0, 1659); });
    // Only one entry may exist here: the earlier call of 1659 without a row must not have left
    // one. The arguments then show that the rates are limited to the current project.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args.GetField("table_name"), "PROJECT_R_TMS_RATE");
    EXPECT_EQ(opened[0].args.GetField("project_id"), "7101");
}

TEST_F(ProjectPagesTest, EditorOffersACustomerOnlyForANewProject)
{
    GrantAll();
    {
        CRZProjectDlg editor(&host);
        editor.SetDialogSize(400, 520);
        // Set before Create, so that the form is built for a new project and the customer field
        // comes out as a combo.
        editor.m_editNew = 1;
        ASSERT_TRUE(editor.Create(CRZBaseDlg::kEmptyTemplate, &host));
        CControlItem* customer = editor.FindItemIn(CRZProjectDlg::kTable, "customer_name");
        ASSERT_NE(customer, nullptr);
        EXPECT_EQ(customer->type, CString("combo"));
        // The combo fills its choices from the service. Waiting for that query here also keeps it
        // from arriving late and upsetting the count taken further down.
        ASSERT_TRUE(
            platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryRZCustomer").empty(); }, 5000));
        EXPECT_EQ(editor.FindItemIn(CRZProjectDlg::kTable, "tax_rate")->fmt & 0x200, 0x200u);
        editor.DestroyWindow();
    }
    // Baseline for the second editor. A stored project shows its customer as plain text and has no
    // reason to ask for the customer list, so this number must not grow.
    const size_t customerQueries = fake.CallsTo("/api/queryRZCustomer").size();
    CRZProjectDlg editor(&host);
    editor.SetDialogSize(400, 520);
    editor.SetRecordId("7102");
    ASSERT_TRUE(editor.Create(CRZBaseDlg::kEmptyTemplate, &host));
    CControlItem* customer = editor.FindItemIn(CRZProjectDlg::kTable, "customer_name");
    // Once the stored name has arrived the form has finished loading, and only then does an
    // unchanged query count mean anything.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return customer->GetValue() == ProjectUtf8(u8"义乌市恒丰小商品贸易公司").c_str(); }, 10000));
    EXPECT_EQ(customer->type, CString("edit"));
    EXPECT_EQ(customer->fmt & 0x200, 0x200u) << "stays read-only after 修改";
    EXPECT_EQ(fake.CallsTo("/api/queryRZCustomer").size(), customerQueries);
    editor.DestroyWindow();
}

TEST_F(ProjectPagesTest, DeleteTakesVoidedProjectsAndTheServiceRefusesWithoutTheRight)
{
    GrantAll();
    auto page = OpenProjects();
    CMyListCtrl* grid = page->GetMainListControl();
    // One live project and one voided project are ticked together. Only 7104 may reach the
    // service, so the page has to filter the ticked rows by itself.
    grid->SetCheck(RowOfId(*page, "7101"), 0, 1);
    grid->SetCheck(RowOfId(*page, "7104"), 0, 1);
    AnswerQuestion(true);
    page->OnCommandId(0, 1903);
    ASSERT_TRUE(AwaitPost("/api/deleteProject"));
    const SentItems sent = ItemsSentTo("/api/deleteProject");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].front(), "id=7104");
    EXPECT_TRUE(platform::test::PumpUntil([&] { return RowOfId(*page, "7104") == 0; }, 5000));

    // The right is taken away at the service only. The page still holds it from GrantAll, so the
    // command goes through and the refusal comes from the other side.
    fake.WithholdRight("project_disable");
    Current(*page, "7101");
    std::string warning;
    // Queued actions are used up in the order they were pushed: this one accepts the question, the
    // next one reads and closes the warning that follows the refused request.
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
    platform::test::PushModalAction([&](HWND box) {
        if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
            warning = platform::GbkToUtf8String(shown->m_text.str());
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    page->OnCommandId(0, 1670);
    ASSERT_TRUE(AwaitPost("/api/disableProject"));
    platform::test::PumpUntil([&] { return !warning.empty(); }, 20000);
    platform::test::ClearModalScript();
    EXPECT_EQ(warning, ProjectUtf8(u8"【没有该操作的权限】"));
    // A refused command must leave the row as it was, so the page may not mark the project as
    // disabled before the service agrees.
    EXPECT_EQ(page->GetMainListControl()->GetItemData(RowOfId(*page, "7101"))->GetValue("is_disabled"),
              CString("0"));
}

TEST_F(ProjectPagesTest, ChosenSuppliersArePostedAsOneRequestWithTheirProject)
{
    GrantAll();
    auto dialog = OpenRelations<CRZProjectSupplierMgDlg>("7101", 1);
    const auto queries = fake.CallsTo("/api/queryProjectSupplier");
    ASSERT_FALSE(queries.empty());
    EXPECT_NE(queries.front().json.find(R"("project_id":"7101")"), std::string::npos);
    // Starts at -1 so that a picker that never opened can be told from one that offered an empty
    // list.
    int offered = -1;
    // This runs while the command below is still waiting in the picker's modal loop. It therefore
    // has to do the whole job of a user: wait for the rows, tick them and confirm.
    platform::test::PushModalAction([&](HWND box) {
        auto* picker = dynamic_cast<CRZSelectSupplierDlg*>(CWnd::FromHandle(box));
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->m_serviceProvider, 1);
        CMyListCtrl* grid = nullptr;
        // The project already has one supplier, which the picker leaves out, so the wait is for
        // the other two.
        platform::test::PumpUntil(
            [&] { return (grid = picker->GetMainListControl()) != nullptr && grid->GetItemCount() == 2; },
            20000);
        offered = grid != nullptr ? grid->GetItemCount() : -1;
        for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos)
            grid->SetCheck(grid->GetRowId(pos), 0, 1);
        picker->OnCommandId(0, 1911);
    });
    dialog->OnCommandId(0, 1912);
    platform::test::ClearModalScript();
    // The related supplier is not offered again.
    EXPECT_EQ(offered, 2);
    ASSERT_TRUE(AwaitPost("/api/addProjectSupplier"));
    const SentItems sent = ItemsSentTo("/api/addProjectSupplier");
    // Both ticked suppliers are items of the same post, and each item carries the project id
    // itself.
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& item : sent)
        EXPECT_NE(std::find(item.begin(), item.end(), "project_id=7101"), item.end());
    EXPECT_NE(
        std::find(sent[0].begin(), sent[0].end(), "supplier_name=" + ProjectUtf8(u8"金华速达货运代理部")),
        sent[0].end());
    // The list is asked again and shows each relation once.
    EXPECT_TRUE(
        platform::test::PumpUntil([&] { return dialog->GetMainListControl()->GetItemCount() == 3; }, 5000));
    // The count of three is the one old relation plus the two new ones. It is checked again after
    // all work has ended, because a second reply adding the same rows would only show up then.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(dialog->GetMainListControl()->GetItemCount(), 3);
    // A cancelled picker sends nothing.
    const size_t before = fake.CallsTo("/api/addProjectSupplier").size();
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL); });
    dialog->OnCommandId(0, 1912);
    platform::test::ClearModalScript();
    EXPECT_TRUE(WaitUntilDone());
    // Compared with the count before the cancel, since the earlier post is still in the service's
    // record.
    EXPECT_EQ(fake.CallsTo("/api/addProjectSupplier").size(), before);
    dialog->DestroyWindow();
}

TEST_F(ProjectPagesTest, AccountsComeFromTheEmployeesWithAnAccountAndLeaveWithoutInvalidation)
{
    GrantAll();
    auto dialog = OpenRelations<CRZProjectUserMgDlg>("7101", 1);
    platform::test::PushModalAction([&](HWND box) {
        auto* picker = dynamic_cast<CSelectEmployeeDlg*>(CWnd::FromHandle(box));
        ASSERT_NE(picker, nullptr);
        // The picker is narrowed to employees who have an account, and the query checked below
        // shows that the service is told so as well.
        EXPECT_EQ(picker->accounts_only, 1);
        CMyListCtrl* grid = nullptr;
        platform::test::PumpUntil(
            [&] { return (grid = picker->GetMainListControl()) != nullptr && grid->GetItemCount() > 0; },
            20000);
        for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos) {
            const CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
            // The employee is found by user name, so the test does not depend on the order in
            // which the rows arrive.
            if (record != nullptr && record->GetValue("username") == "linfang")
                grid->SetCheck(grid->GetRowId(pos), 0, 1);
        }
        picker->OnCommandId(0, 1911);
    });
    dialog->OnCommandId(0, 1912);
    platform::test::ClearModalScript();
    // The last query is the one inspected, in case the picker has asked more than once.
    const auto employees = fake.CallsTo("/api/queryEmployee");
    ASSERT_FALSE(employees.empty());
    EXPECT_NE(employees.back().json.find(R"("rz_query_type":"account")"), std::string::npos);
    ASSERT_TRUE(AwaitPost("/api/addProjectUser"));
    const SentItems sent = ItemsSentTo("/api/addProjectUser");
    ASSERT_EQ(sent.size(), 1u);
    // Whole items are compared, so an additional field or a changed field order fails here too.
    EXPECT_EQ(sent[0], (std::vector<std::string>{"username=linfang", "project_id=7101"}));
    EXPECT_TRUE(
        platform::test::PumpUntil([&] { return dialog->GetMainListControl()->GetItemCount() == 2; }, 5000));

    // A relation is removed as it stands.
    CMyListCtrl* grid = dialog->GetMainListControl();
    // Only the current row is set and nothing is ticked, which is enough for the removal. Either
    // of the two relations will do, since only the number of items sent is checked.
    grid->SetCurSel(0);
    platform::test::ProcessEvents();
    AnswerQuestion(true);
    dialog->OnCommandId(0, 1903);
    ASSERT_TRUE(AwaitPost("/api/deleteProjectUser"));
    EXPECT_EQ(ItemsSentTo("/api/deleteProjectUser").size(), 1u);
    dialog->DestroyWindow();
}

TEST_F(ProjectPagesTest, ARelationDialogWithoutAStoredProjectAsksNothing)
{
    GrantAll();
    CRZProjectSupplierMgDlg dialog(&host);
    dialog.SetDialogSize(720, 600);
    ASSERT_TRUE(dialog.Create(CRZBaseDlg::kEmptyTemplate, &host));
    // Waiting until all work is done gives a mistaken query time to be recorded. Without it the
    // empty call list could just mean that the check came too early.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/queryProjectSupplier").empty());
    EXPECT_EQ(dialog.GetMainListControl()->GetItemCount(), 0);
    dialog.DestroyWindow();
}

} // namespace
