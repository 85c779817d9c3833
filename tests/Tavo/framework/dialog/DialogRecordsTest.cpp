// Reply rows, records and grid rows kept in step by the dialog base.

#include "DialogHarness.h"
#include "Tavo/schema/registry/RZTableContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// A dialog with a single grid. m_mainListName carries the grid's own name, which is how main-list
// calls such as GetMainTableContainer and RemoveBlankRows reach it; a test that changes the name
// cuts them off.
class CListDlg : public CMyDialog
{
  public:
    CListDlg() : CMyDialog(kTestTemplate, nullptr)
    {
        SetDialogSize(600, 400);
        m_mainListName = "orders";
        list = new CControlItem;
        list->type = "list";
        list->name = "orders";
        list->value_rc = CRect(0, 0, 580, 300);
        // All three columns start as string edits. RemoveBlankRows depends on the column type, so
        // the test for it changes two of these after the window exists.
        for (const char* column : {"id", "number", "state"}) {
            auto* item = new CControlItem;
            item->name = column;
            item->displayname = column;
            item->db_type = "string";
            item->type = "edit";
            list->AddChild(item);
        }
        AddItem(list);
    }
    void FormatRow(CMyListCtrl*, int rowId, CRZTable*) override { formatted.push_back(rowId); }
    // Counts the call, then hands on to the base so the buttons are still worked out as usual.
    // Tests set the counter to 0 just before the step they measure.
    void UpdateButtons() override
    {
        ++buttonUpdates;
        CMyDialog::UpdateButtons();
    }

    CControlItem* list;
    std::vector<int> formatted;
    int buttonUpdates = 0;
};

// Builds one reply row inside items and returns it. A null deleted or seq leaves that child out
// altogether, which is not the same as sending "0" or an empty text: AddRow(items, "40", "saved
// draft", nullptr, "3") has an iseq but no is_deleted.
CAPPParamItem* AddRow(CAPPParamItem& items, const char* id, const char* number, const char* deleted = nullptr,
                      const char* seq = nullptr)
{
    CAPPParamItem* row = items.AddObject("item");
    row->AddChild("id", id);
    row->AddChild("number", number);
    if (deleted)
        row->AddChild("is_deleted", deleted);
    if (seq)
        row->AddChild("iseq", seq);
    return row;
}

// Gives each test a created dialog, its grid and the container that belongs to the grid's name.
// The dialog object is built with the fixture, before SetUp runs, so its constructor prepares
// items and the windows come later.
class DialogRecordsTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        ASSERT_TRUE(dialog.Create(kTestTemplate));
        // The list has its window once Create has run, so the cast has to follow it. ASSERT_NE
        // stops the setup here rather than letting a test run on a null grid.
        grid = dynamic_cast<CMyListCtrl*>(dialog.list->window);
        ASSERT_NE(grid, nullptr);
        container = dialog.GetOrAddTableContainer(*dialog.list);
    }
    void TearDown() override
    {
        dialog.DestroyWindow();
        DialogTestBase::TearDown();
    }
    std::vector<std::string> ShownIds()
    {
        std::vector<std::string> ids;
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
            ids.push_back(record ? record->GetValue("id").str() : "<none>");
        }
        return ids;
    }
    // Makes a record for a container or for AddRecordToList; the tests never delete one
    // themselves. An empty id is not stored at all, which is how a draft looks here, and seq gives
    // such a draft the "iseq" by which a reply can find it.
    CRZTable* Record(const char* id, const char* number, const char* seq = nullptr)
    {
        auto* record = new CRZTable;
        if (*id)
            record->SetValue("id", id);
        record->SetValue("number", number);
        if (seq)
            record->SetValue("iseq", seq);
        return record;
    }

    CListDlg dialog;
    CMyListCtrl* grid = nullptr;
    CRZTableContainer* container = nullptr;
};

TEST_F(DialogRecordsTest, ContainerRecordsAreShownOncePerRecord)
{
    container->AddTable(Record("1", "A"));
    container->AddTable(Record("2", "B"));
    // Filling twice from the same container must still show two rows, in container order: the
    // second call may not append the records again.
    dialog.FillListFromTable(dialog.list, container, true);
    dialog.FillListFromTable(dialog.list, container, true);
    EXPECT_EQ(ShownIds(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(grid->GetItemValueByName(grid->GetRowId(1), "number").str(), "B");
    EXPECT_EQ(dialog.FindTableContainer("orders"), container);
    EXPECT_EQ(dialog.GetMainTableContainer(), container);
}

// ApplyRowsToList pairs a reply row with a record by the numeric value of the id, and falls back
// to "iseq" for a record that has no id yet.
TEST_F(DialogRecordsTest, RowApplyMatchesIdsByNumberAndUnsavedRowsBySequence)
{
    container->AddTable(Record("012", "old"));
    container->AddTable(Record("", "draft", "3"));
    dialog.FillListFromTable(dialog.list, container, false);

    CAPPParamItem items;
    // "12" equals the stored "012" as a number, so that record is updated where it stands and
    // shows the id "12" from then on.
    AddRow(items, "12", "updated");
    // No record has id 40, but the draft has iseq 3, so the draft takes over the id and the number
    // instead of a second row appearing.
    AddRow(items, "40", "saved draft", nullptr, "3");
    AddRow(items, "77", "new");
    AddRow(items, "99", "gone", "1"); // deleted and never shown: nothing
    // "x1" is not a number, so the row neither matches a record nor adds one.
    AddRow(items, "x1", "bad id");
    dialog.ApplyRowsToList(dialog.list, &items);

    // The grid held 012 and the draft. The first became 12, the second 40, and the unknown 77 went
    // in at the top; 99 and x1 left no trace.
    EXPECT_EQ(ShownIds(), (std::vector<std::string>{"77", "12", "40"}));
    EXPECT_EQ(container->Records().size(), 3u);
    EXPECT_EQ(grid->GetItemValueByName(grid->GetRowId(1), "number").str(), "updated");
    EXPECT_EQ(items.children.size(), 5u); // the rows stay with the caller

    CAPPParamItem removal;
    AddRow(removal, "77", "new", "1");
    dialog.ApplyRowsToList(dialog.list, &removal);
    EXPECT_EQ(ShownIds(), (std::vector<std::string>{"12", "40"}));
    EXPECT_EQ(container->Records().size(), 2u);
}

TEST_F(DialogRecordsTest, AReplyOfKRowsVisitsKRowsWhetherTheListHoldsFourHundredOrFourThousand)
{
    for (const int rows : {400, 4000}) {
        SCOPED_TRACE(rows);
        // The same dialog serves both sizes. Rows point at the container's records, so the grid is
        // emptied before the container.
        grid->DeleteAllItems();
        container->Clear();
        for (int n = 0; n < rows; ++n)
            container->AddTable(Record(std::to_string(500000 + n).c_str(), "waiting"));
        container->AddTable(Record("", "draft", "2"));
        dialog.FillListFromTable(dialog.list, container, false);
        ASSERT_EQ(grid->GetItemCount(), rows + 1);
        // 100 rows spread over the list come back changed, one of them deleted, the draft saved.
        CAPPParamItem items;
        // The step is rows / 100: 4 for 400 rows and 40 for 4000, so the ids run from 500000 to
        // 500396 or 503960. The deleted one, n = 50, is 500200 or 502000.
        for (int n = 0; n < 100; ++n)
            AddRow(items, std::to_string(500000 + n * rows / 100).c_str(), "adjusted",
                   n == 50 ? "1" : nullptr);
        // 900001 lies above every id in the list, so the search by id must miss and the draft has
        // to be found by its sequence.
        AddRow(items, "900001", "saved draft", nullptr, "2");
        // The visit counter runs on across calls, so the cost is taken as a difference. The
        // lookups further down come after it has been read and do not count.
        const long long before = grid->Model().RecordLookupVisits();
        dialog.ApplyRowsToList(dialog.list, &items);
        // Each reply row reads its own row and no other; the draft's reply misses by id, reads the
        // one draft, and finds it by "iseq" reading it again.
        EXPECT_EQ(grid->Model().RecordLookupVisits() - before, 100 + 2);
        // One draft more than rows at the start, one row deleted, and the draft saved in place
        // rather than added: rows + 1 - 1.
        EXPECT_EQ(grid->GetItemCount(), rows);
        const int changed = grid->FindItemByRecordId(500000 + 10 * rows / 100);
        ASSERT_NE(changed, 0);
        EXPECT_EQ(grid->GetItemValueByName(changed, "number").str(), "adjusted");
        // FindItemByRecordId answers 0 when no row has the id, so 0 is never a usable row id.
        EXPECT_EQ(grid->FindItemByRecordId(500000 + 50 * rows / 100), 0);
        const int draft = grid->FindItemByRecordId(900001);
        ASSERT_NE(draft, 0);
        EXPECT_EQ(grid->GetItemValueByName(draft, "number").str(), "saved draft");
        // With a step of 4 or 40 the reply skips 500001, which must keep its old text.
        EXPECT_EQ(grid->GetItemValueByName(grid->FindItemByRecordId(500001), "number").str(), "waiting");
    }
}

// ApplyReplyRows differs from ApplyRowsToList in two ways: ids match as text, and the reply is
// emptied. A caller must not read the reply's rows afterwards.
TEST_F(DialogRecordsTest, ReplyMergeComparesIdsAsTextAndConsumesTheRows)
{
    container->AddTable(Record("012", "old"));
    container->AddTable(Record("5", "five"));
    dialog.FillListFromTable(dialog.list, container, false);

    CAPPParamItem items;
    AddRow(items, "12", "twelve"); // not "012": a new row at the top
    AddRow(items, "5", "merged");
    AddRow(items, "8", "gone", "1"); // unknown and deleted: freed
    // A child that is not a row. It must not turn into a grid row, and it is gone from the reply
    // as well.
    items.AddChild("total", "3");
    dialog.ApplyReplyRows(dialog.list, &items);
    EXPECT_TRUE(items.children.empty());
    EXPECT_EQ(ShownIds(), (std::vector<std::string>{"12", "012", "5"}));
    EXPECT_EQ(container->FindTable("id", "5")->GetValue("number").str(), "merged");

    CAPPParamItem removal;
    AddRow(removal, "5", "merged", "1");
    dialog.ApplyReplyRows(dialog.list, &removal);
    EXPECT_EQ(ShownIds(), (std::vector<std::string>{"12", "012"}));
    EXPECT_EQ(container->FindTable("id", "5"), nullptr);
}

TEST_F(DialogRecordsTest, DeletedRowsLeaveGridAndContainer)
{
    CRZTable* kept = Record("1", "A");
    CRZTable* removed = Record("2", "B");
    // Position -1 appends and 0 inserts at the top, hence "2" before "1" below. The call also puts
    // the record into the list's container and returns a nonzero value on success.
    EXPECT_NE(dialog.AddRecordToList(kept, dialog.list, -1), 0);
    EXPECT_NE(dialog.AddRecordToList(removed, dialog.list, 0), 0);
    EXPECT_EQ(ShownIds(), (std::vector<std::string>{"2", "1"}));
    EXPECT_EQ(grid->GetItemKey(grid->GetRowId(0)), "2");

    // Here the row itself is passed, with id and is_deleted directly beneath it, not a parent
    // holding "item" children.
    CAPPParamItem row;
    row.AddChild("id", "2");
    row.AddChild("is_deleted", "1");
    dialog.RemoveDeletedRows(dialog.list, &row);
    EXPECT_EQ(ShownIds(), (std::vector<std::string>{"1"}));
    EXPECT_EQ(container->Records().size(), 1u);

    dialog.RemoveRecordFromList(dialog.list, kept);
    EXPECT_TRUE(ShownIds().empty());
    EXPECT_TRUE(container->Records().empty());
}

// New rows with no text in an edit or combo cell go, from the grid and from the records; a
// stored row stays even when all its cells are empty.
TEST_F(DialogRecordsTest, BlankNewRowsAreRemovedAndStoredRowsStay)
{
    dialog.list->FindItem("state")->type = "combo";
    // With "id" static, text in it no longer counts as something the user entered, so a row
    // holding just "abc" there is still blank.
    dialog.list->FindItem("id")->type = "static";
    struct Row {
        const char* id;
        const char* number;
        const char* state;
        bool kept;
    };
    const Row rows[] = {
        {"7", "", "", true},    // stored, all empty
        {"", "", "", false},    // new, blank
        {"", "", "open", true}, // new, only a combo holds a value
        {"", "N2", "", true},   // new, an edit holds a value
        {"0", "", "", false},   // an id that is no stored id
        {"abc", "", "", false}, // a text in a cell that is neither edit nor combo
    };
    for (const Row& row : rows) {
        CRZTable* record = Record(row.id, row.number);
        if (*row.state)
            record->SetValue("state", row.state);
        ASSERT_NE(dialog.AddRecordToList(record, dialog.list, -1), 0);
    }
    dialog.RemoveBlankRows();
    // Six rows go in and three stay: the stored 7, the one with the combo value and the one with
    // the edit value. The last two have no id and so read as "".
    EXPECT_EQ(ShownIds(), (std::vector<std::string>{"7", "", ""}));
    ASSERT_EQ(container->Records().size(), 3u);
    EXPECT_EQ(grid->GetItemTextByName(grid->GetRowId(1), "state"), "open");
    EXPECT_EQ(grid->GetItemTextByName(grid->GetRowId(2), "number"), "N2");

    // Nothing to do: no rows, or no main list.
    dialog.RemoveBlankRows();
    EXPECT_EQ(container->Records().size(), 3u);
    dialog.m_mainListName = "nowhere";
    dialog.RemoveBlankRows();
    EXPECT_EQ(grid->GetItemCount(), 3);
}

TEST_F(DialogRecordsTest, SelectionQuestionsLookAtCheckedRowsFirst)
{
    for (const char* id : {"1", "2", "3"}) {
        CRZTable* record = Record(id, "n");
        record->SetValue("is_locked", std::string(id) == "3" ? "1" : "0");
        dialog.AddRecordToList(record, dialog.list, -1);
    }
    // SetCurSel takes a position, while SetCheck below takes a row id. Position 2 is record 3, the
    // one locked row.
    grid->SetCurSel(2);
    EXPECT_EQ(dialog.CountSelectedWithValue("is_locked", "1"), 1); // the selected row alone
    EXPECT_EQ(dialog.GetCurrentRowKey().str(), "3");
    EXPECT_EQ(dialog.GetCurrentRecord(dialog.list), grid->GetItemData(grid->GetRowId(2)));
    grid->SetCheck(grid->GetRowId(0), 0, 1);
    grid->SetCheck(grid->GetRowId(1), 0, 1);
    EXPECT_EQ(dialog.GetMainListCheckedCount(), 2);
    // Two unlocked rows are now ticked, so the selected locked row drops out of the count: 0
    // locked and 2 unlocked.
    EXPECT_EQ(dialog.CountSelectedWithValue("is_locked", "1"), 0);
    EXPECT_EQ(dialog.CountSelectedWithValue("is_locked", "0"), 2);
}

TEST_F(DialogRecordsTest, InvertingChecksRecountsTheCheckedRows)
{
    for (const char* id : {"1", "2", "3"})
        dialog.AddRecordToList(Record(id, "n"), dialog.list, -1);
    grid->SetCheck(grid->GetRowId(0), 0, 1);
    // Matches the single tick made above. Inverting three rows with one ticked must leave 2, in
    // the grid and in this field alike.
    dialog.m_checkedCount = 1;
    CControlItem* inverse = dialog.AddCheckBox("select_inverse", "反选", 0, 0, 50, 20);
    inverse->SetValue("1");
    dialog.OnSelectInverseChanged(inverse);
    EXPECT_EQ(grid->GetCheck(grid->GetRowId(0), 0), 0);
    EXPECT_EQ(grid->GetCheckedCount(), 2);
    EXPECT_EQ(dialog.m_checkedCount, 2);
    // The handler puts the box back to "0", so it acts like a button and can be ticked again for
    // the next inversion.
    EXPECT_EQ(inverse->GetValue().str(), "0");
}

TEST_F(DialogRecordsTest, TickingAllOrInvertingRecomputesTheButtonsOnceForAllTheRows)
{
    for (int i = 1; i <= 60; ++i)
        dialog.AddRecordToList(Record(std::to_string(i).c_str(), "n"), dialog.list, -1);
    CControlItem* all = dialog.AddCheckBox("select_all", "全选", 0, 0, 50, 20);
    CControlItem* inverse = dialog.AddCheckBox("select_inverse", "反选", 60, 0, 50, 20);
    struct Step {
        CControlItem* box;
        const char* value;
        int checked; // rows ticked afterwards
    };
    // The order matters: clearing all leaves nothing ticked, so the inversion that follows has to
    // tick all 60.
    const Step steps[] = {{all, "1", 60}, {all, "0", 0}, {inverse, "1", 60}};
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.box->name.str()) + "=" + step.value);
        step.box->SetValue(step.value);
        // Reset after SetValue, so what counts is the handler and whatever it posts.
        dialog.buttonUpdates = 0;
        if (step.box == all)
            dialog.OnSelectAllChanged(step.box);
        else
            dialog.OnSelectInverseChanged(step.box);
        // Nothing the ticks posted may come back row by row.
        platform::test::ProcessEvents();
        EXPECT_EQ(grid->GetCheckedCount(), step.checked);
        EXPECT_EQ(dialog.buttonUpdates, 1);
    }
}

TEST_F(DialogRecordsTest, KeptRecordsFollowTheRowsThatStay)
{
    CRZTable* shown = Record("1", "A");
    dialog.AddRecordToList(shown, dialog.list, -1);
    // Goes into the container without a row, so the rebuild has to drop it.
    container->AddTable(Record("9", "unshown"));
    grid->m_keepChecked = 1;
    dialog.RebuildKeptRecords(grid, container);
    ASSERT_EQ(container->Records().size(), 1u);
    // The same pointer, not a copy: the row and the container go on sharing one record.
    EXPECT_EQ(container->Records().front(), shown);
    grid->m_keepChecked = 0;
    // The row stays but no longer has a record, so it contributes nothing and the container ends
    // up empty.
    grid->SetItemData(grid->GetRowId(0), nullptr);
    dialog.RebuildKeptRecords(grid, container);
    EXPECT_TRUE(container->Records().empty());
}

} // namespace

TEST_F(DialogRecordsTest, ContainersAreFoundByExactNameFirstMadeFirstAndNeverMade)
{
    CControlItem other;
    other.name = "orders_goods";
    CRZTableContainer* goods = dialog.GetOrAddTableContainer(other);
    ASSERT_NE(goods, container);
    // Asking again for a name already held gives the container made first.
    EXPECT_EQ(dialog.GetOrAddTableContainer(*dialog.list), container);
    // Another grid of the same name shares it; a name that differs only in case gets its own.
    CControlItem twin;
    twin.name = dialog.list->name;
    EXPECT_EQ(dialog.GetOrAddTableContainer(twin), container);
    CControlItem upper;
    upper.name = "ORDERS_GOODS";
    CRZTableContainer* shouted = dialog.GetOrAddTableContainer(upper);
    EXPECT_NE(shouted, goods);
    EXPECT_EQ(dialog.FindTableContainer("ORDERS_GOODS"), shouted);
    // Near misses must find nothing: other case, a shortened name, a trailing space and the empty
    // name.
    const struct {
        const char* name;
        CRZTableContainer* expected;
    } cases[] = {
        {"orders", container}, {"orders_goods", goods}, {"Orders", nullptr},
        {"order", nullptr},    {"orders ", nullptr},    {"", nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dialog.FindTableContainer(c.name), c.expected) << c.name;
    // Looking up a missing name leaves none behind.
    EXPECT_EQ(dialog.FindTableContainer("Orders"), nullptr);
}
