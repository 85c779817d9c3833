// Mouse, keyboard, in-place editing and the header value menu of the data grid.

#include "tests/Tavo/controls/grid/GridFixture.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "platform/system/Clipboard.h"

namespace test = platform::test;

namespace
{

class GridInputTest : public GridTest
{
  protected:
    void MakeList(int style = 0)
    {
        Create(style);
        AddSequence();
        name = AddColumn("name");
        amount = AddColumn("amount", "money", "edit", 0x10);
        ids = Fill({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}, name);
        // The first focus selects the top row; the tests start from there.
        grid.SetFocus();
        grid.SetCurSel(-1);
        test::ProcessEvents();
        recorder->Clear();
    }

    CPoint Center(const RECT& rc) { return CPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2); }

    int name = 0;
    int amount = 0;
    std::vector<int> ids;
};

} // namespace

TEST_F(GridInputTest, ClickSelectsTheRowAndRightClickReports)
{
    MakeList();
    test::Click(grid.m_hWnd, CellPoint(2, name));
    test::ProcessEvents();
    EXPECT_EQ(grid.GetSelectedItem(), ids[2]);
    EXPECT_EQ(CountCode(49), 1);
    EXPECT_EQ(CountCode(31), 1);
    test::Click(grid.m_hWnd, CellPoint(1, name), test::MouseButton::Right);
    test::ProcessEvents();
    EXPECT_EQ(grid.GetSelectedItem(), ids[1]);
    EXPECT_EQ(CountCode(48), 1);
    test::Click(grid.m_hWnd, CPoint(5, 5), test::MouseButton::Right);
    test::ProcessEvents();
    EXPECT_EQ(CountCode(48), 2);
}

// A click on the expand icon drawn at the start of a tree row's first cell folds its children
// away, and the next one shows them again; a click beside the icon only selects.
TEST_F(GridInputTest, TheExpandIconOfATreeRowFoldsAndUnfoldsItsChildren)
{
    grid.m_treeMode = 1;
    Create(0x10000000);
    name = AddColumn("name");
    const std::vector<int> top = Fill({{"p"}, {"q"}}, name);
    grid.SetItemText(grid.InsertChildItem(top[0]), name, "c1");
    grid.SetItemText(grid.InsertChildItem(top[0]), name, "c2");
    grid.RenumberAllRows();
    grid.UpdateWindow();
    ASSERT_EQ(ColumnTexts(name), (std::vector<std::string>{"p", "c1", "c2", "q"}));
    // The icon is 16 pixels square, centred in the first indent of 24 pixels.
    const CPoint icon(grid.GetColumn(name)->m_rect.left + grid.GetScrollX() + 12, CellPoint(0, name).y);

    test::Click(grid.m_hWnd, icon);
    test::ProcessEvents();
    EXPECT_EQ(ColumnTexts(name), (std::vector<std::string>{"p", "q"}));
    grid.UpdateWindow();
    test::Click(grid.m_hWnd, icon);
    test::ProcessEvents();
    EXPECT_EQ(ColumnTexts(name), (std::vector<std::string>{"p", "c1", "c2", "q"}));
    grid.UpdateWindow();
    test::Click(grid.m_hWnd, CellPoint(0, name));
    test::ProcessEvents();
    EXPECT_EQ(ColumnTexts(name), (std::vector<std::string>{"p", "c1", "c2", "q"}));
    EXPECT_EQ(grid.GetSelectedItem(), top[0]);
}

TEST_F(GridInputTest, GreyedRowsAreNotSelected)
{
    MakeList();
    grid.Model().FindRow(ids[1])->m_flags = GRID_ROW_GREYED;
    test::Click(grid.m_hWnd, CellPoint(1, name));
    test::ProcessEvents();
    EXPECT_EQ(grid.GetSelectedItem(), 0);
}

TEST_F(GridInputTest, ArrowKeysMoveTheSelectionOverShownRows)
{
    MakeList(0x20000000 | 0x40000);
    CEdit* filter = AddFilter(name);
    filter->SetWindowText("");
    grid.SetCurSel(0);
    grid.SetFocus();
    grid.Model().FindRow(ids[1])->m_visible = 0;
    grid.Model().InvalidatePositions();
    test::KeyPress(VK_DOWN, 0, grid.m_hWnd);
    test::ProcessEvents();
    EXPECT_EQ(grid.GetSelectedItem(), ids[2]);
    test::KeyPress(VK_DOWN, 0, grid.m_hWnd);
    test::KeyPress(VK_DOWN, 0, grid.m_hWnd);
    test::ProcessEvents();
    EXPECT_EQ(grid.GetSelectedItem(), ids[3]); // the last row stays selected
    test::KeyPress(VK_UP, 0, grid.m_hWnd);
    test::KeyPress(VK_UP, 0, grid.m_hWnd);
    test::ProcessEvents();
    EXPECT_EQ(grid.GetSelectedItem(), ids[0]);
    // Up from the first row goes to the filter row and drops the selection.
    test::KeyPress(VK_UP, 0, grid.m_hWnd);
    test::ProcessEvents();
    EXPECT_EQ(grid.GetSelectedItem(), 0);
    EXPECT_EQ(CWnd::GetFocus(), filter);
}

TEST_F(GridInputTest, EnterOnASelectedRowReports)
{
    MakeList();
    grid.SetCurSel(1);
    grid.SetFocus();
    test::ProcessEvents();
    recorder->Clear();
    test::KeyPress(VK_RETURN, 0, grid.m_hWnd);
    test::ProcessEvents();
    EXPECT_EQ(CountCode(29), 1);
}

TEST_F(GridInputTest, CheckBoxTogglesOnlyWhenReleasedOnTheBox)
{
    grid.SetCheckFirstColumn(1);
    MakeList();
    const RECT box = grid.Model().FindRow(ids[1])->m_cells[0].Rect();
    ASSERT_GT(box.right, box.left);
    test::MouseDown(grid.m_hWnd, Center(box));
    test::MouseUp(grid.m_hWnd, CPoint(box.right + 40, box.bottom));
    test::ProcessEvents();
    EXPECT_EQ(grid.GetCheck(ids[1], 0), 0);
    EXPECT_EQ(recorder->Count(WM_GRID_CHECK_CHANGED), 0);
    test::Click(grid.m_hWnd, Center(box));
    test::ProcessEvents();
    EXPECT_EQ(grid.GetCheck(ids[1], 0), 1);
    EXPECT_EQ(grid.GetCheckedCount(), 1);
    const std::vector<MSG> changed = recorder->Messages(WM_GRID_CHECK_CHANGED);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(GridParamRowId(changed[0].lParam), ids[1]);
    EXPECT_EQ(GridParamColumn(changed[0].lParam), 0);
}

TEST_F(GridInputTest, HeaderCheckBoxChecksTheWholeColumn)
{
    Create(0x20);
    grid.SetCheckFirstColumn(1);
    AddSequence();
    AddColumn("name");
    Fill({{"a"}, {"b"}}, 1);
    test::ProcessEvents();
    test::Click(grid.m_hWnd, CPoint(4, grid.GetHeaderHeight() / 2));
    test::ProcessEvents();
    EXPECT_EQ(grid.GetHeaderCheck(0), 1);
    EXPECT_EQ(grid.GetCheckedCount(), 2);
    EXPECT_EQ(recorder->Count(WM_GRID_HEADER_CHECK), 1);
}

// One ticked row of three leaves the header box clear; a click on it then ticks every row.
TEST_F(GridInputTest, AHeaderClickAfterOneTickedRowTicksTheRest)
{
    Create(0x20);
    grid.SetCheckFirstColumn(1);
    AddSequence();
    AddColumn("name");
    const std::vector<int> ids = Fill({{"a"}, {"b"}, {"c"}}, 1);
    test::ProcessEvents();
    grid.SetCheck(ids[1], 0, 1);
    EXPECT_EQ(grid.GetHeaderCheck(0), 0);
    test::Click(grid.m_hWnd, CPoint(4, grid.GetHeaderHeight() / 2));
    test::ProcessEvents();
    EXPECT_EQ(grid.GetHeaderCheck(0), 1);
    EXPECT_EQ(grid.GetCheckedCount(), 3);
}

TEST_F(GridInputTest, HeaderClickSortsButNeverTheSequenceColumn)
{
    MakeList();
    const ColumnInfo* column = grid.GetColumn(amount);
    const CPoint header((column->m_rect.left + column->m_rect.right) / 2, grid.GetHeaderHeight() / 2);
    test::Click(grid.m_hWnd, header);
    test::ProcessEvents();
    EXPECT_EQ(ColumnTexts(amount), (std::vector<std::string>{"4", "3", "2", "1"}));
    test::Click(grid.m_hWnd, CPoint(10, grid.GetHeaderHeight() / 2));
    test::ProcessEvents();
    EXPECT_EQ(ColumnTexts(amount), (std::vector<std::string>{"4", "3", "2", "1"}));
    // Press in one column and release in another: no sort.
    const ColumnInfo* first = grid.GetColumn(name);
    test::MouseDown(grid.m_hWnd, header);
    test::MouseUp(grid.m_hWnd, CPoint(first->m_rect.left + 20, grid.GetHeaderHeight() / 2));
    test::ProcessEvents();
    EXPECT_EQ(ColumnTexts(amount), (std::vector<std::string>{"4", "3", "2", "1"}));
}

// A click that sorts by a column puts the arrow at its caption's right: a column laid only as wide
// as its caption widens, so that the caption still shows whole beside the arrow.
TEST_F(GridInputTest, AColumnSortedByAClickShowsItsCaptionWholeBesideTheArrow)
{
    MakeList();
    const int kind = AddColumn("transport_kind", "string", "text", 0, 10);
    const ColumnInfo* column = grid.GetColumn(kind);
    test::Click(grid.m_hWnd, CPoint((column->m_rect.left + column->m_rect.right) / 2 + grid.GetScrollX(),
                                    grid.GetHeaderHeight() / 2));
    test::ProcessEvents();
    ASSERT_EQ(grid.GetSortColumn(), column);
    test::NoteDrawnTexts(true);
    grid.Redraw();
    int shown = 0;
    for (const test::DrawnText& t : test::DrawnTexts(grid.m_hWnd))
        if (t.text == "transport_kind" && t.box.top < grid.GetHeaderHeight()) {
            ++shown;
            EXPECT_FALSE(t.cut) << "in " << t.box.right - t.box.left << " px of a " << column->Width()
                                << "-px column";
        }
    EXPECT_EQ(shown, 1);
    test::NoteDrawnTexts(false);
}

TEST_F(GridInputTest, DraggingAHeaderBorderResizesTheColumn)
{
    MakeList();
    const int right = grid.GetColumn(name)->m_rect.right;
    const int y = grid.GetHeaderHeight() / 2;
    test::MouseMove(grid.m_hWnd, CPoint(right - 1, y));
    test::MouseDown(grid.m_hWnd, CPoint(right - 1, y));
    test::MouseMove(grid.m_hWnd, CPoint(right + 30, y));
    test::MouseUp(grid.m_hWnd, CPoint(right + 30, y));
    test::ProcessEvents();
    EXPECT_EQ(grid.GetColumn(name)->Width(), 130);
    EXPECT_EQ(grid.GetColumn(amount)->m_rect.left, grid.GetColumn(name)->m_rect.right);
    EXPECT_EQ(CountCode(41), 1);
    // Past the left edge the column keeps a width of 0.
    const int newRight = grid.GetColumn(name)->m_rect.right;
    test::MouseMove(grid.m_hWnd, CPoint(newRight, y));
    test::MouseDown(grid.m_hWnd, CPoint(newRight, y));
    test::MouseMove(grid.m_hWnd, CPoint(5, y));
    test::MouseUp(grid.m_hWnd, CPoint(5, y));
    EXPECT_EQ(grid.GetColumn(name)->Width(), 0);
}

TEST_F(GridInputTest, TypingInTheCellEditorReportsEachChangeAndMovesTheTotal)
{
    grid.m_showTotals = 1;
    MakeList();
    CEdit* editor = AddEditor(amount);
    test::Click(grid.m_hWnd, CellPoint(1, amount));
    test::ProcessEvents();
    ASSERT_EQ(grid.GetEditCell(), grid.Model().FindRow(ids[1])->Cell(amount));
    EXPECT_TRUE(editor->IsWindowVisible());
    CString shown;
    editor->GetWindowText(shown);
    EXPECT_EQ(shown, CString("2"));
    EXPECT_EQ(grid.GetColumnTotal("amount"), "10");
    recorder->Clear();
    editor->SetFocus();
    editor->SetSel(0, -1);
    test::TypeText("1");
    test::ProcessEvents();
    test::TypeText("2");
    test::ProcessEvents();
    EXPECT_EQ(recorder->Count(WM_GRID_TEXT_CHANGED), 2);
    EXPECT_EQ(grid.GetItemText(ids[1], amount), CString("12"));
    EXPECT_EQ(grid.GetColumnTotal("amount"), "20");
    // Enter in the last editable cell moves the editor down a row.
    test::KeyPress(VK_RETURN);
    test::ProcessEvents();
    EXPECT_EQ(grid.GetSelectedItem(), ids[2]);
    EXPECT_EQ(grid.GetEditCell(), grid.Model().FindRow(ids[2])->Cell(amount));
    EXPECT_EQ(grid.Model().FindRow(ids[1])->m_cells[static_cast<size_t>(amount)].Text(), CString("12"));
}

// Each key tells of its change at once; leaving the cell the editor changed tells, once, that the
// typing there is done (the page shares a fee typed on a line only then). A cell opened and left
// as it was tells nothing.
TEST_F(GridInputTest, LeavingACellTheEditorChangedReportsTheEditCommittedOnce)
{
    MakeList();
    CEdit* editor = AddEditor(amount);
    test::Click(grid.m_hWnd, CellPoint(1, amount));
    test::ProcessEvents();
    ASSERT_EQ(grid.GetEditCell(), grid.Model().FindRow(ids[1])->Cell(amount));
    recorder->Clear();
    editor->SetFocus();
    editor->SetSel(0, -1);
    for (const char* key : {"1", "2"}) {
        test::TypeText(key);
        test::ProcessEvents();
    }
    EXPECT_EQ(recorder->Count(WM_GRID_TEXT_CHANGED), 2);
    EXPECT_EQ(recorder->Count(WM_GRID_EDIT_COMMITTED), 0);
    test::KeyPress(VK_RETURN);
    test::ProcessEvents();
    const std::vector<MSG> committed = recorder->Messages(WM_GRID_EDIT_COMMITTED);
    ASSERT_EQ(committed.size(), 1u);
    EXPECT_EQ(committed[0].wParam, static_cast<WPARAM>(kGridId));
    EXPECT_EQ(committed[0].lParam, MakeGridCellParam(amount, ids[1]));

    recorder->Clear();
    test::KeyPress(VK_RETURN);
    test::ProcessEvents();
    ASSERT_EQ(grid.GetEditCell(), grid.Model().FindRow(ids[3])->Cell(amount));
    EXPECT_EQ(recorder->Count(WM_GRID_EDIT_COMMITTED), 0);
}

// A text the program sets on the cell being edited shows in the open combo editor, and leaving
// the editor keeps it: the box's inner edit held the old text and wrote it back over the cell.
TEST_F(GridInputTest, ATextSetOnTheCellBeingEditedShowsInItsComboAndStaysWhenTheEditorCloses)
{
    Create();
    AddSequence();
    name = AddColumn("name");
    const int place = AddColumn("place", "string", "combo");
    ids = Fill({{"a", ""}, {"b", ""}, {"c", ""}}, name);
    CControlItem* item = grid.GetColumn(place)->m_item;
    auto* combo = new CMyComboBox;
    ASSERT_TRUE(combo->Create(WS_CHILD, CRect(0, 0, 10, 10), &grid, static_cast<UINT>(item->id)));
    item->window = combo;
    grid.SetFocus();
    test::Click(grid.m_hWnd, CellPoint(1, place));
    test::ProcessEvents();
    ASSERT_EQ(grid.GetEditCell(), grid.Model().FindRow(ids[1])->Cell(place));

    grid.SetItemText(ids[1], place, "B-03-01", 1);
    test::ProcessEvents();
    CString shown;
    combo->GetEdit().GetWindowText(shown);
    EXPECT_EQ(shown, CString("B-03-01"));
    test::Click(grid.m_hWnd, CellPoint(2, name));
    test::ProcessEvents();
    EXPECT_NE(grid.GetEditCell(), grid.Model().FindRow(ids[1])->Cell(place));
    EXPECT_EQ(grid.GetItemText(ids[1], place), CString("B-03-01"));
}

TEST_F(GridInputTest, EnterInTheLastRowReportsTheEnd)
{
    MakeList();
    AddEditor(amount);
    test::Click(grid.m_hWnd, CellPoint(3, amount));
    test::ProcessEvents();
    recorder->Clear();
    test::KeyPress(VK_RETURN);
    test::ProcessEvents();
    EXPECT_EQ(CountCode(45), 1);
}

TEST_F(GridInputTest, SwitchingEditingOffKeepsTheTypedText)
{
    MakeList();
    CEdit* editor = AddEditor(amount);
    test::Click(grid.m_hWnd, CellPoint(0, amount));
    test::ProcessEvents();
    editor->SetWindowText("9");
    test::ProcessEvents();
    grid.SetEditable(false);
    EXPECT_EQ(grid.GetEditCell(), nullptr);
    EXPECT_EQ(grid.GetItemText(ids[0], amount), CString("9"));
    EXPECT_FALSE(editor->IsWindowVisible());
}

// A grid that may not be edited opens no editor over a pressed cell, so Enter on the row is the
// row's own (an editor would keep it); with editing on again the press opens the editor.
TEST_F(GridInputTest, APressInAGridThatMayNotBeEditedOpensNoEditorAndEnterReachesTheRow)
{
    MakeList();
    CEdit* editor = AddEditor(amount);
    grid.SetEditable(false);
    test::Click(grid.m_hWnd, CellPoint(1, amount));
    test::ProcessEvents();
    EXPECT_EQ(grid.GetSelectedItem(), ids[1]);
    EXPECT_EQ(grid.GetEditCell(), nullptr);
    EXPECT_FALSE(editor->IsWindowVisible());
    grid.SetFocus();
    test::ProcessEvents();
    recorder->Clear();
    test::KeyPress(VK_RETURN, 0, grid.m_hWnd);
    test::ProcessEvents();
    EXPECT_EQ(CountCode(29), 1);

    grid.SetEditable(true);
    test::Click(grid.m_hWnd, CellPoint(2, amount));
    test::ProcessEvents();
    EXPECT_EQ(grid.GetEditCell(), grid.Model().FindRow(ids[2])->Cell(amount));
    EXPECT_TRUE(editor->IsWindowVisible());
}

// Ticking rows is no step into their cells: the tick closes an editor open in another row and
// opens none in the ticked one, while a press on a cell still opens its editor.
TEST_F(GridInputTest, ATickClosesTheOpenEditorAndOpensNone)
{
    grid.SetCheckFirstColumn(1);
    MakeList();
    CEdit* editor = AddEditor(amount);
    test::Click(grid.m_hWnd, CellPoint(0, amount));
    test::ProcessEvents();
    ASSERT_EQ(grid.GetEditCell(), grid.Model().FindRow(ids[0])->Cell(amount));
    editor->SetWindowText("7");
    test::ProcessEvents();
    for (const int pos : {2, 3}) {
        test::Click(grid.m_hWnd,
                    Center(grid.Model().FindRow(ids[static_cast<size_t>(pos)])->m_cells[0].Rect()));
        test::ProcessEvents();
        EXPECT_EQ(grid.GetCheck(ids[static_cast<size_t>(pos)], 0), 1);
        EXPECT_EQ(grid.GetEditCell(), nullptr) << pos;
        EXPECT_FALSE(editor->IsWindowVisible()) << pos;
    }
    EXPECT_EQ(grid.GetItemText(ids[0], amount), CString("7"));
    test::Click(grid.m_hWnd, CellPoint(1, amount));
    test::ProcessEvents();
    EXPECT_EQ(grid.GetEditCell(), grid.Model().FindRow(ids[1])->Cell(amount));
    EXPECT_TRUE(editor->IsWindowVisible());
}

TEST_F(GridInputTest, ValueMenuOffersTheValuesInOrderAndFiltersByTheChoice)
{
    MakeList(0x20000000 | 0x40000);
    AddFilter(name);
    grid.BeginUpdate();
    grid.SetItemText(ids[0], name, "B");
    grid.SetItemText(ids[1], name, "A");
    grid.SetItemText(ids[2], name, "B");
    grid.EndUpdate();
    const ColumnInfo* column = grid.GetColumn(name);
    const CPoint button(column->m_rect.left + 8, grid.GetHeaderHeight() / 2);
    struct Case {
        UINT command;
        std::vector<std::string> shown;
    } cases[] = {
        {5002, {"B", "B"}}, // 5001 is A, 5002 is B: ascending text order
        {5001, {"A"}},
        {5000, {"B", "A", "B", "d"}}, // 全部
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        test::PushMenuAnswer(c.command);
        test::Click(grid.m_hWnd, button);
        test::ProcessEvents();
        EXPECT_EQ(ColumnTexts(name), c.shown);
    }
}

TEST_F(GridInputTest, TotalsCopyMenuPutsTheShownTotalOnTheClipboard)
{
    grid.m_showTotals = 1;
    MakeList();
    const CRect bar = grid.GetTotalsRect();
    const ColumnInfo* column = grid.GetColumn(amount);
    test::PushMenuAnswer(ID_COPY_TOTAL);
    test::DoubleClick(grid.m_hWnd, CPoint(column->m_rect.left + 10, bar.top + 5), test::MouseButton::Right);
    test::ProcessEvents();
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE data = GetClipboardData(CF_TEXT);
    ASSERT_NE(data, nullptr);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(data)), "10");
    GlobalUnlock(data);
    CloseClipboard();
}

TEST_F(GridInputTest, FilterTypingIsReportedOnceAfterTheDelay)
{
    MakeList(0x20000000);
    CEdit* filter = AddFilter(name);
    test::ProcessEvents();
    EXPECT_TRUE(test::TimersTickedSince(test::TimerMark())); // nothing typed: no timer waits
    filter->SetFocus();
    test::TypeText("abc");
    test::ProcessEvents();
    EXPECT_EQ(CountCode(19), 3);
    test::AdvanceClock(400);
    test::ProcessEvents();
    EXPECT_EQ(CountCode(72), 0);
    test::AdvanceClock(400);
    test::ProcessEvents();
    EXPECT_EQ(CountCode(72), 1);
    EXPECT_TRUE(test::TimersTickedSince(test::TimerMark())); // reported: the timer stopped
    // A change undone before the delay reports nothing new.
    test::TypeText("d");
    filter->SetSel(3, 4);
    filter->ReplaceSel("");
    CString typed;
    filter->GetWindowText(typed);
    EXPECT_EQ(typed, CString("abc"));
    test::AdvanceClock(1000);
    test::ProcessEvents();
    EXPECT_EQ(CountCode(72), 1);
    EXPECT_EQ(grid.GetItemCount(), 4); // the server filters, not the grid
}

TEST_F(GridInputTest, WheelScrollsOneRowPerNotchAndStopsAtTheLastPage)
{
    Create(0, 400, 120);
    AddSequence();
    name = AddColumn("name");
    std::vector<std::vector<const char*>> rows(20, std::vector<const char*>{"x"});
    Fill(rows, name);
    ASSERT_TRUE(grid.IsVScrollShown());
    test::Wheel(grid.m_hWnd, CellPoint(0, name), -120);
    test::ProcessEvents();
    EXPECT_EQ(grid.Model().VisibleIndex(grid.GetTopRow()), 1);
    test::Wheel(grid.m_hWnd, CellPoint(0, name), -120 * 50);
    test::ProcessEvents();
    EXPECT_EQ(grid.Model().VisibleIndex(grid.GetTopRow()), 20 - grid.GetRowsPerPage());
    test::Wheel(grid.m_hWnd, CellPoint(0, name), 120 * 50);
    test::ProcessEvents();
    EXPECT_EQ(grid.Model().VisibleIndex(grid.GetTopRow()), 0);
}

// After each turn of the wheel, the tick box of the second row shown takes a press where it is
// drawn now.
TEST_F(GridInputTest, ATickBoxTheWheelMovedTakesThePressWhereItShows)
{
    grid.SetCheckFirstColumn(1);
    Create(0, 400, 150);
    AddSequence();
    name = AddColumn("name");
    std::vector<std::vector<const char*>> rows(20, std::vector<const char*>{"x"});
    ids = Fill(rows, name);
    ASSERT_TRUE(grid.IsVScrollShown());
    // The boxes stand where the rows were painted.
    test::ProcessEvents();
    const RECT box = grid.Model().FindRow(ids[0])->m_cells[0].Rect();
    ASSERT_GT(box.right, box.left);
    const int tickX = (box.left + box.right) / 2;
    int ticked = 0;
    for (const int notches : {-1, -2, 1}) {
        test::Wheel(grid.m_hWnd, CellPoint(grid.Model().VisibleIndex(grid.GetTopRow()), name), 120 * notches);
        test::ProcessEvents();
        const int pos = grid.Model().VisibleIndex(grid.GetTopRow()) + 1;
        test::Click(grid.m_hWnd, CPoint(tickX, CellPoint(pos, name).y));
        test::ProcessEvents();
        EXPECT_EQ(grid.GetCheck(ids[static_cast<size_t>(pos)], 0), 1)
            << "row " << pos << " after " << notches;
        EXPECT_EQ(grid.GetCheckedCount(), ++ticked);
    }
}

TEST_F(GridInputTest, DoubleClickOnTheSelectedRowReportsTheCell)
{
    MakeList();
    test::DoubleClick(grid.m_hWnd, CellPoint(2, amount));
    test::ProcessEvents();
    const std::vector<MSG> clicks = recorder->Messages(WM_GRID_DBLCLK);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(GridParamRowId(static_cast<LPARAM>(clicks[0].wParam)), ids[2]);
    EXPECT_EQ(GridParamColumn(static_cast<LPARAM>(clicks[0].wParam)), amount);
}
