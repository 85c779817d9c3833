// The supplier statement editor against the fake service: a new statement's supplier lookup, a
// saved statement's lines, exact totals over the record list, the tax on the payable, expenses
// added through a recording picker, a removed unsaved line, the save tree, a second 保存 while
// the first is out, lost and malformed replies, events by name, a refused write and the print
// layout's title and element names.

#include "tests/Tavo/finance/transport/TransportStatementHarness.h"

#include "Tavo/finance/partners/RZFinanceSupplierStatementDlg.h"
#include "Tavo/finance/statements/StatementTotals.h"
#include "src/numbers/FixedPoint.h"
#include "tests/support/StoreStatements.h"

namespace
{

// Each test opens the editor through the fixture, with a saved statement's id or with null for a
// new one, and drives it by direct calls, window messages or presses. `Header` and `Line` read
// what the editor holds, while `Partners()` reads the rows stored by the fake service, so a test
// can tell what is shown from what was saved. Requests are answered while messages are pumped, so
// call counts are taken before an action and compared after a wait. Tests that open an editor on
// each pass of a loop destroy its window at the end of the pass.
constexpr const char* kSupplier = "RZ_SUPPLIER_STATEMENT";

class SupplierStatementDlgTest : public TransportStatementTest<CRZFinanceSupplierStatementDlg>
{
  protected:
    void SetUp() override
    {
        // The base set-up runs first, and the rights are granted before a test body opens its
        // editor.
        TransportStatementTest::SetUp();
        for (const char* right :
             {"rz_supplier_statement_new", "rz_supplier_statement_update", "rz_supplier_statement_invalid"})
            busEnvironment.Grant(right);
    }
    // Amounts are compared as whole cents, so a difference in how the text is written doesn't
    // matter: "250.10" becomes 25010.
    static long long Cents(const std::string& text) { return ParseFixedPoint(text, 2); }
    StoreStatements Partners() { return fake.Statements(); }
    CRZTable* AddLine(std::initializer_list<std::pair<const char*, const char*>> fields)
    {
        // The line goes straight into the item list, past the picker and the service, and isn't
        // deleted here. Fields left out are not set at all, which lets a test add a line without
        // `v_r_total_fee`. Tests call `ComputeTotals` themselves after adding.
        auto* line = new CRZTable;
        for (const auto& [name, value] : fields)
            line->SetValue(name, value);
        editor->AddItemRow(editor->FindItem(editor->m_itemTable), line);
        return line;
    }
};

TEST_F(SupplierStatementDlgTest, ANewStatementOpensWaitingForThisMonthAndAsksForItsSuppliers)
{
    auto& dlg = OpenEditor(nullptr);
    EXPECT_EQ(dlg.GetCaptionText(), CString("新建供应商对账单"));
    EXPECT_EQ(Header("statement_state"), "waiting");
    const std::string first = Header("statement_start_date");
    // The characters from index 8 of a yyyy-mm-dd date are the day, so this pins the first of the
    // month without naming the month.
    EXPECT_EQ(first.substr(8), "01");
    EXPECT_EQ(Header("pay_limit_date"), GetTodayString());
    // The period is checked against the header's own dates, so the lookup must ask for just what
    // the form shows. Its department parameter holds two values joined by a bar, whereas the line
    // query of saved statement 83001 below sends 12 alone.
    EXPECT_EQ(QueryParams("/api/queryRZSupplier"),
              (std::vector<std::string>{"rz_start_date=" + first, "rz_stop_date=" + Header("statement_date"),
                                        "department_id=12|9"}));
    EXPECT_EQ(fake.CallsTo("/api/queryRZSupplier").back().json.find(R"("rows":"200")") != std::string::npos,
              true);
    // A new statement loads no lines.
    EXPECT_TRUE(fake.CallsTo("/api/querySupplierStatementItem").empty());
}

TEST_F(SupplierStatementDlgTest, ASavedStatementLoadsItsExpensesAndShowsTheStoredTotals)
{
    auto& dlg = OpenEditor("83001");
    EXPECT_EQ(dlg.GetCaptionText(), CString("供应商对账单【GY26121001】"));
    // The lines are asked for by the statement's id and not by a period or supplier.
    EXPECT_EQ(
        QueryParams("/api/querySupplierStatementItem"),
        (std::vector<std::string>{"rz_query_type=order", "department_id=12", "supplier_statement_id=83001"}));
    ASSERT_EQ(Lines(), 2U);
    EXPECT_EQ(Line(0)->GetValue("order_expense_id"), CString("64101"));
    // The expected amount is read from the service's stored row, so the sample amounts can change
    // without touching this check.
    EXPECT_EQ(Header("payable"), Partners().Field(kSupplier, "83001", "payable"));
    // The header of a saved statement is read-only until 修改.
    EXPECT_FALSE(dlg.FindItemIn(dlg.m_tableName, "statement_start_date")->window->IsWindowEnabled());
}

TEST_F(SupplierStatementDlgTest, TotalsCountEveryValidLineOfTheRecordListToTheCent)
{
    auto& dlg = OpenEditor(nullptr);
    // 100.005 lies halfway between two cents and must round up, giving 10001.
    AddLine({{"r_total_fee", "100.005"}, {"v_r_total_fee", "10.00"}, {"is_closed", "1"}}); // hidden below
    AddLine({{"r_total_fee", "250.10"}, {"v_r_total_fee", "0"}});
    AddLine({{"r_total_fee", "999.99"}, {"v_r_total_fee", "999.99"}, {"is_invalid", "1"}}); // counts nowhere
    AddLine({{"r_total_fee", "-20.00"}});
    // An empty fee adds nothing to the payable, yet the 400.00 written off on the same line still
    // counts.
    AddLine({{"r_total_fee", ""}, {"v_r_total_fee", "400.00"}}); // more written off than owed
    // The filter runs before the totals on purpose: it takes the closed line out of the grid,
    // leaving 4 of 5 rows, and the sums must still include it. A total taken from the visible rows
    // would miss its 100.01.
    dlg.FilterItemsByClosed(dlg.FindItem("settlement_info")->FindItemSz("s_not"));
    EXPECT_EQ(Grid()->GetItemCount(), 4);
    dlg.ComputeTotals();
    EXPECT_EQ(Cents(Header("payable")), 10001 + 25010 - 2000);
    EXPECT_EQ(Cents(Header("v_payable")), 1000 + 40000);
    // The open amount may go below zero: 33011 owed less 41000 written off is -7989 cents.
    EXPECT_EQ(Cents(dlg.FindItem("c_v_payable")->GetValue().str()), 10001 + 25010 - 2000 - 41000);
}

TEST_F(SupplierStatementDlgTest, TotalsThatDoNotFitLeaveTheHeaderAsItWasAndSaySo)
{
    auto& dlg = OpenEditor(nullptr);
    // A known amount is put in first, so that a partial sum or an emptied field would show up as a
    // change.
    dlg.SetItemValue(dlg.m_tableName, "payable", "12.00");
    // In cents this is 9223372036854775807, the largest signed 64-bit value, so the line fits by
    // itself and the 100 cents of the next one overflow the sum.
    AddLine({{"r_total_fee", "92233720368547758.07"}});
    AddLine({{"r_total_fee", "1.00"}});
    std::vector<std::string> warnings;
    // The action must be queued before `ComputeTotals`, because the warning is a modal box that
    // opens inside that call. It notes the text and closes the box; with no box the list would
    // stay empty and the last check would fail.
    platform::test::PushModalAction([&](HWND box) {
        warnings.push_back(static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text.str());
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    dlg.ComputeTotals();
    platform::test::ClearModalScript();
    EXPECT_EQ(Header("payable"), "12.00");
    EXPECT_EQ(warnings, (std::vector<std::string>{kStatementTotalsOverflowText}));
}

TEST_F(SupplierStatementDlgTest, TheTaxFollowsThePayableAtItsRate)
{
    struct Case {
        const char* rate;
        const char* value;
        const char* taxes;
    };
    // The order matters: the empty rates come after 6, so the amounts left from that pass must be
    // cleared, and 13 comes last to show that they are filled again. With 100.00 payable, 6 gives
    // a tax of 6.00 and a taxed value of 106.00.
    const Case cases[] = {{"6", "106.00", "6.00"}, {"0", "", ""}, {"", "", ""}, {"13", "113.00", "13.00"}};
    auto& dlg = OpenEditor(nullptr);
    AddLine({{"r_total_fee", "100.00"}});
    // The rate as the item holds it: the combo has no rates to choose from here.
    CControlItem* rate = dlg.FindItemIn(dlg.m_tableName, "tax_rate");
    // With the window taken off, the rate assigned to `value` in the loop is what the item has to
    // offer. The pointer is kept so it can be put back afterwards.
    CWnd* const combo = rate->window;
    rate->window = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        rate->value = c.rate;
        dlg.ComputeTotals();
        EXPECT_EQ(Cents(Header("payable")), 10000);
        // Emptied without a rate; else the amounts to the cent.
        EXPECT_EQ(Header("tax_value").empty(), *c.value == '\0');
        EXPECT_EQ(Cents(Header("tax_value")), Cents(c.value));
        EXPECT_EQ(Cents(Header("taxes")), Cents(c.taxes));
    }
    // The item gets its window back before the editor is torn down.
    rate->window = combo;
}

TEST_F(SupplierStatementDlgTest, ExpensesAddedToANewStatementAreTotalledAndToASavedOneSavedAtOnce)
{
    struct Case {
        const char* id;
        bool saves;
    };
    // The same pick is made twice: on a new statement, where it must stay local, and on a saved
    // one, where it must be sent without pressing save.
    for (const Case& c : {Case{nullptr, false}, Case{"83001", true}}) {
        SCOPED_TRACE(c.saves);
        auto& dlg = OpenEditor(c.id);
        // A new statement has no supplier yet, and the picker is expected to receive one. The
        // saved statement brings its own.
        if (c.id == nullptr)
            dlg.SetItemValue(dlg.m_tableName, "supplier_name", Utf8(u8"浙江通途运输有限公司").c_str());
        const size_t before = Lines();
        const size_t updates = fake.CallsTo("/api/updateSupplierStatement").size();
        // Both answers start as false, so a true found after `OnAdd` was written during the call.
        existingProbe = {{"64101", false}, {"64107", false}};
        // The pick is set up before `OnAdd`, which runs the picker and takes its result within the
        // call.
        PickDocuments({{{"id", "64107"}, {"number", "DD261230707"}, {"r_total_fee", "450.00"}}});
        dlg.OnAdd(0, 1912);
        EXPECT_EQ(pickerArgs.mode, 1827);
        // The supplier's name travels to the picker under the field `customer_name`.
        EXPECT_EQ(pickerArgs.GetField("customer_name"), dlg.GetItemValue(dlg.m_tableName, "supplier_name"));
        EXPECT_FALSE(pickerArgs.GetField("customer_name").IsEmpty());
        EXPECT_EQ(existingProbe["64101"], c.saves); // an expense already on the statement is known
        EXPECT_FALSE(existingProbe["64107"]);
        ASSERT_EQ(Lines(), before + 1);
        // The picked document's `id` becomes the line's `order_expense_id`. The line's own `id`
        // stays empty, which marks it as not saved yet.
        EXPECT_EQ(Line(before)->GetValue("order_expense_id"), CString("64107"));
        EXPECT_EQ(Line(before)->GetValue("id"), CString(""));
        if (c.saves) {
            ASSERT_TRUE(platform::test::PumpUntil(
                [&] { return fake.CallsTo("/api/updateSupplierStatement").size() > updates; }, 10000));
            Settle();
            // The saved list is the statement's full set: the two it had and the new one.
            const auto stored = Partners().Lines(kSupplier, "83001");
            ASSERT_EQ(stored.size(), 3U);
            EXPECT_EQ(stored[2].at("order_expense_id"), "64107");
            // The new line is numbered after the two stored ones, so it gets 3.
            EXPECT_EQ(stored[2].at("iseq"), "3");
        } else {
            Settle();
            EXPECT_EQ(fake.CallsTo("/api/updateSupplierStatement").size(), updates);
            EXPECT_TRUE(fake.CallsTo("/api/insertSupplierStatement").empty());
            // The total follows the pick at once, without a call to `ComputeTotals` here: 450.00
            // is 45000 cents.
            EXPECT_EQ(Cents(Header("payable")), 45000);
        }
        platform::test::ClearModalScript();
        editor->DestroyWindow();
    }
}

TEST_F(SupplierStatementDlgTest, RemovingALineNeverSavedRetotalsAndCountsAsAChange)
{
    auto& dlg = OpenEditor(nullptr);
    AddLine({{"r_total_fee", "300.00"}, {"number", "DD1"}});
    AddLine({{"r_total_fee", "45.50"}, {"number", "DD2"}});
    dlg.ComputeTotals();
    CControlItem* list = dlg.FindItem(dlg.m_itemTable);
    // Adding lines may itself count as a change, so the mark is reset first; a count above zero
    // afterwards comes from the removal.
    list->SetModified(FALSE);
    // Calls to all paths are counted, so a delete, a save or a reload would each be noticed.
    const size_t calls = fake.Calls().size();
    // Row 0 is the 300.00 line, so 45.50 must be left, which is 4550 cents.
    Grid()->SetCurSel(0);
    dlg.DeleteRecord(0, 1903);
    Settle();
    ASSERT_EQ(Lines(), 1U);
    EXPECT_EQ(Cents(Header("payable")), 4550);
    EXPECT_GT(list->modified_count, 0);
    // Asked nothing, sent nothing.
    EXPECT_EQ(fake.Calls().size(), calls);
}

TEST_F(SupplierStatementDlgTest, AStatementWithoutLinesIsInsertedWithoutTheLineNode)
{
    auto& dlg = OpenEditor(nullptr);
    CAPPParamItem request;
    ASSERT_TRUE(dlg.BuildSaveRequest(request));
    // The parent nodes are still expected to exist; only the line node is left out, rather than
    // sent empty.
    EXPECT_EQ(request.FindChild("items")->FindChild("item")->FindChild("RZ_SUPPLIER_STATEMENT_ITEM"),
              nullptr);
    // `PressAndWait` gives back the message shown, so an empty text means the save went through
    // without one.
    EXPECT_EQ(PressAndWait(1901), "");
    ASSERT_EQ(Partners().Inserted(), 1);
    EXPECT_TRUE(IsPositiveIntString(dlg.m_record.GetValue("id").str()));
    // Only the start of the caption is checked, because the rest of the number is issued by the
    // service on insert.
    EXPECT_EQ(dlg.GetCaptionText().Find("供应商对账单【GY2612"), 0);
}

TEST_F(SupplierStatementDlgTest, AnInsertWhoseReplyIsLostIsNeverSentAgain)
{
    auto& dlg = OpenEditor(nullptr);
    // The row is stored but the reply is cut off, so the editor can't tell whether the insert took
    // place. Sending it again could create a second statement.
    fake.FailPath("/api/insertSupplierStatement", FakeFault::CutConnection, 1);
    EXPECT_EQ(PressAndWait(1901), kStatementInsertUnknownText);
    EXPECT_EQ(Partners().Inserted(), 1); // the service booked it
    // Both ways that could lead to another insert are tried: saving again and adding a line.
    dlg.SaveForm(0, 1901);
    dlg.OnAdd(0, 1912);
    // The service keeps the first save unanswered: done is that one still open and no other.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/insertSupplierStatement").empty(); }, 10000));
    EXPECT_TRUE(WaitUntilDoneBut(1, client));
    EXPECT_EQ(fake.CallsTo("/api/insertSupplierStatement").size(), 1U);
}

TEST_F(SupplierStatementDlgTest, ASecondSaveWhileTheFirstIsOnItsWaySendsNothing)
{
    auto& dlg = OpenEditor(nullptr);
    // The service takes the request but doesn't answer, which keeps the first save open for as
    // long as the test needs.
    fake.FailPath("/api/insertSupplierStatement", FakeFault::Silent, 1);
    dlg.SaveForm(0, 1901);
    EXPECT_TRUE(dlg.IsSaveInFlight());
    dlg.SaveForm(0, 1901);
    dlg.OnAdd(0, 1912);
    // The service keeps the first save unanswered: done is that one still open and no other.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/insertSupplierStatement").empty(); }, 10000));
    EXPECT_TRUE(WaitUntilDoneBut(1, client));
    EXPECT_EQ(fake.CallsTo("/api/insertSupplierStatement").size(), 1U);
    // The save button stays disabled while the reply is outstanding, besides the check inside
    // `SaveForm`.
    EXPECT_FALSE(dlg.FindItemById(kCmdSave)->window->IsWindowEnabled());
    fake.ClearFailures();
}

TEST_F(SupplierStatementDlgTest, AMalformedReplyToAnUpdateReadsTheStatementAgainAndSendsNothingMore)
{
    auto& dlg = OpenEditor("83001");
    fake.FailPath("/api/updateSupplierStatement", FakeFault::Malformed, 1);
    const size_t reads = fake.CallsTo("/api/querySupplierStatement").size();
    // The flag is set directly, which puts the saved statement into editing without pressing 修改.
    dlg.m_editModify = 1;
    dlg.SetItemValue(dlg.m_tableName, "remark", "x");
    (void)PressAndWait(1901);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/querySupplierStatement").size() > reads; }, 10000));
    Settle();
    // An update with an unclear outcome is settled by reading the statement again, since its id is
    // known. The state that blocks further saves belongs to inserts and must not be set here.
    EXPECT_FALSE(dlg.IsInsertUnknown());
    EXPECT_FALSE(dlg.IsSaveInFlight());
    EXPECT_EQ(fake.CallsTo("/api/updateSupplierStatement").size(), 1U);
}

TEST_F(SupplierStatementDlgTest, TheServiceRefusesToChangeAVerifiedStatementAndTheFormKeepsItsValues)
{
    auto& dlg = OpenEditor("83002");
    // Editing is forced on so that the request really reaches the service and its own refusal is
    // tested, not the form's disabled buttons.
    dlg.m_editModify = 1;
    dlg.SetItemValue(dlg.m_tableName, "remark", "x");
    EXPECT_EQ(PressAndWait(1901), "【对账单已审核，不能修改！】");
    // The typed remark stays in the form after the refusal, while the stored row is unchanged.
    EXPECT_EQ(Header("remark"), "x");
    EXPECT_NE(Partners().Field(kSupplier, "83002", "remark"), "x");
}

TEST_F(SupplierStatementDlgTest, ItsOneEventReloadsTheStatementOrTheStatementOfALine)
{
    struct Case {
        const char* event;
        const char* id;
        const char* queryType; // the header query sent, null for none
    };
    // An empty query type means that the header is read without `rz_query_type=all`. "064102" has
    // to match the line with expense 64102, so ids are compared as numbers and not as text.
    const Case cases[] = {
        {"rz_supplier_statement", "83001", ""},
        {"rz_supplier_statement", "064102", "all"}, // a line's expense, by value
        {"rz_supplier_statement", "64199", nullptr},
        {"rz_order_expense", "64101", nullptr}, // not its event
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " " + c.id);
        auto& dlg = OpenEditor("83001");
        const size_t before = fake.CallsTo("/api/querySupplierStatement").size();
        CAPPParamItem row;
        row.AddChild("id", c.id);
        dlg.RefreshEventRow(c.event, &row);
        Settle();
        const auto calls = fake.CallsTo("/api/querySupplierStatement");
        if (c.queryType == nullptr) {
            EXPECT_EQ(calls.size(), before);
        } else {
            ASSERT_EQ(calls.size(), before + 1);
            const auto sent = QueryParams("/api/querySupplierStatement");
            EXPECT_EQ(Has(sent, "rz_query_type=all"), std::string(c.queryType) == "all");
            // Whichever id the event carried, the statement asked for is the open one.
            EXPECT_TRUE(Has(sent, "id=83001"));
        }
        editor->DestroyWindow();
    }
}

TEST_F(SupplierStatementDlgTest, ThePrintedTitleIsTheSuppliersWhenTheBoxIsTicked)
{
    session->departmentTitle = Utf8(u8"顺远物流杭州分公司");
    auto& dlg = OpenEditor("83001");
    struct Case {
        const char* ticked;
        std::string title;
    };
    const Case cases[] = {{"0", "顺远物流杭州分公司供应商【对账单】"},
                          {"1", "浙江通途运输有限公司供应商【对账单】"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticked);
        dlg.FindItem("title_use_custom")->SetValue(c.ticked);
        // The caller owns the returned tree. The second argument asks for the page across, 2800
        // wide and 2100 high.
        std::unique_ptr<CControlItem> root(dlg.BuildPrintLayout("supplier_statement", 1));
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->value_rc, CRect(0, 0, 2800, 2100));
        EXPECT_EQ(root->FindItemSz("title")->displayname, CString(c.title.c_str()));
        for (const char* name : {"statement_start_date", "statement_date", "payable", "supplier_name",
                                 "supplier_phone", "number", "FINANCE_STATEMENT_SUPPLIER_LIST", "bottom_bar"})
            EXPECT_NE(root->FindItemSz(name), nullptr) << name;
        // The number ends at the right margin, not beyond the page.
        EXPECT_EQ(root->FindItemSz("number")->value_rc.right, 2700);
        EXPECT_NE(root->FindItemSz("bottom_bar")->FindItemSz("supplier_sign"), nullptr);
    }
}

TEST_F(SupplierStatementDlgTest, AnInvalidatedStatementIsReadAgainAndTakesNoMoreLines)
{
    auto& dlg = OpenEditor("83001");
    const size_t reads = fake.CallsTo("/api/querySupplierStatement").size();
    // The answer to the confirmation is queued first, because `SendMessage` returns only after the
    // command, with its modal box, has been handled.
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
    dlg.SendMessage(WM_COMMAND, 1937, 0);
    platform::test::ClearModalScript();
    // Both conditions are needed: the call count rises when the request arrives, before the reply
    // has been put into `m_record`.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            return fake.CallsTo("/api/querySupplierStatement").size() > reads &&
                   dlg.m_record.GetValue("is_invalid") == "1";
        },
        20000));
    Settle();
    EXPECT_EQ(Partners().Field(kSupplier, "83001", "is_invalid"), "1");
    EXPECT_FALSE(dlg.FindItemById(kCmdModify)->window->IsWindowEnabled());
}

TEST_F(SupplierStatementDlgTest, ASavedLineIsDeletedOnTheServiceOnlyAfterAYes)
{
    // Both passes share one fake service, so the refusal has to come first: it expects both lines
    // still stored, and the pass with the yes leaves one.
    for (const int answer : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(answer);
        auto& dlg = OpenEditor("83001");
        const size_t deletes = fake.CallsTo("/api/deleteSupplierStatementItem").size();
        Grid()->SetCurSel(0);
        platform::test::PushModalAction(
            [answer](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(answer); });
        dlg.DeleteRecord(0, 1903);
        platform::test::ClearModalScript();
        Settle();
        EXPECT_EQ(fake.CallsTo("/api/deleteSupplierStatementItem").size(),
                  deletes + (answer == IDOK ? 1 : 0));
        EXPECT_EQ(Partners().Lines(kSupplier, "83001").size(), answer == IDOK ? 1U : 2U);
        editor->DestroyWindow();
    }
}

} // namespace
