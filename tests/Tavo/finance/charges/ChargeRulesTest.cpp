// What the charge list reads from a charge's flags: which rows count as verified, open and
// invalid for its buttons, the colour of a row by the first rule that matches, and the fixed
// backgrounds of the marked columns.

#include "Tavo/finance/charges/ChargeRules.h"

#include "Tavo/schema/registry/RZTable.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{

using ChargeFlags = std::vector<std::pair<const char*, const char*>>;

// The id is set in each case, so "no flags at all" still describes a charge with a key and merely
// lacks the flag fields.
void FillCharge(CRZTable& charge, const ChargeFlags& flags)
{
    charge.SetValue("id", "1");
    for (const auto& [name, value] : flags)
        charge.SetValue(name, value);
}

// Open is not the opposite of verified: a reconciled charge counts as neither, while an invalid
// one still counts as open unless it is verified too. A missing flag reads like "0".
TEST(ChargeRulesTest, EachChargeCountsByItsFlags)
{
    const struct {
        const char* what;
        ChargeFlags charge;
        int verified;
        int open;
        int invalid;
    } cases[] = {
        {"plain", ChargeFlags({{"is_verified", "0"}}), 0, 1, 0},
        {"no flags at all", ChargeFlags({}), 0, 1, 0},
        {"verified", ChargeFlags({{"is_verified", "1"}}), 1, 0, 0},
        {"reconciled", ChargeFlags({{"is_reconciled", "1"}}), 0, 0, 0},
        {"invalid", ChargeFlags({{"is_invalid", "1"}}), 0, 1, 1},
        {"verified and invalid", ChargeFlags({{"is_verified", "1"}, {"is_invalid", "1"}}), 1, 0, 1},
    };
    // Collects all cases in one census, to show that CountCharge adds to what is there. The sums
    // follow from the table: verified 1+1=2, open 1+1+1=3, invalid 1+1=2, total 6.
    ChargeCensus all;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CRZTable charge;
        FillCharge(charge, c.charge);
        // A fresh census for each charge, so its counts are that charge's alone.
        ChargeCensus one;
        CountCharge(one, charge);
        CountCharge(all, charge);
        EXPECT_EQ(one.total, 1);
        EXPECT_EQ(one.verified, c.verified);
        EXPECT_EQ(one.open, c.open);
        EXPECT_EQ(one.invalid, c.invalid);
    }
    EXPECT_EQ(all.total, 6);
    EXPECT_EQ(all.verified, 2);
    EXPECT_EQ(all.open, 3);
    EXPECT_EQ(all.invalid, 2);
}

// The rules are tried in the order invalid, verified, then closed or reconciled. A verified and
// closed charge therefore gets the blue RGB(220, 226, 241), not the grey. A plain charge gets
// background 0, meaning none.
TEST(ChargeRulesTest, ARowTakesTheColoursOfItsFirstMatchingRule)
{
    const struct {
        const char* what;
        ChargeFlags charge;
        COLORREF text;
        COLORREF background;
    } cases[] = {
        {"plain", ChargeFlags({}), RGB(10, 10, 10), 0},
        {"invalid beats verified", ChargeFlags({{"is_invalid", "1"}, {"is_verified", "1"}}),
         RGB(128, 128, 128), RGB(250, 250, 250)},
        {"verified beats closed", ChargeFlags({{"is_verified", "1"}, {"is_closed", "1"}}), RGB(10, 10, 10),
         RGB(220, 226, 241)},
        {"closed", ChargeFlags({{"is_closed", "1"}}), RGB(10, 10, 10), RGB(204, 204, 204)},
        {"reconciled", ChargeFlags({{"is_reconciled", "1"}}), RGB(10, 10, 10), RGB(204, 204, 204)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CRZTable charge;
        FillCharge(charge, c.charge);
        const ChargeRowColors colors = ChargeRowColorsOf(charge);
        EXPECT_EQ(colors.text, c.text);
        EXPECT_EQ(colors.background, c.background);
    }
}

// Similar names must stay apart: stock and safety_stock differ, as do total_fee and v_total_fee.
// Columns without a mark, and an empty name, give 0, which leaves the cell to the colours of its
// row.
TEST(ChargeRulesTest, MarkedColumnsHaveTheirOwnBackgrounds)
{
    const struct {
        const char* column;
        COLORREF background;
    } cases[] = {
        {"order_type", RGB(135, 206, 250)},
        {"stock", RGB(251, 160, 195)},
        {"charge_adjust", RGB(204, 255, 153)},
        {"is_verified", RGB(220, 226, 241)},
        {"profit", RGB(255, 204, 204)},
        {"safety_stock", RGB(255, 255, 170)},
        {"is_cleared", RGB(135, 203, 250)},
        {"is_increase", RGB(228, 162, 162)},
        {"s_rebate", RGB(155, 200, 150)},
        {"total_fee", RGB(255, 153, 153)},
        {"v_total_fee", RGB(152, 245, 152)},
        {"n_freight", RGB(252, 157, 153)},
        {"fee_name", 0},
        {"base_charge", 0},
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChargeCellBackground(c.column), c.background) << c.column;
}

} // namespace
