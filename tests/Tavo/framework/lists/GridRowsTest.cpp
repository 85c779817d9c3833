// Rows filled from records keep the grid's own row numbers under 序号 unless a record brings a
// number of its own.

#include "Tavo/controls/grid/GridRowAppender.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/GridRows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/Tavo/schema/registry/ControlItemFakeServices.h"

#include "platform/TestSeams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace platform::test;

// Fills a two-column grid from pairs of records and compares the numbers drawn in its first
// column. Both ways of filling go through the same cases: in bulk with an appender, and row by row
// with ShowRecordInRow. A number set under "seq" in the record must be drawn in place of the
// grid's own. The column names given in SetUp must match the field names that Fill writes, since
// that is how a record's values find their cells.
class GridRowsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        EnsureApplication();
        itemWindows.Install();
        ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 500, 300), nullptr, 0));
        services.ownerWindow = &host;
        list.type = "list";
        list.name = "orders";
        list.id = 3000;
        list.owner = FakeOwner();
        // The sequence column as list layouts make it, then one field column.
        list.AddColumn("seq", "序号", "string", 40, 0);
        list.AddColumn("number", "单号", "string", 120, 0);
        item_windows::CreateControls(list, &host, 0);
        ASSERT_NE(list.window, nullptr);
    }
    void TearDown() override
    {
        item_windows::DestroyControls(list);
        host.DestroyWindow();
        ProcessEvents();
    }
    CMyListCtrl& Grid() { return *static_cast<CMyListCtrl*>(list.window); }
    // With a null seq the field is not set at all, which differs from setting it to an empty text.
    static void Fill(CRZTable& record, const char* number, const char* seq)
    {
        record.SetValue("number", number);
        if (seq != nullptr)
            record.SetValue("seq", seq);
    }
    // The first column of each row as it is drawn.
    std::vector<std::string> DrawnNumbers()
    {
        std::vector<std::string> shown;
        // Goes by drawn position and looks up the row id for it, since FindRow takes an id.
        for (int pos = 0; pos < Grid().GetItemCount(); ++pos)
            shown.push_back(Grid().FindRow(Grid().GetRowId(pos))->Cell(0)->Text().str());
        return shown;
    }

    ItemWindowsScope itemWindows; // put back last, after every window is gone
    CWnd host;
    CFakeItemWindowServices services;
    CControlItem list;
};

// The shown texts are listed from the top row down. Null numbers expect "1" and "2" from the grid;
// "7" and "8" in the records must appear unchanged.
struct Case {
    const char* name;
    const char* firstSeq;
    const char* secondSeq;
    std::vector<std::string> shown;
};
const Case kCases[] = {
    {"records without a number", nullptr, nullptr, {"1", "2"}},
    {"records with their own", "7", "8", {"7", "8"}},
};

TEST_F(GridRowsTest, ABulkFillKeepsTheGridsNumbersUnlessARecordBringsItsOwn)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The cases share one grid, so it is emptied first; left-over rows would add to the drawn
        // numbers and shift the count.
        Grid().DeleteAllItems();
        CRZTable records[2];
        Fill(records[0], "YD001", c.firstSeq);
        Fill(records[1], "YD002", c.secondSeq);
        CGridRowAppender rows(Grid());
        CRecordColumns columns(Grid());
        for (const CRZTable& record : records) {
            // A row is added with an empty first text before the record is shown, so a number
            // drawn there comes from the grid or from the record.
            rows.AddRow("");
            columns.Show(rows, record);
        }
        EXPECT_EQ(DrawnNumbers(), c.shown);
    }
}

TEST_F(GridRowsTest, ARowShownFromARecordKeepsTheGridsNumberUnlessTheRecordBringsItsOwn)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Grid().DeleteAllItems();
        CRZTable records[2];
        Fill(records[0], "YD001", c.firstSeq);
        Fill(records[1], "YD002", c.secondSeq);
        for (const CRZTable& record : records)
            ShowRecordInRow(Grid(), Grid().InsertItem(-1, ""), record);
        EXPECT_EQ(DrawnNumbers(), c.shown);
    }
}

} // namespace
