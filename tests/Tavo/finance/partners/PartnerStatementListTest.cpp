// The supplier and carrier statement lists against the fake service: their grids, query bars
// and counterpart lookups, the buttons by right (删除 only on the supplier list), the buttons by
// the ticked rows' states, the batch actions, and the editor opened as new (the carrier
// statement under the user's branches) or for the current row; at the widths clerks' screens
// give them no button of a list's caption row stands over another.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/finance/statements/StatementListHarness.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/finance/partners/RZFinanceSupplierStatementMgSubDlg.h"
#include "Tavo/finance/partners/RZFinanceTMSDispatchStatementMgSubDlg.h"
#include "Tavo/finance/partners/RZFinanceTOrderExpenseStatementMgSubDlg.h"
#include "Tavo/finance/partners/RZFinanceTOrderStatementMgSubDlg.h"
#include "Tavo/finance/statements/RZFinanceVerificationStatementDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "tests/support/StoreStatements.h"

namespace
{

// Pages are opened as children of the shared host. The rights, the login and the fake's statements
// have to be set before a page is created, because its buttons and rows come from them.
class PartnerStatementListTest : public StatementListTest
{
  protected:
    // Every statement of the table the service holds: the list pages' samples and the
    // write-off's agreed ones.
    size_t Stored(const char* table) { return fake.Statements().Ids(table).size(); }
    // Creates a list page and returns it once its grid holds exactly the given number of rows and
    // the background work is done. The checks here don't stop the test, so after a timeout the
    // caller still gets the page.
    template <class Page> std::unique_ptr<Page> OpenList(size_t rows)
    {
        auto page = std::make_unique<Page>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        // The grid control may not exist during the first rounds, so it is tested before its rows
        // are counted.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                return page->GetMainListControl() &&
                       static_cast<size_t>(page->GetMainListControl()->GetItemCount()) == rows;
            },
            10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // Queues a cancel for the next modal window. Call it before the command that opens the window,
    // since that command blocks until the window is closed.
    static void EndNextModal()
    {
        platform::test::PushModalAction(
            [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL); });
    }
};

TEST_F(PartnerStatementListTest, EachListShowsItsStatementsUnderItsGridAndAsksForItsCounterparts)
{
    GrantAll("rz_supplier_statement_");
    GrantAll("rz_transfer_order_statement_");
    {
        // The supplier page lives in its own block and is destroyed before the carrier page opens,
        // so that one list is alive at a time.
        auto page = OpenList<CRZFinanceSupplierStatementMgSubDlg>(Stored("RZ_SUPPLIER_STATEMENT"));
        // The supplier list shares its grid name, and so its page size, with the waybill statements.
        EXPECT_EQ(page->m_mainListName, CString("ui_table_shipping_order_statement_mg_table"));
        EXPECT_NE(page->FindItemIn(page->m_queryContainerName, "supplier_name"), nullptr);
        EXPECT_EQ(page->FindItemIn(page->m_queryContainerName, "carrier_name"), nullptr);
        // The counterpart lookup is awaited on its own, because the rows being there doesn't prove
        // that this request has gone out.
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return !fake.CallsTo("/api/queryStatementSupplier").empty(); }, 20000));
        page->DestroyWindow();
    }
    // The carrier list shows three rows here, while the supplier list is compared with everything
    // the store holds.
    auto page = OpenList<CRZFinanceTMSDispatchStatementMgSubDlg>(3);
    EXPECT_EQ(page->m_mainListName, CString("ui_table_transfer_order_statement_mg_table"));
    EXPECT_NE(page->FindItemIn(page->m_queryContainerName, "number"), nullptr);
    EXPECT_NE(page->FindItemIn(page->m_queryContainerName, "carrier_name"), nullptr);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/v1/tms/dispatch/statement/carrier/query").empty(); }, 10000));
}

TEST_F(PartnerStatementListTest, ButtonsComeWithTheirRightsAndOnlyTheSupplierListDeletes)
{
    // Absent means that the button isn't created at all, which is stricter than being disabled.
    struct Case {
        bool supplier;
        std::vector<const char*> rights;
        std::vector<int> shown;
        std::vector<int> absent;
    };
    // Command 1944 shows on both lists even without rights. In the second case the delete and
    // close rights bring 1903 and 1455 but neither 1900 nor 1450, so one right must not open the
    // commands of another.
    const Case cases[] = {
        {true, {}, {1944}, {1900, 1450, 1903, 1548, 1501, 1455, 1506}},
        {true,
         {"rz_supplier_statement_delete", "rz_supplier_statement_close"},
         {1903, 1455, 1944},
         {1900, 1450}},
        {false, {}, {1944}, {1900, 1450, 1548, 1501}},
        {false,
         {"rz_transfer_order_statement_new", "rz_transfer_order_statement_verify"},
         {1900, 1548, 1944},
         {1903, 1450}},
        // The delete right of the transfer statement gives the carrier list no 删除.
        {false, {"rz_transfer_order_statement_delete"}, {1944}, {1903}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.supplier);
        // The rights outlast a page, so each case starts from none. Otherwise those of the case
        // before would still give their buttons.
        tms.rights.children.clear();
        for (const char* right : c.rights)
            tms.Grant(right);
        // The common dialog base is enough, since buttons are looked up by command id whichever
        // list it is.
        std::unique_ptr<CMyDialog> page;
        if (c.supplier)
            page = OpenList<CRZFinanceSupplierStatementMgSubDlg>(Stored("RZ_SUPPLIER_STATEMENT"));
        else
            page = OpenList<CRZFinanceTMSDispatchStatementMgSubDlg>(3);
        for (const int id : c.shown)
            EXPECT_NE(page->FindItemById(id), nullptr) << id;
        for (const int id : c.absent)
            EXPECT_EQ(page->FindItemById(id), nullptr) << id;
        page->DestroyWindow();
    }
}

TEST_F(PartnerStatementListTest, TheBatchActionsFollowTheTickedStatementsStates)
{
    GrantAll("rz_supplier_statement_");
    auto page = OpenList<CRZFinanceSupplierStatementMgSubDlg>(Stored("RZ_SUPPLIER_STATEMENT"));
    // The ids ticked together, then the commands that must be enabled and those that must be
    // disabled for them.
    struct Case {
        std::initializer_list<const char*> ticked;
        std::vector<int> on;
        std::vector<int> off;
    };
    // A command is enabled as soon as one ticked statement allows it. With 83001 and 83004 ticked,
    // 1548 is on for the first and 1903 for the second, while 1358 is off because neither allows
    // it.
    const Case cases[] = {
        {{"83001"}, {1548, 1450}, {1544, 1357, 1358, 1903}}, {{"83002"}, {1544, 1357}, {1548, 1358, 1903}},
        {{"83003"}, {1358, 1455}, {1548, 1357, 1506}},       {{"83004"}, {1903}, {1358}},
        {{"83001", "83004"}, {1548, 1903}, {1358}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.ticked.begin());
        // Tick replaces the ticks of the case before: 1548 has to go off when 83002 follows 83001.
        Tick(*page, c.ticked);
        for (const int id : c.on)
            EXPECT_TRUE(IsEnabled(*page, id)) << id;
        for (const int id : c.off)
            EXPECT_FALSE(IsEnabled(*page, id)) << id;
    }
    // 已对 over a verified and a waiting statement posts only the verified one.
    Tick(*page, {"83001", "83002"});
    page->SendMessage(WM_COMMAND, 1357, 0);
    // The post is awaited before its ids are read, as it may go out after the command has
    // returned.
    ASSERT_TRUE(AwaitPost("/api/doneSupplierStatement"));
    EXPECT_EQ(SentIds("/api/doneSupplierStatement"), (std::vector<std::string>{"83002"}));
    // The stored state shows that the request had its effect and wasn't merely sent.
    EXPECT_EQ(fake.Statements().Field("RZ_SUPPLIER_STATEMENT", "83002", "statement_state"), "done");
}

TEST_F(PartnerStatementListTest, ANewCarrierStatementOpensUnderTheUsersBranchesAndASavedOneByItsRow)
{
    GrantAll("rz_transfer_order_statement_");
    // Two branches in this order must reach the new statement's editor as "12|9".
    login->departmentList = std::make_unique<CAPPParamItem>();
    for (const char* id : {"12", "9"})
        login->departmentList->AddObject("item")->AddChild("id", id);
    // From here the arguments of each carrier editor opened are kept in the recorded list, so they
    // can be checked after the window has gone.
    RecordDialogs({"CRZFinanceTMSDispatchStatementDlg"});
    auto page = OpenList<CRZFinanceTMSDispatchStatementMgSubDlg>(3);
    EndNextModal();
    page->SendMessage(WM_COMMAND, 1900, 0);
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_TRUE(opened[0].args.newRecord);
    EXPECT_EQ(opened[0].args.GetField("department_id"), CString("12|9"));
    // The row is made current and not ticked: 1944 opens the current row's statement.
    MakeCurrent(*page, "84002");
    EndNextModal();
    page->SendMessage(WM_COMMAND, 1944, 0);
    ASSERT_EQ(opened.size(), 2U);
    EXPECT_EQ(opened[1].args.GetField("id"), CString("84002"));
    // The width is compared through the page's own fitting of 1200 by 700, so the check also holds
    // on a screen too small for that size.
    EXPECT_EQ(opened[1].args.width, page->FitSizeToScreen(1200, 700).cx);
    // Enter without a current row opens nothing.
    MakeCurrent(*page, nullptr);
    EndNextModal();
    // The count stays at two. The cancel queued above found no window, so it has to be cleared
    // afterwards.
    page->OnListActivate(29, page->FindItem(page->m_mainListName)->id);
    EXPECT_EQ(opened.size(), 2U);
    platform::test::ClearModalScript();
}

TEST_F(PartnerStatementListTest, TheTOrderSupplierListCreatesInBatchesAndSubmitsForApproval)
{
    struct Case {
        std::vector<const char*> rights;
        std::vector<int> shown;
        std::vector<int> absent;
    };
    // Unlike the two lists above, this one shows no 1944 to a user without rights. The right to
    // create brings the batch command 1545 along with 1900, and the submit and unsubmit rights
    // bring 1630 and 1631 without giving either of those.
    const Case cases[] = {
        {{}, {}, {1944, 1900, 1545, 1588, 1630}},
        {{"t_supplier_statement_new", "approve_auth_set"}, {1900, 1545, 1588}, {1944, 1630}},
        {{"t_supplier_statement_submit", "t_supplier_statement_unsubmit"}, {1630, 1631}, {1900, 1545, 1588}},
    };
    for (const Case& c : cases) {
        tms.rights.children.clear();
        for (const char* right : c.rights)
            tms.Grant(right);
        auto page = OpenList<CRZFinanceTOrderExpenseStatementMgSubDlg>(Stored("RZ_T_SUPPLIER_STATEMENT"));
        for (const int id : c.shown)
            EXPECT_NE(page->FindItemById(id), nullptr) << id;
        for (const int id : c.absent)
            EXPECT_EQ(page->FindItemById(id), nullptr) << id;
        page->DestroyWindow();
    }
    // Added to the submit and unsubmit rights left from the last case. The loop clears the rights
    // at its start, not at its end.
    tms.Grant("t_supplier_statement_verify");
    auto page = OpenList<CRZFinanceTOrderExpenseStatementMgSubDlg>(Stored("RZ_T_SUPPLIER_STATEMENT"));
    // A waiting statement alone can't be submitted, so 1630 stays disabled.
    Tick(*page, {"85001"});
    EXPECT_FALSE(IsEnabled(*page, 1630));
    // For 85003 the two commands are the other way round: it can be withdrawn but not submitted
    // again.
    Tick(*page, {"85003"});
    EXPECT_TRUE(IsEnabled(*page, 1631));
    EXPECT_FALSE(IsEnabled(*page, 1630));
    // 提交审批 over a waiting and a verified statement asks for the remark and sends the verified.
    Tick(*page, {"85001", "85002"});
    // One verified statement among the ticked is enough to enable the command. The waiting one is
    // left out when the ids are sent.
    EXPECT_TRUE(IsEnabled(*page, 1630));
    // The remark dialog is confirmed without anything typed, so an empty remark must not hold the
    // request back.
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
    page->SendMessage(WM_COMMAND, 1630, 0);
    platform::test::ClearModalScript();
    ASSERT_TRUE(AwaitPost("/api/submitTSupplierStatement"));
    EXPECT_EQ(SentIds("/api/submitTSupplierStatement"), (std::vector<std::string>{"85002"}));
    EXPECT_EQ(fake.Statements().Field("RZ_T_SUPPLIER_STATEMENT", "85002", "statement_state"), "w_approve");
}

TEST_F(PartnerStatementListTest, EveryButtonOfTheCaptionRowShowsAndNoneCoversAnother)
{
    // All four lists get their full set of rights, because the caption row is tightest when each
    // command it can hold is there.
    for (const char* stem : {"rz_supplier_statement_", "rz_transfer_order_statement_",
                             "t_supplier_statement_", "t_order_statement_"}) {
        GrantAll(stem);
        for (const char* more : {"submit", "unsubmit"})
            tms.Grant((std::string(stem) + more).c_str());
    }
    for (const char* right : {"approve_auth_set", "ui_table_user_mg"})
        tms.Grant(right);
    struct Case {
        const char* list;
        int width;       // 1516 and 1574: a 1600 px screen with and without the message bar
        int fontSize;    // the account's font setting; the sample account's is 1
        size_t commands; // the buttons the rights give, all of them shown
    };
    constexpr int kWidePageWidth = 1900; // a 1920 px screen: the page beside the left menu
    // The number of commands stays the same for a list at each width and font size: a narrow page
    // may move its buttons but not drop one.
    const Case cases[] = {
        {"supplier", 1340, 1, 11},
        {"supplier", 1516, 1, 11},
        {"supplier", kWidePageWidth, 0, 11},
        {"carrier", 1340, 1, 10},
        {"carrier", 1516, 1, 10},
        {"t_supplier", 1340, 0, 14},
        {"t_supplier", 1340, 1, 14},
        {"t_supplier", 1516, 1, 14},
        {"t_supplier", 1574, 1, 14},
        {"t_supplier", kWidePageWidth, 1, 14},
        {"t_order", 1340, 1, 14},
        {"t_order", 1516, 1, 14},
        {"t_order", 1574, 0, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " at " + std::to_string(c.width) + ", font " +
                     std::to_string(c.fontSize));
        // Set before the page is created, so that the buttons are measured with this font.
        tms.fontSize = c.fontSize;
        std::unique_ptr<CRZFinanceOrderStatementSubDlg> page;
        const std::string list = c.list;
        if (list == "supplier")
            page = std::make_unique<CRZFinanceSupplierStatementMgSubDlg>(&host);
        else if (list == "carrier")
            page = std::make_unique<CRZFinanceTMSDispatchStatementMgSubDlg>(&host);
        else if (list == "t_supplier")
            page = std::make_unique<CRZFinanceTOrderExpenseStatementMgSubDlg>(&host);
        else
            page = std::make_unique<CRZFinanceTOrderStatementMgSubDlg>(&host);
        // The page is created directly and not through OpenList, as the layout is checked without
        // waiting for the rows.
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, c.width, 620);
        // Lets the pending size and layout messages run, so the rectangles read below belong to
        // the new width.
        platform::test::ProcessEvents();
        const CControlItem* grid = page->FindItem(page->m_mainListName);
        ASSERT_NE(grid, nullptr);
        struct Shown {
            std::string caption;
            CRect box;
        };
        std::vector<Shown> shown;
        size_t commands = 0;
        for (CControlItem* item : page->GetItems()) {
            // Items without a live window have no rectangle on the screen and can't cover
            // anything.
            if (item->type != "button" || item->window == nullptr || item->window->GetSafeHwnd() == nullptr)
                continue;
            CRect box;
            item->window->GetWindowRect(&box);
            // The window rectangle comes in screen coordinates, while the grid's rectangles are
            // relative to the page.
            page->ScreenToClient(&box);
            // A button that starts at or below the top of the grid's rows isn't part of the area
            // above them.
            if (box.top >= grid->value_rc.top)
                continue;
            // Both the item's own flag and the window style must say visible, since either one can
            // hide a button.
            const bool visible = item->visible != 0 && (item->window->GetStyle() & WS_VISIBLE) != 0;
            // The 8 pixels let a button stand slightly above the caption row and still belong to
            // it. The export, import and layout buttons share the area but don't come from the
            // statement rights, so they stay out of the count.
            const bool command = box.top > grid->name_rc.top - 8 && item->alias != "export_excel" &&
                                 item->alias != "import_excel" && item->alias != "import_temp" &&
                                 item->displayname != "调整界面" && item->displayname != "锁定界面";
            // A button whose bottom edge only touches the top of the caption row belongs to the
            // bar above and isn't counted.
            if (command && box.top < grid->value_rc.top && box.bottom > grid->name_rc.top) {
                ++commands;
                EXPECT_TRUE(visible) << item->displayname.str();
            }
            // Collected whether a command or not, so the export and query bar buttons are checked
            // for overlap too.
            if (visible)
                shown.push_back({item->displayname.str(), box});
            // The export button must end within the grid's right edge, or it would be pushed out
            // of the row by the commands.
            if (visible && item->alias == "export_excel") {
                EXPECT_LE(box.right, grid->value_rc.right);
            }
        }
        // Catches a command that wasn't created or was laid out away from the caption row, which
        // the visibility check in the loop can't notice.
        EXPECT_EQ(commands, c.commands);
        // Each pair is compared once: three buttons give 0-1, 0-2 and 1-2.
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j) {
                CRect both;
                // Buttons that merely touch pass. One ending at x = 100 and another starting at
                // 100 share no area, and IntersectRect then returns false.
                EXPECT_FALSE(both.IntersectRect(&shown[i].box, &shown[j].box))
                    << shown[i].caption << " covers " << shown[j].caption;
            }
        page->DestroyWindow();
    }
    tms.fontSize = 0;
}

TEST_F(PartnerStatementListTest,
       ClosingTakesTheCurrentStatementsWriteOffOnPartnerListsAndTheTickedOnTheCustomers)
{
    // One row runs a close or unclose command on one list and names both the text its window must
    // show and the batch path. That path must be called for the t_order list and stay untouched
    // for the others.
    struct Case {
        const char* list;
        const char* stem;
        const char* table;
        const char* id; // ticked and current, done
        int command;
        const char* path;  // the batch path the ticked rows would go to
        const char* shown; // the write-off dialog's caption, or the question the batch asks
    };
    const Case cases[] = {
        {"supplier", "rz_supplier_statement_", "RZ_SUPPLIER_STATEMENT", "83003", 1455,
         "/api/closeSupplierStatement", "整单结清"},
        {"t_supplier", "t_supplier_statement_", "RZ_T_SUPPLIER_STATEMENT", "85002", 1455,
         "/api/closeTSupplierStatement", "整单结清"},
        {"t_supplier", "t_supplier_statement_", "RZ_T_SUPPLIER_STATEMENT", "85002", 1506,
         "/api/uncloseTSupplierStatement", "取消结清"},
        // The carrier statement has no close path: the dialog says so.
        {"carrier", "rz_transfer_order_statement_", "RZ_TMS_DISPATCH_STATEMENT", "84003", 1506,
         "/api/v1/tms/dispatch/statement/unclose", kStatementNotSupportedText},
        {"t_order", "t_order_statement_", "RZ_T_ORDER_STATEMENT", "86003", 1455,
         "/api/closeRZTOrderStatement", "您确认要对选中的1票对账单做【结清】吗?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " " + std::to_string(c.command));
        GrantAll(c.stem);
        // The state is forced before the page opens, so that the grid reads it with its rows and
        // the command finds a statement it applies to.
        fake.Statements().Put(c.table, c.id, "statement_state", "done");
        // The flag is set opposite to the command's result: open with "0" for a close, closed with
        // "1" for an unclose.
        fake.Statements().Put(c.table, c.id, "is_closed", c.command == kCmdClose ? "0" : "1");
        std::unique_ptr<CRZFinanceOrderStatementSubDlg> page;
        const std::string list = c.list;
        if (list == "supplier")
            page = OpenList<CRZFinanceSupplierStatementMgSubDlg>(Stored("RZ_SUPPLIER_STATEMENT"));
        else if (list == "carrier")
            page = OpenList<CRZFinanceTMSDispatchStatementMgSubDlg>(3);
        else if (list == "t_supplier")
            page = OpenList<CRZFinanceTOrderExpenseStatementMgSubDlg>(Stored("RZ_T_SUPPLIER_STATEMENT"));
        else
            page = OpenList<CRZFinanceTOrderStatementMgSubDlg>(Stored("RZ_T_ORDER_STATEMENT"));
        // The same row is current and ticked, so either way of choosing finds a statement. What
        // tells the two apart is the window shown and whether the batch path is called.
        MakeCurrent(*page, c.id);
        Tick(*page, {c.id});
        const size_t before = fake.CallsTo(c.path).size();
        std::string shown;
        // One action serves three kinds of window, told apart by type: the batch's question and
        // the warning give their text and are accepted, and the write-off dialog gives its caption
        // and is cancelled.
        platform::test::PushModalAction([&shown](HWND box) {
            auto* dialog = static_cast<CDialog*>(CWnd::FromHandle(box));
            if (auto* question = dynamic_cast<CQueryDlg*>(dialog)) {
                shown = question->m_text.str();
                dialog->EndDialog(IDOK);
                return;
            }
            // A refused mode says so before its dialog closes itself.
            if (auto* warning = dynamic_cast<CWarningDlg*>(dialog)) {
                shown = warning->m_text.str();
                dialog->EndDialog(IDOK);
                return;
            }
            // The write-off dialog takes its caption once it has read its statement; a busy
            // machine can run this before that.
            CString caption;
            // Messages are pumped from inside the modal window, because the dialog needs them to
            // receive its statement and set the caption.
            platform::test::PumpUntil(
                [&] {
                    dialog->GetWindowText(caption);
                    return !caption.IsEmpty();
                },
                20000);
            shown = caption.str();
            // The notice is added to the caption, so a message that the dialog shows inside itself
            // is found as well.
            if (auto* form = dynamic_cast<CMyDialog*>(dialog))
                for (const CControlItem* item : form->GetItems())
                    if (item->name == "notice")
                        shown += std::string(" ") + item->displayname.str();
            // Cancelled, so the write-off itself is not carried out and the next case starts
            // without it.
            dialog->EndDialog(IDCANCEL);
        });
        // Returns after the window has closed, so the text is complete when it is checked. The
        // queued action holds a reference to that local string, and clearing the script keeps it
        // from running later.
        page->SendMessage(WM_COMMAND, static_cast<WPARAM>(c.command), 0);
        platform::test::ClearModalScript();
        // A substring is enough, as the caption may be followed by the statement's number or the
        // notice.
        EXPECT_NE(shown.find(c.shown), std::string::npos) << shown;
        if (list == "t_order") {
            // Waits for one call more than before, so that an earlier call to the same path can't
            // satisfy it.
            ASSERT_TRUE(AwaitPost(c.path, before + 1));
            EXPECT_EQ(SentIds(c.path), (std::vector<std::string>{c.id}));
        } else {
            // The background work has to finish before the count is compared. A post still on its
            // way would otherwise be missed and the check would pass wrongly.
            EXPECT_TRUE(WaitUntilDone());
            EXPECT_EQ(fake.CallsTo(c.path).size(), before);
        }
        page->DestroyWindow();
    }
}

} // namespace
