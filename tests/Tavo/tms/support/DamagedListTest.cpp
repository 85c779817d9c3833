// The damage list: which actions a record's state and handling allow, the query for a waybill
// or another document, and a handling undone with the list's own branch context.

#include "tests/Tavo/tms/support/SupportDialogFixture.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/support/RZDamagedListDlg.h"
#include "Tavo/tms/support/RZDamagedProcessDlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace damaged_list_test
{

// Checks the rules for damage records first as plain functions and then through two dialogs.
// DamagedActionEnabled decides from a row's state, invalid flag and handling whether a command is
// allowed, and the kind functions lead from a command to a handling's caption, path and question.
// The list dialog is tested by the JSON of its query, the process dialog by the buttons it offers
// and the single request it sends. Both fixtures own their dialog and close its window before the
// base fixture is torn down.
TEST(DamagedActionTest, EachActionFollowsTheStateAndTheChosenHandling)
{
    // enabled names the commands that must be on, and every other command in all must be off. A
    // verified record offers one handling command, and a done record offers the number after it:
    // repair goes from 1439 to 1440, back from 1441 to 1442, claim from 1443 to 1444.
    const struct {
        const char* state;
        const char* invalid;
        const char* process;
        std::vector<int> enabled;
    } cases[] = {
        {"waiting", "0", "repair", {1977, 1548}},
        {"waiting", "1", "repair", {1903}}, // invalidated: only deleted
        {"verified", "0", "repair", {1544, 1439}},
        {"verified", "0", "back", {1544, 1441}},
        {"verified", "0", "claim", {1544, 1443}},
        {"verified", "0", "", {1544}},
        {"verified", "0", "Repair", {1544}}, // codes compare exactly
        {"done", "0", "repair", {1440}},
        {"done", "0", "back", {1442}},
        {"done", "0", "claim", {1444}},
        {"invalid", "0", "claim", {1903}},
    };
    // Only commands in this list are tried, so a new action must be added here to be tested, in
    // its off cases too.
    const int all[] = {1977, 1903, 1548, 1544, 1439, 1440, 1441, 1442, 1443, 1444};
    for (const auto& c : cases) {
        CRZTable row;
        row.SetValue("damaged_state", c.state);
        row.SetValue("is_invalid", c.invalid);
        row.SetValue("damaged_process", c.process);
        for (const int command : all) {
            const bool expected = std::find(c.enabled.begin(), c.enabled.end(), command) != c.enabled.end();
            EXPECT_EQ(DamagedActionEnabled(command, &row), expected)
                << c.state << "/" << c.process << " " << command;
        }
    }
    // With no row chosen nothing is allowed, and the function must accept the null pointer.
    for (const int command : all)
        EXPECT_FALSE(DamagedActionEnabled(command, nullptr)) << command;
}

TEST(DamagedActionTest, HandlingsKnowTheirButtonPathAndQuestion)
{
    EXPECT_EQ(DamagedKindOfCommand(1439), 1);
    EXPECT_EQ(DamagedKindOfCommand(1441), 2);
    EXPECT_EQ(DamagedKindOfCommand(1443), 3);
    // 1440 belongs to a repair that is already done, so it starts no handling and gives 0.
    EXPECT_EQ(DamagedKindOfCommand(1440), 0);
    ASSERT_NE(DamagedHandlingOfKind(2), nullptr);
    EXPECT_STREQ(DamagedHandlingOfKind(2)->caption, "返厂");
    EXPECT_STREQ(DamagedHandlingOfKind(2)->path, "/api/backRZDamaged");
    EXPECT_STREQ(DamagedHandlingOfKind(2)->question, "您确认要对该破损物品做【返厂】操作吗？");
    // 修复 asks about putting the goods back into stock.
    EXPECT_STREQ(DamagedHandlingOfKind(1)->question, "您确认要对该破损物品做【修复反仓】操作吗？");
    // Kinds run from 1 to 3. The 0 that DamagedKindOfCommand gives for other commands leads to
    // nullptr here, so callers have to check before they read a field.
    EXPECT_EQ(DamagedHandlingOfKind(0), nullptr);
    EXPECT_EQ(DamagedHandlingOfKind(4), nullptr);
}

class DamagedListDialogTest : public SupportDialogTest
{
  protected:
    void TearDown() override
    {
        // The window goes while the dialog object and the host still exist. The checks cover a
        // test that stopped before a window was made.
        if (dialog != nullptr && dialog->GetSafeHwnd() != nullptr)
            dialog->DestroyWindow();
        dialog.reset();
        SupportDialogTest::TearDown();
    }
    // A test passes only the fields its document has, since the query is built from them. A failed
    // ASSERT in here ends Open but not the test.
    void Open(std::initializer_list<std::pair<const char*, const char*>> fields)
    {
        dialog = std::make_unique<CRZDamagedListDlg>(&host);
        for (const auto& [name, value] : fields)
            dialog->m_record.SetValue(name, value);
        dialog->SetDialogSize(1200, 700);
        ASSERT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        CMyListCtrl* grid = GridOf(*dialog, "ui_table_order_damaged_list");
        ASSERT_NE(grid, nullptr);
        // A first row means that the query has been sent and answered, so the tests can take the
        // latest call right after Open.
        EXPECT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() > 0; }, 10000));
        platform::test::ProcessEvents();
    }
    std::unique_ptr<CRZDamagedListDlg> dialog;
};

TEST_F(DamagedListDialogTest, AWaybillsListAsksByWaybillAndAlwaysSendsTheBranch)
{
    Open({{"shipping_order_id", "61004"}});
    const FakeCall query = fake.CallsTo("/api/queryRZDamaged").back();
    EXPECT_NE(query.json.find(R"("shipping_order_id":"61004")"), std::string::npos) << query.json;
    // The test sets no branch, so only the presence of the key is checked and not its value.
    EXPECT_NE(query.json.find(R"("department_id":)"), std::string::npos) << query.json;
    EXPECT_EQ(query.json.find("order_type"), std::string::npos) << query.json;
    // The opening quote matters: "shipping_order_id" also ends in order_id and would match a
    // search without it.
    EXPECT_EQ(query.json.find(R"("order_id")"), std::string::npos) << query.json;
}

TEST_F(DamagedListDialogTest, ATransportOrdersListAsksByOrderAndKind)
{
    Open({{"order_id", "5501"}, {"order_type", "transport_order"}});
    const FakeCall query = fake.CallsTo("/api/queryRZDamaged").back();
    EXPECT_NE(query.json.find(R"("order_id":"5501")"), std::string::npos) << query.json;
    EXPECT_NE(query.json.find(R"("order_type":"transport_order")"), std::string::npos) << query.json;
    EXPECT_EQ(query.json.find("shipping_order_id"), std::string::npos) << query.json;
}

} // namespace damaged_list_test

namespace damaged_process_test
{

class DamagedProcessTest : public SupportDialogTest
{
  protected:
    void TearDown() override
    {
        platform::test::ClearModalScript();
        if (dialog != nullptr && dialog->GetSafeHwnd() != nullptr)
            dialog->DestroyWindow();
        dialog.reset();
        SupportDialogTest::TearDown();
    }
    bool ActionOn(int id) const
    {
        // A button that is missing or has no window counts as off, so waiting for off also accepts
        // a button that was taken away.
        const CControlItem* button = dialog->FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    // Presses the action button's command, answering the question with 是.
    void Carry(int command)
    {
        // The answer is queued first because the question is asked inside the command. The command
        // then goes straight to the handler, so it runs even when the button is disabled; that
        // lets a second press test the dialog's own check.
        platform::test::PushModalAction(
            [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(1); });
        (void)dialog->OnCommandId(0, command);
        platform::test::ProcessEvents();
        // If no question came up, the queued answer is still there and would close some later box.
        platform::test::ClearModalScript();
    }
    std::unique_ptr<CRZDamagedProcessDlg> dialog;
};

TEST_F(DamagedProcessTest, ARepairWaitsForTheRecordSendsItsBranchAndIsNotOfferedTwice)
{
    dialog = std::make_unique<CRZDamagedProcessDlg>(&host);
    // Kind 1 is the one DamagedKindOfCommand gives for 1439, so this dialog offers the repair.
    dialog->m_kind = 1;
    dialog->SetRecordId("7302");
    dialog->SetDialogSize(400, 500);
    ASSERT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
    // Until the record shows, nothing can be processed on unseen data.
    EXPECT_FALSE(ActionOn(1439));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return ActionOn(1439); }, 20000));
    EXPECT_EQ(dialog->GetItemValue("RZ_DAMAGED", "order_number"), "T2612160021");

    Carry(1439);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/repairRZDamaged").empty(); }, 10000));
    const FakeCall repair = fake.CallsTo("/api/repairRZDamaged").front();
    EXPECT_NE(repair.json.find(R"("id":"7302")"), std::string::npos) << repair.json;
    // The test never sets a branch, so the dialog has to supply it.
    EXPECT_NE(repair.json.find(R"("department_id":"12")"), std::string::npos) << repair.json;
    // The button going off shows that the success has been handled. Without this wait the second
    // press could fall into the first request.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !ActionOn(1439); }, 10000));

    // A second press after the success sends nothing more.
    Carry(1439);
    platform::test::ProcessEvents();
    EXPECT_EQ(fake.CallsTo("/api/repairRZDamaged").size(), 1U);
}

} // namespace damaged_process_test
