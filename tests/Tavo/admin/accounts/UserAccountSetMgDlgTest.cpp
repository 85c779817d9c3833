// 账套权限管理 against the stand-in: the users of the account set listed, every query naming the
// set; 删除 only with a current grant and the right, asked first and sent by id; a set without
// grants shows an empty list with 删除 off.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/accounts/RZUserAccountSetMgDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "tests/support/FakeServiceAccountSets.h"
#include "tests/support/FakeServiceSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

class UserAccountSetMgDlgTest : public TmsListPageTest
{
  protected:
    // The table container is one global shared by the suites of this process, so the definitions
    // are loaded only when the table this dialog needs is missing. Clear comes first so that the
    // load starts from an empty container.
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("ui_user_account_set") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    // The department is set after the base fixture's SetUp, so nothing that setup puts into tms
    // can replace it.
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        tms.departmentId = "7";
    }
    // The set id goes in before Create, because the first query has to name it already. With rows
    // of 0 the grid meets the count before the service has answered, so the waits for the query
    // and for WaitUntilDone are what make an empty list mean something. The checks are EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    std::unique_ptr<CRZUserAccountSetMgDlg> OpenGrants(const char* set, int rows)
    {
        auto dialog = std::make_unique<CRZUserAccountSetMgDlg>(&host);
        dialog->SetDialogSize(700, 600);
        dialog->SetFieldValue("account_set_id", set);
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return !fake.CallsTo("/api/queryRZUserAccountSet").empty(); }, 10000));
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                return dialog->GetMainListControl() && dialog->GetMainListControl()->GetItemCount() == rows;
            },
            10000));
        EXPECT_TRUE(WaitUntilDone());
        return dialog;
    }
    // False for a disabled button and for one that was not made; a test that must tell the two
    // apart looks the item up itself.
    static bool RemoveEnabled(CRZUserAccountSetMgDlg& dialog)
    {
        CControlItem* button = dialog.FindItemById(kCmdDelete);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    // The closing quote is part of the search text, so "801" does not match a set "8011". With no
    // queries logged the answer is true, so callers wait for one first.
    bool EveryQueryNamesTheSet(const char* set)
    {
        const std::string wanted = std::string(R"("account_set_id":")") + set + "\"";
        for (const FakeCall& call : fake.CallsTo("/api/queryRZUserAccountSet"))
            if (call.json.find(wanted) == std::string::npos)
                return false;
        return true;
    }
};

TEST_F(UserAccountSetMgDlgTest, TheSetsGrantsAreListedAndARefreshStillNamesTheSet)
{
    tms.Grant("rz_user_account_set_delete");
    auto dialog = OpenGrants("801", 3);
    EXPECT_EQ(dialog->m_captionText, "账套权限管理");
    dialog->OnQuery(0, 0);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryRZUserAccountSet").size() == 2; }, 5000));
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(EveryQueryNamesTheSet("801"));
    // 张伟, whom the set list gave the set, and the dialog's own two.
    EXPECT_EQ(dialog->GetMainListControl()->GetItemCount(), 3);
    dialog->DestroyWindow();
}

TEST_F(UserAccountSetMgDlgTest, AGrantIsWithdrawnAfterTheQuestion)
{
    tms.Grant("rz_user_account_set_delete");
    auto dialog = OpenGrants("801", 3);
    CMyListCtrl* grid = dialog->GetMainListControl();
    grid->SetCurSel(-1);
    platform::test::ProcessEvents();
    dialog->UpdateButtons();
    EXPECT_FALSE(RemoveEnabled(*dialog));
    // The row is found by user name, so the test does not depend on the grid's order; -1 stands
    // for not found and stops the test before it selects.
    int zheng = -1;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos)
        if (const CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
            record && record->GetValue("username") == "zhengxm")
            zheng = pos;
    ASSERT_GE(zheng, 0);
    grid->SetCurSel(zheng);
    platform::test::ProcessEvents();
    dialog->UpdateButtons();
    EXPECT_TRUE(RemoveEnabled(*dialog));
    AnswerQuestion(false);
    dialog->OnCommandId(0, kCmdDelete);
    // A wrongly sent delete could still be on its way, so the work is let finish before the log is
    // read.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/deleteRZUserAccountSet").empty());
    AnswerQuestion(true);
    dialog->OnCommandId(0, kCmdDelete);
    ASSERT_TRUE(AwaitPost("/api/deleteRZUserAccountSet"));
    // The id sent is that of the grant record, neither the user's name nor the set's 801.
    EXPECT_EQ(ItemsSentTo("/api/deleteRZUserAccountSet"), (SentItems{{"id=7102"}}));
    EXPECT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == 2; }, 5000));
    EXPECT_EQ(AccountSetGrantees(fake.RecordStore(), "801"), (std::vector<std::string>{"zhangwei", "demo"}));
    dialog->DestroyWindow();
}

TEST_F(UserAccountSetMgDlgTest, ASetWithoutGrantsOrAUserWithoutTheRightCannotDelete)
{
    tms.Grant("rz_user_account_set_delete");
    auto empty = OpenGrants("803", 0);
    EXPECT_FALSE(RemoveEnabled(*empty));
    empty->DestroyWindow();
    tms.rights.Clear();
    auto readOnly = OpenGrants("801", 3);
    // Without the right the button is missing altogether, not merely disabled.
    EXPECT_EQ(readOnly->FindItemById(kCmdDelete), nullptr);
    readOnly->DestroyWindow();
}

} // namespace
