// 移库管理 against the fake service's moving tasks and putaway lines: the task buttons by state
// (near-miss codes included), each task command's question and what it posts, and the putaway
// lines collected by their quantity before the question counts them.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/orders/WmsStockPageSample.h"

#include "Tavo/wms/movetasks/RZWMSMovingTaskDetailSubDlg.h"
#include "Tavo/wms/movetasks/RZWMSMovingTaskSubDlg.h"
#include "tests/support/FakeServiceWmsTasks.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

// Opens the moving task page and the putaway line page as children of the fixture's host window
// and drives them by ticking rows and sending command ids. MovingEnvironment gives the pages their
// user, rights, warehouse and department. A test waits for the rows in OpenMovingPage and chooses
// the acting rows with Tick. It then reads the buttons with Enabled, or sends a command and reads
// the request with Posted. The answer to a question is queued before its command, and the list of
// asked questions is cleared before it, so that earlier steps do not show in the comparison.
class MovingEnvironment : public WmsStockEnvironment
{
  public:
    CString GetCurrentDepartmentId() const override { return "7"; }
};

constexpr const char* kMovingRights[] = {
    "wms_moving_mg",        "wms_moving_new",           "wms_moving_delete", "wms_moving_unpick",
    "wms_moving_done",      "wms_moving_undone",        "wms_moving_close",  "wms_moving_unclose",
    "wms_moving_unputaway", "wms_moving_detail_delete",
};

} // namespace

class MovingTaskPagesTest : public WmsStockPageTest
{
  protected:
    // The base is set up first, because client comes from it. The environment is handed over by
    // address once it is filled, so moving has to stay a member that lives as long as the pages of
    // a test.
    void SetUp() override
    {
        WmsStockPageTest::SetUp();
        moving.client = &client;
        moving.userType = "company";
        moving.warehouseId = "301";
        // Cleared first so that the rights are exactly those listed; a button found off is then
        // explained by its rows and not by a missing right.
        moving.rights.children.clear();
        for (const char* right : kMovingRights)
            moving.Grant(right);
        InstallDialogEnvironment(&moving);
    }
    template <class Page> std::unique_ptr<Page> OpenMovingPage(int rows)
    {
        auto page = std::make_unique<Page>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == rows; },
            10000));
        return page;
    }
    // Gives the row id, not the position, and 0 when no row has the id or the page has no list.
    // The tests rely on that 0 to see that a deleted row has left.
    static int RowOfId(CMyDialog& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("id") == id)
                return grid->GetRowId(pos);
        }
        return 0;
    }
    // Unticks all rows first, so one case does not leak into the next. SetCurSel wants a position,
    // hence the step through GetRowIndex, and -1 leaves no current row. UpdateButtons is called
    // last and by hand, so that the buttons also follow values a test has written straight into a
    // record.
    static void Tick(CMyDialog& page, std::initializer_list<const char*> ids, const char* current = nullptr)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->UncheckAll();
        for (const char* id : ids)
            grid->SetCheck(RowOfId(page, id), 0, 1);
        grid->SetCurSel(current ? grid->GetRowIndex(RowOfId(page, current)) : -1);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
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
    // Joins the fields of each sent item with commas in the order sent, as in
    // id=8302,department_id=7. The order of the fields and that of the items therefore both count
    // in a comparison.
    std::vector<std::string> Posted(const std::string& path)
    {
        std::vector<std::string> posted;
        for (const auto& fields : ItemsSentTo(path)) {
            std::string item;
            for (const std::string& field : fields)
                item += (item.empty() ? "" : ",") + field;
            posted.push_back(item);
        }
        return posted;
    }
    // Used before checking that nothing was sent: without the wait the check could pass before the
    // command had finished.
    static void Settle() { EXPECT_TRUE(WaitUntilDone()); }

    MovingEnvironment moving;
};

TEST_F(MovingTaskPagesTest, TaskButtonsFollowTheStatesOfTheActingRowsExactly)
{
    auto page = OpenMovingPage<CRZWMSMovingTaskSubDlg>(5);
    ASSERT_TRUE(page);
    // 8301 waits, 8302 and 8303 are picked, 8304 done, 8305 closed.
    const std::initializer_list<int> all = {1903, 1538, 1357, 1358, 1455, 1506};
    struct Case {
        std::initializer_list<const char*> ticked;
        const char* current;
        std::set<int> enabled;
    };
    // Ticked rows win over the current one. With 8301 and 8304 ticked and 8302 current, 1903 comes
    // from 8301 and 1358 and 1455 from 8304, while 1538 and 1357 for 8302 stay off. One fitting
    // row among the ticked is enough to enable a button.
    const Case cases[] = {
        {{}, "8301", {1903}},
        {{}, "8302", {1538, 1357}},
        {{}, "8304", {1358, 1455}},
        {{}, "8305", {1506}},
        {{"8301", "8304"}, "8302", {1903, 1358, 1455}},
        {{}, nullptr, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.current ? test.current : "none");
        Tick(*page, test.ticked, test.current);
        EXPECT_EQ(Enabled(*page, all), test.enabled);
    }
    CMyListCtrl* grid = page->GetMainListControl();
    for (const char* nearMiss : {"pk", "PK ", "P", "DNN"}) {
        SCOPED_TRACE(nearMiss);
        // Each code is written into the picked row 8302 and no button may stay on: the state is
        // compared as a whole, without trimming, ignoring case or matching a prefix.
        grid->GetItemData(RowOfId(*page, "8302"))->SetValue("moving_status", nearMiss);
        Tick(*page, {"8302"});
        EXPECT_EQ(Enabled(*page, all), std::set<int>{});
    }
    // 新建 opens nothing on this page, and Enter neither.
    page->OnCommandId(0, 1900);
    page->OnListActivate(0, 0);
    page->DestroyWindow();
}

TEST_F(MovingTaskPagesTest, TaskCommandsAskFirstThenPostOnlyTheRowsInTheirState)
{
    struct Case {
        int command;
        const char* question;
        const char* path;
        std::vector<std::string> posted;
    };
    const Case cases[] = {
        {kCmdClose,
         "您确认要对所选中的移库任务做关闭操作吗？",
         "/api/closeWMSMovingTask",
         {"id=8304,department_id=7"}},
        {kCmdUnclose, "您确认要对所选中的移库任务做取消关闭操作吗？", "/api/uncloseWMSMovingTask", {}},
        {kCmdDone,
         "您确认要对所选中的移库任务做完成操作吗？",
         "/api/doneWMSMovingTask",
         {"id=8302,department_id=7", "id=8303,department_id=7"}},
        {kCmdUndone,
         "您确认要对所选中的移库任务做取消完成操作吗？",
         "/api/undoneWMSMovingTask",
         {"id=8304,department_id=7"}},
        {kCmdCancelPicking,
         "您确认要对所选中的移库任务做取消拣货操作吗？",
         "/api/unpickWMSMovingTask",
         {"id=8302,department_id=7", "id=8303,department_id=7"}},
        {kCmdDelete,
         "您确认要删除所选中的移库任务吗？",
         "/api/deleteWMSMovingTask",
         {"id=8301,department_id=7"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.path);
        // The commands change the stored tasks, so each pass starts from the full set of five. No
        // reset follows the last pass, a delete, which is why the page opened after the loop waits
        // for four rows.
        ResetWmsTaskBooks(fake.RecordStore());
        auto page = OpenMovingPage<CRZWMSMovingTaskSubDlg>(5);
        ASSERT_TRUE(page);
        // The same rows are ticked for each command, one or two of each state but closed; 8305 is
        // merely the current row. Closing therefore posts 8304 alone, and cancelling a close finds
        // no closed row among the ticked and posts nothing, though it still asks.
        Tick(*page, {"8301", "8302", "8303", "8304"}, "8305");
        questions.clear();
        AnswerQuestion(true);
        page->OnCommandId(0, test.command);
        Settle();
        EXPECT_EQ(questions, std::vector<std::string>{test.question});
        if (test.posted.empty()) {
            EXPECT_TRUE(fake.CallsTo(test.path).empty());
        } else {
            ASSERT_TRUE(AwaitPost(test.path));
            EXPECT_EQ(Posted(test.path), test.posted);
        }
        page->DestroyWindow();
    }
    // The waiting task deleted leaves the grid though the reply names no row.
    auto page = OpenMovingPage<CRZWMSMovingTaskSubDlg>(4);
    ASSERT_TRUE(page);
    EXPECT_EQ(RowOfId(*page, "8301"), 0);
    page->DestroyWindow();
}

TEST_F(MovingTaskPagesTest, PutawayLinesAreCollectedByTheirQuantityAndCountedInTheQuestion)
{
    auto page = OpenMovingPage<CRZWMSMovingTaskDetailSubDlg>(5);
    ASSERT_TRUE(page);
    // 8401 has 10 put away, 8402 none, 8403 0.5, 8404 an empty quantity, 8405 40.
    struct Case {
        std::initializer_list<const char*> ticked;
        const char* current;
        std::set<int> enabled;
    };
    // Something put away enables 1658, nothing put away enables 1903, and an empty quantity counts
    // as nothing. Mixed rows enable both, and each command then takes the rows that fit it.
    const Case cases[] = {
        {{}, "8401", {1658}},
        {{}, "8404", {1903}},
        {{"8401", "8402", "8403"}, nullptr, {1658, 1903}},
    };
    for (const Case& test : cases) {
        Tick(*page, test.ticked, test.current);
        EXPECT_EQ(Enabled(*page, {1658, 1903}), test.enabled);
    }
    // Quantities beyond 64 bits count as put away, never as nothing put away.
    for (const char* huge : {"1000000000000000000000000", "18446744073709.551616"}) {
        SCOPED_TRACE(huge);
        // Scaled to six decimals the second value is 18446744073709551616, exactly 2^64, which
        // would wrap to 0 in 64 bits and look like nothing put away. The first is too large even
        // unscaled.
        page->GetMainListControl()->GetItemData(RowOfId(*page, "8405"))->SetValue("putaway_qty", huge);
        Tick(*page, {}, "8405");
        EXPECT_EQ(Enabled(*page, {1658, 1903}), std::set<int>{1658});
    }
    // A negative quantity enables 取消上架 but is never taken: nothing is asked or sent.
    page->GetMainListControl()->GetItemData(RowOfId(*page, "8405"))->SetValue("putaway_qty", "-1");
    Tick(*page, {}, "8405");
    EXPECT_EQ(Enabled(*page, {1658, 1903}), std::set<int>{1658});
    questions.clear();
    AnswerQuestion(true);
    page->OnCommandId(0, 1658);
    Settle();
    // The queued answer was not used up and would otherwise still be waiting when a later dialog
    // opens.
    platform::test::ClearModalScript();
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(fake.CallsTo("/api/unputawayWMSMovingTaskDetail").empty());

    // Four rows are ticked but the question speaks of 2: 8401 with 10 and 8403 with 0.5 have
    // something to cancel, 8402 and 8404 do not.
    Tick(*page, {"8401", "8402", "8403", "8404"});
    questions.clear();
    AnswerQuestion(true);
    page->OnCommandId(0, 1658);
    ASSERT_TRUE(AwaitPost("/api/unputawayWMSMovingTaskDetail"));
    EXPECT_EQ(questions, std::vector<std::string>{"您确认要对所选中的2条移库上架明细做取消上架操作吗？"});
    // Only the ids go, without a department.
    EXPECT_EQ(Posted("/api/unputawayWMSMovingTaskDetail"), (std::vector<std::string>{"id=8401", "id=8403"}));

    Tick(*page, {"8402", "8404"});
    questions.clear();
    AnswerQuestion(true);
    page->OnCommandId(0, 1903);
    ASSERT_TRUE(AwaitPost("/api/deleteWMSMovingTaskDetail"));
    EXPECT_EQ(questions, std::vector<std::string>{"您确认要对所选中的2条移库上架明细做删除操作吗？"});
    EXPECT_EQ(Posted("/api/deleteWMSMovingTaskDetail"), (std::vector<std::string>{"id=8402", "id=8404"}));
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return RowOfId(*page, "8402") == 0 && RowOfId(*page, "8404") == 0; }, 5000));
    page->DestroyWindow();
}

TEST_F(MovingTaskPagesTest, TheLineQueryNamesTheTaskNumberColumnAndTheGridShowsItsOwnColumns)
{
    auto page = OpenMovingPage<CRZWMSMovingTaskDetailSubDlg>(5);
    ASSERT_TRUE(page);
    CControlItem* number = page->FindItemIn(page->m_queryContainerName, "moving_number");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->displayname, "任务编号:");
    EXPECT_EQ(page->FindItemIn(page->m_queryContainerName, "task_number"), nullptr);
    number->SetValue("YK2612180003");
    page->OnCommandId(0, 1978);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() == 2; }, 5000));
    EXPECT_NE(
        fake.CallsTo("/api/queryWMSMovingTaskDetail").back().json.find(R"("moving_number":"YK2612180003")"),
        std::string::npos);
    std::vector<std::string> names;
    CMyListCtrl* grid = page->GetMainListControl();
    for (int index = 0; index < grid->GetColumnCount(); ++index) {
        // Columns without an item and the seq column are skipped; the rest are compared in index
        // order, so moving a column fails the test too.
        if (grid->GetColumn(index)->m_item != nullptr && grid->GetColumn(index)->Name() != "seq")
            names.push_back(grid->GetColumn(index)->Name().str());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"moving_number", "warehouse_name", "op_time", "number",
                                               "number_1", "warehouse_location_code", "picked_qty",
                                               "to_location", "putaway_qty", "executor", "executor_name"}));
    page->DestroyWindow();
}
