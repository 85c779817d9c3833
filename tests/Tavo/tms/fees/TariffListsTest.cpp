// The tariff page and the binding dialog against the fake service: buttons by right, the
// disable, enable and delete actions over the rows in the state each takes, the picker that
// adds bindings, the binding buttons by the current row, row colours, and the owner without
// an id.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/waybills/WaybillPageHarness.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/tms/fees/RZTMSRateMgDlg.h"
#include "Tavo/tms/fees/RZTMSRateMgSubDlg.h"
#include "Tavo/tms/fees/SelectTMSRateDlg.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

// Works the tariff page, the binding dialog and the tariff picker against the fake service, naming
// rows by the id of their record and not by position. The static helpers take the common dialog
// base, so the same ones tick rows, move the current row and read buttons in all three. The two
// open helpers hand ownership to the test, which destroys the window when it is done. The service
// remembers what each request changed, so the order of steps within a test decides which rows the
// next command takes.
class TariffListsTest : public WaybillPageTest
{
  protected:
    std::unique_ptr<CRZTMSRateMgSubDlg> OpenTariffPage(int rows)
    {
        auto page = std::make_unique<CRZTMSRateMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        // The list may not exist at the first look, hence the pointer test before the count.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == rows; },
            10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // The binding dialog of an owner table, opened modeless for the test.
    std::unique_ptr<CRZTMSRateMgDlg> OpenBindings(const char* table, const char* key, const char* owner,
                                                  int rows)
    {
        auto dialog = std::make_unique<CRZTMSRateMgDlg>(&host);
        // The table name selects the kind of owner, and with it the caption and the service paths:
        // CUSTOMER_R_TMS_RATE queries /api/queryCustomerTMSRate. The key is the record field that
        // holds the owner's id. Both must be set before Create, as the dialog loads its bindings
        // on opening.
        dialog->m_tableName = table;
        dialog->m_record.SetValue(key, owner);
        dialog->SetDialogSize(1200, 700);
        EXPECT_TRUE(dialog->Create(CRZTMSRateMgDlg::kEmptyTemplate, &host));
        // With no rows expected there is no count to wait for; the wait for idle below still lets
        // a stray query show up.
        if (rows > 0) {
            EXPECT_TRUE(platform::test::PumpUntil(
                [&] { return dialog->GetMainListControl()->GetItemCount() == rows; }, 10000));
        }
        EXPECT_TRUE(WaitUntilDone());
        return dialog;
    }
    // Walks the positions but returns the row id, or 0 when no record matches. The callers pass
    // the result straight on, so the id they ask for has to be in the list.
    static int RowOfId(CMyDialog& dialog, const char* id)
    {
        CMyListCtrl* grid = dialog.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId); record && record->GetValue("id") == id)
                return rowId;
        }
        return 0;
    }
    static void TickIds(CMyDialog& dialog, std::initializer_list<const char*> ids)
    {
        CMyListCtrl* grid = dialog.GetMainListControl();
        // Earlier ticks are cleared first, so exactly the given rows are ticked afterwards.
        grid->UncheckAll();
        for (const char* id : ids)
            grid->SetCheck(RowOfId(dialog, id), 0, 1);
        // The buttons are recomputed by hand after the ticks were set from code.
        dialog.UpdateButtons();
    }
    static void MakeCurrentId(CMyDialog& dialog, const char* id)
    {
        CMyListCtrl* grid = dialog.GetMainListControl();
        // SetCurSel wants a position, so the row id is turned back into an index. A null id gives
        // -1, which leaves no row current.
        grid->SetCurSel(id ? grid->GetRowIndex(RowOfId(dialog, id)) : -1);
        platform::test::ProcessEvents();
        dialog.UpdateButtons();
    }
    // A button that was never created counts as not enabled, so a false result does not tell a
    // missing button from a greyed one.
    static bool Enabled(CMyDialog& dialog, int id)
    {
        CControlItem* button = dialog.FindItemById(id);
        return button && button->window && button->window->IsWindowEnabled();
    }
    // Takes the first field of each item, so it fits requests that lead with the id: an item
    // {"id=7401"} yields "id=7401".
    std::vector<std::string> IdsSentTo(const std::string& path)
    {
        std::vector<std::string> ids;
        for (const auto& item : ItemsSentTo(path))
            ids.push_back(item.front());
        return ids;
    }
};

TEST_F(TariffListsTest, PageButtonsFollowTheRights)
{
    // The disable right brings both buttons, 1670 to disable and 1671 to enable; the other two
    // rights bring one each.
    const struct {
        std::vector<const char*> rights;
        std::vector<int> shown;
    } cases[] = {
        {{}, {}},
        {{"tms_rate_new"}, {1900}},
        {{"tms_rate_new", "tms_rate_delete"}, {1900, 1903}},
        {{"tms_rate_disable"}, {1670, 1671}},
    };
    for (const auto& c : cases) {
        // The rights are emptied before each case, so none carries over, and a fresh page is
        // opened because the buttons are looked up as they were created.
        env.rights.Clear();
        for (const char* right : c.rights)
            env.Grant(right);
        auto page = OpenTariffPage(5);
        for (const int id : {1900, 1903, 1670, 1671}) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), id) != c.shown.end();
            EXPECT_EQ(page->FindItemById(id) != nullptr, expected) << id;
        }
        page->DestroyWindow();
    }
}

TEST_F(TariffListsTest, PageActionsTakeOnlyRowsInTheirState)
{
    for (const char* right : {"tms_rate_new", "tms_rate_delete", "tms_rate_disable"})
        env.Grant(right);
    auto page = OpenTariffPage(5);
    const auto calls = fake.CallsTo("/api/queryTMSRate");
    ASSERT_FALSE(calls.empty());
    // Only the presence of the start date in the query is checked; its value is left open.
    EXPECT_NE(calls.front().json.find("rz_start_date"), std::string::npos);

    // 7401 in force, 7404 disabled.
    TickIds(*page, {"7401", "7404"});
    EXPECT_TRUE(Enabled(*page, 1903));
    AnswerQuestion(true);
    page->OnCommandId(0, 1670);
    ASSERT_TRUE(AwaitPost("/api/disableTMSRate"));
    // The disabled 7404 is passed over although it is ticked. From here on the service holds 7401
    // as disabled, which the delete at the end relies on.
    EXPECT_EQ(IdsSentTo("/api/disableTMSRate"), std::vector<std::string>{"id=7401"});

    // 7402 is in force and 7404 still disabled, so enabling has just the second one to send.
    TickIds(*page, {"7402", "7404"});
    AnswerQuestion(true);
    page->OnCommandId(0, 1671);
    ASSERT_TRUE(AwaitPost("/api/enableTMSRate"));
    EXPECT_EQ(IdsSentTo("/api/enableTMSRate"), std::vector<std::string>{"id=7404"});

    // A tariff in force is never deleted by a tick left on it.
    TickIds(*page, {"7402", "7404"});
    // The enable answer made 7404 a tariff in force again; 7401 is the disabled one now.
    TickIds(*page, {"7401", "7402", "7404"});
    AnswerQuestion(true);
    page->OnCommandId(0, 1903);
    ASSERT_TRUE(AwaitPost("/api/deleteTMSRate"));
    EXPECT_EQ(IdsSentTo("/api/deleteTMSRate"), std::vector<std::string>{"id=7401"});
    page->DestroyWindow();
}

TEST_F(TariffListsTest, PageOpensTheEditorForNewAndCurrentTariffs)
{
    env.Grant("tms_rate_new");
    RecordDialogs({"CRZTMSRateDlg"});
    auto page = OpenTariffPage(5);
    // Two answers, because two editors open one after the other, and each command would otherwise
    // wait in its modal window.
    platform::test::PushModalAnswer(IDCANCEL);
    platform::test::PushModalAnswer(IDCANCEL);
    page->OnNew(0, 1900);
    MakeCurrentId(*page, "7403");
    page->OnListActivate(0, page->FindItem(CRZTMSRateMgSubDlg::kList)->id);
    // The recorder keeps the openings in order: first the new tariff, then the current one with
    // its id.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[0].args.newRecord);
    EXPECT_EQ(opened[0].args.width, 1000);
    EXPECT_EQ(opened[0].args.height, 640);
    EXPECT_FALSE(opened[1].args.newRecord);
    EXPECT_EQ(opened[1].args.GetField("id"), CString("7403"));
    page->DestroyWindow();
}

// A command reaches the page from a key or a post as well as from its button: without its right
// it does nothing, with it the same command asks or opens the editor.
TEST_F(TariffListsTest, PageCommandsNeedTheirRights)
{
    RecordDialogs({"CRZTMSRateDlg"});
    auto page = OpenTariffPage(5);
    // One row in each state is ticked, so every command has something to act on once its right is
    // there: 7401 can be disabled, 7404 enabled or deleted. What then stops a command can only be
    // the right.
    TickIds(*page, {"7401", "7404"});
    // The windows each of 新建, 删除, 停用 and 启用 shows: the editor, or the question first.
    const auto windowsShown = [&] {
        std::vector<int> shown;
        for (const int id : {kCmdNew, kCmdDelete, kCmdDisable, kCmdEnable}) {
            int windows = 0;
            platform::test::PushModalAction([&](HWND box) {
                ++windows;
                static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL);
            });
            page->OnCommandId(0, id);
            // An action left over from a command that showed nothing would otherwise be used up by
            // the next command and blur the counts.
            platform::test::ClearModalScript();
            shown.push_back(windows);
        }
        return shown;
    };
    EXPECT_EQ(windowsShown(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(opened.empty());
    for (const char* right : {"tms_rate_new", "tms_rate_delete", "tms_rate_disable"})
        env.Grant(right);
    EXPECT_EQ(windowsShown(), (std::vector<int>{1, 1, 1, 1}));
    // Of the four windows one is the editor; the other three are questions. All were cancelled, so
    // no delete may go out.
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_TRUE(fake.CallsTo("/api/deleteTMSRate").empty());
    page->DestroyWindow();
}

TEST_F(TariffListsTest, BindingButtonsFollowTheCurrentRow)
{
    auto dialog = OpenBindings("CUSTOMER_R_TMS_RATE", "customer_id", "3101", 4);
    EXPECT_EQ(dialog->m_captionText, CString("客户费率设置"));
    const auto calls = fake.CallsTo("/api/queryCustomerTMSRate");
    ASSERT_FALSE(calls.empty());
    EXPECT_NE(calls.front().json.find("\"customer_id\":\"3101\""), std::string::npos);
    // A binding in force can only be disabled. A disabled one can be deleted or enabled, and with
    // no current row none of the three is open.
    const struct {
        const char* row;
        bool remove, enable, disable;
    } cases[] = {
        {nullptr, false, false, false},
        {"7101", false, false, true},
        {"7103", true, true, false},
    };
    for (const auto& c : cases) {
        MakeCurrentId(*dialog, c.row);
        // The label replaces a null row name, because streaming a null char pointer is undefined.
        EXPECT_EQ(Enabled(*dialog, 1903), c.remove) << (c.row ? c.row : "none");
        EXPECT_EQ(Enabled(*dialog, 1671), c.enable) << (c.row ? c.row : "none");
        EXPECT_EQ(Enabled(*dialog, 1670), c.disable) << (c.row ? c.row : "none");
    }
    // Disabling the binding in force opens 删除 and 启用 for it.
    MakeCurrentId(*dialog, "7101");
    AnswerQuestion(true);
    dialog->OnCommandId(0, 1670);
    ASSERT_TRUE(AwaitPost("/api/disableCustomerTMSRate"));
    EXPECT_EQ(IdsSentTo("/api/disableCustomerTMSRate"), std::vector<std::string>{"id=7101"});
    // The row is looked up again by its id, so the check does not rely on the current row
    // surviving the update of the list.
    MakeCurrentId(*dialog, "7101");
    EXPECT_TRUE(Enabled(*dialog, 1903));
    EXPECT_TRUE(Enabled(*dialog, 1671));
    EXPECT_FALSE(Enabled(*dialog, 1670));
    dialog->DestroyWindow();
}

TEST_F(TariffListsTest, DeleteTakesOnlyDisabledBindings)
{
    auto dialog = OpenBindings("CUSTOMER_R_TMS_RATE", "customer_id", "3101", 4);
    // The first two bindings are in force and only 7103 is disabled, so it is the only one the
    // request may name.
    TickIds(*dialog, {"7101", "7102", "7103"});
    AnswerQuestion(true);
    dialog->OnCommandId(0, 1903);
    ASSERT_TRUE(AwaitPost("/api/deleteCustomerTMSRate"));
    EXPECT_EQ(IdsSentTo("/api/deleteCustomerTMSRate"), std::vector<std::string>{"id=7103"});
    ASSERT_EQ(questions.size(), 1u);
    // Only bindings in force ticked: nothing is asked or sent.
    TickIds(*dialog, {"7101", "7102"});
    // No answer is queued, because no question is expected. Both counts therefore stay at 1 from
    // the first delete.
    dialog->OnCommandId(0, 1903);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(fake.CallsTo("/api/deleteCustomerTMSRate").size(), 1u);
    dialog->DestroyWindow();
}

TEST_F(TariffListsTest, EnableAndDisableTakeOnlyBindingsInTheOtherState)
{
    // 7101 and 7102 in force, 7103 and 7104 disabled; all four ticked. The service keeps what
    // each step did: once 7103 and 7104 are enabled, all four are in force.
    const struct {
        int id;
        const char* path;
        std::vector<std::string> sent;
    } cases[] = {
        {kCmdEnable, "/api/enableCustomerTMSRate", {"id=7103", "id=7104"}},
        {kCmdDisable, "/api/disableCustomerTMSRate", {"id=7101", "id=7102", "id=7103", "id=7104"}},
    };
    // The order matters: disabling first would send 7101 and 7102 alone. Each case opens the
    // dialog anew, so its list starts from the state the service was left in.
    for (const auto& c : cases) {
        auto dialog = OpenBindings("CUSTOMER_R_TMS_RATE", "customer_id", "3101", 4);
        TickIds(*dialog, {"7101", "7102", "7103", "7104"});
        AnswerQuestion(true);
        dialog->OnCommandId(0, c.id);
        ASSERT_TRUE(AwaitPost(c.path)) << c.path;
        EXPECT_EQ(IdsSentTo(c.path), c.sent) << c.path;
        dialog->DestroyWindow();
    }
}

TEST_F(TariffListsTest, AddBindsEachChosenTariffToTheProject)
{
    auto dialog = OpenBindings("PROJECT_R_TMS_RATE", "project_id", "880", 3);
    EXPECT_EQ(dialog->m_captionText, CString("项目费率设置"));
    bool pickerSawQuery = false;
    // The picker: two tariffs ticked, a third current; OK.
    platform::test::PushModalAction([&](HWND box) {
        auto* picker = static_cast<CSelectTMSRateDlg*>(CWnd::FromHandle(box));
        EXPECT_EQ(picker->m_captionText, CString("选择费率"));
        // The picker fills its list while it is modal, so the wait runs inside the action. The
        // outcome is kept in a flag and checked once the command has returned.
        pickerSawQuery = platform::test::PumpUntil(
            [&] { return picker->GetMainListControl() && picker->GetMainListControl()->GetItemCount() == 4; },
            20000);
        TickIds(*picker, {"7402", "7405"});
        // The current row is deliberately one that is not ticked: when there are ticks they
        // decide, and 7401 must not appear in the request.
        MakeCurrentId(*picker, "7401");
        picker->OnCommandId(0, 1911);
    });
    dialog->OnCommandId(0, 1912);
    ASSERT_TRUE(AwaitPost("/api/insertProjectTMSRate"));
    EXPECT_TRUE(pickerSawQuery);
    const auto pickerQuery = fake.CallsTo("/api/queryTMSRate");
    ASSERT_FALSE(pickerQuery.empty());
    // Only tariffs in force are offered. That is why the picker waits for 4 rows where the tariff
    // page shows 5: 7404 is disabled.
    EXPECT_NE(pickerQuery.back().json.find("\"is_disabled\":\"0\""), std::string::npos);
    const SentItems sent = ItemsSentTo("/api/insertProjectTMSRate");
    // One item per tariff, each repeating the project. With two added, the list grows from 3 to 5
    // below.
    const SentItems expected = {{"project_id=880", "tms_rate_id=7402"},
                                {"project_id=880", "tms_rate_id=7405"}};
    EXPECT_EQ(sent, expected);
    // The new bindings come back into the list.
    EXPECT_TRUE(
        platform::test::PumpUntil([&] { return dialog->GetMainListControl()->GetItemCount() == 5; }, 30000));

    // A cancelled picker posts nothing.
    platform::test::PushModalAnswer(IDCANCEL);
    dialog->OnCommandId(0, 1912);
    EXPECT_TRUE(WaitUntilDone());
    // The one post is that of the first, confirmed picker.
    EXPECT_EQ(fake.CallsTo("/api/insertProjectTMSRate").size(), 1u);
    dialog->DestroyWindow();
}

TEST_F(TariffListsTest, OwnerWithoutAnIdIsNeitherQueriedNorBound)
{
    // An empty text, "0" and a text that is no number all count as no id.
    for (const char* owner : {"", "0", "abc"}) {
        auto dialog = OpenBindings("SUPPLIER_R_TMS_RATE", "supplier_id", owner, 0);
        EXPECT_EQ(dialog->m_captionText, CString("承运商费率设置"));
        EXPECT_FALSE(Enabled(*dialog, 1912)) << owner;
        // The commands are sent although the add button is off, since a command does not need its
        // button. An opened picker would give itself away by querying the tariffs, which is
        // checked below.
        dialog->OnCommandId(0, 1912);
        dialog->OnCommandId(0, 1913);
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_TRUE(fake.CallsTo("/api/querySupplierTMSRate").empty()) << owner;
        EXPECT_TRUE(fake.CallsTo("/api/queryTMSRate").empty()) << owner;
        dialog->DestroyWindow();
    }
}

TEST_F(TariffListsTest, SavedTariffMakesTheBindingsReload)
{
    auto dialog = OpenBindings("CUSTOMER_R_TMS_RATE", "customer_id", "3101", 4);
    // Opening has already queried the bindings, so the reload is recognised by one call more than
    // this count.
    const size_t before = fake.CallsTo("/api/queryCustomerTMSRate").size();
    CAPPParamItem event;
    // The event carries its rows as an "items" array of "item" objects, each with an id.
    event.AddArray("items")->AddObject("item")->AddChild("id", "7101");
    dialog->OnDataEvent("tms_rate", 2, &event);
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryCustomerTMSRate").size() == before + 1; }, 30000));
    // The reload asks for the bindings again and not for the tariff list.
    EXPECT_TRUE(fake.CallsTo("/api/queryTMSRate").empty());
    dialog->DestroyWindow();
}

TEST_F(TariffListsTest, BindingRowOpensItsTariffOrItsOwnId)
{
    auto dialog = OpenBindings("CUSTOMER_R_TMS_RATE", "customer_id", "3101", 4);
    // Binding 7102 opens tariff 7402, while 7104 opens under its own id.
    const struct {
        const char* row;
        const char* opened;
    } cases[] = {{"7102", "7402"}, {"7104", "7104"}};
    for (const auto& c : cases) {
        MakeCurrentId(*dialog, c.row);
        // Declared anew for each case, so an editor that does not open leaves it empty and fails
        // the comparison.
        std::string shown;
        platform::test::PushModalAction([&](HWND box) {
            auto* editor = static_cast<CMyDialog*>(CWnd::FromHandle(box));
            shown = editor->m_record.GetValue("id").str();
            editor->EndDialog(IDCANCEL);
        });
        dialog->OnListActivate(0, 0);
        EXPECT_EQ(shown, std::string(c.opened)) << c.row;
    }
    dialog->DestroyWindow();
}

TEST_F(TariffListsTest, DisabledBindingStaysGreyWithoutBackgroundColours)
{
    for (const bool coloursOff : {false, true}) {
        // Set before the dialog is opened, so that the rows are already coloured under this
        // setting when they load.
        env.rowColoringOff = coloursOff;
        auto dialog = OpenBindings("CUSTOMER_R_TMS_RATE", "customer_id", "3101", 4);
        CMyListCtrl* grid = dialog->GetMainListControl();
        const int disabled = RowOfId(*dialog, "7103");
        const int inForce = RowOfId(*dialog, "7101");
        const RowItem* code = grid->FindCellByName(grid->FindRow(disabled), "rate_id");
        ASSERT_NE(code, nullptr);
        // The grey of a disabled binding is expected in both runs, for the background and the text
        // alike.
        EXPECT_EQ(code->m_bkColor, RGB(204, 204, 204)) << coloursOff;
        EXPECT_EQ(code->m_textColor, RGB(96, 96, 96)) << coloursOff;
        const RowItem* state = grid->FindCellByName(grid->FindRow(inForce), "is_disabled");
        ASSERT_NE(state, nullptr);
        // One comparison covers both runs: with colours on the state cell must have this
        // background, with colours off it must have a different one.
        EXPECT_EQ(state->m_bkColor == RGB(251, 160, 195), !coloursOff) << coloursOff;
        dialog->DestroyWindow();
    }
}

} // namespace

namespace
{

TEST_F(TariffListsTest, TariffPagePicture)
{
    // All three rights are needed for the four buttons to be there, since one of them brings two.
    for (const char* right : {"tms_rate_new", "tms_rate_delete", "tms_rate_disable"})
        env.Grant(right);
    auto page = OpenTariffPage(5);
    page->ShowWindow(SW_SHOW);
    platform::test::ProcessEvents();
    const platform::test::Snapshot shot = platform::test::RenderWindow(page->GetSafeHwnd());
    // Without this variable no file is written, and a failed save does not fail the test.
    if (const char* keep = std::getenv("TAVO_KEEP_TARIFF_PAGE_PNG"))
        (void)shot.SavePng(keep);
    // The query bar, the four buttons and the five tariffs are drawn.
    CControlItem* list = page->FindItem(CRZTMSRateMgSubDlg::kList);
    ASSERT_NE(list, nullptr);
    // Only the top 120 pixels of the list are measured, against white, as that is where its rows
    // begin.
    CRect rows = list->value_rc;
    rows.bottom = rows.top + 120;
    EXPECT_GT(shot.CountDifferent(rows, RGB(255, 255, 255)), 2000);
    // The buttons sit in the 28 pixels directly above the list, so this strip is placed relative
    // to the list and follows it if the query bar changes height.
    CRect buttons(list->value_rc.left, list->value_rc.top - 28, list->value_rc.left + 300,
                  list->value_rc.top);
    EXPECT_GT(shot.CountDifferent(buttons, page->m_backgroundColor), 500);
    page->DestroyWindow();
}

} // namespace
