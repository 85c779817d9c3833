// The journal against the fake service's ledger: the in/out split and the button rules of the
// list, the voucher's remembered account set, its advance payment and the amount check, a
// verified voucher locked, and a voucher saved at most once whatever becomes of the reply.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/journals/FinanceJournalDlg.h"
#include "Tavo/finance/journals/JournalRules.h"
#include "Tavo/finance/journals/RZFinanceJournalMgSubDlg.h"
#include "Tavo/finance/journals/RZFinanceTransferDlg.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/pickers/SelectAccountingItemDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "src/json/Json.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/ListPageSample.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/support/FakeServiceAccountSets.h"
#include "tests/support/FakeServiceJournals.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{

// Runs the rule on bare rows without a window or a service. The split needs an exact lower-case
// direction and a non-empty amount; otherwise it reports false and both in and out read as empty.
TEST(JournalRulesTest, TheAmountIsSplitByInAndOutOnly)
{
    const struct {
        const char* dir;
        const char* amount;
        bool split;
        const char* in;
        const char* out;
    } cases[] = {
        {"in", "100.00", true, "100.00", ""},
        {"out", "100.00", true, "", "100.00"},
        {"", "100.00", false, "", ""},
        // Any other direction changes nothing, not even a member of its name.
        {"balance", "100.00", false, "", ""},
        {"IN", "100.00", false, "", ""},
        {"in", "", false, "", ""},
    };
    for (const auto& c : cases) {
        // A fresh row for each case, holding just the amount and the direction, so a value left by
        // an earlier case cannot pass for a result.
        CAPPParamItem row;
        row.AddChild("amount", c.amount);
        row.AddChild("accounting_dir", c.dir);
        // The returned flag is checked apart from the fields, because a caller could otherwise not
        // tell a refused row from a split one.
        EXPECT_EQ(SplitJournalAmount(row), c.split) << c.dir << "/" << c.amount;
        EXPECT_EQ(row.GetChildValue("in"), c.in) << c.dir;
        EXPECT_EQ(row.GetChildValue("out"), c.out) << c.dir;
        // Looks for the member itself, not its value: with direction "balance" a split that used
        // the direction as a field name would create one here.
        EXPECT_EQ(row.FindChild("balance"), nullptr) << c.dir;
    }
}

// The program's item windows, with the payment types and directions the service's constants hold.
class CJournalTestWindows : public CItemWindowsContext
{
  public:
    // Fills the two groups that FindConstantGroup hands out. Codes not listed here are missing
    // from the combos, and Pick adds such a code by itself.
    CJournalTestWindows()
    {
        for (const auto& [code, descr] : {std::pair{"cash", u8"现金"}, std::pair{"bank", u8"银行转账"},
                                          std::pair{"advanced", u8"预付款"}, std::pair{"transfer", u8"转账"}})
            AddConstant(payments, code, descr);
        AddConstant(directions, "in", u8"收入");
        AddConstant(directions, "out", u8"支出");
    }
    int TakeNextControlId(CMyDialog& owner) override { return owner.m_nextControlId++; }
    void ChangeModifiedCount(CMyDialog& owner, int delta) override { owner.m_pendingChanges += delta; }
    // Returns pointers to this object's own groups, so they are good for as long as it lives. A
    // type other than the two known ones gives null. The name is made a std::string first because
    // comparing the raw pointers would compare addresses.
    const CAPPParamItem* FindConstantGroup(const char* type) override
    {
        const std::string name = type;
        return name == "payment_type" ? &payments : name == "accounting_dir" ? &directions : nullptr;
    }
    CAPPParamItem payments;
    CAPPParamItem directions;

  private:
    // In C++20 a u8 literal is made of char8_t, which does not convert to const char*. The cast
    // changes the pointer's type and leaves the UTF-8 bytes as they are.
    static void AddConstant(CAPPParamItem& group, const char* code, const char8_t* descr)
    {
        CAPPParamItem* row = group.AddObject("item");
        row->AddChild("code", code);
        row->AddChild("descr", reinterpret_cast<const char*>(descr));
    }
};

// Fixture for the list, the voucher and the transfer dialog. Its helpers open a window and wait
// for its data, then drive it by item name and command id. Modal boxes are answered by actions
// queued beforehand, so a test queues them before the command and clears the unused ones after it.
class JournalTest : public ListPageSampleTest
{
  protected:
    ItemWindowsScope itemWindows;
    CJournalTestWindows windows;

    static void SetUpTestSuite()
    {
        // Loads the table definitions once for the suite and reuses them if another suite in the
        // same process has already done so.
        if (theTableContainer.FindUITable("ui_table_rz_journal") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        // Installed before any dialog exists, since dialogs take their control ids and the
        // constants for their combos from it.
        itemWindows.Install(&windows);
        ListPageSampleTest::SetUp();
        // Granted before a page is opened: a button whose right is missing at creation is not
        // built at all.
        for (const char* right : {"rz_finance_journal_new", "rz_finance_journal_invalid",
                                  "rz_finance_journal_verify", "rz_finance_journal_unverify", "journal_pic"})
            session.Grant(right);
    }
    // Opens the list page and returns it with its rows loaded and its requests answered, so tests
    // can count later calls from a quiet state.
    std::unique_ptr<CRZFinanceJournalMgSubDlg> OpenJournal()
    {
        auto page = std::make_unique<CRZFinanceJournalMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() >= 6; },
            10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // Finds a voucher by its id and not by its place, so tests do not depend on the sort order.
    // The loop runs over positions, while the result is the grid's row id, which GetItemData and
    // SetCheck take; 0 means not found.
    static int RowOfVoucher(CMyDialog& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            if (CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
                record && record->GetValue("id") == id)
                return grid->GetRowId(pos);
        return 0;
    }
    // True needs a button that exists, has a window and is enabled. False therefore also covers a
    // button left out for want of its right.
    static bool Enabled(CMyDialog& dialog, int id)
    {
        CControlItem* button = dialog.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    // Opens a stored voucher by its id, or a new one when id is null. The id or the new flag is
    // set before Create, so the dialog starts in the right mode.
    std::unique_ptr<CFinanceJournalDlg> OpenVoucher(const char* id)
    {
        auto voucher = std::make_unique<CFinanceJournalDlg>(&host);
        voucher->SetDialogSize(720, 530);
        if (id != nullptr)
            voucher->SetRecordId(id);
        else
            voucher->m_editNew = 1;
        EXPECT_TRUE(voucher->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                // The account sets arrive by a request of their own, so the combo must be filled
                // before a test can pick from it. For a stored voucher the number must be there
                // too, which shows that the record was read.
                CMyComboBox* sets = item_windows::LiveComboOf(
                    voucher->FindItemIn(CFinanceJournalDlg::kTable, "account_set_name"));
                return sets != nullptr && sets->GetCount() > 0 &&
                       (id == nullptr || !Value(*voucher, "number").empty());
            },
            10000));
        EXPECT_TRUE(WaitUntilDone());
        return voucher;
    }
    static std::string Value(CMyDialog& dialog, const char* name)
    {
        return dialog.GetItemValue(CFinanceJournalDlg::kTable, name).str();
    }
    // Selects a code in a combo and then reports the change to the dialog as the control would. A
    // failed ASSERT leaves this helper, not the calling test.
    static void Pick(CMyDialog& dialog, const char* name, const char* code)
    {
        CControlItem* item = dialog.FindItemIn(CFinanceJournalDlg::kTable, name);
        CMyComboBox* box = item_windows::LiveComboOf(item);
        ASSERT_NE(box, nullptr) << name;
        // A code the list does not hold is added with itself as caption, which lets a test choose
        // a value the service did not offer.
        if (box->FindCode(code) < 0)
            (void)box->AddItem(code, code, nullptr, FALSE);
        (void)box->SelectCode(code, TRUE);
        dialog.OnItemChanged(0, item->id);
    }
    // Puts text in an item and runs the pending messages, so the dialog's reaction, a warning
    // included, has happened when this returns.
    static void Type(CMyDialog& dialog, const char* name, const std::string& text)
    {
        // The edit's change notice reaches the dialog as typing does.
        dialog.FindItemIn(CFinanceJournalDlg::kTable, name)->SetValue(text.c_str());
        platform::test::ProcessEvents();
    }
    // Queues an answer of OK for the next boxes, up to count. A box that is a CWarningDlg has its
    // text kept in warnings; another kind is closed without a trace. The actions hold this, so
    // leftovers should be cleared with ClearModalScript before the fixture ends.
    void CatchWarnings(int count)
    {
        for (int i = 0; i < count; ++i)
            platform::test::PushModalAction([this](HWND box) {
                auto* dialog = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box));
                if (dialog != nullptr)
                    warnings.push_back(dialog->m_text.str());
                static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
            });
    }
    // Opens a new transfer. Its paying side uses the plain field names and its receiving side the
    // same names with "i_" in front.
    std::unique_ptr<CRZFinanceTransferDlg> OpenTransfer()
    {
        auto transfer = std::make_unique<CRZFinanceTransferDlg>(&host);
        transfer->SetDialogSize(800, 600);
        transfer->m_editNew = 1;
        EXPECT_TRUE(transfer->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                // Both sides have an account-set combo, and a test picks from both, so one filled
                // list is not enough.
                for (const char* name : {"account_set_name", "i_account_set_name"}) {
                    CMyComboBox* sets =
                        item_windows::LiveComboOf(transfer->FindItemIn(CFinanceJournalDlg::kTable, name));
                    if (sets == nullptr || sets->GetCount() == 0)
                        return false;
                }
                return true;
            },
            10000));
        return transfer;
    }
    // The picker hands back an item of that code and direction.
    static void NextPick(const char* code, const char* dir)
    {
        // The lambda copies the pointers, not the text: the strings passed in must live until the
        // picker has opened and closed.
        platform::test::PushModalAction([code, dir](HWND box) {
            auto* picker = dynamic_cast<CSelectAccountingItemDlg*>(CWnd::FromHandle(box));
            ASSERT_NE(picker, nullptr);
            CRZTable chosen;
            chosen.SetValue("code", code);
            chosen.SetValue("name", code);
            chosen.SetValue("dir", dir);
            picker->SetChoice(&chosen);
            picker->EndDialog(IDOK);
        });
    }
    // Texts in the order the boxes came up. A test that counts them per case clears the list
    // first.
    std::vector<std::string> warnings;
};

// A button is enabled when at least one ticked row can take its command, even if other ticked rows
// cannot. The command itself then leaves out the rows that do not qualify.
TEST_F(JournalTest, TheListsButtonsFollowTheVerifiedAndInvalidRowsActedOn)
{
    auto page = OpenJournal();
    CMyListCtrl* grid = page->GetMainListControl();
    // 70001 verified, 70003 invalid by its state; 70006 invalid by its flag alone.
    grid->GetItemData(RowOfVoucher(*page, "70006"))->SetValue("is_invalid", "1");
    // Traced: 70001 and 70005 together enable all three, 70001 for unverify and 70005 for the
    // other two. 70001 alone leaves unverify, and two invalid vouchers leave nothing, one known by
    // its state and one by its flag.
    const struct {
        std::vector<const char*> ticked;
        bool verify, invalidate, unverify;
    } cases[] = {
        {{"70001", "70002", "70003"}, true, true, true},
        {{"70001", "70005"}, true, true, true},
        {{"70001"}, false, false, true},
        {{"70003", "70006"}, false, false, false},
        {{"70002"}, true, true, false},
    };
    for (const auto& c : cases) {
        // Ticks last from case to case, so they are dropped before the next set is made.
        grid->UncheckAll();
        for (const char* id : c.ticked)
            grid->SetCheck(RowOfVoucher(*page, id), 0, 1);
        page->UpdateButtons();
        const std::string label = std::to_string(c.ticked.size()) + " from " + c.ticked.front();
        EXPECT_EQ(Enabled(*page, 1548), c.verify) << label;
        EXPECT_EQ(Enabled(*page, 1450), c.invalidate) << label;
        EXPECT_EQ(Enabled(*page, 1544), c.unverify) << label;
        EXPECT_TRUE(Enabled(*page, 1900)) << label;
    }
    // Nothing ticked and no current row: only 新建.
    grid->UncheckAll();
    grid->SetCurSel(-1);
    // The grid's notice of the lost selection must reach the page before the buttons are worked
    // out again.
    platform::test::ProcessEvents();
    page->UpdateButtons();
    for (int id : {1548, 1450, 1544, 1944, 1346})
        EXPECT_FALSE(Enabled(*page, id)) << id;
    EXPECT_TRUE(Enabled(*page, 1900));

    // 作废 over them all sends only the open vouchers, neither verified nor invalid.
    grid->SetCheck(RowOfVoucher(*page, "70001"), 0, 1);
    grid->SetCheck(RowOfVoucher(*page, "70002"), 0, 1);
    grid->SetCheck(RowOfVoucher(*page, "70003"), 0, 1);
    grid->SetCheck(RowOfVoucher(*page, "70006"), 0, 1);
    page->UpdateButtons();
    // The answer is queued before the command because the question is modal: OnCommandId does not
    // return until it is closed.
    AnswerQuestion(true);
    (void)page->OnCommandId(0, 1450);
    ASSERT_TRUE(AwaitPost("/api/invalidRZJournal"));
    // Of four ticked vouchers one is sent: 70001 is verified, 70003 invalid by state and 70006 by
    // the flag set above.
    EXPECT_EQ(ItemsSentTo("/api/invalidRZJournal"), (SentItems{{"id=70002"}}));
    ASSERT_EQ(questions.size(), 1U);
    // The question counts what will be sent, 1, and not the 4 rows ticked.
    EXPECT_EQ(questions[0], std::string("您确认要【作废】所选的1条记录吗？"));
}

// A voucher voided on the list is void by its state, which the list reads back; and the service
// keeps on its vouchers, booked, voided and verified alike, only fields the program knows: the
// columns of its journal table, the fields the voucher's editor sends and the list's state field.
TEST_F(JournalTest, TheServiceKeepsOnAVoucherOnlyTheFieldsTheProgramKnows)
{
    // Gathers the allowed names from three places: these two, the columns of the journal table,
    // and the fields of a voucher the editor really sends.
    std::set<std::string> known = {"id", "journal_state"};
    const CControlItem* table = theTableContainer.FindTable("RZ_JOURNAL");
    ASSERT_NE(table, nullptr);
    for (const CControlItem* column : table->GetChildren())
        known.insert(column->name.str());
    {
        // The voucher lives in a block of its own, so it is destroyed before the list is opened.
        auto voucher = OpenVoucher(nullptr);
        Pick(*voucher, "account_set_name", "801");
        Type(*voucher, "amount", "880.00");
        // Queued before saving so that a box raised by the outcome cannot block the test.
        CatchWarnings(3);
        (void)voucher->OnCommandId(0, 1901);
        ASSERT_TRUE(AwaitPost("/api/insertRZJournal"));
        // The request reaching the service is not the end of the save; the dialog is kept until it
        // has dealt with the reply.
        ASSERT_TRUE(platform::test::PumpUntil([&] { return !voucher->IsSaveInFlight(); }, 10000));
        platform::test::ClearModalScript();
        // Taken as a copy, since later calls add to the service's record while this one is still
        // being read.
        const FakeCall booked = fake.CallsTo("/api/insertRZJournal").back();
        CAPPParamItem sent;
        ASSERT_TRUE(ParseJsonText(&sent, booked.json.c_str(), static_cast<int>(booked.json.size())));
        const CAPPParamItem* items = sent.FindChild("items");
        ASSERT_NE(items, nullptr) << booked.json;
        // Only the names are collected here; the values sent do not matter to the check.
        for (const auto& item : items->children)
            for (const auto& field : item->children)
                known.insert(field->name);
        voucher->DestroyWindow();
    }

    auto page = OpenJournal();
    CMyListCtrl* grid = page->GetMainListControl();
    grid->SetCheck(RowOfVoucher(*page, "70002"), 0, 1);
    page->UpdateButtons();
    AnswerQuestion(true);
    (void)page->OnCommandId(0, 1450);
    ASSERT_TRUE(AwaitPost("/api/invalidRZJournal"));
    EXPECT_TRUE(WaitUntilDone());
    (void)page->OnCommandId(0, kCmdQuery);
    EXPECT_TRUE(WaitUntilDone());
    // The row is looked up anew on every turn, because the query may have replaced the grid's rows
    // and records since the last one.
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] {
            const CRZTable* row = grid->GetItemData(RowOfVoucher(*page, "70002"));
            return row != nullptr && IsJournalInvalid(*row);
        },
        10000))
        << "the voided voucher reads back as void";

    // Goes through the whole ledger, the newly booked and the voided voucher with it. Empty values
    // and rz_nested are passed over, so a name counts as kept when it carries something.
    for (const JournalRow& voucher : JournalLedgerRows(fake.RecordStore()))
        for (const auto& [field, value] : voucher)
            if (!value.empty() && field != "rz_nested") {
                EXPECT_EQ(known.count(field), 1U) << field << " of voucher " << voucher.at("id");
            }
}

// Hiding a button is not enough, as a WM_COMMAND can reach the page without it. The command itself
// has to look at the right, and must do so before it asks the user anything.
TEST_F(JournalTest, ACommandWithoutItsRightIsRefusedFromAPostAsItsButtonIsHidden)
{
    const struct {
        int id;
        const char* right;
        const char* path;
    } cases[] = {
        {1548, "rz_finance_journal_verify", "/api/verifyRZJournal"},
        {1450, "rz_finance_journal_invalid", "/api/invalidRZJournal"},
        {1544, "rz_finance_journal_unverify", "/api/unverifyRZJournal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.right);
        questions.clear();
        // Starts from no rights and grants the other two, so the missing one is the sole
        // difference among the three commands. The comparison is of pointers, which works because
        // c and other are elements of the same array.
        session.rights.Clear();
        for (const auto& other : cases)
            if (other.right != c.right)
                session.Grant(other.right);
        auto page = OpenJournal();
        // Without the right the button is not built, so the message below is the one way left to
        // give the command.
        EXPECT_EQ(page->FindItemById(c.id), nullptr);
        // An open and a verified voucher: each command has a row to act on.
        CMyListCtrl* grid = page->GetMainListControl();
        grid->SetCheck(RowOfVoucher(*page, "70001"), 0, 1);
        grid->SetCheck(RowOfVoucher(*page, "70002"), 0, 1);
        // An answer is ready in case the question does appear. Then the test fails on its checks
        // and does not hang in a modal loop.
        AnswerQuestion(true);
        // Goes through the window's own message handling, as a posted command would, and not
        // straight to OnCommandId.
        page->SendMessage(WM_COMMAND, c.id, 0);
        // The query after it is answered once the refused command would have been sent.
        const size_t balances = fake.CallsTo("/api/queryRZJournalBalance").size();
        // This command does send a request, which serves as a mark: once it has arrived, a request
        // sent earlier by the refused command would have been recorded too.
        page->SendMessage(WM_COMMAND, 1978, 0);
        ASSERT_TRUE(AwaitPost("/api/queryRZJournalBalance", balances + 1));
        platform::test::ClearModalScript();
        // Calls add up over the cases, yet the list stays empty because each case looks at a path
        // of its own that no other case may use.
        EXPECT_TRUE(fake.CallsTo(c.path).empty());
        EXPECT_TRUE(questions.empty());
        page->DestroyWindow();
    }
}

TEST_F(JournalTest, TheBalancesAreTheServicesAndTheBandSplitsTheAmounts)
{
    auto page = OpenJournal();
    CControlItem* balance = page->m_pageBar.m_sidePanel.FindItem(CRZFinanceJournalMgSubDlg::kBalance);
    ASSERT_NE(balance, nullptr);
    // The balance is asked apart from the rows, so a filled list does not mean that it has
    // arrived.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !balance->GetItemValue("last_balance").IsEmpty(); }, 10000));
    ASSERT_FALSE(fake.CallsTo("/api/queryRZJournalBalance").empty());
    // The ledger's own sums, not the client's: the invalidated toll is left out by the service.
    EXPECT_EQ(ParseFixedPoint(balance->GetItemValue("last_balance").str(), 2), 6893000);
    // The row holds the service's single amount together with a direction; in and out are worked
    // out from those two. Voucher 70002 is a payment and 70004 a receipt, so the pair covers both
    // sides.
    CMyListCtrl* grid = page->GetMainListControl();
    const CRZTable* fuel = grid->GetItemData(RowOfVoucher(*page, "70002"));
    EXPECT_EQ(fuel->GetValue("out"), "2350.00");
    EXPECT_TRUE(fuel->GetValue("in").IsEmpty());
    const CRZTable* freight = grid->GetItemData(RowOfVoucher(*page, "70004"));
    EXPECT_EQ(freight->GetValue("in"), "6400.00");
}

// The last picked account set is kept in the configuration, so it passes from one dialog to the
// next. The values are chosen so that the remembered set and the expected one differ wherever a
// mix-up could go unseen.
TEST_F(JournalTest, ANewVoucherTakesTheRememberedAccountSetAndAPickIsRemembered)
{
    // Written before the dialog opens, since a new voucher reads it while it is being set up.
    ASSERT_TRUE(SetConfigValue(CFinanceJournalDlg::kRememberedSet, "802"));
    {
        auto voucher = OpenVoucher(nullptr);
        EXPECT_EQ(Value(*voucher, "account_set_id"), "802");
        Pick(*voucher, "account_set_name", "801");
        // The pick is made on account_set_name, but the value that follows it is account_set_id,
        // the field a voucher is booked by.
        EXPECT_EQ(Value(*voucher, "account_set_id"), "801");
        voucher->DestroyWindow();
    }
    EXPECT_EQ(GetConfigValue(CFinanceJournalDlg::kRememberedSet), "801");
    auto again = OpenVoucher(nullptr);
    EXPECT_EQ(Value(*again, "account_set_id"), "801");
    // A stored voucher keeps its own set, and a pick there is remembered too.
    auto stored = OpenVoucher("70004");
    // The remembered set is 801 at this point, so 802 can come only from the stored voucher
    // itself.
    EXPECT_EQ(Value(*stored, "account_set_id"), "802");
    (void)stored->OnCommandId(0, 1938);
    // It picks the set the voucher already has. The configuration still changes from 801 to 802,
    // so remembering hangs on the pick and not on a changed value.
    Pick(*stored, "account_set_name", "802");
    EXPECT_EQ(GetConfigValue(CFinanceJournalDlg::kRememberedSet), "802");
}

// Follows one voucher into the advance payment and out again: the query, the choice of an advance,
// the amount check against it, and the clearing of it all.
TEST_F(JournalTest, AnAdvanceIsDrawnOnOnlyWhileThePaymentIsAnAdvance)
{
    auto voucher = OpenVoucher(nullptr);
    EXPECT_TRUE(Value(*voucher, "debit_id").empty());
    Type(*voucher, "target", Utf8Text(u8"杭州恒达纺织有限公司"));
    // Not an advance: nothing is asked.
    EXPECT_TRUE(fake.CallsTo("/api/queryRZJournalAdvanced").empty());
    // The target is already typed, so the change of payment type is what sets off the query.
    Pick(*voucher, "payment_type", "advanced");
    ASSERT_TRUE(AwaitPost("/api/queryRZJournalAdvanced"));
    CMyComboBox* rest =
        item_windows::LiveComboOf(voucher->FindItemIn(CFinanceJournalDlg::kTable, "rest_amount"));
    // The request having reached the service says nothing about its reply; index 1 can be chosen
    // only once both entries are in the combo.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return rest->GetCount() == 2; }, 10000));
    (void)rest->SetCurSel(1, TRUE);
    // Tells the dialog of the choice as the control's notice would; debit_id then names the
    // advance behind the second entry.
    voucher->OnItemChanged(0, voucher->FindItemIn(CFinanceJournalDlg::kTable, "rest_amount")->id);
    EXPECT_EQ(Value(*voucher, "debit_id"), "9302");

    // The amount against the advance's rest of 1200.50, read at 2 decimals: only above warns.
    const struct {
        const char* amount;
        bool warns;
    } amounts[] = {
        {"1200.50", false}, {"1200.504", false}, {"1200.505", true}, {"5000", true}, {"12", false}};
    for (const auto& a : amounts) {
        warnings.clear();
        // Set up for each amount, because typing may open the warning at once. Where no warning is
        // due the action stays unused and is cleared, or it would answer a box of the next amount.
        CatchWarnings(1);
        Type(*voucher, "amount", a.amount);
        platform::test::ClearModalScript();
        EXPECT_EQ(warnings.size(), a.warns ? 1U : 0U) << a.amount;
        if (a.warns && !warnings.empty()) {
            EXPECT_EQ(warnings[0], std::string("    【发生金额】不能大于【预付款】!"));
        }
    }
    // The payment leaves the advance: the list empties and nothing is drawn on.
    const size_t asked = fake.CallsTo("/api/queryRZJournalAdvanced").size();
    Pick(*voucher, "payment_type", "cash");
    EXPECT_EQ(rest->GetCount(), 0);
    // The link is now "0", whereas it was empty on the fresh voucher: code that tests for no
    // advance meets both.
    EXPECT_EQ(Value(*voucher, "debit_id"), "0");
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/queryRZJournalAdvanced").size(), asked);
}

// Choosing the accounting item decides whether the card field is seen, and the cards are asked for
// only when it is shown.
TEST_F(JournalTest, TheFuelCardItemShowsTheCardsAndOtherItemsHideThem)
{
    auto voucher = OpenVoucher(nullptr);
    CControlItem* card = voucher->FindItemIn(CFinanceJournalDlg::kTable, "oil_card");
    ASSERT_NE(card, nullptr);
    // Reads the control's own style bit. IsWindowVisible would also depend on its parents, and the
    // host need not be shown in a test.
    const auto shown = [card] { return (card->window->GetStyle() & WS_VISIBLE) != 0; };
    EXPECT_FALSE(shown());
    // The last code begins with the fuel card's code and has one more digit, so the match must be
    // on the whole code and not on its start. The hidden cases come after the shown one, so the
    // field has to be hidden again.
    const struct {
        const char* code;
        bool shown;
    } items[] = {{"640116", true}, {"660101", false}, {"6401160", false}};
    for (const auto& item : items) {
        const size_t before = fake.CallsTo("/api/queryOilCard").size();
        // The capture by reference is good because the picker opens and closes inside the command
        // below, in the same turn of the loop.
        platform::test::PushModalAction([&item](HWND box) {
            auto* picker = dynamic_cast<CSelectAccountingItemDlg*>(CWnd::FromHandle(box));
            ASSERT_NE(picker, nullptr);
            CRZTable chosen;
            chosen.SetValue("code", item.code);
            chosen.SetValue("name", Utf8Text(u8"油卡充值").c_str());
            chosen.SetValue("dir", "out");
            picker->SetChoice(&chosen);
            picker->EndDialog(IDOK);
        });
        (void)voucher->OnCommandId(0, 1507);
        platform::test::ProcessEvents();
        EXPECT_EQ(Value(*voucher, "accounting_item_code"), item.code);
        EXPECT_EQ(shown(), item.shown) << item.code;
        EXPECT_TRUE(WaitUntilDone());
        // One request when the field appears, none when it is hidden. The wait before it lets a
        // late request be counted.
        EXPECT_EQ(fake.CallsTo("/api/queryOilCard").size(), before + (item.shown ? 1 : 0)) << item.code;
    }
}

TEST_F(JournalTest, AVerifiedVoucherIsLockedButANewOneCanBeStarted)
{
    auto voucher = OpenVoucher("70001");
    // The buttons depend on the verified flag in the record, so the test waits until it has been
    // read and then has them worked out again.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return voucher->m_record.GetValue("is_verified") == "1"; }, 20000));
    voucher->UpdateButtons();
    for (int id : {1901, 1938, 1905, 1507})
        EXPECT_FALSE(Enabled(*voucher, id)) << id;
    EXPECT_TRUE(Enabled(*voucher, 1900));
    (void)voucher->OnCommandId(0, 1900);
    // Starting a new voucher turns the same dialog over to entry: the id is emptied, so a save
    // would not touch the verified voucher, and the old amount does not carry over.
    EXPECT_EQ(voucher->m_editNew, 1);
    EXPECT_TRUE(Value(*voucher, "id").empty());
    EXPECT_TRUE(Value(*voucher, "amount").empty());
    EXPECT_TRUE(Enabled(*voucher, 1507));
    // The dialog is now on a new voucher, so there is nothing to start anew until it is saved.
    EXPECT_FALSE(Enabled(*voucher, 1900));
}

// When the reply is lost or unreadable the client cannot know whether the voucher was booked, and
// sending again could book it twice. So one request goes out per voucher, whatever comes back and
// however often save is pressed.
TEST_F(JournalTest, AVoucherIsBookedOnceWhateverBecomesOfTheReply)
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
        // Brings the ledger back to its 7 vouchers, which the row count at the end of the case
        // relies on.
        JournalLedgerReset(fake.RecordStore());
        // Drops faults left from the case before, then sets this case's fault for a single call.
        fake.ClearFailures();
        if (c.fault)
            fake.FailPath("/api/insertRZJournal", *c.fault, 1);
        // The record of calls is not reset with the ledger, so the case counts from here.
        const size_t before = fake.CallsTo("/api/insertRZJournal").size();
        auto voucher = OpenVoucher(nullptr);
        Pick(*voucher, "account_set_name", "801");
        Type(*voucher, "amount", "880.00");
        // Room for more than one box, since the save is pressed again and a failure may be
        // reported too. A box left open would stop the test.
        CatchWarnings(3);
        (void)voucher->OnCommandId(0, 1901);
        if (c.secondClick) {
            // Checked straight after the first press, before messages are pumped: the flag must be
            // set as the save is sent, or the second press would slip through.
            EXPECT_TRUE(voucher->IsSaveInFlight()) << c.label;
            EXPECT_FALSE(Enabled(*voucher, 1901)) << c.label;
            (void)voucher->OnCommandId(0, 1901);
        }
        ASSERT_TRUE(AwaitPost("/api/insertRZJournal", before + 1)) << c.label;
        // Only when the save is over does the next press test the state after the outcome, and not
        // the in-flight lock again.
        ASSERT_TRUE(platform::test::PumpUntil([&] { return !voucher->IsSaveInFlight(); }, 10000)) << c.label;
        // Pressed again after the outcome: nothing more goes.
        (void)voucher->OnCommandId(0, 1901);
        EXPECT_TRUE(WaitUntilDone());
        platform::test::ClearModalScript();
        EXPECT_EQ(fake.CallsTo("/api/insertRZJournal").size(), before + 1) << c.label;
        // 7 vouchers and the new one. The faults spoil the reply and not the booking, so the count
        // is 8 in each case.
        EXPECT_EQ(JournalLedgerRows(fake.RecordStore()).size(), 8U) << c.label;
        voucher->DestroyWindow();
    }
}

// The paying side accepts an item of direction "out" and the receiving side one of direction "in".
// Anything else, an empty direction or another letter case too, brings a warning and leaves the
// field as it was.
TEST_F(JournalTest, EachSideOfATransferTakesOnlyItemsOfItsDirection)
{
    auto transfer = OpenTransfer();
    EXPECT_EQ(Value(*transfer, "payment_type"), "transfer");
    // In both rows the accepted pick comes first, so the refused ones after it have a real code to
    // leave untouched.
    const struct {
        int command;
        const char* prefix;
        const char* dir;
        bool taken;
    } cases[] = {
        {1507, "", "out", true},  {1507, "", "in", false},    {1507, "", "", false},
        {1559, "i_", "in", true}, {1559, "i_", "out", false}, {1559, "i_", "IN", false},
    };
    for (const auto& c : cases) {
        const std::string codeField = std::string(c.prefix) + "accounting_item_code";
        const std::string before = Value(*transfer, codeField.c_str());
        // The code carries the direction, such as 1002out or 1002in, so a refused item cannot look
        // like the value already there. It is a local because NextPick keeps a pointer to its
        // text.
        const std::string code = std::string("1002") + c.dir;
        NextPick(code.c_str(), c.dir);
        warnings.clear();
        CatchWarnings(1);
        (void)transfer->OnCommandId(0, c.command);
        platform::test::ClearModalScript();
        const std::string label = std::to_string(c.command) + "/" + c.dir;
        EXPECT_EQ(Value(*transfer, codeField.c_str()), c.taken ? code : before) << label;
        // Stops the test on a wrong count, since the next check reads the first warning.
        ASSERT_EQ(warnings.size(), c.taken ? 0U : 1U) << label;
        if (!c.taken) {
            EXPECT_EQ(warnings[0], std::string("会计科目选择错误,记账方向有误!"));
        }
    }
}

// A transfer books two vouchers in one request, so a repeat would move the money twice. The same
// rule as for a single voucher is checked here for each kind of reply.
TEST_F(JournalTest, ATransferMovesTheMoneyOnceAtMost)
{
    const struct {
        const char* label;
        std::optional<FakeFault> fault; // none: the service answers
        bool secondClick;
    } cases[] = {
        {"double click", std::nullopt, true},
        {"time-out", FakeFault::GatewayPage, false},
        {"malformed reply", FakeFault::Malformed, false},
        {"reply lost after booking", FakeFault::CutConnection, false},
        {"booked", std::nullopt, false},
    };
    for (const auto& c : cases) {
        // Back to 7 vouchers, so the two new ones are found at index 7 and 8.
        JournalLedgerReset(fake.RecordStore());
        fake.ClearFailures();
        if (c.fault)
            fake.FailPath("/api/transferRZJournal", *c.fault, 1);
        const size_t before = fake.CallsTo("/api/transferRZJournal").size();
        auto transfer = OpenTransfer();
        Pick(*transfer, "account_set_name", "801");
        Pick(*transfer, "i_account_set_name", "802");
        // Both ids are checked before sending: a pick on one side must not write the field of the
        // other.
        EXPECT_EQ(Value(*transfer, "account_set_id"), "801");
        EXPECT_EQ(Value(*transfer, "i_account_set_id"), "802");
        Type(*transfer, "amount", "20000.00");
        CatchWarnings(3);
        (void)transfer->OnCommandId(0, 1901);
        if (c.secondClick) {
            // The lock must hold at once, while the first request is still under way, for the
            // second press to be turned away.
            EXPECT_TRUE(transfer->IsSaveInFlight()) << c.label;
            EXPECT_FALSE(Enabled(*transfer, 1901)) << c.label;
            (void)transfer->OnCommandId(0, 1901);
        }
        ASSERT_TRUE(AwaitPost("/api/transferRZJournal", before + 1)) << c.label;
        ASSERT_TRUE(platform::test::PumpUntil([&] { return !transfer->IsSaveInFlight(); }, 10000)) << c.label;
        // Save stays off once the outcome is in, after a spoiled reply as well as after a good
        // one; the command is then given directly to show that the button is not the only guard.
        EXPECT_FALSE(Enabled(*transfer, 1901)) << c.label;
        (void)transfer->OnCommandId(0, 1901);
        EXPECT_TRUE(WaitUntilDone());
        platform::test::ClearModalScript();
        EXPECT_EQ(fake.CallsTo("/api/transferRZJournal").size(), before + 1) << c.label;
        // Both sides once, against the ledger: out of 801, into 802.
        const std::vector<JournalRow> rows = JournalLedgerRows(fake.RecordStore());
        // 7 and 2 make 9. A transfer booked twice would give 11, and one half booked would give 8;
        // the ASSERT also keeps the indexes below within the rows.
        ASSERT_EQ(rows.size(), 9U) << c.label;
        EXPECT_EQ(rows[7].at("account_set_id"), "801");
        EXPECT_EQ(rows[7].at("accounting_dir"), "out");
        EXPECT_EQ(rows[8].at("account_set_id"), "802");
        EXPECT_EQ(rows[8].at("accounting_dir"), "in");
        transfer->DestroyWindow();
    }
}

// The counterpart of the test before: after a clear refusal the client knows that nothing was
// booked, so the dialog may send again.
TEST_F(JournalTest, ARefusedTransferBooksNothingAndMayBeSentAgain)
{
    auto transfer = OpenTransfer();
    // With 803 as the paying side the service refuses the transfer.
    Pick(*transfer, "account_set_name", "803");
    Pick(*transfer, "i_account_set_name", "802");
    Type(*transfer, "amount", "500");
    CatchWarnings(1);
    (void)transfer->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/transferRZJournal"));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !transfer->IsSaveInFlight(); }, 10000));
    // Still the 7 vouchers it began with: neither side was booked.
    EXPECT_EQ(JournalLedgerRows(fake.RecordStore()).size(), 7U);
    // Only the paying side is changed; the receiving set and the amount stay as entered, so the
    // refusal has not emptied the form.
    Pick(*transfer, "account_set_name", "801");
    CatchWarnings(1);
    (void)transfer->OnCommandId(0, 1901);
    // Awaits the second call in all, the refused one being the first.
    ASSERT_TRUE(AwaitPost("/api/transferRZJournal", 2));
    // Waits on the ledger itself, as the booking may be finished after the call is recorded.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return JournalLedgerRows(fake.RecordStore()).size() == 9U; }, 10000));
    platform::test::ClearModalScript();
}

} // namespace

// When one voucher changes, the page should fetch and format that row alone. The same count of 1
// for 400 and 4000 rows shows that the work does not grow with the list.
TEST_F(JournalTest, AChangedVoucherColoursItsOwnRowOnLongLists)
{
    for (const int count : {400, 4000}) {
        SCOPED_TRACE(count);
        // The handler replaces the ledger for this path and captures count by value, since the
        // service keeps it beyond this statement.
        fake.ServePath("/api/queryRZJournal", [count](const CAPPParamItem& params) {
            CAPPParamItem reply;
            reply.AddChild("code", "0");
            CAPPParamItem* items = reply.AddArray("items");
            // One handler serves two queries. Without an id it returns the whole list, unverified;
            // with an id it returns that voucher alone, now verified, so a refreshed row can be
            // told from the first load.
            const std::string wanted = params.GetChildValue("id");
            for (int i = 0; i < count; ++i) {
                const std::string id = std::to_string(900000 + i);
                if (!wanted.empty() && wanted != id)
                    continue;
                CAPPParamItem* row = items->AddObject("item");
                row->AddChild("id", id);
                row->AddChild("number", "RJ" + id);
                row->AddChild("amount", "120.00");
                row->AddChild("accounting_dir", "out");
                row->AddChild("is_verified", wanted.empty() ? "0" : "1");
            }
            // The total matches the rows sent, count for the list and 1 for a single voucher.
            reply.AddObject("sum")->AddChild("total_rows", std::to_string(wanted.empty() ? count : 1));
            return reply.ToJson();
        });
        auto page = std::make_unique<CRZFinanceJournalMgSubDlg>(&host);
        // Set before Create, so that the first query brings all rows in one page.
        page->m_pageSize = count;
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == count; },
            30000));
        // Taken after the first load, which formats rows itself; the check below is on the
        // difference.
        const long long formatted = page->RowsFormatted();
        // A row from the middle of the list: 900200 for 400 rows and 902000 for 4000.
        const std::string changed = std::to_string(900000 + count / 2);
        CAPPParamItem event;
        event.AddArray("items")->AddObject("item")->AddChild("id", changed);
        // Delivered straight to the page, carrying only the id; the new state has to be fetched
        // from the service.
        page->DeliverDataEvent("rz_journal", 2, &event);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] {
                const CRZTable* record =
                    page->GetMainListControl()->GetItemData(RowOfVoucher(*page, changed.c_str()));
                return record != nullptr && record->GetValue("is_verified") == "1";
            },
            10000));
        // One formatting for the changed row. Rebuilding the list would add hundreds or thousands.
        EXPECT_EQ(page->RowsFormatted() - formatted, 1);
        // The fetched voucher took the place of its old row; it was neither added as a new one nor
        // left alone in the list.
        EXPECT_EQ(page->GetMainListControl()->GetItemCount(), count);
        page->DestroyWindow();
    }
}
