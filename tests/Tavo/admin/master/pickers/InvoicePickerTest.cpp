// 选择发票 against the stand-in: the statement's invoices asked for by order, the current one
// handed back after 确定, and 确定 refused while no invoice is current.

#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/master/pickers/RZSelectInvoiceDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Opens the invoice picker for one order and calls ValidateForm twice, first with no current row
// and then with the second of the two rows, reading the result from the picker's own m_record.
class InvoicePickerTest : public TmsListPageTest
{
};

TEST_F(InvoicePickerTest, TheCurrentInvoiceComesBackAndNoneIsRefused)
{
    CRZSelectInvoiceDlg picker(&host);
    picker.SetDialogSize(600, 500);
    // Set before Create, because the query sent on opening takes the order from this record.
    picker.m_record.SetValue("order_id", "61201");
    ASSERT_TRUE(picker.Create(CRZBaseDlg::kEmptyTemplate, &host));
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return picker.GetMainListControl() && picker.GetMainListControl()->GetItemCount() == 2; },
        10000));
    const auto calls = fake.CallsTo("/api/queryRZInvoice");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NE(calls[0].json.find(R"("order_id":"61201")"), std::string::npos);
    CMyListCtrl* grid = picker.GetMainListControl();
    // Minus one clears the current row, so a row selected on loading cannot satisfy the check.
    grid->SetCurSel(-1);
    platform::test::ProcessEvents();
    EXPECT_FALSE(picker.ValidateForm());
    EXPECT_TRUE(picker.m_record.GetValue("invoice_id").IsEmpty());
    grid->SetCurSel(1);
    platform::test::ProcessEvents();
    EXPECT_TRUE(picker.ValidateForm());
    // Index 1 is the second row, whose invoice is 9702.
    EXPECT_EQ(picker.m_record.GetValue("invoice_id"), CString("9702"));
    for (const int id : {1911, 1905})
        EXPECT_NE(picker.FindItemById(id), nullptr) << id;
    picker.DestroyWindow();
}

} // namespace
