#pragma once
// The columns of a transport order's loaded waybills, as its info page and the direct note list
// them: the waybill and its loaded quantities, then its fees and parties. The info page puts the
// loading remark between the two.

#include "Tavo/tms/ListColumnRuns.h"

inline constexpr const char* kTransportGoodsLoadColumns[] = {
    "accept_date",  "number",  "origin_station", "dest_station", "goods_name",
    "package_name", "r_piece", "r_weight",       "r_volume",     "split_type"};

inline constexpr auto kTransportGoodsFeeColumns = JoinColumns(
    {"s_total_fee", "total_fee", "rebate", "real_total_fee"}, kWaybillPartyColumns, kWaybillPaymentColumns);
