#pragma once
// The runs of columns the order lists show alike: the goods with their spec and delivery type,
// the total with what carried the goods, the parties, and every fee of the order. A list joins
// its own columns with these, so the lists never drift apart where they show the same.

#include "Tavo/tms/orders/OrderFees.h"

#include <algorithm>
#include <array>
#include <cstddef>

// The goods: what, how packed, how much, and how delivered; the spec by its column's name.
constexpr std::array<const char*, 8> OrderGoodsColumns(const char* spec)
{
    return {"goods_name", "package_name", "piece", "weight", "volume", "model", spec, "delivery_type"};
}
// The goods of a customer order and of a T order.
inline constexpr std::array<const char*, 8> kOrderGoodsColumns = OrderGoodsColumns("specification");
inline constexpr std::array<const char*, 8> kTOrderGoodsColumns = OrderGoodsColumns("spec");
// The total and what carried the goods.
inline constexpr std::array<const char*, 5> kOrderCarriageColumns = {
    "total_fee", "receipt_type", "vehicle_number", "driver_name", "driver_phone"};
// The consignee and the consignor.
inline constexpr std::array<const char*, 7> kOrderPartyColumns = {
    "consignee_name",    "consignee_contact", "consignee_phone",  "consignee_address",
    "consignor_contact", "consignor_phone",   "consignor_address"};
// Every fee of the order, in the fee table's order.
inline constexpr std::array<const char*, kOrderFees.size()> kOrderFeeColumns = [] {
    std::array<const char*, kOrderFees.size()> names{};
    std::ranges::transform(kOrderFees, names.begin(), &OrderFee::name);
    return names;
}();

// The runs one after the other as one list of columns.
template <std::size_t... kLengths>
constexpr std::array<const char*, (kLengths + ...)>
JoinColumnNames(const std::array<const char*, kLengths>&... runs)
{
    std::array<const char*, (kLengths + ...)> joined{};
    auto at = joined.begin();
    ((at = std::ranges::copy(runs, at).out), ...);
    return joined;
}
