// The write-off of one document's fee, and the closing and reopening of a whole document: the
// form on every document table and in each mode, the outstanding amount proposed from the
// document, the request, the event, and each document booked once against the fake ledger
// whatever becomes of the answer.

#include "Tavo/finance/FinanceCreators.h"
#include "Tavo/finance/writeoff/RZFinanceVerificationDlg.h"
#include "Tavo/finance/writeoff/RZFinanceVerificationDrayageOrderDlg.h"
#include "Tavo/finance/writeoff/RZFinanceVerificationTransportOrderDlg.h"
#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/store/EntryPoints.h"
#include "tests/Tavo/finance/statements/StatementWriteOffFixture.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceFleetClaimChain.h"
#include "tests/support/StandInAnswer.h"

namespace
{

// Holds one form at a time in doc. A test opens it with OpenDoc, fills it through TypeIn and
// PickIn, and saves with SaveDoc, which returns the warning text. Build is the exception: it makes
// a separate form without a window, for tests that look only at its paths, titles and items.
class DocumentWriteOffTest : public StatementWriteOffTest
{
  protected:
    void SetUp() override
    {
        StatementWriteOffTest::SetUp();
        // The page notes the events it is subscribed to in page.events, where the tests look for
        // entries such as "rz_shipping_order:2". A test that expects an event of another name has
        // to add it here.
        for (const char* event : {"rz_shipping_order", "rz_transport_order", "rz_dest_transport_order",
                                  "dispatch", "rz_t_order", "rz_expense"})
            (void)bus.Subscribe(event, page.GetDialogId());
    }
    void TearDown() override
    {
        // Leftover scripted answers go first, so that none is used while the form closes. The form
        // then goes before the base fixture is torn down, and its window before the object that
        // owns it.
        platform::test::ClearModalScript();
        if (doc && doc->GetSafeHwnd())
            doc->DestroyWindow();
        doc.reset();
        StatementWriteOffTest::TearDown();
    }
    // The form built for the table and fee kind, without windows.
    static std::unique_ptr<CRZFinanceVerificationDlg> Build(const char* table, const char* fee,
                                                            bool dc = false)
    {
        auto built = std::make_unique<CRZFinanceVerificationDlg>();
        built->m_documentTable = table;
        built->m_feeKind = fee;
        built->m_documentId = "95001";
        built->m_departmentId = "12";
        built->m_dcMode = dc ? 1 : 0;
        built->m_editNew = 1;
        built->SetDialogSize(500, 450);
        // Comes last because the paths, the title and the items all follow from the table, fee
        // kind and side set above.
        built->BuildForm();
        return built;
    }
    // Opens the dialog as the list pages do and waits for the document.
    CRZFinanceVerificationDlg& OpenDoc(const char* table, const char* id, const char* fee, bool dc = false)
    {
        // Lets a test open several documents in turn: the earlier window is closed before its
        // object is replaced.
        if (doc && doc->GetSafeHwnd())
            doc->DestroyWindow();
        doc = std::make_unique<CRZFinanceVerificationDlg>();
        doc->m_documentTable = table;
        doc->m_documentId = id;
        doc->m_departmentId = "12";
        doc->m_feeKind = fee;
        doc->m_dcMode = dc ? 1 : 0;
        doc->m_editNew = 1;
        doc->SetDialogSize(500, 450);
        EXPECT_TRUE(doc->Create(CRZFinanceVerificationDlg::kTemplate, nullptr));
        // The counterpart's name is the sign that the document has arrived, since it is empty
        // until the answer fills it. A document used with this helper must therefore have one, or
        // the wait runs its full ten seconds and fails.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return !doc->GetItemValue(doc->m_documentTable, doc->m_counterpartField).IsEmpty(); },
            10000));
        Settle();
        return *doc;
    }
    // Reads from the block the form saves. That is the write-off block for a fee, but the
    // document's own block when a whole document is closed or reopened.
    std::string Main(const char* item) { return doc->GetItemValue(doc->m_tableName, item).str(); }
    // Sets the text in the control's window rather than the item's value, so the form learns of it
    // the way it learns of typing. A failed assertion in here leaves the helper alone; the calling
    // test goes on.
    void TypeIn(const char* item, const char* text)
    {
        CControlItem* found = doc->FindItemIn(doc->m_tableName, item);
        ASSERT_NE(found, nullptr) << item;
        found->window->SetWindowText(text);
        platform::test::ProcessEvents();
    }
    // The item has to be a combo box of the block being saved, because the window is cast without
    // a check.
    void PickIn(const char* item, const char* code)
    {
        auto* box = static_cast<CMyComboBox*>(doc->FindItemIn(doc->m_tableName, item)->window);
        box->SelectCode(code, TRUE);
        platform::test::ProcessEvents();
    }
    // Presses 保存 and waits until the answer (or its loss) reached the dialog; returns the
    // warning it raised, if any.
    // Saves and waits for the outcome; a save the service holds unanswered on heldPath ends
    // as the client's time-out would.
    std::string SaveDoc(const char* heldPath = nullptr)
    {
        // Stays empty when no box appears, so an empty result means that the save raised no
        // warning.
        std::string warning;
        // Set up before the command is sent, because a refused amount can raise its box while the
        // command is still being handled. The action reads the text first and then closes the box,
        // after which the text would be gone.
        platform::test::PushModalAction([&](HWND box) {
            warning = static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text.str();
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        doc->SendMessage(WM_COMMAND, 1901, 0);
        if (heldPath != nullptr) {
            // The command is handled before SendMessage returns, so a request held by the service
            // must already be in flight here.
            EXPECT_TRUE(doc->IsSaveInFlight());
            EXPECT_TRUE(TimeOutHeldRequests(fake.Server(), heldPath));
        }
        // Ends at once when the form refused to send anything, since no save is in flight then.
        EXPECT_TRUE(platform::test::PumpUntil([&] { return !doc->IsSaveInFlight(); }, 60000));
        Settle();
        // The action above refers to the local warning. If no box used it up, it has to be removed
        // before this function returns, or a later box would write to a string that no longer
        // exists.
        platform::test::ClearModalScript();
        return warning;
    }
    std::unique_ptr<CRZFinanceVerificationDlg> doc;
};

TEST_F(DocumentWriteOffTest, EveryDocumentTableGetsItsPathsTitleAndCounterpart)
{
    struct Row {
        const char* table;
        const char* fee;
        // The receiving side. For waybills and transport orders it changes the query and write-off
        // paths; for distribution fees the paths stay and the query words, the counterpart and the
        // fee change instead.
        bool dc;
        const char* query;
        const char* writeOff;
        const char* close;
        const char* words;
        // Depends on the fee as well as the table: a DISPATCH form names the driver for r_freight
        // but the consignor for collect, and a WMS_ORDER form the carrier for r_total_fee but the
        // customer for monthly.
        const char* counterpart;
        const char* writtenFee; // the fee kind the form works with
    };
    const Row rows[] = {
        {"RZ_SHIPPING_ORDER", "collect", false, "/api/queryRZSOrder", "/api/insertRZSOrderVerification",
         "/api/closeRZSOrder", "fee|finance|settlement", "consignor_name", "collect"},
        {"RZ_SHIPPING_ORDER", "collect", true, "/api/queryCollection", "/api/verificationCollection",
         "/api/closeRZSOrder", "fee|finance", "consignor_name", "collect"},
        {"RZ_SHIPPING_ORDER_RECEIPT", "monthly", false, "/api/queryRZSOrder",
         "/api/insertRZSOrderVerification", "/api/closeRZSOrder", "fee|finance|settlement", "consignor_name",
         "monthly"},
        {"RZ_TRANSPORT_ORDER", "oil_card", false, "/api/queryRZTransportOrder",
         "/api/insertRZTransportOrderVerification", "/api/closeRZTransportOrder", "fee|finance",
         "driver_name", "oil_card"},
        {"RZ_TRANSPORT_ORDER", "collect", true, "/api/queryInboundRZTransportOrder",
         "/api/verificationRCollect", "/api/closeRZTransportOrder", "fee|finance", "driver_name", "collect"},
        {"RZ_TRANSFER_ORDER", "prepay", false, "/api/queryRZTransferOrder",
         "/api/insertRZTransferOrderVerification", "/api/closeRZTransferOrder", "fee|finance", "carrier_name",
         "prepay"},
        {"RZ_DRAYAGE_ORDER", "d_freight", false, "/api/queryRZDrayageOrder",
         "/api/insertRZDrayageOrderVerification", "/api/closeRZDrayageOrder", "fee|finance", "driver_name",
         "d_freight"},
        {"RZ_DRAYAGE_ORDER_RELATE_GOODS", "d_unloading_fee", false, "/api/v1/queryRZDrayage",
         "/api/v1/insertRZDrayageVerification", "/api/v1/closeRZDrayage", "fee|finance|d_order",
         "driver_name", "d_unloading_fee"},
        {"RZ_DISTRIBUTION_FEE", "r_total_fee", false, "/api/queryRZDistributionFinance",
         "/api/insertRZDistributionVerification", "/api/closeRZDistribution", "fee|finance|out",
         "dest_station_name", "o_total_fee"},
        {"RZ_DISTRIBUTION_FEE", "r_total_fee", true, "/api/queryRZDistributionFinance",
         "/api/insertRZDistributionVerification", "/api/closeRZDistribution", "fee|finance|in",
         "dispatch_station_name", "c_total_fee"},
        {"RZ_DISTRIBUTION_FEE", "r_damaged_fee", false, "/api/queryRZDistributionFinance",
         "/api/insertRZDistributionVerification", "/api/closeRZDistribution", "fee|finance|out",
         "dest_station_name", "c_damaged_fee"},
        {"DISPATCH", "r_freight", false, "/api/queryDispatch", "/api/insertDispatchVerification",
         "/api/closeDispatch", "fee|finance", "driver_name", "r_freight"},
        {"DISPATCH", "collect", false, "/api/queryDispatch", "/api/insertDispatchVerification",
         "/api/closeDispatch", "fee|finance", "consignor_name", "collect"},
        {"WMS_ORDER", "r_total_fee", false, "/api/v1/wms/order/query", "/api/v1/wms/order/verification",
         "/api/v1/wms/order/close", "fee|finance", "carrier_name", "r_total_fee"},
        {"WMS_ORDER", "monthly", false, "/api/v1/wms/order/query", "/api/v1/wms/order/verification",
         "/api/v1/wms/order/close", "fee|finance", "customer_name", "monthly"},
        {"RZ_T_ORDER", "total_fee", false, "/api/queryRZTOrder", "/api/verificationRZTOrder",
         "/api/closeRZTOrder", "fee|finance", "customer_name", "total_fee"},
        {"RZ_T_ORDER_EXPENSE", "r_total_fee", false, "/api/queryRZTOrderExpense",
         "/api/verificationRZTOrderExpense", "/api/closeRZTOrderExpense", "fee|finance", "supplier",
         "r_total_fee"},
        {"RZ_TRANSPORT_EXPENSE", "amount", false, "/api/queryTransportExpense",
         "/api/verificationTransportExpense", "/api/closeTransportExpense", "fee|finance", "claimant",
         "amount"},
        {"RZ_EXPENSE", "amount", false, "/api/v1/queryExpense", "/api/v1/verificationExpense",
         "/api/v1/closeExpense", "v", "person", "amount"},
        {"DISPATCH_EXPENSE", "amount", false, "/api/queryExpense", "/api/verificationExpense",
         "/api/closeExpense", "v", "claimant", "amount"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.table) + " " + row.fee + (row.dc ? " dc" : ""));
        auto fee = Build(row.table, row.fee, row.dc);
        // Nothing below makes sense for a table the form does not know, so the test stops here.
        ASSERT_TRUE(fee->m_known);
        EXPECT_EQ(fee->m_apiPaths[kPathMainQuery], row.query);
        EXPECT_EQ(fee->m_apiPaths[kPathInsert], row.writeOff);
        // Insert and update share the write-off path, so a save goes to the same place whichever
        // of the two the form takes.
        EXPECT_EQ(fee->m_apiPaths[kPathUpdate], row.writeOff);
        EXPECT_EQ(fee->m_apiPaths[kPathClose], row.close);
        EXPECT_EQ(fee->m_queryType, row.words);
        EXPECT_EQ(fee->m_counterpartField, row.counterpart);
        // The form may replace the fee it was given. For distributions r_total_fee becomes
        // o_total_fee, or c_total_fee on the receiving side, and r_damaged_fee becomes
        // c_damaged_fee. The items checked below are looked up under the replaced name.
        EXPECT_EQ(fee->m_feeKind, row.writtenFee);
        EXPECT_EQ(fee->m_tableName, "RZ_VERIFICATION_LIST");
        EXPECT_EQ(fee->m_captionText, "费用核销");
        // The document block shows the fee and, under the same name with v_ in front, how much of
        // it is already written off. The proposed amount is the difference between the two.
        EXPECT_NE(fee->FindItemIn(row.table, row.writtenFee), nullptr);
        EXPECT_NE(fee->FindItemIn(row.table, (std::string("v_") + row.writtenFee).c_str()), nullptr);
        for (const char* item :
             {"amount", "payment_type", "accounting_voucher", "receiver_name", "target", "rest_amount",
              "op_time", "account_set_id", "remark", "fee_name", "debit_id"})
            EXPECT_NE(fee->FindItemIn("RZ_VERIFICATION_LIST", item), nullptr) << item;

        // Closing and reopening go to the table's own paths with the document block as the form.
        auto closing = Build(row.table, "closed", row.dc);
        EXPECT_EQ(closing->m_apiPaths[kPathInsert], row.close);
        EXPECT_EQ(closing->m_apiPaths[kPathUpdate], row.close);
        EXPECT_EQ(closing->m_tableName, row.table);
        EXPECT_EQ(closing->m_captionText, "整单结清");
        EXPECT_NE(closing->FindItemIn(row.table, "closed_date"), nullptr);
        // No write-off block exists in this mode, so code that looks up its items must expect to
        // find none.
        EXPECT_EQ(closing->FindItem("RZ_VERIFICATION_LIST"), nullptr);
        auto reopening = Build(row.table, "unclosed", row.dc);
        // Compared with the form's own reopening path, so this holds for every row without a
        // further column. The literal path is checked for a transport order in the closing test
        // below.
        EXPECT_EQ(reopening->m_apiPaths[kPathInsert], reopening->m_apiPaths[kPathUnclose]);
        EXPECT_EQ(reopening->m_captionText, "取消结清");
        EXPECT_EQ(reopening->FindItemIn(row.table, "closed_remark"), nullptr);
    }
}

// A fee's title names the fee, while closing and reopening name the document and the mode. An
// unknown table gets neither title nor save button, so there is nothing to press that could send a
// request.
TEST_F(DocumentWriteOffTest, TitlesNameTheFeeOrTheDocumentAndUnknownTablesGetNoForm)
{
    EXPECT_EQ(Build("RZ_T_ORDER", "closed")->FindItem("title_notice")->displayname, "【订单】【整单】结清");
    EXPECT_EQ(Build("RZ_SHIPPING_ORDER", "unclosed")->FindItem("title_notice")->displayname,
              "【托运单】【取消】结清");
    EXPECT_EQ(Build("RZ_SHIPPING_ORDER", "monthly")->FindItem("title_notice")->displayname, "【月结】核销");
    auto unknown = Build("RZ_CUSTOMER_BILL", "collect");
    EXPECT_FALSE(unknown->m_known);
    EXPECT_EQ(unknown->FindItem("title_notice"), nullptr);
    EXPECT_EQ(unknown->FindItemById(kCmdSave), nullptr);
}

TEST_F(DocumentWriteOffTest, ADocumentTableWithoutAFormSaysSoClosesAndSendsNothing)
{
    // Counts calls to any path, so that neither a query nor a write-off can slip by under a name
    // the test did not think of.
    const size_t before = fake.Calls().size();
    std::string warning;
    platform::test::PushModalAction([&](HWND box) {
        warning = static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text.str();
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    // Set up by hand, because OpenDoc would wait for a counterpart that never arrives for this
    // table.
    doc = std::make_unique<CRZFinanceVerificationDlg>();
    doc->m_documentTable = "RZ_TMS_DISPATCH";
    doc->m_documentId = "96701";
    doc->m_feeKind = "prepay";
    doc->m_editNew = 1;
    doc->SetDialogSize(500, 450);
    ASSERT_TRUE(doc->Create(CRZFinanceVerificationDlg::kTemplate, nullptr));
    Settle();
    platform::test::ClearModalScript();
    EXPECT_EQ(warning, CRZFinanceVerificationDlg::kNotSupportedText);
    // The form closes itself, so its window may be gone by now. If it is still there, a save must
    // send nothing either.
    if (doc->GetSafeHwnd())
        doc->SendMessage(WM_COMMAND, 1901, 0);
    Settle();
    EXPECT_EQ(fake.Calls().size(), before);
}

// The waybill's collect fee is 1000.00, of which 400.00 is already written off, so 600.00 is
// proposed. One cent more is outside the limit; 0 is inside it.
TEST_F(DocumentWriteOffTest, TheOutstandingAmountIsProposedAndTheWriteOffIsBookedOnceWithItsEvent)
{
    OpenDoc("RZ_SHIPPING_ORDER", "95001", "collect");
    EXPECT_EQ(
        QueryParams("/api/queryRZSOrder"),
        (std::vector<std::string>{"id=95001", "rz_query_type=fee|finance|settlement", "department_id=12"}));
    EXPECT_EQ(Main("amount"), "600.00");
    EXPECT_EQ(Main("target"), Utf8(u8"杭州恒达纺织有限公司"));
    EXPECT_TRUE(doc->IsAmountWithinOutstanding());
    TypeIn("amount", "600.01");
    EXPECT_FALSE(doc->IsAmountWithinOutstanding());
    TypeIn("amount", "0");
    EXPECT_TRUE(doc->IsAmountWithinOutstanding());
    // Typed without decimals and sent as 600.00, which the request check below relies on.
    TypeIn("amount", "600");
    PickIn("payment_type", "cash");
    PickIn("account_set_id", "801");
    EXPECT_EQ(SaveDoc(), "");
    const auto sent = Sent("/api/insertRZSOrderVerification");
    ASSERT_EQ(sent.size(), 1u);
    for (const char* field : {"amount=600.00", "payment_type=cash", "fee_type=collect", "bill_id=95001",
                              "department_id=12", "site_id=3", "account_set_id=801"})
        EXPECT_TRUE(Has(sent[0], field)) << field;
    EXPECT_EQ(fake.WriteOffBookings(), (std::map<std::string, int>{{"95001|collect", 1}}));
    EXPECT_TRUE(doc->HasSaved());
    EXPECT_NE(std::find(page.events.begin(), page.events.end(), "rz_shipping_order:2"), page.events.end());
    // The chosen account set is remembered under the table's name, so each document table keeps
    // its own choice.
    EXPECT_EQ(GetConfigValue("RZ_SHIPPING_ORDER_account_set"), "801");
}

// The amount goes out as the page writes it, while its box keeps what the user typed: the save is
// held unanswered to look at the box before the outcome.
TEST_F(DocumentWriteOffTest, TheAmountIsSentAsWrittenWhileItsBoxKeepsWhatWasTyped)
{
    const char* path = "/api/insertRZSOrderVerification";
    // The service takes the request and does not answer, which keeps the save in flight long
    // enough to look at the box.
    fake.FailPath(path, FakeFault::Silent, 1);
    OpenDoc("RZ_SHIPPING_ORDER", "95001", "collect");
    TypeIn("amount", "250");
    PickIn("payment_type", "cash");
    PickIn("account_set_id", "801");
    // SaveDoc would run through to the outcome, so the steps are written out here: script the
    // warning, send, look at the box, then let the held request time out.
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
    doc->SendMessage(WM_COMMAND, 1901, 0);
    ASSERT_TRUE(doc->IsSaveInFlight());
    CString shown;
    doc->FindItemIn(doc->m_tableName, "amount")->window->GetWindowText(shown);
    EXPECT_EQ(shown.str(), "250");
    ASSERT_TRUE(TimeOutHeldRequests(fake.Server(), path));
    EXPECT_TRUE(platform::test::PumpUntil([&] { return !doc->IsSaveInFlight(); }, 60000));
    Settle();
    platform::test::ClearModalScript();
    const auto sent = Sent(path);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(Has(sent[0], "amount=250.00"));
}

// The write-off saved here is a record of 核销记录 with the waybill's number and the amount; voided
// there (as its page sends it), the fee is open again and the form proposes it anew.
TEST_F(DocumentWriteOffTest, AWriteOffIsListedOnTheRecordsPageAndVoidedThereTheFeeIsOpenAgain)
{
    OpenDoc("RZ_SHIPPING_ORDER", "95001", "collect");
    ASSERT_EQ(Main("amount"), "600.00");
    TypeIn("amount", "250");
    PickIn("payment_type", "cash");
    PickIn("account_set_id", "801");
    EXPECT_EQ(SaveDoc(), "");
    ASSERT_TRUE(doc->HasSaved());
    // A new form reads the document again, so 350.00 is the service's figure after 600.00 less
    // 250.00, not something left over in the old form.
    OpenDoc("RZ_SHIPPING_ORDER", "95001", "collect");
    EXPECT_EQ(Main("amount"), "350.00");

    // Asks the fake service directly, without opening the records page; both share the same ledger
    // as the form.
    const auto records =
        ParsedAnswer(StandInAnswer(fake, "/api/queryRZVerification", R"({"offset":"0","rows":"40"})"));
    const CAPPParamItem* items = records->FindChild("items");
    ASSERT_NE(items, nullptr);
    const CAPPParamItem* record = items->FindChildWhere("bill_number", "HZ2612150001");
    ASSERT_NE(record, nullptr) << records->ToJson();
    EXPECT_EQ(record->GetChildValue("amount"), "250.00");
    EXPECT_EQ(record->GetChildValue("fee_type"), "collect");
    EXPECT_EQ(record->GetChildValue("payment_type"), "cash");
    // Voiding goes by the record's own id, not by the waybill's number, since one waybill can have
    // several write-offs.
    const auto voided =
        ParsedAnswer(StandInAnswer(fake, "/api/invalidRZVerification",
                                   R"({"items":[{"id":")" + record->GetChildValue("id") + R"("}]})"));
    ASSERT_EQ(voided->GetChildValue("code"), "0");

    // The voided 250.00 is open again: 350.00 and 250.00 make the first proposal of 600.00.
    OpenDoc("RZ_SHIPPING_ORDER", "95001", "collect");
    EXPECT_EQ(Main("amount"), "600.00");
}

// The transport-order and drayage-order forms, opened by their names with the arguments a list
// page hands, load their document, propose what is open and book the write-off on its path.
TEST_F(DocumentWriteOffTest, TheTransportAndDrayageFormsOpenByNameAndBookTheirDocument)
{
    // Without the registration the class names below could not be turned into dialogs.
    RegisterFinanceCreators();
    const struct {
        const char* className;
        const char* table;
        const char* id;
        const char* fee;
        const char8_t* counterpart;
        const char* proposed;
        const char* path;
        // Tells whether the factory made the very class asked for. A null dialog fails it too, as
        // dynamic_cast gives null for null.
        bool (*ofClass)(const CMyDialog*);
    } cases[] = {
        {"CRZFinanceVerificationTransportOrderDlg", "RZ_TRANSPORT_ORDER", "95002", "prepay", u8"王建国",
         "500.00", "/api/insertRZTransportOrderVerification",
         [](const CMyDialog* d) {
             return dynamic_cast<const CRZFinanceVerificationTransportOrderDlg*>(d) != nullptr;
         }},
        {"CRZFinanceVerificationDrayageOrderDlg", "RZ_DRAYAGE_ORDER", "95004", "d_freight", u8"刘海", "80.00",
         "/api/insertRZDrayageOrderVerification",
         [](const CMyDialog* d) {
             return dynamic_cast<const CRZFinanceVerificationDrayageOrderDlg*>(d) != nullptr;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        DialogOpenArgs args;
        args.newRecord = true;
        args.width = 500;
        args.height = 450;
        // These four fields take the place of the members that OpenDoc sets directly, so this test
        // also covers how the arguments reach the form.
        args.SetField("table_name", c.table);
        args.SetField("order_id", c.id);
        args.SetField("department_id", "12");
        args.SetField("fee_type", c.fee);
        std::unique_ptr<CMyDialog> made = CreateDialogByName(c.className, args);
        ASSERT_TRUE(c.ofClass(made.get()));
        if (doc && doc->GetSafeHwnd())
            doc->DestroyWindow();
        // The cast is sound because the class was checked just above, and release hands ownership
        // over to the fixture, which closes the form in TearDown.
        doc.reset(static_cast<CRZFinanceVerificationDlg*>(made.release()));
        ASSERT_TRUE(doc->Create(CRZFinanceVerificationDlg::kTemplate, nullptr));
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return !doc->GetItemValue(doc->m_documentTable, doc->m_counterpartField).IsEmpty(); },
            10000));
        Settle();
        EXPECT_EQ(Main("amount"), c.proposed);
        EXPECT_EQ(Main("target"), Utf8(c.counterpart));
        PickIn("payment_type", "cash");
        PickIn("account_set_id", "801");
        EXPECT_EQ(SaveDoc(), "");
        const auto sent = Sent(c.path);
        // The two cases write off on different paths, so a count of one holds for the second case
        // as well.
        ASSERT_EQ(sent.size(), 1u);
        for (const std::string& field :
             {std::string("amount=") + c.proposed, std::string("fee_type=") + c.fee,
              std::string("bill_id=") + c.id, std::string("department_id=12")})
            EXPECT_TRUE(Has(sent[0], field)) << field;
        EXPECT_TRUE(doc->HasSaved());
    }
}

TEST_F(DocumentWriteOffTest, AnAmountThatDoesNotReadIsNeverSent)
{
    OpenDoc("RZ_SHIPPING_ORDER", "95001", "collect");
    PickIn("payment_type", "cash");
    PickIn("account_set_id", "801");
    // The keystroke filter lets a sign inside the number through.
    TypeIn("amount", "1-2");
    // The warning must name the amount field. The empty call list below shows that the text was
    // refused in the form and not by the service.
    EXPECT_NE(SaveDoc().find("核销金额"), std::string::npos);
    EXPECT_TRUE(fake.CallsTo("/api/insertRZSOrderVerification").empty());
}

TEST_F(DocumentWriteOffTest, ADocumentWhoseAmountsOverflowProposesNothingAndSaysSo)
{
    std::string warning;
    // Scripted before the document is opened, because the box comes up while the answer is being
    // loaded, inside OpenDoc.
    platform::test::PushModalAction([&](HWND box) {
        warning = static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text.str();
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    OpenDoc("RZ_SHIPPING_ORDER", "95014", "monthly");
    EXPECT_EQ(warning, kAmountOverflowMessage);
    // Empty and not 0.00: a fee that is fully written off proposes 0.00, whereas here no amount
    // could be worked out.
    EXPECT_EQ(Main("amount"), "");
}

TEST_F(DocumentWriteOffTest, ADoubleSaveSendsOneRequest)
{
    OpenDoc("RZ_TRANSFER_ORDER", "95003", "prepay");
    EXPECT_EQ(Main("amount"), "100.00");
    PickIn("payment_type", "cash");
    PickIn("account_set_id", "801");
    doc->SendMessage(WM_COMMAND, 1901, 0);
    // Sent with no messages pumped in between, so the first save is still waiting for its answer
    // and the form has to ignore this one.
    doc->SendMessage(WM_COMMAND, 1901, 0);
    EXPECT_TRUE(platform::test::PumpUntil([&] { return doc->HasSaved(); }, 20000));
    EXPECT_EQ(fake.CallsTo("/api/insertRZTransferOrderVerification").size(), 1u);
}

// A form whose table has no write-off path sends nothing and is not left waiting for an answer:
// its fields take typing again and the next save, with the path, books the document once.
TEST_F(DocumentWriteOffTest, ASaveWithNowhereToGoLeavesTheFormOpenForTheNext)
{
    OpenDoc("RZ_TRANSFER_ORDER", "95003", "prepay");
    PickIn("payment_type", "cash");
    PickIn("account_set_id", "801");
    // A copy, because the member is emptied next and the path is needed to count calls and to put
    // it back.
    const CString path = doc->m_apiPaths[kPathInsert];
    doc->m_apiPaths[kPathInsert].Empty();
    doc->m_apiPaths[kPathUpdate].Empty();
    // No warning is expected, and SaveDoc returning at all shows that the form does not believe a
    // save is still under way.
    EXPECT_EQ(SaveDoc(), "");
    EXPECT_TRUE(fake.CallsTo(path.str()).empty());
    EXPECT_FALSE(doc->HasSaved());
    const CControlItem* amount = doc->FindItemIn(doc->m_tableName, "amount");
    ASSERT_NE(amount, nullptr);
    // Fields and save button are usable again. If a save that sent nothing left them disabled, the
    // user could only close the form and start over.
    EXPECT_TRUE(amount->window->IsWindowEnabled());
    const CControlItem* save = doc->FindItemById(kCmdSave);
    EXPECT_TRUE(save != nullptr && save->window != nullptr && save->window->IsWindowEnabled());

    doc->m_apiPaths[kPathInsert] = path;
    doc->m_apiPaths[kPathUpdate] = path;
    // 60 of the 100.00 open, sent as "60.00". The ledger counts bookings and not amounts, so a
    // part payment also shows as 1.
    TypeIn("amount", "60");
    EXPECT_EQ(SaveDoc(), "");
    EXPECT_TRUE(doc->HasSaved());
    ASSERT_EQ(fake.CallsTo(path.str()).size(), 1u);
    EXPECT_NE(fake.CallsTo(path.str()).front().json.find(R"("amount":"60.00")"), std::string::npos)
        << fake.CallsTo(path.str()).front().json;
    EXPECT_EQ(fake.WriteOffBookings(), (std::map<std::string, int>{{"95003|prepay", 1}}));
}

// An answer lost after the service booked: the document is read again, shows the fee written
// off, and the next save is a new decision on what the re-read shows.
class DocumentLostAnswerTest : public DocumentWriteOffTest, public ::testing::WithParamInterface<FakeFault>
{
};

// The service has booked the 600.00 but the form has no proof of it, so it does not report a save.
// It reads the document again and takes its figures from there; posting again on its own could
// book the fee twice.
TEST_P(DocumentLostAnswerTest, TheDocumentIsReadAgainNeverPostedTwice)
{
    fake.FailPath("/api/insertRZSOrderVerification", GetParam(), 1);
    OpenDoc("RZ_SHIPPING_ORDER", "95001", "collect");
    PickIn("payment_type", "cash");
    PickIn("account_set_id", "801");
    // Taken after the document was opened, so that a higher count proves a second read.
    const size_t reads = fake.CallsTo("/api/queryRZSOrder").size();
    (void)SaveDoc(GetParam() == FakeFault::Silent ? "/api/insertRZSOrderVerification" : nullptr);
    EXPECT_FALSE(doc->HasSaved());
    // The save is over before the new read is, so the figures may be looked at only once this wait
    // has ended.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !doc->IsRereadPending(); }, 10000));
    EXPECT_GT(fake.CallsTo("/api/queryRZSOrder").size(), reads);
    // The earlier 400.00 and the 600.00 just booked make the whole fee of 1000.00, which leaves
    // 0.00 to propose.
    EXPECT_EQ(doc->GetItemValue("RZ_SHIPPING_ORDER", "v_collect"), "1000.00");
    EXPECT_EQ(Main("amount"), "0.00");
    EXPECT_EQ(fake.CallsTo("/api/insertRZSOrderVerification").size(), 1u);
    EXPECT_EQ(fake.WriteOffBookings(), (std::map<std::string, int>{{"95001|collect", 1}}));
}

// The typed amount went out with the lost save: the re-read proposes what is still open, so that
// the next save never books the typed part a second time.
TEST_P(DocumentLostAnswerTest, ATypedAmountGivesWayToWhatTheReReadLeavesOpen)
{
    fake.FailPath("/api/insertRZSOrderVerification", GetParam(), 1);
    OpenDoc("RZ_SHIPPING_ORDER", "95001", "collect");
    PickIn("payment_type", "cash");
    PickIn("account_set_id", "801");
    // Puts the user in the amount box, the case in which a form might spare what is being typed.
    // The re-read must replace the text all the same.
    doc->FindItemIn(doc->m_tableName, "amount")->window->SetFocus();
    // 600 of its 1000 are still open.
    EXPECT_EQ(Main("amount"), "600.00");
    TypeIn("amount", "250");
    (void)SaveDoc(GetParam() == FakeFault::Silent ? "/api/insertRZSOrderVerification" : nullptr);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !doc->IsRereadPending(); }, 10000));
    // 400.00 and the typed 250.00 make 650.00, which leaves 350.00 of the 1000.00. Had the box
    // kept 250.00, the next save would have booked that part again.
    EXPECT_EQ(doc->GetItemValue("RZ_SHIPPING_ORDER", "v_collect"), "650.00");
    EXPECT_EQ(Main("amount"), "350.00");
    EXPECT_EQ(fake.WriteOffBookings(), (std::map<std::string, int>{{"95001|collect", 1}}));
}

// Runs both tests above with each fault. Silent is the one that gets no answer at all, which is
// why they pass SaveDoc the path to time out in that case.
INSTANTIATE_TEST_SUITE_P(Faults, DocumentLostAnswerTest,
                         ::testing::Values(FakeFault::CutConnection, FakeFault::Malformed,
                                           FakeFault::Truncated, FakeFault::Silent));

// An expired session is a clear refusal: nothing was booked, so no re-read is needed and the form
// keeps its entries. The second save goes out without filling in anything again.
TEST_F(DocumentWriteOffTest, AnExpiredSessionKeepsTheFormForAnotherSave)
{
    OpenDoc("RZ_SHIPPING_ORDER", "95001", "collect");
    PickIn("payment_type", "cash");
    PickIn("account_set_id", "801");
    // Queued after the document is loaded, because this fault is tied to no path and would
    // otherwise hit the query.
    fake.QueueFault(FakeFault::Unauthorized);
    EXPECT_FALSE(SaveDoc().empty());
    EXPECT_FALSE(doc->HasSaved());
    EXPECT_FALSE(doc->IsRereadPending());
    EXPECT_TRUE(fake.WriteOffBookings().empty());
    EXPECT_EQ(SaveDoc(), "");
    EXPECT_TRUE(doc->HasSaved());
    EXPECT_EQ(fake.WriteOffBookings(), (std::map<std::string, int>{{"95001|collect", 1}}));
}

TEST_F(DocumentWriteOffTest, ClosingATransportOrderPostsTheDocumentToItsClosePathOnce)
{
    struct Case {
        bool dc;
        const char* event;
    };
    for (const Case& c : {Case{false, "rz_transport_order:2"}, Case{true, "rz_dest_transport_order:2"}}) {
        SCOPED_TRACE(c.event);
        // Emptied in each round, so that an event from the first case cannot pass for one from the
        // second.
        page.events.clear();
        fake.ClearFailures();
        OpenDoc("RZ_TRANSPORT_ORDER", "95002", c.dc ? "unclosed" : "closed", c.dc);
        // Closing has a date, filled in with today's, and a remark. Reopening has no remark, so
        // these checks are left out for it.
        if (!c.dc) {
            EXPECT_EQ(doc->GetItemValue("RZ_TRANSPORT_ORDER", "closed_date"), FormatDateOffset(0).c_str());
            doc->FindItemIn("RZ_TRANSPORT_ORDER", "closed_remark")->window->SetWindowText("年底结清");
            platform::test::ProcessEvents();
        }
        EXPECT_EQ(SaveDoc(), "");
        const char* path = c.dc ? "/api/uncloseRZTransportOrder" : "/api/closeRZTransportOrder";
        const auto sent = Sent(path);
        ASSERT_EQ(sent.size(), 1u);
        // Here the document itself is what is saved, so its number goes out as id, where a fee's
        // write-off sends bill_id.
        EXPECT_TRUE(Has(sent[0], "id=95002"));
        EXPECT_TRUE(Has(sent[0], std::string("fee_type=") + (c.dc ? "unclosed" : "closed")));
        if (!c.dc) {
            EXPECT_TRUE(Has(sent[0], "closed_remark=" + Utf8(u8"年底结清")));
        }
        EXPECT_TRUE(doc->HasSaved());
        EXPECT_NE(std::find(page.events.begin(), page.events.end(), c.event), page.events.end());
    }
}

// For this fee the form fills in more than the amount: the remark comes from the document and the
// payment type starts as oil_card, so the user need not choose it.
TEST_F(DocumentWriteOffTest, AnOilCardWriteOffStartsWithTheCardAndItsPaymentType)
{
    OpenDoc("RZ_TRANSPORT_ORDER", "95002", "oil_card");
    EXPECT_EQ(Main("remark"), "6222 0210 0033");
    EXPECT_EQ(doc->FindItemIn(doc->m_tableName, "payment_type")->default_value, "oil_card");
    EXPECT_EQ(Main("amount"), "900.00");
}

TEST_F(DocumentWriteOffTest, AnExpenseClaimPublishesNoEventButStillCloses)
{
    // The claimed expense line as the service holds it.
    CAPPParamItem line;
    // The first element spells out std::pair, which fixes the type of the list and lets the others
    // be plain braces.
    for (const auto& [field, value] : {std::pair{"id", "95013"},
                                       {"o_number", "BX2612150013"},
                                       {"amount", "75.30"},
                                       {"v_amount", "0.00"},
                                       {"department_id", "12"}})
        line.AddChild(field, value);
    ASSERT_TRUE(fake.RecordStore().Adopt(kFleetClaimLineRecords, line));
    OpenDoc("DISPATCH_EXPENSE", "95013", "amount");
    EXPECT_EQ(Main("target"), Utf8(u8"孙伟"));
    PickIn("payment_type", "cash");
    PickIn("account_set_id", "801");
    // Events from opening the form do not matter here; what counts is what the save publishes.
    page.events.clear();
    EXPECT_EQ(SaveDoc(), "");
    EXPECT_TRUE(doc->HasSaved());
    EXPECT_TRUE(std::none_of(page.events.begin(), page.events.end(), [](const std::string& event) {
        return event.rfind("dispatch_expense", 0) == 0;
    }));
    // The record in the store is the proof of the booking: v_amount went from 0.00 to the full
    // 75.30.
    EXPECT_EQ(fake.RecordStore().Find(kFleetClaimLineRecords, "95013")->at("v_amount"), "75.30");
}

// "12x" is the telling case: reading the leading digits would turn it into document 12. The forms
// are made by hand, as OpenDoc waits for a document that must not be asked for here.
TEST_F(DocumentWriteOffTest, NoDocumentIsAskedForWithoutAPositiveId)
{
    const size_t before = fake.CallsTo("/api/queryRZSOrder").size();
    for (const char* id : {"", "0", "-5", "12x"}) {
        SCOPED_TRACE(id);
        if (doc && doc->GetSafeHwnd())
            doc->DestroyWindow();
        doc = std::make_unique<CRZFinanceVerificationDlg>();
        doc->m_documentTable = "RZ_SHIPPING_ORDER";
        doc->m_documentId = id;
        doc->m_feeKind = "collect";
        doc->m_editNew = 1;
        doc->SetDialogSize(500, 450);
        ASSERT_TRUE(doc->Create(CRZFinanceVerificationDlg::kTemplate, nullptr));
        Settle();
    }
    // Compared once after the loop, so a query caused by any of the four ids would show.
    EXPECT_EQ(fake.CallsTo("/api/queryRZSOrder").size(), before);
}

TEST_F(DocumentWriteOffTest, TheFeeClosingRemarkOpensOnlyWhenTheBoxIsChanged)
{
    // Both settings come before the form is opened, since the form takes the box's first value
    // from them while loading.
    busEnvironment.Grant("dispatch_close");
    session->verificationDefaultClosed = true;
    OpenDoc("DISPATCH", "95007", "r_freight");
    CControlItem* box = doc->FindItemIn(doc->m_tableName, "is_r_freight_closed");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetValue(), "1");
    CControlItem* remark = doc->FindItemIn(doc->m_tableName, "r_freight_closed_remark");
    ASSERT_NE(remark, nullptr);
    // A disabled edit is a read-only one.
    auto open = [&] { return (remark->state & 0x4) != 0; };
    EXPECT_FALSE(open());
    // The value is set from code, so the redraw and the call to OnItemModified stand in for the
    // user's click. Without that call the form would not react to the change.
    box->SetValue("0");
    box->RefreshControl();
    doc->OnItemModified(0, box->id);
    // Clearing a box that was loaded ticked asks for no closing, so there is nothing to remark on.
    EXPECT_FALSE(open());
    box->SetValue("1");
    box->RefreshControl();
    doc->OnItemModified(0, box->id);
    // Back to the value it was loaded with: nothing changed, nothing to warn about.
    EXPECT_TRUE(CString(doc->FindItem("notice")->value).IsEmpty());

    // Ticked by the user: the remark opens and a dispatch bill warns what else closes.
    session->verificationDefaultClosed = false;
    OpenDoc("DISPATCH", "95007", "r_freight");
    // Looked up again because OpenDoc has replaced the form, and the earlier pointers belonged to
    // the old one.
    box = doc->FindItemIn(doc->m_tableName, "is_r_freight_closed");
    remark = doc->FindItemIn(doc->m_tableName, "r_freight_closed_remark");
    // The same tick as before, but this time the box was loaded empty, so it is a change and the
    // remark opens.
    box->SetValue("1");
    box->RefreshControl();
    doc->OnItemModified(0, box->id);
    EXPECT_NE(remark->state & 0x4, 0u);
    EXPECT_NE(CString(doc->FindItem("notice")->value).str().find(Utf8(u8"【派车单】")), std::string::npos);
}

// Draws the form with the closing right granted, so that what depends on this right can appear in
// the picture.
TEST_F(DocumentWriteOffTest, TheFormIsDrawnWithTheDocumentAndTheWriteOff)
{
    busEnvironment.Grant("rz_shipping_order_close");
    OpenDoc("RZ_SHIPPING_ORDER", "95001", "collect");
    doc->ShowWindow(SW_SHOW);
    Settle();
    const platform::test::Snapshot shot = platform::test::RenderWindow(doc->m_hWnd);
    // The picture is kept only when the variable names a path; failing to write it does not fail
    // the test.
    if (const char* keep = std::getenv("TAVO_KEEP_DOC_PNG"))
        (void)shot.SavePng(keep);
    EXPECT_GT(shot.width, 0);
}

} // namespace
