// Fee and price texts as forms show them, by the session's fee options and the dialog's table.

#include "Tavo/schema/registry/FeeText.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "src/numbers/MoneyText.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"

namespace
{

// Answers the fee options from plain public members, so a test can change them between two calls.
class FeeOptionsEnvironment : public TestEnvironment
{
  public:
    int GetFeeDecimals(bool waybill) const override { return waybill ? waybillDecimals : feeDecimals; }
    bool IsFeeFillZero() const override { return fillZero; }
    int GetPriceDecimals() const override { return priceDecimals; }

    int feeDecimals = 2;
    int waybillDecimals = 2;
    int priceDecimals = 3;
    bool fillZero = false;
};

class FeeTextTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        // The environment is installed by address, so options that a test sets later take effect
        // at its next call.
        InstallDialogEnvironment(&options);
    }
    FeeOptionsEnvironment options;
};

TEST_F(FeeTextTest, FeesAreCutOrPaddedWithFillZeroAndTrimmedWithout)
{
    struct Case {
        bool fillZero;
        int feeDecimals, waybillDecimals;
        const char* table;
        const char* text;
        const char* shown;
    };
    // Only RZ_SHIPPING_ORDER uses the waybill decimals, so 8 becomes 8.00 there and 8.000 on
    // WMS_IN_ORDER. An empty text is padded to .00 with fill-zero, while without it even 0.00
    // shows as nothing.
    const Case cases[] = {
        {true, 2, 2, "", "12", "12.00"},
        {true, 2, 2, "", "12.5", "12.50"},
        {true, 2, 2, "", "12.345", "12.34"}, // cut, not rounded
        {true, 2, 2, "", "", ".00"},
        {false, 2, 2, "", "12.50", "12.5"},
        {false, 2, 2, "", "0.00", ""},
        {false, 2, 2, "", "007", "7"},
        {true, 2, 0, "RZ_SHIPPING_ORDER", "12.50", "12.5"}, // waybills at 0 decimals: trimmed
        {true, 3, 2, "RZ_SHIPPING_ORDER", "8", "8.00"},
        {true, 3, 2, "WMS_IN_ORDER", "8", "8.000"},
    };
    CMyDialog dlg(kTestTemplate, nullptr);
    for (const Case& c : cases) {
        options.fillZero = c.fillZero;
        options.feeDecimals = c.feeDecimals;
        options.waybillDecimals = c.waybillDecimals;
        dlg.m_tableName = c.table;
        EXPECT_EQ(dlg.PadFeeDecimals(c.text), c.shown) << c.text << " on " << c.table;
    }
}

TEST_F(FeeTextTest, PricesFollowThePricePrecision)
{
    struct Case {
        bool fillZero;
        int priceDecimals;
        const char* text;
        const char* shown;
    };
    // A zero price shows as empty even with fill-zero, unlike a fee. At 0 decimals 12.5 is not cut
    // to 12.
    const Case cases[] = {
        {true, 3, "2.5", "2.500"},  {true, 3, "0", ""},      {true, 3, "0.000", ""},
        {false, 0, "12.5", "12.5"}, {false, 0, "0.004", ""}, {true, 0, "12.5", "12.5"},
    };
    for (const Case& c : cases) {
        options.fillZero = c.fillZero;
        options.priceDecimals = c.priceDecimals;
        EXPECT_EQ(PadPriceDecimals(c.text), c.shown) << c.text << " at " << c.priceDecimals;
    }
}

TEST_F(FeeTextTest, FeesParseAtTheDialogsPrecision)
{
    options.feeDecimals = 3;
    options.waybillDecimals = 1;
    CMyDialog dlg(kTestTemplate, nullptr);
    dlg.m_tableName = "WMS_IN_ORDER";
    // The result is an integer in units of the last decimal. Parsing rounds where PadFeeDecimals
    // cuts: 12.3456 at 3 decimals is 12.346, so 12346, and 12.36 at the waybill's 1 decimal is
    // 12.4, so 124.
    EXPECT_EQ(dlg.ParseFee("12.3456"), 12346);
    dlg.m_tableName = "RZ_SHIPPING_ORDER";
    EXPECT_EQ(dlg.ParseFee("12.36"), 124);
}

// The format constant carries the precision, so no session options or dialog are needed. 3.456 is
// cut to 3.45, not rounded.
TEST(FeeTextFunctions, TwoDecimalsAlwaysCutOrPadded)
{
    EXPECT_EQ(MoneyText("3", kTwoDecimalMoney), "3.00");
    EXPECT_EQ(MoneyText("3.456", kTwoDecimalMoney), "3.45");
    EXPECT_EQ(MoneyText("", kTwoDecimalMoney), ".00");
    EXPECT_EQ(MoneyText("7.1", kTwoDecimalMoney), "7.10");
}

} // namespace
