#pragma once
// The fees of one reply row of the storage fee statements charged by location (and by packing):
// the rented locations' fee, the fee of the locations used beyond them, and their sum, worked
// out from the row's location counts and price before the row is shown.

class CAPPParamItem;

// Writes "rent_fee" (only when the server sent none or 0), "out_locations", "out_fee" and
// "sum_fee", each added when absent. A row whose numbers do not fit shows those fields empty.
void ApplyLocationFeeRow(CAPPParamItem& row);
