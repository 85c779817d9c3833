// The T-order expense and income lists and the goods-line list against the fake service: their
// queries, default columns, the expense list's buttons by right and its row colours, what Enter
// opens, who asks for the project's users, and the goods-line history of one order.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/tms/torders/RZTMSTOrderCargoListDlg.h"
#include "Tavo/tms/torders/RZTMSTOrderCargoMgSubDlg.h"
#include "Tavo/tms/torders/RZTMSTOrderExpenseMgSubDlg.h"
#include "Tavo/tms/torders/RZTMSTOrderIncomeMgSubDlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{

// The nine sample expenses of the list (those the sample order tasks pay among them) and the four
// its write-off list starts with, one set of expenses.
constexpr int kSampleExpenses = 13;

// Drives the expense, income and goods-line pages as a user would, against a fake service that
// records each request. A test sets rights, options and account settings first, then opens a page
// through the shared opener, which waits for an exact row count. It then checks the recorded JSON,
// the column order, the buttons or the cell colours, or sends a command and looks at what was
// posted or which dialog was opened. Recorded calls and opened dialogs pile up within a test, so
// loops note the count beforehand and judge only what was added.
class TOrderMoneyListsTest : public TOrderPageTest
{
  protected:
    // The row count must match exactly: one row too many fails after ten seconds just like one too
    // few. These are EXPECT checks, so a page that never filled is still returned and the test
    // runs on against it. The caller owns the page.
    template <class Page> std::unique_ptr<Page> OpenListPage(int rows)
    {
        auto page = std::make_unique<Page>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        // The grid pointer is tested before the count because the predicate may run before the
        // page has built its list.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == rows; },
            10000));
        // The row count says nothing about other work the page started, so this second wait comes
        // before a test looks at the page or counts requests.
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // Gives the names in grid order. A null grid gives an empty list, and an index without a
    // column is skipped, so a position in the result equals the grid's column index only when no
    // column was skipped.
    static std::vector<std::string> ColumnNames(CMyListCtrl* grid)
    {
        std::vector<std::string> names;
        for (int index = 0; grid && index < grid->GetColumnCount(); ++index)
            if (const ColumnInfo* column = grid->GetColumn(index))
                names.push_back(column->Name().str());
        return names;
    }
    // Returns a row id, not a position; a caller that selects the row has to convert it with
    // GetRowIndex. The first match wins. Without a match the test is marked as failed but goes on
    // with row 0.
    static int RowWith(CMyListCtrl* grid, const char* field, const char* value)
    {
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId); record && record->GetValue(field) == value)
                return rowId;
        }
        ADD_FAILURE() << "no row with " << field << " " << value;
        return 0;
    }
    // An absent name gives names.size(), which is greater than the position of any name present.
    // Tests use this both ways: equal to size proves a column is missing, and less than size
    // proves it is there.
    static size_t Position(const std::vector<std::string>& names, const char* name)
    {
        return static_cast<size_t>(std::find(names.begin(), names.end(), name) - names.begin());
    }
};

TEST_F(TOrderMoneyListsTest, ExpenseListAsksForExpensesWithOrdersAndShowsTheDefaultColumns)
{
    auto page = OpenListPage<CRZTMSTOrderExpenseMgSubDlg>(kSampleExpenses);
    const auto calls = fake.CallsTo("/api/queryRZTOrderExpense");
    ASSERT_FALSE(calls.empty());
    // The search is on the raw JSON text, so key, value and the lack of a space after the colon
    // must all match what the page serialises.
    EXPECT_NE(calls.front().json.find(R"("rz_query_type":"fee|order")"), std::string::npos)
        << calls.front().json;
    const std::vector<std::string> names = ColumnNames(page->GetMainListControl());
    // The lead columns in their order, the money columns after them, r_back with the
    // collections, the order's parties last; names the layout lacks are not there.
    EXPECT_LT(Position(names, "incurred_date"), Position(names, "order_number"));
    EXPECT_LT(Position(names, "order_number"), Position(names, "tos"));
    EXPECT_LT(Position(names, "r_price"), Position(names, "r_total_fee"));
    EXPECT_LT(Position(names, "r_total_fee"), Position(names, "r_freight"));
    EXPECT_LT(Position(names, "r_adjust_fee"), Position(names, "collect"));
    EXPECT_LT(Position(names, "v_collection_fee"), Position(names, "r_back"));
    EXPECT_LT(Position(names, "r_back"), Position(names, "remark"));
    // Position stops at the first match, so the order checks above would not notice a second
    // r_back; counting does.
    EXPECT_EQ(std::count(names.begin(), names.end(), "r_back"), 1);
    for (const char* missing : {"goods_name", "vehicle_number", "driver_phone", "total_fee"})
        EXPECT_EQ(Position(names, missing), names.size()) << missing;
}

// Each case grants a set of rights and lists the buttons expected from it, from left to right. The
// second case leaves out the verify right, so 1548 must vanish while 1544 still follows 1903.
TEST_F(TOrderMoneyListsTest, ExpenseButtonsExistByRightInTheirOrderTheFirstWider)
{
    struct Case {
        std::vector<const char*> rights;
        std::vector<int> buttons;
    };
    const Case cases[] = {
        {{"rz_t_order_expense_invalid", "rz_t_order_expense_delete", "rz_t_order_expense_verify",
          "rz_t_order_expense_unverify"},
         {1450, 1903, 1548, 1544}},
        {{"rz_t_order_expense_invalid", "rz_t_order_expense_delete", "rz_t_order_expense_unverify"},
         {1450, 1903, 1544}},
        {{"rz_t_order_expense_verify"}, {1548}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttons.size());
        // Rights granted for one case would otherwise carry over to the next; the last case
        // depends on having none of them.
        env.rights.RemoveChildren("item");
        for (const char* right : c.rights)
            env.Grant(right);
        auto page = OpenListPage<CRZTMSTOrderExpenseMgSubDlg>(kSampleExpenses);
        std::vector<int> shown;
        int lastRight = 0;
        int firstWidth = 0;
        // The ids are walked in the expected screen order, and an item without a window counts as
        // not shown. The list built here can therefore be compared directly with the case's
        // buttons.
        for (const int id : {1450, 1903, 1548, 1544}) {
            const CControlItem* button = page->FindItemById(id);
            if (button == nullptr || button->window == nullptr)
                continue;
            shown.push_back(id);
            // Strictly greater than the previous right edge, so neighbours may neither overlap nor
            // touch.
            EXPECT_GT(button->name_rc.left, lastRight) << id;
            lastRight = button->name_rc.right;
            // Zero means no button has been seen yet. The wide one is whichever comes first under
            // the granted rights, not a fixed id; in the case with 1548 alone no width is
            // compared.
            if (firstWidth == 0)
                firstWidth = button->name_rc.Width();
            else
                EXPECT_LT(button->name_rc.Width(), firstWidth) << id;
        }
        EXPECT_EQ(shown, c.buttons);
        // The buttons stay right of the list's caption.
        if (!shown.empty()) {
            // The left edges were just shown to increase, so clearing the caption with the first
            // button clears it with the rest.
            EXPECT_GE(page->FindItemById(shown.front())->name_rc.left,
                      page->FindItem(CRZTMSTOrderExpenseMgSubDlg::kMainList)->name_rc.right);
        }
    }
}

TEST_F(TOrderMoneyListsTest, VerifyingATickedExpensePostsItsId)
{
    env.Grant("rz_t_order_expense_verify");
    auto page = OpenListPage<CRZTMSTOrderExpenseMgSubDlg>(kSampleExpenses);
    CMyListCtrl* grid = page->GetMainListControl();
    // Starts from no ticks, so the single item expected in the request can only come from the row
    // ticked next.
    grid->UncheckAll();
    grid->SetCheck(RowWith(grid, "id", "77201"), 0, 1);
    page->UpdateButtons();
    // The answers must be queued before the command: SendMessage returns only after the handler
    // has run, so nothing here could answer a prompt raised inside it.
    for (int n = 0; n < 3; ++n)
        platform::test::PushModalAnswer(IDYES);
    page->SendMessage(WM_COMMAND, 1548, 0);
    // The request may go out after SendMessage has returned, so the test pumps messages until the
    // fake has seen it. ASSERT stops here because the checks below read the sent items.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/verifyRZTOrderExpense").empty(); }, 5000));
    const SentItems sent = ItemsSentTo("/api/verifyRZTOrderExpense");
    ASSERT_EQ(sent.size(), 1u);
    // Sent fields are compared as "name=value" strings, so this checks both the field name and the
    // id.
    EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), "id=77201"), sent[0].end());
}

TEST_F(TOrderMoneyListsTest, AnExpenseCommandWithoutItsRightSendsNothingFromAKeyOrAPost)
{
    // Every right of the list but the command's own: its button is hidden, and the command sent
    // as a key or a posted message delivers it is refused too. 77201 may be invalidated and
    // verified.
    const struct {
        const char* right;
        int id;
        const char* path;
    } cases[] = {
        {"rz_t_order_expense_invalid", kCmdInvalidate, "/api/invalidRZTOrderExpense"},
        {"rz_t_order_expense_verify", kCmdVerify, "/api/verifyRZTOrderExpense"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.right);
        env.rights.Clear();
        // The comparison is by address, which works only because both loops take references into
        // the same array. With the invalidate case under test, just the verify right is granted,
        // and the other way round.
        for (const auto& other : cases)
            if (&other != &c)
                env.Grant(other.right);
        auto page = OpenListPage<CRZTMSTOrderExpenseMgSubDlg>(kSampleExpenses);
        EXPECT_EQ(page->FindItemById(c.id), nullptr);
        CMyListCtrl* grid = page->GetMainListControl();
        grid->UncheckAll();
        grid->SetCheck(RowWith(grid, "id", "77201"), 0, 1);
        page->UpdateButtons();
        // With Yes waiting for any prompt, an unanswered or declined question cannot be the reason
        // why nothing is sent.
        for (int n = 0; n < 3; ++n)
            platform::test::PushModalAnswer(IDYES);
        const size_t before = fake.CallsTo(c.path).size();
        page->SendMessage(WM_COMMAND, c.id, 0);
        // Gives a wrongly started request time to reach the fake; counting straight after the
        // command could miss it and pass.
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_EQ(fake.CallsTo(c.path).size(), before);
        // Refused commands may leave the Yes answers unused, and those would answer prompts in the
        // next case.
        platform::test::ClearModalScript();
        page->DestroyWindow();
    }
}

// One record is rewritten for each case and formatted by hand, so the cases differ only in the
// fields they set.
TEST_F(TOrderMoneyListsTest, ExpenseRowsAreColouredByTheFirstRuleThatHolds)
{
    auto page = OpenListPage<CRZTMSTOrderExpenseMgSubDlg>(kSampleExpenses);
    CMyListCtrl* grid = page->GetMainListControl();
    const int rowId = RowWith(grid, "id", "77201");
    CRZTable* record = grid->GetItemData(rowId);
    using Values = std::vector<std::pair<const char*, const char*>>;
    // Puts back the fields the cases touch before each one. Without this, is_invalid from the
    // first case would still be set in those that follow.
    const Values plain = {{"is_invalid", "0"}, {"is_verified", "0"}, {"is_closed", "0"},
                          {"is_done", "0"},    {"urgent", "0"},      {"tos", ""}};
    struct Case {
        const char* name;
        Values values;
        COLORREF text;
        COLORREF back;
        COLORREF stateBack; // 0: the state cell keeps the row's colour
    };
    const COLORREF pink = RGB(251, 160, 195);
    // Several cases satisfy two rules to show which one wins. Verified and waiting gives the
    // verified colour (220, 226, 241), not the waiting one (255, 204, 204), and urgent 2 also
    // beats waiting. Urgent 1 with arrived drops to the ordinary pale yellow, and urgent "x"
    // counts as not urgent, so waiting decides. An unknown state leaves the row background at 0.
    const Case cases[] = {
        {"invalid", {{"is_invalid", "1"}, {"tos", "invalid"}}, RGB(128, 128, 128), RGB(250, 250, 250), 0},
        {"verified", {{"is_verified", "1"}, {"tos", "waiting"}}, RGB(10, 10, 10), RGB(220, 226, 241), pink},
        {"closed", {{"is_closed", "1"}}, RGB(10, 10, 10), RGB(198, 217, 241), pink},
        {"done", {{"is_done", "1"}}, RGB(10, 10, 10), RGB(198, 217, 241), pink},
        {"urgent", {{"urgent", "2"}, {"tos", "waiting"}}, RGB(250, 250, 250), RGB(233, 71, 41), pink},
        {"urgent but arrived",
         {{"urgent", "1"}, {"tos", "arrived"}},
         RGB(10, 10, 10),
         RGB(254, 255, 204),
         pink},
        {"urgent not a number",
         {{"urgent", "x"}, {"tos", "waiting"}},
         RGB(10, 10, 10),
         RGB(255, 204, 204),
         pink},
        {"working", {{"tos", "working"}}, RGB(10, 10, 10), RGB(152, 245, 152), pink},
        {"doing", {{"tos", "doing"}}, RGB(10, 10, 10), RGB(152, 245, 152), pink},
        {"waiting", {{"tos", "waiting"}}, RGB(10, 10, 10), RGB(255, 204, 204), pink},
        {"served", {{"tos", "served"}}, RGB(10, 10, 10), RGB(198, 217, 241), pink},
        {"in", {{"tos", "in"}}, RGB(10, 10, 10), RGB(254, 255, 204), pink},
        {"delivery", {{"tos", "delivery"}}, RGB(10, 10, 10), RGB(254, 255, 204), pink},
        {"other", {{"tos", "x"}}, RGB(10, 10, 10), 0, pink},
    };
    // Cells are reached by column index, which depends on the layout, so the indexes are looked up
    // by name.
    const int numberColumn = grid->FindColumnByName("order_number")->m_index;
    const int stateColumn = grid->FindColumnByName("tos")->m_index;
    const int totalColumn = grid->FindColumnByName("r_total_fee")->m_index;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [name, value] : plain)
            record->SetValue(name, value);
        for (const auto& [name, value] : c.values)
            record->SetValue(name, value);
        // Clears the state cell's colour from the last formatting, so pink left over from an
        // earlier pass cannot stand in for a colour this pass should set.
        grid->SetItemBkColor(rowId, stateColumn, 0);
        page->FormatRow(grid, rowId, record);
        RowInfo* row = grid->FindRow(rowId);
        EXPECT_EQ(row->Cell(numberColumn)->m_textColor, c.text);
        EXPECT_EQ(row->Cell(numberColumn)->m_bkColor, c.back);
        // Invalid has stateBack 0, so its state cell must match the row's (250, 250, 250); closed
        // expects pink there while the rest of the row is (198, 217, 241).
        EXPECT_EQ(row->Cell(stateColumn)->m_bkColor, c.stateBack != 0 ? c.stateBack : c.back);
        // The total column has its own background whichever rule colours the row, even on an
        // invalid one.
        EXPECT_EQ(row->Cell(totalColumn)->m_bkColor, RGB(255, 153, 153));
    }
    // Formatting every row again works the column colours out no second time.
    const int builds = page->ColumnColourBuilds();
    for (int pos = 0; pos < grid->GetItemCount(); ++pos)
        page->FormatRow(grid, grid->GetRowId(pos), grid->GetItemData(grid->GetRowId(pos)));
    EXPECT_EQ(page->ColumnColourBuilds(), builds);
    EXPECT_EQ(builds, 1);
}

TEST_F(TOrderMoneyListsTest, WithoutRowColoursTheExpenseListStillMarksCounters)
{
    // Set before the page is opened, so the first formatting already runs with row colours off.
    env.rowColoringOff = true;
    auto page = OpenListPage<CRZTMSTOrderExpenseMgSubDlg>(kSampleExpenses);
    CMyListCtrl* grid = page->GetMainListControl();
    const int rowId = RowWith(grid, "id", "77201");
    CRZTable* record = grid->GetItemData(rowId);
    record->SetValue("tos", "waiting");
    record->SetValue("update_count", "2");
    page->FormatRow(grid, rowId, record);
    RowInfo* row = grid->FindRow(rowId);
    // With colouring on, waiting would give exactly these two colours, the row's and the state
    // cell's. The checks exclude them without fixing what the cells have instead.
    EXPECT_NE(row->Cell(grid->FindColumnByName("order_number")->m_index)->m_bkColor, RGB(255, 204, 204));
    EXPECT_NE(row->Cell(grid->FindColumnByName("tos")->m_index)->m_bkColor, RGB(251, 160, 195));
    // The counter's mark is an image, not a colour, so it survives the switch; an index of 0 or
    // more means one was set for update_count 2.
    EXPECT_GE(row->Cell(grid->FindColumnByName("update_count")->m_index)->Image(), 0);
}

TEST_F(TOrderMoneyListsTest, EnterOnAnExpenseOpensItsEditorAndOnABadIdNothing)
{
    RecordDialogs({"CRZTMSTOrderExpenseDlg"});
    // Queued before the list is activated so that the editor, if it runs modally, is cancelled
    // instead of waiting for input.
    platform::test::PushModalAnswer(IDCANCEL);
    auto page = OpenListPage<CRZTMSTOrderExpenseMgSubDlg>(kSampleExpenses);
    CMyListCtrl* grid = page->GetMainListControl();
    const int rowId = RowWith(grid, "id", "77203");
    // SetCurSel takes a position while RowWith gives a row id, hence the conversion. The
    // activation below passes zeros, so the row comes from this selection.
    grid->SetCurSel(grid->GetRowIndex(rowId));
    page->OnListActivate(0, 0);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args.GetField("id"), "77203");
    // "12x" starts with digits, so a lenient parser would read it as 12. The whole text has to be
    // a number before an editor opens.
    grid->GetItemData(rowId)->SetValue("id", "12x");
    page->OnListActivate(0, 0);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(TOrderMoneyListsTest, IncomeListShowsOrdersWithFeesAndOffersNoImport)
{
    env.Grant("ui_table_user_mg");
    auto page = OpenListPage<CRZTMSTOrderIncomeMgSubDlg>(kSampleRows);
    const auto calls = fake.CallsTo("/api/queryRZTOrder");
    ASSERT_FALSE(calls.empty());
    // The closing quote matters: it tells "fee" apart from the "fee|order" that the expense list
    // asks for.
    EXPECT_NE(calls.front().json.find(R"("rz_query_type":"fee")"), std::string::npos) << calls.front().json;
    const std::vector<std::string> names = ColumnNames(page->GetMainListControl());
    EXPECT_LT(Position(names, "order_time"), Position(names, "order_number"));
    EXPECT_LT(Position(names, "consignor_address"), Position(names, "freight"));
    EXPECT_LT(Position(names, "total_fee"), Position(names, "remark"));
    // The comparison above would also pass if remark were absent, since an absent name ranks last;
    // this line proves the column is there.
    EXPECT_LT(Position(names, "remark"), names.size());
    for (const char* missing : {"loading_fee", "ferry_fee", "subsidy"})
        EXPECT_EQ(Position(names, missing), names.size()) << missing;
    const CControlItem* exportButton = page->FindItemById(kCmdExportWorkbook);
    EXPECT_TRUE(exportButton != nullptr && exportButton->window != nullptr);
    EXPECT_EQ(page->FindItemById(1933), nullptr);
    // The expense list's buttons must not appear on this page.
    for (const int id : {1450, 1903, 1548, 1544})
        EXPECT_EQ(page->FindItemById(id), nullptr) << id;
}

// The same row is opened twice. An empty order_id falls back to the row's id, 88101; with order_id
// set to 88102 that number wins although the id is unchanged.
TEST_F(TOrderMoneyListsTest, EnterOnAnIncomeRowOpensTheOrderByOrderIdElseById)
{
    RecordDialogs({"CRZTMSTOrderDlg"});
    auto page = OpenListPage<CRZTMSTOrderIncomeMgSubDlg>(kSampleRows);
    CMyListCtrl* grid = page->GetMainListControl();
    struct Case {
        const char* orderId;
        const char* expected;
    };
    for (const Case& c : {Case{"", "88101"}, Case{"88102", "88102"}}) {
        SCOPED_TRACE(c.orderId);
        const int rowId = RowWith(grid, "id", "88101");
        grid->GetItemData(rowId)->SetValue("order_id", c.orderId);
        grid->SetCurSel(grid->GetRowIndex(rowId));
        // The list of opened dialogs keeps the one from the first pass, so each pass expects one
        // more than it found.
        const size_t before = opened.size();
        page->OnListActivate(0, 0);
        ASSERT_EQ(opened.size(), before + 1);
        EXPECT_EQ(opened.back().dialog->m_record.GetValue("id"), c.expected);
    }
}

TEST_F(TOrderMoneyListsTest, GoodsLinePageAsksForLinesWithOrdersAndPlacesTheStations)
{
    for (const bool places : {false, true}) {
        SCOPED_TRACE(places);
        // Must be set before the page is opened, since the columns are checked as they stand right
        // after loading.
        env.gridOptions.tOrderPlaces = places;
        const size_t before = fake.CallsTo("/api/queryRZTOrderCargo").size();
        // Goods lines outnumber orders: this list waits for twice the number of sample rows.
        auto page = OpenListPage<CRZTMSTOrderCargoMgSubDlg>(2 * kSampleRows);
        const auto calls = fake.CallsTo("/api/queryRZTOrderCargo");
        ASSERT_GT(calls.size(), before);
        // The fake still holds the first pass's queries, so the latest call is checked, not the
        // first.
        EXPECT_NE(calls.back().json.find(R"("rz_query_type":"cargo|order")"), std::string::npos);
        const std::vector<std::string> names = ColumnNames(page->GetMainListControl());
        if (!places) {
            // The stations between the customer and the consignor.
            EXPECT_EQ(Position(names, "origin_station"), Position(names, "customer_name") + 1);
            EXPECT_EQ(Position(names, "dest_station"), Position(names, "customer_name") + 2);
            EXPECT_EQ(Position(names, "consignor_name"), Position(names, "customer_name") + 3);
        } else {
            // The six regions in the stations' place.
            EXPECT_EQ(Position(names, "origin_station"), names.size());
            EXPECT_EQ(Position(names, "consignor_province"), Position(names, "customer_name") + 1);
            EXPECT_EQ(Position(names, "consignee_county"), Position(names, "customer_name") + 6);
            // Six region columns fill places 1 to 6 after the customer, which pushes the consignor
            // from place 3 to place 7.
            EXPECT_EQ(Position(names, "consignor_name"), Position(names, "customer_name") + 7);
        }
        EXPECT_EQ(Position(names, "receipt_require"), names.size());
        EXPECT_LT(Position(names, "amount"), Position(names, "remark"));
        // Read-only, and the table it names is not registered: the page still works.
        EXPECT_EQ(theTableContainer.FindTable("RZ_T_ORDER_CARGO"), nullptr);
        page->UpdateButtons();
        page->SendMessage(WM_COMMAND, 1978, 0);
        // Opening the page accounts for one query since the count was taken, so two or more show
        // that the command made the page ask again.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return fake.CallsTo("/api/queryRZTOrderCargo").size() >= before + 2; }, 5000));
        EXPECT_EQ(page->FindItemById(1933), nullptr);
    }
}

TEST_F(TOrderMoneyListsTest, ListsAskForProjectUsersOnlyInAProjectDepartment)
{
    struct Case {
        const char* page;
        // Returning the base pointer lets three page types share one table. The lambdas call the
        // fixture's own opener, so they must not outlive the test.
        std::function<std::unique_ptr<CRZMainClientSubDlg>()> open;
    };
    const Case cases[] = {
        {"goods lines", [&] { return OpenListPage<CRZTMSTOrderCargoMgSubDlg>(2 * kSampleRows); }},
        {"expenses", [&] { return OpenListPage<CRZTMSTOrderExpenseMgSubDlg>(kSampleExpenses); }},
        {"income", [&] { return OpenListPage<CRZTMSTOrderIncomeMgSubDlg>(kSampleRows); }},
    };
    for (const Case& c : cases)
        for (const bool project : {false, true}) {
            SCOPED_TRACE(std::string(c.page) + (project ? " in a project department" : ""));
            env.projectDepartment = project;
            const size_t before = fake.Calls().size();
            auto page = c.open();
            // Needed most where no request is expected: without the wait, a late one would go
            // unseen.
            EXPECT_TRUE(WaitUntilDone());
            bool asked = false;
            const std::vector<FakeCall> calls = fake.Calls();
            // Starts at the calls made since this page was opened. Otherwise the request from a
            // project pass would make the following non-project pass look as if it had asked too.
            for (size_t n = before; n < calls.size(); ++n)
                asked = asked || (calls[n].path == "/api/queryProjectUser" &&
                                  calls[n].json.find("project_name") != std::string::npos);
            EXPECT_EQ(asked, project);
        }
}

// Covers a valid id, an empty one, zero, and digits followed by a letter. Only the first may reach
// the service, and exactly once.
TEST_F(TOrderMoneyListsTest, GoodsLineHistoryAsksOnceByAPositiveOrderIdOnly)
{
    struct Case {
        const char* orderId;
        bool asks;
    };
    for (const Case& c : {Case{"88101", true}, Case{"", false}, Case{"0", false}, Case{"88x", false}}) {
        SCOPED_TRACE(c.orderId);
        const size_t before = fake.CallsTo("/api/queryRZTOrderCargo").size();
        CRZTMSTOrderCargoListDlg dialog(&host);
        // The order id has to be in the record before Create, because opening the dialog is what
        // triggers the query.
        dialog.m_record.SetValue("order_id", c.orderId);
        dialog.SetDialogSize(900, 500);
        ASSERT_TRUE(dialog.Create(CRZBaseDlg::kEmptyTemplate, &host));
        // The result is deliberately not asserted. Where a query is expected this ends as soon as
        // it arrives; where none is, running out the 200 ms is the normal outcome and gives an
        // unwanted request time to show up.
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/queryRZTOrderCargo").size() > before; },
                                  c.asks ? 5000 : 200);
        const auto calls = fake.CallsTo("/api/queryRZTOrderCargo");
        ASSERT_EQ(calls.size(), before + (c.asks ? 1u : 0u));
        if (c.asks) {
            EXPECT_NE(calls.back().json.find(R"("order_id":"88101")"), std::string::npos)
                << calls.back().json;
            EXPECT_NE(calls.back().json.find(R"("rows":"50")"), std::string::npos) << calls.back().json;
        }
        // The dialog lives on the stack, so its window is closed before the object goes out of
        // scope at the end of the pass.
        dialog.DestroyWindow();
    }
}

} // namespace
