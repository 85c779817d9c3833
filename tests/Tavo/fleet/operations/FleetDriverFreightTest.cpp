// The driver's freight: the exact product of unit price and weight with the decimals of both,
// and the products that do not fit refused.

#include "Tavo/fleet/operations/FleetDriverFreight.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

TEST(FleetDriverFreightTest, ProductKeepsEveryDecimalAndRefusesOverflow)
{
    struct Case {
        const char* price;
        const char* weight;
        int priceDecimals;
        int weightDecimals;
        bool fits;
        const char* freight;
    };
    const Case cases[] = {
        {"12.5", "3.2", 3, 4, true, "40.0000000"},
        {"", "3.2", 3, 4, true, "0.0000000"}, // a missing price counts as 0
        {"7.125", "2", 2, 0, true, "14.26"},  // the price rounds half up at its decimals
        {"-3", "1.5", 0, 1, true, "-4.5"},
        {"0.001", "0.0001", 3, 4, true, "0.0000001"},
        {"99999999999999999999", "1", 3, 4, false, ""}, // the price alone is beyond 64 bits
        {"9000000000", "9000000000", 3, 4, false, ""},  // each fits, the product does not
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.price) + " x " + c.weight);
        std::string freight = "unchanged";
        EXPECT_EQ(DriverFreightText(c.price, c.weight, c.priceDecimals, c.weightDecimals, freight), c.fits);
        EXPECT_EQ(freight, c.fits ? c.freight : "unchanged");
    }
}

} // namespace
