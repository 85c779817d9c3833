#pragma once
// The columns of a statement of order expenses: the supplier statement's, which the warehouse
// purchase and sales statements gather from the same expenses and show alike.

inline constexpr const char* kOrderExpenseStatementColumns[] = {
    "po_time",        "number",         "customer_name", "supplier",      "origin_station",
    "dest_station",   "goods_name",     "package_name",  "piece",         "weight",
    "volume",         "r_freight",      "r_agent_fee",   "r_customs_fee", "r_manage_fee",
    "r_ferry_fee",    "r_port_fee",     "r_labor_fee",   "r_storage_fee", "r_lift_fee",
    "r_point_fee",    "r_terminal_fee", "r_lighterage",  "r_check_fee",   "r_sign_fee",
    "r_forklift_fee", "r_delay_fee",    "r_fuel_fee",    "r_bridge_fee",  "r_driver_subsidy",
    "r_hotel_fee",    "r_fixed_fee",    "r_subsidy",     "r_total_fee",   "op",
    "op_name",
};
