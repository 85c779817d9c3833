#pragma once
// The fees a customer order bills: one list for the order editor's total and the income editor's,
// so the two never disagree about what an order's 费用合计 sums.

#include <array>

struct OrderFee {
    const char* name;
    const char* caption;
};

// The 28 fees in the order of the fee table; "warehouse_in_fee" has no field on the order form,
// its share comes from the record. The goods value "cargo_value" is no fee and is not here.
inline constexpr std::array<OrderFee, 28> kOrderFees = {{
    {"freight", "运费"},
    {"pickup_fee", "提货费"},
    {"delivery_fee", "送货费"},
    {"loading_fee", "装卸费"},
    {"package_fee", "包装费"},
    {"upstairs_fee", "上楼费"},
    {"warehouse_in_fee", "进仓费"},
    {"agent_fee", "代理费"},
    {"customs_fee", "报关费"},
    {"manage_fee", "船厂管理费"},
    {"ferry_fee", "渡船费"},
    {"port_fee", "进港费"},
    {"labor_fee", "力资费"},
    {"storage_fee", "仓储费"},
    {"lift_fee", "吊装费"},
    {"point_fee", "点费"},
    {"terminal_fee", "码头费"},
    {"lighterage", "驳运费"},
    {"check_fee", "查验费"},
    {"sign_fee", "签单费"},
    {"forklift_fee", "叉车费"},
    {"delay_fee", "延误费"},
    {"fuel_fee", "燃料费"},
    {"bridge_fee", "桥渡费"},
    {"driver_subsidy", "司机补贴"},
    {"hotel_fee", "住宿费"},
    {"fixed_fee", "固定费用"},
    {"subsidy", "补贴费"},
}};
