// The embedded warehouse order form's commands in its host: completing, deleting goods lines,
// the stock-in date and the hooks; and which commands the order's state and the grid enable.

#include "tests/Tavo/wms/embedded/EmbeddedOrderHost.h"

#include "Tavo/framework/forms/InputDateDlg.h"

namespace
{

// Each case hosts a page of its own and destroys it at the end of the round. Answers are scripted
// before a command is sent, and whatever the command didn't use is cleared so that it can't leak
// into the next case.
class EmbeddedOrderCommandsTest : public EmbeddedOrderHostTest
{
};

TEST_F(EmbeddedOrderCommandsTest, CompletingAsksAndPostsTheOrderIdToTheHostsPaths)
{
    struct Case {
        const char* name;
        int command;
        const char* id;
        bool yes;
        const char* question; // null: none asked
        const char* path;
        bool posted;
    };
    // An empty id and "12a" lead to neither a question nor a post, so the id is checked before the
    // user is asked. The declined case does ask, and stops only at the answer.
    const Case cases[] = {
        {"complete", kCmdDone, "71002", true, "您是否确认要进行【完成】操作？", "/api/v1/wms/in/in", true},
        {"un-complete", kCmdUndone, "71002", true, "您是否确认要进行【取消完成】操作？",
         "/api/v1/wms/in/unin", true},
        {"declined", kCmdDone, "71002", false, "您是否确认要进行【完成】操作？", "/api/v1/wms/in/in", false},
        {"unsaved order", kCmdDone, "", true, nullptr, "/api/v1/wms/in/in", false},
        {"id with letters", kCmdUndone, "12a", true, nullptr, "/api/v1/wms/in/unin", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hosted hosted = Host("CRZWMSOrderInDlg", {{"order_type", "in"}, {"id", c.id}}, true);
        ASSERT_TRUE(hosted.page);
        questions.clear();
        // Queued even where no question is expected: a question asked by mistake is then answered
        // and counted below instead of leaving the test waiting in a modal box.
        AnswerQuestion(c.yes);
        // Counts are taken relative to this value, since earlier cases post to the same paths.
        const size_t before = fake.CallsTo(c.path).size();
        EXPECT_EQ(hosted.page->OnCommandId(0, c.command), 1);
        if (c.posted) {
            ASSERT_TRUE(AwaitPost(c.path, before + 1));
            EXPECT_EQ(ItemsSentTo(c.path).back(), (std::vector<std::string>{std::string("id=") + c.id}));
        } else {
            Settle();
            EXPECT_EQ(fake.CallsTo(c.path).size(), before);
        }
        platform::test::ClearModalScript();
        EXPECT_EQ(questions.size(), c.question ? 1U : 0U);
        // The count check above doesn't end the test when it fails, so the list is tested again
        // before its first entry is read.
        if (c.question && !questions.empty()) {
            EXPECT_EQ(questions[0], c.question);
        }
        hosted.page->DestroyWindow();
    }
}

TEST_F(EmbeddedOrderCommandsTest, ANeverSavedLineGoesAtOnceAndSalesFormsKeepOneBlankLine)
{
    struct Case {
        const char* table;
        int rowsAfter;
    };
    const Case cases[] = {
        {"WMS_ORDER", 0}, {"WMS_SALES_ORDER", 1}, {"WMS_PURCHASE_ORDER", 1}, {"WMS_OUT_ORDER", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        Hosted hosted = Host("CRZWMSOrderInDlg", {{"order_type", "in"}}, true);
        ASSERT_TRUE(hosted.page);
        // The same stock-in page stands in for the other forms; only the table name it holds is
        // changed after hosting.
        hosted.page->m_tableName = c.table;
        // The line has no id, which makes it one that was never saved: deleting it needs neither a
        // question nor a post.
        const int row = AddLine(hosted, {{"number", "GD-1001"}, {"quantity", "3"}});
        // AddLine returns a row id while SetCurSel takes a position, so GetRowIndex converts
        // between them.
        CMyListCtrl* grid = GridOf(hosted);
        (void)grid->SetCurSel(grid->GetRowIndex(row));
        questions.clear();
        AnswerQuestion(true);
        const size_t before = fake.CallsTo("/api/v1/wms/in/list/delete").size();
        EXPECT_EQ(hosted.page->OnCommandId(0, 1449), 1);
        Settle();
        platform::test::ClearModalScript();
        EXPECT_TRUE(questions.empty());
        EXPECT_EQ(fake.CallsTo("/api/v1/wms/in/list/delete").size(), before);
        // One line is added and deleted. A warehouse or stock-out form is left with 0 rows, a
        // sales or purchase form with 1, the blank line.
        EXPECT_EQ(grid->GetItemCount(), c.rowsAfter);
        // The records behind the grid, found by the grid's name, must keep step with the rows
        // shown; a record left over would belong to no visible line.
        CRZTableContainer* records = hosted.page->FindTableContainer(hosted.grid->name);
        ASSERT_NE(records, nullptr);
        EXPECT_EQ(static_cast<int>(records->Records().size()), c.rowsAfter);
        hosted.page->DestroyWindow();
    }
}

TEST_F(EmbeddedOrderCommandsTest, ASavedLineOfASalesOrderLineGoesOnlyWhenAnotherLineKeepsIt)
{
    struct Case {
        const char* name;
        std::vector<const char*> salesLines; // of the saved lines; the first is the current one
        bool deleted;
    };
    // A sales line id of "0" counts as none, so that line may go. A single line for 9001 is
    // refused, but with two of them the first may go because the second still refers to 9001.
    const Case cases[] = {{"no sales line", {"0"}, true},
                          {"only line of its sales line", {"9001"}, false},
                          {"two lines of one sales line", {"9001", "9001"}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order is hosted as not new and open for editing, unlike in the test of unsaved
        // lines, which hosts a new one.
        Hosted hosted = Host("CRZWMSOrderInDlg", {{"order_type", "in"}}, false, true);
        ASSERT_TRUE(hosted.page);
        // Zero stands for no line added yet, so this relies on AddLine never returning 0 as a row
        // id.
        int first = 0;
        // Saved ids count up from 601, so the first line, which is made current below, is the one
        // expected in the post.
        int id = 601;
        for (const char* salesLine : c.salesLines) {
            // Kept in a named string because AddLine is given a pointer into it.
            const std::string text = std::to_string(id++);
            const int row = AddLine(
                hosted,
                {{"id", text.c_str()}, {"number", "GD-1001"}, {"wms_sales_order_goods_list_id", salesLine}});
            if (!first)
                first = row;
        }
        CMyListCtrl* grid = GridOf(hosted);
        (void)grid->SetCurSel(grid->GetRowIndex(first));
        questions.clear();
        warnings.clear();
        // A deletion brings up a question and a refusal brings up a warning, so the matching reply
        // is prepared.
        if (c.deleted)
            AnswerQuestion(true);
        else
            CatchWarning();
        const size_t before = fake.CallsTo("/api/v1/wms/in/list/delete").size();
        EXPECT_EQ(hosted.page->OnCommandId(0, 1903), 1);
        if (c.deleted) {
            ASSERT_TRUE(AwaitPost("/api/v1/wms/in/list/delete", before + 1));
            // Only the current line goes. With two lines of one sales line, 602 is not in the
            // post.
            EXPECT_EQ(ItemsSentTo("/api/v1/wms/in/list/delete").back(), (std::vector<std::string>{"id=601"}));
            ASSERT_EQ(questions.size(), 1U);
            EXPECT_EQ(questions[0], "您确认要【删除】该条记录吗？");
        } else {
            Settle();
            EXPECT_EQ(fake.CallsTo("/api/v1/wms/in/list/delete").size(), before);
            EXPECT_EQ(warnings, (std::vector<std::string>{"该商品不能【删除】，可以修改【出库数量】为0！"}));
        }
        platform::test::ClearModalScript();
        hosted.page->DestroyWindow();
    }
}

TEST_F(EmbeddedOrderCommandsTest, TheStockInDateChangesOnlyForASavedInOrder)
{
    struct Case {
        const char* name;
        const char* orderType;
        const char* id;
        bool asked;
    };
    const Case cases[] = {{"saved in-order", "in", "71002", true},
                          {"out-order", "out", "71002", false},
                          {"unsaved in-order", "in", "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hosted hosted = Host("CRZWMSOrderInDlg", {{"order_type", c.orderType}, {"id", c.id}}, true);
        ASSERT_TRUE(hosted.page);
        // Set as soon as a box opens, before its type is checked, so the check at the end of the
        // round can tell that no dialog came up from one that was of the wrong kind.
        bool dialogShown = false;
        CString title;
        // The action runs only if a modal box opens. It refers to locals of this round, so
        // ClearModalScript must drop it before the round ends in the cases where nothing opens.
        platform::test::PushModalAction([&](HWND box) {
            dialogShown = true;
            CWnd::FromHandle(box)->GetWindowText(title);
            auto* dialog = dynamic_cast<CInputDateDlg*>(CWnd::FromHandle(box));
            // A failed ASSERT here leaves only the lambda, not the test.
            ASSERT_NE(dialog, nullptr);
            CControlItem* ok = dialog->FindItemById(kCmdOk);
            ASSERT_TRUE(ok && ok->window);
            // OK is clicked without touching the date, so the value the dialog opened with is the
            // one sent.
            platform::test::Click(ok->window->m_hWnd, POINT{5, 5});
            platform::test::ProcessEvents();
        });
        const size_t before = fake.CallsTo("/api/v1/wms/in/time/modify").size();
        EXPECT_EQ(hosted.page->OnCommandId(0, 1609), 1);
        if (c.asked) {
            ASSERT_TRUE(AwaitPost("/api/v1/wms/in/time/modify", before + 1));
            const std::vector<std::string> fields = ItemsSentTo("/api/v1/wms/in/time/modify").back();
            // The fields are checked by position, so their order counts as well as their number.
            ASSERT_EQ(fields.size(), 3U);
            EXPECT_EQ(fields[0], "department_id=" + editorSession.GetCurrentDepartmentId().str());
            EXPECT_EQ(fields[1], "id=71002");
            EXPECT_EQ(fields[2].substr(0, 8), "op_time=");
            // The time itself isn't compared, only its length: 8 characters for "op_time=" and 19
            // for the value, 27 in all.
            EXPECT_EQ(fields[2].size(), 8U + 19U);
            EXPECT_EQ(title, "请输入入库日期");
        } else {
            Settle();
            EXPECT_EQ(fake.CallsTo("/api/v1/wms/in/time/modify").size(), before);
        }
        platform::test::ClearModalScript();
        EXPECT_EQ(dialogShown, c.asked);
        hosted.page->DestroyWindow();
    }
}

TEST_F(EmbeddedOrderCommandsTest, HooksCountAsHandledAndWarnOnlyWithoutACurrentWarehouse)
{
    Hosted hosted = Host("CRZWMSOrderInDlg", {{"order_type", "in"}}, true);
    ASSERT_TRUE(hosted.page);
    // With a current warehouse set, these commands need only report themselves as handled by
    // returning 1.
    for (const int id : {1552, 1553, 1543, 1547})
        EXPECT_EQ(hosted.page->OnCommandId(0, id), 1) << id;
    // Clears the session's current warehouse, so that 1543 now warns. It still returns 1, as the
    // warning doesn't make the command unhandled.
    editorSession.warehouseId = "";
    warnings.clear();
    CatchWarning();
    EXPECT_EQ(hosted.page->OnCommandId(0, 1543), 1);
    platform::test::ClearModalScript();
    EXPECT_EQ(warnings, (std::vector<std::string>{"请选择当前仓储，当前仓库不能为空！"}));
}

// Which commands are on after UpdateButtons, for one order state and the form's flags.
struct ButtonCase {
    const char* name;
    // An empty list means the page gets a null parent record, which is different from a record
    // without a state.
    std::vector<std::pair<const char*, const char*>> order; // the parent record; empty: none
    bool edit;
    bool isNew;
    bool modified;
    const char* table;
    std::vector<int> on;
    // An id in neither list is not checked in that case, so a missing id says nothing about its
    // button.
    std::vector<int> off;
};

TEST_F(EmbeddedOrderCommandsTest, CommandsFollowTheOrderStateAndTheEditFlags)
{
    // Neighbouring cases isolate one input. A done order has 1358 and 1938 on, and marking it
    // invalid turns 1358 off but keeps 1938. A waiting order has 1901 on and 1357 off while a
    // change is unsaved, and the reverse once it is saved.
    const ButtonCase cases[] = {
        {"no parent record",
         {},
         false,
         false,
         false,
         "WMS_ORDER",
         {1938},
         {1357, 1358, 1912, 1552, 1553, 1937}},
        {"invalid wins over done",
         {{"wms_order_state", "done"}, {"is_invalid", "1"}, {"id", "5"}},
         false,
         false,
         false,
         "WMS_ORDER",
         {1938},
         {1358, 1357, 1901}},
        {"verified locks everything",
         {{"wms_order_state", "waiting"}, {"is_verified", "1"}, {"id", "5"}},
         true,
         false,
         true,
         "WMS_ORDER",
         {},
         {1912, 1903, 1938, 1901, 1937, 1553, 1552, 1358, 1357, 1460}},
        {"waiting with an unsaved change",
         {{"wms_order_state", "waiting"}, {"id", "5"}},
         true,
         false,
         true,
         "WMS_ORDER",
         {1901, 1912, 1460, 1937},
         {1357, 1552, 1553, 1938, 1358}},
        {"waiting and saved",
         {{"wms_order_state", "waiting"}, {"id", "5"}},
         true,
         false,
         false,
         "WMS_ORDER",
         {1357, 1552, 1553, 1937},
         {1901, 1358}},
        {"draft being entered",
         {{"wms_order_state", "draft"}},
         false,
         true,
         false,
         "WMS_ORDER",
         {1901, 1912},
         {1357, 1937, 1938, 1552}},
        {"done on a warehouse order",
         {{"wms_order_state", "done"}, {"id", "5"}},
         false,
         false,
         false,
         "WMS_ORDER",
         {1358, 1938},
         {1357, 1912, 1903, 1937, 1460, 1547}},
        {"done on a sales form",
         {{"wms_order_state", "done"}, {"id", "5"}},
         false,
         false,
         false,
         "WMS_SALES_ORDER",
         {1358},
         {1938}},
        {"working without changes",
         {{"wms_order_state", "working"}, {"id", "5"}},
         true,
         false,
         false,
         "WMS_ORDER",
         {1357, 1460},
         {1912, 1903, 1938, 1901, 1937, 1358}},
        {"stocked in",
         {{"wms_order_state", "in"}, {"id", "5"}},
         true,
         false,
         false,
         "WMS_ORDER",
         {},
         {1912, 1903, 1938, 1901, 1937, 1553, 1552, 1547, 1358, 1357, 1460}},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        Hosted hosted = Host("CRZWMSOrderInDlg", {{"order_type", "in"}}, c.isNew, c.edit);
        ASSERT_TRUE(hosted.page);
        CRZWMSOrderSubDlg& page = *hosted.page;
        page.m_tableName = c.table;
        // The page is given this record's address, and the record is destroyed before the hosted
        // page because it is declared later. The parent is therefore reset to null at the end of
        // the round.
        CRZTable order;
        for (const auto& [name, value] : c.order)
            order.SetValue(name, value);
        page.SetParentRecord(c.order.empty() ? nullptr : &order);
        // The page's own record gets the parent's id too, so the two agree on whether the order
        // has been saved.
        page.m_record.SetValue("id", order.GetValue("id"));
        // One pending modification on the host form stands for an unsaved change. It must be set
        // before UpdateButtons reads the state.
        hosted.form->modified_count = c.modified ? 1 : 0;
        page.UpdateButtons();
        for (const int id : c.on)
            EXPECT_TRUE(Enabled(hosted, id)) << id;
        for (const int id : c.off)
            EXPECT_FALSE(Enabled(hosted, id)) << id;
        page.SetParentRecord(nullptr);
        page.DestroyWindow();
    }
}

TEST_F(EmbeddedOrderCommandsTest, LineCommandsNeedASelectedRowOfAnOpenOrderBeingEdited)
{
    struct Case {
        const char* name;
        const char* state;
        bool edit;
        bool select;
        bool lineCommands;
    };
    // Only the first case meets all conditions. Each of the others breaks at least one: no
    // selection, no editing, or an order already being worked on.
    const Case cases[] = {{"draft, selected", "draft", true, true, true},
                          {"draft, nothing selected", "draft", true, false, false},
                          {"waiting, read-only", "waiting", false, true, false},
                          {"working, selected", "working", true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hosted hosted =
            Host("CRZWMSOrderInDlg", {{"order_type", "in"}, {"wms_order_state", c.state}}, false, c.edit);
        ASSERT_TRUE(hosted.page);
        const int row = AddLine(hosted, {{"number", "GD-1001"}});
        (void)AddLine(hosted, {{"number", "GD-1002"}});
        // For the unselected case -1 is set explicitly, so the result doesn't depend on which row
        // is current after the lines were added.
        CMyListCtrl* grid = GridOf(hosted);
        (void)grid->SetCurSel(c.select ? grid->GetRowIndex(row) : -1);
        hosted.page->UpdateButtons();
        for (const int id : {1557, 1449, 1543, 1547})
            EXPECT_EQ(Enabled(hosted, id), c.lineCommands) << id;
        // Stays on in all four cases, whatever the state, the edit flag or the selection.
        EXPECT_TRUE(Enabled(hosted, 1350));
        // Follows the selection alone: in the waiting, read-only case it is on while the four line
        // commands above are off.
        EXPECT_EQ(Enabled(hosted, 1346), c.select);
        hosted.page->DestroyWindow();
    }
}

} // namespace
