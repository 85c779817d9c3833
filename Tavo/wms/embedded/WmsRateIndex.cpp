/*
 * Answers rate lookups from two hash indexes, one over the goods rates and one over the
 * customer-wide rates. Find rebuilds both when either holder looks changed, then asks the goods
 * side before the customer side. Each record is filed twice, by fee type and by fee name, and the
 * lookup merges the two lists by position to keep the holder's order. The index stores raw
 * pointers into the holders' rows, so those rows must outlive it or be invalidated.
 */
#include "Tavo/wms/embedded/WmsRateIndex.h"

#include "src/params/ParamItem.h"

namespace
{

constexpr char kKeySeparator = '\x1f';

// The kind letter keeps a fee type from matching an equal fee name: number A1 with type 5 gives
// A1, separator, t5, separator, box type, while the name 5 gives n5.
std::string RateKey(const std::string& number, char kind, const std::string& value,
                    const std::string& boxType)
{
    std::string key;
    key.reserve(number.size() + value.size() + boxType.size() + 4);
    key += number;
    key += kKeySeparator;
    key += kind;
    key += value;
    key += kKeySeparator;
    key += boxType;
    return key;
}

} // namespace

bool WmsRateIndex::Stale(const Side& side, const CAPPParamItem* rows)
{
    // Only the holder's address and row count are compared. An edit that leaves both the same goes
    // unnoticed here and needs Invalidate.
    return side.rows != rows || side.count != (rows ? rows->children.size() : 0);
}

void WmsRateIndex::Build(Side& side, const CAPPParamItem* rows, bool customerWide)
{
    side.byKey.clear();
    side.rows = rows;
    side.count = rows ? rows->children.size() : 0;
    if (!rows)
        return;
    size_t position = 0;
    for (const auto& rate : rows->children) {
        const std::string number = GetParamValue(rate.get(), "number");
        // Customer-wide rates are those without a goods number.
        if (!customerWide || number.empty()) {
            const std::string box = GetParamValue(rate.get(), "box_type");
            side.byKey[RateKey(number, 't', GetParamValue(rate.get(), "f_type"), box)].emplace_back(
                position, rate.get());
            side.byKey[RateKey(number, 'n', GetParamValue(rate.get(), "fee_name"), box)].emplace_back(
                position, rate.get());
        }
        // Skipped rows count too, so a position is the record's true place in the holder.
        ++position;
    }
}

const CAPPParamItem* WmsRateIndex::FindIn(const Side& side, const std::string& number, const CString& feeType,
                                          const CString& feeName, const CString& chargeMethod,
                                          const std::string& boxType)
{
    static const std::vector<Entry> kNone;
    const auto byType = side.byKey.find(RateKey(number, 't', feeType.str(), boxType));
    const auto byName = side.byKey.find(RateKey(number, 'n', feeName.str(), boxType));
    const std::vector<Entry>& a = byType != side.byKey.end() ? byType->second : kNone;
    const std::vector<Entry>& b = byName != side.byKey.end() ? byName->second : kNone;
    // Both lists are in holder order: merge them and take the first that passes the c_type test.
    size_t i = 0;
    size_t j = 0;
    while (i < a.size() || j < b.size()) {
        // The lower position goes first: lists at 0, 4 and 0, 2 are visited as 0, 2, 4.
        const bool takeA = j >= b.size() || (i < a.size() && a[i].first <= b[j].first);
        const Entry& entry = takeA ? a[i] : b[j];
        if (takeA) {
            // A record found by both type and name sits in both lists; stepping both tests and
            // counts it once.
            if (j < b.size() && b[j].first == entry.first)
                ++j;
            ++i;
        } else {
            ++j;
        }
        ++visited;
        if (chargeMethod.IsEmpty() || GetParamValue(entry.second, "c_type") == chargeMethod.str())
            return entry.second;
    }
    return nullptr;
}

const CAPPParamItem* WmsRateIndex::Find(const CAPPParamItem* goodsRates, const CAPPParamItem* customerRates,
                                        const CString& number, const CString& feeType, const CString& feeName,
                                        const CString& chargeMethod, const CString& boxType)
{
    if (!built || Stale(goods, goodsRates) || Stale(customer, customerRates)) {
        Build(goods, goodsRates, false);
        Build(customer, customerRates, true);
        built = true;
        visited = 0;
    }
    const std::string box = boxType.str();
    // An empty number skips the goods side, where it would otherwise match goods rates that have
    // no number.
    if (!number.IsEmpty()) {
        if (const CAPPParamItem* rate = FindIn(goods, number.str(), feeType, feeName, chargeMethod, box))
            return rate;
    }
    return FindIn(customer, std::string(), feeType, feeName, chargeMethod, box);
}
