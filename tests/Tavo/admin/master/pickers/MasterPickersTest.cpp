// The carrier and supplier pickers against the stand-in: what each mode hands back with and
// without ticked rows, and the supplier picker's exclusion list, whose rows leave the grid
// before their records are freed.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/master/pickers/RZSelectCarrierDlg.h"
#include "Tavo/admin/master/pickers/RZSelectSupplierDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Opens the carrier and supplier pickers on known rows, makes a row current or ticks some,
// confirms, and compares the list m_chosenRecords and the single m_chosenRecord with what is
// expected. The option members (m_multiSelect, m_serviceProvider, m_excluded) are set before Open,
// which creates the window and waits for the rows. Rows are found by name through RowOfName, so
// the tests do not depend on the order in which the grid shows them.
class MasterPickersTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("ui_table_rz_supplier") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    // A template, since the two pickers are different types. It returns false if Create fails or
    // the exact number of rows is not reached in time, so that the caller can ASSERT on it; the
    // grid is tested for null on each pass because it may not be there yet.
    template <class Picker> static bool Open(Picker& picker, CWnd& host, int rows)
    {
        picker.SetDialogSize(800, 520);
        return picker.Create(CRZBaseDlg::kEmptyTemplate, &host) &&
               platform::test::PumpUntil(
                   [&] {
                       return picker.GetMainListControl() &&
                              picker.GetMainListControl()->GetItemCount() == rows;
                   },
                   10000);
    }
    // Returns the row's id, not its position, and 0 when no row has the name. The exclusion test
    // relies on that 0 to show that a supplier is absent.
    static int RowOfName(CMyDialog& picker, const char8_t* name)
    {
        CMyListCtrl* grid = picker.GetMainListControl();
        const std::string wanted = reinterpret_cast<const char*>(name);
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("name") == wanted.c_str())
                return grid->GetRowId(pos);
        return 0;
    }
    static void MakeCurrent(CMyDialog& picker, const char8_t* name)
    {
        CMyListCtrl* grid = picker.GetMainListControl();
        // SetCurSel takes a position, so the id is turned into an index first; a null name clears
        // the current row. The events are then processed so that the picker has seen the change
        // before the test goes on.
        grid->SetCurSel(name != nullptr ? grid->GetRowIndex(RowOfName(picker, name)) : -1);
        platform::test::ProcessEvents();
    }
    static std::vector<std::string> Ids(const CRZTableContainer& records, const char* field = "id")
    {
        std::vector<std::string> ids;
        for (const CRZTable* record : records.Records())
            ids.push_back(record->GetValue(field).str());
        return ids;
    }
};

TEST_F(MasterPickersTest, CarrierPickerTakesTheTickedRowsElseTheCurrentOne)
{
    // The current row is 4101 in each case. Ticking another row in single mode still gives 4101;
    // two ticks in multiple mode give 4102 and 4103 without the current row. m_chosenRecord is
    // filled only in single mode.
    const struct {
        int multiple;
        std::vector<const char8_t*> ticked;
        std::vector<std::string> chosen;
        std::string record;
    } cases[] = {
        {0, {u8"上海佳吉快运"}, {"4101"}, "4101"}, // single: the current row, ticks or not
        {1, {}, {"4101"}, ""},                     // several, none ticked: the current row
        {1, {u8"上海佳吉快运", u8"德邦物流杭州分拨中心"}, {"4102", "4103"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.multiple);
        CRZSelectCarrierDlg picker(&host);
        picker.m_multiSelect = c.multiple;
        ASSERT_TRUE(Open(picker, host, 3));
        MakeCurrent(picker, u8"浙江安吉物流有限公司");
        for (const char8_t* name : c.ticked)
            picker.GetMainListControl()->SetCheck(RowOfName(picker, name), 0, 1);
        // The answer to a modal box is queued beforehand, as the test cannot give one while
        // OnCommandId is running.
        platform::test::PushModalAnswer(IDOK);
        (void)picker.OnCommandId(0, 1911);
        EXPECT_EQ(Ids(picker.m_chosenRecords), c.chosen);
        EXPECT_EQ(picker.m_chosenRecord.GetValue("id").str(), c.record);
        picker.DestroyWindow();
    }
}

TEST_F(MasterPickersTest, ServiceProvidersWithoutTicksReturnNoneWhileTheRecordHoldsTheCurrentRow)
{
    CRZSelectSupplierDlg picker(&host);
    picker.m_serviceProvider = 1;
    ASSERT_TRUE(Open(picker, host, 3));
    EXPECT_EQ(picker.GetCaptionText(), "选择服务商");
    MakeCurrent(picker, u8"金华速达货运代理部");
    // Called directly, so the picker stays open for the second half. Unlike the carrier picker in
    // multiple mode, the current row does not stand in for missing ticks in the list; it appears
    // only in m_chosenRecord.
    picker.CollectSelection();
    EXPECT_TRUE(picker.m_chosenRecords.Records().empty());
    EXPECT_EQ(picker.m_chosenRecord.GetValue("id"), "4202");

    picker.GetMainListControl()->SetCheck(RowOfName(picker, u8"浙江通途运输有限公司"), 0, 1);
    picker.GetMainListControl()->SetCheck(RowOfName(picker, u8"上海申联物流有限公司"), 0, 1);
    (void)picker.OnCommandId(0, 1911);
    EXPECT_EQ(Ids(picker.m_chosenRecords, "supplier_name"),
              (std::vector<std::string>{reinterpret_cast<const char*>(u8"浙江通途运输有限公司"),
                                        reinterpret_cast<const char*>(u8"上海申联物流有限公司")}));
    picker.DestroyWindow();
}

TEST_F(MasterPickersTest, RelatedSuppliersAreLeftOutOfThePicker)
{
    // Three suppliers less the related names that match: the last case names three, one of them
    // not in the grid, so 3 - 2 = 1 is left.
    const struct {
        std::vector<const char8_t*> related;
        int shown;
    } cases[] = {
        {{}, 3},
        {{u8"金华速达货运代理部"}, 2},
        {{u8"金华速达货运代理部", u8"上海申联物流有限公司", u8"杭州不在列表"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // Declared before the picker, which keeps a pointer to it, so it is destroyed after the
        // picker.
        CRZTableContainer related;
        for (const char8_t* name : c.related) {
            auto* record = new CRZTable;
            record->SetValue("supplier_name", reinterpret_cast<const char*>(name));
            related.AddTable(record);
        }
        CRZSelectSupplierDlg picker(&host);
        picker.m_serviceProvider = 1;
        picker.m_excluded = &related;
        ASSERT_TRUE(Open(picker, host, c.shown));
        EXPECT_TRUE(WaitUntilDone());
        // Open returns as soon as the count matches, which could be a passing state, so the count
        // is checked again once the work is done.
        EXPECT_EQ(picker.GetMainListControl()->GetItemCount(), c.shown);
        // The records behind the grid must shrink along with its rows.
        EXPECT_EQ(picker.FindTableContainer(CRZSelectSupplierDlg::kList)->Records().size(),
                  static_cast<size_t>(c.shown));
        for (const char8_t* name : c.related)
            EXPECT_EQ(RowOfName(picker, name), 0);
        // The opener's list is only read.
        EXPECT_EQ(related.Records().size(), c.related.size());
        picker.DestroyWindow();
    }
}

} // namespace
