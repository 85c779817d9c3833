// The carrier statement editor against the fake service: the carrier lookup and the lines under
// the statement's branch, the totals of the payment split, the "back" of picked bills, the
// insert under one branch, the freight recalculation, events matched by their name and the
// print layout's element names.

#include "tests/Tavo/finance/transport/TransportStatementHarness.h"

#include "Tavo/finance/partners/PartnerStatementTypes.h"
#include "Tavo/finance/partners/RZFinanceTMSDispatchStatementDlg.h"
#include "src/numbers/FixedPoint.h"
#include "tests/support/StoreStatements.h"

namespace
{

// The key under which these tests ask the fake's statement store for the saved fields and lines of
// a carrier statement.
constexpr const char* kDispatch = "RZ_TMS_DISPATCH_STATEMENT";

// The base fixture owns the open editor. OpenNewUnder replaces it with an unsaved statement and
// OpenEditor with a stored one, so a test that opens several in turn destroys each window before
// it opens the next.
class DispatchStatementDlgTest : public TransportStatementTest<CRZFinanceTMSDispatchStatementDlg>
{
  protected:
    // The rights are in place before a test creates its editor, because the dialog decides on
    // creation which commands it gets.
    void SetUp() override
    {
        TransportStatementTest::SetUp();
        for (const char* right : {"rz_transfer_order_statement_new", "rz_transfer_order_statement_update",
                                  "rz_transfer_order_statement_invalid"})
            busEnvironment.Grant(right);
    }
    // Totals are compared as whole cents, so an expected value can be written as a plain integer
    // sum and neither binary rounding nor the number of printed decimals matters.
    static long long Cents(const std::string& text) { return ParseFixedPoint(text, 2); }
    StoreStatements Partners() { return fake.Statements(); }
    // Opens an unsaved statement under branch ids joined by "|". The new mark and the branches go
    // in before Create, since the carrier lookup sent while the dialog opens already carries them.
    // A failed Create is reported but doesn't stop the caller.
    CRZFinanceTMSDispatchStatementDlg& OpenNewUnder(const char* departments)
    {
        editor = std::make_unique<CRZFinanceTMSDispatchStatementDlg>();
        editor->SetDialogSize(1200, 700);
        editor->m_editNew = 1;
        editor->m_record.SetValue("department_id", departments);
        EXPECT_TRUE(editor->Create(CRZFinanceStatementDlg::kTemplate, nullptr));
        Settle();
        return *editor;
    }
};

TEST_F(DispatchStatementDlgTest, ANewStatementAsksForTheCarriersOfItsBranchesAndPeriod)
{
    auto& dlg = OpenNewUnder("12|9");
    EXPECT_EQ(dlg.GetCaptionText(), CString("新建承运商对账单"));
    EXPECT_EQ(Header("statement_state"), "waiting");
    // The period is compared with the header's own dates, so the test holds on whatever day it
    // runs.
    EXPECT_EQ(QueryParams("/api/v1/tms/dispatch/statement/carrier/query"),
              (std::vector<std::string>{"rz_start_date=" + Header("statement_start_date"),
                                        "rz_stop_date=" + Header("statement_date"), "department_id=12|9"}));
    EXPECT_NE(
        fake.CallsTo("/api/v1/tms/dispatch/statement/carrier/query").back().json.find(R"("rows":"500")"),
        std::string::npos);
    // An unsaved statement has no stored lines, so opening it must not ask for them.
    EXPECT_TRUE(fake.CallsTo("/api/v1/tms/dispatch/statement/item/query").empty());
}

TEST_F(DispatchStatementDlgTest, ANewStatementIsInsertedUnderOneBranchWhileThePickerSeesAll)
{
    // Branch 9 stands second in "12|9", so a dialog that took the first branch of the list instead
    // of the working one would send 12 and fail below.
    session->workingDepartmentId = "9";
    auto& dlg = OpenNewUnder("12|9");
    // The pick is prepared before OnAdd, because the picker opens and closes within that call and
    // the bill must be there when it does.
    PickDocuments({{{"id", "66103"}, {"number", "PC261240303"}, {"monthly", "765.50"}}});
    dlg.OnAdd(0, 1912);
    EXPECT_EQ(pickerArgs.mode, 272);
    // The picker still gets both branches. The narrowing to one belongs to the insert alone.
    EXPECT_EQ(pickerArgs.GetField("department_id"), CString("12|9"));
    platform::test::ClearModalScript();
    EXPECT_EQ(PressAndWait(1901), "");
    const auto sent = Sent("/api/v1/tms/dispatch/statement/insert");
    // Stops the test here when nothing was sent, since the next check reads the first request.
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_TRUE(Has(sent[0], "department_id=9")) << ::testing::PrintToString(sent[0]);
    ASSERT_EQ(Partners().Inserted(), 1);
    // The fake stores the new statement as 83901. Its line refers to the bill by dispatch_id, and
    // the numbering of lines starts at 1.
    const auto lines = Partners().Lines(kDispatch, "83901");
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].at("dispatch_id"), "66103");
    EXPECT_EQ(lines[0].at("iseq"), "1");
}

TEST_F(DispatchStatementDlgTest, ASavedStatementLoadsItsBillsUnderItsOwnBranch)
{
    auto& dlg = OpenEditor("84001");
    EXPECT_EQ(dlg.GetCaptionText(), CString("承运商对账单【CY26121005】"));
    // No branch is chosen in this test: the 12 in the query comes from the statement being opened.
    EXPECT_EQ(QueryParams("/api/v1/tms/dispatch/statement/item/query"),
              (std::vector<std::string>{"rz_query_type=d_order|fee|finance", "department_id=12",
                                        "dispatch_statement_id=84001"}));
    ASSERT_EQ(Lines(), 2U);
    // The expected totals are read from the store and not written out, so they follow the sample
    // data.
    EXPECT_EQ(Header("payable"), Partners().Field(kDispatch, "84001", "payable"));
    EXPECT_EQ(Header("receivable"), Partners().Field(kDispatch, "84001", "receivable"));
}

TEST_F(DispatchStatementDlgTest, TotalsSumThePaymentSplitOfEveryValidLine)
{
    // The lines are built by hand, without the picker or the service, so the sums depend on
    // nothing but the fields given here.
    auto& dlg = OpenNewUnder("12");
    const auto add = [&](std::initializer_list<std::pair<const char*, const char*>> fields) {
        auto* line = new CRZTable;
        for (const auto& [name, value] : fields)
            line->SetValue(name, value);
        dlg.AddItemRow(dlg.FindItem(dlg.m_itemTable), line);
    };
    // The amounts that make up the payable differ from one another, so a field left out or added
    // by mistake changes the sum. The 999.00 and 77.00 are there to show up if prepay or card
    // slips in. The 5.005 has to round up to 5.01, which is the 501 in the expected payable.
    add({{"increase_fee", "10.00"},
         {"monthly", "100.00"},
         {"collect", "20.00"},
         {"receipt_pay", "30.00"},
         {"owed", "5.005"},
         {"prepay", "999.00"},
         {"card", "77.00"},
         {"collection_fee", "3.00"},
         {"collect_freight", "40.00"},
         {"v_prepay", "50.00"},
         {"v_card", "7.00"},
         {"v_oil_card", "1.00"},
         {"v_monthly", "100.00"},
         {"v_increase_fee", "10.00"},
         {"v_collection_fee", "3.00"}});
    // An invalid line must stay out of all four totals, so neither its 888.88 nor its 9.99 appears
    // below.
    add({{"monthly", "888.88"}, {"v_monthly", "888.88"}, {"collect_freight", "9.99"}, {"is_invalid", "1"}});
    // A closed line still counts, and a negative amount lowers the sum: this one takes 15.00 off
    // the payable.
    add({{"receipt_pay", "-15.00"}, {"is_closed", "1"}});
    dlg.ComputeTotals();
    // The increase counts on both sides; prepay and card never in the payable, yet their
    // written-off parts in its written-off total.
    EXPECT_EQ(Cents(Header("payable")), 1000 + 10000 + 2000 + 3000 + 501 - 1500);
    // 50.00 + 7.00 + 1.00 + 100.00 + 10.00 gives 168.00 written off, against a payable of 150.01.
    EXPECT_EQ(Cents(Header("v_payable")), 5000 + 700 + 100 + 10000 + 1000);
    // 10.00 of increase, 3.00 of collection fee and 40.00 of collected freight give 53.00. The
    // first two have written-off parts, so 13.00 is expected in the next check.
    EXPECT_EQ(Cents(Header("receivable")), 1000 + 300 + 4000);
    EXPECT_EQ(Cents(Header("v_receivable")), 1000 + 300);
    // The balance is payable less written off, 150.01 - 168.00 = -17.99. It may fall below zero,
    // because written-off prepay counts on one side while prepay itself is missing from the other.
    EXPECT_EQ(Cents(dlg.FindItem("c_v_payable")->GetValue().str()), 15001 - 16800);
}

TEST_F(DispatchStatementDlgTest, APickedBillOwingMoreBackGetsItsBackElseKeepsItsOwn)
{
    // The back of a bill is the collected freight plus the collection fee less the receipt
    // payment. It replaces the bill's own value when it is above zero.
    struct Case {
        const char* collectFreight;
        const char* collection;
        const char* receipt;
        const char* own;
        const char* back;
    };
    // The first bill gives 900.00 + 20.00 - 640.00 = 280.00. The third gives 50.00 - 80.00 =
    // -30.00, which must not be written, so its back stays empty. The last checks that half a cent
    // rounds up to 0.01.
    const Case cases[] = {
        {"900.00", "20.00", "640.00", "", "280.00"},
        {"100.00", "0", "100.00", "12.00", "12.00"}, // nothing back: the bill keeps its own
        {"50.00", "0", "80.00", "", ""},
        {"0.005", "0", "0", "", "0.01"},
    };
    auto& dlg = OpenNewUnder("12");
    std::vector<std::map<std::string, std::string>> bills;
    int n = 0;
    // Each bill gets its own id, 67001 to 67004, and all four are picked in one go.
    for (const Case& c : cases)
        bills.push_back({{"id", std::to_string(67000 + ++n)},
                         {"collect_freight", c.collectFreight},
                         {"collection_fee", c.collection},
                         {"receipt_pay", c.receipt},
                         {"back", c.own}});
    PickDocuments(bills);
    dlg.OnAdd(0, 1912);
    platform::test::ClearModalScript();
    ASSERT_EQ(Lines(), std::size(cases));
    // The lines must stand in the order of the pick, since each is compared with the case at the
    // same index.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Line(i)->GetValue("back"), CString(cases[i].back)) << i;
}

TEST_F(DispatchStatementDlgTest, FreightIsRecalculatedOnlyForASavedStatementWithTheRightAndAYes)
{
    struct Case {
        const char* id;
        bool right;
        // The result with which the confirmation box is closed.
        int answer;
        bool sent;
    };
    // The right, once granted, stays for the cases after it.
    const Case cases[] = {{"84001", false, IDOK, false},
                          {"84001", true, IDOK, true},
                          {"84001", true, IDCANCEL, false},
                          {nullptr, true, IDOK, false}};
    bool granted = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.right) + " " + std::to_string(c.answer));
        if (c.right && !granted) {
            busEnvironment.Grant(kDispatchFreightCalcRight);
            granted = true;
        }
        // The right is granted before the editor opens, because the button is created with the
        // dialog or not at all. A new statement gets the button too, though its command sends
        // nothing.
        auto& dlg = c.id != nullptr ? OpenEditor(c.id) : OpenNewUnder("12");
        EXPECT_EQ(dlg.FindItemById(kCmdCalculateFees) != nullptr, c.right);
        // The fake keeps the calls of earlier cases, so each case compares with the count taken
        // just before its command.
        const size_t before = fake.CallsTo(kDispatchFreightCalcPath).size();
        // The answer is queued first, because SendMessage doesn't return until the box it opens
        // has been closed.
        platform::test::PushModalAction(
            [&](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(c.answer); });
        // The command is sent even where the button is missing, so the first case shows that the
        // handler itself also refuses without the right.
        dlg.SendMessage(WM_COMMAND, 1389, 0);
        Settle();
        // Drops an answer that no box used up, which would otherwise close a box of the next case.
        platform::test::ClearModalScript();
        EXPECT_EQ(fake.CallsTo(kDispatchFreightCalcPath).size(), before + (c.sent ? 1 : 0));
        if (c.sent) {
            EXPECT_EQ(Sent(kDispatchFreightCalcPath).back(), (std::vector<std::string>{"id=84001"}));
        }
        editor->DestroyWindow();
    }
}

TEST_F(DispatchStatementDlgTest, EventsAreMatchedByTheirName)
{
    struct Case {
        const char* event;
        const char* id;
        const char* queryType; // the header query sent, null for none
    };
    // A bill event reloads the header when one of the lines holds that bill, and a statement event
    // when the id is the statement's own. The crossed pairs use an id that fits the other kind, so
    // matching by id alone would fail.
    const Case cases[] = {
        {"rz_tms_dispatch", "66101", "all"},   // a line's bill
        {"rz_tms_dispatch", "84001", nullptr}, // a bill whose id is the statement's: no line has it
        {"rz_tms_dispatch", "66199", nullptr},
        {"rz_tms_dispatch_statement", "84001", ""},
        {"rz_tms_dispatch_statement", "66101", nullptr}, // a statement is not a bill
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " " + c.id);
        auto& dlg = OpenEditor("84001");
        // Counted after the editor has opened, so that a header query made by the opening isn't
        // taken for the event's.
        const size_t before = fake.CallsTo("/api/v1/tms/dispatch/statement/query").size();
        CAPPParamItem row;
        row.AddChild("id", c.id);
        dlg.RefreshEventRow(c.event, &row);
        Settle();
        const auto calls = fake.CallsTo("/api/v1/tms/dispatch/statement/query");
        if (c.queryType == nullptr) {
            EXPECT_EQ(calls.size(), before);
        } else {
            ASSERT_EQ(calls.size(), before + 1);
            // Both sides are booleans: "all" demands rz_query_type=all in the query, and the empty
            // string demands a query without it.
            EXPECT_EQ(Has(QueryParams("/api/v1/tms/dispatch/statement/query"), "rz_query_type=all"),
                      std::string(c.queryType) == "all");
        }
        editor->DestroyWindow();
    }
}

TEST_F(DispatchStatementDlgTest, ThePrintLayoutKeepsItsElementNames)
{
    // The layout is built from a dialog that is never created as a window.
    CRZFinanceTMSDispatchStatementDlg designer;
    // Set before the layout is built, because the title element starts with the department's
    // title.
    session->departmentTitle = Utf8(u8"顺远物流杭州分公司");
    std::unique_ptr<CControlItem> root(designer.BuildPrintLayout("tms_dispatch_statement", 1));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->FindItemSz("title")->displayname, CString("顺远物流杭州分公司承运商【对账单】"));
    // A missing name is reported without stopping the loop, so one run lists all that are gone.
    for (const char* name : {"start_date", "stop_date", "amount", "carrier_name", "carrier_phone", "number",
                             "FINANCE_STATEMENT_TMS_DISPATCH_LIST"})
        EXPECT_NE(root->FindItemSz(name), nullptr) << name;
    EXPECT_EQ(root->FindItemSz("amount")->displayname, CString("应收:"));
    const CControlItem* list = root->FindItemSz("FINANCE_STATEMENT_TMS_DISPATCH_LIST");
    EXPECT_EQ(list->GetChild(0)->name, CString("dispatch_time"));
    // The signature is looked up inside the bottom bar, so finding it elsewhere in the layout
    // wouldn't do.
    EXPECT_NE(root->FindItemSz("bottom_bar")->FindItemSz("carrier_sign"), nullptr);
}

} // namespace
