// The customer statement pages and their base against the fake service: buttons by the states
// of the ticked or current statements, closing and reopening, invalidation of waiting
// statements, the statement menu, row colours, and what the pages open.

#include "tests/Tavo/finance/statements/StatementListHarness.h"

#include "Tavo/finance/FinanceCreators.h"
#include "Tavo/finance/statements/RZFinanceVerificationStatementDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace
{

using StatementListPagesTest = StatementListTest;

// Sample statements (fixture ids): 61001 waiting, 61002 verified, 61003 done and closed,
// 61004 reject, 61005 approved, 61006 w_approve, 61007 waiting and invalid, 61009 done and open,
// 61013 waiting.
struct ButtonCase {
    const char* name;
    std::vector<const char*> ticked;
    const char* current;
    // A button of the test's list that is not named here must be disabled or absent; IsEnabled
    // gives false for both.
    std::set<int> enabled;
};

TEST_F(StatementListPagesTest, ButtonsFollowTheTickedStatementsElseTheCurrentOne)
{
    GrantAll("rz_s_order_statement_");
    auto page = Open<CRZFinanceShippingOrderStatementMgSubDlg>();
    const int buttons[] = {1900, 1545, 1944, 1450, 1903, 1548, 1544,
                           1357, 1358, 1501, 1455, 1506, 1592, 1809};
    // The sets add up over the ticked rows: 61001 (waiting) brings 1548 and 1450, and 61009 (done
    // and open) brings 1358, 1455 and 1501. 1900 and 1545 stand in every set because they need no
    // row; 1944, 1592 and 1809 need one, in whatever state.
    const ButtonCase cases[] = {
        {"nothing", {}, nullptr, {1900, 1545}},
        {"approved and open current", {}, "61005", {1900, 1545, 1944, 1501, 1455, 1592, 1809}},
        {"waiting current", {}, "61001", {1900, 1545, 1944, 1548, 1450, 1592, 1809}},
        // The ticked rows decide, whatever the current row; the last ticked one is the reference.
        {"waiting and done ticked",
         {"61001", "61009"},
         "61005",
         {1900, 1545, 1944, 1548, 1450, 1358, 1455, 1501, 1592, 1809}},
        {"verified and done closed",
         {"61002", "61003"},
         "61009",
         {1900, 1545, 1944, 1544, 1357, 1358, 1506, 1592, 1809}},
        // An invalid statement shows the state "invalid": only 删除 applies to it.
        {"invalid", {"61007"}, nullptr, {1900, 1545, 1944, 1903, 1592, 1809}},
        {"rejected", {"61004"}, nullptr, {1900, 1545, 1944, 1544, 1592, 1809}},
    };
    for (const ButtonCase& c : cases) {
        // The current row is set first and the ticks after it, since the ticks have to win over
        // it. Each case starts from an unticked grid, so the ticks of the case before do not carry
        // over.
        MakeCurrent(*page, c.current);
        page->GetMainListControl()->UncheckAll();
        for (const char* id : c.ticked)
            page->GetMainListControl()->SetCheck(RowOf(*page, id), 0, 1);
        page->UpdateButtons();
        for (const int id : buttons)
            EXPECT_EQ(IsEnabled(*page, id), c.enabled.count(id) == 1) << c.name << ": button " << id;
    }
    page->DestroyWindow();
}

TEST_F(StatementListPagesTest, ClosingTickedStatementsPostsOnlyDoneOpenOnes)
{
    GrantAll("rz_s_order_statement_");
    auto page = Open<CRZFinanceShippingOrderStatementMgSubDlg>();
    // 61009 is done and open, 61003 done but already closed and 61002 only verified, so one of the
    // three ticked rows qualifies. Both the count in the question and the posted ids must be taken
    // after that filter.
    Tick(*page, {"61009", "61003", "61002"});
    AnswerQuestion(true);
    page->OnCommandId(0, 1455);
    ASSERT_TRUE(AwaitPost("/api/closeRZSOrderStatement"));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "您确认要对选中的1票对账单做【结清】吗?");
    EXPECT_EQ(SentIds("/api/closeRZSOrderStatement"), std::vector<std::string>{"61009"});

    // Reopening takes only the closed done statements.
    Tick(*page, {"61003", "61002", "61013"});
    AnswerQuestion(true);
    page->OnCommandId(0, 1506);
    ASSERT_TRUE(AwaitPost("/api/uncloseRZSOrderStatement"));
    EXPECT_EQ(SentIds("/api/uncloseRZSOrderStatement"), std::vector<std::string>{"61003"});

    // Nothing done and open among the ticked: no question and no request.
    const size_t asked = questions.size();
    Tick(*page, {"61001", "61002"});
    page->OnCommandId(0, 1455);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(questions.size(), asked);
    EXPECT_EQ(fake.CallsTo("/api/closeRZSOrderStatement").size(), 1u);
    page->DestroyWindow();
}

TEST_F(StatementListPagesTest, ReopeningOnATableWithoutAReopenPathDoesNothing)
{
    GrantAll("rz_s_order_statement_");
    auto page = Open<CRZFinanceShippingOrderStatementMgSubDlg>();
    // The table name is swapped after the page has loaded, so the rows are still waybill
    // statements and 61003 would qualify. What stops the command is the empty path that
    // ClosePathOf gives for this table.
    page->m_tableName = "RZ_SUPPLIER_STATEMENT";
    Tick(*page, {"61003"});
    page->OnCommandId(0, 1506);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(questions.empty());
    // An empty string means there is no path for that table and direction. The flag picks the
    // direction: true asks for closing, as the drayage path shows, and false for reopening.
    EXPECT_EQ(CRZFinanceOrderStatementSubDlg::ClosePathOf("RZ_SUPPLIER_STATEMENT", false), CString());
    EXPECT_EQ(CRZFinanceOrderStatementSubDlg::ClosePathOf("RZ_ORDER_STATEMENT", true), CString());
    EXPECT_EQ(CRZFinanceOrderStatementSubDlg::ClosePathOf("RZ_DRAYAGE_STATEMENT", true),
              CString("/api/v1/closeRZDrayageStatement"));
    page->DestroyWindow();
}

TEST_F(StatementListPagesTest, ClosingWithNothingTickedOpensTheWriteOffOfTheCurrentStatement)
{
    GrantAll("rz_s_order_statement_");
    auto page = Open<CRZFinanceShippingOrderStatementMgSubDlg>();
    struct Seen {
        int mode = 0;
        std::string table, id, department;
        int width = 0, height = 0;
    };
    // With nothing ticked, these four commands open the same dialog, and its m_mode carries the
    // command id to tell them apart. The ticks are cleared in each round because ticked rows would
    // send 1455 and 1506 down the posting path instead.
    for (const int command : {1455, 1506, 1501, 32819}) {
        MakeCurrent(*page, "61009");
        page->GetMainListControl()->UncheckAll();
        Seen seen;
        // Runs inside the dialog's modal loop, while OnCommandId below is still waiting. The
        // values are copied out because the dialog is gone by the time they are checked, and
        // EndDialog is what lets OnCommandId return.
        platform::test::PushModalAction([&seen](HWND box) {
            auto* dialog = static_cast<CRZFinanceVerificationStatementDlg*>(CWnd::FromHandle(box));
            seen.mode = dialog->m_mode;
            seen.table = dialog->m_tableName.str();
            seen.id = dialog->m_record.GetValue("id").str();
            seen.department = dialog->m_record.GetValue("department_id").str();
            seen.width = dialog->m_requestedWidth;
            seen.height = dialog->m_requestedHeight;
            dialog->EndDialog(IDCANCEL);
        });
        page->OnCommandId(0, command);
        EXPECT_EQ(seen.mode, command);
        EXPECT_EQ(seen.table, "RZ_SHIPPING_ORDER_STATEMENT");
        EXPECT_EQ(seen.id, "61009");
        EXPECT_EQ(seen.department, "12");
        EXPECT_EQ(seen.width, 500);
        EXPECT_EQ(seen.height, 450);
        // Drops an action that was not used, so a command that opened nothing cannot pass its
        // action on to the next round.
        platform::test::ClearModalScript();
    }
    // Without a current statement nothing opens.
    MakeCurrent(*page, nullptr);
    // This local hides the fixture's own opened list, which the editor test reads.
    bool opened = false;
    // The action is queued although no dialog is expected: if one did open, it would be closed at
    // once instead of holding the test in its modal loop.
    platform::test::PushModalAction([&opened](HWND box) {
        opened = true;
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL);
    });
    page->OnCommandId(0, 1455);
    EXPECT_FALSE(opened);
    platform::test::ClearModalScript();
    page->DestroyWindow();
}

TEST_F(StatementListPagesTest, InvalidationTakesOnlyTheWaitingStatements)
{
    GrantAll("rz_s_order_statement_");
    auto page = Open<CRZFinanceShippingOrderStatementMgSubDlg>();
    // Two of the four ticked rows are waiting, 61001 and 61013, hence the 2 in the question and
    // the two posted ids. The button is enabled although 61009 and 61003 do not qualify: one
    // fitting row is enough.
    Tick(*page, {"61001", "61009", "61013", "61003"});
    EXPECT_TRUE(IsEnabled(*page, 1450));
    AnswerQuestion(true);
    page->OnCommandId(0, 1450);
    ASSERT_TRUE(AwaitPost("/api/invalidRZSOrderStatement"));
    EXPECT_EQ(questions.back(), "您确认要【作废】所选的2条记录吗？");
    EXPECT_EQ(SentIds("/api/invalidRZSOrderStatement"), (std::vector<std::string>{"61001", "61013"}));
    page->DestroyWindow();
}

// MenuStates builds the menu anew at each call from the current row, m_tableName and the rights of
// the moment, so one page stays open while the test changes them one after another.
TEST_F(StatementListPagesTest, TheStatementMenuFollowsStateTableAndRights)
{
    GrantAll("rz_s_order_statement_");
    auto page = Open<CRZFinanceShippingOrderStatementMgSubDlg>();
    // A done waybill statement: 回扣核销 on, 代收运费核销 gone, the drayage fees gone.
    MakeCurrent(*page, "61009");
    auto states = MenuStates(*page);
    // Reading an absent id with operator[] yields an empty string, which is neither "on" nor
    // "grey", so these checks also prove that the entry exists. Such a read adds the id to the
    // map, so an id expected to be gone must be tested with count and not read this way first.
    EXPECT_EQ(states[32929], "grey");
    EXPECT_EQ(states[32930], "grey");
    EXPECT_EQ(states[32927], "grey");
    EXPECT_EQ(states[32928], "on");
    EXPECT_EQ(states[32819], "on");
    EXPECT_EQ(states[33038], "on");
    for (const UINT gone : {32792U, 33148U, 32822U, 32827U, 32823U, 32845U, 33152U, 33155U, 32938U})
        EXPECT_EQ(states.count(gone), 0u) << gone;

    // Verified: the fee write-offs are greyed, 回扣核销 too (not done).
    MakeCurrent(*page, "61002");
    states = MenuStates(*page);
    for (const UINT grey : {32929U, 32928U, 33038U, 33039U, 32842U, 32819U})
        EXPECT_EQ(states[grey], "grey") << grey;
    EXPECT_EQ(states[32927], "on");

    // Without both verification rights the fee write-offs leave the menu and 回扣核销 is greyed.
    tms.rights.children.clear();
    MakeCurrent(*page, "61009");
    states = MenuStates(*page);
    for (const UINT gone : {33038U, 33039U, 32842U})
        EXPECT_EQ(states.count(gone), 0u) << gone;
    EXPECT_EQ(states[32819], "grey");

    // A drayage statement table: its eight fee items, none of the statement-wide write-offs.
    page->m_tableName = "RZ_DRAYAGE_STATEMENT";
    // The current row is still 61009 and only the table name differs, so the change in the menu
    // comes from the table alone. The drayage items are there even with the rights withdrawn;
    // whether they are greyed is not checked.
    states = MenuStates(*page);
    for (const UINT gone : {33038U, 33039U, 32842U, 32792U, 32819U})
        EXPECT_EQ(states.count(gone), 0u) << gone;
    for (const UINT kept : {33148U, 32845U, 32938U, 32823U, 32822U, 32827U, 33152U, 33155U})
        EXPECT_EQ(states.count(kept), 1u) << kept;

    // No current statement: no menu.
    MakeCurrent(*page, nullptr);
    EXPECT_TRUE(MenuStates(*page).empty());
    page->DestroyWindow();
}

TEST_F(StatementListPagesTest, RowsTakeTheColoursOfTheirState)
{
    auto page = Open<CRZFinanceShippingOrderStatementMgSubDlg>();
    CMyListCtrl* grid = page->GetMainListControl();
    // Formats the row first and then reads the cell, so the colours are those FormatRow sets now
    // and not ones left from earlier painting. FormatRow and FindRow take the row id, while the
    // cell is found by the column's m_index.
    const auto cell = [&](const char* id, const char* column) {
        page->FormatRow(grid, RowOf(*page, id), grid->GetItemData(RowOf(*page, id)));
        return grid->FindRow(RowOf(*page, id))->Cell(grid->FindColumnByName(column)->m_index);
    };
    // COLORREF holds its bytes as 0x00BBGGRR: 0xCCCCFF is red 255, green 204, blue 204, a light
    // red, and 0x98F598 is a light green.
    const struct {
        const char* id;
        COLORREF text;
        COLORREF background;
    } rows[] = {
        {"61001", 0x0A0A0A, 0xCCCCFF}, // waiting
        {"61002", 0x0A0A0A, 0xF1E2DC}, // verified
        {"61009", 0x0A0A0A, 0x98F598}, // done
        {"61005", 0x0A0A0A, 0xCCFFFE}, // approved
        {"61003", 0x606060, 0xCCCCCC}, // closed
        {"61019", 0x808080, 0xFAFAFA}, // invalid and closed: painted as invalid
    };
    for (const auto& row : rows) {
        EXPECT_EQ(cell(row.id, "number")->m_bkColor, row.background) << row.id;
        EXPECT_EQ(cell(row.id, "number")->m_textColor, row.text) << row.id;
    }
    // Money and state cells keep their own colours on every row.
    EXPECT_EQ(cell("61003", "receivable")->m_bkColor, COLORREF(0x9999FF));
    EXPECT_EQ(cell("61001", "statement_state")->m_bkColor, COLORREF(0xC3A0FB));
    EXPECT_EQ(cell("61001", "v_taxes")->m_bkColor, COLORREF(0x80FCFC));

    page->DestroyWindow();

    // Without background colours a waiting row takes the page's text colour on the grid's own
    // background, and no cell is coloured.
    tms.rowColoringOff = true;
    auto plain = Open<CRZFinanceShippingOrderStatementMgSubDlg>();
    CMyListCtrl* plainGrid = plain->GetMainListControl();
    const int waiting = RowOf(*plain, "61001");
    plain->FormatRow(plainGrid, waiting, plainGrid->GetItemData(waiting));
    const auto plainCell = [&](const char* column) {
        return plainGrid->FindRow(waiting)->Cell(plainGrid->FindColumnByName(column)->m_index);
    };
    EXPECT_EQ(plainCell("number")->m_textColor, plain->m_textColor);
    EXPECT_NE(plainCell("number")->m_bkColor, COLORREF(0xCCCCFF));
    EXPECT_NE(plainCell("receivable")->m_bkColor, COLORREF(0x9999FF));
    EXPECT_NE(plainCell("statement_state")->m_bkColor, COLORREF(0xC3A0FB));
    plain->DestroyWindow();
}

TEST_F(StatementListPagesTest, PagesRegisterAndShowTheButtonsTheirUserMayUse)
{
    RegisterFinanceCreators();
    for (const char* name : {"CRZFinanceOrderStatementMgSubDlg", "CRZFinanceShippingOrderStatementMgSubDlg"})
        EXPECT_TRUE(HasDialogCreator(name)) << name;

    // No right to create: neither 新建 nor 批创建, and 查看 starts where 新建 would have.
    tms.Grant("rz_s_order_statement_verify");
    auto page = Open<CRZFinanceShippingOrderStatementMgSubDlg>();
    // Buttons the user has no right to are not created at all, so FindItemById gives null and not
    // a greyed item.
    EXPECT_EQ(page->FindItemById(kCmdNew), nullptr);
    EXPECT_EQ(page->FindItemById(kCmdBatchCreate), nullptr);
    const CControlItem* view = page->FindItemById(kCmdView);
    ASSERT_NE(view, nullptr);
    const CControlItem* list = page->FindItem(CRZFinanceShippingOrderStatementMgSubDlg::kMainList);
    // With both creation buttons gone the row closes up: 查看 takes the first place, 10 pixels in
    // from the grid's left edge.
    EXPECT_EQ(view->name_rc.left, list->value_rc.left + 10);
    EXPECT_NE(page->FindItemById(kCmdVerify), nullptr);
    EXPECT_EQ(page->FindItemById(kCmdInvalidate), nullptr);
    // The 结清 filter starts on 全部 and the query goes to the waybill statements.
    EXPECT_EQ(page->GetItemValue(page->m_queryContainerName, "is_closed"), CString("2"));
    ASSERT_FALSE(fake.CallsTo("/api/queryRZSOrderStatement").empty());
    // The page's own 48 columns after the row number, without a saved layout of the user.
    int statementColumns = 0;
    for (const CControlItem* column : list->GetChildren())
        statementColumns += column->name != "seq" ? 1 : 0;
    EXPECT_EQ(statementColumns, 48);
    EXPECT_EQ(list->FindItemSz("begin_end_date") != nullptr && list->FindItemSz("created_time") != nullptr,
              true);
    page->DestroyWindow();

    // The order page: no batch creation and no invoices, whatever the rights.
    GrantAll("rz_order_statement_");
    // GrantAll has already given the invoice rights, and this adds the waybill creation right, so
    // the three buttons are absent because of the page and not for want of a right.
    tms.Grant("rz_s_order_statement_new");
    auto orders = Open<CRZFinanceOrderStatementMgSubDlg>();
    EXPECT_NE(orders->FindItemById(kCmdNew), nullptr);
    for (const int absent : {1545, 1592, 1809})
        EXPECT_EQ(orders->FindItemById(absent), nullptr) << absent;
    EXPECT_NE(orders->FindItem(orders->m_queryContainerName)->FindItemSz("number"), nullptr);
    ASSERT_FALSE(fake.CallsTo("/api/queryRZOrderStatement").empty());
    orders->DestroyWindow();
}

TEST_F(StatementListPagesTest, EditorsOpenForANewOrTheCurrentStatementOnly)
{
    // From here on, opening either editor is recorded in opened together with the arguments it was
    // given.
    RecordDialogs({"CRZFinanceShippingOrderStatementDlg", "CRZFinanceOrderStatementDlg"});
    GrantAll("rz_s_order_statement_");
    auto page = Open<CRZFinanceShippingOrderStatementMgSubDlg>();
    const int listId = page->FindItem(CRZFinanceShippingOrderStatementMgSubDlg::kMainList)->id;
    MakeCurrent(*page, nullptr);
    page->OnListActivate(0, listId);
    page->OnCommandId(0, 1944);
    EXPECT_TRUE(opened.empty());

    // Each expected editor needs its answer queued before the call that opens it. The list opened
    // grows over the whole test, so the sizes 1, 2 and 3 count the editors of both pages together.
    platform::test::PushModalAnswer(IDCANCEL);
    MakeCurrent(*page, "61009");
    page->OnListActivate(0, listId);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args.GetField("id"), CString("61009"));
    platform::test::PushModalAnswer(IDCANCEL);
    page->OnCommandId(0, 1900);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[1].args.newRecord);
    page->DestroyWindow();

    auto orders = Open<CRZFinanceOrderStatementMgSubDlg>();
    MakeCurrent(*orders, nullptr);
    orders->OnCommandId(0, 1944);
    EXPECT_EQ(opened.size(), 2u);
    platform::test::PushModalAnswer(IDCANCEL);
    MakeCurrent(*orders, "62003");
    orders->OnCommandId(0, 32775);
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[2].name, "CRZFinanceOrderStatementDlg");
    EXPECT_EQ(opened[2].args.GetField("id"), CString("62003"));
    orders->DestroyWindow();
}

TEST_F(StatementListPagesTest, TaxClosingAsksWithTheColumnCaptionAndChecksTheRight)
{
    GrantAll("rz_s_order_statement_");
    auto page = Open<CRZFinanceShippingOrderStatementMgSubDlg>();
    MakeCurrent(*page, "61009");
    AnswerQuestion(true);
    page->OnCommandId(0, 33040);
    ASSERT_TRUE(AwaitPost("/api/closeFee"));
    ASSERT_EQ(questions.size(), 1u);
    // Only the fixed text around the caption is compared; the caption between the brackets is left
    // open.
    EXPECT_EQ(questions[0].rfind("您确认要对【", 0), 0u);
    EXPECT_NE(questions[0].find("】进行【结清】吗？"), std::string::npos);
    // The fee and the table travel with the id, since the path names neither.
    EXPECT_EQ(ItemsSentTo("/api/closeFee"),
              (SentItems{{"fee_type=taxes", "table_name=RZ_SHIPPING_ORDER_STATEMENT", "id=61009"}}));

    // A posted command without the right to reopen sends nothing.
    tms.rights.children.clear();
    // The command goes straight to the page and not through the menu, so the handler has to check
    // the right itself.
    page->OnCommandId(0, 33041);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/uncloseFee").empty());
    EXPECT_EQ(questions.size(), 1u);
    page->DestroyWindow();
}

} // namespace

namespace
{

TEST_F(StatementListPagesTest, TheWaybillStatementPageRendersItsBarButtonsAndRows)
{
    GrantAll("rz_s_order_statement_");
    auto page = Open<CRZFinanceShippingOrderStatementMgSubDlg>();
    page->ShowWindow(SW_SHOW);
    platform::test::ProcessEvents();
    const platform::test::Snapshot shot = platform::test::RenderWindow(page->GetSafeHwnd());
    // Setting TAVO_KEEP_STATEMENT_PNG to a file path keeps the picture for a look by eye; a failed
    // save does not fail the test.
    if (const char* keep = std::getenv("TAVO_KEEP_STATEMENT_PNG"))
        (void)shot.SavePng(keep);
    EXPECT_EQ(shot.width, 1180);
    // The query bar and the buttons draw something where they stand.
    const CControlItem* closed = page->FindItem(page->m_queryContainerName)->FindItemSz("is_closed");
    ASSERT_NE(closed, nullptr);
    // Counts the pixels that differ from one sampled just inside the value box, plus the caption's
    // pixels that are not white. A box filled with a single colour adds 0, so more than 20 in all
    // means that something was drawn.
    EXPECT_GT(shot.CountDifferent(closed->value_rc,
                                  shot.Pixel(closed->value_rc.left + 2, closed->value_rc.top + 2)) +
                  shot.CountDifferent(closed->name_rc, RGB(255, 255, 255)),
              20);
    const CControlItem* view = page->FindItemById(kCmdView);
    ASSERT_NE(view, nullptr);
    EXPECT_GT(shot.CountDifferent(view->name_rc, shot.Pixel(view->name_rc.left + 1, view->name_rc.top + 1)),
              20);
    // The first rows carry their state's background (a waiting row: 0xCCCCFF somewhere).
    const CControlItem* list = page->FindItem(CRZFinanceShippingOrderStatementMgSubDlg::kMainList);
    CRect rows = list->value_rc;
    // Takes a strip 60 pixels high that starts 30 below the grid's top. Every pixel that is not
    // white counts, so 2000 only shows that the rows are painted; the exact state colours are
    // checked in RowsTakeTheColoursOfTheirState.
    rows.top += 30;
    rows.bottom = rows.top + 60;
    EXPECT_GT(shot.CountDifferent(rows, RGB(255, 255, 255)), 2000);
    page->DestroyWindow();
}

} // namespace
