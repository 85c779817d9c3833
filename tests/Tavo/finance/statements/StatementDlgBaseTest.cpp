// The statement dialog base on a sample waybill statement against the fake service: the
// statement then its lines in chunks, every line counted under its party, the settlement
// filter, the commands by state, the formula text of the toggles, deleting lines and the
// payment term in calendar days.

#include "tests/Tavo/finance/statements/StatementWriteOffFixture.h"

#include "Tavo/controls/QueryDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/statements/RZFinanceStatementDlg.h"
#include "Tavo/finance/statements/StatementTotals.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/base/CodePage.h"
#include "src/text/StrUtil.h"

namespace
{

// One string serves as item table, main list name, grid name and target of the line query, and the
// tests find the stored records by it too. These uses have to stay equal, so change the value here
// and not at a single use.
constexpr const char* kLines = "RZ_SHIPPING_ORDER_STATEMENT_ITEM";
// Enabled() can only report a command that has a button window, so every id the tests expect to
// find enabled has to be in this list. Command 1389 has no button here; the freight test sends it
// straight to OnCommandId.
constexpr int kButtons[] = {1501, 1374, 1375, 1938, 1901, 1937, 1912, 1903, 1902};

// A concrete waybill statement on top of the base dialog. It builds its controls in the
// constructor, sends a real line query, and replaces the party query and the totals with counters,
// so the tests can tell how often the base asks for them without depending on their results.
class CSampleStatementDlg : public CRZFinanceStatementDlg
{
  public:
    CSampleStatementDlg() : CRZFinanceStatementDlg(nullptr)
    {
        // The names and paths come first because the form below takes its name from m_tableName,
        // and the toggles are later looked up under that same name.
        m_tableName = "RZ_SHIPPING_ORDER_STATEMENT";
        m_itemTable = kLines;
        m_mainListName = kLines;
        m_apiPaths[kPathMainQuery] = "/api/queryRZSOrderStatement";
        m_apiPaths[kPathInsert] = "/api/insertRZSOrderStatement";
        m_apiPaths[kPathUpdate] = "/api/updateRZSOrderStatement";
        m_apiPaths[kPathDelete] = "/api/deleteRZSOrderStatementItem";
        SetDialogSize(1100, 640);
        auto* form = new CControlItem;
        form->name = m_tableName;
        form->type = "table";
        form->db_type = "table";
        AddItem(form); // first, so that its fields get control ids
        int x = 10;
        for (const char* field : {"id", "number", "customer_name", "statement_state", "receivable",
                                  "v_receivable", "c_v_receivable"}) {
            CControlItem* item = form->AddItem(field, field, nullptr, "string", "edit", 0);
            item->value_rc.SetRect(x, 40, x + 110, 62);
            x += 115;
        }
        x = 10;
        for (const char* toggle : {"add_increase_fee", "sub_decrease_fee", "sub_rebate", "sub_damage"}) {
            CControlItem* item = form->AddItem(toggle, toggle, "0", "bool", "checkbox", 0);
            item->value_rc.SetRect(x, 70, x + 120, 92);
            x += 125;
        }
        // The item is turned into an edit field so that it holds a value; the formula test reads
        // the rewritten text back from it.
        CControlItem* notice = AddTextItem(520, 70, 400, 22, "notice", "");
        notice->type = "edit";
        // The grid is handed over with AddItem below. The member keeps the pointer only for
        // reaching the grid later, and this class never deletes it.
        list = new CControlItem;
        list->type = "list";
        list->name = kLines;
        list->value_rc = CRect(10, 130, 1080, 560);
        for (const char* column : {"number", "consignor_name", "ssi_type", "receipt_pay", "monthly", "owed",
                                   "total_fee", "c_amount", "is_closed", "adjust_fee", "adjust_remark"})
            (void)list->AddItem(column, column, nullptr, "string", "edit", 0);
        AddItem(list);
        x = 10;
        for (const int id : kButtons) {
            AddButtonItem("small_button", std::to_string(id).c_str(), id, x, 100, 60, 24);
            x += 64;
        }
        int y = 100;
        // Here y serves only as a running offset for the horizontal position: it goes 100, 164,
        // 228, which places the three buttons at x = 700, 764 and 828, all at height 100.
        for (const char* radio : {"s_all", "s_closed", "s_not"}) {
            // The filter buttons are created with id 0 and told apart by name. The tests therefore
            // ask FindItem(name) for the id at the time of the click and do not write a number
            // down.
            CControlItem* button = AddButtonItem("small_button", radio, 0, 700 + (y - 100), 100, 60, 24);
            button->name = radio;
            y += 64;
        }
    }
    BOOL OnInitDialog() override
    {
        // The record container of the grid is made before the base initialises, so it already
        // exists if the base starts loading or filling lines.
        GetOrAddTableContainer(*list);
        return CRZFinanceStatementDlg::OnInitDialog();
    }
    void QueryItems() override
    {
        // A statement without a positive whole number as id has no stored lines to ask for, so
        // nothing is marked as loading and nothing is sent.
        if (!IsPositiveIntString(m_record.GetValue("id").str()))
            return;
        // The loading mark is set before the query goes out, so it is in place by the time an
        // answer can arrive. OpenStatement waits on AreLinesComplete and depends on this state.
        MarkLinesLoading();
        CAPPParamItem params;
        params.AddChild("rz_query_type", "s_order|s_fee|s_finance");
        params.AddChild("department_id", m_record.GetValue("department_id").str());
        params.AddChild("shipping_order_statement_id", m_record.GetValue("id").str());
        // This override always asks from the start of the list. The loading test counts three
        // calls for 250 lines, so the later chunks are not requested from here.
        SendQuery("/api/queryRZSOrderStatementItem", kLines, &params, 0, m_pageSize, kFlagQuiet);
    }
    void QueryParties() override { ++partyQueries; }
    // Counts the request and computes nothing. Tests on totalsRuns therefore show when a
    // recalculation is triggered, not whether its figures are right.
    void ComputeTotals() override { ++totalsRuns; }
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override
    {
        // Counted before the base does the real formatting, so repeated formatting of the same row
        // shows up as extra counts.
        ++formatted;
        CRZFinanceStatementDlg::FormatRow(grid, rowId, record);
    }
    // Usable only after Create, when the list item has its window; before that the result is null,
    // and the callers use it unchecked.
    CMyListCtrl* Grid() { return dynamic_cast<CMyListCtrl*>(list->window); }
    // Walks the grid by position and goes through the row id to the record, so the result has the
    // order on screen and leaves out lines the settlement filter hides.
    std::vector<std::string> Shown()
    {
        std::vector<std::string> numbers;
        for (int pos = 0; pos < Grid()->GetItemCount(); ++pos)
            numbers.push_back(Grid()->GetItemData(Grid()->GetRowId(pos))->GetValue("number").str());
        return numbers;
    }
    // Returns false for a disabled button but also for an id without an item or a window. An
    // EXPECT_FALSE on it proves something only for ids listed in kButtons.
    bool Enabled(int id)
    {
        const CControlItem* item = FindItemById(id);
        return item && item->window && item->window->IsWindowEnabled();
    }

    CControlItem* list;
    int partyQueries = 0;
    int totalsRuns = 0;
    int formatted = 0;
};

// The stored statement of 杭州恒达纺织 with its 250 waybills.
constexpr const char* kStatementWithLines = "61001";

class StatementDlgBaseTest : public StatementWriteOffTest
{
  protected:
    // Opens a stored statement and returns once its lines are in the grid. The id and department
    // are set before Create because initialisation already starts the queries. The wait also
    // requires at least one row, so a statement without lines would run into the 15 second limit.
    // The returned reference lasts until the next call or TearDown.
    CSampleStatementDlg& OpenStatement(const std::string& id)
    {
        statement = std::make_unique<CSampleStatementDlg>();
        statement->SetRecordId(id.c_str());
        statement->m_record.SetValue("department_id", "12");
        EXPECT_TRUE(statement->Create(CRZFinanceStatementDlg::kTemplate, nullptr));
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return statement->AreLinesComplete() && statement->Grid()->GetItemCount() > 0; }, 15000));
        Settle();
        return *statement;
    }
    // The window goes first, while the dialog object still exists to receive its closing messages;
    // then the object, and last the base fixture with the fake service they talk to.
    void TearDown() override
    {
        if (statement && statement->GetSafeHwnd())
            statement->DestroyWindow();
        statement.reset();
        StatementWriteOffTest::TearDown();
    }
    std::unique_ptr<CSampleStatementDlg> statement;
};

TEST_F(StatementDlgBaseTest, TheStatementLoadsFirstThenAllItsLinesInChunks)
{
    auto& dlg = OpenStatement(kStatementWithLines);
    EXPECT_EQ(dlg.Grid()->GetItemCount(), 250);
    const auto calls = fake.CallsTo("/api/queryRZSOrderStatementItem");
    ASSERT_EQ(calls.size(), 3U); // 100 + 100 + 50
    EXPECT_EQ(fake.CallsTo("/api/queryRZSOrderStatement").size(), 1U);
    EXPECT_FALSE(dlg.AreLinesCapped());
    // Every line counted under its consignor (its contact when the name is empty).
    EXPECT_EQ(dlg.Parties().Size(), 5U);
    // Server text stays UTF-8 in the records, and so in the tally.
    ASSERT_NE(dlg.Parties().Find(Utf8(u8"陈先生").c_str()), nullptr);
    EXPECT_EQ(dlg.Parties().Find(Utf8(u8"陈先生").c_str())->count, 50);
    ASSERT_NE(dlg.Parties().Top(), nullptr);
    EXPECT_EQ(dlg.Parties().Top()->count, 50);
    EXPECT_EQ(dlg.Parties().Top()->name.str(), Utf8(u8"义乌小商品城三区")); // five ties: the first name
    EXPECT_EQ(dlg.totalsRuns, 0); // a saved statement brings its own totals
}

TEST_F(StatementDlgBaseTest, LinesStoppedAtTheCapAreShownButNeverSaved)
{
    statement = std::make_unique<CSampleStatementDlg>();
    // The limit has to be in place before Create starts loading, which is why this test opens the
    // dialog itself and does not call OpenStatement. With 250 stored lines, a limit of 200 stops
    // the load 50 short.
    statement->m_autoLoadLimit = 200;
    statement->SetRecordId(kStatementWithLines);
    ASSERT_TRUE(statement->Create(CRZFinanceStatementDlg::kTemplate, nullptr));
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return statement->AreLinesComplete() && statement->Grid()->GetItemCount() == 200; }, 15000));
    Settle();
    EXPECT_TRUE(statement->AreLinesCapped());
    // In an ordinary waiting statement 1912 is enabled, as the state test below shows. Putting
    // this one into the same state leaves the cap as the reason for the disabled buttons.
    statement->m_record.SetValue("statement_state", "waiting");
    statement->UpdateButtons();
    EXPECT_FALSE(statement->Enabled(1912));
    EXPECT_FALSE(statement->Enabled(1901));
}

TEST_F(StatementDlgBaseTest, TheSettlementFilterShowsSettledOpenOrAllLinesInListOrder)
{
    auto& dlg = OpenStatement(kStatementWithLines);
    const std::vector<std::string> all = dlg.Shown();
    dlg.OnCommandId(0, dlg.FindItem("s_closed")->id);
    EXPECT_EQ(dlg.Grid()->GetItemCount(), 28); // every ninth line of 250
    for (int pos = 0; pos < dlg.Grid()->GetItemCount(); ++pos)
        EXPECT_EQ(dlg.Grid()->GetItemData(dlg.Grid()->GetRowId(pos))->GetValue("is_closed"), "1");
    dlg.OnCommandId(0, dlg.FindItem("s_not")->id);
    // The rest of the 250 after the 28 settled ones. The switch goes straight from one filter to
    // the other, so the open lines must come from the kept records and not from the rows on
    // screen.
    EXPECT_EQ(dlg.Grid()->GetItemCount(), 222);
    // A line added meanwhile comes back with the rest.
    auto* added = new CRZTable;
    added->SetValue("number", "YD-NEW");
    added->SetValue("consignor_name", "新客户");
    dlg.AddItemRow(dlg.list, added);
    dlg.OnCommandId(0, dlg.FindItem("s_all")->id);
    // The list order is the loaded order with the new line at the end. Lines that were hidden
    // return to their old places and are not appended behind the ones that stayed visible.
    std::vector<std::string> expected = all;
    expected.push_back("YD-NEW");
    EXPECT_EQ(dlg.Shown(), expected);
    EXPECT_EQ(dlg.Parties().Size(), 6U); // the filter does not touch the tally
}

TEST_F(StatementDlgBaseTest, ANewTopPartyFormatsTheShownRowsAgain)
{
    auto& dlg = OpenStatement(kStatementWithLines);
    // A fresh load of nothing starts the lines and their tally again.
    CAPPParamItem none;
    dlg.FillListFromReply(dlg.list, &none, 0);
    // B comes first but both parties end with one line each, and a tie goes to the first name, so
    // A is on top. The third line then gives B two against one and forces the change of top.
    for (const auto& [number, consignor] : {std::pair{"1", "B厂"}, std::pair{"2", "A厂"}}) {
        auto* line = new CRZTable;
        line->SetValue("number", number);
        line->SetValue("consignor_name", consignor);
        dlg.AddItemRow(dlg.list, line);
    }
    EXPECT_EQ(dlg.Parties().Top()->name.str(), "A厂");
    const int before = dlg.formatted;
    auto* line = new CRZTable;
    line->SetValue("number", "3");
    line->SetValue("consignor_name", "B厂");
    dlg.AddItemRow(dlg.list, line);
    EXPECT_EQ(dlg.Parties().Top()->name.str(), "B厂");
    EXPECT_EQ(dlg.formatted - before, 3); // the two shown rows again, then the new one
}

TEST_F(StatementDlgBaseTest, ALoadFormatsEachRowForTheTopPartyOnceNotAtEveryChangeOfTheTop)
{
    // Five parties in turn put a new party on top at almost every line of the 250.
    auto& dlg = OpenStatement(kStatementWithLines);
    ASSERT_EQ(dlg.Grid()->GetItemCount(), 250);
    // At most one formatting when a row is added and one more for the final top party: 500 for 250
    // rows. Formatting all shown rows at each change of the top would go far beyond that.
    EXPECT_LE(dlg.formatted, 2 * 250);
    const int before = dlg.formatted;
    // Lines added one at a time still show a new top at once.
    for (const auto& [number, consignor] : {std::pair{"N1", "新客户"}, std::pair{"N2", "新客户"}}) {
        auto* line = new CRZTable;
        line->SetValue("number", number);
        line->SetValue("consignor_name", consignor);
        dlg.AddItemRow(dlg.list, line);
    }
    // The new party reaches a count of 2 against 50 for the leader, so the top stays and just the
    // two added rows are formatted.
    EXPECT_EQ(dlg.formatted - before, 2);
}

TEST_F(StatementDlgBaseTest, CommandsFollowTheStatementsState)
{
    auto& dlg = OpenStatement(kStatementWithLines);
    // Each row gives a state with its invalid, closed and adjusting marks, and the ids that must
    // then be on or off. Ids in neither list are not checked. The pairs show what each mark does:
    // a done statement has 1501 until it is closed, and a waiting one swaps 1374 for 1375 while it
    // is being adjusted.
    struct Case {
        const char* state;
        const char* invalid;
        const char* closed;
        int adjusting;
        std::vector<int> on;
        std::vector<int> off;
    } cases[] = {
        {"verified", "0", "0", 0, {1902}, {1501, 1374, 1375, 1938}},
        {"waiting", "1", "0", 0, {1902}, {1501, 1374, 1375, 1938}},
        {"done", "0", "0", 0, {1501, 1902}, {1374, 1375, 1938, 1912, 1903}},
        {"done", "0", "1", 0, {1902}, {1501, 1374, 1375, 1938}},
        {"approved", "0", "0", 0, {1501}, {1374, 1375}},
        {"waiting", "0", "0", 0, {1374, 1938, 1912, 1937}, {1501, 1375}},
        {"waiting", "0", "0", 1, {1375}, {1374, 1501}},
        {"reject", "0", "0", 0, {1374, 1938}, {1501, 1375, 1912, 1937}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + c.invalid + c.closed + std::to_string(c.adjusting));
        dlg.m_record.SetValue("statement_state", c.state);
        dlg.m_record.SetValue("is_invalid", c.invalid);
        dlg.m_record.SetValue("is_closed", c.closed);
        dlg.m_adjusting = c.adjusting;
        // The buttons are worked out from the record and m_adjusting, so all four values are
        // written before this call; otherwise the row would be judged by the previous one.
        dlg.UpdateButtons();
        for (const int id : c.on)
            EXPECT_TRUE(dlg.Enabled(id)) << id;
        for (const int id : c.off)
            EXPECT_FALSE(dlg.Enabled(id)) << id;
    }
}

TEST_F(StatementDlgBaseTest, TogglesRewriteTheFormulaAndTheTotals)
{
    auto& dlg = OpenStatement(kStatementWithLines);
    dlg.m_editModify = 1;
    // The rows build on each other, since no toggle is reset in between: after the third, all
    // three are on, and the fourth switches the rebate off again. The terms keep a fixed order, so
    // the increase stands before the rebate although the rebate was switched on first.
    struct Case {
        const char* toggle;
        const char* value;
        const char* formula;
    } cases[] = {
        {"sub_rebate", "1", "应收金额=回付+月结+欠付－回扣"},
        {"add_increase_fee", "1", "应收金额=回付+月结+欠付＋增款－回扣"},
        {"sub_damage", "1", "应收金额=回付+月结+欠付＋增款－回扣－赔款"},
        {"sub_rebate", "0", "应收金额=回付+月结+欠付＋增款－赔款"},
    };
    for (const Case& c : cases) {
        const int before = dlg.totalsRuns;
        CControlItem* toggle = dlg.FindItemIn(dlg.m_tableName, c.toggle);
        toggle->SetValue(c.value);
        dlg.OnItemModified(25, toggle->id);
        EXPECT_EQ(dlg.BuildFormulaText().str(), c.formula);
        // BuildFormulaText returns GBK, like the literals here, while the item holds UTF-8; the
        // expected text is converted for this comparison only.
        EXPECT_EQ(dlg.FindItem("notice")->value.str(), platform::GbkToUtf8String(c.formula));
        EXPECT_EQ(dlg.totalsRuns, before + 1);
    }
    // Under the transfer table the same dialog names the amount as payable. In GBK the compared 24
    // bytes are 9 for the label with its equals sign and 5 for each of three terms with its plus,
    // so the check ends just before the fourth term.
    dlg.m_tableName = "RZ_TRANSFER_ORDER_STATEMENT";
    EXPECT_EQ(dlg.BuildFormulaText().Left(24).str(),
              std::string("应付金额=回付+月结+欠付+到付").substr(0, 24));
    dlg.m_tableName = "RZ_SHIPPING_ORDER_STATEMENT";
}

TEST_F(StatementDlgBaseTest, AnUnsavedLineGoesAtOnceASavedOneAfterAQuestion)
{
    auto& dlg = OpenStatement(kStatementWithLines);
    // The record has no id, which marks it as not yet stored; its deletion needs neither a
    // question nor a call to the service.
    auto* unsaved = new CRZTable;
    unsaved->SetValue("number", "YD-NEW");
    dlg.AddItemRow(dlg.list, unsaved);
    dlg.Grid()->SetCurSel(dlg.Grid()->GetItemCount() - 1);
    platform::test::ProcessEvents();
    const size_t lines = dlg.FindTableContainer(kLines)->Records().size();
    dlg.DeleteRecord(0, 1903);
    EXPECT_EQ(dlg.Grid()->GetItemCount(), 250);
    EXPECT_EQ(dlg.FindTableContainer(kLines)->Records().size(), lines - 1);
    EXPECT_TRUE(fake.CallsTo("/api/deleteRZSOrderStatementItem").empty());

    // A saved line: the question names its number (a '%' in it is text, not a format).
    dlg.Grid()->GetItemData(dlg.Grid()->GetRowId(0))->SetValue("number", "YD%s%d");
    dlg.Grid()->SetCurSel(0);
    platform::test::ProcessEvents();
    std::string question;
    // The answer is queued before DeleteRecord because that call does not return while the
    // question is open. The text is copied first, as the box is gone once EndDialog has taken
    // effect.
    platform::test::PushModalAction([&](HWND box) {
        question = static_cast<CQueryDlg*>(CWnd::FromHandle(box))->m_text.str();
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    // Opening the statement has already queried it once, so the wait below compares with this
    // count and does not take the old call for the reload after the deletion.
    const size_t statementQueries = fake.CallsTo("/api/queryRZSOrderStatement").size();
    dlg.DeleteRecord(0, 1903);
    EXPECT_EQ(question, "    您真的要删除单号为【YD%s%d】的记录吗?  删除后将不能恢复!");
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryRZSOrderStatement").size() > statementQueries; }, 20000));
    ASSERT_EQ(fake.CallsTo("/api/deleteRZSOrderStatementItem").size(), 1U);
    EXPECT_NE(fake.CallsTo("/api/queryRZSOrderStatement").back().json.find("\"rz_query_type\":\"all\""),
              std::string::npos);
}

TEST_F(StatementDlgBaseTest, AdjustmentsAreTakenOnlyWhenTheyReadAndAreCollectedFromEveryLine)
{
    busEnvironment.Grant("rz_s_order_fee_adjust");
    auto& dlg = OpenStatement(kStatementWithLines);
    dlg.m_record.SetValue("statement_state", "waiting");
    EXPECT_EQ(dlg.OnAdjust(0, 1374), TRUE);
    EXPECT_EQ(dlg.m_adjusting, 1);
    EXPECT_FALSE(dlg.Enabled(1374));
    EXPECT_TRUE(dlg.Enabled(1375));

    CMyListCtrl* grid = dlg.Grid();
    const int first = grid->GetRowId(0);
    const int second = grid->GetRowId(1);
    // An edit committed in the grid, as the grid tells its dialog.
    const auto edit = [&](int rowId, const char* field, const char* text) {
        grid->SetItemTextByName(rowId, field, text);
        dlg.OnListRowChanged(dlg.list->id, MakeGridCellParam(grid->FindColumnByName(field)->m_index, rowId));
    };
    // The adjustment is kept in the record as we write it; unreadable text is refused.
    const int totals = dlg.totalsRuns;
    edit(first, "adjust_fee", "-12.5");
    EXPECT_EQ(grid->GetItemData(first)->GetValue("adjust_fee").str(), "-12.50");
    EXPECT_EQ(grid->GetItemData(first)->GetValue("is_dirty").str(), "1");
    EXPECT_EQ(dlg.totalsRuns, totals + 1);
    // Text that is not a number leaves the field empty and the row unmarked, so a mistyped amount
    // is neither sent nor counted in the totals.
    edit(second, "adjust_fee", "12,5元");
    EXPECT_EQ(grid->GetItemData(second)->GetValue("adjust_fee").str(), "");
    EXPECT_NE(grid->GetItemData(second)->GetValue("is_dirty").str(), "1");
    edit(second, "adjust_remark", "少收");
    EXPECT_EQ(grid->GetItemData(second)->GetValue("adjust_remark").str(), Utf8(u8"少收"));
    EXPECT_EQ(dlg.totalsRuns, totals + 1); // a remark changes no total

    // A line hidden by the settlement filter keeps its edit in the adjustments.
    dlg.OnCommandId(0, dlg.FindItem("s_closed")->id);
    CAPPParamItem items;
    // Settled lines are nine apart, so the two neighbouring edited lines cannot both be visible
    // under this filter. Two collected items show that the records are walked, not the shown rows.
    EXPECT_EQ(dlg.CollectAdjustments(&items, "shipping_order_id"), 2);
    std::vector<std::string> sent;
    for (const auto& item : items.children)
        sent.push_back(item->GetChildValue("id") + "/" + item->GetChildValue("shipping_order_id") + "/" +
                       item->GetChildValue("adjust_fee"));
    // The second line was changed by its remark alone; it is collected with an empty adjustment
    // and not with a zero.
    EXPECT_EQ(sent, (std::vector<std::string>{"81000/5000/-12.50", "81001/5001/"}));
    dlg.ClearDirtyMarks();
    CAPPParamItem none;
    EXPECT_EQ(dlg.CollectAdjustments(&none, "shipping_order_id"), 0);
}

TEST_F(StatementDlgBaseTest, FreightIsRecalculatedOnlyWithTheRightAndAfterTheQuestion)
{
    auto& dlg = OpenStatement(kStatementWithLines);
    // The right has not been granted yet, and no modal answer is queued: the command must end
    // before the question as well as before the request.
    dlg.OnCommandId(0, 1389);
    Settle();
    EXPECT_TRUE(fake.CallsTo("/api/v1/tms/sorder/statement/freight/calc").empty());
    busEnvironment.Grant("sorder_statement_freight_calc");
    std::string question;
    platform::test::PushModalAction([&](HWND box) {
        question = static_cast<CQueryDlg*>(CWnd::FromHandle(box))->m_text.str();
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    // The load has already sent its own line queries. Only a call beyond this number shows that
    // the lines are fetched again after the recalculation.
    const size_t lineQueries = fake.CallsTo("/api/queryRZSOrderStatementItem").size();
    dlg.OnCommandId(0, 1389);
    EXPECT_EQ(question,
              "您确认要重新计算该对账单内的运单的【运费】吗？重新计算后，之前的运费将会被【修改】！");
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryRZSOrderStatementItem").size() > lineQueries; }, 20000));
    EXPECT_EQ(fake.CallsTo("/api/v1/tms/sorder/statement/freight/calc").size(), 1U);
}

TEST(StatementDueDateTest, PaymentTermsCountCalendarDays)
{
    // Terms from 1 to 36500 days give a date; other terms and unreadable or impossible dates give
    // an empty text. For example, 31 January plus 30 days is 1 March in 2024, as 29 days reach the
    // end of February, but 2 March in 2023. A hundred times 365 days from 30 November 2026 falls
    // 24 days short of the same date in 2126, because 24 leap days lie between, which gives 6
    // November.
    struct Case {
        const char* date;
        long long days;
        const char* due;
    } cases[] = {
        {"2024-01-31", 30, "2024-03-01"}, // leap year
        {"2023-01-31", 30, "2023-03-02"},
        {"2026-03-28", 1, "2026-03-29"}, // across a spring clock change
        {"2026-12-31", 1, "2027-01-01"},
        {"2026-11-30", 36500, "2126-11-06"},
        {"2026-11-30", 36501, ""},
        {"2026-11-30", 0, ""},
        {"2026-11-30", -5, ""},
        {"2026-11-30", 99999999, ""},
        {"2026-02-30", 1, ""},
        {"not a date", 1, ""},
        {"", 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StatementDueDate(c.date, c.days), c.due) << c.date << " + " << c.days;
}

} // namespace
