// The grid's in-place editors as the form model makes them: one real form control per
// editable column, driven by synthetic mouse and keyboard input.

#include "Tavo/controls/EditButton.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/combo/MyDateTimeCtrl.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/Tavo/schema/registry/ControlItemFakeServices.h"

#include "platform/base/CodePage.h"
#include "platform/controls/Edit.h"
#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

using namespace platform::test;

// Opens cells of a two-row grid by mouse and keyboard, then checks the cells, the editor windows
// and the messages that reach the host. A column's editor is shared by its rows: it is filled from
// the opened cell, placed over it, and hidden when another cell takes over. The enum follows the
// grid's column numbers in the order SetUp adds the columns, so both must change together. Rows
// are identified by the ids InsertListRow returned, which the messages carry too. Input takes
// effect once events are processed, so the helpers do that before results are read.
enum Col { kAmount = 1, kPayType, kCarrier, kSendDate, kLoadTime, kDriver };

// Gives a test a fresh host window with the grid, two filled rows and a recorder on the host.
// Tests change cells freely, since nothing of the grid is carried over to the next one.
class GridEditors : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        EnsureApplication();
        itemWindows.Install();
        // The test clock replaces the real one from here on; TearDown switches it back so that
        // later tests in the process are not affected.
        UseManualClock(true);
        ASSERT_TRUE(
            host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 760, 360), nullptr, 0));
        services.ownerWindow = &host;
        list.type = "list";
        list.name = "loads";
        list.id = 3000;
        list.owner = FakeOwner();
        AddColumn("amount", "int", "edit", 80);
        CControlItem* payType = AddColumn("pay_type", "string", "combo", 90);
        // With the code flag the cell keeps the code and draws the label: a record value of "1"
        // has the cell value "1" and the text "现付".
        payType->fmt = kFmtCoded;
        payType->AddItem("1", "现付", nullptr, nullptr, nullptr, 0);
        payType->AddItem("2", "到付", nullptr, nullptr, nullptr, 0);
        // Free text: its entries come from elsewhere (a column with choices and no code
        // flag would be a column group).
        AddColumn("carrier", "string", "combo", 90);
        AddColumn("send_date", "date", "date", 110);
        AddColumn("load_time", "datetime", "datetime", 160);
        AddColumn("driver", "string", "edit_button", 110);
        // The kinds set by AddColumn decide which editor windows are made here, so the columns
        // must be complete before this call.
        item_windows::CreateControls(list, &host, 0);
        ASSERT_NE(list.window, nullptr);
        list.window->MoveWindow(0, 0, 720, 300);
        // These entries go straight into the editor window and not into the column's item, so this
        // has to follow CreateControls. The cast is unchecked and relies on kCarrier naming a
        // combo column.
        auto* carriers = static_cast<CMyComboBox*>(Editor(kCarrier));
        carriers->AddItem("顺丰", "a", nullptr, FALSE);
        carriers->AddItem("德邦", "b", nullptr, FALSE);
        // Made once the host has a window handle to listen on. Tests clear it just before the
        // input they want to count.
        recorder = std::make_unique<MessageRecorder>(host.m_hWnd);
        const char* const values[][6] = {
            {"2", "1", "顺丰", "2026-12-01", "2026-12-01 08:30:00", "老王"},
            {"3", "2", "德邦", "2026-12-02", "2026-12-02 09:00:00", "小李"},
        };
        for (const auto& row : values) {
            CRZTable record;
            const char* names[] = {"amount", "pay_type", "carrier", "send_date", "load_time", "driver"};
            for (int i = 0; i < 6; ++i)
                record.SetValue(names[i], CString(platform::GbkToUtf8String(row[i])));
            // Position -1 appends, so rows[0] is the id of the upper row and rows[1] that of the
            // lower one.
            rows.push_back(item_windows::InsertListRow(list, &record, -1));
        }
        ProcessEvents();
    }
    void TearDown() override
    {
        // The recorder lets go of the host before its window is destroyed, and the grid's controls
        // are taken down while their parent still exists.
        recorder.reset();
        item_windows::DestroyControls(list);
        host.DestroyWindow();
        ProcessEvents();
        UseManualClock(false);
    }
    CControlItem* AddColumn(const char* columnName, const char* dbType, const char* kind, int width)
    {
        CControlItem* column = list.AddColumn(columnName, columnName, dbType, width, 0);
        column->type = kind;
        // The child count is read after the column was added, so the id follows the list's new
        // size.
        column->id = 2501 + list.GetChildCount();
        return column;
    }
    // Valid between CreateControls and DestroyControls; outside that span the item has no grid
    // window to return.
    CMyListCtrl& Grid() { return *static_cast<CMyListCtrl*>(list.window); }
    CWnd* Editor(int column) { return Grid().GetColumn(column)->m_item->window; }
    // The row here is an index into rows, which holds grid row ids. CellPoint and ClickCell take a
    // drawn position instead. The two agree because the rows are appended in order and no test
    // sorts or removes them.
    CString CellText(int row, int column)
    {
        return Grid().GetItemText(rows[static_cast<size_t>(row)], column);
    }
    CString CellValue(int row, int column)
    {
        return Grid().GetItemValue(rows[static_cast<size_t>(row)], column);
    }
    // The middle of the cell, in the grid's client coordinates. With a body top of 30, a row
    // height of 20 and a column from 80 to 170, position 1 without scrolling gives x = 125 and y =
    // 30 + 20 + 10 = 60.
    CPoint CellPoint(int pos, int column)
    {
        const ColumnInfo* info = Grid().GetColumn(column);
        return CPoint((info->m_rect.left + info->m_rect.right) / 2 + Grid().GetScrollX(),
                      Grid().GetBodyTop() + pos * Grid().GetRowHeight() + Grid().GetRowHeight() / 2);
    }
    void ClickCell(int pos, int column)
    {
        Click(Grid().m_hWnd, CellPoint(pos, column));
        ProcessEvents();
    }
    // The messages the host got of one kind, as (column, row id) pairs.
    std::vector<std::pair<int, int>> Reports(UINT message)
    {
        std::vector<std::pair<int, int>> cells;
        for (const MSG& m : recorder->Messages(message))
            cells.emplace_back(GridParamColumn(m.lParam), GridParamRowId(m.lParam));
        return cells;
    }

    ItemWindowsScope itemWindows; // put back last, after every window is gone
    CWnd host;
    // Members are destroyed in reverse order, so the fake services outlive the list declared after
    // them and go before the host and the installed windows.
    CFakeItemWindowServices services;
    CControlItem list;
    std::vector<int> rows;
    std::unique_ptr<MessageRecorder> recorder;
};

TEST_F(GridEditors, EachEditableColumnOwnsOneHiddenFormControl)
{
    EXPECT_NE(dynamic_cast<CEdit*>(Editor(kAmount)), nullptr);
    EXPECT_NE(dynamic_cast<CMyComboBox*>(Editor(kPayType)), nullptr);
    EXPECT_NE(dynamic_cast<CMyDateTimeCtrl*>(Editor(kSendDate)), nullptr);
    EXPECT_NE(dynamic_cast<CEditButton*>(Editor(kDriver)), nullptr);
    // The casts above cover one column per kind of editor. The carrier and load time columns,
    // whose kinds they do not repeat or name, are checked here for parent and visibility.
    for (int column = kAmount; column <= kDriver; ++column) {
        EXPECT_EQ(Editor(column)->GetParent(), list.window) << column;
        EXPECT_FALSE(Editor(column)->IsWindowVisible()) << column;
    }
}

// Opening the cell selects its text, so "4" replaces the "2" from the record and "5" is added to
// it, giving "45". Two characters make two reports, both with the same column and row id.
TEST_F(GridEditors, TypingInAnEditCellReportsEachCharacter)
{
    ClickCell(0, kAmount);
    ASSERT_EQ(Grid().GetEditCell(), Grid().FindRow(rows[0])->Cell(kAmount));
    CWnd* editor = Editor(kAmount);
    EXPECT_TRUE(editor->IsWindowVisible());
    CRect placed;
    editor->GetWindowRect(&placed);
    // The window rectangle is in screen coordinates and the column rectangle is relative to the
    // list, so it is converted before the edges are compared.
    list.window->ScreenToClient(&placed);
    EXPECT_GE(placed.left, Grid().GetColumn(kAmount)->m_rect.left);
    EXPECT_LE(placed.right, Grid().GetColumn(kAmount)->m_rect.right);
    recorder->Clear();
    for (const char* typed : {"4", "5"}) {
        TypeText(typed);
        ProcessEvents();
    }
    EXPECT_EQ(CellText(0, kAmount), CString("45"));
    EXPECT_EQ(Reports(WM_GRID_TEXT_CHANGED),
              (std::vector<std::pair<int, int>>{{kAmount, rows[0]}, {kAmount, rows[0]}}));
}

// The column holds integers: of "7", "x", "8" the letter is refused, which leaves "78" and two
// reports. A refused character must not be reported as a change.
TEST_F(GridEditors, CellEditorsTakeOnlyTheCharactersOfTheirValueKind)
{
    ClickCell(0, kAmount);
    recorder->Clear();
    for (const char* typed : {"7", "x", "8"}) {
        TypeText(typed);
        ProcessEvents();
    }
    EXPECT_EQ(CellText(0, kAmount), CString("78"));
    EXPECT_EQ(recorder->Count(WM_GRID_TEXT_CHANGED), 2);
}

// Row 1 starts with code "2", the second entry, hence selection index 1. Picking the first entry
// must store its code "1", draw its label and send one value message without a text message.
TEST_F(GridEditors, ListOnlyComboShowsTheCellCodeAndStoresTheChosenEntry)
{
    ClickCell(1, kPayType);
    auto* box = static_cast<CMyComboBox*>(Editor(kPayType));
    ASSERT_TRUE(box->IsWindowVisible());
    EXPECT_EQ(box->GetCurSel(), 1); // code "2"
    recorder->Clear();
    CRect client;
    box->GetClientRect(&client);
    Click(box->m_hWnd, POINT{client.right - 5, client.Height() / 2}); // the arrow
    ProcessEvents();
    ASSERT_TRUE(box->IsDropOpen());
    CMyComboDropWnd& drop = box->GetDropWnd();
    // Twelve pixels down lies in the first entry of the open list, so the choice depends on the
    // order in which SetUp added the payment entries.
    MouseMove(drop.m_hWnd, POINT{20, 12});
    Click(drop.m_hWnd, POINT{20, 12});
    ProcessEvents();
    EXPECT_EQ(CellValue(1, kPayType), CString("1"));
    EXPECT_EQ(CellText(1, kPayType), CString("现付"));
    EXPECT_EQ(Reports(WM_GRID_VALUE_CHANGED), (std::vector<std::pair<int, int>>{{kPayType, rows[1]}}));
    EXPECT_EQ(recorder->Count(WM_GRID_TEXT_CHANGED), 0);
    // Moving on closes the cell with the chosen entry and empties the box for the next one.
    ClickCell(1, kAmount);
    EXPECT_EQ(CellText(1, kPayType), CString("现付"));
    EXPECT_EQ(CellValue(1, kPayType), CString("1"));
    EXPECT_FALSE(box->IsWindowVisible());
    EXPECT_EQ(box->GetText(), CString());
}

TEST_F(GridEditors, TypingIntoAComboCellReportsATextChange)
{
    ClickCell(0, kCarrier);
    auto* box = static_cast<CMyComboBox*>(Editor(kCarrier));
    ASSERT_TRUE(box->IsWindowVisible());
    EXPECT_EQ(box->GetText(), CString("顺丰"));
    box->GetEdit().SetFocus();
    // Selecting the whole text makes the typed "x" replace the carrier name. The recorder is
    // cleared after this, so focus and selection changes do not count.
    box->GetEdit().SetSel(0, -1);
    recorder->Clear();
    TypeText("x");
    ProcessEvents();
    EXPECT_EQ(CellText(0, kCarrier), CString("x"));
    EXPECT_EQ(CellValue(0, kCarrier), CString()); // free text has no code
    EXPECT_GE(recorder->Count(WM_GRID_TEXT_CHANGED), 1);
    EXPECT_EQ(recorder->Count(WM_GRID_VALUE_CHANGED), 0);
}

TEST_F(GridEditors, TypedDigitsChangeADateCellAndClosingKeepsTheFullDateTime)
{
    ClickCell(0, kSendDate);
    auto* date = static_cast<CMyDateTimeCtrl*>(Editor(kSendDate));
    ASSERT_TRUE(date->IsWindowVisible());
    EXPECT_EQ(date->GetText(), CString("2026-12-01"));
    Click(date->m_hWnd, POINT{3, 5}); // the year field
    ProcessEvents();
    recorder->Clear();
    for (const char digit : {'2', '0', '2', '7'}) {
        // The virtual key codes of the digits equal their character codes, so the character can be
        // sent as a key. Four digits fill the year field and turn 2026-12-01 into 2027-12-01.
        KeyPress(static_cast<UINT>(digit));
        ProcessEvents();
    }
    EXPECT_EQ(CellText(0, kSendDate), CString("2027-12-01"));
    EXPECT_GE(recorder->Count(WM_GRID_TEXT_CHANGED), 1);

    // The date and time cell is opened and left without a change. Its text goes through the
    // control and back, and must keep the time down to the seconds; the date typed before must
    // also survive the closing of its own cell.
    ClickCell(0, kLoadTime);
    auto* when = static_cast<CMyDateTimeCtrl*>(Editor(kLoadTime));
    EXPECT_EQ(when->GetText(), CString("2026-12-01 08:30:00"));
    ClickCell(0, kAmount);
    EXPECT_EQ(CellText(0, kLoadTime), CString("2026-12-01 08:30:00"));
    EXPECT_EQ(CellText(0, kSendDate), CString("2027-12-01"));
}

TEST_F(GridEditors, EditButtonCellTakesTypingAndIsEmptiedWhenClosed)
{
    ClickCell(1, kDriver);
    auto* box = static_cast<CEditButton*>(Editor(kDriver));
    ASSERT_TRUE(box->IsWindowVisible());
    CString shown;
    box->GetEdit().GetWindowText(shown);
    EXPECT_EQ(shown, CString("小李"));
    box->GetEdit().SetFocus();
    box->GetEdit().SetSel(0, -1);
    recorder->Clear();
    // One character of several bytes counts as a single change, so exactly one report is expected.
    TypeText("张");
    ProcessEvents();
    EXPECT_EQ(CellText(1, kDriver), CString("张"));
    EXPECT_EQ(Reports(WM_GRID_TEXT_CHANGED), (std::vector<std::pair<int, int>>{{kDriver, rows[1]}}));
    // Same column, other row: the same editor window moves from the lower cell to the upper one.
    ClickCell(0, kDriver);
    EXPECT_EQ(CellText(1, kDriver), CString("张"));
    box->GetEdit().GetWindowText(shown);
    EXPECT_EQ(shown, CString("老王")); // refilled for the new row, not left over
}

// Arrow keys leave a cell when the caret is already at that end of the text, so the first press to
// the right drops the selection and the second moves on. Enter in the last column of row 0 selects
// row 1 and opens a cell there.
TEST_F(GridEditors, KeysWalkTheEditorsAcrossKindsAndEnterAtTheEndGoesDown)
{
    const auto press = [](UINT key) {
        KeyPress(key);
        ProcessEvents();
    };
    ClickCell(0, kAmount);
    press(VK_RIGHT); // the whole text is selected: the caret moves first
    EXPECT_EQ(Grid().GetEditCell(), Grid().FindRow(rows[0])->Cell(kAmount));
    press(VK_RIGHT); // at the end of the text the next editable cell takes over
    EXPECT_EQ(Grid().GetEditCell(), Grid().FindRow(rows[0])->Cell(kPayType));
    EXPECT_TRUE(Editor(kPayType)->IsWindowVisible());
    EXPECT_FALSE(Editor(kAmount)->IsWindowVisible());
    ClickCell(0, kDriver);
    press(VK_HOME);
    press(VK_LEFT); // from the start of an edit-button's inner edit back to the date and time
    EXPECT_EQ(Grid().GetEditCell(), Grid().FindRow(rows[0])->Cell(kLoadTime));
    ClickCell(0, kDriver);
    recorder->Clear();
    KeyPress(VK_RETURN);
    ProcessEvents();
    EXPECT_EQ(Grid().GetSelectedItem(), rows[1]);
    // Stops the test if no cell was opened, because the next line reads through the pointer.
    ASSERT_NE(Grid().GetEditCell(), nullptr);
    EXPECT_EQ(Grid().GetEditCell()->Row()->m_id, rows[1]);
    // Nothing reached the dialog by merely moving, and the cells kept their texts.
    EXPECT_EQ(recorder->Count(WM_GRID_TEXT_CHANGED), 0);
    EXPECT_EQ(CellText(0, kDriver), CString("老王"));
    EXPECT_EQ(CellText(0, kLoadTime), CString("2026-12-01 08:30:00"));
}

// A list with a filter row whose number column refuses letters in its filter editor too.
TEST(GridFilterEditors, FilterEditorsTakeOnlyTheCharactersOfTheirValueKind)
{
    EnsureApplication();
    // Declared first so that it is destroyed last, after the list, the fake services and the host.
    ItemWindowsScope itemWindows;
    itemWindows.Install();
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    CFakeItemWindowServices services;
    services.ownerWindow = &host;
    CControlItem list;
    list.type = "list";
    list.owner = FakeOwner();
    list.fmt = 0x20000000;
    list.AddColumn("piece", "件数", "int", 100, 0);
    item_windows::CreateControls(list, &host, 0);
    list.window->MoveWindow(0, 0, 380, 280);
    auto& grid = *static_cast<CMyListCtrl*>(list.window);
    // The filter editor belongs to an item of its own, apart from the column's cell editor. It
    // gets the focus directly here, with no cell being opened.
    CControlItem* filter = grid.FindColumnByName("piece")->m_filterItem;
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(filter->window, nullptr);
    filter->window->SetFocus();
    ProcessEvents();
    for (const char* typed : {"1", "a", "2"}) {
        TypeText(typed);
        ProcessEvents();
    }
    // The letter between the two digits is refused, so the window shows "12".
    CString shown;
    filter->window->GetWindowText(shown);
    EXPECT_EQ(shown, CString("12"));
    item_windows::DestroyControls(list);
    host.DestroyWindow();
    ProcessEvents();
}

} // namespace
