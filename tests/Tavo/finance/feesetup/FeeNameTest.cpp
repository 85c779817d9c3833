// The fee names against the fake service: the buttons by the rows acted on (an empty state counts
// as disabled), the hidden condition of every list query, deletion of disabled names only, the
// tool buttons by right, and the editor that saves a new name once.

#include "Tavo/controls/QueryDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/feesetup/FeeNameRules.h"
#include "Tavo/finance/feesetup/RZFeeNameDlg.h"
#include "Tavo/finance/feesetup/RZFeeNameMgSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/ListPageSample.h"
#include "tests/Tavo/finance/feesetup/FeeSetupTestWindows.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/support/FakeServiceFeeSetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// These tests check the rule that tells active fee names from disabled ones, then the list page
// and the editor that depend on it. The rule test needs no window, while the others use a fixture
// that opens the page or the editor against the fake service. OpenList waits for the full list,
// RowOf turns a record id into a grid row, and Act sets the current row and the ticks before
// updating the buttons. Rights are granted before a page is opened, because a page opened without
// a right lacks the button for it.
TEST(FeeNameRulesTest, ANameIsDisabledUnlessItsStateIsExactlyZero)
{
    // The state is compared as text and not as a number: "00" would be zero as a number, yet it
    // counts as disabled, and so does an empty state.
    for (const auto& [state, disabled] :
         {std::pair{"0", false}, std::pair{"1", true}, std::pair{"", true}, std::pair{"00", true}}) {
        CRZTable row;
        row.SetValue("is_deactive", state);
        EXPECT_EQ(IsFeeNameDisabled(row), disabled) << "[" << state << "]";
    }
}

// The fixture adds the item windows and the page helpers to the list page sample, which provides
// the host window, the session and the fake service that the tests use.
class FeeNameTest : public ListPageSampleTest
{
  protected:
    using Page = CRZFeeNameMgSubDlg;
    ItemWindowsScope itemWindows;
    CFeeSetupTestWindows windows;

    static void SetUpTestSuite()
    {
        // The definitions are shared by the whole process, so they are cleared and loaded again
        // only when this page's layout is missing.
        if (theTableContainer.FindUITable(Page::kLayout) == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        itemWindows.Install(&windows);
        ListPageSampleTest::SetUp();
    }
    void TearDown() override { ListPageSampleTest::TearDown(); }
    // Gives the rights behind all four tool buttons. It has to run before OpenList for the buttons
    // to be there.
    void GrantAll()
    {
        for (const char* right :
             {"fee_name_insert", "fee_name_active", "fee_name_deactive", "fee_name_delete"})
            session.Grant(right);
    }
    // Opens the page at a fixed size and waits for eight rows, the number of names the service
    // holds before a test changes anything. A name added to that sample needs a new number here,
    // or each opening runs into the ten-second limit.
    std::unique_ptr<Page> OpenList()
    {
        auto page = std::make_unique<Page>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == 8; },
            10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // Returns the grid's row id, not the position, and 0 when no row has that record id. The
    // deletion test relies on the 0 to see that a name has gone. Rows without a record are passed
    // over.
    static int RowOf(Page& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            if (CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
                record && record->GetValue("id") == id)
                return grid->GetRowId(pos);
        return 0;
    }
    // Replaces the whole selection: old ticks go, and a null current id leaves no row current. The
    // ids must be in the list, because RowOf would hand on 0 for a missing one.
    static void Act(Page& page, const char* current, std::initializer_list<const char*> ticked)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->UncheckAll();
        // SetCurSel takes a position while SetCheck takes a row id, so the row id is converted
        // here and used as it is for the ticks.
        grid->SetCurSel(current != nullptr ? grid->GetRowIndex(RowOf(page, current)) : -1);
        for (const char* id : ticked)
            grid->SetCheck(RowOf(page, id), 0, 1);
        // Queued events are handled first, so UpdateButtons sees the finished selection.
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    // An absent button gives false just like a disabled one.
    static bool Enabled(Page& page, int id)
    {
        CControlItem* button = page.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
};

TEST_F(FeeNameTest, EveryListQueryCarriesTheHiddenConditionAndTheButtonsFollowTheRows)
{
    GrantAll();
    auto page = OpenList();
    const FakeCall query = fake.CallsTo("/api/queryFeeName").front();
    // Nothing was entered in the query row, so this condition must come from the page itself.
    EXPECT_NE(query.json.find("\"shipping_order_state\":\"waiting\""), std::string::npos) << query.json;

    // Ticked rows outweigh the current one: with 1402 (active) ticked and 1431 (disabled) current,
    // Disable alone is on. Among several ticked rows one fitting row is enough for a button, so an
    // active and a disabled row together turn on all three.
    const struct {
        const char* label;
        const char* current;
        std::vector<const char*> ticked;
        bool enable;
        bool disable;
        bool remove;
    } cases[] = {
        {"nothing", nullptr, {}, false, false, false},
        {"a current row with an empty state", "1432", {}, true, false, true},
        {"a current disabled row", "1431", {}, true, false, true},
        {"a current active row", "1401", {}, false, true, false},
        {"one active row ticked, a disabled one current", "1431", {"1402"}, false, true, false},
        {"an active and a disabled row ticked", nullptr, {"1402", "1431"}, true, true, true},
    };
    for (const auto& c : cases) {
        CMyListCtrl* grid = page->GetMainListControl();
        // Ticks and current row are set afresh for each case, so no case inherits rows from the
        // one before.
        grid->UncheckAll();
        grid->SetCurSel(c.current != nullptr ? grid->GetRowIndex(RowOf(*page, c.current)) : -1);
        for (const char* id : c.ticked)
            grid->SetCheck(RowOf(*page, id), 0, 1);
        platform::test::ProcessEvents();
        page->UpdateButtons();
        // The three ids are Enable, Disable and Delete, in the order of the expected values in the
        // table.
        EXPECT_EQ(Enabled(*page, 1428), c.enable) << c.label;
        EXPECT_EQ(Enabled(*page, 1429), c.disable) << c.label;
        EXPECT_EQ(Enabled(*page, 1903), c.remove) << c.label;
    }
}

TEST_F(FeeNameTest, DeletionTakesOnlyTheDisabledNamesAmongTheTickedOnes)
{
    GrantAll();
    auto page = OpenList();
    // One active name and two disabled ones are ticked, so a deletion that ignored the state would
    // send three records.
    Act(*page, nullptr, {"1401", "1431", "1432"});
    // The answer is prepared before the command, because the question comes up while the command
    // is being carried out.
    AnswerQuestion(true);
    (void)page->OnCommandId(0, 1903);
    ASSERT_TRUE(AwaitPost("/api/deleteFeeName"));
    ASSERT_EQ(questions.size(), 1U);
    // The question counts the two names that will go, not the three that are ticked.
    EXPECT_EQ(questions[0], "    您真的要删除选中的【2条】的记录吗?  删除后将不能恢复!");
    const SentItems sent = ItemsSentTo("/api/deleteFeeName");
    ASSERT_EQ(sent.size(), 2U);
    // Each name is sent as a record with its id and no other field, in the order of the ticks.
    EXPECT_EQ(sent[0], (std::vector<std::string>{"id=1431"}));
    EXPECT_EQ(sent[1], (std::vector<std::string>{"id=1432"}));
    // The rows leave the grid some time after the post, so the test polls until RowOf no longer
    // finds them.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return RowOf(*page, "1431") == 0 && RowOf(*page, "1432") == 0; }, 10000));
    EXPECT_NE(RowOf(*page, "1401"), 0);

    // Only active names ticked: nothing is asked and nothing goes.
    Act(*page, nullptr, {"1401", "1402"});
    (void)page->OnCommandId(0, 1903);
    EXPECT_TRUE(WaitUntilDone());
    // Both counts still include the first deletion, so staying at 1 means that the second command
    // added neither a question nor a post.
    EXPECT_EQ(questions.size(), 1U);
    EXPECT_EQ(fake.CallsTo("/api/deleteFeeName").size(), 1U);
}

TEST_F(FeeNameTest, AUserWithTheDeleteRightAloneSeesDeleteInTheFirstPlace)
{
    // The insert right alone is enough here: it puts New in the first place, and its rectangle is
    // the reference for Delete below.
    session.Grant("fee_name_insert");
    auto full = OpenList();
    const CRect first = full->FindItemById(kCmdNew)->name_rc;
    // The first page is closed and released before the rights change, so the second one is built
    // from the new rights alone.
    full->DestroyWindow();
    full.reset();

    session.rights.Clear();
    session.Grant("fee_name_delete");
    auto page = OpenList();
    for (const int id : {1900, 1428, 1429})
        EXPECT_EQ(page->FindItemById(id), nullptr) << id;
    ASSERT_NE(page->FindItemById(kCmdDelete), nullptr);
    EXPECT_EQ(page->FindItemById(kCmdDelete)->name_rc, first);
    // A command whose right is missing does nothing, whatever sends it.
    Act(*page, "1401", {});
    (void)page->OnCommandId(0, 1429);
    // Row 1401 is active and so fits the Disable command, which leaves the missing right as the
    // reason for doing nothing. The wait gives a wrongly sent request time to reach the service
    // before the calls are checked.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/deactiveFeeName").empty());
}

TEST_F(FeeNameTest, TheQueryRowTheListAndItsButtonsStandWhereThePageDrawsThem)
{
    GrantAll();
    auto page = OpenList();
    // Both widths come from the page's own fitting methods, so the expected rectangles follow
    // whatever it computes for its captions and values.
    const int caption = page->FitLabelWidth(80);
    const int value = page->FitDateWidth(100);
    const struct {
        const char* name;
        const char* caption;
        int width;
    } fields[] = {{"fee_type", "类型:", value},
                  {"fee_group", "费用分组:", value},
                  {"is_deactive", "停用:", value / 2 + 16}};
    // Each field begins where the one before ends. With a caption of 80 and a value of 100, the
    // first caption covers 10 to 90, its value 90 to 190, and the second field starts at 190. The
    // third value would be 100 / 2 + 16 = 66 wide.
    int x = 10;
    for (const auto& field : fields) {
        const CControlItem* item = page->FindItemIn(page->m_queryContainerName, field.name);
        ASSERT_NE(item, nullptr) << field.name;
        EXPECT_EQ(item->displayname, field.caption) << field.name;
        EXPECT_EQ(item->name_rc, CRect(x, 8, x + caption, 38)) << field.name;
        EXPECT_EQ(item->value_rc, CRect(x + caption, 8, x + caption + field.width, 38)) << field.name;
        // The masks pick out the flags that matter here, so other bits may be set without failing
        // the test.
        EXPECT_EQ(item->namealign & kAlignRight, kAlignRight) << field.name;
        EXPECT_EQ(item->fmt & (kFmtFramed | kFmtReadOnly), kFmtFramed | kFmtReadOnly) << field.name;
        x += caption + field.width;
    }
    const CControlItem* state = page->FindItemIn(page->m_queryContainerName, "is_deactive");
    ASSERT_EQ(state->GetChildCount(), 2);
    const CControlItem* list = page->FindItem(Page::kList);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->value_rc.top, 90);
    // The caption ends at 90, exactly where the list begins.
    EXPECT_EQ(list->name_rc, CRect(10, 66, 110, 90));
    // The buttons stand on the caption row from 20 px past the caption, 6 px apart, 2 px above
    // the list.
    int left = 130;
    // All four rights are granted, so no place in the row is empty and the buttons can be walked
    // from left to right.
    for (const int id : {kCmdNew, kCmdActivate, kCmdDeactivate, kCmdDelete}) {
        const CControlItem* button = page->FindItemById(id);
        ASSERT_NE(button, nullptr) << id;
        EXPECT_EQ(button->name_rc.left, left) << id;
        EXPECT_EQ(button->name_rc.bottom, list->value_rc.top - 2) << id;
        // The next left edge comes from the real width of this button, so the test holds no button
        // widths of its own.
        left = button->name_rc.right + 6;
    }
}

TEST_F(FeeNameTest, ANewFeeNameIsSavedOnceAndAStoredOneIsReadByItsId)
{
    CRZFeeNameDlg editor(&host);
    // Set before Create, since it decides the buttons: a new name gets Save and no Modify, while
    // the stored one below gets Modify.
    editor.m_editNew = 1;
    editor.SetDialogSize(400, 400);
    ASSERT_TRUE(editor.Create(CRZBaseDlg::kEmptyTemplate, &host));
    EXPECT_NE(editor.FindItemById(kCmdSave), nullptr);
    EXPECT_EQ(editor.FindItemById(kCmdModify), nullptr);
    CControlItem* form = editor.FindItem(CRZFeeNameDlg::kTable);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->FindItemSz("fee_group"), nullptr);
    form->FindItemSz("fee_code")->SetValue("dock_fee");
    form->FindItemSz("fee_name")->SetValue(Utf8Text(u8"码头费").c_str());
    // The type is given by its code, and the same code must appear in the sent record.
    form->FindItemSz("fee_type")->ShowValue("2");
    (void)editor.OnCommandId(0, 1901);
    (void)editor.OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/insertFeeName"));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !editor.IsSaveInFlight(); }, 10000));
    EXPECT_TRUE(WaitUntilDone());
    // Two save commands were given before any event was handled, and the one sent while the save
    // was in flight must not lead to a second post.
    EXPECT_EQ(fake.CallsTo("/api/insertFeeName").size(), 1U);
    const SentItems sent = ItemsSentTo("/api/insertFeeName");
    ASSERT_EQ(sent.size(), 1U);
    for (const char* field : {"fee_code=dock_fee", "fee_type=2"})
        EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), field), sent[0].end()) << field;
    const auto rows = FeeNameRows(fake.RecordStore());
    // at throws on a row without fee_code, so this count relies on every stored name having one.
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                            [](const auto& row) { return row.at("fee_code") == "dock_fee"; }),
              1);
    editor.DestroyWindow();

    // Without the new-record mark and with a record id, the editor reads the name from the
    // service. The id has to be set before Create.
    CRZFeeNameDlg stored(&host);
    stored.SetRecordId("1402");
    stored.SetDialogSize(400, 400);
    ASSERT_TRUE(stored.Create(CRZBaseDlg::kEmptyTemplate, &host));
    // The test entered no code in this editor, so toll_fee can only have come with the reply.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return stored.GetItemValue(CRZFeeNameDlg::kTable, "fee_code") == "toll_fee"; }, 10000));
    // The last call is taken, because the service may have answered other name queries earlier in
    // the test.
    EXPECT_NE(fake.CallsTo("/api/queryFeeName").back().json.find("\"id\":\"1402\""), std::string::npos);
    EXPECT_NE(stored.FindItemById(kCmdModify), nullptr);
    stored.DestroyWindow();
}

} // namespace
