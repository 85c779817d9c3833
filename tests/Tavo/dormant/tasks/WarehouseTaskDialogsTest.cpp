// The warehouse task dialogs, reached by class name, against the fake service: the device
// accounts of an order ticked and assigned one task each, the task list with the cancellation of
// a waiting task, and the two-column task form.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/ListPageSample.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/dormant/DormantCreators.h"
#include "Tavo/dormant/tasks/RZWMSAssignTaskDlg.h"
#include "Tavo/dormant/tasks/RZWMSTaskDlg.h"
#include "Tavo/dormant/tasks/RZWMSTaskMgDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/text/Utf8Literal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Opens the warehouse dialogs by class name, fills their grids from the fake service and checks
// both what they send and what they then show. A test passes the opening fields to Open, pumps
// messages in AwaitRows until the rows are in, ticks or selects a row, and sends a command id
// straight to the dialog. The resulting request is then read back from the fake's record. The
// tests call UpdateButtons after a change of tick or selection and before they read a button's
// state, because Enabled only looks at the window as it stands.
class WarehouseTaskDialogsTest : public ListPageSampleTest
{
  protected:
    void SetUp() override
    {
        ListPageSampleTest::SetUp();
        // Open finds its dialogs by class name, so the creators are registered before a test body
        // can call it.
        RegisterDormantCreators();
    }
    // The fields go into the arguments before the dialog is made, so its first query can already
    // use them. A class name that yields nothing, or a dialog of another type, records a failure
    // and returns null; callers stop on that with ASSERT_TRUE.
    template <class Dialog>
    std::unique_ptr<Dialog> Open(const char* className,
                                 std::initializer_list<std::pair<const char*, const char*>> fields,
                                 int width = 500, int height = 400)
    {
        DialogOpenArgs args;
        args.owner = &host;
        args.width = width;
        args.height = height;
        for (const auto& [name, value] : fields)
            args.SetField(name, value);
        std::unique_ptr<CMyDialog> made = CreateDialogByName(className, args);
        // The cast is tried while made still owns the dialog, so an early return on a wrong type
        // destroys it. Only after the cast succeeds is ownership released and taken up again under
        // the derived type.
        auto* dialog = dynamic_cast<Dialog*>(made.get());
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return nullptr;
        (void)made.release();
        std::unique_ptr<Dialog> owned(dialog);
        EXPECT_TRUE(owned->Create(CRZBaseDlg::kEmptyTemplate, &host));
        return owned;
    }
    // Used before checking that nothing was sent: an empty call list proves little while work is
    // still pending.
    static void Settle() { EXPECT_TRUE(WaitUntilDone()); }
    // A missing item, an item without a window and a disabled window all give false. A false
    // result alone therefore does not show that the button exists; the tests also expect true for
    // the same id at another moment.
    static bool Enabled(CMyDialog& dialog, int id)
    {
        const CControlItem* button = dialog.FindItemById(id);
        return button && button->window && button->window->IsWindowEnabled() != FALSE;
    }
    // Waits up to 5000 ms for exactly this many rows, so a list that settles on more fails as
    // well. The grid is fetched anew on each pass, and a null grid counts as not ready yet.
    bool AwaitRows(CMyDialog& dialog, int rows)
    {
        return platform::test::PumpUntil(
            [&] {
                return dialog.GetMainListControl() && dialog.GetMainListControl()->GetItemCount() == rows;
            },
            5000);
    }
};

TEST_F(WarehouseTaskDialogsTest, TheTickedDeviceAccountsGetOneTaskEachAndASuccessCloses)
{
    auto dialog = Open<CRZWMSAssignTaskDlg>(
        "CRZWMSAssignTaskDlg",
        {{"order_id", "71002"}, {"wms_task_type", "putaway"}, {"department_id", "12"}});
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(AwaitRows(*dialog, 3));
    // The query carries no item list; its parameters are top-level children, which is why the body
    // is parsed separately below.
    EXPECT_EQ(ItemsSentTo("/api/queryWMSTaskDevice").size(), 0U);
    CAPPParamItem sent;
    const std::string query = fake.CallsTo("/api/queryWMSTaskDevice").back().json;
    ASSERT_TRUE(ParseJsonText(&sent, query.c_str(), static_cast<int>(query.size())));
    EXPECT_EQ(sent.GetChildValue("order_id"), "71002");
    EXPECT_EQ(sent.GetChildValue("wms_task_type"), "putaway");
    EXPECT_EQ(sent.GetChildValue("department_id"), "12");
    CMyListCtrl* grid = dialog->GetMainListControl();
    dialog->UpdateButtons();
    EXPECT_FALSE(Enabled(*dialog, 1901));
    // SetCheck takes a row id rather than a position, hence GetRowId(1) for the second row, whose
    // account pda02 is expected in the request.
    grid->SetCheck(grid->GetRowId(1), 0, 1);
    dialog->UpdateButtons();
    EXPECT_TRUE(Enabled(*dialog, 1901));
    EXPECT_EQ(dialog->OnCommandId(0, 1901), 1);
    ASSERT_TRUE(AwaitPost("/api/insertWMSTask"));
    const SentItems items = ItemsSentTo("/api/insertWMSTask");
    // Three accounts are listed and one is ticked, so one item goes out. Comparing it as a vector
    // fixes the order of its fields too, and shows that department_id is not sent along.
    ASSERT_EQ(items.size(), 1U);
    EXPECT_EQ(items[0], (std::vector<std::string>{"order_id=71002", "wms_task_type=putaway", "username=pda02",
                                                  std::string("device_name=") + Utf8(u8"二号手持机")}));
    // Only the window goes away on success; the unique_ptr still holds the dialog object, so its
    // handle can be polled.
    EXPECT_TRUE(platform::test::PumpUntil([&] { return dialog->GetSafeHwnd() == nullptr; }, 3000));
}

TEST_F(WarehouseTaskDialogsTest, AChineseAccountNameGoesInTheGridsGbkAndItsDeviceNameInUtf8)
{
    auto dialog = Open<CRZWMSAssignTaskDlg>(
        "CRZWMSAssignTaskDlg",
        {{"order_id", "71003"}, {"wms_task_type", "putaway"}, {"department_id", "12"}});
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(AwaitRows(*dialog, 2));
    CMyListCtrl* grid = dialog->GetMainListControl();
    // 仓管张伟 in GBK, byte for byte, as the grid shows it.
    const std::string accountGbk = "\xB2\xD6\xB9\xDC\xD5\xC5\xCE\xB0";
    // Pins the grid's bytes first, so that the comparisons with accountGbk below start from a
    // known input.
    ASSERT_EQ(grid->GetItemTextByName(grid->GetRowId(0), "username").str(), accountGbk);
    grid->SetCheck(grid->GetRowId(0), 0, 1);
    dialog->UpdateButtons();
    EXPECT_EQ(dialog->OnCommandId(0, 1901), 1);
    ASSERT_TRUE(AwaitPost("/api/insertWMSTask"));
    EXPECT_EQ(ItemsSentTo("/api/insertWMSTask"),
              (SentItems{{"order_id=71003", "wms_task_type=putaway", "username=" + accountGbk,
                          std::string("device_name=") + Utf8(u8"一号手持机")}}));
    // The request's own bytes: the account name is not converted, the device name is.
    const std::string body = fake.CallsTo("/api/insertWMSTask").back().json;
    EXPECT_NE(body.find("\"username\":\"" + accountGbk + "\""), std::string::npos) << body;
    EXPECT_EQ(body.find(Utf8(u8"仓管张伟")), std::string::npos) << body;
    EXPECT_NE(body.find(std::string("\"device_name\":\"") + Utf8(u8"一号手持机") + "\""), std::string::npos)
        << body;
}

TEST_F(WarehouseTaskDialogsTest, WithoutAnOrderNothingIsAskedAndTheListRunsDownToTheButtons)
{
    auto dialog = Open<CRZWMSAssignTaskDlg>("CRZWMSAssignTaskDlg", {}, 500, 400);
    ASSERT_TRUE(dialog);
    Settle();
    EXPECT_TRUE(fake.CallsTo("/api/queryWMSTaskDevice").empty());
    const CControlItem* list = dialog->FindItem(CRZWMSAssignTaskDlg::kList);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->value_rc.top, 30);
    // The bottom follows the height given to Open: 400 - 50 - 30 = 320.
    EXPECT_EQ(list->value_rc.bottom, 400 - 50 - 30);
    // The command returns 1 here although nothing is sent, so the return value does not tell
    // whether a task was assigned. The empty call list after Settle does.
    EXPECT_EQ(dialog->OnCommandId(0, 1901), 1);
    Settle();
    EXPECT_TRUE(fake.CallsTo("/api/insertWMSTask").empty());
}

TEST_F(WarehouseTaskDialogsTest, OnlyAWaitingTaskIsCancelledAndWithoutAQuestion)
{
    auto dialog = Open<CRZWMSTaskMgDlg>("CRZWMSTaskMgDlg", {{"department_id", "12"}}, 900, 500);
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(AwaitRows(*dialog, 3));
    CAPPParamItem sent;
    const std::string query = fake.CallsTo("/api/queryWMSTask").back().json;
    ASSERT_TRUE(ParseJsonText(&sent, query.c_str(), static_cast<int>(query.size())));
    // Neither an order nor a task type: the department's tasks.
    EXPECT_EQ(sent.FindChild("order_id"), nullptr);
    EXPECT_EQ(sent.FindChild("wms_task_type"), nullptr);
    EXPECT_EQ(sent.GetChildValue("department_id"), "12");
    CMyListCtrl* grid = dialog->GetMainListControl();
    struct Case {
        int row;
        bool cancellable;
    };
    // The order matters: the waiting row 0 comes last and stays selected, so the command after the
    // loop cancels that task, id 9101.
    for (const Case& c : {Case{1, false}, Case{0, true}}) {
        (void)grid->SetCurSel(c.row);
        dialog->UpdateButtons();
        EXPECT_EQ(Enabled(*dialog, 1937), c.cancellable) << c.row;
    }
    // Emptied just before the command, so a question found afterwards can only come from the
    // cancellation.
    questions.clear();
    EXPECT_EQ(dialog->OnCommandId(0, 1937), 1);
    ASSERT_TRUE(AwaitPost("/api/invalidWMSTask"));
    EXPECT_EQ(ItemsSentTo("/api/invalidWMSTask"), (SentItems{{"id=9101"}}));
    EXPECT_TRUE(questions.empty());
    const platform::test::Snapshot shot = platform::test::RenderWindow(dialog->GetSafeHwnd());
    // The picture is saved only when the variable names a folder; the width check below runs
    // either way.
    if (const char* folder = std::getenv("TAVO_WMS_PNG_DIR"))
        (void)shot.SavePng((std::string(folder) + "/wms_task_list.png").c_str());
    EXPECT_EQ(shot.width, 900);
}

// The task assigned in one dialog is the task the list shows next, numbered by the service and
// naming its order; cancelled there, it shows so and is cancelled no more.
TEST_F(WarehouseTaskDialogsTest, AnAssignedTaskShowsInTheTaskListAndIsCancelledThere)
{
    {
        // The inner block destroys the first dialog before the task list is opened, so the new
        // task can reach the list only through the service.
        auto assign = Open<CRZWMSAssignTaskDlg>(
            "CRZWMSAssignTaskDlg",
            {{"order_id", "72001"}, {"wms_task_type", "picking"}, {"department_id", "12"}});
        ASSERT_TRUE(assign);
        ASSERT_TRUE(AwaitRows(*assign, 3));
        CMyListCtrl* devices = assign->GetMainListControl();
        devices->SetCheck(devices->GetRowId(2), 0, 1);
        assign->UpdateButtons();
        EXPECT_EQ(assign->OnCommandId(0, 1901), 1);
        // The dialog closes on success, so waiting for that ensures the task exists before the
        // list asks for it.
        ASSERT_TRUE(platform::test::PumpUntil([&] { return assign->GetSafeHwnd() == nullptr; }, 3000));
    }
    auto tasks = Open<CRZWMSTaskMgDlg>("CRZWMSTaskMgDlg", {{"department_id", "12"}}, 900, 500);
    ASSERT_TRUE(tasks);
    ASSERT_TRUE(AwaitRows(*tasks, 4));
    CMyListCtrl* grid = tasks->GetMainListControl();
    // Holds a position, which SetCurSel takes, while the text lookups take a row id. It stays -1
    // when no number matches, and the assertion after the loop stops there.
    int assigned = -1;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos)
        if (grid->GetItemTextByName(grid->GetRowId(pos), "number") == "RW202612190001")
            assigned = pos;
    ASSERT_GE(assigned, 0);
    const int rowId = grid->GetRowId(assigned);
    EXPECT_EQ(grid->GetItemTextByName(rowId, "order_number"), "CK202612170001");
    EXPECT_EQ(grid->GetItemTextByName(rowId, "username"), "pda03");
    (void)grid->SetCurSel(assigned);
    tasks->UpdateButtons();
    EXPECT_TRUE(Enabled(*tasks, 1937));
    EXPECT_EQ(tasks->OnCommandId(0, 1937), 1);
    ASSERT_TRUE(AwaitPost("/api/invalidWMSTask"));
    // AwaitPost shows only that the request went out. The row changes later, so the buttons are
    // updated and read again on each pass until the command is disabled.
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] {
            tasks->UpdateButtons();
            return !Enabled(*tasks, 1937);
        },
        5000));
    // The row id taken before the cancellation still finds the task: the row stays in the list
    // with a new state.
    EXPECT_EQ(grid->GetItemData(rowId)->GetValue("wms_task_state"), "invalid");
}

TEST_F(WarehouseTaskDialogsTest, TheTaskFormShowsItsFieldsInTwoColumns)
{
    auto dialog = Open<CRZWMSTaskDlg>("CRZWMSTaskDlg", {}, 420, 200);
    ASSERT_TRUE(dialog);
    struct Case {
        const char* name;
        int row;
        int column;
    };
    const Case cases[] = {
        {"number", 1, 1}, {"wms_task_type", 1, 2}, {"wms_task_state", 2, 1}, {"done_time", 4, 2}};
    const int m = dialog->m_buttonMargin[0];
    const int t = dialog->m_buttonMargin[1];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CControlItem* item = dialog->FindItemIn("WMS_TASK", c.name);
        ASSERT_NE(item, nullptr);
        // Columns lie 200 apart, values start 80 after their captions and rows are 28 high. For
        // done_time, in row 4 and column 2, that gives a caption at m + 200, a value at m + 280
        // and a top of t + 84.
        EXPECT_EQ(item->name_rc.left, m + (c.column - 1) * 200);
        EXPECT_EQ(item->value_rc.left, m + (c.column - 1) * 200 + 80);
        EXPECT_EQ(item->name_rc.top, t + 28 * (c.row - 1));
    }
    const CControlItem* state = dialog->FindItemIn("WMS_TASK", "wms_task_state");
    EXPECT_EQ(state->table_type_item_value, "wms_task_state");
    EXPECT_TRUE(dialog->FindItemById(kCmdOk) != nullptr);
}

} // namespace
