/*
 * Looks a column name up in a fixed list by exact, case-sensitive comparison; null is answered
 * first because strcmp must not be given a null pointer.
 */
#include "Tavo/framework/orders/DeliveryFeeParts.h"

#include <cstring>

bool IsDeliveryFeePart(const char* columnName)
{
    static const char* const kParts[] = {"r_freight",     "r_warehouse_in_fee", "r_forklift_fee",
                                         "r_loading_fee", "r_unloading_fee",    "r_upstairs_fee",
                                         "r_other_fee"};
    if (columnName == nullptr)
        return false;
    for (const char* part : kParts)
        if (std::strcmp(part, columnName) == 0)
            return true;
    return false;
}
