// 请假管理 and 联盟管理 against the stand-in: 作废 enabled by the current request's state alone and
// asked first, no button for the commands that have no path or handler, the query bar's filters
// sent, and the alliance page empty but for its page bar.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/employees/RZLeaveMgSubDlg.h"
#include "Tavo/admin/partners/RZGroupMgSubDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/lists/RZManageSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/testing/TestSeams.h"
#include "src/json/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Opens the leave page with every right granted and offers helpers that find, tick and select
// requests by record id, so the tests do not depend on row positions.
class LeavePagesTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        // The definitions are global, so they are reloaded just when the leave layout is missing,
        // after clearing what another suite left.
        if (theTableContainer.FindUITable(CRZLeaveMgSubDlg::kUITable) == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        // Granted before a page is opened. With all rights present, a missing button can only come
        // from the command itself and not from the user's rights.
        tms.departmentId = "7";
        // Every right of the page, also those whose commands have nothing behind them.
        for (const char* right :
             {"leave_new", "leave_approve", "leave_reject", "leave_invalid", "leave_delete"})
            tms.Grant(right);
    }
    // Waits until the grid holds the expected number of rows and then until other work is done, so
    // a test starts from a settled page. Five is the size of the unfiltered sample list; a caller
    // expecting another number passes it.
    std::unique_ptr<CRZLeaveMgSubDlg> OpenLeave(int rows = 5)
    {
        auto page = std::make_unique<CRZLeaveMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl()->GetItemCount() == rows; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // Turns a record id into the grid's row id, which is not the same as the position: the loop
    // runs over positions and asks the grid for each row's id. Zero stands for not found and is
    // also the answer when the page has no grid.
    static int RowOfId(CMyDialog& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId); record && record->GetValue("id") == id)
                return rowId;
        }
        return 0;
    }
    // Sets ticks and the current row independently, because the tests need them to disagree.
    // Earlier ticks are removed first, so cases run on one page do not affect each other. A null
    // current id selects -1, which means no current row.
    static void Target(CMyDialog& page, std::vector<const char*> ticked, const char* current)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->UncheckAll();
        for (const char* id : ticked)
            grid->SetCheck(RowOfId(page, id), 0, 1);
        // Selecting goes by position while the lookup gives a row id, so it is converted back.
        grid->SetCurSel(current != nullptr ? grid->GetRowIndex(RowOfId(page, current)) : -1);
        platform::test::ProcessEvents();
        // Events are handled first, then the buttons are refreshed explicitly, so they reflect the
        // final ticks and selection.
        page.UpdateButtons();
    }
    // Asks the real window whether it is enabled. A missing button or one without a window counts
    // as disabled, so tests that expect false check separately that the button exists.
    static bool Enabled(CMyDialog& page, int id)
    {
        const CControlItem* button = page.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    std::string StateOf(CMyDialog& page, const char* id)
    {
        const CRZTable* record = page.GetMainListControl()->GetItemData(RowOfId(page, id));
        // The marker differs from every state compared in the tests, so a vanished record fails
        // such a comparison instead of crashing it.
        return record != nullptr ? record->GetValue("leave_state").str() : "<gone>";
    }
};

TEST_F(LeavePagesTest, OnlyVoidingHasAButtonAndItFollowsTheCurrentRequest)
{
    auto page = OpenLeave();
    // 新建, 批准, 驳回 and 删除 would do nothing: they are not made.
    for (int id : {1900, 1382, 1384, 1903})
        EXPECT_EQ(page->FindItemById(id), nullptr) << id;
    ASSERT_NE(page->FindItemById(kCmdInvalidateEntry), nullptr);
    // The first four cases vary the state of the current request with nothing ticked. The last two
    // tick waiting rows: 8103 is ticked while the invalid 8104 is current, and the button must
    // stay disabled, so ticks do not count.
    const struct {
        const char* what;
        std::vector<const char*> ticked;
        const char* current;
        bool voidable;
    } cases[] = {
        {"waiting", {}, "8101", true},
        {"invalid", {}, "8104", false},
        {"approved", {}, "8102", false},
        {"rejected", {}, "8105", false},
        {"ticked waiting rows without a current one", {"8101", "8103"}, nullptr, false},
        {"a waiting row ticked, an invalid one current", {"8103"}, "8104", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Target(*page, c.ticked, c.current);
        EXPECT_EQ(Enabled(*page, kCmdInvalidateEntry), c.voidable);
    }
}

TEST_F(LeavePagesTest, TheGridShowsTheLeaveLayout)
{
    auto page = OpenLeave();
    std::vector<std::string> names;
    // Columns without a caption and the sequence column are left out, so a required field has to
    // be present with a visible heading.
    for (const CControlItem* column : page->FindItem(CRZLeaveMgSubDlg::kList)->GetChildren())
        if (!column->displayname.IsEmpty() && column->name != "_seq")
            names.push_back(column->name.str());
    for (const char* name :
         {"apply_time", "name", "username", "begin_time", "end_time", "leave_type", "leave_state", "remark"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    // Eight is the number of fields looked for above; further columns are allowed.
    EXPECT_GE(page->GetMainListControl()->GetColumnCount(), 8);
}

TEST_F(LeavePagesTest, TheListsCaptionShowsOverTheGridWithVoidingRightOfIt)
{
    // Recording has to be on before the page is painted, or the caption would not be noted.
    platform::test::NoteDrawnTexts(true);
    auto page = OpenLeave();
    (void)platform::test::RenderWindow(page->GetSafeHwnd());
    const CControlItem* list = page->FindItem(CRZLeaveMgSubDlg::kList);
    ASSERT_NE(list, nullptr);
    // The texts are copied out before recording is switched off again, so later tests do not run
    // with it on.
    const std::vector<platform::test::DrawnText> texts = platform::test::DrawnTexts(page->GetSafeHwnd());
    platform::test::NoteDrawnTexts(false);
    const auto caption = std::find_if(texts.begin(), texts.end(), [](const platform::test::DrawnText& text) {
        return text.text == "请假记录:";
    });
    ASSERT_NE(caption, texts.end());
    // The caption must be drawn in full, not shortened to fit.
    EXPECT_FALSE(caption->cut);
    // On the caption row, just above the grid.
    EXPECT_LE(caption->box.bottom, list->value_rc.top);
    // Together with the check before it, this bounds the caption: with the grid's top at 100, its
    // box must begin at 72 or lower on the page and end no further down than 100.
    EXPECT_GE(caption->box.top, list->value_rc.top - 28);
    const CControlItem* voiding = page->FindItemById(kCmdInvalidateEntry);
    ASSERT_NE(voiding, nullptr);
    ASSERT_NE(voiding->window, nullptr);
    CRect button;
    voiding->window->GetWindowRect(&button);
    // The window rectangle comes in screen coordinates, while the caption's box is compared in the
    // page's own, so it is converted first.
    page->ScreenToClient(&button);
    EXPECT_GT(button.left, caption->box.right);
}

TEST_F(LeavePagesTest, VoidingAsksFirstAndSendsTheCurrentRequest)
{
    auto page = OpenLeave();
    // One waiting request is ticked and a different one is current, so the request body shows
    // which of the two the command uses.
    Target(*page, {"8101"}, "8103");
    AnswerQuestion(false);
    page->OnCommandId(0, kCmdInvalidateEntry);
    // Pending work is finished before checking that nothing was sent, so a late request would be
    // seen.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/invalid/Leave").empty());
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "您确认要作废该条记录吗？");

    AnswerQuestion(true);
    page->OnCommandId(0, kCmdInvalidateEntry);
    ASSERT_TRUE(AwaitPost("/api/invalid/Leave"));
    const SentItems sent = ItemsSentTo("/api/invalid/Leave");
    ASSERT_EQ(sent.size(), 1u);
    // The whole item is compared: it holds the id of the current request and no other field.
    EXPECT_EQ(sent[0], (std::vector<std::string>{"id=8103"}));
    // The new state has to reach the grid after the request succeeds; the ticked 8101 must still
    // be waiting.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return StateOf(*page, "8103") == "invalid"; }, 5000));
    EXPECT_EQ(StateOf(*page, "8101"), "waiting");
    page->UpdateButtons();
    // The voided request is still current, so its new state must disable the button.
    EXPECT_FALSE(Enabled(*page, kCmdInvalidateEntry));
}

TEST_F(LeavePagesTest, TheQueryBarSendsApplicantStateAndType)
{
    auto page = OpenLeave();
    CControlItem* applicant = page->FindItemIn("query_condition", "username");
    CControlItem* state = page->FindItemIn("query_condition", "leave_state");
    CControlItem* type = page->FindItemIn("query_condition", "leave_type");
    ASSERT_NE(applicant, nullptr);
    ASSERT_NE(state, nullptr);
    ASSERT_NE(type, nullptr);
    EXPECT_NE(page->FindItemIn("query_condition", "rz_start_date"), nullptr);
    // Each field has its own control id, so that a pick reaches the page as that field's change.
    EXPECT_NE(state->id, 0);
    EXPECT_NE(type->id, state->id);
    EXPECT_EQ(state->table_type_item_value, "leave_state");
    EXPECT_EQ(type->table_type_item_value, "leave_type");
    applicant->SetValue("wang");
    state->SetValue("waiting");
    type->SetValue("personal");
    // Opening the page has already sent a query. Its count is noted so that the wait below ends on
    // the new request and not on the old one.
    const size_t asked = fake.CallsTo("/api/queryLeave").size();
    page->OnCommandId(0, 1978);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/queryLeave").size() > asked; }, 10000));
    CAPPParamItem params;
    const std::string json = fake.CallsTo("/api/queryLeave").back().json;
    // The body is parsed and compared field by field, so the check does not depend on the order of
    // its keys.
    ASSERT_TRUE(ParseJsonText(&params, json.c_str(), static_cast<int>(json.size())));
    EXPECT_EQ(params.GetChildValue("username"), "wang");
    EXPECT_EQ(params.GetChildValue("leave_state"), "waiting");
    EXPECT_EQ(params.GetChildValue("leave_type"), "personal");
    // The filters leave one of the five sample rows. A nonzero row id then confirms that the
    // remaining one is 8103.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() == 1; }, 10000));
    EXPECT_NE(RowOfId(*page, "8103"), 0);
}

TEST_F(LeavePagesTest, VoidingWithoutItsRightDoesNothingFromAKeyOrAPost)
{
    // The fixture has granted all five rights, so they are cleared and the other four given back
    // before the page opens. Voiding is then the single right missing.
    tms.rights.Clear();
    for (const char* right : {"leave_new", "leave_approve", "leave_reject", "leave_delete"})
        tms.Grant(right);
    auto page = OpenLeave();
    EXPECT_EQ(page->FindItemById(kCmdInvalidateEntry), nullptr);
    // The current request is waiting and could be voided with the right, so its state cannot be
    // the reason that nothing happens.
    Target(*page, {"8101"}, "8103");
    // Nothing is asked: an unscripted question fails the test at once.
    EXPECT_EQ(page->OnCommandId(0, kCmdInvalidateEntry), 1);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/invalid/Leave").empty());
    EXPECT_EQ(StateOf(*page, "8103"), "waiting");
}

TEST_F(LeavePagesTest, EnterOnARequestOpensNothing)
{
    auto page = OpenLeave();
    Target(*page, {}, "8101");
    int opened = 0;
    // If a dialog did open, it would be counted and closed at once, so the test would fail on the
    // count instead of hanging in the modal loop.
    platform::test::PushModalAction([&opened](HWND box) {
        ++opened;
        CWnd::FromHandle(box)->EndModalLoop(IDCANCEL);
    });
    page->OnListActivate(29, page->FindItem(CRZLeaveMgSubDlg::kList)->id);
    EXPECT_TRUE(WaitUntilDone());
    // With no dialog opened the queued action was never used, so it is removed before another test
    // can meet it.
    platform::test::ClearModalScript();
    EXPECT_EQ(opened, 0);
}

TEST_F(LeavePagesTest, TheAlliancePageShowsOnlyItsPageBar)
{
    // Hosted as the tab area hosts a list page.
    auto page = std::make_unique<CRZManageSubDlg>();
    // The hosted page is attached before the host is created and gets no Create call of its own
    // here. The window handle checked below shows that creating the host also creates the page
    // inside it.
    page->m_hostedPage = new CRZGroupMgSubDlg(page.get());
    ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
    page->MoveWindow(0, 0, 1180, 620);
    EXPECT_TRUE(WaitUntilDone());
    auto* list = dynamic_cast<CRZGroupMgSubDlg*>(page->m_hostedPage);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->GetSafeHwnd(), nullptr);
    // This page has no main list at all, so code working on hosted pages must expect null here.
    EXPECT_EQ(list->GetMainListControl(), nullptr);
    EXPECT_NE(list->m_pageBar.GetSafeHwnd(), nullptr);
    // Without a query path nothing goes out.
    EXPECT_TRUE(fake.Calls().empty());
    page->DestroyWindow();
}

} // namespace
