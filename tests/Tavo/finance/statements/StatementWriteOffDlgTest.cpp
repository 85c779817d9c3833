// The statement write-off against the fake service's ledger: each mode loads the statement and
// posts to its table's own path once; a lost answer is followed by a re-read, never a second
// post; advances, account sets and late replies; refused tables send nothing.

#include "tests/Tavo/finance/statements/StatementWriteOffFixture.h"

#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/store/EntryPoints.h"
#include "platform/base/CodePage.h"

namespace
{

// The one name serves the ledger lookups and the dialog's item lookups. The same text also starts
// the remembered account set's key, RZ_SHIPPING_ORDER_STATEMENT_account_set, and in lower case it
// is the event name the page records, so a change here has to reach those literals too.
constexpr const char* kWaybillStatements = "RZ_SHIPPING_ORDER_STATEMENT";

TEST_F(StatementWriteOffTest, ClosingAWaybillStatementPostsToItsClosePathOnce)
{
    const std::string id = Ledger().Ids(kWaybillStatements).front();
    Open(kWaybillStatements, id, 1455);
    // QueryParams drops the paging fields and keeps the order of the rest, so this pins both the
    // fields and their sequence. The 12 is the department the fixture gives the session and the
    // record.
    EXPECT_EQ(QueryParams("/api/queryRZSOrderStatement"),
              (std::vector<std::string>{"id=" + id, "rz_query_type=verification", "department_id=12"}));
    EXPECT_EQ(Value("number"), Ledger().Field(kWaybillStatements, id, "number"));
    EXPECT_EQ(Value("customer_name"), Ledger().Field(kWaybillStatements, id, "customer_name"));
    EXPECT_EQ(Value("target"), Ledger().Field(kWaybillStatements, id, "customer_name"));
    EXPECT_EQ(Value("s_remark"), Ledger().Field(kWaybillStatements, id, "remark"));
    EXPECT_EQ(Value("closed_date").substr(0, 10), FormatDateOffset(0));
    EXPECT_TRUE(dialog->FindItemIn(kWaybillStatements, "closed_remark")->window->IsWindowEnabled());
    // Closing acts on the whole statement: the booking target shows, but cannot be changed (a
    // disabled edit is a read-only one).
    const CControlItem* target = dialog->FindItemIn(kWaybillStatements, "target");
    EXPECT_EQ(target->state & 0x4, 0U);
    EXPECT_NE(target->window->GetStyle() & ES_READONLY, 0U);
    EXPECT_TRUE(SaveEnabled());

    Type("closed_remark", "11月已全部收回");
    EXPECT_EQ(SaveAndWait(), "");
    const auto sent = Sent("/api/closeRZSOrderStatement");
    // Sent returns the items of the last request to the path, so a size of 1 means one statement
    // in that request, not one request; the CallsTo check at the end counts those. The ASSERT
    // stops the test before sent[0] would be read from an empty vector.
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_TRUE(Has(sent[0], "id=" + id));
    // The remark was typed as a plain literal in the window's code page, while the request body is
    // compared as UTF-8 bytes, so this also covers the conversion on the way out.
    EXPECT_TRUE(Has(sent[0], "closed_remark=" + Utf8(u8"11月已全部收回")));
    EXPECT_EQ(Ledger().Field(kWaybillStatements, id, "is_closed"), "1");
    EXPECT_EQ(page.events, (std::vector<std::string>{"rz_shipping_order_statement:2"}));
    // Saved: the one request stays the only one.
    EXPECT_FALSE(SaveEnabled());
    // Calling SaveForm directly goes past the disabled button, so it is the dialog's own saved
    // state that must hold the second request back. Settle runs before the count so that an extra
    // request would have arrived by then.
    dialog->SaveForm(0, 1901);
    Settle();
    EXPECT_EQ(fake.CallsTo("/api/closeRZSOrderStatement").size(), 1U);
}

TEST_F(StatementWriteOffTest, FeeWriteOffOfATransferStatementBooksTheTypedAmount)
{
    const char* table = "RZ_TRANSFER_ORDER_STATEMENT";
    const std::string id = Ledger().Ids(table).front();
    Open(table, id, 1501);
    EXPECT_EQ(dialog->m_captionText.str(), "【中转对账】费用核销");
    EXPECT_EQ(Value("payable"), Ledger().Field(table, id, "payable"));
    EXPECT_EQ(Value("v_payable"), Ledger().Field(table, id, "v_payable"));
    // The open part is proposed as the write-off.
    EXPECT_EQ(Value("nv_payable"), Ledger().Field(table, id, "nv_payable"));
    // One decimal goes in and two must come out: 1000.5 is sent as nv_payable=1000.50 and booked
    // as 1000.50. Amounts are compared as text, so the trailing zero counts.
    Type("nv_payable", "1000.5");
    Pick("payment_type", "bank");
    Pick("account_set_id", "802");
    EXPECT_EQ(SaveAndWait(), "");

    const auto sent = Sent("/api/verificationRZTransferOrderStatement");
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_TRUE(Has(sent[0], "nv_payable=1000.50")); // written by us
    EXPECT_TRUE(Has(sent[0], "payment_type=bank"));
    EXPECT_TRUE(Has(sent[0], "account_set_id=802"));
    const auto bookings = Ledger().Bookings();
    ASSERT_EQ(bookings.size(), 1U);
    EXPECT_EQ(bookings[0].amount, "1000.50");
    EXPECT_EQ(page.events, (std::vector<std::string>{"rz_transfer_order_statement:1"}));
    EXPECT_EQ(GetConfigValue("RZ_TRANSFER_ORDER_STATEMENT_account_set").str(), "802");
    EXPECT_FALSE(SaveEnabled());
}

// A save with no path to go to sends nothing and leaves no save waiting: 保存 and the typed
// amount are open again, and the next save, with the path, books once.
TEST_F(StatementWriteOffTest, ASaveWithNowhereToGoLeavesTheStatementForTheNext)
{
    const char* table = "RZ_TRANSFER_ORDER_STATEMENT";
    const std::string id = Ledger().Ids(table).front();
    Open(table, id, 1501);
    Type("nv_payable", "1000.5");
    Pick("payment_type", "bank");
    Pick("account_set_id", "802");
    // The path is copied before the slots are emptied, because it is needed again to look up the
    // calls and to restore both slots.
    const CString path = dialog->m_apiPaths[kPathInsert];
    dialog->m_apiPaths[kPathInsert].Empty();
    dialog->m_apiPaths[kPathUpdate].Empty();
    // SaveAndWait waits for IsSaveInFlight to turn false, so a save left hanging would fail here
    // by timeout. The empty result means that no warning came up either.
    EXPECT_EQ(SaveAndWait(), "");
    EXPECT_TRUE(fake.CallsTo(path.str()).empty());
    EXPECT_TRUE(SaveEnabled());
    EXPECT_TRUE(dialog->FindItemIn(table, "nv_payable")->window->IsWindowEnabled());

    dialog->m_apiPaths[kPathInsert] = path;
    dialog->m_apiPaths[kPathUpdate] = path;
    EXPECT_EQ(SaveAndWait(), "");
    const auto sent = Sent(path.str());
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_TRUE(Has(sent[0], "nv_payable=1000.50"));
    ASSERT_EQ(Ledger().Bookings().size(), 1U);
    EXPECT_EQ(Ledger().Bookings()[0].amount, "1000.50");
}

TEST_F(StatementWriteOffTest, ADoubleSaveSendsOneRequest)
{
    const std::string id = Ledger().Ids(kWaybillStatements).front();
    Open(kWaybillStatements, id, 1501);
    Type("nv_receivable", "100");
    Pick("payment_type", "cash");
    Pick("account_set_id", "801");
    // SendMessage returns as soon as the command is handled, and no events are pumped before the
    // next checks, so they see the dialog between request and answer.
    dialog->SendMessage(WM_COMMAND, 1901, 0);
    EXPECT_TRUE(dialog->IsSaveInFlight());
    EXPECT_FALSE(SaveEnabled());
    // Two more attempts come in by different doors while the first request is out: the command
    // message, as a button press sends it, and a direct SaveForm call. Neither may add a request
    // or a booking.
    dialog->SendMessage(WM_COMMAND, 1901, 0);
    dialog->SaveForm(0, 1901);
    EXPECT_TRUE(platform::test::PumpUntil([&] { return !dialog->IsSaveInFlight(); }, 10000));
    Settle();
    EXPECT_EQ(fake.CallsTo("/api/verificationRZSOrderStatement").size(), 1U);
    EXPECT_EQ(Ledger().Bookings().size(), 1U);
    EXPECT_TRUE(dialog->HasSaved());
}

TEST_F(StatementWriteOffTest, ALostAnswerIsFollowedByAReReadNeverByASecondPost)
{
    const std::string id = Ledger().Ids(kWaybillStatements).front();
    const std::string open = Ledger().Field(kWaybillStatements, id, "nv_receivable");
    Open(kWaybillStatements, id, 1501);
    Type("nv_receivable", "3000");
    Type("remark", "first half");
    Pick("payment_type", "cash");
    Pick("account_set_id", "801");
    // The service books the write-off, then the connection drops before its answer.
    fake.FailPath("/api/verificationRZSOrderStatement", FakeFault::CutConnection, 1);
    const size_t queries = fake.CallsTo("/api/queryRZSOrderStatement").size();
    EXPECT_NE(SaveAndWait(), "");
    ASSERT_EQ(Ledger().Bookings().size(), 1U);
    EXPECT_EQ(Ledger().Bookings()[0].amount, "3000.00");

    // The statement is read again and shows what is open now; the typed remark stays.
    EXPECT_TRUE(platform::test::PumpUntil([&] { return !dialog->IsRereadPending(); }, 10000));
    EXPECT_EQ(fake.CallsTo("/api/queryRZSOrderStatement").size(), queries + 1);
    // The typed 3000 has to give way to what the ledger now has open, whereas the remark survives.
    // Leaving 3000 in the field would invite booking the same money twice.
    EXPECT_EQ(Value("nv_receivable"), Ledger().Field(kWaybillStatements, id, "nv_receivable"));
    EXPECT_NE(Value("nv_receivable"), open);
    EXPECT_EQ(Value("v_receivable"), Ledger().Field(kWaybillStatements, id, "v_receivable"));
    EXPECT_EQ(Value("remark"), "first half");
    EXPECT_EQ(fake.CallsTo("/api/verificationRZSOrderStatement").size(), 1U);
    EXPECT_EQ(Ledger().Bookings().size(), 1U);
    // Only now, with the amounts in view, may the user write off again.
    EXPECT_TRUE(SaveEnabled());
}

// The service does the refusing here, and its answer carries the reason. The expected warning
// mixes fixed text with the ledger's number and open amount; that part is built in UTF-8 and
// converted to the GBK of the plain literals, since the dialog's text is read in that code page.
TEST_F(StatementWriteOffTest, AWriteOffBeyondTheOpenPartIsRefusedByTheServiceAndNothingIsBooked)
{
    const std::string id = Ledger().Ids(kWaybillStatements).front();
    Open(kWaybillStatements, id, 1501);
    Type("nv_receivable", "99999999");
    EXPECT_FALSE(dialog->IsAmountWithinOutstanding()); // the tip only; the save is not blocked
    Pick("payment_type", "cash");
    Pick("account_set_id", "801");
    // The service names the statement and what is open on it.
    EXPECT_EQ(SaveAndWait(), "【" +
                                 platform::Utf8ToGbkString(
                                     Utf8(u8"对账单") + Ledger().Field(kWaybillStatements, id, "number") +
                                     Utf8(u8"核销金额超过未核金额") +
                                     Ledger().Field(kWaybillStatements, id, "nv_receivable")) +
                                 "】");
    EXPECT_TRUE(Ledger().Bookings().empty());
    EXPECT_TRUE(page.events.empty());
    EXPECT_FALSE(dialog->HasSaved());
}

TEST_F(StatementWriteOffTest, RequiredPaymentTypeAndAccountSetAreNamed)
{
    const std::string id = Ledger().Ids(kWaybillStatements).front();
    Open(kWaybillStatements, id, 1501);
    // Neither combo has been picked, and the warning read here names the payment type. The text is
    // the field's caption, colon included, inside the brackets. The check runs before sending, so
    // the service sees no request.
    EXPECT_EQ(SaveAndWait(), "【支付方式:】的内容不能为空，请输入正确内容后再保存!");
    EXPECT_TRUE(fake.CallsTo("/api/verificationRZSOrderStatement").empty());
    EXPECT_TRUE(GetConfigValue("RZ_SHIPPING_ORDER_STATEMENT_account_set").IsEmpty());
}

TEST_F(StatementWriteOffTest, AdvancesAreAskedForTheTargetOnlyWithAdvancePayment)
{
    const std::string id = Ledger().Ids(kWaybillStatements).front();
    Open(kWaybillStatements, id, 1501);
    Pick("payment_type", "cash");
    Settle();
    // Settle has to come first; without it an advances query still on its way would be missed and
    // the check would pass too early.
    EXPECT_TRUE(fake.CallsTo("/api/queryRZJournalAdvanced").empty());
    Pick("payment_type", "advanced");
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/queryRZJournalAdvanced").empty(); }, 5000));
    EXPECT_EQ(QueryParams("/api/queryRZJournalAdvanced"),
              (std::vector<std::string>{"target=" + Ledger().Field(kWaybillStatements, id, "customer_name"),
                                        "department_id=12"}));
    auto* advances = static_cast<CMyComboBox*>(dialog->FindItemIn(kWaybillStatements, "rest_amount")->window);
    EXPECT_TRUE(platform::test::PumpUntil([&] { return advances->GetCount() == 2; }, 5000));
    advances->SetCurSel(1, TRUE);
    platform::test::ProcessEvents();
    // debit_id follows the selection: the second row gives 9302, and clearing the selection with
    // -1 gives 0 rather than leaving 9302 behind.
    EXPECT_EQ(Value("debit_id"), "9302");
    advances->SetCurSel(-1, TRUE);
    platform::test::ProcessEvents();
    EXPECT_EQ(Value("debit_id"), "0");
}

TEST_F(StatementWriteOffTest, AccountSetsComeFromTheDepartmentOrTheUsersOwnList)
{
    const std::string id = Ledger().Ids(kWaybillStatements).front();
    Open(kWaybillStatements, id, 1501);
    EXPECT_EQ(QueryParams("/api/queryRZAccountSet"),
              (std::vector<std::string>{"department_id=12", "is_stoped=0"}));
    auto* sets = static_cast<CMyComboBox*>(dialog->FindItemIn(kWaybillStatements, "account_set_id")->window);
    EXPECT_TRUE(platform::test::PumpUntil([&] { return sets->GetCount() >= 2; }, 5000));
    dialog->DestroyWindow();

    // With this limit set the list is asked for by user name instead of by department; the
    // username is the one SetUp put into the session.
    session->accountSetLimit = true;
    Open(kWaybillStatements, id, 1501);
    EXPECT_EQ(QueryParams("/api/queryRZUserAccountSet"),
              (std::vector<std::string>{"is_stoped=0", "username=demo"}));
    dialog->DestroyWindow();

    // Without the journal a write-off needs no account set. Neither list is queried, whichever the
    // limit would choose, hence the sum over both paths; the save below then passes with the
    // payment type alone, and nothing is remembered.
    session->vToJournal = false;
    const size_t before =
        fake.CallsTo("/api/queryRZAccountSet").size() + fake.CallsTo("/api/queryRZUserAccountSet").size();
    Open(kWaybillStatements, id, 1501);
    EXPECT_EQ(fake.CallsTo("/api/queryRZAccountSet").size() +
                  fake.CallsTo("/api/queryRZUserAccountSet").size(),
              before);
    Pick("payment_type", "cash");
    EXPECT_EQ(SaveAndWait(), "");
    EXPECT_TRUE(GetConfigValue("RZ_SHIPPING_ORDER_STATEMENT_account_set").IsEmpty());
}

TEST_F(StatementWriteOffTest, LateRepliesNeverPutBackAProposalTheUserChanged)
{
    const char* table = "RZ_DRAYAGE_STATEMENT";
    const std::string id = Ledger().Ids(table).front();
    Open(table, id, 32822);
    // The open part of the loading fee is proposed once.
    EXPECT_EQ(Value("nv_payable"), Ledger().Field(table, id, "n_d_loading_fee"));
    // From here on the amount is the user's. The new target and payment type lead to an advances
    // query, and its reply must not bring the proposed n_d_loading_fee back over the typed 100.
    Type("nv_payable", "100");
    Type("target", platform::Utf8ToGbkString(Ledger().Field(table, id, "carrier_name")).c_str());
    Pick("payment_type", "advanced");
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/queryRZJournalAdvanced").empty(); }, 5000));
    Settle();
    EXPECT_EQ(Value("nv_payable"), "100");
    Pick("account_set_id", "801");
    EXPECT_EQ(SaveAndWait(), "");
    const auto bookings = Ledger().Bookings();
    ASSERT_EQ(bookings.size(), 1U);
    EXPECT_EQ(bookings[0].fee, "d_loading_fee");
    EXPECT_EQ(bookings[0].amount, "100.00");
}

TEST_F(StatementWriteOffTest, OutsideEntryModeEditsAskNothing)
{
    const std::string id = Ledger().Ids(kWaybillStatements).front();
    Open(kWaybillStatements, id, 1501);
    dialog->m_editNew = 0;
    Pick("payment_type", "advanced");
    Type("target", "somebody");
    Settle();
    EXPECT_TRUE(fake.CallsTo("/api/queryRZJournalAdvanced").empty());
}

// The statement's lines as the info page shows them.
class CStatementLinesPage : public CMyDialog
{
  public:
    CStatementLinesPage() : CMyDialog(kTestTemplate, nullptr)
    {
        list = new CControlItem;
        list->type = "list";
        list->name = "ui_table";
        list->value_rc = CRect(0, 0, 580, 300);
        for (const char* column : {"shipping_order_id", "ssi_type", "c_amount"})
            (void)list->AddItem(column, column, nullptr, "string", "edit", 0);
        AddItem(list);
    }
    void AddLine(const char* waybill, const char* type, const char* amount)
    {
        auto* record = new CRZTable;
        record->SetValue("shipping_order_id", waybill);
        record->SetValue("ssi_type", type);
        record->SetValue("c_amount", amount);
        AddRecordToList(record, list, -1);
    }
    // Yields null while the list has no window or one of another class. The tests therefore create
    // the page and its table container first.
    CMyListCtrl* Grid() { return dynamic_cast<CMyListCtrl*>(list->window); }
    CControlItem* list;
};

// Of the six lines three qualify. 5001 has no type and becomes order_fee, 5004 becomes
// decrease_fee and 5005 increase_fee; 0, -5.00 and the unreadable text drop out. The sign of the
// amount decides, not the type: a decrease line of 20 is sent. The total handed over, 132.50, is
// 100.00 + 20 + 12.5.
TEST_F(StatementWriteOffTest, LineByLineWriteOffPostsEachPositiveLineOnce)
{
    CStatementLinesPage lines;
    ASSERT_TRUE(lines.Create(kTestTemplate));
    lines.GetOrAddTableContainer(*lines.list);
    lines.AddLine("5001", "", "100.00");
    lines.AddLine("5002", "increase", "0");
    lines.AddLine("5003", "decrease", "-5.00");
    lines.AddLine("5004", "decrease", "20");
    lines.AddLine("5005", "increase", "12.5");
    lines.AddLine("5006", "", "abc"); // unreadable: never sent
    ASSERT_EQ(lines.Grid()->GetItemCount(), 6);
    const std::string id = Ledger().Ids(kWaybillStatements).front();
    Open(kWaybillStatements, id, 1533, true, lines.Grid(), "132.50");
    EXPECT_EQ(Value("nv_receivable"), "132.50");
    // Passes if the amount field is disabled or has the 0x200 bit in fmt; it fails for an enabled
    // field without that bit.
    EXPECT_FALSE(dialog->FindItemIn(kWaybillStatements, "nv_receivable")->window->IsWindowEnabled() &&
                 (dialog->FindItemIn(kWaybillStatements, "nv_receivable")->fmt & 0x200) == 0);

    // With the journal on, no account set stops it.
    EXPECT_EQ(SaveAndWait(), "您还没有选择账号，请选择账号后再核销！");
    EXPECT_TRUE(fake.CallsTo("/api/insertRZSOrderVerification").empty());

    Pick("payment_type", "bank");
    Pick("account_set_id", "801");
    EXPECT_EQ(SaveAndWait(), "");
    const auto sent = Sent("/api/insertRZSOrderVerification");
    ASSERT_EQ(sent.size(), 3U);
    EXPECT_EQ(sent[0].front(), "bill_id=5001");
    EXPECT_TRUE(Has(sent[0], "fee_type=order_fee"));
    EXPECT_EQ(sent[0].back(), "amount=100.00");
    EXPECT_EQ(sent[1].front(), "bill_id=5004");
    EXPECT_TRUE(Has(sent[1], "fee_type=decrease_fee"));
    EXPECT_EQ(sent[2].front(), "bill_id=5005");
    EXPECT_TRUE(Has(sent[2], "fee_type=increase_fee"));
    EXPECT_EQ(sent[2].back(), "amount=12.50");
    EXPECT_TRUE(Has(sent[0], "account_set_id=801"));
    EXPECT_TRUE(Has(sent[0], "payment_type=bank"));
    EXPECT_EQ(Ledger().Bookings().size(), 3U);
    EXPECT_EQ(page.events, (std::vector<std::string>{"rz_shipping_order_statement:1"}));
    // Once saved, a second press sends nothing.
    dialog->SaveForm(0, 1901);
    Settle();
    EXPECT_EQ(fake.CallsTo("/api/insertRZSOrderVerification").size(), 1U);
    // The dialog was given a pointer to the grid of the lines page, so it is closed before that
    // page.
    dialog->DestroyWindow();
    lines.DestroyWindow();
}

// Both lines fail the greater-than-zero rule, so no request is sent although payment type and
// account set are chosen. The in-flight flag has to stay clear, or the dialog would wait for an
// answer that can't come.
TEST_F(StatementWriteOffTest, LineByLineWithoutAPositiveLineSendsNothingAndSaysNothing)
{
    CStatementLinesPage lines;
    ASSERT_TRUE(lines.Create(kTestTemplate));
    lines.GetOrAddTableContainer(*lines.list);
    lines.AddLine("5001", "", "0");
    lines.AddLine("5002", "", "-3");
    const std::string id = Ledger().Ids(kWaybillStatements).front();
    Open(kWaybillStatements, id, 1533, true, lines.Grid(), "");
    Pick("payment_type", "bank");
    Pick("account_set_id", "801");
    dialog->SaveForm(0, 1901);
    Settle();
    EXPECT_TRUE(fake.CallsTo("/api/insertRZSOrderVerification").empty());
    EXPECT_FALSE(dialog->IsSaveInFlight());
    dialog->DestroyWindow();
    lines.DestroyWindow();
}

TEST_F(StatementWriteOffTest, TablesAndModesWithoutTheirPathSendNothing)
{
    struct Case {
        const char* table;
        int mode;
        bool byDocument;
    } cases[] = {
        {"RZ_ORDER_STATEMENT", kCmdWriteOff, false},          {"RZ_ORDER_STATEMENT", kCmdClose, false},
        {"WMS_SALES_STATEMENT", kCmdUnclose, false},          {"RZ_SUPPLIER_STATEMENT", kCmdUnclose, false},
        {"RZ_SUPPLIER_STATEMENT", kCmdWriteOffDetails, true}, {"WMS_BILL", kCmdWriteOffDetails, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        std::string warning;
        // The refusal comes up as a modal box while Open creates the dialog, so the answer to it
        // must be queued beforehand. The lambda stores the text and closes the box, otherwise
        // Create wouldn't return.
        platform::test::PushModalAction([&](HWND box) {
            warning = static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text.str();
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        // Taken before Open and compared after SaveForm, so one check covers both halves: the
        // refused dialog neither queries the statement nor posts anything when it is told to save.
        const size_t before = fake.Calls().size();
        Open(c.table, "70001", c.mode, c.byDocument);
        platform::test::ClearModalScript();
        EXPECT_EQ(warning, kStatementNotSupportedText);
        dialog->SaveForm(0, 1901);
        Settle();
        EXPECT_EQ(fake.Calls().size(), before);
        if (dialog->GetSafeHwnd())
            dialog->DestroyWindow();
    }
    EXPECT_TRUE(Ledger().Bookings().empty());
}

} // namespace

namespace
{

TEST_F(StatementWriteOffTest, TheFormIsDrawnWithItsCaptionsAndValues)
{
    const std::string id = Ledger().Ids(kWaybillStatements).front();
    Open(kWaybillStatements, id, 1501);
    dialog->MoveWindow(0, 0, 500, 450);
    // Pixels are counted against the one at (5, 100), taken as background. More than 50 differing
    // pixels in the notice band and more than 200 in the rows tell a drawn form from a blank one
    // without depending on exact glyphs.
    const platform::test::Snapshot shot = platform::test::RenderWindow(dialog->GetSafeHwnd());
    ASSERT_EQ(shot.width, 500);
    // The notice, the rows and the button band all carry ink.
    EXPECT_GT(shot.CountDifferent(CRect(10, 40, 490, 70), shot.Pixel(5, 100)), 50);
    EXPECT_GT(shot.CountDifferent(CRect(10, 170, 490, 330), shot.Pixel(5, 100)), 200);
    EXPECT_TRUE(shot.SavePng((std::string(::testing::TempDir()) + "statement_write_off.png").c_str()));
}

TEST_F(StatementWriteOffTest, OnlyAWriteOffLetsTheBookingTargetBeChanged)
{
    const std::string id = Ledger().Ids(kWaybillStatements).front();
    // Mode 1501 may change the target, 1455 and 1506 may not. The lock shows twice, as a clear 0x4
    // bit in the item's state and as ES_READONLY on the edit, and both have to agree.
    for (const auto& [mode, editable] :
         {std::pair{1501, true}, std::pair{1455, false}, std::pair{1506, false}}) {
        Open(kWaybillStatements, id, mode);
        const CControlItem* target = dialog->FindItemIn(kWaybillStatements, "target");
        ASSERT_NE(target, nullptr);
        EXPECT_EQ((target->state & 0x4) != 0, editable) << mode;
        EXPECT_EQ((target->window->GetStyle() & ES_READONLY) == 0, editable) << mode;
        dialog->DestroyWindow();
    }
}

} // namespace
