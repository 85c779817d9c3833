// The T-order customer statement editor against the fake service: the customer lookup, the
// lines under the working branch, the receivable with its adjustments to the cent, the
// adjustment of saved lines (unsaved lines and unreadable cells are refused), the save tree
// with each line's kind, the buttons of an invalid or verified statement, events by name and
// the print layout, also built without a window for the designer.

#include "tests/Tavo/finance/transport/TransportStatementHarness.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/finance/partners/PartnerStatementTypes.h"
#include "Tavo/finance/partners/RZFinanceTOrderStatementDlg.h"
#include "src/numbers/FixedPoint.h"
#include "tests/support/StoreStatements.h"

namespace
{

// Lines reach the editor from the fake service or through `AddLine`, and `ComputeTotals` counts
// them all once. After that, an edit or a removal changes the header totals by the one line
// concerned, which `LinesVisited` makes visible. Adjustments pass through three steps: command
// 1374 starts them, `Commit` enters cell values, and 1375 sends the changed lines. The print tests
// build element trees that the test owns, with or without an open editor.
constexpr const char* kTOrder = "RZ_T_ORDER_STATEMENT";

class TOrderStatementDlgTest : public TransportStatementTest<CRZFinanceTOrderStatementDlg>
{
  protected:
    void SetUp() override
    {
        TransportStatementTest::SetUp();
        // The right to adjust fees is granted besides the three statement rights, since the
        // adjustment commands are used here too.
        for (const char* right : {"t_order_statement_new", "t_order_statement_update",
                                  "t_order_statement_invalid", kTOrderFeeAdjustRight})
            busEnvironment.Grant(right);
    }
    static long long Cents(const std::string& text) { return ParseFixedPoint(text, 2); }
    StoreStatements Partners() { return fake.Statements(); }
    CRZTable* AddLine(std::initializer_list<std::pair<const char*, const char*>> fields)
    {
        // The row goes straight into the list, without a saved line's data unless the caller gives
        // it, so it stands for a line picked but not saved. Totals are not asked for here.
        auto* line = new CRZTable;
        for (const auto& [name, value] : fields)
            line->SetValue(name, value);
        editor->AddItemRow(editor->FindItem(editor->m_itemTable), line);
        return line;
    }
    // Types into a line's cell as the grid's cell editor commits it.
    void Commit(size_t row, const char* column, const char* text)
    {
        CMyListCtrl* grid = Grid();
        // The grid's text and change calls take a row id, which need not equal the position on
        // screen.
        const int rowId = grid->GetRowId(static_cast<int>(row));
        // The text must be in the cell before the change is reported, because the report carries
        // only the column index and the row id.
        grid->SetItemTextByName(rowId, column, text);
        ASSERT_NE(grid->FindColumnByName(column), nullptr) << column;
        editor->OnListRowChanged(static_cast<WPARAM>(editor->FindItem(editor->m_itemTable)->id),
                                 MakeGridCellParam(grid->FindColumnByName(column)->m_index, rowId));
    }
};

TEST_F(TOrderStatementDlgTest, ANewStatementAsksForTheCustomersOfItsTOrders)
{
    auto& dlg = OpenEditor(nullptr);
    EXPECT_EQ(dlg.GetCaptionText(), CString("新建客户对账单"));
    // Unlike the supplier lookup, this one names the table whose customers are wanted and sends a
    // single department.
    EXPECT_EQ(QueryParams("/api/queryStatementConsignor"),
              (std::vector<std::string>{"rz_start_date=" + Header("statement_start_date"),
                                        "rz_stop_date=" + Header("statement_date"), "table_name=t_order",
                                        "department_id=12"}));
    EXPECT_NE(fake.CallsTo("/api/queryStatementConsignor").back().json.find(R"("rows":"50")"),
              std::string::npos);
    EXPECT_TRUE(fake.CallsTo("/api/queryRZTOrderStatementItem").empty());
}

TEST_F(TOrderStatementDlgTest, TheReceivableCountsTotalsAndAdjustmentsOfValidLinesToTheCent)
{
    auto& dlg = OpenEditor(nullptr);
    // This line brings 100 less 10, so 9000 cents, to the receivable; the 30 written off is summed
    // separately and doesn't reduce it.
    AddLine({{"total_fee", "100"}, {"v_total_fee", "30"}, {"adjust_fee", "-10"}});
    AddLine({{"total_fee", "50"}, {"v_total_fee", "0"}, {"adjust_fee", "0"}});
    AddLine({{"total_fee", "20"}, {"v_total_fee", "20"}, {"is_invalid", "1"}});
    AddLine({{"total_fee", "0.125"}, {"is_closed", "1"}}); // hidden by 未结, counted all the same
    // The closed line leaves the grid before the totals are taken, so a sum over the visible rows
    // would lack its 13 cents.
    dlg.FilterItemsByClosed(dlg.FindItem("settlement_info")->FindItemSz("s_not"));
    dlg.ComputeTotals();
    // 100 - 10 + 50 + 0.13 (half up), 30 written off; the invalid line counts nowhere.
    EXPECT_EQ(Cents(Header("receivable")), 14013);
    EXPECT_EQ(Cents(Header("v_receivable")), 3000);
    EXPECT_EQ(Cents(dlg.FindItem("c_v_receivable")->GetValue().str()), 11013);
}

TEST_F(TOrderStatementDlgTest, APickedLineTakenOffLeavesTheTotalsOfTheLinesLeft)
{
    auto& dlg = OpenEditor(nullptr);
    AddLine({{"order_id", "69001"}, {"total_fee", "100"}, {"v_total_fee", "30"}, {"adjust_fee", "-10"}});
    AddLine({{"order_id", "69002"}, {"total_fee", "50"}});
    AddLine({{"order_id", "69003"}, {"total_fee", "20"}, {"v_total_fee", "20"}, {"is_invalid", "1"}});
    AddLine({{"order_id", "69004"}, {"total_fee", "0.125"}});
    // One full count sets the starting totals; the removals below work from them.
    dlg.ComputeTotals();
    ASSERT_EQ(Cents(Header("receivable")), 14013);
    struct Removal {
        const char* order;
        long long receivable;
        long long received;
    };
    // Each removal takes the line's own amounts out; an invalid line's were never in.
    const Removal removals[] = {
        {"69003", 14013, 3000}, {"69001", 5013, 0}, {"69004", 5000, 0}, {"69002", 0, 0}};
    // Starting at 14013, the invalid 69003 changes nothing. 69001 takes out 9000 and the 3000
    // received, leaving 5013 and 0. 69004 must take out 13, the rounded amount that went in, to
    // leave exactly 5000, and 69002 brings the total to 0.
    for (const Removal& r : removals) {
        SCOPED_TRACE(r.order);
        CMyListCtrl* grid = Grid();
        int pos = 0;
        // The row is looked up by its order, since positions shift with each removal.
        while (pos < grid->GetItemCount() &&
               grid->GetItemData(grid->GetRowId(pos))->GetValue("order_id") != r.order)
            ++pos;
        ASSERT_LT(pos, grid->GetItemCount());
        grid->SetCurSel(pos);
        // The counter runs on over the editor's life, so only the difference counts. A full
        // recount would add one for each line left.
        const long long visited = dlg.LinesVisited();
        dlg.DeleteRecord(0, 0);
        EXPECT_EQ(Cents(Header("receivable")), r.receivable);
        EXPECT_EQ(Cents(Header("v_receivable")), r.received);
        EXPECT_EQ(Cents(dlg.FindItem("c_v_receivable")->GetValue().str()), r.receivable - r.received);
        // Only the line taken off was counted.
        EXPECT_EQ(dlg.LinesVisited() - visited, 1);
    }
    EXPECT_EQ(Grid()->GetItemCount(), 0);
}

TEST_F(TOrderStatementDlgTest, AnAdjustmentOfASavedLineRetotalsAndIsSentOnlyForSavedLines)
{
    auto& dlg = OpenEditor("86001");
    ASSERT_EQ(Lines(), 2U);
    AddLine({{"order_id", "69104"}, {"total_fee", "960.00"}}); // picked, not saved yet
    // The unsaved line's 960.00 has to be in the totals before the starting amount is read, or the
    // later differences would be wrong.
    dlg.ComputeTotals();
    const long long before = Cents(Header("receivable"));
    dlg.SendMessage(WM_COMMAND, 1374, 0);
    EXPECT_EQ(dlg.m_adjusting, 1);
    const long long visited = dlg.LinesVisited();
    Commit(0, "adjust_fee", "-25.50");
    // One line's edit costs one line.
    EXPECT_EQ(dlg.LinesVisited(), visited + 1);
    EXPECT_EQ(Cents(Header("receivable")), before - 2550);
    // A remark goes through the same change handler as an amount but must leave the receivable
    // alone.
    Commit(0, "adjust_remark", "少装一件");
    EXPECT_EQ(Cents(Header("receivable")), before - 2550);
    // An unreadable amount is not taken; a line not saved has nothing to adjust.
    Commit(1, "adjust_fee", "12,5");
    // Row 2 is the line added above. It has no saved row on the service that an adjustment could
    // be written to.
    Commit(2, "adjust_fee", "100.00");
    EXPECT_EQ(Cents(Header("receivable")), before - 2550);
    // The dirty mark decides what is sent, so a refused entry must not set it.
    EXPECT_EQ(Line(1)->GetValue("is_dirty"), CString(""));
    EXPECT_EQ(Line(2)->GetValue("adjust_fee"), CString(""));
    // The cell is checked as well as the record: the refused 100.00 must disappear from the grid,
    // or the screen would show an amount that isn't counted.
    EXPECT_EQ(Grid()->GetItemTextByName(Grid()->GetRowId(2), "adjust_fee"), CString(""));
    const size_t sent = fake.CallsTo(kTOrderFeeAdjustPath).size();
    dlg.SendMessage(WM_COMMAND, 1375, 0);
    // The send is answered later, so the stored row and the cleared mark can be checked only once
    // it is no longer in flight.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !dlg.IsAdjustmentInFlight(); }, 10000));
    ASSERT_EQ(fake.CallsTo(kTOrderFeeAdjustPath).size(), sent + 1);
    const auto items = Sent(kTOrderFeeAdjustPath);
    // The amount and the remark of row 0 were committed separately but go out as one item, and the
    // two refused rows aren't in it.
    ASSERT_EQ(items.size(), 1U);
    EXPECT_TRUE(Has(items[0], "order_id=69101"));
    EXPECT_TRUE(Has(items[0], "adjust_fee=-25.50"));
    EXPECT_EQ(Partners().Lines(kTOrder, "86001")[0].at("adjust_fee"), "-25.50");
    // The mark is cleared after the service has accepted the line, so it doesn't count as changed
    // any more.
    EXPECT_EQ(Line(0)->GetValue("is_dirty"), CString(""));
}

TEST_F(TOrderStatementDlgTest, SavingSendsEachLinesKindInItsOrder)
{
    auto& dlg = OpenEditor("86001");
    CAPPParamItem request;
    // This only builds the request tree; nothing is sent.
    ASSERT_TRUE(dlg.BuildSaveRequest(request));
    const CAPPParamItem* lines =
        request.FindChild("items")->FindChild("item")->FindChild("RZ_T_ORDER_STATEMENT_ITEM");
    ASSERT_NE(lines, nullptr);
    std::vector<std::string> sent;
    for (const auto& line : lines->children) {
        std::string fields;
        // The value of `id` is masked, so the comparison covers its presence and place but not its
        // number. The other fields are compared in full, in the order they are written.
        for (const auto& field : line->children)
            fields += field->name + "=" + (field->name == "id" ? std::string("#") : field->value) + ";";
        sent.push_back(fields);
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"id=#;order_id=69101;ssi_type=order;iseq=1;",
                                              "id=#;order_id=69102;ssi_type=order;iseq=2;"}));
}

TEST_F(TOrderStatementDlgTest, AVerifiedStatementTakesNoLinesSavesOrAdjustmentsAndTheServiceRefusesThem)
{
    auto& dlg = OpenEditor("86002");
    // Each of these commands must be found and disabled; the statement being verified is enough,
    // as no other state is set.
    for (const int id : {1912, 1903, 1901, 1937, 1374, 1375, 1938, 1501})
        EXPECT_FALSE(dlg.FindItemById(id)->window->IsWindowEnabled()) << id;
    // Posted all the same, the update is refused and the statement stays as it was.
    dlg.m_editModify = 1;
    // A changed remark gives the forced save something to write, so the stored row shows whether
    // the refusal held.
    dlg.SetItemValue(dlg.m_tableName, "remark", "x");
    EXPECT_EQ(PressAndWait(1901), "【对账单已审核，不能修改！】");
    EXPECT_NE(Partners().Field(kTOrder, "86002", "remark"), "x");
}

TEST_F(TOrderStatementDlgTest, EventsAreMatchedByTheirName)
{
    struct Case {
        const char* event;
        const char* id;
        const char* queryType;
    };
    // 69102 is the order of a line and 86001 the statement itself. Each id is also sent under the
    // other event's name, where it must be ignored, so a match by number alone would fail.
    const Case cases[] = {
        {"rz_t_order", "69102", "all"},
        {"rz_t_order", "86001", nullptr},
        {"rz_t_order_statement", "86001", ""},
        {"rz_t_order_statement", "69101", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.event) + " " + c.id);
        auto& dlg = OpenEditor("86001");
        const size_t before = fake.CallsTo("/api/queryRZTOrderStatement").size();
        CAPPParamItem row;
        row.AddChild("id", c.id);
        dlg.RefreshEventRow(c.event, &row);
        Settle();
        const auto calls = fake.CallsTo("/api/queryRZTOrderStatement");
        if (c.queryType == nullptr) {
            EXPECT_EQ(calls.size(), before);
        } else {
            // Exactly one header query is expected for a matching event, and the type `all` only
            // when the event named a line's order.
            ASSERT_EQ(calls.size(), before + 1);
            EXPECT_EQ(Has(QueryParams("/api/queryRZTOrderStatement"), "rz_query_type=all"),
                      std::string(c.queryType) == "all");
        }
        editor->DestroyWindow();
    }
}

TEST_F(TOrderStatementDlgTest, ThePrintLayoutIsBuiltWithoutAWindowForTheDesigner)
{
    session->departmentTitle = Utf8(u8"顺远物流杭州分公司");
    // No editor is opened in this test; the form is built for its layout alone, and the test owns
    // the result.
    std::unique_ptr<CControlItem> root(BuildDesignForm("t_order_statement"));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->value_rc, CRect(0, 0, 2800, 2100));
    EXPECT_EQ(root->FindItemSz("title")->displayname, CString("顺远物流杭州分公司客户【对账单】"));
    // Without a tax the receivable is printed and the customer follows it.
    EXPECT_NE(root->FindItemSz("receivable"), nullptr);
    EXPECT_EQ(root->FindItemSz("tax_rate"), nullptr);
    // The customer's caption begins exactly where the receivable's box ends, so the position
    // depends on which amount is printed.
    EXPECT_EQ(root->FindItemSz("customer_name")->name_rc.left,
              root->FindItemSz("receivable")->value_rc.right);
    const CControlItem* list = root->FindItemSz("RZ_T_ORDER_STATEMENT_ITEM");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->displayname, CString("对账单明细"));
    EXPECT_EQ(list->GetChild(0)->name, CString("order_time"));
    EXPECT_NE(root->FindItemSz("bottom_bar")->FindItemSz("customer_sign"), nullptr);
    // Nothing in the tree points back at the editor that built it.
    std::vector<const CControlItem*> pending{root.get()};
    // The tree is walked with a list of pending elements, so elements at every depth are checked.
    // The tree can outlive the editor that built it, and an `owner` left set would then point to a
    // destroyed object.
    while (!pending.empty()) {
        const CControlItem* item = pending.back();
        pending.pop_back();
        EXPECT_EQ(item->owner, nullptr) << item->name.str();
        for (const CControlItem* child : item->GetChildren())
            pending.push_back(child);
    }
}

TEST_F(TOrderStatementDlgTest, ATaxedStatementPrintsItsTaxValueAndRateAndShiftsTheCustomer)
{
    auto& dlg = OpenEditor("86001");
    // The test sets only the taxed value, and that is enough to replace `receivable` by the two
    // tax elements.
    dlg.FindItemIn(dlg.m_tableName, "tax_value")->SetValue("106.00");
    std::unique_ptr<CControlItem> root(dlg.BuildPrintLayout("t_order_statement", 1));
    EXPECT_EQ(root->FindItemSz("receivable"), nullptr);
    EXPECT_NE(root->FindItemSz("tax_value"), nullptr);
    EXPECT_NE(root->FindItemSz("tax_rate"), nullptr);
    // Two elements now stand where one stood, so the customer has to start after the rate instead
    // of after the receivable.
    EXPECT_EQ(root->FindItemSz("customer_name")->name_rc.left, root->FindItemSz("tax_rate")->value_rc.right);
}

} // namespace
