// 清除操作管理 against the stand-in: a waiting request can be deleted and not restored, a done
// one restored and not deleted, any other neither; without the restore right 删除 comes first;
// a declined question sends nothing.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/access/RZCleanupMgDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

class CleanupRecordsTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("ui_cleanup") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    std::unique_ptr<CRZCleanupMgDlg> OpenRecords()
    {
        auto dialog = std::make_unique<CRZCleanupMgDlg>(&host);
        dialog->SetDialogSize(800, 700);
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return dialog->GetMainListControl() && dialog->GetMainListControl()->GetItemCount() == 2; },
            10000));
        return dialog;
    }
    static void CurrentRequest(CRZCleanupMgDlg& dialog, const char* number)
    {
        CMyListCtrl* grid = dialog.GetMainListControl();
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("number") == number)
                grid->SetCurSel(pos);
        platform::test::ProcessEvents();
        dialog.UpdateButtons();
    }
    static bool Enabled(CMyDialog& dialog, int id)
    {
        const CControlItem* button = dialog.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
};

TEST_F(CleanupRecordsTest, EachStateAllowsOnlyItsOwnAction)
{
    tms.Grant("cleanup_restore");
    tms.Grant("cleanup_delete");
    auto dialog = OpenRecords();
    EXPECT_LT(dialog->FindItemById(kCmdRestore)->name_rc.left,
              dialog->FindItemById(kCmdDelete)->name_rc.left);
    const struct {
        const char* number;
        const char* state;
        bool deletable;
        bool restorable;
    } cases[] = {{"CL20261201001", "E", true, false},
                 {"CL20261128002", "D", false, true},
                 {"CL20261128002", "R", false, false},
                 {"CL20261128002", "", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        CurrentRequest(*dialog, c.number);
        dialog->GetCurrentRecord(dialog->FindItem(CRZCleanupMgDlg::kList))->SetValue("clean_status", c.state);
        dialog->UpdateButtons();
        EXPECT_EQ(Enabled(*dialog, kCmdDelete), c.deletable);
        EXPECT_EQ(Enabled(*dialog, kCmdRestore), c.restorable);
    }
    dialog->GetCurrentRecord(dialog->FindItem(CRZCleanupMgDlg::kList))->SetValue("clean_status", "D");

    // Declined: nothing sent. Confirmed: the request is restored and its row shows it.
    AnswerQuestion(false);
    (void)dialog->OnCommandId(0, kCmdRestore);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/v1/cleanup/restore").empty());
    AnswerQuestion(true);
    platform::test::PushModalAnswer(IDOK);
    (void)dialog->OnCommandId(0, kCmdRestore);
    ASSERT_TRUE(AwaitPost("/api/v1/cleanup/restore"));
    EXPECT_EQ(ItemsSentTo("/api/v1/cleanup/restore"), (SentItems{{"id=8802"}}));
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] {
            return dialog->GetCurrentRecord(dialog->FindItem(CRZCleanupMgDlg::kList))
                       ->GetValue("clean_status") == "R";
        },
        5000));
    // 新建 and Enter open nothing.
    EXPECT_EQ(dialog->OnCommandId(0, 1900), 1);
    dialog->DestroyWindow();
}

TEST_F(CleanupRecordsTest, WithoutTheRestoreRightDeleteTakesTheFirstPlace)
{
    tms.Grant("cleanup_delete");
    auto dialog = OpenRecords();
    EXPECT_EQ(dialog->FindItemById(kCmdRestore), nullptr);
    ASSERT_NE(dialog->FindItemById(kCmdDelete), nullptr);
    EXPECT_EQ(dialog->FindItemById(kCmdDelete)->name_rc.left, dialog->m_buttonMargin[0]);
    dialog->DestroyWindow();
}

TEST_F(CleanupRecordsTest, ACleanupCommandWithoutItsRightDoesNothingFromAKeyOrAPost)
{
    const struct {
        int command;
        const char* held;   // the other right
        const char* number; // a request in the state the command acts on
    } cases[] = {
        {kCmdRestore, "cleanup_delete", "CL20261128002"},
        {kCmdDelete, "cleanup_restore", "CL20261201001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        tms.rights.Clear();
        tms.Grant(c.held);
        auto dialog = OpenRecords();
        EXPECT_EQ(dialog->FindItemById(c.command), nullptr);
        CurrentRequest(*dialog, c.number);
        // Nothing is asked: an unscripted question fails the test at once.
        EXPECT_EQ(dialog->OnCommandId(0, c.command), 1);
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_TRUE(fake.CallsTo("/api/v1/cleanup/restore").empty());
        EXPECT_TRUE(fake.CallsTo("/api/v1/cleanup/delete").empty());
        dialog->DestroyWindow();
    }
}
} // namespace

namespace
{

TEST_F(CleanupRecordsTest, TheCustomerPageOpensTheRecordsModally)
{
    RegisterDialogClassWithOpenArgs<CRZCleanupMgDlg>("CRZCleanupMgDlg");
    recorded.emplace_back("CRZCleanupMgDlg");
    int rows = -1;
    platform::test::PushModalAction([&rows](HWND box) {
        auto* dialog = dynamic_cast<CRZCleanupMgDlg*>(CWnd::FromHandle(box));
        ASSERT_NE(dialog, nullptr);
        (void)platform::test::PumpUntil(
            [&] { return dialog->GetMainListControl() && dialog->GetMainListControl()->GetItemCount() == 2; },
            20000);
        rows = dialog->GetMainListControl() ? dialog->GetMainListControl()->GetItemCount() : -2;
        dialog->EndDialog(IDCANCEL);
    });
    DialogOpenArgs args;
    args.owner = &host;
    args.width = 800;
    args.height = 700;
    EXPECT_EQ(OpenDialogModal("CRZCleanupMgDlg", args), IDCANCEL);
    EXPECT_EQ(rows, 2);
}

} // namespace
