// 订单核销 and 订单支出核销: their rights without the usual prefix, the read-only grids, the
// expense page's money columns, audit only for orders the service marks "o", the batch
// write-off opened at once with its kind, and the three-item row menu of settled lines.

#include "Tavo/core/Session.h"
#include "Tavo/finance/writeofflists/RZFinanceVerificationTOrderExpenseMgSubDlg.h"
#include "Tavo/finance/writeofflists/RZFinanceVerificationTOrderMgSubDlg.h"
#include "tests/Tavo/finance/writeofflists/WriteOffListFixture.h"

#include <algorithm>

namespace
{

// Opens the pages through the fixture with the row count expected of the service's records, then
// compares the tool row, the grid, the last query and the dialogs or row menu with what the
// granted rights and the current order call for. Rights and the session option are set before a
// page opens, and a row is made current before a button or menu that depends on it is read. The
// helpers here find rows by "order_number".
class TOrderWriteOffListsTest : public WriteOffListTest
{
  protected:
    // Walks the grid by position but returns the row id, since the record is looked up by id. 0
    // means that no order matched or that the page has no grid, and rows without a record are
    // passed over.
    static int RowOfOrder(CRZWriteOffListPage& page, const char* number)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (const CRZTable* record = grid->GetItemData(rowId);
                record && record->GetValue("order_number") == number)
                return rowId;
        }
        return 0;
    }
    // SetCurSel takes a position, so the id from RowOfOrder goes back through GetRowIndex. The
    // number must be in the list, because the 0 of a failed search is not caught here. The pending
    // events run first and UpdateButtons last, so that the buttons read afterwards belong to the
    // new row.
    static void MakeOrderCurrent(CRZWriteOffListPage& page, const char* number)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->SetCurSel(grid->GetRowIndex(RowOfOrder(page, number)));
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    // False stands for three cases: no such button on the page, a button without a window, and a
    // disabled one. A test that expects false does not tell them apart.
    static bool Enabled(CRZWriteOffListPage& page, int id)
    {
        const CControlItem* button = page.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
};

TEST_F(TOrderWriteOffListsTest, WithoutTheWriteOffRightClosingFollowsTheAuditAfterTheFixedGap)
{
    GrantAll({"rz_t_order_verify", "rz_t_order_unverify", "t_order_close"});
    auto page = Open<CRZFinanceVerificationTOrderMgSubDlg>(14);
    const auto row = ToolRow(*page);
    std::vector<int> ids;
    for (const auto& entry : row)
        ids.push_back(entry.first);
    // With no write-off right granted, 1528, the command of the batch write-off, is missing and
    // 1502 comes straight after 1544.
    EXPECT_EQ(ids, (std::vector<int>{1944, 1548, 1544, 1502}));
    // Stops the test on another count, because the next line indexes the row up to 3 and the
    // EXPECT above lets the test run on.
    ASSERT_EQ(row.size(), 4u);
    // 1502 starts 14 to the right of 1544. The dispatch list, which does show 1501, keeps 6 + 16 =
    // 22 between 1501 and 1502 instead.
    EXPECT_EQ(row[3].second.left - row[2].second.right, 6 + 8);
    EXPECT_EQ(page->FindItem("show_select_only"), nullptr);
    EXPECT_EQ(page->FindItem(page->m_mainListName)->displayname, "中转单列表:");
    const auto body = LastBody("/api/queryRZTOrder");
    // The orders ask for these two words, while the expense lines' query adds "order" to them.
    EXPECT_EQ(body->GetChildValue("rz_query_type"), "fee|finance");
    // The state filters ask for 全部 as "2".
    for (const char* state : {"is_closed", "is_reconciled"})
        EXPECT_NE(body->ToJson().find(std::string("\"") + state + "\""), std::string::npos) << state;
}

// The orders' places are their provinces, cities and counties where the session's option says
// so, else their stations: the grid shows the one kind or the other.
TEST_F(TOrderWriteOffListsTest, ThePlacesFollowTheSessionsRegionOption)
{
    // The global points at a local session, so the destructor takes it back even when a failed
    // ASSERT leaves the test early. Without that, later tests would read a session that is gone.
    struct SessionScope {
        CSession session;
        SessionScope() { theSession = &session; }
        ~SessionScope() { theSession = nullptr; }
    } scope;
    for (const bool regions : {false, true}) {
        SCOPED_TRACE(regions);
        // Set before the page opens, and a new page is opened for either value, so the columns
        // read below belong to a grid built under this option.
        scope.session.tOrderWithProvinceCityCounty = regions;
        auto page = Open<CRZFinanceVerificationTOrderMgSubDlg>(14);
        CMyListCtrl* grid = page->GetMainListControl();
        ASSERT_NE(grid, nullptr);
        std::vector<std::string> shown;
        for (int index = 0; index < grid->GetColumnCount(); ++index)
            if (const ColumnInfo* column = grid->GetColumn(index))
                shown.push_back(column->Name().str());
        const auto shows = [&shown](const char* name) {
            return std::find(shown.begin(), shown.end(), name) != shown.end();
        };
        // With the option off these three must be missing and both stations shown; with it on, the
        // other way round. Comparing with the flag checks presence and absence in one go.
        for (const char* place : {"consignor_province", "consignor_city", "consignee_county"})
            EXPECT_EQ(shows(place), regions) << place;
        for (const char* station : {"origin_station", "dest_station"})
            EXPECT_EQ(shows(station), !regions) << station;
        // These two columns show under both values, so the option must exchange the places and
        // leave the parties' names alone.
        EXPECT_TRUE(shows("customer_name"));
        EXPECT_TRUE(shows("consignor_name"));
        page->DestroyWindow();
    }
}

TEST_F(TOrderWriteOffListsTest, AuditIsOfferedOnlyForOrdersTheServiceMarksOpen)
{
    GrantAll({"rz_t_order_verify", "rz_t_order_unverify"});
    auto page = Open<CRZFinanceVerificationTOrderMgSubDlg>(14);
    const struct {
        const char* number;
        bool audit;
    } cases[] = {{"TO2612100105", true}, {"TO2612100104", false}};
    // Both audit rights are held for the two orders, so a difference in 1548 can come only from
    // the records.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        MakeOrderCurrent(*page, c.number);
        EXPECT_EQ(Enabled(*page, 1548), c.audit);
    }
    // The grid takes no typing.
    EXPECT_EQ(page->FindItem(page->m_mainListName)->state & 0x4u, 0u);
}

TEST_F(TOrderWriteOffListsTest, ExpenseLinesShowEveryMoneyColumnOfTheExpenseTableOnce)
{
    auto page = Open<CRZFinanceVerificationTOrderExpenseMgSubDlg>(13);
    const CControlItem* table = theTableContainer.FindTable("RZ_T_ORDER_EXPENSE");
    ASSERT_NE(table, nullptr);
    const CControlItem* list = page->FindItem(page->m_mainListName);
    // Counts the money columns of the table's own definition, so a money column added to the table
    // later is demanded of the list as well.
    size_t money = 0;
    for (const CControlItem* column : table->GetChildren()) {
        if (column->db_type != "money")
            continue;
        ++money;
        EXPECT_NE(list->FindItem(column->name), nullptr) << column->name.str();
    }
    // Without a single money column the loop above would check nothing and still pass.
    EXPECT_GT(money, 0u);
    // The count is raised before the comparison: the first column of a name gives 1, and a second
    // one of that name gives 2 and fails.
    std::map<std::string, int> seen;
    for (const CControlItem* column : list->GetChildren())
        EXPECT_EQ(++seen[column->name.str()], 1) << column->name.str();
    // A leading "seq" column is skipped, so "incurred_date" must be the first column after it, or
    // the very first where there is none.
    EXPECT_EQ(list->GetChildren().front()->name == "seq" ? list->GetChildren()[1]->name
                                                         : list->GetChildren()[0]->name,
              "incurred_date");
    EXPECT_EQ(LastBody("/api/queryRZTOrderExpense")->GetChildValue("rz_query_type"), "fee|finance|order");
}

TEST_F(TOrderWriteOffListsTest, BatchWriteOffOpensAtOnceWithEachTablesKind)
{
    // The two names are recorded in one list across both pages, in the order of opening, which is
    // why the orders' page must run first.
    RecordDialogs(
        {"CRZTMSFinanceTOrderBatchVerificationDlg", "CRZTMSFinanceTOrderExpenseBatchVerificationDlg"});
    GrantAll({"t_order_verification", "t_order_expense_verification"});
    {
        auto page = Open<CRZFinanceVerificationTOrderMgSubDlg>(14);
        // The answer is queued before the command, because SendMessage returns only once the
        // command has been handled. No row is ticked or made current: the dialog must open without
        // one.
        platform::test::PushModalAnswer(2);
        page->SendMessage(WM_COMMAND, 1528, 0);
        // Drops an answer that was not used, so that it cannot serve a dialog of the second page.
        platform::test::ClearModalScript();
        page->DestroyWindow();
    }
    auto page = Open<CRZFinanceVerificationTOrderExpenseMgSubDlg>(13);
    platform::test::PushModalAnswer(2);
    page->SendMessage(WM_COMMAND, 1528, 0);
    platform::test::ClearModalScript();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].name, "CRZTMSFinanceTOrderBatchVerificationDlg");
    // The kind travels as the dialog's mode: 1680 from the orders, 1677 from the expense lines.
    EXPECT_EQ(opened[0].args.mode, 1680);
    EXPECT_EQ(opened[1].name, "CRZTMSFinanceTOrderExpenseBatchVerificationDlg");
    EXPECT_EQ(opened[1].args.mode, 1677);
}

TEST_F(TOrderWriteOffListsTest, RowMenuOfAnApprovedExpenseLineIsAllGrey)
{
    GrantAll({"t_order_expense_verification", "rz_t_order_expense_close"});
    auto page = Open<CRZFinanceVerificationTOrderExpenseMgSubDlg>(13);
    const struct {
        const char* number;
        bool writeOff;
        bool close;
    } cases[] = {{"TO2612100031", true, true}, {"TO2612110032", false, false}};
    // The rights stay the same for both lines. The first offers write-off and close, the second
    // greys both, so the state of the line decides.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        MakeOrderCurrent(*page, c.number);
        CMenu menu;
        ASSERT_TRUE(page->MakeVerifyMenu(menu));
        const auto items = WriteOffMenuItems(menu);
        const WriteOffMenuItem* writeOff = FindMenuItem(items, 33092);
        const WriteOffMenuItem* close = FindMenuItem(items, 32828);
        const WriteOffMenuItem* reopen = FindMenuItem(items, 32829);
        // The three items must be in the menu even when greyed, and the checks below dereference
        // them.
        ASSERT_TRUE(writeOff && close && reopen);
        // The table says what is offered and the item says what is grey, hence the negation.
        EXPECT_EQ(!writeOff->grey, c.writeOff);
        EXPECT_EQ(!close->grey, c.close);
        EXPECT_TRUE(reopen->grey);
    }
}

} // namespace
