#pragma once
// The columns of a transport order's loaded waybills, as its info page and the direct note list
// them: the waybill and its loaded quantities, then its fees and parties. The info page puts the
// loading remark between the two.

inline constexpr const char* kTransportGoodsLoadColumns[] = {
    "accept_date",  "number",  "origin_station", "dest_station", "goods_name",
    "package_name", "r_piece", "r_weight",       "r_volume",     "split_type"};

inline constexpr const char* kTransportGoodsFeeColumns[] = {"s_total_fee",
                                                            "total_fee",
                                                            "rebate",
                                                            "real_total_fee",
                                                            "receipt_require",
                                                            "consignor_name",
                                                            "consignee_name",
                                                            "consignee_contact",
                                                            "consignee_phone",
                                                            "consignee_address",
                                                            "consignor_contact",
                                                            "consignor_phone",
                                                            "consignor_address",
                                                            "remark",
                                                            "settlement_type",
                                                            "prepay",
                                                            "owed",
                                                            "receipt_pay",
                                                            "monthly",
                                                            "card",
                                                            "collect",
                                                            "collection_fee"};
