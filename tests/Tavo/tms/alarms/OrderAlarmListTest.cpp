// The alarm list against the service's sample alarms: its rows carry tick boxes, and 取消告警
// cancels the ticked alarms (or the current one), never one already cancelled, after one
// question; a No, or nothing that qualifies, sends nothing.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceFinanceLookups.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/alarms/OrderAlarmListDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class OrderAlarmListTest : public TOrderPageTest
{
  protected:
    void TearDown() override
    {
        platform::test::ClearModalScript();
        TOrderPageTest::TearDown();
    }
    std::unique_ptr<COrderAlarmListDlg> OpenAlarms()
    {
        DialogOpenArgs args;
        args.owner = &host;
        args.width = 1200;
        args.height = 720;
        auto dialog = std::make_unique<COrderAlarmListDlg>(&host);
        ApplyDialogOpenArgs(*dialog, args);
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(platform::test::PumpUntil([&] { return GridOf(*dialog)->GetItemCount() == 3; }, 10000));
        return dialog;
    }
    static CMyListCtrl* GridOf(COrderAlarmListDlg& dialog) { return dialog.GetMainListControl(); }
    static int AlarmRow(COrderAlarmListDlg& dialog, const std::string& id)
    {
        CMyListCtrl* grid = GridOf(dialog);
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (grid->GetItemData(rowId)->GetValue("id") == id.c_str())
                return rowId;
        }
        ADD_FAILURE() << "no alarm " << id;
        return 0;
    }
};

TEST_F(OrderAlarmListTest, TheGridTicksAndSelectsButEditsNoCell)
{
    auto dialog = OpenAlarms();
    CMyListCtrl* grid = GridOf(*dialog);
    ASSERT_NE(grid, nullptr);
    const CControlItem* list = dialog->FindItem(COrderAlarmListDlg::kList);
    ASSERT_NE(list, nullptr);
    // The first column holds the tick boxes: the sequence column made for a ticked list is wider.
    ASSERT_GT(list->GetChildCount(), 0);
    EXPECT_EQ(list->GetChildren().front()->name_rc.Width(), 60);
    // The list item is disabled: its cells open no editor.
    EXPECT_EQ(list->state & 0x4u, 0u);
    grid->SetCheck(AlarmRow(*dialog, "9052"), 0, 1, 1);
    EXPECT_EQ(grid->GetCheckedCount(), 1);
    dialog->DestroyWindow();
}

TEST_F(OrderAlarmListTest, CancelSendsTheQualifyingAlarmsOnce)
{
    const struct {
        const char* what;
        std::vector<std::string> ticked;
        std::vector<std::string> cancelled; // already cancelled before the command
        const char* current;                // null: no current row
        bool yes;
        SentItems sent; // empty: nothing asked or sent
    } cases[] = {
        {"three ticked, one cancelled",
         {"9051", "9052", "9053"},
         {"9052"},
         nullptr,
         true,
         {{"id=9051"}, {"id=9053"}}},
        {"ticked win over the current row", {"9052", "9053"}, {}, "9051", true, {{"id=9052"}, {"id=9053"}}},
        {"none ticked: the current row", {}, {}, "9052", true, {{"id=9052"}}},
        {"the current row already cancelled", {}, {"9053"}, "9053", true, {}},
        {"only cancelled rows ticked", {"9051"}, {"9051"}, "9052", true, {}},
        {"nothing ticked, nothing current", {}, {}, nullptr, true, {}},
        {"No sends nothing", {"9051"}, {}, nullptr, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the three alarms open, whatever an earlier case cancelled.
        for (const char* id : {"9051", "9052", "9053"})
            (void)fake.RecordStore().Update(kOrderAlarmRecords, id,
                                            FakeRecordStore::Record{{"is_invalid", "0"}});
        const size_t before = fake.CallsTo("/api/cancelOrderErr").size();
        questions.clear();
        auto dialog = OpenAlarms();
        CMyListCtrl* grid = GridOf(*dialog);
        for (const std::string& id : c.cancelled)
            grid->GetItemData(AlarmRow(*dialog, id))->SetValue("is_invalid", "1");
        if (c.current != nullptr)
            grid->SetCurSel(grid->GetRowIndex(AlarmRow(*dialog, c.current)));
        else
            grid->SetCurSel(-1);
        for (const std::string& id : c.ticked)
            grid->SetCheck(AlarmRow(*dialog, id), 0, 1, 1);
        AnswerQuestion(c.yes);
        dialog->OnCommandId(0, 1937);
        const bool asks = !c.sent.empty() || !c.yes;
        if (!c.sent.empty()) {
            ASSERT_TRUE(AwaitPost("/api/cancelOrderErr", before + 1));
            EXPECT_EQ(ItemsSentTo("/api/cancelOrderErr"), c.sent);
            EXPECT_EQ(fake.CallsTo("/api/cancelOrderErr").size(), before + 1);
            // The service's answer shows in the cancelled rows.
            ASSERT_TRUE(platform::test::PumpUntil(
                [&] {
                    return grid->GetItemData(AlarmRow(*dialog, c.sent.front().front().substr(3)))
                               ->GetValue("is_invalid") == "1";
                },
                10000));
        } else {
            EXPECT_TRUE(WaitUntilDone());
            EXPECT_EQ(fake.CallsTo("/api/cancelOrderErr").size(), before);
        }
        EXPECT_EQ(questions, asks ? std::vector<std::string>{"您确认要取消选中的这条告警吗？"}
                                  : std::vector<std::string>{});
        platform::test::ClearModalScript();
        dialog->DestroyWindow();
    }
}

} // namespace
