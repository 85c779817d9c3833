// Cash receipts against the fake service's book: the fee a new receipt defaults to, a new receipt
// saved once with its own empty id whatever id the waybill came with, the button rule of the
// receipt lists over ticked and current rows, and the account manager's buttons by right.

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/cash/CashCreators.h"
#include "Tavo/finance/cash/RZCashAccountMgDlg.h"
#include "Tavo/finance/cash/RZCashDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/ListPageByName.h"
#include "tests/Tavo/core/lists/ListPageSample.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceCashChain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

// The host window, the fake service and the session come from the base fixture. A dialog opened in
// a test is closed with DestroyWindow before the object that owns it goes out of scope.
class CashReceiptTest : public ListPageSampleTest
{
  protected:
    // The table definitions live in a global container that can outlast one suite, so they are
    // loaded only when the cash table is not found there. Clear comes first, so that the load does
    // not add to a partly filled container.
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("ui_cash_s_order") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override { ListPageSampleTest::SetUp(); }
    // The waybill the editor is opened for, as the service answers it.
    void ServeWaybill(const char* settlement)
    {
        // The handler keeps only the pointer to the settlement text, so the text must live as long
        // as the handler does; the tests pass literals. The reply repeats the id it was asked for,
        // which lets a test see that the editor does not take that id for the receipt.
        fake.ServePath("/api/queryRZSOrder", [settlement](const CAPPParamItem& params) {
            CAPPParamItem reply;
            reply.AddChild("code", "0");
            CAPPParamItem* row = reply.AddArray("items")->AddObject("item");
            row->AddChild("id", params.GetChildValue("id"));
            row->AddChild("number", "HZ2612170010");
            row->AddChild("collect", "155.00");
            // Null leaves the field out of the reply, which is not the same as sending it empty.
            if (settlement != nullptr)
                row->AddChild("settlement_type", settlement);
            return reply.ToJson();
        });
    }
    // ServeWaybill has to come first: the number waited for below comes from its reply. The new
    // flag and the waybill's id are set before Create. The checks are EXPECT because ASSERT cannot
    // be used in a function that returns a value.
    std::unique_ptr<CRZCashDlg> OpenNewReceipt()
    {
        auto editor = std::make_unique<CRZCashDlg>(&host);
        editor->m_editNew = 1;
        editor->m_record.SetValue("order_id", "61010");
        editor->SetDialogSize(800, 640);
        EXPECT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return editor->GetItemValue(CRZCashDlg::kTable, "number") == "HZ2612170010"; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        return editor;
    }
    // A missing button and one without a window count as disabled too, so a false result does not
    // prove that the button exists.
    static bool Enabled(CMyDialog& dialog, int id)
    {
        CControlItem* button = dialog.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    // The receipt's place in the list.
    static int PosOfReceipt(CMyDialog& page, const char* id)
    {
        // This yields a position, not a row id: SetCurSel takes it as it is, while SetCheck needs
        // it turned into an id with GetRowId.
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            if (CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
                record && record->GetValue("id") == id)
                return pos;
        // The same -1 is passed to SetCurSel for "no current row", so a receipt missing from the
        // list would look like that case.
        return -1;
    }
};

// "prepay" and "collect" are carried over unchanged, "failed_fee" becomes "owed", and a waybill
// without a settlement leaves the fee empty.
TEST_F(CashReceiptTest, ANewReceiptDefaultsToTheFeeTheWaybillStillOwes)
{
    const struct {
        const char* settlement;
        const char* fee;
    } cases[] = {
        {"prepay", "prepay"},
        {"collect", "collect"},
        // A failed collection is owed.
        {"failed_fee", "owed"},
        {nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settlement != nullptr ? c.settlement : "none");
        ServeWaybill(c.settlement);
        auto editor = OpenNewReceipt();
        EXPECT_EQ(editor->GetItemValue(CRZCashDlg::kTable, "fee_code"), c.fee);
        // The waybill's id never becomes the receipt's.
        EXPECT_EQ(editor->GetItemValue(CRZCashDlg::kTable, "id"), "");
        EXPECT_EQ(editor->GetItemValue(CRZCashDlg::kTable, "order_id"), "61010");
        editor->DestroyWindow();
    }
}

TEST_F(CashReceiptTest, ANewReceiptIsInsertedOnceWhateverThePressesOfSave)
{
    // The book may already hold receipts, so the test compares the growth in their number, not the
    // number itself.
    const size_t booked = fake.RecordStore().Query(kCashReceiptRecords, {}).size();
    ServeWaybill("collect");
    auto editor = OpenNewReceipt();
    editor->FindItemIn(CRZCashDlg::kTable, "amount")->SetValue("155");
    (void)editor->OnCommandId(0, 1901);
    (void)editor->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/insertRZCash"));
    // The counts below are final only after the reply has been handled; a second insert could
    // otherwise still be on its way.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !editor->IsSaveInFlight(); }, 10000));
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/insertRZCash").size(), 1U);
    // Whole "name=value" strings are compared, so "id=" matches only an id sent empty; "id=61010"
    // would not pass for it.
    const SentItems sent = ItemsSentTo("/api/insertRZCash");
    ASSERT_EQ(sent.size(), 1U);
    // (The fee's code is read from its drop-down, which holds no constants here: the walkthrough
    // shows it sent.)
    for (const char* field : {"id=", "order_id=61010", "amount=155", "number=HZ2612170010"})
        EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), field), sent[0].end()) << field;
    EXPECT_EQ(fake.RecordStore().Query(kCashReceiptRecords, {}).size(), booked + 1);
    editor->DestroyWindow();
}

TEST_F(CashReceiptTest, AReceiptIsBookedOnceWhateverBecomesOfTheReply)
{
    const struct {
        const char* label;
        std::optional<FakeFault> fault; // none: the service answers
        bool secondClick;
    } cases[] = {
        {"double click", std::nullopt, true},
        {"reply lost after booking", FakeFault::CutConnection, false},
        {"malformed reply", FakeFault::Malformed, false},
        {"time-out", FakeFault::GatewayPage, false},
    };
    for (const auto& c : cases) {
        fake.ClearFailures();
        if (c.fault)
            fake.FailPath("/api/insertRZCash", *c.fault, 1);
        // Posts and receipts pile up over the cases. The last case starts with three posts behind
        // it and waits for the fourth, hence the counts taken afresh each time.
        const size_t booked = fake.RecordStore().Query(kCashReceiptRecords, {}).size();
        const size_t before = fake.CallsTo("/api/insertRZCash").size();
        ServeWaybill("collect");
        auto editor = OpenNewReceipt();
        // Four cases book four receipts against the one waybill: within its 435 still to collect.
        editor->FindItemIn(CRZCashDlg::kTable, "amount")->SetValue("100");
        // The failure's warning, when one comes.
        platform::test::PushModalAction(
            [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
        (void)editor->OnCommandId(0, 1901);
        // The second command is given directly, past the disabled button, so the editor's own
        // command handling has to refuse it.
        if (c.secondClick) {
            EXPECT_TRUE(editor->IsSaveInFlight()) << c.label;
            EXPECT_FALSE(Enabled(*editor, 1901)) << c.label;
            (void)editor->OnCommandId(0, 1901);
        }
        ASSERT_TRUE(AwaitPost("/api/insertRZCash", before + 1)) << c.label;
        ASSERT_TRUE(platform::test::PumpUntil([&] { return !editor->IsSaveInFlight(); }, 20000)) << c.label;
        // Pressed again after the outcome: nothing more goes.
        (void)editor->OnCommandId(0, 1901);
        EXPECT_TRUE(WaitUntilDone());
        // When no warning came, the action queued for it is still waiting and would answer a box
        // of the next case.
        platform::test::ClearModalScript();
        EXPECT_EQ(fake.CallsTo("/api/insertRZCash").size(), before + 1) << c.label;
        // The service booked it once, whatever reached the editor.
        EXPECT_EQ(fake.RecordStore().Query(kCashReceiptRecords, {}).size(), booked + 1) << c.label;
        editor->DestroyWindow();
    }
}

TEST_F(CashReceiptTest, TheListButtonsFollowTheTickedReceiptsElseTheCurrentOne)
{
    for (const char* right : {"rz_cash_invalid", "rz_cash_delete", "rz_handover_insert"})
        session.Grant(right);
    RegisterCashCreators();
    auto page = MakeListPageByName("CRZCashMgSubDlg", &host);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
    page->MoveWindow(0, 0, 1180, 620);
    // Every receipt of the book: the page asks for no period here.
    const int listed = static_cast<int>(fake.RecordStore().Query(kCashReceiptRecords, {}).size());
    // The list control may not be there on the first tries, so it is tested before its rows are
    // counted.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == listed; },
        10000));
    CMyListCtrl* grid = page->GetMainListControl();
    // 9701 and 9702 wait to be handed over, 9703 is handed over, 9704 is invalidated.
    const struct {
        // One suitable receipt among the ticked ones is enough: 9701 turns invalidating on
        // although 9703 beside it is handed over. Ticks hide the current row: with 9703 ticked,
        // the current 9701 enables nothing.
        std::vector<const char*> ticked;
        const char* current;
        bool invalidate, remove;
    } cases[] = {
        {{"9701", "9703"}, nullptr, true, false},
        {{"9703"}, "9701", false, false},
        {{"9703", "9704"}, nullptr, false, true},
        {{}, "9702", true, false},
        {{}, "9704", false, true},
        {{}, nullptr, false, false},
    };
    for (const auto& c : cases) {
        // All cases run on one page, so the ticks of the previous case must go before the new ones
        // are set.
        grid->UncheckAll();
        for (const char* id : c.ticked)
            grid->SetCheck(grid->GetRowId(PosOfReceipt(*page, id)), 0, 1);
        grid->SetCurSel(c.current != nullptr ? PosOfReceipt(*page, c.current) : -1);
        platform::test::ProcessEvents();
        page->UpdateButtons();
        const std::string label =
            std::to_string(c.ticked.size()) + " ticked, current " + (c.current ? c.current : "none");
        EXPECT_EQ(Enabled(*page, 1450), c.invalidate) << label;
        EXPECT_EQ(Enabled(*page, 1903), c.remove) << label;
        EXPECT_TRUE(Enabled(*page, kCmdNew)) << label;
    }
    page->DestroyWindow();
}

TEST_F(CashReceiptTest, TheAccountManagerMakesOnlyTheButtonsItsRightsAllow)
{
    // The delete button stands at 110 beside the add button and moves to 10 when there is none, so
    // no gap is left.
    const struct {
        std::vector<const char*> rights;
        bool add, remove;
        int removeLeft;
    } cases[] = {
        {{"cash_account_insert", "cash_account_delete"}, true, true, 110},
        {{"cash_account_delete"}, false, true, 10},
        {{}, false, false, 0},
    };
    for (const auto& c : cases) {
        // The session is shared by the cases; without this, the rights of the first would still
        // hold in the others.
        session.rights.RemoveChildren("item");
        for (const char* right : c.rights)
            session.Grant(right);
        CRZCashAccountMgDlg manager(&host);
        manager.SetDialogSize(480, 500);
        ASSERT_TRUE(manager.Create(CRZBaseDlg::kEmptyTemplate, &host));
        // The button must not be made at all, which is stricter than being disabled. The number of
        // rights (2, 1 or 0) tells the cases apart in a failure message.
        EXPECT_EQ(manager.FindItemById(kCmdNew) != nullptr, c.add) << c.rights.size();
        CControlItem* remove = manager.FindItemById(kCmdDelete);
        EXPECT_EQ(remove != nullptr, c.remove) << c.rights.size();
        if (remove != nullptr) {
            EXPECT_EQ(remove->name_rc.left, c.removeLeft);
            // Nothing is current yet: 删除 stays off.
            EXPECT_FALSE(Enabled(manager, 1903));
        }
        manager.DestroyWindow();
    }
}

} // namespace
