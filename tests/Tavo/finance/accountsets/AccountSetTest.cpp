// The account sets against the fake service's book: the manager's buttons by right and by the
// current row's state, the commands that post the row's id only when the set allows them, users
// assigned from the picker, the editor's new and stored modes, and a set saved at most once
// whatever becomes of the reply.

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/accountsets/AccountSetInfoDlg.h"
#include "Tavo/finance/accountsets/AccountSetMgDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/pickers/SelectUsernameDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/system/SysTime.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/ListPageSample.h"
#include "tests/support/FakeServiceAccountSets.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{

// Drives the account-set manager and its editor by command numbers and judges them by the requests
// sent and the rows left in the fake service. The rights in this list decide which buttons a
// manager gets, so they are granted before it is opened. A command test then waits for the rows,
// makes one current, queues the answer to the coming modal box and sends the command; the answer
// has to be queued first because the box runs inside the command call. Tests that loop over saves
// or row commands reset the book for each case and count requests from a baseline, since earlier
// calls stay on record.
const char* const kAccountSetRights[] = {
    "rz_finance_account_set_new",    "rz_finance_account_set_enable",  "rz_finance_account_set_disable",
    "rz_finance_account_set_delete", "rz_finance_account_set_refresh", "rz_user_account_set_new",
    "rz_user_account_set_mg",
};

// The helpers hand each dialog to the test that asked for it, and the fixture keeps none. Tests
// that loop destroy their window at the end of each turn, so the next case starts with a fresh
// one.
class AccountSetTest : public ListPageSampleTest
{
  protected:
    static void SetUpTestSuite()
    {
        // Definitions loaded by an earlier suite are kept if they include the account sets;
        // otherwise the container is emptied and loaded anew.
        if (theTableContainer.FindUITable("ui_table_rz_account_set") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override { ListPageSampleTest::SetUp(); }
    void TearDown() override
    {
        // A test may have registered a creator that refers to its own local variables. Replacing
        // it here, even after a failed assertion, keeps later tests from calling into variables
        // that are gone.
        RegisterDialogCreator("CRZUserAccountSetMgDlg", {});
        ListPageSampleTest::TearDown();
    }
    void GrantAll()
    {
        for (const char* right : kAccountSetRights)
            session.Grant(right);
    }
    // The rows come with a reply, so the helper pumps messages until the grid holds the expected
    // number, 3 unless told otherwise. On a timeout the expectation fails but the manager is still
    // returned.
    std::unique_ptr<CAccountSetMgDlg> OpenManager(int rows = 3)
    {
        auto manager = std::make_unique<CAccountSetMgDlg>(&host);
        manager->SetDialogSize(800, 600);
        EXPECT_TRUE(manager->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                CMyListCtrl* grid = manager->GetMainListControl();
                return grid != nullptr && grid->GetItemCount() == rows;
            },
            10000));
        return manager;
    }
    // Selects the row by its record id, not by position, so the tests don't depend on the order of
    // the list. A null or unknown id leaves the index at -1, which the tests use for "no current
    // row".
    static void MakeCurrent(CMyDialog& dialog, const char* id)
    {
        CMyListCtrl* grid = dialog.GetMainListControl();
        int index = -1;
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            if (CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
                id && record && record->GetValue("id") == id)
                index = pos;
        grid->SetCurSel(index);
        platform::test::ProcessEvents();
        // The button states are refreshed explicitly, so a test can read them or send a command
        // straight after this call.
        dialog.UpdateButtons();
    }
    // A button that was never placed, or has no window yet, counts as disabled. False alone
    // therefore doesn't prove that the button exists.
    static bool Enabled(CMyDialog& dialog, int id)
    {
        CControlItem* button = dialog.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    // A null id opens the editor for a new set, any other id for the stored one.
    std::unique_ptr<CAccountSetInfoDlg> OpenEditor(const char* id)
    {
        auto editor = std::make_unique<CAccountSetInfoDlg>(&host);
        editor->SetDialogSize(320, 400);
        // The mode is settled before Create, so the window is built for the right one.
        if (id != nullptr)
            editor->SetRecordId(id);
        else
            editor->m_editNew = 1;
        EXPECT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        // A stored set arrives by a query, and a filled number shows that it is there. A new set
        // has nothing to wait for.
        if (id != nullptr) {
            EXPECT_TRUE(platform::test::PumpUntil(
                [&] { return !editor->GetItemValue(CAccountSetInfoDlg::kTable, "number").IsEmpty(); },
                10000));
        }
        return editor;
    }
    // The requests of the four row commands so far.
    size_t PostsSoFar()
    {
        size_t count = 0;
        // All four paths are added up so that a command posting to the wrong one is noticed as
        // well.
        for (const char* path : {"/api/enableRZAccountSet", "/api/disableRZAccountSet",
                                 "/api/refreshRZAccountSet", "/api/deleteRZAccountSet"})
            count += fake.CallsTo(path).size();
        return count;
    }
    static std::string Value(CMyDialog& dialog, const char* name)
    {
        return dialog.GetItemValue(CAccountSetInfoDlg::kTable, name).str();
    }
};

TEST_F(AccountSetTest, TheButtonsFollowTheRightsAndStepBy100)
{
    // The shown buttons close up: the nth stands at 10 + 100 * (n - 1), so the seventh is at 610.
    // Delete stands at 310 when all are there but at 110 when only New comes before it.
    const struct {
        std::vector<const char*> rights;
        std::vector<std::pair<int, int>> placed; // id, left
    } cases[] = {
        {{}, {}},
        {{"rz_finance_account_set_new", "rz_finance_account_set_delete"}, {{1900, 10}, {1903, 110}}},
        {{"rz_finance_account_set_refresh", "rz_user_account_set_mg"}, {{1430, 10}, {1517, 110}}},
        {std::vector<const char*>(std::begin(kAccountSetRights), std::end(kAccountSetRights)),
         {{1900, 10}, {1428, 110}, {1429, 210}, {1903, 310}, {1430, 410}, {1446, 510}, {1517, 610}}},
    };
    for (const auto& c : cases) {
        // Rights add up, so those of the previous case have to go first.
        session.rights.children.clear();
        for (const char* right : c.rights)
            session.Grant(right);
        auto manager = OpenManager();
        int shown = 0;
        // Counting over all seven ids catches a button shown without its right, which the check of
        // the expected places would miss.
        for (int id : {1900, 1428, 1429, 1903, 1430, 1446, 1517})
            shown += manager->FindItemById(id) != nullptr ? 1 : 0;
        EXPECT_EQ(shown, static_cast<int>(c.placed.size()));
        for (const auto& [id, left] : c.placed) {
            CControlItem* button = manager->FindItemById(id);
            ASSERT_NE(button, nullptr) << id;
            EXPECT_EQ(button->name_rc.left, left) << id;
            EXPECT_EQ(button->name_rc.Width(), 80) << id;
        }
        manager->DestroyWindow();
    }
}

TEST_F(AccountSetTest, TheButtonStatesFollowTheCurrentSetsStoppedFlag)
{
    GrantAll();
    auto manager = OpenManager();
    // An empty flag counts as in use, like "0".
    manager->GetMainListControl()
        ->GetItemData(manager->GetMainListControl()->GetRowId(1))
        ->SetValue("is_stoped", "");
    // A stopped set can be enabled or deleted, a set in use only disabled. The other row commands
    // need just a current row, and without one nothing but New is left.
    const struct {
        const char* id;
        bool enable, disable, remove, rest;
    } cases[] = {
        {"803", true, false, true, true},
        {"801", false, true, false, true},
        {"802", false, true, false, true},
        {nullptr, false, false, false, false},
    };
    // One manager serves all cases, so the states have to switch back and forth with the row, not
    // merely be right on opening.
    for (const auto& c : cases) {
        MakeCurrent(*manager, c.id);
        const std::string row = c.id != nullptr ? c.id : "none";
        EXPECT_EQ(Enabled(*manager, 1428), c.enable) << row;
        EXPECT_EQ(Enabled(*manager, 1429), c.disable) << row;
        EXPECT_EQ(Enabled(*manager, 1903), c.remove) << row;
        for (int id : {1430, 1446, 1517})
            EXPECT_EQ(Enabled(*manager, id), c.rest) << row << " " << id;
        EXPECT_TRUE(Enabled(*manager, 1900)) << row;
    }
}

TEST_F(AccountSetTest, CommandsPostTheRowsIdOnlyWhenTheSetAllowsThem)
{
    GrantAll();
    // The answer in "yes" counts only where "asked" is true, and a null stoppedAfter means that
    // the row must be gone. Refresh on 803 is the case to watch: its button is enabled for a
    // stopped set, yet the command neither asks nor sends, so the enabled state can't be the only
    // guard.
    const struct {
        const char* id;
        int command;
        bool asked;       // the question comes up
        bool yes;         // and is answered so
        const char* path; // null: nothing is sent
        const char* stoppedAfter;
    } cases[] = {
        {"803", 1428, true, true, "/api/enableRZAccountSet", "0"},
        {"801", 1428, false, true, nullptr, "0"},
        {"801", 1429, true, true, "/api/disableRZAccountSet", "1"},
        {"801", 1429, true, false, nullptr, "0"},
        {"803", 1429, false, true, nullptr, "1"},
        {"802", 1430, true, true, "/api/refreshRZAccountSet", "0"},
        {"803", 1430, false, true, nullptr, "1"},
        // A set in use: asked, and then nothing at all.
        {"801", kCmdDelete, true, true, nullptr, "0"},
        {"803", kCmdDelete, true, false, nullptr, "1"},
        {"803", kCmdDelete, true, true, "/api/deleteRZAccountSet", nullptr},
    };
    for (const auto& c : cases) {
        // Earlier cases change the flags: after 803 is enabled, a later case would no longer find
        // it stopped. The reset comes before the manager opens because the manager loads its rows
        // from this book.
        AccountSetBookReset(fake.RecordStore());
        questions.clear();
        const size_t sentBefore = PostsSoFar();
        const size_t pathBefore = c.path != nullptr ? fake.CallsTo(c.path).size() : 0;
        auto manager = OpenManager();
        MakeCurrent(*manager, c.id);
        // An answer is queued only where a question is due, so that a case without one doesn't
        // quietly accept a box.
        if (c.asked)
            AnswerQuestion(c.yes);
        (void)manager->OnCommandId(0, c.command);
        const std::string label = std::string(c.id) + "/" + std::to_string(c.command);
        EXPECT_EQ(questions.size(), c.asked ? 1U : 0U) << label;
        // An answer left unused must not reach the next case.
        platform::test::ClearModalScript();
        if (c.path != nullptr) {
            // Waiting for one more than the earlier count keeps an old request to the same path
            // from being taken for this one.
            ASSERT_TRUE(AwaitPost(c.path, pathBefore + 1)) << label;
            EXPECT_EQ(ItemsSentTo(c.path), (SentItems{{std::string("id=") + c.id}})) << label;
            // The total over the four paths rises by one too, so nothing else was sent along with
            // it.
            EXPECT_EQ(PostsSoFar(), sentBefore + 1) << label;
        } else {
            // A request sent late would escape the count if pending work were not finished first.
            EXPECT_TRUE(WaitUntilDone());
            EXPECT_EQ(PostsSoFar(), sentBefore) << label;
        }
        const auto row = AccountSetRow(fake.RecordStore(), c.id);
        if (c.stoppedAfter == nullptr)
            EXPECT_TRUE(row.empty()) << label;
        else
            EXPECT_EQ(row.at("is_stoped"), c.stoppedAfter) << label;
        manager->DestroyWindow();
    }
    // The list is cleared on every turn, so this is the question of the last case. The confirmed
    // deletion has to stay at the end of the table for this check.
    EXPECT_EQ(std::string(questions.empty() ? "" : questions.back()),
              std::string("您确认要把该帐套【删除】吗？删除后，将不能再恢复！"));
}

TEST_F(AccountSetTest, AssigningUsersPostsOneItemPerChosenNameAndNothingWhenCancelled)
{
    GrantAll();
    auto manager = OpenManager();
    MakeCurrent(*manager, "802");
    platform::test::PushModalAction([](HWND box) {
        auto* picker = dynamic_cast<CSelectUsernameDlg*>(CWnd::FromHandle(box));
        ASSERT_NE(picker, nullptr);
        // The blank name between two real ones must be skipped: three entries give two items.
        picker->m_chosenUserNames = {"zhangwei", "", "lina"};
        picker->EndDialog(IDOK);
    });
    (void)manager->OnCommandId(0, 1446);
    ASSERT_TRUE(AwaitPost("/api/insertRZUserAccountSet"));
    EXPECT_EQ(
        ItemsSentTo("/api/insertRZUserAccountSet"),
        (SentItems{{"username=zhangwei", "account_set_id=802"}, {"username=lina", "account_set_id=802"}}));
    EXPECT_EQ(AccountSetUsers(fake.RecordStore(), "802"), (std::vector<std::string>{"zhangwei", "lina"}));

    // Cancelling the picker and confirming it with no names must both send nothing, so the count
    // stays at the one request made above.
    for (const bool confirm : {false, true}) {
        platform::test::PushModalAction([confirm](HWND box) {
            auto* picker = dynamic_cast<CSelectUsernameDlg*>(CWnd::FromHandle(box));
            picker->m_chosenUserNames.clear();
            picker->EndDialog(confirm ? IDOK : IDCANCEL);
        });
        (void)manager->OnCommandId(0, 1446);
    }
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/insertRZUserAccountSet").size(), 1U);
}

TEST_F(AccountSetTest, TheUserListOpensWithTheSetsIdAndName)
{
    GrantAll();
    std::vector<DialogOpenArgs> opened;
    // The creator keeps a copy of the arguments and returns no dialog, so the test sees what would
    // be opened without having a window to close.
    RegisterDialogCreator("CRZUserAccountSetMgDlg",
                          [&opened](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                              opened.push_back(args);
                              return nullptr;
                          });
    auto manager = OpenManager();
    MakeCurrent(*manager, "801");
    (void)manager->OnCommandId(0, 1517);
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0].GetField("account_set_id"), "801");
    // Id and name both belong to the current row, so the user list can name its set at once.
    EXPECT_EQ(opened[0].GetField("account_set_name"), Utf8Text(u8"杭州总部账套").c_str());
    EXPECT_EQ(opened[0].width, 700);
    EXPECT_EQ(opened[0].height, 600);
}

TEST_F(AccountSetTest, EnterWithoutACurrentRowOpensANewSetOnlyForUsersWhoMayMakeOne)
{
    for (const bool mayMake : {true, false}) {
        session.rights.children.clear();
        if (mayMake)
            session.Grant("rz_finance_account_set_new");
        auto manager = OpenManager();
        MakeCurrent(*manager, nullptr);
        int editorsOpened = 0;
        // Starts at a value that differs from the expected 1, so the mode check can't pass unless
        // an editor was really looked at.
        int newMode = -1;
        // The action refers to locals of this loop turn. Without the right no editor comes up to
        // use it, so it has to be cleared before the turn ends.
        platform::test::PushModalAction([&](HWND box) {
            auto* editor = dynamic_cast<CAccountSetInfoDlg*>(CWnd::FromHandle(box));
            ASSERT_NE(editor, nullptr);
            ++editorsOpened;
            newMode = editor->m_editNew;
            editor->EndDialog(IDCANCEL);
        });
        manager->OnListActivate(0, 0);
        platform::test::ClearModalScript();
        EXPECT_EQ(editorsOpened, mayMake ? 1 : 0);
        if (mayMake) {
            EXPECT_EQ(newMode, 1);
        }
        manager->DestroyWindow();
    }
}

TEST_F(AccountSetTest, ANewSetStartsTodayInUseAndMirrorsItsOpeningBalance)
{
    auto editor = OpenEditor(nullptr);
    SYSTEMTIME now{};
    GetLocalTime(&now);
    CString today;
    // Built from local time, with month and day padded to two digits as the field shows them.
    today.Format("%04d-%02d-%02d", now.wYear, now.wMonth, now.wDay);
    EXPECT_EQ(Value(*editor, "start_date"), today.str());
    EXPECT_EQ(Value(*editor, "is_stoped"), "0");
    CControlItem* opening = editor->FindItemIn(CAccountSetInfoDlg::kTable, "init_balance");
    EXPECT_EQ(opening->fmt & 0x200U, 0U);
    // The empty value comes last on purpose: clearing the opening balance has to clear the balance
    // too, not leave 1200.50 standing.
    for (const char* typed : {"1", "1200.50", ""}) {
        opening->SetValue(typed);
        // The change notice is called by hand after the value is set, since it is the step under
        // test that copies the value across.
        editor->OnItemModified(0, opening->id);
        EXPECT_EQ(Value(*editor, "balance"), typed);
    }
    EXPECT_NE(editor->FindItemIn(CAccountSetInfoDlg::kTable, "balance")->fmt & 0x200U, 0U);
    // Number and name are required: an empty number stops the save.
    editor->FindItemIn(CAccountSetInfoDlg::kTable, "name")->SetValue(Utf8Text(u8"备用金账套").c_str());
    // The refused save raises a box, which is closed here so that the command can return.
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
    (void)editor->OnCommandId(0, 1901);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/insertRZAccountSet").empty());
    editor->FindItemIn(CAccountSetInfoDlg::kTable, "number")->SetValue("ZT009");
    // The loop above left this field empty, so it is filled again before the save that should go
    // through.
    opening->SetValue("3000.00");
    editor->OnItemModified(0, opening->id);
    (void)editor->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/insertRZAccountSet"));
    const SentItems sent = ItemsSentTo("/api/insertRZAccountSet");
    ASSERT_EQ(sent.size(), 1U);
    // The department and the in-use flag are not typed in this test; the editor has to supply them
    // itself.
    for (const char* field : {"number=ZT009", "init_balance=3000.00", "department_id=12", "is_stoped=0"})
        EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), field), sent[0].end()) << field;
    EXPECT_EQ(AccountSetsNumbered(fake.RecordStore(), "ZT009"), 1);
}

TEST_F(AccountSetTest, AStoredSetIsReadOnlyUntilModifyAndItsOpeningBalanceStaysSo)
{
    auto editor = OpenEditor("802");
    EXPECT_EQ(Value(*editor, "number"), "ZT002");
    EXPECT_EQ(Value(*editor, "balance"), "61230.00");
    // The latest query is the one that filled this editor. It must ask for this id and a single
    // row, not for the whole list.
    const auto asked = fake.CallsTo("/api/queryRZAccountSet");
    ASSERT_FALSE(asked.empty());
    CAPPParamItem params;
    (void)ParseJsonText(&params, asked.back().json.c_str(), static_cast<int>(asked.back().json.size()));
    EXPECT_EQ(params.GetChildValue("id"), "802");
    EXPECT_EQ(params.GetChildValue("rows"), "1");
    CControlItem* name = editor->FindItemIn(CAccountSetInfoDlg::kTable, "name");
    EXPECT_EQ(name->state & 0x4U, 0U);
    (void)editor->OnCommandId(0, 1938);
    // The same state bit was clear before the command, so the change comes from 1938 alone.
    EXPECT_NE(name->state & 0x4U, 0U);
    CControlItem* opening = editor->FindItemIn(CAccountSetInfoDlg::kTable, "init_balance");
    // On a new set this bit is clear. Here it stays set even after 1938, while the name has become
    // editable.
    EXPECT_NE(opening->fmt & 0x200U, 0U);
    name->SetValue(Utf8Text(u8"宁波分公司基本户").c_str());
    (void)editor->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/updateRZAccountSet"));
    EXPECT_EQ(AccountSetRow(fake.RecordStore(), "802").at("name"), Utf8Text(u8"宁波分公司基本户"));
    // The stored balance is 61230.00, so the two amounts of this set differ. Saving another field
    // must leave the opening balance as it was.
    EXPECT_EQ(AccountSetRow(fake.RecordStore(), "802").at("init_balance"), "50000.00");
}

TEST_F(AccountSetTest, ANewSetIsBookedOnceWhateverBecomesOfTheReply)
{
    // In the two fault cases the set is booked but the editor gets no usable answer, so it can't
    // tell success from failure. Repeating the insert blindly would book the set twice.
    const struct {
        const char* label;
        std::optional<FakeFault> fault; // none: the service answers
        bool secondClick;               // 保存 pressed again while the first is on its way
    } cases[] = {
        {"double click", std::nullopt, true},
        {"reply lost after booking", FakeFault::CutConnection, false},
        {"malformed reply", FakeFault::Malformed, false},
    };
    for (const auto& c : cases) {
        AccountSetBookReset(fake.RecordStore());
        // A fault left over from the previous case would otherwise hit this one.
        fake.ClearFailures();
        const size_t insertsBefore = fake.CallsTo("/api/insertRZAccountSet").size();
        // The fault strikes once, so anything sent after it is answered normally.
        if (c.fault)
            fake.FailPath("/api/insertRZAccountSet", *c.fault, 1);
        auto editor = OpenEditor(nullptr);
        editor->FindItemIn(CAccountSetInfoDlg::kTable, "number")->SetValue("ZT010");
        editor->FindItemIn(CAccountSetInfoDlg::kTable, "name")->SetValue(Utf8Text(u8"工行账户").c_str());
        // Warnings of a failed save are answered as they come.
        for (int i = 0; i < 3; ++i)
            platform::test::PushModalAction(
                [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
        (void)editor->OnCommandId(0, 1901);
        // The button is already disabled, but the command is sent directly all the same, as a key
        // might send it. The handler itself must therefore refuse while a save is in flight.
        if (c.secondClick) {
            EXPECT_TRUE(editor->IsSaveInFlight()) << c.label;
            EXPECT_FALSE(Enabled(*editor, 1901)) << c.label;
            (void)editor->OnCommandId(0, 1901);
        }
        ASSERT_TRUE(AwaitPost("/api/insertRZAccountSet", insertsBefore + 1)) << c.label;
        // After an unknown outcome the set is read back by its number before anything more goes.
        if (c.fault) {
            // An id that is neither blank nor "0" shows that the editor now holds the booked set.
            // The save pressed after this must not insert it again.
            ASSERT_TRUE(platform::test::PumpUntil(
                [&] { return !Value(*editor, "id").empty() && Value(*editor, "id") != "0"; }, 20000))
                << c.label;
            (void)editor->OnCommandId(0, 1901);
            EXPECT_TRUE(WaitUntilDone());
        }
        // Up to three answers were queued, and those no warning used are dropped here.
        platform::test::ClearModalScript();
        EXPECT_EQ(fake.CallsTo("/api/insertRZAccountSet").size(), insertsBefore + 1) << c.label;
        // The request count alone can't show what was kept, so the book is asked too: one set with
        // this number, neither none nor two.
        EXPECT_EQ(AccountSetsNumbered(fake.RecordStore(), "ZT010"), 1) << c.label;
        editor->DestroyWindow();
    }
}

} // namespace
