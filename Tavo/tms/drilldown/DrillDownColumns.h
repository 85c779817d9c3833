#pragma once
// The runs of columns the statement drill-down lists show alike: a fee beside the part of it that
// is paid (v_), the goods and the consignor's side, so that the lists never drift apart.

#include "Tavo/framework/lists/ListPageDef.h"

// A waybill's number, stations, goods and total.
inline constexpr const char* kDrillDownWaybillHead[] = {
    "number", "accept_date", "origin_station", "dest_station", "goods_name", "package_name", "total_fee"};
inline constexpr const char* kDrillDownSettlement[] = {"settlement_type"};
// Each payment with its paid part.
inline constexpr const char* kDrillDownPaidPayments[] = {
    "prepay", "v_prepay", "receipt_pay", "v_receipt_pay", "collect", "v_collect", "monthly", "v_monthly"};
inline constexpr const char* kDrillDownPaidCard[] = {"card", "v_card"};
// How much was carried, the consignor with the freight, the consignee and the remark.
inline constexpr const char* kDrillDownGoodsAndParties[] = {
    "piece",   "weight",          "volume",         "consignor_name", "consignor_contact",
    "freight", "consignor_phone", "consignee_name", "remark"};
