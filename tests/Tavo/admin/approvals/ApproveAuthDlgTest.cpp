// 审批权限设置 against the stand-in: the approvers of the opener's type listed for the record's
// branch, accounts added from the employee picker (ticked ones with an account only, in one
// request), nothing sent for a pick without accounts or a cancelled picker, and removal asked
// first and sent by id.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/approvals/RZSetApproveAuthDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/pickers/SelectEmployeeDlg.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/json/Json.h"
#include "tests/support/FakeServiceSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

class ApproveAuthDlgTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable(CRZSetApproveAuthDlg::kUITable) == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        tms.departmentId = "7";
    }
    std::unique_ptr<CRZSetApproveAuthDlg> OpenApprovers(const char* type, int rows)
    {
        auto dialog = std::make_unique<CRZSetApproveAuthDlg>(&host);
        dialog->SetDialogSize(500, 500);
        dialog->SetFieldValue("approve_type", type);
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(
            platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryApproveAuth").empty(); }, 10000));
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                return dialog->GetMainListControl() && dialog->GetMainListControl()->GetItemCount() == rows;
            },
            10000));
        EXPECT_TRUE(WaitUntilDone());
        return dialog;
    }
    static std::set<std::string> ListedUsers(CMyDialog& dialog)
    {
        std::set<std::string> users;
        CMyListCtrl* grid = dialog.GetMainListControl();
        for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos)
            if (const CRZTable* record = grid->GetItemData(grid->GetRowId(pos)))
                users.insert(record->GetValue("username").str());
        return users;
    }
    static int RowOfUser(CMyDialog& dialog, const char* user)
    {
        CMyListCtrl* grid = dialog.GetMainListControl();
        for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (const CRZTable* record = grid->GetItemData(rowId);
                record && record->GetValue("username") == user)
                return rowId;
        }
        return 0;
    }
    // The picker ticks the employees of these ids, makes another one current, and confirms.
    void PickEmployees(std::vector<std::string> ticked, std::string current, bool confirm = true)
    {
        platform::test::PushModalAction([ticked, current, confirm](HWND box) {
            auto* picker = dynamic_cast<CSelectEmployeeDlg*>(CWnd::FromHandle(box));
            ASSERT_NE(picker, nullptr);
            EXPECT_EQ(picker->accounts_only, 1);
            CMyListCtrl* grid = nullptr;
            platform::test::PumpUntil(
                [&] { return (grid = picker->GetMainListControl()) != nullptr && grid->GetItemCount() >= 5; },
                20000);
            for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos) {
                const int rowId = grid->GetRowId(pos);
                const CRZTable* record = grid->GetItemData(rowId);
                const std::string id = record != nullptr ? record->GetValue("id").str() : std::string();
                if (std::find(ticked.begin(), ticked.end(), id) != ticked.end())
                    grid->SetCheck(rowId, 0, 1);
                if (id == current)
                    grid->SetCurSel(pos);
            }
            if (confirm)
                picker->OnCommandId(0, 1911);
            else
                picker->EndDialog(IDCANCEL);
        });
    }
    std::vector<std::string> QueryFields()
    {
        const auto calls = fake.CallsTo("/api/queryApproveAuth");
        CAPPParamItem params;
        (void)ParseJsonText(&params, calls.back().json.c_str(), static_cast<int>(calls.back().json.size()));
        std::vector<std::string> fields;
        for (const auto& child : params.children)
            if (child->name != "offset" && child->name != "rows")
                fields.push_back(child->name + "=" + child->value);
        return fields;
    }
};

TEST_F(ApproveAuthDlgTest, ListsTheApproversOfTheOpenersType)
{
    const struct {
        const char* type;
        std::set<std::string> users;
    } cases[] = {
        {"expense", {"demo", "zhaoht"}},
        {"t_order", {"demo"}},
        {"t_order_expense", {"zhaoht"}},
        {"wms_bill", {"demo"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto dialog = OpenApprovers(c.type, static_cast<int>(c.users.size()));
        EXPECT_EQ(QueryFields(),
                  (std::vector<std::string>{
                      "department_id=7", "table_name=", std::string("approve_type=") + c.type, "strict=1"}));
        EXPECT_EQ(ListedUsers(*dialog), c.users);
        EXPECT_EQ(dialog->m_captionText, "审批权限设置");
        dialog->DestroyWindow();
    }
}

TEST_F(ApproveAuthDlgTest, TickedEmployeesWithAnAccountAreInsertedInOneRequest)
{
    auto dialog = OpenApprovers("expense", 2);
    // 郑晓明 and 林芳 have accounts, 何静 has none; 孙立伟 is current but not ticked.
    PickEmployees({"5101", "5102", "5104"}, "5103");
    dialog->OnCommandId(0, kCmdAdd);
    platform::test::ClearModalScript();
    const auto employees = fake.CallsTo("/api/queryEmployee");
    ASSERT_FALSE(employees.empty());
    EXPECT_NE(employees.back().json.find(R"("rz_query_type":"account")"), std::string::npos);
    ASSERT_TRUE(AwaitPost("/api/insertApproveAuth"));
    EXPECT_EQ(fake.CallsTo("/api/insertApproveAuth").size(), 1u);
    EXPECT_EQ(ItemsSentTo("/api/insertApproveAuth"),
              (SentItems{{"username=zhengxm", "approve_type=expense", "department_id=7"},
                         {"username=linfang", "approve_type=expense", "department_id=7"}}));
    EXPECT_TRUE(
        platform::test::PumpUntil([&] { return dialog->GetMainListControl()->GetItemCount() == 4; }, 5000));
    EXPECT_EQ(ListedUsers(*dialog), (std::set<std::string>{"demo", "zhaoht", "zhengxm", "linfang"}));
    EXPECT_EQ(ApproverNames(fake.RecordStore(), "7", "expense"),
              (std::vector<std::string>{"demo", "zhaoht", "zhengxm", "linfang"}));
    dialog->DestroyWindow();
}

TEST_F(ApproveAuthDlgTest, APickWithoutAccountsOrACancelledPickerSendsNothing)
{
    auto dialog = OpenApprovers("expense", 2);
    const struct {
        std::vector<std::string> ticked;
        const char* current;
        bool confirm;
    } cases[] = {
        {{"5102", "5103"}, "5101", true}, // ticked ones without accounts; the current one has one
        {{}, "5101", true},               // nothing ticked
        {{"5101"}, "5101", false},        // cancelled
    };
    for (const auto& c : cases) {
        PickEmployees(c.ticked, c.current, c.confirm);
        dialog->OnCommandId(0, kCmdAdd);
        platform::test::ClearModalScript();
        EXPECT_TRUE(WaitUntilDone());
    }
    EXPECT_TRUE(fake.CallsTo("/api/insertApproveAuth").empty());
    EXPECT_EQ(dialog->GetMainListControl()->GetItemCount(), 2);
    dialog->DestroyWindow();
}

TEST_F(ApproveAuthDlgTest, RemovalIsAskedFirstAndSentById)
{
    auto dialog = OpenApprovers("expense", 2);
    CMyListCtrl* grid = dialog->GetMainListControl();
    grid->SetCurSel(grid->GetRowIndex(RowOfUser(*dialog, "zhaoht")));
    platform::test::ProcessEvents();
    AnswerQuestion(false);
    dialog->OnCommandId(0, kCmdDelete);
    EXPECT_TRUE(WaitUntilDone());
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_TRUE(fake.CallsTo("/api/deleteApproveAuth").empty());

    AnswerQuestion(true);
    dialog->OnCommandId(0, kCmdDelete);
    ASSERT_TRUE(AwaitPost("/api/deleteApproveAuth"));
    EXPECT_EQ(ItemsSentTo("/api/deleteApproveAuth"), (SentItems{{"id=6002"}}));
    EXPECT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == 1; }, 5000));
    EXPECT_EQ(ListedUsers(*dialog), (std::set<std::string>{"demo"}));
    EXPECT_EQ(ApproverNames(fake.RecordStore(), "7", "expense"), (std::vector<std::string>{"demo"}));
    dialog->DestroyWindow();
}

TEST_F(ApproveAuthDlgTest, QueryAndInsertNameTheBranchTheDialogWasOpenedIn)
{
    auto dialog = std::make_unique<CRZSetApproveAuthDlg>(&host);
    dialog->SetDialogSize(500, 500);
    dialog->SetFieldValue("approve_type", "expense");
    // The user switches branch while the dialog is being made.
    tms.departmentId = "12";
    ASSERT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return dialog->GetMainListControl()->GetItemCount() == 2; }, 10000));
    EXPECT_EQ(QueryFields().front(), "department_id=7");
    PickEmployees({"5104"}, "5104");
    dialog->OnCommandId(0, kCmdAdd);
    platform::test::ClearModalScript();
    ASSERT_TRUE(AwaitPost("/api/insertApproveAuth"));
    EXPECT_EQ(ItemsSentTo("/api/insertApproveAuth"),
              (SentItems{{"username=linfang", "approve_type=expense", "department_id=7"}}));
    dialog->DestroyWindow();
}

} // namespace
