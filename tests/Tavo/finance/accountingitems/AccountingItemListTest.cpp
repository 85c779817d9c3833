// The accounting-item tree against the fake service's chart: placement whatever the order of
// the listing (late parents, orphans, loops), a listing spread over chunks built once and whole,
// the buttons by the current row, ticks that follow the subtree, deletion of ticked subtrees or
// the current leaf, the editor opened only under an item with a direction, and the reset.

#include "Tavo/controls/QueryDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/accountingitems/AccountingItemTree.h"
#include "Tavo/finance/accountingitems/FinanceAddAccountingItemDlg.h"
#include "Tavo/finance/accountingitems/RZFinanceAccountingItemMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/ListPageSample.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/support/FakeServiceAccountingItems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace
{

// The placement as "code@depth" in tree order.
std::vector<std::string> TreeOrder(const std::vector<AccountingItemKey>& keys)
{
    // Each place names an item and its parent by position in keys, with a negative parent for the
    // top level. Depths are kept by that same position, so two items sharing a code still have
    // separate depths.
    const std::vector<AccountingItemPlace> places = PlaceAccountingItems(keys);
    std::vector<int> depth(keys.size(), 0);
    std::vector<std::string> shown;
    for (const AccountingItemPlace& place : places) {
        // The parent's depth has to be filled in already, so this works only if parents precede
        // their children. A child placed too early would read the initial 0 of its parent and show
        // as "@1" at any level, which makes the comparison fail for deeper trees.
        depth[place.item] = place.parent < 0 ? 0 : depth[static_cast<size_t>(place.parent)] + 1;
        shown.push_back(keys[place.item].code + "@" + std::to_string(depth[place.item]));
    }
    return shown;
}

TEST(AccountingItemTreeTest, ParentsComeFirstWhateverTheOrderAndNothingIsLeftOut)
{
    // Expected entries fix both order and depth. In the loop case 3333 comes first although it is
    // listed last: items under a real top level are placed before the loop is opened. Then 1111
    // loses its parent and stands at depth 0, with 2222 under it at depth 1.
    const struct {
        const char* label;
        std::vector<AccountingItemKey> keys;
        std::vector<std::string> expected;
    } cases[] = {
        {"children listed before their parents, five levels deep",
         {{"640116010101", "6401160101"},
          {"6401160101", "64011601"},
          {"64011601", "640116"},
          {"640116", "6401"},
          {"6401", ""}},
         {"6401@0", "640116@1", "64011601@2", "6401160101@3", "640116010101@4"}},
        {"siblings keep the listing's order under their parent",
         {{"100202", "1002"}, {"1001", ""}, {"100201", "1002"}, {"1002", ""}},
         {"1001@0", "1002@0", "100202@1", "100201@1"}},
        {"an item whose parent is not listed stands at the top level with its own children",
         {{"990101", "9901"}, {"99010101", "990101"}, {"1001", ""}},
         {"990101@0", "99010101@1", "1001@0"}},
        {"an item naming itself as parent stands at the top level", {{"2202", "2202"}}, {"2202@0"}},
        {"a loop of parents is broken where it is first met",
         {{"1111", "2222"}, {"2222", "1111"}, {"3333", ""}},
         {"3333@0", "1111@0", "2222@1"}},
        {"a repeated code: the children go under the first of them",
         {{"6601", ""}, {"6601", ""}, {"660101", "6601"}},
         {"6601@0", "660101@1", "6601@0"}},
        {"an empty listing", {}, {}},
    };
    // EXPECT rather than ASSERT, so one failing case still lets the others run, and the label
    // tells which one it was.
    for (const auto& c : cases)
        EXPECT_EQ(TreeOrder(c.keys), c.expected) << c.label;
}

// The program's item windows, with the directions the service's constants hold.
TEST(AccountingItemTreeTest, AFullChartListedDeepestLevelFirstIsPlacedWhole)
{
    // 4,000 items, four levels, every child listed before its parent.
    std::vector<std::vector<AccountingItemKey>> levels(4);
    // Each of the 250 roots brings 3 children, 6 grandchildren and 6 items below those, 16 with
    // itself, so 250 * 16 = 4,000. The levels hold 250, 750, 1,500 and 1,500 items.
    for (int top = 1000; top < 1250; ++top) {
        const std::string root = std::to_string(top);
        levels[0].push_back({root, ""});
        for (int a = 10; a < 13; ++a) {
            const std::string child = root + std::to_string(a);
            levels[1].push_back({child, root});
            for (int b = 10; b < 12; ++b) {
                const std::string grandchild = child + std::to_string(b);
                levels[2].push_back({grandchild, child});
                // Only one item hangs under each grandchild. The first chain reads 1000, 100010,
                // 10001010, 1000101010.
                levels[3].push_back({grandchild + "10", grandchild});
            }
        }
    }
    std::vector<AccountingItemKey> chart;
    // Walking the levels backwards puts the 1,500 deepest items in front and the roots at the very
    // end, so a single forward pass would meet no parent before its children.
    for (auto level = levels.rbegin(); level != levels.rend(); ++level)
        chart.insert(chart.end(), level->begin(), level->end());
    // Checks the sample itself, so that a change to the loops above can't quietly shrink the test.
    ASSERT_EQ(chart.size(), 4000U);
    const std::vector<AccountingItemPlace> places = PlaceAccountingItems(chart);
    ASSERT_EQ(places.size(), chart.size());
    // Marks the items already met in the result. It serves two checks: an item met twice fails,
    // and a parent not yet marked when its child comes up fails. With the equal sizes asserted
    // above, no repeat also means that no item was left out.
    std::vector<bool> placed(chart.size(), false);
    for (const AccountingItemPlace& place : places) {
        ASSERT_FALSE(placed[place.item]) << chart[place.item].code;
        if (chart[place.item].parentCode.empty()) {
            EXPECT_EQ(place.parent, -1) << chart[place.item].code;
        } else {
            // Must stop the test here, since the parent is used as an index in the next two checks
            // and -1 cast to size_t would read far outside the vectors.
            ASSERT_GE(place.parent, 0) << chart[place.item].code;
            EXPECT_TRUE(placed[static_cast<size_t>(place.parent)]) << chart[place.item].code;
            EXPECT_EQ(chart[static_cast<size_t>(place.parent)].code, chart[place.item].parentCode);
        }
        placed[place.item] = true;
    }
}

// Answers what a page asks of its item windows. Control ids and the count of pending changes live
// in the owner dialog, so one instance can serve several dialogs without mixing them up; the only
// data held here is the list of directions.
class CAccountingItemTestWindows : public CItemWindowsContext
{
  public:
    CAccountingItemTestWindows()
    {
        // Only "in" and "out" become directions, and the editor test relies on that for its item
        // with "balance". The u8 literals fix the captions as UTF-8, and the cast hands the same
        // bytes on as plain char.
        for (const auto& [code, descr] : {std::pair{"in", u8"收入"}, std::pair{"out", u8"支出"}}) {
            CAPPParamItem* row = directions.AddObject("item");
            row->AddChild("code", code);
            row->AddChild("descr", reinterpret_cast<const char*>(descr));
        }
    }
    // Returns the current number and then moves the counter on, so ids drawn this way don't repeat
    // within one dialog.
    int TakeNextControlId(CMyDialog& owner) override { return owner.m_nextControlId++; }
    void ChangeModifiedCount(CMyDialog& owner, int delta) override { owner.m_pendingChanges += delta; }
    const CAPPParamItem* FindConstantGroup(const char* type) override
    {
        // Any other group is answered with null, as a constant the service doesn't have. The type
        // itself must not be null, because it is turned into a std::string. The pointer returned
        // leads into this object and is valid only as long as it lives.
        return std::string(type) == "accounting_dir" ? &directions : nullptr;
    }
    CAPPParamItem directions;
};

// Opens the real page on a fake service and drives it by command ids. A test that needs its own
// chart must put it in the service's store before OpenList, because opening the page is what
// starts the listing. Results are read both from the grid and from the service's store.
class AccountingItemListTest : public ListPageSampleTest
{
  protected:
    using Page = CRZFinanceAccountingItemMgSubDlg;
    ItemWindowsScope itemWindows;
    CAccountingItemTestWindows windows;

    static void SetUpTestSuite()
    {
        // The definitions are global to the test program, so they are loaded only if the page's
        // layout can't be found. The container is emptied first, so the load starts from nothing.
        if (theTableContainer.FindUITable(Page::kLayout) == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        // Installed ahead of the base SetUp, so whatever that one builds already finds the context
        // in place.
        itemWindows.Install(&windows);
        ListPageSampleTest::SetUp();
        // Every test starts with all three rights. Those about hidden buttons clear them and grant
        // their own set before opening a page.
        for (const char* right : {"rz_finance_accounting_item_new", "rz_finance_accounting_item_delete",
                                  "rz_finance_accounting_item_reset"})
            session.Grant(right);
    }
    void TearDown() override
    {
        // Two tests register a creator that captures a local vector by reference. The real one is
        // put back after every test, or a later opening would call a lambda whose vector is gone.
        RegisterDialogCreator("CFinanceAddAccountingItemDlg", CFinanceAddAccountingItemDlg::MakeForOpener);
        ListPageSampleTest::TearDown();
    }
    std::unique_ptr<Page> OpenList(size_t rows)
    {
        // The rows argument is the count to wait for, not a limit, and must match the chart
        // exactly. The checks are EXPECTs because a function returning a value can't use ASSERT;
        // after a timeout the caller still gets the page.
        auto page = std::make_unique<Page>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil([&] { return RowCount(*page) == rows; }, 10000))
            << RowCount(*page);
        // The rows may be there before the rest of the work has finished, so this waits for the
        // end as well before the test acts on the page.
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // Every row of the grid, collapsed ones included.
    static size_t RowCount(Page& page)
    {
        // A page whose list or container doesn't exist yet counts as 0 rows, which lets callers
        // poll this from the moment the page is created.
        CControlItem* list = page.FindItem(Page::kList);
        CRZTableContainer* container = list != nullptr ? page.FindTableContainer(list->name) : nullptr;
        return container != nullptr ? container->Records().size() : 0;
    }
    static RowInfo* RowOf(Page& page, const char* code)
    {
        // Searches the grid from the top and returns the first row with the code, or null. The row
        // belongs to the grid, so tests look it up again after a new listing instead of keeping
        // the pointer.
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos)
            if (RowInfo* row = grid->GetRowAt(pos);
                row != nullptr && row->m_data != nullptr && row->m_data->GetValue("code") == code)
                return row;
        return nullptr;
    }
    static std::string ParentOf(Page& page, const char* code)
    {
        // A missing row gives "(not shown)" and a top-level row gives an empty string. Without
        // that difference a check for the top level would pass for an item that isn't in the tree
        // at all.
        const RowInfo* row = RowOf(page, code);
        if (row == nullptr)
            return "(not shown)";
        return row->m_parent != nullptr && row->m_parent->m_data != nullptr
                   ? row->m_parent->m_data->GetValue("code").str()
                   : "";
    }
    static void MakeCurrent(Page& page, const char* code)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        // A null code clears the selection, and so does a code that isn't in the tree, without any
        // failure.
        const RowInfo* row = code != nullptr ? RowOf(page, code) : nullptr;
        // The selection goes by position while rows are known by id, hence the conversion. Events
        // are processed before the buttons are updated, so the update sees the new current row.
        grid->SetCurSel(row != nullptr ? grid->GetRowIndex(row->m_id) : -1);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    static bool Enabled(Page& page, int id)
    {
        CControlItem* button = page.FindItemById(id);
        // False stands for a disabled button, a button without a window and one not on the page
        // alike. Tests about hidden buttons therefore check FindItemById themselves.
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    static std::map<std::string, std::string> Item(const std::string& code, const std::string& parent,
                                                   const char* dir = "out")
    {
        // The counter runs on through the whole test program, starting with 20001. An item's id
        // thus depends on which tests ran before, so tests find these items by code.
        static int id = 20000;
        return {{"id", std::to_string(++id)},
                {"code", code},
                {"parent_code", parent},
                {"name", code},
                {"dir", dir}};
    }
};

TEST_F(AccountingItemListTest, AListingOverChunksIsBuiltOnceWithLateParentsAndOrphansShown)
{
    // 45 items over two chunks of 40: the first chunk's children have their parent in the
    // second, and one item's parent is gone from the chart.
    std::vector<std::map<std::string, std::string>> chart;
    // Codes 660110 to 660151. With 40 to a chunk, the first ends at 660149; the second holds
    // 660150, 660151, the orphan 990101, the parent 6601 and 1001.
    for (int n = 0; n < 42; ++n)
        chart.push_back(Item("6601" + std::to_string(10 + n), "6601"));
    chart.push_back(Item("990101", "9901"));
    chart.push_back(Item("6601", ""));
    chart.push_back(Item("1001", "", "in"));
    SetAccountingItemChart(fake.RecordStore(), chart);

    auto page = OpenList(45);
    // 45 items at 40 a chunk take two calls, 40 and then 5. No row may still be waiting to be
    // placed after the last one.
    EXPECT_EQ(fake.CallsTo("/api/queryRZAccountingItem").size(), 2U);
    EXPECT_EQ(page->PendingRowCount(), 0U);
    EXPECT_EQ(ParentOf(*page, "660110"), "6601");
    EXPECT_EQ(ParentOf(*page, "660151"), "6601");
    EXPECT_EQ(ParentOf(*page, "990101"), "");
    EXPECT_EQ(ParentOf(*page, "1001"), "");
    EXPECT_EQ(page->GetMainListControl()->GetItemCount(), 45);

    // 查询 lists the chart again and rebuilds the tree instead of adding to it.
    (void)page->OnCommandId(0, 1978);
    // Two more calls for the second listing make four. The wait is on the calls because the 45
    // rows of the first listing are still there and would satisfy a wait on the row count at once.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryRZAccountingItem").size() == 4U; }, 10000));
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(RowCount(*page), 45U);
    EXPECT_EQ(ParentOf(*page, "660110"), "6601");
}

TEST_F(AccountingItemListTest, TheButtonsFollowTheCurrentRow)
{
    auto page = OpenList(9);
    // Deleting is open only for a leaf: 1002 and 100201 have items under them, 10020101 has none.
    // Adding a child needs a current row, adding at the top level doesn't.
    const struct {
        const char* current; // null: none
        bool remove;
        bool child;
        bool topLevel;
    } cases[] = {
        {nullptr, false, false, true},  {"1002", false, true, true},  {"100201", false, true, true},
        {"10020101", true, true, true}, {"990101", true, true, true},
    };
    for (const auto& c : cases) {
        MakeCurrent(*page, c.current);
        const char* label = c.current != nullptr ? c.current : "(none)";
        EXPECT_EQ(Enabled(*page, 1903), c.remove) << label;
        EXPECT_EQ(Enabled(*page, 1772), c.child) << label;
        EXPECT_EQ(Enabled(*page, 1669), c.topLevel) << label;
    }
}

TEST_F(AccountingItemListTest, TickingAnItemTicksItsSubtreeAndDeletionTakesTheTickedRows)
{
    auto page = OpenList(9);
    CMyListCtrl* grid = page->GetMainListControl();
    const int listId = page->FindItem(Page::kList)->id;
    // The box is changed before the page is told, since the message carries only the list and the
    // cell and the page has to read the new state from the grid. The ASSERT leaves just this
    // lambda, not the test.
    const auto click = [&](const char* code, int state) {
        const RowInfo* row = RowOf(*page, code);
        ASSERT_NE(row, nullptr) << code;
        grid->SetCheck(row->m_id, 0, state);
        page->OnListCellClicked(static_cast<WPARAM>(listId), MakeGridCellParam(0, row->m_id));
    };
    click("1002", 1);
    for (const char* code : {"1002", "100201", "10020101"})
        EXPECT_EQ(grid->GetCheck(RowOf(*page, code)->m_id, 0), 1) << code;
    EXPECT_EQ(grid->GetCheck(RowOf(*page, "1001")->m_id, 0), 0);
    // The count of 3 shows that nothing outside the subtree was ticked.
    EXPECT_EQ(grid->GetCheckedCount(), 3);
    // Unticking goes down to 10020101 but not up: 1002 keeps its tick. The click on 100201 after
    // these checks ticks the lower two again, so the whole subtree is marked for the deletion.
    click("100201", 0);
    EXPECT_EQ(grid->GetCheck(RowOf(*page, "10020101")->m_id, 0), 0);
    EXPECT_EQ(grid->GetCheck(RowOf(*page, "1002")->m_id, 0), 1);
    click("100201", 1);

    // A current leaf enables 删除; the ticked parent goes with its ticked subtree.
    MakeCurrent(*page, "10020101");
    // The answer has to be scripted before the command, because the question comes up while the
    // command runs.
    AnswerQuestion(true);
    (void)page->OnCommandId(0, 1903);
    ASSERT_TRUE(AwaitPost("/api/deleteRZAccountingItem"));
    ASSERT_TRUE(WaitUntilDone());
    // Read from the service's store, so this proves the deletion itself and not just a change in
    // the grid. Item 9007 is the unticked 66010101 and must survive until the next step.
    for (const char* id : {"9002", "9003", "9006"})
        EXPECT_FALSE(AccountingItemHeld(fake.RecordStore(), id)) << id;
    EXPECT_TRUE(AccountingItemHeld(fake.RecordStore(), "9007"));

    // Nothing ticked: the current row alone.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return RowOf(*page, "1002") == nullptr; }, 10000));
    // Ticked rows take precedence over the current one, so any tick left over would hide what is
    // tested here.
    grid->UncheckAll();
    MakeCurrent(*page, "66010101");
    AnswerQuestion(true);
    (void)page->OnCommandId(0, 1903);
    // The 2 asks for the second post, as the first deletion's is already recorded.
    ASSERT_TRUE(AwaitPost("/api/deleteRZAccountingItem", 2));
    EXPECT_EQ(ItemsSentTo("/api/deleteRZAccountingItem").size(), 1U);
    ASSERT_TRUE(WaitUntilDone());
    EXPECT_FALSE(AccountingItemHeld(fake.RecordStore(), "9007"));
    EXPECT_TRUE(AccountingItemHeld(fake.RecordStore(), "9001"));
}

TEST_F(AccountingItemListTest, TheEditorOpensAtTheTopLevelOrUnderAnItemWithADirection)
{
    std::vector<DialogOpenArgs> opened;
    // Replaces the editor by a recorder. Returning null means no window opens, and the arguments
    // kept are all the test needs.
    RegisterDialogCreator("CFinanceAddAccountingItemDlg",
                          [&opened](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                              opened.push_back(args);
                              return nullptr;
                          });
    // One item for each kind of direction: the two known ones, an empty one, and "balance", which
    // isn't in the list of directions.
    std::vector<std::map<std::string, std::string>> chart = {
        Item("6601", "", "out"), Item("1001", "", "in"), Item("8801", "", ""), Item("8802", "", "balance")};
    SetAccountingItemChart(fake.RecordStore(), chart);
    auto page = OpenList(4);
    // Command 1669 ignores the current row: with 6601 selected the parent fields still come out
    // empty. Command 1772 passes on the row's code and direction, and opens nothing for 8801 and
    // 8802.
    const struct {
        const char* current;
        int command;
        bool opens;
        const char* parentCode;
        const char* parentDir;
    } cases[] = {
        {nullptr, 1669, true, "", ""},       {"6601", 1669, true, "", ""},
        {"6601", 1772, true, "6601", "out"}, {"1001", 1772, true, "1001", "in"},
        {"8801", 1772, false, "", ""},       {"8802", 1772, false, "", ""},
    };
    for (const auto& c : cases) {
        opened.clear();
        MakeCurrent(*page, c.current);
        (void)page->OnCommandId(0, c.command);
        const std::string label =
            std::string(c.current != nullptr ? c.current : "(none)") + "/" + std::to_string(c.command);
        // An ASSERT, because the checks below read opened[0].
        ASSERT_EQ(opened.size(), c.opens ? 1U : 0U) << label;
        if (!c.opens)
            continue;
        EXPECT_TRUE(opened[0].newRecord) << label;
        EXPECT_EQ(opened[0].width, 460) << label;
        EXPECT_EQ(opened[0].height, 320) << label;
        EXPECT_EQ(opened[0].GetField("parent_code").str(), std::string(c.parentCode)) << label;
        EXPECT_EQ(opened[0].GetField("parent_dir").str(), std::string(c.parentDir)) << label;
    }
}

TEST_F(AccountingItemListTest, TheResetAsksFirstAndThenShowsTheDefaultChart)
{
    auto page = OpenList(9);
    // First the refusal: exactly one question is asked and no reset reaches the service.
    AnswerQuestion(false);
    (void)page->OnCommandId(0, 1945);
    EXPECT_TRUE(WaitUntilDone());
    ASSERT_EQ(questions.size(), 1U);
    EXPECT_EQ(questions[0],
              "    会计科目以及科目和项目的对应关系将恢复为系统默认值，之前定制部分将被删除！是否继续？");
    EXPECT_TRUE(fake.CallsTo("/api/resetRZAccountingItem").empty());

    AnswerQuestion(true);
    (void)page->OnCommandId(0, 1945);
    ASSERT_TRUE(AwaitPost("/api/resetRZAccountingItem"));
    const FakeCall sent = fake.CallsTo("/api/resetRZAccountingItem").back();
    // Searches the raw text, so it depends on the JSON being written without spaces and on the id
    // being sent as a string.
    EXPECT_NE(sent.json.find("\"department_id\":\"12\""), std::string::npos) << sent.json;
    // The default chart has 15 items against the 9 listed before, so the count can't be met by the
    // old rows.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return RowCount(*page) == 15U; }, 10000));
    EXPECT_EQ(ParentOf(*page, "660103"), "6601");
    EXPECT_EQ(RowOf(*page, "990101"), nullptr);
    // The service holds the default chart now.
    EXPECT_EQ(AccountingItemsCoded(fake.RecordStore(), "660201"), 1);
    EXPECT_EQ(AccountingItemsCoded(fake.RecordStore(), "990101"), 0);
}

TEST_F(AccountingItemListTest, ANewItemListsTheWholeChartAgain)
{
    auto page = OpenList(9);
    const size_t before = fake.CallsTo("/api/queryRZAccountingItem").size();
    CAPPParamItem otherRow;
    // An event row with an empty id must not start a listing, which the unchanged number of calls
    // shows.
    otherRow.AddChild("id", "");
    page->RefreshEventRow("rz_accounting_item", &otherRow);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/queryRZAccountingItem").size(), before);

    CAPPParamItem params;
    CAPPParamItem* item = params.AddArray("items")->AddObject("item");
    // The id made by Item is left out, as an insert doesn't bring one. The item goes straight into
    // the service's store, so the page can learn of it only through the event below.
    for (const auto& [name, value] : Item("100202", "1002", "in"))
        if (name != "id")
            item->AddChild(name, value);
    (void)AccountingItemAnswer(fake.RecordStore(), "/api/insertRZAccountingItem", params);
    CAPPParamItem inserted;
    inserted.AddChild("id", "9101");
    page->RefreshEventRow("rz_accounting_item", &inserted);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return RowCount(*page) == 10U; }, 10000));
    EXPECT_EQ(ParentOf(*page, "100202"), "1002");
}

TEST_F(AccountingItemListTest, ACommandWhoseButtonIsHiddenDoesNothingFromAKeyOrAPost)
{
    std::vector<DialogOpenArgs> opened;
    RegisterDialogCreator("CFinanceAddAccountingItemDlg",
                          [&opened](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                              opened.push_back(args);
                              return nullptr;
                          });
    const struct {
        int command;
        const char* right; // the one right the user lacks
        const char* path;  // what the command would send; null: it opens the editor
    } cases[] = {
        {1669, "rz_finance_accounting_item_new", nullptr},
        {1772, "rz_finance_accounting_item_new", nullptr},
        {1903, "rz_finance_accounting_item_delete", "/api/deleteRZAccountingItem"},
        {1945, "rz_finance_accounting_item_reset", "/api/resetRZAccountingItem"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Rights are set before the page is opened in each round, and a button without its right
        // isn't created at all, as the null item shows.
        session.rights.Clear();
        for (const char* right : {"rz_finance_accounting_item_new", "rz_finance_accounting_item_delete",
                                  "rz_finance_accounting_item_reset"})
            if (std::string(right) != c.right)
                session.Grant(right);
        auto page = OpenList(9);
        EXPECT_EQ(page->FindItemById(c.command), nullptr);
        // A leaf of a booking direction, ticked: every command would act on it.
        MakeCurrent(*page, "10020101");
        page->GetMainListControl()->SetCheck(RowOf(*page, "10020101")->m_id, 0, 1);
        opened.clear();
        // Nothing is asked either: an unscripted question fails the test at once.
        (void)page->OnCommandId(0, c.command);
        // Gives a post sent by mistake time to arrive before the checks that nothing was sent.
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_TRUE(opened.empty());
        if (c.path != nullptr) {
            EXPECT_TRUE(fake.CallsTo(c.path).empty());
        }
        EXPECT_TRUE(AccountingItemHeld(fake.RecordStore(), "9006"));
        // Takes the window down before the next round opens another page on the same host.
        page->DestroyWindow();
    }
}

} // namespace

TEST_F(AccountingItemListTest, TheToolbarStandsOverTheTreeWithTheCaptionAfterItsLastButton)
{
    const struct {
        const char* label;
        bool mayAdd;              // the adding buttons are shown
        std::vector<int> buttons; // left to right
    } cases[] = {
        {"all rights", true, {1669, 1772, 1903, 1945, 1978}},
        {"no right to add", false, {1903, 1945, 1978}},
    };
    // Without the right to add, 1669 and 1772 are missing and 1903 has to move up to the left
    // edge, leaving no gap.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        session.rights.Clear();
        for (const char* right : {"rz_finance_accounting_item_delete", "rz_finance_accounting_item_reset"})
            session.Grant(right);
        if (c.mayAdd)
            session.Grant("rz_finance_accounting_item_new");
        auto page = OpenList(9);
        // The buttons in one row from the page's corner, 8 px apart, 查询 20 px further.
        int x = 10;
        // Here x is where the next button should start: 10 at first, then 8 px after the right
        // edge of the one before. Button 1978 gets 20 px on top, so it stands 28 px after its
        // neighbour.
        for (const int id : c.buttons) {
            const CControlItem* button = page->FindItemById(id);
            ASSERT_NE(button, nullptr) << id;
            CRect shown;
            // The window reports screen coordinates, which are converted to the page's own before
            // comparing.
            button->window->GetWindowRect(&shown);
            page->ScreenToClient(&shown);
            EXPECT_EQ(shown.left, x + (id == 1978 ? 20 : 0)) << id;
            EXPECT_EQ(shown.top, 10) << id;
            x = shown.right + 8;
        }
        const CControlItem* query = page->FindItemById(1978);
        const CControlItem* list = page->FindItem(Page::kList);
        // The caption on the button row, 20 px after 查询; the tree under the row.
        EXPECT_EQ(list->name_rc.left, query->name_rc.right + 20);
        EXPECT_EQ(list->name_rc.top, 10);
        EXPECT_EQ(list->name_rc.bottom, query->name_rc.bottom);
        // For the list, name_rc is the caption and value_rc the tree itself, which starts at the
        // left edge of the buttons.
        EXPECT_EQ(list->value_rc.left, 10);
        EXPECT_EQ(list->value_rc.top, 40);
        EXPECT_EQ(page->FindItemById(1669) != nullptr, c.mayAdd);
        // The tree's first columns at their own widths.
        CMyListCtrl* grid = page->GetMainListControl();
        // The first pair fixes the element type, so the others can be written with plain braces.
        for (const auto& [name, width] : {std::pair{"seq", 200}, {"name", 300}, {"code", 150}}) {
            const ColumnInfo* column = grid->FindColumnByName(name);
            ASSERT_NE(column, nullptr) << name;
            EXPECT_EQ(column->Width(), width) << name;
        }
    }
}
