// The truck statement editor against the fake service: a new statement's party lookup by
// driver or carrier, a saved statement's lines and adjustment lines, exact totals over the
// whole record list, documents added through a recording picker, saves (every line in order,
// one at a time, refused, lost after booking, malformed), events while editing, the transport
// order behind a line and the print layout drawn through the print engine.

#include "tests/Tavo/finance/statements/StatementHeadingChecks.h"
#include "tests/Tavo/finance/transport/TransportStatementHarness.h"

#include "Tavo/controls/MyCheckBox.h"
#include "Tavo/finance/statements/StatementTotals.h"
#include "Tavo/finance/transport/RZFinanceTransportOrderStatementDlg.h"
#include "Tavo/store/EntryPoints.h"
#include "src/numbers/FixedPoint.h"
#include "src/xml/XMLDocument.h"

#include <cstdlib>

namespace
{

constexpr const char* kTruck = "RZ_TRANSPORT_ORDER_STATEMENT";

// Fixes the harness to the truck editor. The rights are granted in SetUp because the tests open
// their editors later, so an editor finds them from the start; the names begin with
// rz_s_order_statement_, unlike the rights of the truck list.
class TruckStatementDlgTest : public TransportStatementTest<CRZFinanceTransportOrderStatementDlg>
{
  protected:
    void SetUp() override
    {
        TransportStatementTest::SetUp();
        for (const char* right :
             {"rz_s_order_statement_new", "rz_s_order_statement_update", "rz_s_order_statement_invalid"})
            busEnvironment.Grant(right);
    }
    // Amounts are compared as whole hundredths, so "800.00" becomes 80000 and neither the way the
    // text is written nor binary rounding can upset a comparison.
    static long long Cents(const std::string& text) { return ParseFixedPoint(text, 2); }
};

TEST_F(TruckStatementDlgTest, ANewStatementAsksForTheDriversOrTheCarriersOfItsMonth)
{
    struct Case {
        const char* setting;
        const char* path;
    };
    // The setting is compared by exact text: "TRUE" is not "true" and falls back to the drivers.
    const Case cases[] = {{"true", "/api/queryRZTransportOrderCarrier"},
                          {"false", "/api/queryRZTransportOrderDriver"},
                          {"TRUE", "/api/queryRZTransportOrderDriver"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        (void)SetConfigValue("use_vehicle_company", c.setting);
        // The driver path is asked by two of the cases, so the check needs the count from just
        // before opening; calls left by the earlier case would otherwise satisfy it.
        const size_t before = fake.CallsTo(c.path).size();
        auto& dlg = OpenEditor(nullptr);
        EXPECT_EQ(dlg.GetCaptionText(), CString("新建大车对账单"));
        EXPECT_EQ(Header("statement_state"), "waiting");
        ASSERT_GT(fake.CallsTo(c.path).size(), before);
        const std::string first = Header("statement_start_date");
        EXPECT_EQ(first.substr(8), "01");
        // The period goes out as it stands in the header, and the departments are the session's
        // two, 12 and 9, joined in their order, not just the statement's own 12.
        EXPECT_EQ(QueryParams(c.path), (std::vector<std::string>{"rz_start_date=" + first,
                                                                 "rz_stop_date=" + Header("statement_date"),
                                                                 "department_id=12|9"}));
        // A new statement loads no lines.
        EXPECT_TRUE(fake.CallsTo("/api/queryRZTransportOrderStatementItem").empty());
        // The window has to go before the next round replaces the editor object. `dlg` refers to
        // that object, so it is dead once the next OpenEditor runs.
        editor->DestroyWindow();
    }
}

TEST_F(TruckStatementDlgTest, TickingByCarrierAsksTheCarriersAndKeepsTheChoice)
{
    (void)SetConfigValue("use_vehicle_company", "false");
    auto& dlg = OpenEditor(nullptr);
    CControlItem* box = dlg.FindItem("use_vehicle_company");
    ASSERT_NE(box, nullptr);
    // The setting starts as false, so opening asked for drivers; a carrier query beyond this count
    // can only come from the tick.
    const size_t before = fake.CallsTo("/api/queryRZTransportOrderCarrier").size();
    static_cast<CMyCheckBox*>(box->window)->SetCheck(TRUE, TRUE);
    platform::test::ProcessEvents();
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryRZTransportOrderCarrier").size() > before; }, 10000));
    // The tick is written to the same setting a new editor reads, so the choice carries over to
    // the next one.
    EXPECT_EQ(GetConfigValue("use_vehicle_company"), CString("true"));
}

TEST_F(TruckStatementDlgTest, ABackwardsPeriodAsksForThePartiesWithoutIt)
{
    auto& dlg = OpenEditor(nullptr);
    dlg.SetItemValue(dlg.m_tableName, "statement_start_date", "2026-12-31");
    dlg.SetItemValue(dlg.m_tableName, "statement_date", "2026-12-01");
    dlg.QueryParties();
    Settle();
    // The start, 31 December, lies after the end, 1 December. Both dates are left out together,
    // and the departments remain as the one condition.
    EXPECT_EQ(QueryParams("/api/queryRZTransportOrderDriver"),
              (std::vector<std::string>{"department_id=12|9"}));
}

TEST_F(TruckStatementDlgTest, ASavedStatementLoadsItsLinesUnderItsBranchAndEmptiesAdjustmentLines)
{
    auto& dlg = OpenEditor("81001");
    EXPECT_EQ(dlg.GetCaptionText(), CString("大车对账单【DC26121001】"));
    // The lines are asked for under the statement's own department alone, whereas the party lookup
    // sends all of the session's.
    EXPECT_EQ(QueryParams("/api/queryRZTransportOrderStatementItem"),
              (std::vector<std::string>{"rz_query_type=t_order|fee|finance", "department_id=12",
                                        "transport_order_statement_id=81001"}));
    ASSERT_EQ(Lines(), 3U);
    // The increase line keeps only its own amount.
    const CRZTable* increase = Line(2);
    EXPECT_EQ(increase->GetValue("ssi_type"), CString("increase"));
    EXPECT_EQ(increase->GetValue("increase_fee"), CString("200.00"));
    EXPECT_EQ(increase->GetValue("monthly"), CString(""));
    EXPECT_EQ(increase->GetValue("total_fee"), CString(""));
    EXPECT_EQ(increase->GetValue("decrease_fee"), CString("0"));
    // A saved statement shows the totals stored with it.
    EXPECT_EQ(Header("payable"), Book().Field(kTruck, "81001", "payable"));
}

TEST_F(TruckStatementDlgTest, ADecreaseLineArrivesWithItsFeesEmptyAndNoIncrease)
{
    auto& dlg = OpenEditor(nullptr);
    CAPPParamItem row;
    row.AddChild("ssi_type", "decrease");
    row.AddChild("decrease_fee", "50.00");
    row.AddChild("receipt_pay", "50.00");
    row.AddChild("increase_fee", "12.00");
    // Called directly on a row as the service would send it. The line's own amount, 50.00, stays,
    // the fee that repeats it is emptied, and the opposite amount goes from 12.00 to 0.
    dlg.FormatRecord(&row);
    EXPECT_EQ(row.GetChildValue("receipt_pay"), "");
    EXPECT_EQ(row.GetChildValue("increase_fee"), "0");
    EXPECT_EQ(row.GetChildValue("decrease_fee"), "50.00");
    EXPECT_EQ(row.FindChild("card"), nullptr); // a missing fee is not added
}

TEST_F(TruckStatementDlgTest, TotalsCountEveryValidLineOfTheRecordListToTheCent)
{
    auto& dlg = OpenEditor(nullptr);
    struct Fees {
        const char* receipt;
        const char* monthly;
        const char* owed;
        const char* done;
        const char* invalid;
        const char* closed;
    };
    const Fees lines[] = {
        {"100.005", "0", "0", "10.00", "0", "1"}, // hidden by 未结 below, counted all the same
        {"0", "250.10", "15.50", "0", "0", "0"},
        {"999.99", "999.99", "0", "0", "1", "0"}, // invalid: counts nowhere
        {"-20.00", "0", "0", "0", "0", "0"},
    };
    for (const Fees& fees : lines) {
        auto* line = new CRZTable;
        line->SetValue("receipt_pay", fees.receipt);
        line->SetValue("monthly", fees.monthly);
        line->SetValue("owed", fees.owed);
        line->SetValue("v_receipt_pay", fees.done);
        line->SetValue("prepay", "500.00"); // never payable
        line->SetValue("collect", "70.00"); // never payable
        line->SetValue("oil_card", "300.00");
        line->SetValue("is_invalid", fees.invalid);
        line->SetValue("is_closed", fees.closed);
        dlg.AddItemRow(dlg.FindItem(dlg.m_itemTable), line);
    }
    // Hides the settled line. Three of the four records stay in the grid, the invalid one among
    // them, so the grid and the totals cover different lines.
    dlg.FilterItemsByClosed(dlg.FindItem("settlement_info")->FindItemSz("s_not"));
    EXPECT_EQ(Grid()->GetItemCount(), 3);
    dlg.ComputeTotals();
    // 100.005 rounds to 100.01, so the sum is 10001 + 25010 + 1550 - 2000 = 34561, or 345.61. The
    // receipt, monthly and owed fees make it up; oil_card is left out like prepay and collect.
    EXPECT_EQ(Cents(Header("payable")), 10001 + 25010 + 1550 - 2000);
    EXPECT_EQ(Cents(Header("v_payable")), 1000);
    EXPECT_EQ(Cents(Header("receivable")), 0);
    EXPECT_EQ(Cents(Header("v_receivable")), 0);
    // What is still open: payable less the amount already settled, 34561 - 1000 = 33561.
    EXPECT_EQ(Cents(dlg.FindItem("c_v_payable")->GetValue().str()), 10001 + 25010 + 1550 - 2000 - 1000);
}

TEST_F(TruckStatementDlgTest, TotalsThatDoNotFitLeaveTheHeaderAsItWasAndSaySo)
{
    auto& dlg = OpenEditor(nullptr);
    // A value the test can recognise, so that a header left alone differs from one cleared or set
    // to zero.
    dlg.SetItemValue(dlg.m_tableName, "payable", "12.00");
    // The first amount is 9223372036854775807 hundredths, the largest signed 64-bit number. Each
    // line fits by itself; adding the second line's 100 is what goes past the range.
    for (const char* monthly : {"92233720368547758.07", "1.00"}) {
        auto* line = new CRZTable;
        line->SetValue("monthly", monthly);
        dlg.AddItemRow(dlg.FindItem(dlg.m_itemTable), line);
    }
    std::vector<std::string> warnings;
    // One action for two calls: the second ComputeTotals must raise no window, and the list of
    // warnings must hold a single text.
    platform::test::PushModalAction([&](HWND box) {
        warnings.push_back(static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text.str());
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    dlg.ComputeTotals();
    dlg.ComputeTotals(); // said once
    platform::test::ClearModalScript();
    EXPECT_EQ(Header("payable"), "12.00");
    EXPECT_EQ(warnings, (std::vector<std::string>{kStatementTotalsOverflowText}));
}

TEST_F(TruckStatementDlgTest, DocumentsAddedToANewStatementAreTotalledAndToASavedOneSavedAtOnce)
{
    struct Case {
        const char* id;
        bool saves;
    };
    for (const Case& c : {Case{nullptr, false}, Case{"81001", true}}) {
        SCOPED_TRACE(c.saves);
        auto& dlg = OpenEditor(c.id);
        const size_t before = Lines();
        const size_t updates = fake.CallsTo("/api/updateRZTransportOrderStatement").size();
        // The keys to ask about are set here and the picker fills in the answers. 71101 is the
        // document of the first line of 81001, so it is known to the saved statement and unknown
        // to the new one.
        existingProbe = {{"71101", false}, {"71108", false}};
        PickDocuments(
            {{{"id", "71108"}, {"number", "YS261210808"}, {"receipt_pay", "720.00"}, {"owed", "80.00"}}});
        dlg.OnAdd(0, 1912);
        EXPECT_EQ(pickerArgs.mode, 1821);
        EXPECT_EQ(pickerArgs.GetField("customer_name"), dlg.GetItemValue(dlg.m_tableName, "carrier_name"));
        EXPECT_EQ(pickerArgs.GetField("department_id"), CString("12"));
        EXPECT_EQ(existingProbe["71101"], c.saves); // a document already on the statement is known
        EXPECT_FALSE(existingProbe["71108"]);
        ASSERT_EQ(Lines(), before + 1);
        // The document's id moves to transport_order_id and the line's own id stays empty; the
        // line has none until the service stores it.
        EXPECT_EQ(Line(before)->GetValue("transport_order_id"), CString("71108"));
        EXPECT_EQ(Line(before)->GetValue("id"), CString(""));
        if (c.saves) {
            ASSERT_TRUE(platform::test::PumpUntil(
                [&] { return fake.CallsTo("/api/updateRZTransportOrderStatement").size() > updates; },
                10000));
            const auto sent = Sent("/api/updateRZTransportOrderStatement");
            ASSERT_EQ(sent.size(), 1U);
            EXPECT_TRUE(Has(sent[0], "id=81001"));
        } else {
            // Settles first, so that a save sent by mistake has had time to arrive before its
            // absence is checked.
            Settle();
            EXPECT_EQ(fake.CallsTo("/api/updateRZTransportOrderStatement").size(), updates);
            EXPECT_EQ(fake.CallsTo("/api/insertRZTransportOrderStatement").size(), 0U);
            // 720.00 + 80.00 = 800.00, from the picked document's receipt and owed fees.
            EXPECT_EQ(Cents(Header("payable")), 80000);
        }
        platform::test::ClearModalScript();
        editor->DestroyWindow();
    }
}

TEST_F(TruckStatementDlgTest, SavingSendsEveryLineOfTheRecordListInItsOrderWhateverTheFilterShows)
{
    auto& dlg = OpenEditor("81001");
    // Only the settled lines shown: none.
    dlg.FilterItemsByClosed(dlg.FindItem("settlement_info")->FindItemSz("s_closed"));
    EXPECT_EQ(Grid()->GetItemCount(), 0);
    CAPPParamItem request;
    ASSERT_TRUE(dlg.BuildSaveRequest(request));
    const CAPPParamItem* header = request.FindChild("items")->FindChild("item");
    ASSERT_NE(header, nullptr);
    const CAPPParamItem* lines = header->FindChild("RZ_TRANSPORT_ORDER_STATEMENT_ITEM");
    ASSERT_NE(lines, nullptr);
    std::vector<std::string> sent;
    for (const auto& line : lines->children) {
        // Takes every field of the line in order, so a field too many fails the comparison as well
        // as one missing.
        std::string fields;
        for (const auto& field : line->children)
            fields += field->name + "=" + field->value + ";";
        sent.push_back(fields);
    }
    const auto stored = Book().Lines(kTruck, "81001");
    // iseq counts the lines from 1 by their place in the record list. The third is the adjustment
    // line, which goes out with an empty transport_order_id and not without the field.
    EXPECT_EQ(sent,
              (std::vector<std::string>{"id=" + stored[0].at("id") + ";transport_order_id=71101;iseq=1;",
                                        "id=" + stored[1].at("id") + ";transport_order_id=71102;iseq=2;",
                                        "id=" + stored[2].at("id") + ";transport_order_id=;iseq=3;"}));
    EXPECT_EQ(header->GetChildValue("carrier_name"), Book().Field(kTruck, "81001", "carrier_name"));
}

TEST_F(TruckStatementDlgTest, AStatementWithoutLinesIsSavedWithoutTheLineNode)
{
    auto& dlg = OpenEditor(nullptr);
    CAPPParamItem request;
    ASSERT_TRUE(dlg.BuildSaveRequest(request));
    EXPECT_EQ(request.FindChild("items")->FindChild("item")->FindChild("RZ_TRANSPORT_ORDER_STATEMENT_ITEM"),
              nullptr);
    const std::string warning = PressAndWait(1901);
    EXPECT_EQ(warning, "");
    ASSERT_EQ(Book().Inserted(), 1);
    // The new statement is shown as saved.
    EXPECT_TRUE(IsPositiveIntString(dlg.m_record.GetValue("id").str()));
    // The caption changes from the new statement's text to one with the number in brackets. Only
    // its start is compared, as the number is given on saving.
    EXPECT_EQ(dlg.GetCaptionText().Find("大车对账单【"), 0);
}

TEST_F(TruckStatementDlgTest, ASecondSaveWhileTheFirstIsOnItsWaySendsNothing)
{
    auto& dlg = OpenEditor(nullptr);
    // The service takes this one insert and never answers, which holds the save open for the rest
    // of the test.
    fake.FailPath("/api/insertRZTransportOrderStatement", FakeFault::Silent, 1);
    // SaveForm is called directly because PressAndWait waits for the save to end, which it will
    // not do here.
    dlg.SaveForm(0, 1901);
    EXPECT_TRUE(dlg.IsSaveInFlight());
    dlg.SaveForm(0, 1901);
    dlg.OnAdd(0, 1912);
    // The service keeps the first save unanswered: done is that one still open and no other.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/insertRZTransportOrderStatement").empty(); }, 10000));
    EXPECT_TRUE(WaitUntilDoneBut(1, client));
    EXPECT_EQ(fake.CallsTo("/api/insertRZTransportOrderStatement").size(), 1U);
    EXPECT_FALSE(dlg.FindItemById(kCmdSave)->window->IsWindowEnabled());
    fake.ClearFailures();
}

TEST_F(TruckStatementDlgTest, AnInsertWhoseReplyIsLostIsNeverSentAgain)
{
    auto& dlg = OpenEditor(nullptr);
    // The insert is booked and only the reply is lost, so the editor cannot tell whether the
    // statement exists. Sending it again could book a second one, which is why the editor marks
    // the insert as unknown and the next save sends nothing.
    fake.FailPath("/api/insertRZTransportOrderStatement", FakeFault::CutConnection, 1);
    const std::string warning = PressAndWait(1901);
    EXPECT_EQ(warning, kStatementInsertUnknownText);
    EXPECT_EQ(Book().Inserted(), 1); // the service booked it
    EXPECT_TRUE(dlg.IsInsertUnknown());
    dlg.SaveForm(0, 1901);
    Settle();
    EXPECT_EQ(fake.CallsTo("/api/insertRZTransportOrderStatement").size(), 1U);
    EXPECT_EQ(Book().Inserted(), 1);
}

TEST_F(TruckStatementDlgTest, AMalformedReplyToAnUpdateReadsTheStatementAgainFirst)
{
    auto& dlg = OpenEditor("81001");
    fake.FailPath("/api/updateRZTransportOrderStatement", FakeFault::Malformed, 1);
    const size_t reads = fake.CallsTo("/api/queryRZTransportOrderStatement").size();
    dlg.m_editModify = 1;
    (void)PressAndWait(1901);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryRZTransportOrderStatement").size() > reads; }, 10000));
    // An update has an id to ask by, so an unclear reply is settled by reading the statement
    // again; the unknown mark is for inserts, which have none.
    EXPECT_FALSE(dlg.IsInsertUnknown());
    EXPECT_EQ(fake.CallsTo("/api/updateRZTransportOrderStatement").size(), 1U);
}

TEST_F(TruckStatementDlgTest, TheServiceRefusesToChangeAVerifiedStatementAndTheFormKeepsItsValues)
{
    auto& dlg = OpenEditor("81002");
    dlg.m_editModify = 1;
    dlg.SetItemValue(dlg.m_tableName, "remark", "x");
    // 81002 is verified, and the service answers with its reason, shown in brackets. A refusal is
    // a definite answer: the typed remark stays in the form, the stored one stays empty and the
    // insert is not marked unknown.
    const std::string warning = PressAndWait(1901);
    EXPECT_EQ(warning, "【对账单已审核，不能修改！】");
    EXPECT_EQ(Header("remark"), "x");
    EXPECT_EQ(Book().Field(kTruck, "81002", "remark"), "");
    EXPECT_FALSE(dlg.IsInsertUnknown());
}

TEST_F(TruckStatementDlgTest, EventsReloadTheStatementOrItsHeaderButWaitForUnsavedInput)
{
    struct Case {
        const char* event;
        const char* id;
        bool modified;
        const char* queryType; // the header query sent, null for none
    };
    // An event for the open statement reads it without rz_query_type=all; one for a document on
    // its lines reads with it. 071102 matches the line's 71102 because the ids are compared as
    // numbers. 71199 is on no line and 81002 is another statement, so neither asks anything.
    const Case cases[] = {
        {"rz_transport_order_statement", "81001", false, ""},
        {"rz_transport_order", "071102", false, "all"}, // a line's document, by value
        {"rz_transport_order", "71199", false, nullptr},
        {"rz_transport_order_statement", "81002", false, nullptr},
        {"rz_transport_order_statement", "81001", true, nullptr},
        {"rz_transport_order", "71101", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " " + c.id);
        auto& dlg = OpenEditor("81001");
        if (c.modified)
            dlg.m_editModify = 1;
        const size_t before = fake.CallsTo("/api/queryRZTransportOrderStatement").size();
        CAPPParamItem row;
        row.AddChild("id", c.id);
        dlg.RefreshEventRow(c.event, &row);
        Settle();
        const auto calls = fake.CallsTo("/api/queryRZTransportOrderStatement");
        if (c.queryType == nullptr) {
            EXPECT_EQ(calls.size(), before);
        } else {
            ASSERT_EQ(calls.size(), before + 1);
            const auto sent = QueryParams("/api/queryRZTransportOrderStatement");
            EXPECT_EQ(Has(sent, "rz_query_type=all"), std::string(c.queryType) == "all");
            EXPECT_TRUE(Has(sent, "id=81001"));
        }
        // With unsaved input nothing is read, but the event is remembered as pending. Events that
        // do not concern the statement leave no such mark.
        EXPECT_EQ(dlg.IsRefreshPending(), c.modified);
        editor->DestroyWindow();
    }
}

TEST_F(TruckStatementDlgTest, EventsAboutDocumentsCostTheSameWhateverTheNumberOfLines)
{
    auto& dlg = OpenEditor("81001");
    CAPPParamItem row;
    row.AddChild("id", "71199");
    dlg.RefreshEventRow("rz_transport_order", &row);
    const long long visited = dlg.LinesVisited();
    EXPECT_EQ(visited, 3); // the lines are indexed once
    // The first document event walked the three lines to build the index. The later ones look ids
    // up in it, and 71101, which is found, costs no more visits than the two that are not.
    for (const char* id : {"71198", "71101", "71197"}) {
        row.SetChildValue("id", id);
        dlg.RefreshEventRow("rz_transport_order", &row);
    }
    EXPECT_EQ(dlg.LinesVisited(), visited);
}

TEST_F(TruckStatementDlgTest, AClosedEditorHearsNoMoreEvents)
{
    OpenEditor("81001");
    // Read while the window is there, since the editor is gone by the time the id is asked about.
    const UINT id = editor->GetDialogId();
    EXPECT_TRUE(bus.FindEvent("rz_transport_order")->HasSubscriber(id));
    editor->DestroyWindow();
    editor.reset();
    EXPECT_FALSE(bus.FindEvent("rz_transport_order")->HasSubscriber(id));
    EXPECT_FALSE(bus.FindEvent("rz_transport_order_statement")->HasSubscriber(id));
}

TEST_F(TruckStatementDlgTest, EnterOpensTheTransportOrderOfALineOnlyForASavedDocument)
{
    auto& dlg = OpenEditor("81001");
    std::vector<std::string> opened;
    // Records what would be opened and gives back no dialog. The creator holds a reference to the
    // local `opened`, so it must not be called after the test; TearDown replaces it under this
    // name.
    RegisterDialogCreator("CRZTMSTransportOrderDlg", [&opened](const DialogOpenArgs& args) {
        opened.push_back(args.GetField("id").str() + "@" + std::to_string(args.width));
        return std::unique_ptr<CMyDialog>();
    });
    CMyListCtrl* grid = Grid();
    for (int pos : {0, 2}) {
        grid->SetCurSel(pos);
        dlg.OnListActivate(29, dlg.FindItem(dlg.m_itemTable)->id);
    }
    // The increase line stands for no transport order.
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0].substr(0, 6), "71101@");
}

TEST_F(TruckStatementDlgTest, WithoutAWindowThePrintLayoutComesFromTheGridLayout)
{
    // No window is created, so there is no grid to take columns from and the layout falls back to
    // the defined ones.
    CRZFinanceTransportOrderStatementDlg designer;
    // The name holds <, > and & on purpose: it has to come out unchanged as the title's text here
    // and escaped in the stored xml below.
    session->departmentTitle = Utf8(u8"顺远物流<杭州>&分公司");
    for (const int landscape : {1, 0}) {
        SCOPED_TRACE(landscape);
        std::unique_ptr<CControlItem> root(designer.BuildPrintLayout("transport_order_statement", landscape));
        ASSERT_NE(root, nullptr);
        const int W = landscape ? 2800 : 2100;
        EXPECT_EQ(root->value_rc, CRect(0, 0, W, landscape ? 2100 : 2800));
        EXPECT_EQ(root->FindItemSz("title")->displayname, CString("顺远物流<杭州>&分公司大车【对账单】"));
        for (const char* name :
             {"start_date", "stop_date", "amount", "carrier_name", "carrier_phone", "number"})
            EXPECT_NE(root->FindItemSz(name), nullptr) << name;
        // The heading row ends at the right margin, every box clear of the next.
        EXPECT_EQ(root->FindItemSz("number")->value_rc.right, W - 100);
        EXPECT_EQ(StatementHeadingFaults(*root, {"start_date", "stop_date", "amount", "carrier_name",
                                                 "carrier_phone", "number"}),
                  std::vector<std::string>{});
        const CControlItem* list = root->FindItemSz("RZ_TRANSPORT_ORDER_STATEMENT_ITEM");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->displayname, CString("货物列表"));
        // Each column the grid layout defines, once; card and collection_fee it does not.
        EXPECT_EQ(list->GetChildCount(), 23);
        EXPECT_EQ(list->FindItemSz("card"), nullptr);
        EXPECT_EQ(list->GetChild(0)->name, CString("dispatch_time"));
        EXPECT_EQ(list->GetChild(0)->name_rc.bottom, 26);
        // The columns fill the width in both orientations: the last one ends at 2600 in landscape
        // and at 1900 in portrait.
        EXPECT_EQ(list->GetChild(list->GetChildCount() - 1)->name_rc.right, W - 200);
        const CControlItem* bar = root->FindItemSz("bottom_bar");
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->FindItemSz("op_name")->value, session->employeeName);
        EXPECT_NE(bar->FindItemSz("customer_sign"), nullptr);
    }
    // A title that holds markup stays text in the stored template.
    std::unique_ptr<CControlItem> root(designer.BuildPrintLayout("transport_order_statement", 1));
    const CString xml = root->WriteXml();
    CXMLDocument document;
    ASSERT_GE(document.Parse(xml.str().c_str(), static_cast<int>(xml.GetLength())), 1);
    EXPECT_NE(xml.Find("&lt;"), -1);
    EXPECT_NE(xml.Find("&amp;"), -1);
    EXPECT_EQ(xml.Find("<杭州>"), -1);
}

TEST_F(TruckStatementDlgTest, ThePrintShowsThePeriodAndPayableAndDrawsThroughThePrintEngine)
{
    auto& dlg = OpenEditor("81001");
    // Puts the period and the payable into the record as start_date, stop_date and amount, the
    // names of the heading boxes in the layout, so it has to run before the page is drawn.
    dlg.SupplyPrintValues();
    EXPECT_EQ(dlg.m_record.GetValue("start_date"), CString("2026-12-01"));
    EXPECT_EQ(dlg.m_record.GetValue("stop_date"), CString("2026-12-31"));
    EXPECT_EQ(dlg.m_record.GetValue("amount").str(), Book().Field(kTruck, "81001", "payable"));
    std::unique_ptr<CControlItem> root(dlg.BuildPrintLayout("transport_order_statement", 1));
    // With a grid the printed list follows its columns.
    EXPECT_EQ(root->FindItemSz("RZ_TRANSPORT_ORDER_STATEMENT_ITEM")->GetChildCount(),
              dlg.FindItem(dlg.m_itemTable)->GetChildCount());
    const int width = 1123;
    const int height = 794;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, width, height);
    CBitmap* old = dc.SelectObject(&bitmap);
    // White all over first, because the checks below count pixels that differ from white.
    dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
    (void)dlg.PrintTemplatePage(&dc, "transport_order_statement", 0, 0, 0, root.get(), 0, 0, 1, nullptr,
                                nullptr, 1, 1);
    const platform::test::Snapshot shot = platform::test::RenderDC(dc.GetSafeHdc());
    if (const char* keep = std::getenv("TAVO_KEEP_STATEMENT_PRINT_PNG"))
        (void)shot.SavePng((std::string(keep) + "-truck.png").c_str());
    // Title band, heading row, the list and the signature line under it all carry ink.
    EXPECT_GT(shot.CountDifferent(CRect(40, 15, width - 40, 70), RGB(255, 255, 255)), 200);
    EXPECT_GT(shot.CountDifferent(CRect(30, 72, width - 40, 98), RGB(255, 255, 255)), 200);
    EXPECT_GT(shot.CountDifferent(CRect(40, 100, width - 40, 185), RGB(255, 255, 255)), 1000);
    EXPECT_GT(shot.CountDifferent(CRect(40, 188, 400, 210), RGB(255, 255, 255)), 100);
    // The old bitmap goes back before the end of the scope: `bitmap` is destroyed before `dc`, and
    // GDI does not delete a bitmap that is still selected.
    dc.SelectObject(old);
}

// 删除 on a saved line, then 作废 of the statement, each after its question: the service drops
// the line and keeps the statement as invalid.
TEST_F(TruckStatementDlgTest, ASavedLineIsDeletedAndTheStatementInvalidatedAtTheService)
{
    auto& dlg = OpenEditor("81001");
    const size_t before = Book().Lines(kTruck, "81001").size();
    ASSERT_GT(before, 1U);
    Grid()->SetCurSel(0);
    platform::test::ProcessEvents();
    // Answers one question. Each command below asks its own, so this is called before each of
    // them, ahead of the SendMessage that opens the box.
    const auto answerYes = [] {
        platform::test::PushModalAction(
            [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
    };
    answerYes();
    dlg.SendMessage(WM_COMMAND, 1903, 0);
    EXPECT_TRUE(
        platform::test::PumpUntil([&] { return Book().Lines(kTruck, "81001").size() == before - 1; }, 20000));
    platform::test::ClearModalScript();
    // Lets the editor finish with the deletion's reply before the next command is sent.
    Settle();
    answerYes();
    dlg.SendMessage(WM_COMMAND, 1937, 0);
    EXPECT_TRUE(
        platform::test::PumpUntil([&] { return Book().Field(kTruck, "81001", "is_invalid") == "1"; }, 15000));
    platform::test::ClearModalScript();
}

} // namespace
