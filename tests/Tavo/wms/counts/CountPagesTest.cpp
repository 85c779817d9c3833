// 盘点管理 against the fake service's count tasks and details: the buttons by the states of the
// ticked rows (near-miss codes included), each command's question and what it collects, the
// deletes that leave the grid, the details that adjust and unadjust only finished counts, the
// colours, the events that reach a second task list, and the task form's save.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/orders/WmsStockPageSample.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/events/RZEventManager.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/wms/counts/RZWMSCountTaskDetailSubDlg.h"
#include "Tavo/wms/counts/RZWMSCountTaskDlg.h"
#include "Tavo/wms/counts/RZWMSCountTaskMgSubDlg.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceWmsTasks.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

// Runs the count task list, the count detail list and the task form against a fake service: a test
// ticks rows, queues the answer to the question, sends a command and then checks the posts, the
// grid and the stored records. This environment plays the session for the pages and carries data
// events between them, so that a change in one list can reach another. Posts and replies come
// after the command returns, so tests wait for a post, a grid value or the end of pending work
// before they judge, above all before stating that nothing was sent.
class CountEnvironment : public WmsStockEnvironment
{
  public:
    // The events are registered when the environment is built, before a page can subscribe to one.
    CountEnvironment() { bus.RegisterAllEvents(); }
    // Subscribing and publishing both go to the bus below. It lives as long as one test's fixture,
    // so events do not pass from test to test.
    bool SubscribeDataEvent(const CString& name, UINT dialogId) override
    {
        return bus.Subscribe(name, dialogId);
    }
    bool PublishDataEvent(const CString& name, int code, UINT senderId, CAPPParamItem* params) override
    {
        return bus.Publish(name, code, senderId, params);
    }
    // Shows up as department_id=7 in the posted rows the tests expect.
    CString GetCurrentDepartmentId() const override { return "7"; }

    CRZEventManager bus;
};

// The full set of rights a staff user holds here. The test that withholds a right walks this list
// and leaves one out.
constexpr const char* kCountRights[] = {
    "wms_count_mg",     "wms_count_task_new", "wms_count_delete",  "wms_count_start",  "wms_count_done",
    "wms_count_undone", "wms_count_close",    "wms_count_unclose", "wms_stock_adjust", "wms_stock_unadjust",
};

} // namespace

class CountPagesTest : public WmsStockPageTest
{
  protected:
    void SetUp() override
    {
        WmsStockPageTest::SetUp();
        counts.client = &client;
        counts.userType = "company";
        counts.warehouseId = "301";
        // Emptied first so that the rights in the list are the only ones held.
        counts.rights.children.clear();
        for (const char* right : kCountRights)
            counts.Grant(right);
        // Installed last, once the user type, warehouse and rights are filled in; tests that
        // change them do so before they open a page.
        InstallDialogEnvironment(&counts);
    }

    // The number of rows is exact and depends on the account: the staff user sees 6 tasks, the
    // customer account 3. A list that never reaches it fails the expectation after ten seconds,
    // but the page is still returned.
    template <class Page> std::unique_ptr<Page> OpenCountPage(int rows)
    {
        auto page = std::make_unique<Page>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == rows; },
            10000));
        return page;
    }
    // Walks the grid by position but returns the row id, which the grid's data and check calls
    // take. Zero means the record is not in the grid, and tests use that to show a row has gone.
    static int RowOfId(CMyDialog& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("id") == id)
                return grid->GetRowId(pos);
        }
        return 0;
    }
    // Replaces the whole selection: the ticks are cleared first, and without a current id no row
    // is current.
    static void Tick(CMyDialog& page, std::initializer_list<const char*> ids, const char* current = nullptr)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->UncheckAll();
        for (const char* id : ids)
            grid->SetCheck(RowOfId(page, id), 0, 1);
        // SetCurSel takes a position while SetCheck takes a row id, hence the conversion.
        grid->SetCurSel(current ? grid->GetRowIndex(RowOfId(page, current)) : -1);
        platform::test::ProcessEvents();
        // Called directly so that the buttons reflect the new ticks by the time this method
        // returns.
        page.UpdateButtons();
    }
    // A button that does not exist is left out just like a grey one. Tests that need it to be
    // absent look it up with FindItemById instead.
    static std::set<int> Enabled(CMyDialog& page, std::initializer_list<int> ids)
    {
        std::set<int> on;
        for (const int id : ids) {
            const CControlItem* button = page.FindItemById(id);
            if (button && button->window && ::IsWindowEnabled(button->window->GetSafeHwnd()))
                on.insert(id);
        }
        return on;
    }
    // The ids posted by the last call to the path, each with its department when sent.
    std::vector<std::string> Posted(const std::string& path)
    {
        // Joins each row's fields with commas, giving texts such as "id=8101,department_id=7", so
        // one comparison covers the ids, their order and the department.
        std::vector<std::string> posted;
        for (const auto& fields : ItemsSentTo(path)) {
            std::string item;
            for (const std::string& field : fields)
                item += (item.empty() ? "" : ",") + field;
            posted.push_back(item);
        }
        return posted;
    }
    // The background of an untinted cell of the row: the row's own colour.
    static COLORREF RowColour(CMyDialog& page, const char* id, const char* column)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        const RowItem* cell = grid->FindCellByName(grid->FindRow(RowOfId(page, id)), column);
        // A missing cell yields a colour that none of the expected values equals, so the
        // comparison fails instead of reading a null cell.
        return cell ? cell->m_bkColor : RGB(1, 2, 3);
    }
    // Used before a check that nothing was sent; without the wait such a check could pass merely
    // because the post had not gone out yet.
    static void Settle() { EXPECT_TRUE(WaitUntilDone()); }

    CountEnvironment counts;
};

// Waiting tasks can be started (1986) or deleted (1903), counting ones finished (1357), finished
// ones reopened (1358) or closed (1455), and closed ones unclosed (1506). A button is enabled when
// at least one acting row is in its state, so 8101 and 8104 ticked together give four buttons.
TEST_F(CountPagesTest, TaskButtonsFollowTheStatesOfTheActingRowsExactly)
{
    auto page = OpenCountPage<CRZWMSCountTaskMgSubDlg>(6);
    ASSERT_TRUE(page);
    // 8101 and 8102 wait, 8103 is counting, 8104 done, 8105 closed.
    struct Case {
        std::initializer_list<const char*> ticked;
        const char* current;
        std::set<int> enabled;
    };
    const std::initializer_list<int> all = {1986, 1357, 1358, 1455, 1506, 1903};
    const Case cases[] = {
        {{}, "8101", {1986, 1903}},
        {{}, "8103", {1357}},
        {{}, "8104", {1358, 1455}},
        {{}, "8105", {1506}},
        // Ticked rows decide; the current row does not, unless it is ticked.
        {{"8101", "8104"}, "8105", {1986, 1358, 1455, 1903}},
        {{"8103"}, "8101", {1357}},
        {{}, nullptr, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.current ? test.current : "none");
        Tick(*page, test.ticked, test.current);
        EXPECT_EQ(Enabled(*page, all), test.enabled);
    }
    // Codes of another case or length count nowhere.
    CMyListCtrl* grid = page->GetMainListControl();
    // State codes are matched exactly, so other case, a trailing space, a shortened code and a
    // longer one must all leave every button grey.
    for (const char* nearMiss : {"wt", "WT ", "W", "ci", "DNX"}) {
        SCOPED_TRACE(nearMiss);
        // Only the row data in the grid is changed, not the service's record, so the buttons are
        // shown to follow what the grid holds.
        grid->GetItemData(RowOfId(*page, "8101"))->SetValue("task_status", nearMiss);
        Tick(*page, {"8101"});
        EXPECT_EQ(Enabled(*page, all), std::set<int>{});
    }
    page->DestroyWindow();
}

TEST_F(CountPagesTest, TaskCommandsAskFirstThenPostOnlyTheRowsInTheirState)
{
    struct Case {
        int command;
        const char* question;
        const char* path;
        std::vector<std::string> posted; // empty: nothing sent after the question
    };
    // All cases act on the same selection: 8101 waiting and 8104 finished are ticked, 8103
    // counting is just current. Finishing would fit 8103 but posts nothing, because ticked rows
    // take precedence. The task list asks its question even when no ticked row qualifies.
    const Case cases[] = {
        {1986, "您确认要开始执行所选中的盘点任务吗？", "/api/startWMSCountTask", {"id=8101,department_id=7"}},
        {kCmdDone, "您确认要对所选中的盘点任务做完成操作吗？", "/api/doneWMSCountTask", {}},
        {kCmdUndone,
         "您确认要对所选中的盘点任务做取消完成操作吗？",
         "/api/undoneWMSCountTask",
         {"id=8104,department_id=7"}},
        {kCmdClose,
         "您确认要对所选中的盘点任务做关闭操作吗？",
         "/api/closeWMSCountTask",
         {"id=8104,department_id=7"}},
        {kCmdUnclose, "您确认要对所选中的盘点任务做取消关闭操作吗？", "/api/uncloseWMSCountTask", {}},
        {kCmdDelete,
         "您确认要删除所选中的盘点任务吗？",
         "/api/deleteWMSCountTask",
         {"id=8101,department_id=7"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.path);
        // The commands change the stored states, so each case starts from fresh records, reset
        // before the page loads them.
        ResetWmsTaskBooks(fake.RecordStore());
        auto page = OpenCountPage<CRZWMSCountTaskMgSubDlg>(6);
        ASSERT_TRUE(page);
        Tick(*page, {"8101", "8104"}, "8103");
        // No first: the question comes, nothing goes.
        questions.clear();
        // The answer is queued before the command because the question is modal and the command
        // waits for it.
        AnswerQuestion(false);
        page->OnCommandId(0, test.command);
        Settle();
        ASSERT_EQ(questions, std::vector<std::string>{test.question});
        EXPECT_TRUE(fake.CallsTo(test.path).empty());
        // Yes: the ticked rows in the command's state, each with the session's department.
        questions.clear();
        AnswerQuestion(true);
        page->OnCommandId(0, test.command);
        // Also needed for the cases that post nothing: their check below means something only
        // after pending work has ended.
        Settle();
        EXPECT_EQ(questions.size(), 1u);
        if (test.posted.empty()) {
            EXPECT_TRUE(fake.CallsTo(test.path).empty());
        } else {
            ASSERT_TRUE(AwaitPost(test.path));
            EXPECT_EQ(Posted(test.path), test.posted);
        }
        page->DestroyWindow();
    }
}

// The reply names no rows, so the page has to remove the ones it posted. 8103 is ticked as well
// but is counting, so two of the six rows go and four remain.
TEST_F(CountPagesTest, ADeleteAnsweredWithoutRowsStillTakesTheDeletedTasksOffTheGrid)
{
    auto page = OpenCountPage<CRZWMSCountTaskMgSubDlg>(6);
    ASSERT_TRUE(page);
    Tick(*page, {"8101", "8102", "8103"});
    AnswerQuestion(true);
    page->OnCommandId(0, 1903);
    ASSERT_TRUE(AwaitPost("/api/deleteWMSCountTask"));
    EXPECT_EQ(Posted("/api/deleteWMSCountTask"),
              (std::vector<std::string>{"id=8101,department_id=7", "id=8102,department_id=7"}));
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() == 4; }, 5000));
    EXPECT_EQ(RowOfId(*page, "8101"), 0);
    EXPECT_EQ(RowOfId(*page, "8102"), 0);
    // The counting task was not posted and stays.
    EXPECT_NE(RowOfId(*page, "8103"), 0);
    page->DestroyWindow();
}

TEST_F(CountPagesTest, ASecondTaskListHearsOfStateChangesButNotOfStartsOrOfMoreThanThreeRows)
{
    auto first = OpenCountPage<CRZWMSCountTaskMgSubDlg>(6);
    auto second = OpenCountPage<CRZWMSCountTaskMgSubDlg>(6);
    ASSERT_TRUE(first && second);
    // Counts the task queries that ask by id, which is how a list refreshes a single row after an
    // event. The quote before id in the searched text keeps keys such as warehouse_id from
    // matching.
    const auto queriesById = [this] {
        int byId = 0;
        for (const FakeCall& call : fake.CallsTo("/api/queryWMSCountTask"))
            byId += call.json.find(R"("id":")") != std::string::npos ? 1 : 0;
        return byId;
    };
    // 关闭 publishes the task event: the other list asks for the row again.
    int before = queriesById();
    Tick(*first, {"8104"});
    AnswerQuestion(true);
    first->OnCommandId(0, 1455);
    ASSERT_TRUE(AwaitPost("/api/closeWMSCountTask"));
    EXPECT_TRUE(platform::test::PumpUntil([&] { return queriesById() > before; }, 5000));
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] {
            // The second list's own row must change, which shows that the answer to its query was
            // taken over and not merely requested.
            return second->GetMainListControl()
                       ->GetItemData(RowOfId(*second, "8104"))
                       ->GetValue("task_status") == "CS";
        },
        5000));
    // 开始盘点 publishes nothing.
    before = queriesById();
    Tick(*first, {"8101", "8102"});
    AnswerQuestion(true);
    first->OnCommandId(0, 1986);
    ASSERT_TRUE(AwaitPost("/api/startWMSCountTask"));
    // The second list would query only after the reply and its event, so everything pending has to
    // finish before the counts are compared.
    Settle();
    EXPECT_EQ(queriesById(), before);
    // Four tasks are counting now; finishing them all in one reply reaches nobody.
    before = queriesById();
    Tick(*first, {"8101", "8102", "8103", "8106"});
    AnswerQuestion(true);
    first->OnCommandId(0, 1357);
    ASSERT_TRUE(AwaitPost("/api/doneWMSCountTask"));
    // Four rows are one more than an event is published for, so the second list is left with its
    // old states.
    EXPECT_EQ(Posted("/api/doneWMSCountTask").size(), 4u);
    Settle();
    EXPECT_EQ(queriesById(), before);
    first->DestroyWindow();
    second->DestroyWindow();
}

// Unlike the task list, the detail list collects the eligible rows first: with none there is no
// question, and otherwise the question states how many were found.
TEST_F(CountPagesTest, DetailCommandsCollectFirstAndAdjustOnlyDetailsOfFinishedCounts)
{
    auto page = OpenCountPage<CRZWMSCountTaskDetailSubDlg>(6);
    ASSERT_TRUE(page);
    // 8201, 8202 wait for adjustment and 8203 is adjusted, all of a finished count; 8204 waits
    // but its count still runs; 8205 is not counted; 8206 belongs to a closed count.
    struct Case {
        std::initializer_list<const char*> ticked;
        const char* current;
        std::set<int> enabled;
    };
    // 1986 adjusts and 1621 takes an adjustment back. Both depend on the detail's state and on
    // that of its count, so 8204 enables neither although it waits for adjustment.
    const Case cases[] = {
        {{}, "8201", {1986}},
        {{}, "8203", {1621}},
        {{}, "8204", {}},
        {{"8204", "8205"}, nullptr, {}},
        {{"8201", "8203", "8204"}, nullptr, {1986, 1621}},
    };
    for (const Case& test : cases) {
        Tick(*page, test.ticked, test.current);
        EXPECT_EQ(Enabled(*page, {1986, 1621}), test.enabled);
    }
    // Nothing eligible: no question, nothing sent.
    Tick(*page, {"8204", "8205"});
    questions.clear();
    // An answer is queued although no question is expected, so that an unwanted one would be
    // recorded in the list and not block the test.
    AnswerQuestion(true);
    page->OnCommandId(0, 1986);
    Settle();
    // The unused answer is dropped here, or it would still be queued ahead of the next one.
    platform::test::ClearModalScript();
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(fake.CallsTo("/api/adjustWMSStock").empty());
    // The question counts what was collected: the running count's detail is left out.
    Tick(*page, {"8201", "8202", "8203", "8204"});
    questions.clear();
    AnswerQuestion(true);
    page->OnCommandId(0, 1986);
    ASSERT_TRUE(AwaitPost("/api/adjustWMSStock"));
    // Four rows are ticked but two are counted: 8203 is already adjusted and the count of 8204
    // still runs.
    EXPECT_EQ(questions, std::vector<std::string>{"您确认要对所选中的2条盘点明细做库存调整操作吗？"});
    EXPECT_EQ(Posted("/api/adjustWMSStock"),
              (std::vector<std::string>{"id=8201,department_id=7", "id=8202,department_id=7"}));
    // The next command picks its rows by their state in the grid, so the grid must show the
    // adjustment before that command is sent.
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] {
            return page->GetMainListControl()
                       ->GetItemData(RowOfId(*page, "8202"))
                       ->GetValue("count_status") == "AD";
        },
        5000));
    // Read from the service's records and not from the grid, to show that the running count's
    // detail was not changed there either.
    EXPECT_EQ(WmsTaskRow(fake.RecordStore(), "8204")["count_status"], "WA");
    // 取消调整 takes the three adjusted ones now.
    Tick(*page, {"8201", "8202", "8203", "8204"});
    questions.clear();
    AnswerQuestion(true);
    page->OnCommandId(0, 1621);
    ASSERT_TRUE(AwaitPost("/api/unadjustWMSStock"));
    // 8201 and 8202 have joined 8203 as adjusted, which makes three; 8204 is left out again.
    EXPECT_EQ(questions, std::vector<std::string>{"您确认要对所选中的3条盘点明细做取消库存调整操作吗？"});
    page->DestroyWindow();
}

TEST_F(CountPagesTest, AnAdjustedDetailOfAClosedCountIsNotUnadjustedFromAKeyOrAPost)
{
    // 8206 of the closed count is adjusted: 取消调整 stays grey for it and does not run either.
    ASSERT_TRUE(fake.RecordStore().Update(kWmsCountDetailRecords, "8206",
                                          FakeRecordStore::Record{{"count_status", "AD"}}));
    // Opened after the record was changed, so that the grid loads 8206 as adjusted.
    auto page = OpenCountPage<CRZWMSCountTaskDetailSubDlg>(6);
    ASSERT_TRUE(page);
    Tick(*page, {"8206"});
    EXPECT_EQ(Enabled(*page, {1621}), std::set<int>{});
    questions.clear();
    // One answer serves both commands. If the first command asked a question, the answer would be
    // used up and a second text would appear in the list compared below.
    AnswerQuestion(true);
    page->OnCommandId(0, 1621);
    Settle();
    // The answer waits for the next question: 8203 of the finished count is unadjusted alone.
    Tick(*page, {"8203"});
    page->OnCommandId(0, 1621);
    ASSERT_TRUE(AwaitPost("/api/unadjustWMSStock"));
    EXPECT_EQ(questions, std::vector<std::string>{"您确认要对所选中的1条盘点明细做取消库存调整操作吗？"});
    // A single call for two commands shows that the first one sent nothing.
    EXPECT_EQ(fake.CallsTo("/api/unadjustWMSStock").size(), 1u);
    EXPECT_EQ(Posted("/api/unadjustWMSStock"), std::vector<std::string>{"id=8203,department_id=7"});
    EXPECT_EQ(WmsTaskRow(fake.RecordStore(), "8206")["count_status"], "AD");
    page->DestroyWindow();
}

TEST_F(CountPagesTest, RowsTakeTheirStateColoursAndNoneWhileColouringIsOff)
{
    auto tasks = OpenCountPage<CRZWMSCountTaskMgSubDlg>(6);
    ASSERT_TRUE(tasks);
    struct Case {
        const char* id;
        COLORREF background;
    };
    // One task for each of the four states: waiting, counting, finished and closed. The name
    // column has no tint of its own and so shows the row's colour.
    for (const Case& test : {Case{"8101", RGB(255, 204, 204)}, Case{"8103", RGB(152, 245, 152)},
                             Case{"8104", RGB(254, 255, 204)}, Case{"8105", RGB(198, 217, 241)}}) {
        SCOPED_TRACE(test.id);
        EXPECT_EQ(RowColour(*tasks, test.id, "task_name"), test.background);
    }
    // The state cell has a tint of its own over any row colour.
    EXPECT_EQ(RowColour(*tasks, "8101", "task_status"), RGB(251, 160, 195));
    tasks->DestroyWindow();
    auto details = OpenCountPage<CRZWMSCountTaskDetailSubDlg>(6);
    ASSERT_TRUE(details);
    // 8203 is adjusted and 8206 belongs to a closed count, and both take the same colour, while
    // 8201 waits for adjustment and 8205 is not counted.
    for (const Case& test : {Case{"8201", RGB(152, 245, 152)}, Case{"8203", RGB(198, 217, 241)},
                             Case{"8205", RGB(255, 204, 204)}, Case{"8206", RGB(198, 217, 241)}}) {
        SCOPED_TRACE(test.id);
        EXPECT_EQ(RowColour(*details, test.id, "warehouse_name"), test.background);
    }
    EXPECT_EQ(RowColour(*details, "8201", "count_status"), RGB(251, 160, 195));
    // The quantity cells have tints of their own as well, which lie over the row colour just as
    // the state cell's does.
    EXPECT_EQ(RowColour(*details, "8201", "counted_qty"), RGB(255, 153, 153));
    EXPECT_EQ(RowColour(*details, "8201", "adjust_qty"), RGB(252, 252, 128));
    details->DestroyWindow();
    // Switched before the next page opens, so its rows are coloured under the new setting from the
    // start.
    counts.rowColoringOff = true;
    auto plain = OpenCountPage<CRZWMSCountTaskMgSubDlg>(6);
    ASSERT_TRUE(plain);
    // The grid's own colours: no state colour, no state tint.
    EXPECT_NE(RowColour(*plain, "8101", "task_name"), RGB(255, 204, 204));
    // With the tint gone the state cell must equal its neighbour, whatever colour the grid itself
    // uses.
    EXPECT_EQ(RowColour(*plain, "8101", "task_status"), RowColour(*plain, "8101", "task_name"));
    plain->DestroyWindow();
}

TEST_F(CountPagesTest, ACustomerAccountGetsNoCustomerConditionNoButtonsAndRunsNoCommand)
{
    // Set before the page opens, because the account type decides which buttons and conditions the
    // page builds at all.
    counts.userType = "custom";
    counts.customerName = Utf8Text(u8"杭州天禾电器有限公司").c_str();
    auto page = OpenCountPage<CRZWMSCountTaskMgSubDlg>(3);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->FindItemIn(page->m_queryContainerName, "customer_name"), nullptr);
    // The buttons must be absent, not just grey.
    for (const int id : {1900, 1903, 1986, 1357})
        EXPECT_EQ(page->FindItemById(id), nullptr) << id;
    // 8101 is a waiting task that a staff user could start, so the account type is the one reason
    // left for the command to do nothing.
    Tick(*page, {}, "8101");
    questions.clear();
    AnswerQuestion(true);
    page->OnCommandId(0, 1986);
    Settle();
    platform::test::ClearModalScript();
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(fake.CallsTo("/api/startWMSCountTask").empty());
    // Enter opens no task form to edit either.
    bool opened = false;
    // If a form did open, this action would note it and close it again, so the failure shows as a
    // false expectation and not as a test that hangs.
    platform::test::PushModalAction([&opened](HWND box) {
        opened = true;
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL);
    });
    page->OnListActivate(0, 0);
    Settle();
    platform::test::ClearModalScript();
    EXPECT_FALSE(opened);
    page->DestroyWindow();
}

TEST_F(CountPagesTest, AStaffUserWithoutACommandsRightGetsNoButtonAndRunsItFromNoKeyOrPost)
{
    // Each row withholds one right; the ticked row is one the command would otherwise take.
    struct Case {
        bool details;
        const char* withheld;
        int command;
        const char* ticked;
        const char* path;
    };
    // Each row pairs a right with the command it guards, a record in the state that command needs,
    // and the path that must stay unused. The flag picks the detail list for the two stock
    // commands.
    const Case cases[] = {
        {false, "wms_count_start", kCmdStartCount, "8101", "/api/startWMSCountTask"},
        {false, "wms_count_delete", kCmdDelete, "8101", "/api/deleteWMSCountTask"},
        {false, "wms_count_close", kCmdClose, "8104", "/api/closeWMSCountTask"},
        {true, "wms_stock_adjust", kCmdAdjustStock, "8201", "/api/adjustWMSStock"},
        {true, "wms_stock_unadjust", kCmdCancelAdjustment, "8203", "/api/unadjustWMSStock"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.withheld);
        ResetWmsTaskBooks(fake.RecordStore());
        // Granted anew for each case, since the case before left out a different right. This has
        // to come before the page opens, which is when its buttons are built.
        counts.rights.children.clear();
        for (const char* right : kCountRights)
            if (std::string(right) != test.withheld)
                counts.Grant(right);
        // Held by the common base class, so one variable and one set of checks serve both kinds of
        // page.
        std::unique_ptr<CRZMainClientSubDlg> page;
        if (test.details)
            page = OpenCountPage<CRZWMSCountTaskDetailSubDlg>(6);
        else
            page = OpenCountPage<CRZWMSCountTaskMgSubDlg>(6);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->FindItemById(test.command), nullptr);
        Tick(*page, {test.ticked});
        questions.clear();
        AnswerQuestion(true);
        // Sent without the button, as a shortcut key would do it, so the command itself has to
        // check the right and not rely on the button being absent.
        page->OnCommandId(0, test.command);
        Settle();
        platform::test::ClearModalScript();
        EXPECT_TRUE(questions.empty());
        EXPECT_TRUE(fake.CallsTo(test.path).empty());
        page->DestroyWindow();
    }
}

TEST_F(CountPagesTest, ANewTaskNeedsItsNameThenSavesNumberedAndBecomesReadOnly)
{
    // Gives the session's warehouse 301 an entry with a name in the list of warehouses the form
    // works with.
    counts.warehouses.AddObject("item")->AddChild("id", "301");
    counts.warehouses.children.back()->AddChild("name", Utf8Text(u8"萧山一号仓"));
    CRZWMSCountTaskDlg form(&host);
    // Set before Create so that the form opens as a new task: with its times filled in and without
    // the modify button.
    form.m_editNew = 1;
    form.SetDialogSize(400, 500);
    ASSERT_TRUE(form.Create(CRZBaseDlg::kEmptyTemplate, &host));
    CControlItem* record = form.FindItem("WMS_COUNT_TASK");
    ASSERT_NE(record, nullptr);
    // Both times start at the opening and cannot be typed into, nor can the number or batch.
    EXPECT_FALSE(record->FindItemSz("op_time")->GetValue().IsEmpty());
    EXPECT_EQ(record->FindItemSz("making_time")->GetValue(), record->FindItemSz("op_time")->GetValue());
    for (const char* fixed : {"task_number", "batch", "op_time"})
        EXPECT_NE(record->FindItemSz(fixed)->fmt & 0x200u, 0u) << fixed;
    EXPECT_EQ(form.FindItemById(kCmdModify), nullptr);

    // Without a name: the warning, nothing sent.
    std::vector<std::string> shown;
    platform::test::PushModalAction([&shown](HWND box) {
        // Only a warning's text is recorded. Any other box is closed silently and then shows up as
        // a missing entry in the comparison below.
        if (auto* warning = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
            shown.push_back(warning->m_text.str());
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    form.SaveForm(0, 1901);
    Settle();
    EXPECT_EQ(shown, std::vector<std::string>{"【任务名称:】的内容不能为空，请输入正确内容后再保存!"});
    EXPECT_TRUE(fake.CallsTo("/api/insertWMSCountTask").empty());

    // Named: inserted once with the session's warehouse; the number and id come back.
    record->FindItemSz("task_name")->SetValue(Utf8Text(u8"C区周盘点").c_str());
    form.SaveForm(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/insertWMSCountTask"));
    const std::string sent = fake.CallsTo("/api/insertWMSCountTask").back().json;
    // The empty id marks a task the service has not stored yet; the id 8800 comes back with the
    // reply.
    for (const std::string& field : {Utf8Text(u8R"("task_name":"C区周盘点")"),
                                     std::string(R"("warehouse_id":"301")"), std::string(R"("id":"")")})
        EXPECT_NE(sent.find(field), std::string::npos) << field << " in " << sent;
    EXPECT_EQ(sent.find("notice"), std::string::npos) << sent;
    // The service assigns the number, so it appears only once the reply has been taken over by the
    // form.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return record->FindItemSz("task_number")->GetValue() == "PD2612190001"; }, 20000));
    EXPECT_EQ(record->FindItemSz("id")->GetValue(), "8800");
    // Save is grey after the reply, so the same new task cannot be inserted a second time by
    // pressing it again.
    EXPECT_FALSE(::IsWindowEnabled(form.FindItemById(kCmdSave)->window->GetSafeHwnd()));
    // The saved task's fields are read-only now.
    EXPECT_NE(record->FindItemSz("task_name")->window->GetStyle() & ES_READONLY, 0U);
    form.DestroyWindow();
}

// A stored task opens read-only with 修改; after 修改 a changed name goes to the update path
// with the task's id, and the task keeps its number.
TEST_F(CountPagesTest, AStoredTaskIsChangedAfterModifyAndSavedToTheUpdatePath)
{
    CRZWMSCountTaskDlg form(&host);
    // Given before Create so that the form opens on the stored task; the insert test sets
    // m_editNew here instead.
    form.SetRecordId("8102");
    form.SetDialogSize(400, 500);
    ASSERT_TRUE(form.Create(CRZBaseDlg::kEmptyTemplate, &host));
    CControlItem* record = form.FindItem("WMS_COUNT_TASK");
    ASSERT_NE(record, nullptr);
    // The record is loaded after the window is created. Waiting for its number keeps a late reply
    // from overwriting the name set further down.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return record->FindItemSz("task_number")->GetValue() == "PD2612150002"; }, 5000));
    ASSERT_NE(form.FindItemById(kCmdModify), nullptr);
    CControlItem* name = record->FindItemSz("task_name");
    EXPECT_NE(name->window->GetStyle() & ES_READONLY, 0U);
    // Runs the modify command. It lifts the read-only style at once, so the check that follows
    // needs no wait.
    form.OnCommandId(0, 1938);
    EXPECT_EQ(name->window->GetStyle() & ES_READONLY, 0U);
    name->SetValue(Utf8Text(u8"B区复盘").c_str());
    form.SaveForm(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/updateWMSCountTask"));
    // The same SaveForm call serves new and stored tasks; a stored one must not be inserted again
    // as a second task.
    EXPECT_TRUE(fake.CallsTo("/api/insertWMSCountTask").empty());
    const std::string sent = fake.CallsTo("/api/updateWMSCountTask").back().json;
    for (const std::string& field : {Utf8Text(u8R"("task_name":"B区复盘")"), std::string(R"("id":"8102")")})
        EXPECT_NE(sent.find(field), std::string::npos) << field << " in " << sent;
    // The field becomes read-only again once the update has been answered, so a further change
    // needs the modify command first.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return (name->window->GetStyle() & ES_READONLY) != 0; }, 5000));
    EXPECT_EQ(record->FindItemSz("task_number")->GetValue(), "PD2612150002");
    form.DestroyWindow();
}

TEST_F(CountPagesTest, PickingAnotherWarehouseOrCustomerMovesItsHiddenIdAndEmptyingClearsIt)
{
    // Two warehouses are offered so that picking 302 is a real change from the session's own 301.
    counts.warehouses.AddObject("item")->AddChild("id", "301");
    counts.warehouses.children.back()->AddChild("name", Utf8Text(u8"萧山一号仓"));
    counts.warehouses.AddObject("item")->AddChild("id", "302");
    counts.warehouses.children.back()->AddChild("name", Utf8Text(u8"义乌二号仓"));
    CRZWMSCountTaskDlg form(&host);
    form.SetRecordId("8102");
    form.SetDialogSize(400, 500);
    ASSERT_TRUE(form.Create(CRZBaseDlg::kEmptyTemplate, &host));
    CControlItem* record = form.FindItem("WMS_COUNT_TASK");
    // The stored customer must have arrived first, or the reply could put 3102 back over the picks
    // made below.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return record->FindItemSz("customer_id")->GetValue() == "3102"; }, 5000));
    // The customers as the lookup leaves them in the combo's rows.
    CRZTableContainer* customers = form.GetOrAddTableContainer(*record->FindItemSz("customer_name"));
    // Rows already in the container are removed, so the two customers added next are the only
    // names that can be matched.
    customers->Clear();
    for (const auto& [id, name] :
         {std::pair{"3101", u8"杭州天禾电器有限公司"}, std::pair{"3102", u8"义乌市恒丰小商品贸易公司"}}) {
        auto* row = new CRZTable;
        row->SetValue("id", id);
        row->SetValue("name", Utf8Text(name).c_str());
        (void)customers->AddTable(row);
    }
    struct Case {
        const char* combo;
        std::string picked;
        const char* hidden;
        const char* id;
    };
    // The cases share one form and run in order: customer_id goes from the stored 3102 to 3101 and
    // is then emptied by a name that matches no row. The visible name and the hidden id thus never
    // point to different records.
    const Case cases[] = {
        {"warehouse_name", Utf8Text(u8"义乌二号仓"), "warehouse_id", "302"},
        {"customer_name", Utf8Text(u8"杭州天禾电器有限公司"), "customer_id", "3101"},
        // A name that is no entry leaves no id behind.
        {"customer_name", Utf8Text(u8"不存在的客户"), "customer_id", ""},
        {"customer_name", "", "customer_id", ""},
        {"warehouse_name", "", "warehouse_id", ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.combo) + "=" + test.picked);
        CControlItem* combo = record->FindItemSz(test.combo);
        combo->SetValue(test.picked.c_str());
        // Setting the text alone does not move the id. The handler looks the new text up among the
        // combo's rows and writes the id it finds, or an empty one, into the hidden field.
        form.OnItemModified(0, combo->id);
        EXPECT_EQ(record->FindItemSz(test.hidden)->GetValue(), test.id);
    }
    form.DestroyWindow();
}
