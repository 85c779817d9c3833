#pragma once
// Runs of columns the tms lists show alike, for a list to join with its own (JoinColumns): a run is
// written once, so the lists never drift apart where they show the same.

#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/TableData.h"

// The consignee and the consignor.
inline constexpr const char* kPartyColumns[] = {"consignee_name",    "consignee_contact", "consignee_phone",
                                                "consignee_address", "consignor_contact", "consignor_phone",
                                                "consignor_address"};
// A waybill's receipt requirement, its parties with the consignor's unit first, and its remark.
inline constexpr const char* kWaybillReceiptAndConsignor[] = {"receipt_require", "consignor_name"};
inline constexpr const char* kRemarkColumn[] = {"remark"};
inline constexpr auto kWaybillPartyRun =
    JoinColumns(kWaybillReceiptAndConsignor, kPartyColumns, kRemarkColumn);
inline constexpr const auto& kWaybillPartyColumns = kRowsOf<kWaybillPartyRun>;
// The receipt requirement, the parties and the remark.
inline constexpr const char* kReceiptRequireColumn[] = {"receipt_require"};
inline constexpr auto kReceiptPartyRun = JoinColumns(kReceiptRequireColumn, kPartyColumns, kRemarkColumn);
inline constexpr const auto& kReceiptPartyColumns = kRowsOf<kReceiptPartyRun>;
// The goods, how much of them, how they are delivered, and the waybill's total.
inline constexpr const char* kGoodsDeliveryAndTotal[] = {"goods_name", "package_name",  "piece",    "weight",
                                                         "volume",     "delivery_type", "total_fee"};
// How a waybill is paid: its settlement and each of its payments.
inline constexpr const char* kWaybillPaymentColumns[] = {
    "settlement_type", "prepay", "owed", "receipt_pay", "monthly", "card", "collect", "collection_fee"};
