// Which distribution fee columns add up to the delivery fee.

#include "Tavo/framework/orders/DeliveryFeeParts.h"

#include <gtest/gtest.h>

namespace
{

TEST(DeliveryFeeParts, OnlyTheSevenPartsMakeTheDeliveryFee)
{
    for (const char* part : {"r_freight", "r_warehouse_in_fee", "r_forklift_fee", "r_loading_fee",
                             "r_unloading_fee", "r_upstairs_fee", "r_other_fee"})
        EXPECT_TRUE(IsDeliveryFeePart(part)) << part;
    // The name must match a part exactly: a missing r_ prefix, capitals, a trailing space or a
    // longer name such as r_other_fee_remark is refused. Transit and damage fees stay out too, and
    // null answers false.
    for (const char* other : {"r_transit_fee", "r_damaged_fee", "r_delivery_fee", "r_total_fee",
                              "r_other_fee_remark", "freight", "R_FREIGHT", "r_freight ", ""})
        EXPECT_FALSE(IsDeliveryFeePart(other)) << other;
    EXPECT_FALSE(IsDeliveryFeePart(nullptr));
}

} // namespace
