// Rows coloured by record state, fixed cell colours, counter marks and the display fields a
// reply row gets before it becomes a record.

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/framework/dialog/listparts/RowStateColors.h"
#include "tests/Tavo/core/lists/ListPageHarness.h"

#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace
{

// The image of a cell, whichever way the grid keeps it.
template <typename Cell> int ImageOf(const Cell& cell)
{
    // The condition depends on the template parameter, so the branch that does not fit the cell
    // type is discarded and need not compile.
    if constexpr (requires { cell.Image(); })
        return cell.Image();
    else
        return cell.m_image;
}

// A page with one list whose columns carry the field names that row formatting treats specially,
// beside "number", which has no colour of its own while it is not the state field.
class CStateListDlg : public CMyDialog
{
  public:
    CStateListDlg() : CMyDialog(kTestTemplate, nullptr)
    {
        SetDialogSize(600, 400);
        m_mainListName = "orders";
        // Names the column that shows the record's state. It is an ordinary member, and a test may
        // point it at another column between two rows.
        m_stateField = "order_state";
        list = new CControlItem;
        list->type = "list";
        list->name = "orders";
        list->value_rc = CRect(0, 0, 580, 300);
        for (const char* column :
             {"number", "order_state", "is_hold", "total_fee", "update_count", "add_cnt", "approval_count"}) {
            auto* item = new CControlItem;
            item->name = column;
            item->displayname = column;
            list->AddChild(item);
        }
        // The list is added once its columns hang on it, before the fixture creates the window.
        AddItem(list);
    }
    CControlItem* list;
};

// Formats rows straight through the dialog, without a service: FormatRow for colours and marks in
// the grid, FormatRecord for the fields of a reply row.
class RowColorsTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        // Installed before the dialog is created. Tests may still change its switches later, as
        // long as they do so before formatting a row.
        InstallDialogEnvironment(&session);
        ASSERT_TRUE(dialog.Create(kTestTemplate));
        grid = dialog.GetMainListControl();
        ASSERT_NE(grid, nullptr);
    }
    void TearDown() override
    {
        dialog.DestroyWindow();
        DialogTestBase::TearDown();
    }
    // Adds a row, puts "7" into the cells after the first column and then formats it. The filler
    // lets a test tell a text that formatting cleared from one it left alone. The result is a row
    // id, not a position, so Cell looks the row up again.
    int ShowRow(CRZTable& record)
    {
        const int rowId = grid->InsertItem(-1, "");
        for (int i = 1; i < grid->GetColumnCount(); ++i)
            grid->SetItemText(rowId, i, "7");
        dialog.FormatRow(grid, rowId, &record);
        return rowId;
    }
    // The row and the column have to exist, since the result is dereferenced without a check.
    const RowItem& Cell(int rowId, const char* column)
    {
        return *grid->FindCellByName(grid->FindRow(rowId), column);
    }
    // Fields left out of the list are not set on the record at all, which is how a case says that
    // a flag is missing.
    static std::unique_ptr<CRZTable> Record(std::initializer_list<std::pair<const char*, const char*>> fields)
    {
        auto record = std::make_unique<CRZTable>();
        for (const auto& [name, value] : fields)
            record->SetValue(name, value);
        return record;
    }

    // Declared before the dialog and so destroyed after it, because the dialog's environment
    // refers to it.
    ListEnvironment session;
    CStateListDlg dialog;
    CMyListCtrl* grid = nullptr;
};

TEST_F(RowColorsTest, RowTakesTheColoursOfTheFirstMatchingState)
{
    // Cases with two fields pit two rules against each other. An invalid flag wins over a verified
    // state, a verified flag over urgent "2", and urgent "2" over a waiting state, while urgent
    // "1" does not count and leaves the row to "arrived". State "7" has the done colours, whereas
    // the word "done" takes the closed ones.
    const struct {
        std::initializer_list<std::pair<const char*, const char*>> fields;
        RowStateColors colors;
    } cases[] = {
        {{{"order_state", "cancelled"}}, kRowInvalidColors},
        {{{"is_invalid", "1"}, {"order_state", "verified"}}, kRowInvalidColors},
        {{{"is_verified", "1"}, {"urgent", "2"}}, kRowVerifiedColors},
        {{{"order_state", "closed"}}, kRowClosedColors},
        {{{"is_deactive", "1"}}, kRowClosedColors},
        {{{"urgent", "2"}, {"order_state", "waiting"}}, kRowUrgentColors},
        {{{"urgent", "1"}, {"order_state", "arrived"}}, kRowArrivedColors},
        {{{"order_state", "doing"}}, kRowWorkingColors},
        {{{"order_state", "waiting_in"}}, kRowWaitingColors},
        {{{"order_state", "accepted"}}, kRowAcceptedColors},
        {{{"order_state", "picking"}}, kRowDraftColors},
        {{{"order_state", "served"}}, kRowServedColors},
        {{{"order_state", "done"}}, kRowClosedColors}, // done looks closed
        {{{"order_state", "7"}}, kRowDoneColors},
        {{{"order_state", "in"}}, kRowArrivedColors},
        {{{"order_state", "Doing"}}, kRowPlainColors}, // exact text only
        {{{"is_closed", "true"}}, kRowPlainColors},    // flags count only as "1"
        {{}, kRowPlainColors},
    };
    for (const auto& c : cases) {
        // A new row for each case, so no colour is left over from the case before.
        auto record = Record(c.fields);
        const int rowId = ShowRow(*record);
        // This column has neither a fixed colour nor the state colour here, so it shows what the
        // row as a whole was given.
        const RowItem& number = Cell(rowId, "number");
        EXPECT_EQ(number.m_textColor, c.colors.text) << record->GetValue("order_state").str();
        EXPECT_EQ(number.m_bkColor, c.colors.background) << record->GetValue("order_state").str();
    }
}

TEST_F(RowColorsTest, NamedCellsKeepTheirOwnColours)
{
    // The held row is painted in the closed colours, and three of its cells then differ from it:
    // the hold mark, the fee and the state.
    auto held = Record({{"order_state", "hold"}, {"is_hold", "1"}});
    const int rowId = ShowRow(*held);
    EXPECT_EQ(Cell(rowId, "number").m_bkColor, kRowClosedColors.background);
    EXPECT_EQ(Cell(rowId, "is_hold").m_bkColor, RGB(152, 245, 152));
    EXPECT_EQ(Cell(rowId, "total_fee").m_bkColor, RGB(255, 153, 153));
    EXPECT_EQ(Cell(rowId, "order_state").m_bkColor, RGB(251, 160, 195));
    EXPECT_EQ(Cell(rowId, "order_state").m_textColor, RGB(10, 10, 10));
    // An invalid row is the exception: its state cell keeps the row's background instead of the
    // state column's own.
    auto invalid = Record({{"order_state", "invalid"}});
    const int invalidRow = ShowRow(*invalid);
    EXPECT_EQ(Cell(invalidRow, "order_state").m_bkColor, kRowInvalidColors.background);
}

TEST_F(RowColorsTest, ColumnsAddedAndAMovedStateFieldColourTheNextRows)
{
    auto record = Record({{"order_state", "waiting"}, {"number", "N1"}, {"note_count", "4"}});
    // Formats one row with the first set of columns, so that column positions remembered from it
    // would show up as wrong colours in the rows below.
    const int before = ShowRow(*record);
    EXPECT_EQ(Cell(before, "order_state").m_bkColor, RGB(251, 160, 195));

    // Two more columns after rows were coloured: a fixed colour and a counter mark.
    CControlItem department;
    department.name = "department_name";
    CControlItem notes;
    notes.name = "note_count";
    std::vector<int> addedColumns;
    for (CControlItem* item : {&department, &notes}) {
        // Inserting at the current count appends the column. Its item is linked by hand on the
        // next line, because these two were not among the list's items when the page was built.
        addedColumns.push_back(grid->InsertColumn(grid->GetColumnCount(), item->name, 0, 0, 0));
        grid->GetColumn(addedColumns.back())->m_item = item;
    }
    // ShowRow asks for the column count anew, so the added columns get the filler too.
    const int added = ShowRow(*record);
    EXPECT_EQ(Cell(added, "department_name").m_bkColor, RGB(220, 226, 241));
    EXPECT_EQ(ImageOf(Cell(added, "note_count")), 34);

    // Another state field: its column takes the state colour, the old one the row's.
    dialog.m_stateField = "number";
    // The state field is looked at again for this row: the state column's background moves to
    // "number", and "order_state" falls back to the row's colour.
    const int moved = ShowRow(*record);
    EXPECT_EQ(Cell(moved, "number").m_bkColor, RGB(251, 160, 195));
    EXPECT_EQ(Cell(moved, "order_state").m_bkColor, kRowPlainColors.background);
    for (int column : addedColumns)
        grid->GetColumn(column)->m_item = nullptr; // the items go before the grid
}

TEST_F(RowColorsTest, CounterColumnsShowMarks)
{
    // Three outcomes: a count of 3 gives a mark and clears the text, a count of 0 clears the text
    // and gives no mark (image -1), and the approval count gives a mark but keeps its text, the
    // "7" from ShowRow.
    auto record = Record({{"update_count", "3"}, {"add_cnt", "0"}, {"approval_count", "2"}});
    const int rowId = ShowRow(*record);
    EXPECT_EQ(ImageOf(Cell(rowId, "update_count")), 23);
    EXPECT_EQ(ImageOf(Cell(rowId, "add_cnt")), -1);
    EXPECT_EQ(ImageOf(Cell(rowId, "approval_count")), 35);
    EXPECT_EQ(grid->GetItemTextByName(rowId, "update_count").str(), "");
    EXPECT_EQ(grid->GetItemTextByName(rowId, "add_cnt").str(), "");
    EXPECT_EQ(grid->GetItemTextByName(rowId, "approval_count").str(), "7");
}

TEST_F(RowColorsTest, ColouringOffStillMarksCounters)
{
    session.rowColoringOff = true;
    auto record = Record({{"order_state", "closed"}, {"update_count", "1"}});
    const int rowId = grid->InsertItem(-1, "");
    // Read between inserting and formatting, which is why this test does not use ShowRow. The fee
    // cell is compared with it as well, since its fixed colour has to stay away too.
    const COLORREF plain = Cell(rowId, "number").m_bkColor;
    dialog.FormatRow(grid, rowId, record.get());
    EXPECT_EQ(Cell(rowId, "number").m_bkColor, plain);
    EXPECT_EQ(Cell(rowId, "total_fee").m_bkColor, plain);
    EXPECT_EQ(ImageOf(Cell(rowId, "update_count")), 23);
}

TEST_F(RowColorsTest, ReplyRowsGetTheirDisplayFields)
{
    dialog.m_tableName = "RZ_SHIPPING_ORDER";
    // Time-outs count full 24 hours up to this moment, not calendar days. From June 14, 00:00 it
    // is 36 hours, which gives 1; from June 14, 16:00 it is only 20 hours, which gives no field. A
    // served order gets none however late it is.
    const platform::test::PinnedWallClock clock(2026, 6, 15, 12, 0, 0);
    // Goods are sorted by volume divided by weight: 300/100 = 3 is heavy, 500/100 = 5 is bulky and
    // 4 lies between them. A weight of 0 gives no ratio and so no field. The receipt text includes
    // the number of copies only when it is not 0, and a sex code other than 1 or 2 stays as it
    // came.
    const struct {
        std::map<std::string, std::string> in;
        std::map<std::string, std::string> out; // "" means absent
    } cases[] = {
        {{{"receipt_type", "receipt"}, {"number_of_receipt", "2"}},
         {{"receipt_descr", Utf8Text(u8"回单2份")}}},
        {{{"receipt_type", "receipt"}, {"number_of_receipt", "0"}}, {{"receipt_descr", Utf8Text(u8"回单")}}},
        {{{"receipt_type", "unknown"}}, {{"receipt_descr", ""}}},
        {{{"is_invalid", "1"}}, {{"order_state", "invalid"}}},
        {{{"reject_count", "0"}}, {{"reject_count", ""}}},
        {{{"reject_count", "3"}}, {{"reject_count", Utf8Text(u8"拒收")}}},
        {{{"weight", "100"}, {"volume", "300"}}, {{"weight_or_volume", Utf8Text(u8"重货")}}},
        {{{"weight", "100"}, {"volume", "500"}}, {{"weight_or_volume", Utf8Text(u8"泡货")}}},
        {{{"weight", "100"}, {"volume", "400"}}, {{"weight_or_volume", Utf8Text(u8"重泡")}}},
        {{{"weight", "0"}, {"volume", "400"}}, {{"weight_or_volume", "<absent>"}}},
        {{{"expect_arrived_time", "2026-06-14 00:00:00"}}, {{"days_timeout", "1"}}},
        {{{"expect_arrived_time", "2026-06-14 16:00:00"}}, {{"days_timeout", "<absent>"}}},
        {{{"expect_arrived_time", "2026-06-12 04:00:00"}, {"shipping_order_state", "served"}},
         {{"days_timeout", "<absent>"}}},
        {{{"sex", "1"}}, {{"sex", Utf8Text(u8"男")}}},
        {{{"sex", "2"}}, {{"sex", Utf8Text(u8"女")}}},
        {{{"sex", "9"}}, {{"sex", "9"}}},
    };
    for (const auto& c : cases) {
        CAPPParamItem row;
        for (const auto& [name, value] : c.in)
            row.AddChild(name, value);
        // Works on the row in place: it rewrites fields that are there and appends new ones.
        dialog.FormatRecord(&row);
        for (const auto& [name, value] : c.out) {
            // A missing field reads as "<absent>", so an expected "" stands for a field that is
            // there but empty. Only the listed names are compared; other fields of the row go
            // unnoticed here.
            const CAPPParamItem* field = row.FindChild(name);
            EXPECT_EQ(field ? field->value : "<absent>", value) << name << " of " << row.ToJson();
        }
    }
}

// Compares whole rows, as names may repeat and the order of the steps shows in the result. Looking
// up a name finds its first child, and later ones of that name stay untouched.
TEST_F(RowColorsTest, ReplyRowFormattingReadsTheFirstOfRepeatedFieldsAndTheStateItSets)
{
    dialog.m_tableName = "RZ_SHIPPING_ORDER";
    const platform::test::PinnedWallClock clock(2026, 6, 15, 12, 0, 0);
    using Children = std::vector<std::pair<std::string, std::string>>;
    // With "reject_count" as the state field, the invalid flag first writes "invalid" there; read
    // as a count, that is no rejection, so the field ends up empty, even where it came in as "2".
    // With "shipping_order_state" the state is appended before days_timeout, and June 12, 04:00 to
    // June 15, 12:00 is 80 hours, so 3 days. With "is_disabled" the row stays as it was.
    const struct {
        const char* stateField;
        Children in;
        Children out; // every child of the row afterwards, in order
    } cases[] = {
        {"order_state", {{"sex", "1"}, {"sex", "2"}}, {{"sex", Utf8Text(u8"男")}, {"sex", "2"}}},
        {"order_state",
         {{"is_invalid", "0"}, {"is_invalid", "1"}},
         {{"is_invalid", "0"}, {"is_invalid", "1"}}},
        {"order_state",
         {{"weight", "100"}, {"volume", "500"}, {"weight", "0"}},
         {{"weight", "100"}, {"volume", "500"}, {"weight", "0"}, {"weight_or_volume", Utf8Text(u8"泡货")}}},
        // The state field is a field read after the state is set: the set value is what is read.
        {"reject_count", {{"is_invalid", "1"}}, {{"is_invalid", "1"}, {"reject_count", ""}}},
        {"reject_count",
         {{"reject_count", "2"}, {"is_invalid", "1"}},
         {{"reject_count", ""}, {"is_invalid", "1"}}},
        {"shipping_order_state",
         {{"expect_arrived_time", "2026-06-12 04:00:00"}, {"is_invalid", "1"}},
         {{"expect_arrived_time", "2026-06-12 04:00:00"},
          {"is_invalid", "1"},
          {"shipping_order_state", "invalid"},
          {"days_timeout", "3"}}},
        {"is_disabled", {{"is_invalid", "1"}}, {{"is_invalid", "1"}}},
    };
    for (const auto& c : cases) {
        dialog.m_stateField = c.stateField;
        CAPPParamItem row;
        for (const auto& [name, value] : c.in)
            row.AddChild(name, value);
        dialog.FormatRecord(&row);
        // Copied as an ordered list rather than a map, so an extra, missing or moved child fails
        // the comparison.
        Children out;
        for (const auto& child : row.children)
            out.emplace_back(child->name, child->value);
        EXPECT_EQ(out, c.out) << c.stateField << " " << row.ToJson();
    }
}

} // namespace
