#pragma once
// The money a transport order spreads over its loaded waybills: the part of a waybill's income
// that a partial load carries, and the truck's freight shared as the waybills' cost by the
// order's sharing basis through the program's one fee-sharing helper.

#include "Tavo/framework/orders/FeeShares.h"
#include "platform/base/CString.h"

#include <vector>

class CRZTable;
class CRZTableContainer;

// `s_total_fee` of a loaded record: for a split by "piece", "weight" or "volume" the loaded
// quantity's part of total_fee − rebate − advanced_fee, half up at 2 decimals and written
// without redundant zeros (empty for a zero share or a reference quantity that is not
// positive); for a whole waybill its `total_fee` text unchanged.
[[nodiscard]] CString WaybillIncomeShare(const CRZTable& record, int weightDecimals, int volumeDecimals);

// The freight (at `decimals`) over the records by the basis "total_fee", "bill", "piece",
// "weight" or "volume": whole currency units but on the last record, which takes the rest. A
// single record takes the whole freight.
[[nodiscard]] FeeShareResult ShareFreightOverRecords(INT64 freight, int decimals, const CString& basis,
                                                     const std::vector<const CRZTable*>& records);

// What a transport order's loaded waybills bring together, the removed ones left out: their
// incomes and rebates, and of those the truck delivers, the freight and the fees it collects.
struct LoadedWaybillSums {
    INT64 income = 0;
    INT64 rebates = 0;
    INT64 collected = 0;
    INT64 collectionFees = 0;

    // The order's profit over its freight and costs.
    [[nodiscard]] INT64 ProfitAfter(INT64 freightAndCosts) const
    {
        return income - rebates - freightAndCosts;
    }
};
[[nodiscard]] LoadedWaybillSums SumLoadedWaybills(const CRZTableContainer& records, int decimals);
