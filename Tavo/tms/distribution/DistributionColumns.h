#pragma once
// The run of columns the distribution lists show alike: the waybill's and its receipt's states,
// the consignee and the goods.

inline constexpr const char* kDistributionStateAndGoods[] = {"shipping_order_state",
                                                             "receipt_state",
                                                             "consignee_name",
                                                             "consignee_contact",
                                                             "consignee_phone",
                                                             "goods_name",
                                                             "package_name",
                                                             "piece",
                                                             "weight",
                                                             "volume"};
// Who delivers and when the goods arrived.
inline constexpr const char* kDistributionCarrier[] = {"vehicle_number", "driver_name",   "driver_phone",
                                                       "carrier_name",   "carrier_phone", "arrived_time"};
// The delivery's remark and fees.
inline constexpr const char* kDistributionDeliveryFees[] = {
    "d_remark",       "d_total_fee",   "d_delivery_fee",     "ts_total_fee", "d_freight",
    "d_forklift_fee", "d_loading_fee", "d_warehouse_in_fee", "d_other_fee",  "d_damaged_fee"};
