#pragma once
// The columns a drayage goods line begins with wherever it is listed: its run, the consignee, the
// goods with the received amounts, and the line's total.

inline constexpr const char* kDrayageGoodsLineHead[] = {"dispatch_time",
                                                        "number",
                                                        "do_number",
                                                        "department_name",
                                                        "is_reconciled",
                                                        "vehicle_number",
                                                        "driver_name",
                                                        "transport_type",
                                                        "drayage_order_state",
                                                        "consignee_name",
                                                        "consignee_contact",
                                                        "consignee_phone",
                                                        "goods_name",
                                                        "r_piece",
                                                        "package_name",
                                                        "r_weight",
                                                        "r_volume",
                                                        "d_total_fee"};
