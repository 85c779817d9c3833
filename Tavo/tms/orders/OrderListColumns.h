#pragma once
// The runs of columns the order lists show alike: the goods with their 规格 and delivery type,
// the total with what carried the goods, and every fee of the order (the parties' run is every
// list's: ListColumnRuns.h).

#include "Tavo/tms/ListColumnRuns.h"
#include "Tavo/tms/orders/OrderFees.h"

#include <algorithm>
#include <array>

// The goods: what, how packed, how much, and how delivered; 规格 by its column's name.
constexpr std::array<const char*, 8> OrderGoodsColumns(const char* sizeColumn)
{
    return {"goods_name", "package_name", "piece", "weight", "volume", "model", sizeColumn, "delivery_type"};
}
// The goods of a customer order and of a T order.
inline constexpr auto kOrderGoodsRun = OrderGoodsColumns("specification");
inline constexpr auto kTOrderGoodsRun = OrderGoodsColumns("spec");
inline constexpr const auto& kOrderGoodsColumns = kRowsOf<kOrderGoodsRun>;
inline constexpr const auto& kTOrderGoodsColumns = kRowsOf<kTOrderGoodsRun>;
// The total and what carried the goods.
inline constexpr const char* kOrderCarriageColumns[] = {"total_fee", "receipt_type", "vehicle_number",
                                                        "driver_name", "driver_phone"};
// Every fee of the order, in the fee table's order.
inline constexpr auto kOrderFeeRun = [] {
    std::array<const char*, kOrderFees.size()> names{};
    std::ranges::transform(kOrderFees, names.begin(), &OrderFee::name);
    return names;
}();
inline constexpr const auto& kOrderFeeColumns = kRowsOf<kOrderFeeRun>;
