// 网点权限设置 against the stand-in: the enabled branches in chunks, then the account's relations
// (every chunk of them) ticked; 保存 only once the relations are in and never after a failed
// read, so that a partial set never replaces the account's branches; the ticked set saved as a
// whole, the framework's limit of 200 ticks, and an account without a name saving nothing.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/accounts/AdminAccountRelateDepartmentDlg.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/json/Json.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// A page of a list of count rows made by row(n), as the service pages it.
std::string BranchPage(const CAPPParamItem& params, int count,
                       const std::function<void(CAPPParamItem&, int)>& row)
{
    // atoi turns an empty or non-numeric value into 0, and rows of 0 gives an empty page.
    const int offset = std::atoi(params.GetChildValue("offset").c_str());
    const int rows = std::atoi(params.GetChildValue("rows").c_str());
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    // The page ends at whichever comes first, the list's end or the chunk's: with count 250,
    // offset 200 and rows 100 it holds rows 200 to 249.
    for (int n = offset; n < count && n < offset + rows; ++n)
        row(*items->AddObject("item"), n);
    reply.AddChild("offset", std::to_string(offset));
    // The reply states how many rows it really holds, 50 in that example, and not the 100 asked
    // for.
    reply.AddChild("rows", std::to_string(items->children.size()));
    return reply.ToJson();
}

class VisibleBranchesTest : public TmsListPageTest
{
  protected:
    // Reloads the shared global definitions only when the branch table is not among them, clearing
    // first so that old entries do not mix with the new.
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("ui_table_department") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    // The account name is set before Create, so it is there when the relations are asked for.
    // Nothing is waited for here, because some tests open the dialog with a service that fails or
    // stays silent; each caller waits for the state it needs.
    std::unique_ptr<CAdminAccountRelateDepartmentDlg> OpenBranches(const char* userName)
    {
        auto dialog = std::make_unique<CAdminAccountRelateDepartmentDlg>(&host);
        dialog->m_userName = userName;
        dialog->SetDialogSize(400, 500);
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        return dialog;
    }
    static bool SaveEnabled(CMyDialog& dialog)
    {
        const CControlItem* button = dialog.FindItemById(kCmdSave);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    // The ids of the ticked branches, in grid order.
    static std::vector<std::string> Ticked(CMyDialog& dialog)
    {
        std::vector<std::string> ids;
        CMyListCtrl* grid = dialog.GetMainListControl();
        // Without a grid the loop does not run and the result is empty. Ticks are read by row id,
        // which is looked up from the position, so the ids come out in the order shown.
        for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (grid->GetCheck(rowId, 0) != 0)
                ids.push_back(grid->GetItemData(rowId)->GetValue("id").str());
        }
        return ids;
    }
    // The branch ids of the last save.
    std::vector<std::string> Saved()
    {
        std::vector<std::string> ids;
        const auto calls = fake.CallsTo("/api/setAccountDepartment");
        // The marker keeps "no save was sent" apart from "a save with no branches was sent", which
        // gives an empty list.
        if (calls.empty())
            return {"<none>"};
        CAPPParamItem params;
        (void)ParseJsonText(&params, calls.back().json.c_str(), static_cast<int>(calls.back().json.size()));
        const CAPPParamItem* item = params.FindChild("items")->children.front().get();
        EXPECT_EQ(item->GetChildValue("username"), "wangqiang");
        // A missing department_items counts as an empty set, so the result is the same whether the
        // dialog sends an empty array or leaves it out.
        if (const CAPPParamItem* branches = item->FindChild("department_items"))
            for (const auto& branch : branches->children)
                ids.push_back(branch->GetChildValue("id"));
        return ids;
    }
};

TEST_F(VisibleBranchesTest, TheAccountsBranchesAreTickedAfterTheBranchListAndSavedAsAWhole)
{
    auto dialog = OpenBranches("wangqiang");
    ASSERT_TRUE(platform::test::PumpUntil([&] { return dialog->RelationsLoaded(); }, 10000));
    // The wait above has ended, so both queries are in the log; front takes the first chunk's
    // request, which must carry the filters already.
    const FakeCall branches = fake.CallsTo("/api/queryDepartment").front();
    EXPECT_NE(branches.json.find(R"("department_state":"enabled")"), std::string::npos) << branches.json;
    EXPECT_NE(branches.json.find(R"("department_id":"12")"), std::string::npos) << branches.json;
    const FakeCall relations = fake.CallsTo("/api/queryAccountRelateDepartment").front();
    EXPECT_NE(relations.json.find(R"("username":"wangqiang")"), std::string::npos) << relations.json;
    // The stopped branch 21 is not listed: its relation ticks nothing.
    EXPECT_EQ(dialog->GetMainListControl()->GetItemCount(), 3);
    EXPECT_EQ(Ticked(*dialog), (std::vector<std::string>{"12", "18"}));
    EXPECT_TRUE(SaveEnabled(*dialog));
    // One more ticked, one unticked: the set goes as it stands, in grid order, without 21.
    CMyListCtrl* grid = dialog->GetMainListControl();
    // The third argument is the new state. The rows stand as 12, 15, 18 with 12 and 18 ticked;
    // unticking the first and ticking the second leaves 15 and 18.
    grid->SetCheck(grid->GetRowId(0), 0, 0, 1);
    grid->SetCheck(grid->GetRowId(1), 0, 1, 1);
    platform::test::ProcessEvents();
    dialog->SaveForm(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/setAccountDepartment"));
    EXPECT_EQ(Saved(), (std::vector<std::string>{"15", "18"}));
    // Nothing ticked is a set too.
    grid->UncheckAll();
    dialog->SaveForm(0, 1901);
    // The count covers the whole test: the first save is already in the log, so the second post is
    // the one to wait for, and Saved then reads the last call.
    ASSERT_TRUE(AwaitPost("/api/setAccountDepartment", 2));
    EXPECT_EQ(Saved(), std::vector<std::string>{});
    dialog->DestroyWindow();
}

TEST_F(VisibleBranchesTest, SaveWaitsForEveryRelationAndStaysOffAfterAFailedRead)
{
    const struct {
        const char* name;
        const char* failing;
        FakeFault fault;
    } cases[] = {
        {"relations not yet answered", "/api/queryAccountRelateDepartment", FakeFault::Silent},
        {"relations failed", "/api/queryAccountRelateDepartment", FakeFault::ServiceError},
        {"branches failed", "/api/queryDepartment", FakeFault::ServiceError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Faults stay set until cleared, so the one from the case before must go or two paths
        // would fail at once.
        fake.ClearFailures();
        fake.FailPath(c.failing, c.fault);
        // The call log runs on through all the cases, so the last case compares with the count
        // taken before its dialog opens.
        const size_t relationQueries = fake.CallsTo("/api/queryAccountRelateDepartment").size();
        auto dialog = OpenBranches("wangqiang");
        ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo(c.failing).empty(); }, 10000));
        // A query the service keeps unanswered stays open; nothing else may be.
        const size_t open = c.fault == FakeFault::Silent ? 1 : 0;
        EXPECT_TRUE(WaitUntilDoneBut(open, client));
        EXPECT_FALSE(SaveEnabled(*dialog));
        // SaveForm is called directly, past the disabled button: the dialog itself must refuse,
        // since a save replaces the whole set and a half-read one would drop branches.
        dialog->SaveForm(0, 1901);
        EXPECT_TRUE(WaitUntilDoneBut(open, client));
        EXPECT_TRUE(fake.CallsTo("/api/setAccountDepartment").empty());
        // When the branch list fails the relations are not asked for at all, so their count stays
        // where it was. The path is wrapped in a string because comparing two char pointers would
        // compare addresses.
        if (std::string(c.failing) == "/api/queryDepartment") {
            EXPECT_EQ(fake.CallsTo("/api/queryAccountRelateDepartment").size(), relationQueries);
        }
        dialog->DestroyWindow();
    }
}

TEST_F(VisibleBranchesTest, RelationsArriveInChunksAndTheTwoHundredFirstTickIsUndone)
{
    // The 250 branches get the ids 1000 to 1249, more than one chunk holds.
    fake.ServePath("/api/queryDepartment", [](const CAPPParamItem& params) {
        return BranchPage(params, 250, [](CAPPParamItem& row, int n) {
            row.AddChild("id", std::to_string(1000 + n));
            row.AddChild("name", "branch " + std::to_string(n));
        });
    });
    // Every branch but the first, and one that is not listed.
    fake.ServePath("/api/queryAccountRelateDepartment", [](const CAPPParamItem& params) {
        // Relations 0 to 200 name the branches 1001 to 1201, which makes 201 that are listed, one
        // above the limit of 200. Relation 201 names 9999, which has no row to tick.
        return BranchPage(params, 202, [](CAPPParamItem& row, int n) {
            row.AddChild("department_id", n == 201 ? "9999" : std::to_string(1001 + n));
        });
    });
    auto dialog = OpenBranches("wangqiang");
    ASSERT_TRUE(platform::test::PumpUntil([&] { return dialog->RelationsLoaded(); }, 20000));
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(dialog->GetMainListControl()->GetItemCount(), 250);
    // Three requests each fit chunks of 100, for example: 100, 100 and 50 branches, then 100, 100
    // and 2 relations.
    EXPECT_EQ(fake.CallsTo("/api/queryDepartment").size(), 3U);
    EXPECT_EQ(fake.CallsTo("/api/queryAccountRelateDepartment").size(), 3U);
    const std::vector<std::string> ticked = Ticked(*dialog);
    // 1201 is the 201st tick and is taken back, so 1001 to 1200 remain. 1000 has no relation, so
    // the first tick is on the second row.
    ASSERT_EQ(ticked.size(), 200U);
    EXPECT_EQ(ticked.front(), "1001");
    EXPECT_EQ(ticked.back(), "1200");
    dialog->DestroyWindow();
}

TEST_F(VisibleBranchesTest, AnAccountWithoutANameSavesNothing)
{
    auto dialog = OpenBranches("");
    // The relations count as loaded even without a name, so it is not the wait for them that stops
    // the save below, but the missing name.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return dialog->RelationsLoaded(); }, 10000));
    dialog->SaveForm(0, 1901);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/setAccountDepartment").empty());
    dialog->DestroyWindow();
}

} // namespace
