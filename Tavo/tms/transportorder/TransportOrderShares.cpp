/*
 * Works on money as scaled integers parsed from the records' text, so that sums are exact and
 * rounding happens only where a share is divided out. The records are read and never changed. The
 * income total reads s_total_fee, the column whose value WaybillIncomeShare works out, so that
 * column has to be filled before the totals are taken.
 */
#include "Tavo/tms/transportorder/TransportOrderShares.h"

#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/tms/dispatch/TransportFeeShare.h"
#include "src/numbers/FixedPoint.h"

#include <cstdlib>

namespace
{

constexpr int kShareDecimals = 2;

// net × part ÷ whole, half away from zero, exact in 128 bits.
INT64 PartOf(INT64 net, INT64 part, INT64 whole)
{
    const __int128 product = static_cast<__int128>(net) * part;
    const __int128 twice = product * 2;
    // Integer division cuts towards zero, so half the divisor is added with the product's sign
    // first. For net 1001, part 1 and whole 2: (2002 + 2) / 4 = 501; for net -1001 it gives -501.
    // This relies on whole being positive.
    const __int128 rounded = (twice + (twice >= 0 ? whole : -whole)) / (2 * static_cast<__int128>(whole));
    return static_cast<INT64>(rounded);
}

} // namespace

CString WaybillIncomeShare(const CRZTable& record, int weightDecimals, int volumeDecimals)
{
    const CString split = record.GetValue("split_type");
    // Any other split_type, an empty one included, counts as a whole waybill, and neither rebate
    // nor advance is deducted.
    if (split != "piece" && split != "weight" && split != "volume")
        return record.GetValue("total_fee");
    const INT64 net = ParseFixedPoint(record.GetValue("total_fee").str(), kShareDecimals) -
                      ParseFixedPoint(record.GetValue("rebate").str(), kShareDecimals) -
                      ParseFixedPoint(record.GetValue("advanced_fee").str(), kShareDecimals);
    INT64 part = 0;
    INT64 whole = 0;
    if (split == "piece") {
        whole = std::strtoll(record.GetValue("s_piece").str().c_str(), nullptr, 10);
        part = std::strtoll(record.GetValue("piece").str().c_str(), nullptr, 10);
    } else {
        // Loaded and reference quantity are parsed at the same decimals, so the scale cancels out:
        // 1.5 of 6 at 3 decimals is 1500 / 6000, a quarter.
        const int decimals = split == "weight" ? weightDecimals : volumeDecimals;
        const char* reference = split == "weight" ? "s_weight" : "s_volume";
        const char* loaded = split == "weight" ? "weight" : "volume";
        whole = ParseFixedPoint(record.GetValue(reference).str(), decimals);
        part = ParseFixedPoint(record.GetValue(loaded).str(), decimals);
    }
    // Has to come before PartOf, which divides by whole.
    if (whole <= 0)
        return CString();
    const INT64 share = PartOf(net, part, whole);
    return share == 0 ? CString() : CString(FixedToString(share, kShareDecimals).c_str());
}

FeeShareResult ShareFreightOverRecords(INT64 freight, int decimals, const CString& basis,
                                       const std::vector<const CRZTable*>& records)
{
    // A single record is not measured by the basis at all, so it takes the freight even when its
    // own quantity there is zero.
    if (records.size() == 1) {
        FeeShareResult whole;
        whole.outcome = FeeShareOutcome::Shared;
        whole.shares.emplace_back(freight);
        whole.lastIndex = 0;
        return whole;
    }
    return ShareFeeOverLines(freight, decimals, MeasureFeeShareLines(basis, records, false));
}

LoadedWaybillSums SumLoadedWaybills(const CRZTableContainer& records, int decimals)
{
    // All four totals share the caller's decimals, so ProfitAfter needs its freight and costs at
    // that scale too: at 2 decimals, 120.00 is 12000.
    LoadedWaybillSums sums;
    for (const CRZTable* record : records.Records()) {
        if (record->GetValue("is_deleted") == "1")
            continue;
        sums.income += ParseFixedPoint(record->GetValue("s_total_fee").str(), decimals);
        sums.rebates += ParseFixedPoint(record->GetValue("rebate").str(), decimals);
        if (record->GetValue("is_truck_delivery") == "1") {
            sums.collected += ParseFixedPoint(record->GetValue("collect").str(), decimals);
            sums.collectionFees += ParseFixedPoint(record->GetValue("collection_fee").str(), decimals);
        }
    }
    return sums;
}
