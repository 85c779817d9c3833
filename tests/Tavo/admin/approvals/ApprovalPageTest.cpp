// 审批管理 against the stand-in: the decisions enabled by the user's own state in the requests,
// approve and reject taking the same rows (ticked ones waiting for the user, else the current
// one) after the remark prompt, retract the approved ones without a prompt, every query naming
// the user, the rows coloured by that state, and Enter opening the request's view.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/approvals/RZApprovalInfoDlg.h"
#include "Tavo/admin/approvals/RZApproveListDlg.h"
#include "Tavo/admin/approvals/RZApproveMgSubDlg.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "platform/gdi/PaintDC.h"
#include "src/text/StrUtil.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceAdminStaff.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

class ApprovalPageTest : public TmsListPageTest
{
  protected:
    // Loads the shared global definitions once, and only when the approvals table is not yet among
    // them.
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable(CRZApproveMgSubDlg::kUITable) == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    // The three rights are granted after the base setup and before a page opens, so the buttons
    // depend in these tests on the requests' states alone.
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        for (const char* right : {"approve_approve", "approve_reject", "approve_retract"})
            tms.Grant(right);
    }
    // Returns once the four sample requests are listed, because the tests look rows up by request
    // id at once. A count that is not reached fails the EXPECT but still hands the page back.
    std::unique_ptr<CRZApproveMgSubDlg> OpenApprovals()
    {
        auto page = std::make_unique<CRZApproveMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() == 4; },
                                              10000));
        return page;
    }
    // Gives the grid's row id, not the position; 0 means the request is not listed. SetCheck and
    // GetItemData take this id, while SetCurSel needs it turned into a position with GetRowIndex.
    static int RowOfId(CMyDialog& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos)
            if (CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
                record && record->GetValue("id") == id)
                return grid->GetRowId(pos);
        return 0;
    }
    // Puts the grid into a known state: old ticks go first, then the new ones are set, then the
    // current row, where null means no current row (-1). Pending events are handled before
    // UpdateButtons, so the buttons are worked out from the finished selection.
    static void Select(CRZApproveMgSubDlg& page, const char* current,
                       std::initializer_list<const char*> ticked)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->UncheckAll();
        for (const char* id : ticked)
            grid->SetCheck(RowOfId(page, id), 0, 1);
        grid->SetCurSel(current != nullptr ? grid->GetRowIndex(RowOfId(page, current)) : -1);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    // A button that was not made counts as disabled, so a false here does not show that it exists.
    static bool Enabled(CMyDialog& page, int id)
    {
        const CControlItem* button = page.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
};

TEST_F(ApprovalPageTest, DecisionsFollowTheUsersOwnStateInTheRequests)
{
    auto page = OpenApprovals();
    const FakeCall query = fake.CallsTo("/api/queryApproveList").front();
    EXPECT_NE(query.json.find(R"("username":"demo")"), std::string::npos) << query.json;
    // 9101 and 9102 wait for the user, 9103 the user approved, 9104 was rejected.
    const struct {
        // Ticked rows replace the current one: 9101 alone can be decided, but with 9104 ticked
        // nothing is enabled, although 9101 is still current. A mixed selection enables both
        // sides: with 9103 and 9102 ticked, 9102 can be decided and 9103 retracted.
        const char* current;
        std::vector<const char*> ticked;
        bool decide, retract;
    } cases[] = {
        {nullptr, {}, false, false},      {"9101", {}, true, false},
        {"9103", {}, false, true},        {"9104", {}, false, false},
        {"9101", {"9104"}, false, false}, {nullptr, {"9103", "9102"}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.current ? c.current : "none") + " ticked " +
                     std::to_string(c.ticked.size()));
        CMyListCtrl* grid = page->GetMainListControl();
        grid->UncheckAll();
        for (const char* id : c.ticked)
            grid->SetCheck(RowOfId(*page, id), 0, 1);
        grid->SetCurSel(c.current != nullptr ? grid->GetRowIndex(RowOfId(*page, c.current)) : -1);
        platform::test::ProcessEvents();
        page->UpdateButtons();
        // Approve and reject are held to the same flag, since both act on the requests waiting for
        // the user.
        EXPECT_EQ(Enabled(*page, kCmdApprove), c.decide);
        EXPECT_EQ(Enabled(*page, kCmdReject), c.decide);
        EXPECT_EQ(Enabled(*page, kCmdRetract), c.retract);
    }
}

TEST_F(ApprovalPageTest, ApproveAndRejectTakeTheSameRowsAndRetractTheApprovedOnes)
{
    auto page = OpenApprovals();
    const struct {
        const char* name;
        int command;
        const char* path;
        // An empty remark differs from null: the prompt still comes up, but the item sent has no
        // approve_remark field, as the reject case shows.
        const char* remark; // null: no prompt
        SentItems sent;
    } cases[] = {
        {"approve",
         kCmdApprove,
         "/api/approveApprove",
         "同意",
         {{"id=9101", "approve_remark=同意", "department_id=12"},
          {"id=9102", "approve_remark=同意", "department_id=12"}}},
        {"reject",
         kCmdReject,
         "/api/rejectApprove",
         "",
         {{"id=9101", "department_id=12"}, {"id=9102", "department_id=12"}}},
        {"retract", 1383, "/api/retractApprove", nullptr, {{"id=9103", "department_id=12"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The service and the rows back to the sample states for each case.
        for (const auto& [id, state] :
             {std::pair{"9101", "1"}, std::pair{"9102", "1"}, std::pair{"9103", "3"}})
            (void)fake.RecordStore().Update(
                kApprovalRecords, id, FakeRecordStore::Record{{"my_state", state}, {"approve_state", state}});
        // The grid's own records are reset as well, because the page chooses its rows by the
        // my_state they hold and not by asking the service again. 9104 is set only here: no case
        // changes it in the store.
        for (const auto& [id, state] : {std::pair{"9101", "1"}, std::pair{"9102", "1"},
                                        std::pair{"9103", "3"}, std::pair{"9104", "rejected"}})
            page->GetMainListControl()->GetItemData(RowOfId(*page, id))->SetValue("my_state", state);
        // The log is not cleared between cases, so the post to wait for is the one after those
        // already there.
        const size_t before = fake.CallsTo(c.path).size();
        // All four are ticked each time, so the choice is left to the page: approve and reject
        // must take 9101 and 9102, retract only 9103, and 9104 goes nowhere.
        Select(*page, nullptr, {"9101", "9102", "9103", "9104"});
        // An answer is lined up only where a prompt comes; for retract it would be left over for a
        // later box.
        if (c.remark != nullptr)
            AnswerPrompt(c.remark);
        (void)page->OnCommandId(0, c.command);
        ASSERT_TRUE(AwaitPost(c.path, before + 1));
        SentItems expected = c.sent;
        // The expected texts are written in GBK while the posts carry UTF-8. Converting whole
        // fields is harmless to the names and digits, as ASCII is the same in both.
        for (auto& item : expected)
            for (auto& field : item)
                field = platform::GbkToUtf8String(field);
        EXPECT_EQ(ItemsSentTo(c.path), expected);
    }
}

} // namespace

namespace
{

TEST_F(ApprovalPageTest, EnterOpensTheRequestsViewAndRowsShowTheUsersState)
{
    // Recording starts before the page can open anything; afterwards the test reads from opened
    // both the dialog's name and the arguments it was given.
    RecordDialogs({"CRZApprovalInfoDlg"});
    auto page = OpenApprovals();
    Select(*page, "9102", {});
    // The answer has to be waiting before the row is activated, because a modal dialog does not
    // return to the test until it is closed.
    platform::test::PushModalAnswer(IDOK);
    page->OnListActivate(29, 0);
    ASSERT_EQ(OpenedNames(), std::vector<std::string>{"CRZApprovalInfoDlg"});
    EXPECT_EQ(opened.front().args.GetField("id"), "9102");
    EXPECT_EQ(opened.front().args.width, 600);
    EXPECT_EQ(opened.front().args.height, 480);
    // Waiting for the user: 0xCCCCFF behind the row.
    CMyListCtrl* grid = page->GetMainListControl();
    const RowInfo* row = grid->FindRow(RowOfId(*page, "9101"));
    // FindRow's result is held as const while FindCellByName wants a non-const row, hence the
    // cast; nothing is changed through it. A missing row gives a null cell, which the ASSERT below
    // catches.
    const RowItem* name =
        row != nullptr ? grid->FindCellByName(const_cast<RowInfo*>(row), "op_name") : nullptr;
    ASSERT_NE(name, nullptr);
    // A COLORREF is laid out as 0x00BBGGRR, so this value is red 255 with green and blue 204, a
    // light red.
    EXPECT_EQ(name->m_bkColor, static_cast<COLORREF>(0xCCCCFF));
}

} // namespace

namespace
{

// Takes over the rights, the definitions and the helpers of the page's fixture, but opens the
// request's view directly, without a page behind it.
class ApprovalViewTest : public ApprovalPageTest
{
  protected:
    // The id is set before Create, which starts the reading of that request. A filled bill_id
    // shows that the answer is in the form; only then are the buttons brought up to date, since
    // they depend on the request's state.
    std::unique_ptr<CRZApprovalInfoDlg> OpenView(const char* id, int width = 600, int height = 480)
    {
        auto view = std::make_unique<CRZApprovalInfoDlg>(&host);
        view->m_record.SetValue("id", id);
        view->SetDialogSize(width, height);
        EXPECT_TRUE(view->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return !view->GetItemValue(CRZApprovalInfoDlg::kTable, "bill_id").IsEmpty(); }, 10000));
        view->UpdateButtons();
        return view;
    }
};

// A request's values show whole at each size the view opens at: the approvals page's 600 px and a
// goods record's application at 400 px, where two fields a row cut 提交时间's date and time.
TEST_F(ApprovalViewTest, EveryValueShowsWholeInsideTheViewAtTheSizesItOpensAt)
{
    for (const auto& [width, height] : {std::pair{600, 480}, std::pair{400, 500}}) {
        SCOPED_TRACE(width);
        auto view = OpenView("9101", width, height);
        CRect client;
        view->GetClientRect(&client);
        for (const char* name : {"op_name", "submit_time", "username", "submit_remark"}) {
            SCOPED_TRACE(name);
            const CControlItem* item = view->FindItemIn(CRZApprovalInfoDlg::kTable, name);
            ASSERT_TRUE(item != nullptr && item->window != nullptr);
            // Form values are UTF-8 but the window draws GBK, so the text is converted before it
            // is measured; unconverted, each Chinese character would be measured as three bytes
            // instead of two.
            const CString shown(
                platform::Utf8ToGbkString(view->GetItemValue(CRZApprovalInfoDlg::kTable, name).str())
                    .c_str());
            EXPECT_FALSE(shown.IsEmpty());
            CClientDC dc(item->window);
            // The width depends on the font, so the control's own is selected for measuring. The
            // previous one goes back before the device context is destroyed, as GDI requires.
            CFont* previous = dc.SelectObject(item->window->GetFont());
            const CSize extent = dc.GetTextExtent(shown);
            dc.SelectObject(previous);
            CRect box;
            item->window->GetClientRect(&box);
            // Four pixels are kept for the space around the text: a value 120 pixels wide needs a
            // box of at least 124.
            EXPECT_LE(extent.cx + 4, box.Width()) << platform::GbkToUtf8String(shown.str());
            CRect placed;
            item->window->GetWindowRect(&placed);
            // GetWindowRect answers in screen coordinates, so the rectangle is moved into the
            // view's before it is compared with the view's right edge.
            view->ScreenToClient(&placed);
            EXPECT_LE(placed.right, client.right);
        }
        view->DestroyWindow();
    }
}

TEST_F(ApprovalViewTest, TheDocumentOpensByTheKindOfRequest)
{
    RecordDialogs({"CRZFinanceTOrderStatementDlg", "CRZFinanceTOrderExpenseStatementDlg", "CRZExpenseDlg",
                   "CRZWMSBillListDlg"});
    const struct {
        // The four requests differ in the kind of document behind them, and each kind has its own
        // dialog. The view must pass the document's id, not the request's: 9101 opens 61201. Only
        // the storage bill also passes a bill_type; for the others the field reads as empty.
        const char* id;
        const char* dialog;
        const char* billId;
        int width, height;
        const char* billType;
    } cases[] = {
        {"9101", "CRZFinanceTOrderStatementDlg", "61201", 1200, 700, ""},
        {"9102", "CRZExpenseDlg", "66102", 1000, 700, ""},
        {"9103", "CRZWMSBillListDlg", "68103", 1200, 700, "storage"},
        {"9104", "CRZFinanceTOrderExpenseStatementDlg", "62104", 1200, 700, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Openings add up in this list, so it is emptied for front to be the one of this case.
        opened.clear();
        auto view = OpenView(c.id);
        platform::test::PushModalAnswer(IDOK);
        (void)view->OnCommandId(0, kCmdView);
        ASSERT_EQ(OpenedNames(), std::vector<std::string>{c.dialog});
        EXPECT_EQ(opened.front().args.GetField("id"), c.billId);
        EXPECT_EQ(opened.front().args.GetField("bill_type"), c.billType);
        // The wanted width goes through the same fitting as in the view, so the check also holds
        // on a screen narrower than 1200 pixels.
        EXPECT_EQ(opened.front().args.width, view->FitSizeToScreen(c.width, c.height).cx);
        view->DestroyWindow();
    }
}

TEST_F(ApprovalViewTest, DecisionsWaitForTheRequestAndTheServiceRefusesAUserNotItsApprover)
{
    // 9103 already has the user's approval, so neither decision is offered, even though the user
    // holds both rights.
    auto done = OpenView("9103");
    EXPECT_FALSE(Enabled(*done, kCmdApprove));
    EXPECT_FALSE(Enabled(*done, kCmdReject));
    done->DestroyWindow();
    auto view = OpenView("9101");
    EXPECT_TRUE(Enabled(*view, kCmdApprove));
    EXPECT_TRUE(Enabled(*view, kCmdReject));
    AnswerPrompt("同意");
    (void)view->OnCommandId(0, kCmdApprove);
    ASSERT_TRUE(AwaitPost("/api/approveApprove"));
    EXPECT_EQ(
        ItemsSentTo("/api/approveApprove"),
        (SentItems{{"id=9101", "approve_remark=" + platform::GbkToUtf8String("同意"), "department_id=12"}}));
    // The user decided already: the view still offers it, the service says no.
    std::string refusal;
    // The prompt's answer is lined up before the action for the warning, in the order the two
    // boxes appear.
    AnswerPrompt("");
    // Only a CWarningDlg fills refusal, so another kind of box leaves it empty and the wait below
    // fails. The box is closed in either case, as an open modal one would hold up the test. The
    // string is captured by reference and must outlive the action.
    platform::test::PushModalAction([&refusal](HWND box) {
        if (auto* warning = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
            refusal = platform::GbkToUtf8String(warning->m_text.str());
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    (void)view->OnCommandId(0, kCmdReject);
    // The warning comes only after the service has answered, so messages are pumped until its text
    // is there.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !refusal.empty(); }, 20000));
    EXPECT_NE(refusal.find(platform::GbkToUtf8String("您不是该申请的当前审批人")), std::string::npos)
        << refusal;
    view->DestroyWindow();
}

TEST_F(ApprovalViewTest, AGoodsRecordsApplicationPostsItsKindRecordAndRemarkThenStandsSaved)
{
    for (const char* kind : {"carrier_price", "carrier_size"}) {
        SCOPED_TRACE(kind);
        // Both counts are taken before the view opens, because the second kind runs with the first
        // one's calls still in the log.
        const size_t posts = fake.CallsTo("/api/insertApproveList").size();
        const size_t queries = fake.CallsTo("/api/queryApproveList").size();
        CRZApprovalInfoDlg view(&host);
        DialogOpenArgs args;
        args.newRecord = true;
        args.width = 400;
        args.height = 500;
        args.SetField("approve_type", kind);
        args.SetField("order_id", "5204");
        // The arguments must be in the view before Create, which decides from them whether this is
        // an application and which buttons to make.
        ApplyDialogOpenArgs(view, args);
        ASSERT_TRUE(view.Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(view.IsApplication());
        // Nothing to read yet, and nothing to decide: the applicant only writes and saves.
        EXPECT_EQ(fake.CallsTo("/api/queryApproveList").size(), queries);
        // The decision buttons are missing here, not just disabled, though the user has the rights
        // to approve and reject.
        for (const int decision : {kCmdView, kCmdApprove, kCmdReject})
            EXPECT_EQ(view.FindItemById(decision), nullptr) << decision;
        EXPECT_TRUE(Enabled(view, 1901));
        EXPECT_EQ(view.GetItemValue(CRZApprovalInfoDlg::kTable, "approve_type"), CString(kind));
        // The remark alone takes typing (its window is made without the read-only flag); form
        // values hold the wire's UTF-8, as typing leaves them.
        CControlItem* remark = view.FindItemIn(CRZApprovalInfoDlg::kTable, "submit_remark");
        ASSERT_NE(remark, nullptr);
        // Bit 0x200 is the read-only flag: it must be clear on the remark and set on the four
        // fields checked below.
        EXPECT_EQ(remark->fmt & 0x200, 0U);
        for (const char* shown : {"approve_type", "approve_state", "op_name", "approve_remark"}) {
            const CControlItem* item = view.FindItemIn(CRZApprovalInfoDlg::kTable, shown);
            ASSERT_NE(item, nullptr) << shown;
            EXPECT_NE(item->fmt & 0x200, 0U) << shown;
        }
        remark->SetValue(CString(platform::GbkToUtf8String("下家单包重量改为12.5").c_str()));
        // Setting the value changes the item only; the refresh carries it to the control, so that
        // saving finds the text in the form.
        remark->RefreshControl();
        (void)view.OnCommandId(0, 1901);
        ASSERT_TRUE(AwaitPost("/api/insertApproveList", posts + 1));
        CAPPParamItem sent;
        const std::string json = fake.CallsTo("/api/insertApproveList").back().json;
        ASSERT_TRUE(ParseJsonText(&sent, json.c_str(), static_cast<int>(json.size())));
        const CAPPParamItem* item = sent.FindChild("items")->FindChild("item");
        ASSERT_NE(item, nullptr) << json;
        EXPECT_EQ(item->GetChildValue("approve_type"), kind);
        EXPECT_EQ(item->GetChildValue("order_id"), "5204");
        // The test passes no department in the arguments; the view adds the user's own to the
        // post.
        EXPECT_EQ(item->GetChildValue("department_id"), "12");
        EXPECT_EQ(item->GetChildValue("submit_remark"), platform::GbkToUtf8String("下家单包重量改为12.5"));
        // A new request goes out without a usable id. The service assigns one, and the form has it
        // after the reply.
        EXPECT_FALSE(IsPositiveIntString(item->GetChildValue("id"))) << json;
        // The stored request comes back into the form, which is then done.
        EXPECT_TRUE(IsPositiveIntString(view.GetItemValue(CRZApprovalInfoDlg::kTable, "id").str()));
        // The state 1 is the one the sample requests waiting for a decision have.
        EXPECT_EQ(view.GetItemValue(CRZApprovalInfoDlg::kTable, "approve_state"), CString("1"));
        EXPECT_FALSE(Enabled(view, 1901));
        (void)view.OnCommandId(0, 1901);
        // The second save is sent by command, past the disabled button. The work is let finish
        // before counting, so that a late second post would still be seen.
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_EQ(fake.CallsTo("/api/insertApproveList").size(), posts + 1);
        view.DestroyWindow();
    }
}

TEST_F(ApprovalViewTest, WithoutADocumentAndAKindANewViewAppliesForNothing)
{
    // Each case lacks one of the two things an application needs. An order id of "0" counts as no
    // document, just like an empty one, and a valid order without a kind is not enough either.
    const struct {
        const char* orderId;
        const char* kind;
    } cases[] = {{"", "carrier_price"}, {"0", "carrier_size"}, {"5204", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.orderId) + "/" + c.kind);
        CRZApprovalInfoDlg view(&host);
        DialogOpenArgs args;
        args.newRecord = true;
        args.SetField("approve_type", c.kind);
        args.SetField("order_id", c.orderId);
        ApplyDialogOpenArgs(view, args);
        view.SetDialogSize(400, 500);
        ASSERT_TRUE(view.Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_FALSE(view.IsApplication());
        // Without an application there is no save button at all, so nothing can be sent from such
        // a view.
        EXPECT_EQ(view.FindItemById(kCmdSave), nullptr);
        view.DestroyWindow();
    }
    // Checked once after the loop, as no case may have posted anything.
    EXPECT_TRUE(fake.CallsTo("/api/insertApproveList").empty());
}

} // namespace

namespace
{

TEST_F(ApprovalPageTest, TheHistoryListsTheRequestsOfOneDocument)
{
    CRZApproveListDlg history(&host);
    // A document is named by its table and its id together; both are set before Create, because
    // the query made on opening carries them.
    history.m_record.SetValue("table_name", "RZ_T_ORDER_STATEMENT");
    history.m_record.SetValue("bill_id", "61201");
    history.SetDialogSize(800, 600);
    ASSERT_TRUE(history.Create(CRZBaseDlg::kEmptyTemplate, &host));
    // Only one of the four sample requests belongs to this statement, so a count of 1 shows that
    // the list was narrowed to the document.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return history.GetMainListControl()->GetItemCount() == 1; }, 10000));
    const FakeCall query = fake.CallsTo("/api/queryApproveList").back();
    EXPECT_NE(query.json.find(R"("table_name":"RZ_T_ORDER_STATEMENT")"), std::string::npos) << query.json;
    EXPECT_NE(query.json.find(R"("bill_id":"61201")"), std::string::npos) << query.json;
    EXPECT_EQ(
        history.GetMainListControl()->GetItemData(history.GetMainListControl()->GetRowId(0))->GetValue("id"),
        "9101");
    history.DestroyWindow();
    // Without a document nothing is asked.
    const size_t queries = fake.CallsTo("/api/queryApproveList").size();
    CRZApproveListDlg none(&host);
    none.SetDialogSize(800, 600);
    ASSERT_TRUE(none.Create(CRZBaseDlg::kEmptyTemplate, &host));
    // An unchanged count proves something only when no request is still under way, so the work is
    // let finish first.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/queryApproveList").size(), queries);
    none.DestroyWindow();
}

} // namespace
