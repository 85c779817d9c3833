/*
 * Holds the field names summed into the receivable total and the full total, as constants shared
 * by all includers. The lists do not overlap: receivable names carry the "r_" prefix, so
 * "r_freight" and "freight" are separate fields.
 */
#pragma once
// The parts of a warehouse order's two fee totals, in the order the totals list them.

inline constexpr const char* kWmsReceivableFeeParts[] = {"r_freight", "r_unloading_fee", "r_other_fee"};

inline constexpr const char* kWmsTotalFeeParts[] = {
    "freight",        "unloading_fee",   "forklift_fee",   "unstuffing_fee", "advanced_fee",
    "out_fee",        "in_fee",          "packing_fee",    "process_fee",    "materials_fee",
    "labeling_fee",   "pickup_fee",      "delivery_fee",   "sorting_fee",    "returned_fee",
    "express_fee",    "transfer_fee",    "manage_fee",     "other_fee",      "coding_fee",
    "enter_door_fee", "palletizing_fee", "precooling_fee", "tear_fee",       "reinforce_fee",
    "daub_fee",       "overtime_pay",    "winding_fee",    "sanitizing_fee", "nucleic_acid_fee",
    "scan_fee",       "wms_f1",          "wms_f2",         "wms_f3",         "wms_f4",
    "wms_f5"};
