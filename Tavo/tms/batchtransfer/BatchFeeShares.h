#pragma once
// How the batch transfer spreads the form's three fee totals over its waybill rows: by bill, or
// in proportion to a basis the row's waybill carries (pieces, weight, volume, its income). Every
// taking part row but the last gets whole currency units, the last taking part row the rest with
// its cents, so that the shares add up to each total exactly.

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

#include <array>
#include <vector>

// The fees shared, in the order of the totals and of each row's shares.
inline constexpr const char* kBatchSharedFees[3] = {"freight", "delivery_fee", "pickup_fee"};

struct BatchShareRow {
    bool present = true; // a grid position without a record takes no part
    CString basis;       // the waybill's value named by the mode; empty takes no part
};

struct BatchShareResult {
    // False when no total is above 0: the row fees keep what they hold.
    bool shared = false;
    // A basis too large to add up: nothing was shared.
    bool overflow = false;
    // Per row, the three share texts ("33", "34.00"); empty for a row that takes no part.
    std::vector<std::array<CString, 3>> shares;
};

// totals at 2 decimals, in kBatchSharedFees order; mode as the form's "shared_type" ("bill" or
// a basis name). "manual" is the caller's: it shares nothing.
[[nodiscard]] BatchShareResult ShareBatchFees(const CString& mode, const std::array<INT64, 3>& totals,
                                              const std::vector<BatchShareRow>& rows);

// An amount at 2 decimals as "12.30" (both decimals always written).
[[nodiscard]] CString BatchAmountText(INT64 amount);
