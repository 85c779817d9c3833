// The helper the write-off forms share: the over-amount test, the account and payment checks,
// amounts written by us, and the account set remembered per table in the local settings.

#include "Tavo/finance/statements/WriteOffChecks.h"

#include "Tavo/store/EntryPoints.h"
#include "tests/Tavo/store/ProgramStoreScope.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{

TEST(WriteOffChecksTest, AmountWithinOutstandingComparesAgainstTheOpenPart)
{
    struct Case {
        INT64 writeOff;
        INT64 amount;
        INT64 writtenOff;
        BOOL within;
    } cases[] = {
        {0, 100, 100, TRUE}, // zero always passes
        {0, 0, 500, TRUE},
        {50, 100, 50, TRUE}, // exactly the open part
        {51, 100, 50, FALSE},
        {-10, 100, 50, TRUE},             // negatives raise no tip, as specified
        {1, 100, 200, FALSE},             // over-written statements have nothing open
        {1, LLONG_MIN, 1, FALSE},         // a difference past 64 bits below: nothing is open
        {LLONG_MAX, LLONG_MAX, -5, TRUE}, // past 64 bits above: no limit
    };
    for (const Case& c : cases)
        EXPECT_EQ(CWriteOffChecks::IsAmountWithinOutstanding(c.writeOff, c.amount, c.writtenOff), c.within)
            << c.writeOff << " of " << c.amount << " - " << c.writtenOff;
}

TEST(WriteOffChecksTest, AccountSetAndPaymentChecksStopTheWriteOffWithTheirWarning)
{
    struct Case {
        bool journal;
        const char* accountSet;
        const char* payment;
        const char* warning;
    } cases[] = {
        {true, "", "cash", "您还没有选择账号，请选择账号后再核销！"},
        {true, "0", "cash", "您还没有选择账号，请选择账号后再核销！"},
        {true, "abc", "cash", "您还没有选择账号，请选择账号后再核销！"},
        {true, "801", "", ""}, // the account set stands in for the payment type
        {false, "", "", "您还没有选择支付方式，请选择支付方式后再核销！"},
        {false, "", "cash", ""},
        {false, "802", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CWriteOffChecks::CheckAccountAndPayment(c.journal, c.accountSet, c.payment).str(),
                  std::string(c.warning))
            << c.accountSet << "/" << c.payment;
}

TEST(WriteOffChecksTest, AmountsAreRewrittenByUsOrRefused)
{
    struct Case {
        const char* text;
        int decimals;
        bool ok;
        INT64 value;
        const char* written;
    } cases[] = {
        {"100", 2, true, 10000, "100.00"},
        {" 100.5 ", 2, true, 10050, "100.50"},
        {"-5.00", 2, true, -500, "-5.00"},
        {"0.004", 3, true, 4, "0.004"},
        {"12", 0, true, 12, "12"},
        {"0.001", 2, false, 0, ""}, // more places than the precision: never rounded silently
        {"1,000", 2, false, 0, ""},
        {"1e3", 2, false, 0, ""},
        {"", 2, false, 0, ""},
        {".", 2, false, 0, ""},
        {"99999999999999999999", 2, false, 0, ""}, // past 64 bits
        {"abc", 2, false, 0, ""},
    };
    for (const Case& c : cases) {
        INT64 value = 0;
        CString written;
        EXPECT_EQ(CWriteOffChecks::NormaliseAmount(c.text, c.decimals, value, written), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
            EXPECT_EQ(written.str(), c.written) << c.text;
        }
    }
}

TEST(WriteOffChecksTest, TheLastAccountSetIsRememberedPerTable)
{
    ProgramStoreScope store;
    ASSERT_TRUE(store.Open());
    const CString key = CWriteOffChecks::AccountSetKey("RZ_SHIPPING_ORDER_STATEMENT");
    EXPECT_EQ(key.str(), "RZ_SHIPPING_ORDER_STATEMENT_account_set");
    EXPECT_TRUE(CWriteOffChecks::RememberedAccountSet(key).IsEmpty());
    CWriteOffChecks::RememberAccountSet(key, "802");
    CWriteOffChecks::RememberAccountSet(CWriteOffChecks::AccountSetKey("WMS_BILL"), "801");
    EXPECT_EQ(CWriteOffChecks::RememberedAccountSet(key).str(), "802");
    EXPECT_EQ(CWriteOffChecks::RememberedAccountSet("WMS_BILL_account_set").str(), "801");
    // No key, no memory.
    CWriteOffChecks::RememberAccountSet("", "803");
    EXPECT_TRUE(CWriteOffChecks::RememberedAccountSet("").IsEmpty());
    EXPECT_TRUE(GetConfigValue("_account_set").IsEmpty());
}

} // namespace
