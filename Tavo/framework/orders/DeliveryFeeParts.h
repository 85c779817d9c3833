#pragma once
// The fee columns that make up a distribution delivery fee.

// True for r_freight, r_warehouse_in_fee, r_forklift_fee, r_loading_fee, r_unloading_fee,
// r_upstairs_fee and r_other_fee.
[[nodiscard]] bool IsDeliveryFeePart(const char* columnName);
