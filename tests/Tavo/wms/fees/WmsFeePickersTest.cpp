// The pickers of the rate pages on the fake service's samples: the goods-number picker of a
// customer with its pages and its choice, and the customer picker's single and multiple choice.

#include "tests/Tavo/wms/fees/WmsFeeSample.h"

#include "Tavo/wms/fees/WarehouseSelectCustomDlg.h"
#include "Tavo/wms/fees/pickers/WarehouseSelectItemDlg.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Opens each picker in the host, waits for its list to fill, then makes a choice and reads back
// where the picker left it. The goods-number picker takes its customer from fields set before
// Create and leaves the chosen number in m_record when command 1911 is sent. The customer picker
// is asked through CollectSelection, which fills m_result for a multiple choice and m_record for a
// single one.
class WmsFeePickersTest : public WmsFeeTest
{
  protected:
    std::unique_ptr<CWarehouseSelectItemDlg> OpenNumberPicker(const char* customerId)
    {
        auto picker = std::make_unique<CWarehouseSelectItemDlg>(&host);
        picker->SetDialogSize(800, 600);
        // A null id leaves the field unset, which is how the test without a customer opens the
        // picker.
        if (customerId)
            picker->SetFieldValue("customer_id", customerId);
        picker->SetFieldValue("customer_name", "HD");
        EXPECT_TRUE(picker->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return picker->GetMainListControl() && picker->GetMainListControl()->GetItemCount() > 0; },
            10000));
        return picker;
    }
    std::unique_ptr<CWarehouseSelectCustomDlg> OpenCustomerPicker(bool multi)
    {
        auto picker = std::make_unique<CWarehouseSelectCustomDlg>(&host);
        // Set before Create, so the dialog is built already knowing its mode.
        picker->multiSelect = multi ? 1 : 0;
        picker->SetDialogSize(700, 520);
        EXPECT_TRUE(picker->Create(CRZBaseDlg::kEmptyTemplate, &host));
        // Waits for two rows because the multiple-choice test reads rows 0 and 1.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return picker->GetMainListControl() && picker->GetMainListControl()->GetItemCount() >= 2; },
            10000));
        return picker;
    }
    // Keeps the container's order, so comparing the result checks the sequence as well as the
    // members.
    static std::vector<std::string> ChosenIds(const CRZTableContainer& chosen)
    {
        std::vector<std::string> ids;
        for (const CRZTable* record : chosen.Records())
            ids.push_back(record->GetValue("id").str());
        return ids;
    }
};

} // namespace

TEST_F(WmsFeePickersTest, TheNumberPickerAsksForTheCustomersGoodsAndTakesTheCurrentNumber)
{
    auto picker = OpenNumberPicker("3001");
    EXPECT_EQ(SentField("/api/queryWMSGoods", "customer_id"), "3001");
    EXPECT_EQ(SentField("/api/queryWMSGoods", "rz_query_type"), "select");
    CMyListCtrl* grid = picker->GetMainListControl();
    std::vector<std::string> columns;
    // The seq column and columns without a name are skipped, leaving just the data columns in
    // their shown order.
    for (int i = 0; i < grid->GetColumnCount(); ++i)
        if (grid->GetColumnName(i) != "seq" && !grid->GetColumnName(i).IsEmpty())
            columns.push_back(grid->GetColumnName(i).str());
    EXPECT_EQ(columns, (std::vector<std::string>{"number", "name", "spec"}));
    (void)grid->SetCurSel(1);
    const std::string second = grid->GetItemData(grid->GetRowId(1))->GetValue("number").str();
    picker->OnCommandId(0, 1911);
    EXPECT_EQ(picker->m_record.GetValue("number"), second);
}

TEST_F(WmsFeePickersTest, TheNumberPickerWithoutACustomerSendsNoneAndOkWithoutARowKeepsTheNumber)
{
    auto picker = OpenNumberPicker(nullptr);
    EXPECT_EQ(SentField("/api/queryWMSGoods", "customer_id"), "");
    picker->m_record.SetValue("number", "HD-DT150");
    (void)picker->GetMainListControl()->SetCurSel(-1);
    picker->OnCommandId(0, 1911);
    EXPECT_EQ(picker->m_record.GetValue("number"), "HD-DT150");
}

TEST_F(WmsFeePickersTest, TheCustomerPickerReturnsTheCheckedCustomersOrTheCurrentOne)
{
    auto multi = OpenCustomerPicker(true);
    CMyListCtrl* grid = multi->GetMainListControl();
    // The helper's own wait only records a failure and still returns the picker, so this stops the
    // test before missing rows are read.
    ASSERT_GE(grid->GetItemCount(), 2);
    const std::string first = grid->GetItemData(grid->GetRowId(0))->GetValue("id").str();
    const std::string second = grid->GetItemData(grid->GetRowId(1))->GetValue("id").str();
    // None checked: the current row alone.
    (void)grid->SetCurSel(1);
    multi->CollectSelection();
    EXPECT_EQ(ChosenIds(multi->m_result), std::vector<std::string>{second});
    // Checked rows in list order, whatever is current.
    grid->SetCheck(grid->GetRowId(1), 0, 1);
    // Checked in reverse, row 1 and then row 0, yet the result must be first, second. The
    // container must also be refilled on each call: if the ids were appended to the earlier
    // choice, it would hold second, first, second.
    grid->SetCheck(grid->GetRowId(0), 0, 1);
    multi->CollectSelection();
    EXPECT_EQ(ChosenIds(multi->m_result), (std::vector<std::string>{first, second}));
    // Nothing checked and nothing current: nothing.
    grid->UncheckAll();
    (void)grid->SetCurSel(-1);
    multi->CollectSelection();
    EXPECT_TRUE(multi->m_result.Records().empty());
    multi->DestroyWindow();

    auto single = OpenCustomerPicker(false);
    (void)single->GetMainListControl()->SetCurSel(0);
    single->CollectSelection();
    // The id in first was read from the other picker, so this relies on both listing the customers
    // in the same order.
    EXPECT_EQ(single->m_record.GetValue("id"), first);
    EXPECT_TRUE(single->m_result.Records().empty());
}
