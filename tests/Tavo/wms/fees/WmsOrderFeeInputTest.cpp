// The batch fee entry of a warehouse order on the fake service: the fee links of the order's
// type, the row arithmetic by the session's precisions, the one insert of the filled rows with
// their iseq, the payable mode's supplier, and "ok" with the close after a saved batch.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/fees/WmsFeeSample.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

namespace
{

// One line of the table: the session's number settings, the three typed cells and the two expected
// cells. Results are compared as text, so 4.5 and 4.50 count as different.
struct FeeRowCase {
    int priceDecimals;
    int feeDecimals;
    bool fillZero;
    const char* rate;
    const char* qty;
    const char* surcharge;
    const char* baseCharge;
    const char* totalFee;
};

class WmsFeeRowTest : public WmsFeeTest, public ::testing::WithParamInterface<FeeRowCase>
{
};

// Types into the cell and lets the dialog react, as committing an in-place edit does.
void TypeFee(CMyListCtrl& grid, int rowId, const char* column, const char* text)
{
    (void)grid.SetItemTextByName(rowId, column, text, 1);
    // The dialog may react later than the cell changes. Waiting here lets the next typed cell
    // start from finished sums and makes a following read reliable.
    EXPECT_TRUE(WaitUntilDone());
}

} // namespace

TEST_P(WmsFeeRowTest, RateAndQuantityPriceTheBaseAndTheTotalKeepsTheFeePrecision)
{
    const FeeRowCase& c = GetParam();
    // The precisions are set before the entry opens, so they are in force for its first
    // calculation.
    fees.priceDecimals = c.priceDecimals;
    fees.feeDecimals = c.feeDecimals;
    fees.fillZero = c.fillZero;
    auto entry = OpenFeeEntry("71001", "in", false, 4);
    ASSERT_TRUE(entry);
    CMyListCtrl& grid = *entry->GetMainListControl();
    const int row = FeeRow(grid, "in_fee");
    // FeeRow gives 0 when no row has that fee code; going on would type into no row at all.
    ASSERT_NE(row, 0);
    // The surcharge is typed first, so the total has to pick it up again when the quantity
    // completes the product: 1.5 x 3 gives 4.5, and with the earlier 0.2 the total is 4.70.
    TypeFee(grid, row, "surcharge", c.surcharge);
    TypeFee(grid, row, "rate", c.rate);
    TypeFee(grid, row, "qty", c.qty);
    EXPECT_EQ(grid.GetItemTextByName(row, "base_charge"), c.baseCharge) << c.rate << " x " << c.qty;
    EXPECT_EQ(grid.GetItemTextByName(row, "total_fee"), c.totalFee) << c.rate << " x " << c.qty;
}

// The first two cases differ in fillZero alone: it pads the base from 4.5 to 4.50, while the total
// reads 4.70 either way. The negative case keeps its sign through both cells, -1.25 x 2 giving
// -2.5 and -2.50.
INSTANTIATE_TEST_SUITE_P(
    Precisions, WmsFeeRowTest,
    ::testing::Values(FeeRowCase{3, 2, false, "1.5", "3", "0.2", "4.5", "4.70"},
                      FeeRowCase{3, 2, true, "1.5", "3", "0.2", "4.50", "4.70"},
                      // 7.5 rounds half away from zero at no decimals; the total still shows two.
                      FeeRowCase{3, 0, false, "2.5", "3", "", "8", "8.00"},
                      FeeRowCase{2, 2, false, "-1.25", "2", "", "-2.5", "-2.50"},
                      // At three fee decimals the third one stays in the total.
                      FeeRowCase{3, 3, false, "1.234", "1.5", "0.001", "1.851", "1.852"},
                      // The rate is read at the price precision, half up: 0.0125 -> 0.013.
                      FeeRowCase{3, 2, false, "0.0125", "100", "", "1.3", "1.30"}));

TEST_F(WmsFeeTest, SurchargeAloneChangesTheTotalButNotTheBase)
{
    auto entry = OpenFeeEntry("71001", "in", false, 4);
    ASSERT_TRUE(entry);
    CMyListCtrl& grid = *entry->GetMainListControl();
    const int row = FeeRow(grid, "label_fee");
    TypeFee(grid, row, "surcharge", "3.5");
    // Without rate and quantity the base stays empty and does not become 0, yet the total is still
    // formed from the surcharge.
    EXPECT_EQ(grid.GetItemTextByName(row, "base_charge"), "");
    EXPECT_EQ(grid.GetItemTextByName(row, "total_fee"), "3.50");
}

TEST_F(WmsFeeTest, AProductBeyondTheRangeIsReportedAndWritesNothing)
{
    auto entry = OpenFeeEntry("71001", "in", false, 4);
    ASSERT_TRUE(entry);
    CMyListCtrl& grid = *entry->GetMainListControl();
    const int row = FeeRow(grid, "in_fee");
    TypeFee(grid, row, "rate", "9000000000");
    // Set up after the rate and before the quantity, because the rate alone is accepted. The
    // product, 81 followed by 18 zeros, is what goes out of range, being more than a signed 64-bit
    // integer can hold.
    CatchWarning();
    TypeFee(grid, row, "qty", "9000000000");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "计费金额超出范围");
    // The base keeps its earlier empty text, so no wrapped or cut-off number reaches the grid.
    EXPECT_EQ(grid.GetItemTextByName(row, "base_charge"), "");
}

TEST_F(WmsFeeTest, EachOrderTypeListsItsOwnFeeLinks)
{
    // The order id stays the same in all three cases, so the differing order_name and number of
    // links come from the type passed in.
    const struct {
        const char* type;
        const char* orderName;
        int links;
    } cases[] = {{"in", "WMS_ORDER_IN", 4}, {"out", "WMS_ORDER_OUT", 2}, {"sort", "WMS_SORTING", 2}};
    for (const auto& c : cases) {
        auto entry = OpenFeeEntry("71001", c.type, false, c.links);
        ASSERT_TRUE(entry) << c.type;
        EXPECT_EQ(SentField("/api/queryOrderRFee", "order_name"), c.orderName);
        EXPECT_EQ(SentField("/api/queryOrderRFee", "fee_type"), "3");
        entry->DestroyWindow();
    }
}

TEST_F(WmsFeeTest, SaveSendsTheFilledRowsNumberedAndClosesOnOk)
{
    auto entry = OpenFeeEntry("71001", "in", false, 4);
    ASSERT_TRUE(entry);
    CMyListCtrl& grid = *entry->GetMainListControl();
    // in_fee priced, unloading_fee left empty, forklift_fee zero, label_fee negative and noted.
    TypeFee(grid, FeeRow(grid, "in_fee"), "rate", "1.5");
    TypeFee(grid, FeeRow(grid, "in_fee"), "qty", "20");
    TypeFee(grid, FeeRow(grid, "forklift_fee"), "surcharge", "0");
    TypeFee(grid, FeeRow(grid, "label_fee"), "surcharge", "-2");
    TypeFee(grid, FeeRow(grid, "label_fee"), "remark", "退回标签");
    // Date and payment type are read back from the form and not written into the expectation, so
    // the test does not depend on the day it runs.
    const std::string date = entry->FindFormItem("billing_date")->GetValue().str();
    EXPECT_EQ(date.size(), 10u) << date;
    const std::string pay = entry->FindFormItem("payment_type")->GetValue().str();
    entry->SaveForm(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/insertCharge"));
    // The whole field list is compared, with empty cells sent as empty fields. A row goes out when
    // its total is not zero: in_fee gives 1.5 x 20 = 30.00, the zero forklift_fee is skipped and
    // the negative label_fee is kept. iseq counts the rows sent and not the grid rows, so
    // label_fee, the last row filled, gets 2.
    EXPECT_EQ(
        ItemsSentTo("/api/insertCharge"),
        (SentItems{{"billing_date=" + date, "transaction_id=71001", "transaction_type=wms_order",
                    "fee_code=in_fee", "total_fee=30.00", "amount=30.00", "rate=1.5", "qty=20",
                    "base_charge=30", "surcharge=", "cash=", "payment_type=" + pay, "remark=", "iseq=1"},
                   {"billing_date=" + date, "transaction_id=71001", "transaction_type=wms_order",
                    "fee_code=label_fee", "total_fee=-2.00", "amount=-2.00",
                    "rate=", "qty=", "base_charge=", "surcharge=-2", "cash=", "payment_type=" + pay,
                    "remark=" + platform::GbkToUtf8String("退回标签"), "iseq=2"}}));
    // The record outlives the window, as the test still owns the dialog object, so "ok" can be
    // read while or after the entry closes.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return entry->m_record.GetValue("ok") == "1"; }, 5000));
    EXPECT_TRUE(
        platform::test::PumpUntil([&] { return !entry->GetSafeHwnd() || !entry->IsWindowVisible(); }, 5000));
}

TEST_F(WmsFeeTest, NothingFilledSendsNothing)
{
    auto entry = OpenFeeEntry("71001", "in", false, 4);
    ASSERT_TRUE(entry);
    entry->SaveForm(0, 1901);
    // Pending work is finished before looking for calls, so a late insert would be caught. The
    // batch without rows also leaves "ok" unset.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/insertCharge").empty());
    EXPECT_NE(entry->m_record.GetValue("ok"), "1");
}

TEST_F(WmsFeeTest, PayableEntryNeedsASupplierAndSendsTheTypedAmount)
{
    auto entry = OpenFeeEntry("71001", "in", true, 4);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->GetCaptionText(), "应付费用录入");
    CMyListCtrl& grid = *entry->GetMainListControl();
    EXPECT_EQ(grid.FindColumnByName("base_charge"), nullptr);
    const int row = FeeRow(grid, "unloading_fee");
    TypeFee(grid, row, "rate", "0.05");
    TypeFee(grid, row, "qty", "150");
    // In this mode the amount is typed. It goes out as typed in both total_fee and amount, 7.5
    // without padding, unlike the charge side where 30 is sent as 30.00.
    TypeFee(grid, row, "amount", "7.5");
    // Without a supplier nothing goes out.
    CatchWarning();
    entry->SaveForm(0, 1901);
    ASSERT_EQ(warnings, std::vector<std::string>{"供应商不能为空!"});
    EXPECT_TRUE(fake.CallsTo("/api/v2/insertExpense").empty());
    ASSERT_TRUE(fake.CallsTo("/api/queryRZSupplier").size() >= 1);
    // The value set is the supplier's code, and the same code is what is sent under supplier_name.
    entry->FindFormItem("supplier_name")->SetValue("4201");
    entry->SaveForm(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/v2/insertExpense"));
    const SentItems sent = ItemsSentTo("/api/v2/insertExpense");
    ASSERT_EQ(sent.size(), 1u);
    const std::vector<std::string> expected = {
        "fee_code=unloading_fee", "total_fee=7.5", "amount=7.5", "rate=0.05", "qty=150",
        "supplier_name=4201",     "iseq=1"};
    // Looks for chosen fields in any position, so further fields in the row do not disturb this
    // test.
    for (const std::string& field : expected)
        EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), field), sent[0].end()) << field;
    ASSERT_TRUE(platform::test::PumpUntil([&] { return entry->m_record.GetValue("ok") == "1"; }, 5000));
}

TEST_F(WmsFeeTest, AFailedSaveKeepsTheDialogOpenWithItsRows)
{
    // The request still reaches the service, as AwaitPost confirms below; it is the answer that
    // cannot be used.
    fake.FailPath("/api/insertCharge", FakeFault::Malformed, 1);
    auto entry = OpenFeeEntry("71001", "in", false, 4);
    ASSERT_TRUE(entry);
    CMyListCtrl& grid = *entry->GetMainListControl();
    TypeFee(grid, FeeRow(grid, "in_fee"), "surcharge", "5");
    // Arranged before the save, so that a warning about the failed answer is taken up and does not
    // hold the test.
    CatchWarning();
    entry->SaveForm(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/insertCharge"));
    (void)platform::test::PumpUntil([&] { return !warnings.empty(); }, 3000);
    // The result of the wait above is dropped on purpose: a warning is given time but not
    // demanded. What counts is that "ok" stays unset, the window lives and the typed 5 still shows
    // as 5.00.
    EXPECT_NE(entry->m_record.GetValue("ok"), "1");
    EXPECT_NE(entry->GetSafeHwnd(), nullptr);
    EXPECT_EQ(grid.GetItemTextByName(FeeRow(grid, "in_fee"), "total_fee"), "5.00");
}
