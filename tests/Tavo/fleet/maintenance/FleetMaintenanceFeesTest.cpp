// The maintenance products: the grid's cell text at 2 decimals without zeros, the editors' fee
// at the fee precision, and the products that do not fit refused.

#include "Tavo/fleet/maintenance/FleetMaintenanceFees.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

TEST(FleetMaintenanceFeesTest, CellProductIsRoundedToCentsWithoutZeros)
{
    struct Case {
        const char* a;
        const char* b;
        bool fits;
        const char* text;
    };
    const Case cases[] = {
        {"1.5", "80", true, "120"},
        {"0.333", "3", true, "0.99"},  // the hours read as 0.33
        {"2", "12.345", true, "24.7"}, // the price reads as 12.35
        {"2", "", true, ""},           // an empty rate: a zero product leaves the cell empty
        {"-1.5", "2", true, "-3"},
        {"99999999999999999999", "1", false, ""},
        {"9000000000", "9000000000", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " x " + c.b);
        std::string text = "unchanged";
        EXPECT_EQ(MaintenanceCellProduct(c.a, c.b, text), c.fits);
        EXPECT_EQ(text, c.fits ? c.text : "unchanged");
    }
}

TEST(FleetMaintenanceFeesTest, FeeProductFollowsTheFeePrecision)
{
    struct Case {
        const char* a;
        const char* b;
        int decimals;
        bool fits;
        INT64 amount;
    };
    const Case cases[] = {
        {"2", "35.5", 2, true, 7100},
        {"0.125", "100", 0, true, 13},   // 0.13 x 100
        {"0.33", "3.33", 3, true, 1099}, // 1.0989 down one digit, half away from zero
        {"0.005", "1", 2, true, 1},      // 0.01 x 1
        {"1", "1", 7, true, 1000},       // the precision is held to 3 decimals at most
        {"9000000000", "9000000000", 2, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " x " + c.b + " @" + std::to_string(c.decimals));
        INT64 amount = -1;
        EXPECT_EQ(MaintenanceFeeProduct(c.a, c.b, c.decimals, amount), c.fits);
        EXPECT_EQ(amount, c.amount);
    }
}

} // namespace
