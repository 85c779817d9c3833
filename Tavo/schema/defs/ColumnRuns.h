#pragma once
// Runs of columns (and of layout steps) that several tables hold, written once and joined
// into each of them (JoinColumns, JoinSteps). A table whose rows differ from a run in any
// field writes its own; only a numeric column's length and numeric flag may differ, as every
// table gives numeric columns length 12 and the flag when it takes them in.

#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// clang-format off
// Who made a record: the name a list shows and the login sent with it, under one caption.
inline constexpr ColumnSpec kMadeByColumns[] = {
    {"op_name", "制单人", "string", 16, 80},
    {"op", "制单人", "string", 16, 80},
};

// The same and when the record was made.
inline constexpr auto kMadeByAndWhenJoined = JoinColumns(kMadeByColumns, {
    {"created_time", "创建时间", "datetime", 0, 140},
});
inline constexpr const auto& kMadeByAndWhenColumns = kRowsOf<kMadeByAndWhenJoined>;

// Who settled a record, when and why.
inline constexpr ColumnSpec kSettledByColumns[] = {
    {"closed_name", "结清人", "string", 16, 60},
    {"closed_date", "结清日期", "date", 0, 100},
    {"closed_remark", "结清备注", "string", 128, 100},
};

// Whether a record is settled, and by whom, when and why.
inline constexpr auto kSettledJoined = JoinColumns({
    {"is_closed", "结清", "bool", 0, 60},
}, kSettledByColumns);
inline constexpr const auto& kSettledColumns = kRowsOf<kSettledJoined>;

// The same for the taxes of a statement.
inline constexpr ColumnSpec kTaxesSettledColumns[] = {
    {"is_taxes_closed", "税款结清", "bool", 0, 80},
    {"taxes_closed_name", "税款结清人", "string", 16, 80},
    {"taxes_closed_date", "税款结清日期", "date", 0, 100},
    {"taxes_closed_remark", "税款结清备注", "string", 128, 100},
};

// Whether an order is checked, by whom and when.
inline constexpr ColumnSpec kVerifiedColumns[] = {
    {"is_verified", "审核", "bool", 0, 40},
    {"verifier", "审核人", "string", 16, 60},
    {"verified_date", "审核日期", "datetime", 0, 140},
};

// The first and the last day a statement covers.
inline constexpr ColumnSpec kStatementPeriodColumns[] = {
    {"statement_start_date", "起始日期", "date", 0, 120},
    {"statement_date", "终止日期", "date", 0, 120},
};

// The bank account a statement is paid to.
inline constexpr ColumnSpec kBankAccountColumns[] = {
    {"bk_name", "开户行", "string", 32, 120},
    {"bk_number", "银行卡号", "string", 32, 120},
    {"bk_account", "银行账户", "string", 32, 120},
};

// The freight by how it is paid: on sending, with the receipt, monthly, on delivery.
inline constexpr ColumnSpec kPaymentKindColumns[] = {
    {"prepay", "现付", "money", 0, 80},
    {"receipt_pay", "回付", "money", 0, 80},
    {"monthly", "月结", "money", 0, 80},
    {"collect", "到付", "money", 0, 80},
};

// Who receives the goods and where.
inline constexpr ColumnSpec kConsigneeColumns[] = {
    {"consignee_name", "收货单位", "string", 64, 120},
    {"consignee_phone", "收货人电话", "string", 32, 120},
    {"consignee_contact", "收货联系人", "string", 32, 80},
    {"consignee_address", "收货地址", "string", 128, 120},
};

// A record's keys: its own, its company's and its department's, which no list shows.
inline constexpr ColumnSpec kRecordIdColumns[] = {
    {"id", "", "id"},
    {"company_id", "", "id"},
    {"department_id", "", "id"},
};

// The truck and its driver, taken from the vehicle and driver books.
inline constexpr ColumnSpec kVehicleDriverColumns[] = {
    {"vehicle_number", "车牌号码", "string", 16, 80, kFmtUpperCase, nullptr, 0, 0, nullptr, nullptr, "vehicle_number"},
    {"vehicle_type", "车辆类型", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "vehicle_type", "name", "VEHICLE_TYPE"},
    {"driver_name", "司机", "string", 16, 80, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"driver_phone", "司机手机", "string", 32, 120},
};

// How much of the goods: pieces, weight and volume.
inline constexpr ColumnSpec kPieceWeightVolumeColumns[] = {
    {"piece", "件数", "int", 12, 60},
    {"weight", "重量", "weight", 12, 80},
    {"volume", "体积", "volume", 12, 80},
};

// Goods handled by hand, by forklift, and in boxes and on pallets: what was handled and its rates.
inline constexpr ColumnSpec kUnloadingRateColumns[] = {
    {"v_unloading", "人工体积", "float", 12, 80},
    {"w_unloading", "人工重量", "float", 12, 80},
    {"v_unloading_rate", "体积费率(人)", "float", 12, 80},
    {"w_unloading_rate", "重量费率(人)", "float", 12, 80},
};

inline constexpr ColumnSpec kForkliftRateColumns[] = {
    {"v_forklift", "叉车体积", "float", 12, 80},
    {"w_forklift", "叉车重量", "float", 12, 80},
    {"v_forklift_rate", "体积费率(叉)", "float", 12, 80},
    {"w_forklift_rate", "重量费率(叉)", "float", 12, 80},
};

inline constexpr ColumnSpec kBoxPalletRateColumns[] = {
    {"b_20", "小箱数", "int", 12, 80},
    {"b_40", "大箱数", "int", 12, 80},
    {"b_20_rate", "小箱费率", "float", 12, 80},
    {"b_40_rate", "大箱费率", "float", 12, 80},
    {"pallet_s", "小托数", "int", 12, 80},
    {"pallet_b", "大托数", "int", 12, 80},
    {"pallet_s_rate", "小托费率", "float", 12, 80},
    {"pallet_b_rate", "大托费率", "float", 12, 80},
};

// A contract line's goods: model, package size and weights.
inline constexpr ColumnSpec kPackageMeasureColumns[] = {
    {"model", "型号", "string", 32, 80},
    {"length", "长(mm)", "float", 12, 60},
    {"width", "宽(mm)", "float", 12, 60},
    {"height", "高(mm)", "float", 12, 80},
    {"package_piece", "单包件数", "int", 12, 80},
    {"package_weight", "单包重量", "float", 12, 80},
    {"package_volume", "单包体积", "float", 12, 80},
    {"item_weight", "单品重量", "float", 12, 80},
    {"item_volume", "单品体积", "float", 12, 80},
    {"folding_ratio", "折叠率", "float", 12, 80},
};

// A contract's state, term and oil-price clause.
inline constexpr ColumnSpec kContractTermColumns[] = {
    {"contract_state", "状态", "string", 16, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "contract_state"},
    {"start_date", "合同起始日", "date", 64, 100},
    {"end_date", "合同到期日", "date", 64, 100, kFmtDueDate},
    {"base_oil_price", "基础油价", "float", 12, 80},
    {"oil_price_k", "油价联动系数", "float", 12, 80},
    {"remark", "备注", "string", 128, 140},
};

// A contract line's pick-up and delivery fees with the quantity from which each applies.
inline constexpr ColumnSpec kPickupDeliveryFeeColumns[] = {
    {"pickup_value", "提货费条件", "float", 12, 80},
    {"pickup_fee", "提货费", "float", 12, 80},
    {"delivery_value", "送货费条件", "float", 12, 80},
    {"delivery_fee", "送货费", "float", 12, 80},
};

// A tariff's four starting fees and eight price bands, each band from its lower bound.
inline constexpr ColumnSpec kRangeFromPriceColumns[] = {
    {"s_price1", "起步费1", "float", 12, 80},
    {"s_value1", "起步数量1<", "float", 12, 80},
    {"s_price2", "起步费2", "float", 12, 80},
    {"s_value2", "起步数量2<", "float", 12, 80},
    {"s_price3", "起步费3", "float", 12, 80},
    {"s_value3", "起步数量3<", "float", 12, 80},
    {"s_price4", "起步费4", "float", 12, 80},
    {"s_value4", "起步数量4<", "float", 12, 80},
    {"range1", "区间1>=", "float", 12, 100},
    {"price1", "区间价1", "float", 12, 100},
    {"range2", "区间2>=", "float", 12, 100},
    {"price2", "区间价2", "float", 12, 100},
    {"range3", "区间3>=", "float", 12, 100},
    {"price3", "区间价3", "float", 12, 100},
    {"range4", "区间4>=", "float", 12, 100},
    {"price4", "区间价4", "float", 12, 100},
    {"range5", "区间5>=", "float", 12, 100},
    {"price5", "区间价5", "float", 12, 100},
    {"range6", "区间6>=", "float", 12, 100},
    {"price6", "区间价6", "float", 12, 100},
    {"range7", "区间7>=", "float", 12, 100},
    {"price7", "区间价7", "float", 12, 100},
    {"range8", "区间8>=", "float", 12, 100},
    {"price8", "区间价8", "float", 12, 100},
};

// A stock change of goods at a location: each measure before and after.
inline constexpr ColumnSpec kStockChangeColumns[] = {
    {"number", "商品编码", "string", 0, 80},
    {"name", "商品名称", "string", 128, 120},
    {"warehouse_location_code", "库位", "string", 0, 80},
    {"unit", "单位", "string", 0, 50},
    {"new_stock", "盘点库存", "float", 12, 80},
    {"stock", "原先库存", "float", 12, 80},
    {"differ", "差异", "float", 12, 80},
    {"new_damaged_stock", "盘点破损数", "float", 12, 80},
    {"damaged_stock", "原先破损数", "float", 12, 80},
    {"batch", "原批号", "string", 32, 120},
    {"new_batch", "新批号", "string", 32, 120},
    {"pallet_number", "原托盘号", "string", 16, 80},
    {"new_pallet_number", "新托盘号", "string", 16, 80},
    {"origin", "产地", "string", 64, 80},
    {"factory", "生产厂商", "string", 64, 80},
    {"production_date", "生产日期", "date", 0, 100},
    {"expiry_date", "过期日期", "date", 0, 100},
    {"m_remark", "盘点备注", "string", 128, 200},
    {"op_name", "制单人", "string", 16, 80},
    {"op", "制单人", "string", 16, 80},
    {"created_time", "创建时间", "datetime", 0, 140},
    {"package_stock", "库位箱数", "float", 12, 80},
    {"bulk_stock", "库位散数", "float", 12, 80},
    {"new_package_stock", "盘点箱数", "float", 12, 80},
    {"new_bulk_stock", "盘点散数", "float", 12, 80},
    {"i_weight", "原入库重量", "float", 12, 80},
    {"new_i_weight", "盘点入库重量", "float", 12, 80},
    {"r_l", "长(mm)", "float", 12, 80},
    {"new_r_l", "盘点长(mm)", "float", 12, 80},
    {"r_w", "宽(mm)", "float", 12, 80},
    {"new_r_w", "盘点宽(mm)", "float", 12, 80},
    {"r_h", "高(mm)", "float", 12, 80},
    {"new_r_h", "盘点高(mm)", "float", 12, 80},
};

// A customer order's charges besides the freight, and their sum.
inline constexpr ColumnSpec kOrderChargeColumns[] = {
    {"agent_fee", "代理费", "money", 12, 80, kFmtNumeric},
    {"customs_fee", "报关费", "money", 12, 80, kFmtNumeric},
    {"manage_fee", "船厂管理费", "money", 12, 80, kFmtNumeric},
    {"ferry_fee", "渡船费", "money", 12, 80, kFmtNumeric},
    {"port_fee", "进港费", "money", 12, 80, kFmtNumeric},
    {"labor_fee", "力资费", "money", 12, 80, kFmtNumeric},
    {"storage_fee", "仓储费", "money", 12, 80, kFmtNumeric},
    {"lift_fee", "吊装费", "money", 12, 80, kFmtNumeric},
    {"point_fee", "点费", "money", 12, 80, kFmtNumeric},
    {"terminal_fee", "码头费", "money", 12, 80, kFmtNumeric},
    {"lighterage", "驳运费", "money", 12, 80, kFmtNumeric},
    {"check_fee", "查验费", "money", 12, 80, kFmtNumeric},
    {"sign_fee", "签单费", "money", 12, 80, kFmtNumeric},
    {"forklift_fee", "叉车费", "money", 12, 80, kFmtNumeric},
    {"delay_fee", "延误费", "money", 12, 80, kFmtNumeric},
    {"fuel_fee", "燃料费", "money", 12, 80, kFmtNumeric},
    {"bridge_fee", "桥渡费", "money", 12, 80, kFmtNumeric},
    {"driver_subsidy", "司机补贴", "money", 12, 80, kFmtNumeric},
    {"hotel_fee", "住宿费", "money", 12, 80, kFmtNumeric},
    {"fixed_fee", "固定费用", "money", 12, 80, kFmtNumeric},
    {"subsidy", "补贴费", "money", 12, 80, kFmtNumeric},
    {"total_fee", "费用合计", "money", 12, 80, kFmtNumeric},
};

// The charges an order earns besides the freight, and a remark on the others.
inline constexpr ColumnSpec kIncomeFeeColumns[] = {
    {"r_forklift_fee", "叉车费", "money", 0, 80},
    {"r_customs_fee", "报关费", "money", 0, 80},
    {"r_pallet_fee", "托盘费", "money", 0, 80},
    {"r_road_fee", "过路费", "money", 0, 80},
    {"r_sorting_fee", "分拣费", "money", 0, 80},
    {"r_palletizing_fee", "打托费", "money", 0, 80},
    {"r_process_fee", "加工费", "money", 0, 80},
    {"r_materials_fee", "材料费", "money", 0, 80},
    {"r_in_fee", "入库费", "money", 0, 80},
    {"r_out_fee", "出库费", "money", 0, 80},
    {"r_labeling_fee", "贴标签费", "money", 0, 80},
    {"r_unstuffing_fee", "掏箱费", "money", 0, 80},
    {"r_manage_fee", "管理费", "money", 0, 80},
    {"r_express_fee", "快递费", "money", 0, 80},
    {"r_damaged_fee", "货损赔款", "money", 0, 80},
    {"r_other_fee", "其它费用", "money", 0, 80},
    {"r_other_fee_remark", "其他费备注", "string", 128, 160},
};

// Goods: whether they are offered, their make and their unit.
inline constexpr ColumnSpec kGoodsKindColumns[] = {
    {"is_off", "下架", "bool", 0, 60, kFmtCoded},
    {"is_hold", "冻结", "bool", 0, 60, kFmtCoded},
    {"brand", "品牌", "string", 32, 80},
    {"grade", "等级", "string", 16, 80},
    {"spec", "规格", "string", 64, 120},
    {"model", "型号", "string", 64, 80},
    {"size", "尺寸", "string", 16, 80},
    {"unit", "单位", "string", 16, 80},
    {"stock_meter", "库存计量", "string", 16, 80, kFmtCoded, "stock_meter"},
    {"item_weight", "单品重量", "float", 12, 80},
};

// Where goods come from and how they look.
inline constexpr ColumnSpec kGoodsOriginColumns[] = {
    {"factory", "生产厂商", "string", 128, 160},
    {"origin", "产地", "string", 64, 80},
    {"bore", "内径", "string", 16, 80},
    {"color", "颜色", "string", 16, 80},
    {"pattern", "花纹", "string", 16, 80},
    {"bar_code", "条码", "string", 32, 80},
};

// Where goods are stored and when their stock is too low or too high.
inline constexpr ColumnSpec kSafetyStockColumns[] = {
    {"location_meter", "库位计量", "string", 32, 80, kFmtCoded, "stock_meter"},
    {"location_capacity", "库位容量", "float", 12, 80},
    {"is_safety_stock", "启用安全库存", "bool", 0, 80},
    {"arrival_days", "到货天数", "int", 12, 80},
    {"safety_stock_count_days", "统计天数", "int", 12, 80},
    {"safety_stock", "安全库存", "float", 12, 80},
    {"alarm_stock_h", "告警库存上限", "float", 12, 80},
    {"alarm_stock_l", "告警库存下限", "float", 12, 80},
};

// The totals of an order report: paid and unpaid, the orders and their goods.
inline constexpr UIStep kOrderReportTotalSteps[] = {
    Own("v_total_fee", "已付合计", "money", 80),
    Own("n_total_fee", "未付合计", "money", 80),
    Own("total_orders", "总票数", "int", 60),
    Own("piece", "总件数", "float", 80),
    Own("weight", "总重量", "float", 80),
    Own("volume", "总体积", "float", 80),
};

// The waybill's shipper: name, contact, phone and address.
inline constexpr const auto& kShipperSteps = kColumnsOf<"RZ_SHIPPING_ORDER", "consignor_name",
    "consignor_contact", "consignor_phone", "consignor_address">;

// A T order's collected fees, charged and written off.
inline constexpr const auto& kTOrderCollectSteps = kColumnsOf<"RZ_T_ORDER_FEE", "collect", "v_collect",
    "collection_fee", "v_collection_fee">;

// A statement's number, name, department and state.
inline constexpr ColumnSpec kStatementNumberColumns[] = {
    {"number", "对账单号", "string", 16, 80},
    {"rec_name", "对账名称", "string", 32, 80},
    {"department_name", "所属部门", "string", 0, 80},
    {"statement_state", "状态", "string", 16, 80, kFmtCoded, "statement_state"},
};

// The profit of an order and of the orders up to it.
inline constexpr ColumnSpec kProfitColumns[] = {
    {"gross_profit", "毛利", "money", 0, 80},
    {"profit_rate", "毛利率", "float", 0, 80, 0, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, "percent", &kPercentBarColors},
    {"profit_perc", "毛利率(%)", "string", 0, 80},
    {"sum_cost", "汇总成本", "money", 0, 80},
    {"sum_profit", "汇总毛利", "money", 0, 80},
    {"sum_rate", "汇总毛利率", "float", 0, 80, 0, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, "percent", &kPercentBarColors},
    {"sum_perc", "汇总毛利率(%)", "string", 0, 80},
};

// One item of goods: its gross and tare weight, volume, area, length and pieces.
inline constexpr ColumnSpec kGoodsItemMeasureColumns[] = {
    {"item_gross", "单品毛重", "float", 12, 80},
    {"item_tare", "单品皮重", "float", 12, 80},
    {"item_volume", "单品体积", "float", 12, 80},
    {"item_area", "单品面积", "float", 12, 80},
    {"item_length", "单品长度", "float", 12, 80},
    {"item_piece", "单品件数", "int", 12, 80},
};

// The warehouse's handling fees of a stock order.
inline constexpr ColumnSpec kWarehouseHandlingFeeColumns[] = {
    {"sorting_fee", "分拣费", "money", 12, 80},
    {"packing_fee", "包装费", "money", 12, 80},
    {"palletizing_fee", "打托费", "money", 12, 80},
    {"process_fee", "加工费", "money", 12, 80},
    {"materials_fee", "材料费", "money", 12, 80},
    {"in_fee", "入库费", "money", 12, 80},
};

// A goods line's inbound name, its three numbers, three attributes and label colour.
inline constexpr const auto& kGoodsLineNumberSteps = kColumnsOf<"WMS_ORDER_GOODS_LIST", "in_name",
    "number_1", "number_2", "number_3", "gattr_1", "gattr_2", "gattr_3", "label_color">;

// The project a contract is made for.
inline constexpr ColumnSpec kContractProjectColumns[] = {
    {"project_name", "项目名称", "string", 64, 100},
    {"project_code", "项目代码", "string", 32, 100},
    {"project_type", "项目类型", "string", 32, 100, kFmtCoded, "project_type"},
};

// The supplier a contract names.
inline constexpr ColumnSpec kContractSupplierColumns[] = {
    {.name = "supplier", .caption = "供应商", .dbType = "string", .length = 64, .width = 80, .descrItem = "name"},
    {"supplier_code", "供应商代码", "string", 64, 80},
};

// The part a contract line carries: its business form, number, plant, line and packing.
inline constexpr ColumnSpec kContractPartColumns[] = {
    {"od_type", "业务形态", "string", 16, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "od_type"},
    {"serial", "零件号", "string", 64, 100},
    {"factory", "厂区", "string", 32, 80},
    {"line", "线路号", "string", 32, 80},
    {"goods_name", "名称", "string", 32, 100},
    {"package_name", "包装", "string", 64, 100},
    {"box_type", "箱型", "string", 16, 80},
};

// A dispatch fee's write-off: the verified amount, whether it is settled, by whom, when and
// why. kDispatchFeeWriteOffColumns<"collect", "到付"> is v_collect "到付已核" to
// collect_closed_remark "到付结清备注".
template <FixedName kFee, FixedName kCaption>
inline constexpr ColumnSpec kDispatchFeeWriteOffColumns[] = {
    {kTextOf<"v_", kFee>, kTextOf<kCaption, "已核">, "money", 12, 80},
    {kTextOf<"is_", kFee, "_closed">, kTextOf<kCaption, "状态">, "bool", 0, 40},
    {kTextOf<kFee, "_closed_name">, kTextOf<kCaption, "结清人">, "string", 32, 60},
    {kTextOf<kFee, "_closed_date">, kTextOf<kCaption, "结清日期">, "date", 0, 120},
    {kTextOf<kFee, "_closed_remark">, kTextOf<kCaption, "结清备注">, "string", 255, 80},
};

// The same for the fuel card, whose settler has a wider column.
inline constexpr ColumnSpec kOilCardWriteOffColumns[] = {
    {"v_oil_card", "油卡已核", "money", 12, 80},
    {"is_oil_card_closed", "油卡状态", "bool", 0, 40},
    {"oil_card_closed_name", "油卡结清人", "string", 32, 80},
    {"oil_card_closed_date", "油卡结清日期", "date", 0, 120},
    {"oil_card_closed_remark", "油卡结清备注", "string", 255, 80},
};

// A contract line's distance and route, the import that brought it and when it was made.
inline constexpr ColumnSpec kContractRouteColumns[] = {
    {"mileage", "公里数", "float", 12, 80},
    {"origin_address", "起始地", "string", 64, 100},
    {"dest_address", "到货地", "string", 64, 100},
    {"import_batch", "导入批次", "string", 32, 100},
    {"created_time", "创建时间", "datetime", 0, 140},
};

// An outside system's interface: whether it is on, its kind, host and port.
inline constexpr ColumnSpec kInterfaceHostColumns[] = {
    {"if_open", "开启", "bool", 0, 80, kFmtCoded},
    {"if_type", "接口类型", "string", 8, 80},
    {"if_host", "主机", "string", 64, 80},
    {"if_port", "端口", "int", 12, 80},
};

// The four free parameters of an outside system's interface.
inline constexpr ColumnSpec kInterfaceParamColumns[] = {
    {"if_param1", "参数1", "string", 128, 80},
    {"if_param2", "参数2", "string", 64, 80},
    {"if_param3", "参数3", "string", 128, 80},
    {"if_param4", "参数4", "string", 128, 80},
};

// A customer order's freight and the charges of its pick-up, delivery, handling and packing.
inline constexpr ColumnSpec kOrderFreightColumns[] = {
    {"freight", "运费", "money", 12, 80},
    {"pickup_fee", "提货费", "money", 12, 80},
    {"delivery_fee", "送货费", "money", 12, 80},
    {"loading_fee", "装卸费", "money", 12, 80},
    {"package_fee", "包装费", "money", 12, 80},
    {"upstairs_fee", "上楼费", "money", 12, 80},
};

// A carrier's statement: the carrier and its vehicles, what is payable and receivable and how
// much of it is verified, each way of paying, and who checked it.
inline constexpr ColumnSpec kCarrierStatementColumns[] = {
    {"carrier_name", "承运商", "string", 64, 80, 0, nullptr, 0, 0, nullptr, "id", "name"},
    {"carrier_phone", "承运商电话", "string", 32, 120},
    {"vehicle_number", "车牌", "string", 16, 80},
    {"total_orders", "总车数", "int", 12, 70},
    {"payable", "应付金额", "money", 12, 80},
    {"v_payable", "应付已核", "money", 12, 80},
    {"receivable", "应收金额", "money", 12, 80},
    {"v_receivable", "应收已核", "money", 12, 80},
    {"receipt_pay", "回付", "money", 12, 80},
    {"monthly", "月结", "money", 12, 80},
    {"owed", "欠付", "money", 12, 80},
    {"prepay", "现付", "money", 12, 80},
    {"collect", "到付", "money", 12, 80},
    {"collect_card", "货到打卡", "money", 12, 80},
    {"oil_card", "油卡", "money", 12, 80},
    {"increase_fee", "增款", "money", 12, 80},
    {"decrease_fee", "减款", "money", 12, 80},
    {"collection_fee", "代收货款", "money", 12, 80},
    {"collect_freight", "代收运费", "money", 12, 80},
    {"verifier", "审核人", "string", 16, 60},
};

// A receipt's state and its signing: who signed, how many, when, on whose behalf and who
// handled it.
inline constexpr ColumnSpec kReceiptSignedColumns[] = {
    {"receipt_state", "回单状态", "string", 16, 80, kFmtCoded, "receipt_state"},
    {"is_receipt_verified", "回单审核", "bool", 0, 80},
    {"receipt_signer", "签收人", "string", 16, 80},
    {"number_of_signed", "签收数", "int", 12, 80},
    {"receipt_signed_date", "签收日期", "date", 0, 100},
    {"receipt_signer_idnumber", "签收人身份证", "string", 32, 180},
    {"is_agent", "代签", "bool", 0, 40},
    {"receipt_signed_remark", "签收备注", "string", 128, 80},
    {"receipt_signed_op_name", "签收经手人", "string", 16, 80},
};

// Receipts taken back and returned to the shipper: how many, when, why and by whom, and the
// electronic receipts.
inline constexpr ColumnSpec kReceiptReturnedColumns[] = {
    {"number_of_recved", "收回数", "int", 12, 80},
    {"receipt_recved_date", "收回日期", "date", 0, 100},
    {"receipt_recved_remark", "收回备注", "string", 128, 80},
    {"receipt_recved_op_name", "收回经手人", "string", 16, 80},
    {"number_of_returned", "返厂数", "int", 12, 80},
    {"receipt_returned_date", "返厂日期", "date", 0, 100},
    {"receipt_returned_remark", "返厂备注", "string", 128, 80},
    {"receipt_returned_op_name", "返厂经手人", "string", 16, 80},
    {"receipt_count", "电子回单", "int", 12, 80},
};

// The weight and volume of damaged goods, and the pieces, weight and volume repaired and sent
// back to the factory.
inline constexpr ColumnSpec kDamageRepairBackColumns[] = {
    {"damaged_weight", "破损重量", "float", 12, 80},
    {"damaged_volume", "破损体积", "float", 12, 80},
    {"repair_piece", "修复件数", "int", 12, 80},
    {"repair_weight", "修复重量", "float", 12, 80},
    {"repair_volume", "修复体积", "float", 12, 80},
    {"back_piece", "返厂件数", "int", 12, 80},
    {"back_weight", "返厂重量", "float", 12, 80},
    {"back_volume", "返厂体积", "float", 12, 80},
};

// The pieces, weight and volume of an order's goods, the weight and volume its carrier counts,
// and their folding ratio.
inline constexpr ColumnSpec kCarrierMeasureColumns[] = {
    {"pieces", "总件数", "int", 12, 80},
    {"weight", "重量", "float", 12, 80},
    {"volume", "体积", "float", 12, 80},
    {"r_weight", "承运商重量", "float", 12, 80},
    {"r_volume", "承运商体积", "float", 12, 80},
    {"folding_ratio", "折叠率", "float", 12, 80},
};

// A customer statement's state, the customer, the orders it covers and what is receivable and
// verified.
inline constexpr ColumnSpec kCustomerStatementColumns[] = {
    {"statement_state", "状态", "string", 16, 80, kFmtCoded, "statement_state"},
    {"customer_name", "客户名称", "string", 64, 160, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
    {"customer_phone", "客户电话", "string", 32, 140},
    {"total_orders", "总票数", "int", 12, 60},
    {"receivable", "应收金额", "money", 12, 80},
    {"v_receivable", "应收已核", "money", 12, 80},
};

// A bill's amount with tax, and whether its taxes are settled, by whom, when and why.
inline constexpr ColumnSpec kTaxValueSettledColumns[] = {
    {"tax_value", "含税费额", "money", 12, 80},
    {"is_taxes_closed", "税款结清", "bool", 0, 80},
    {"taxes_closed_name", "税款结清人", "string", 16, 60},
    {"taxes_closed_date", "税款结清日期", "date", 0, 100},
    {"taxes_closed_remark", "税款结清备注", "string", 128, 120},
};

// A transport's state, its driver and its vehicle.
inline constexpr ColumnSpec kTransportStateDriverColumns[] = {
    {"t_s", "状态", "string", 16, 80, kFmtCoded, "transport_order_state"},
    {"driver_name", "司机", "string", 16, 80},
    {"driver_phone", "司机电话", "string", 32, 80},
    {"vehicle_number", "车牌号码", "string", 32, 80},
    {"vehicle_type", "车型", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "vehicle_type", "name"},
};

// A goods line's 规格 (its grade), model and measures, planned and actual, with their units; the
// weights, volumes and counts besides the pieces and the sizes are as wide as the table asks.
template <int kMeasureWidth>
inline constexpr ColumnSpec kGoodsMeasureColumns[] = {
    {"specification", "规格", "string", 32, 80},
    {"model", "型号", "string", 32, 80},
    {"weight", "重量", "float", 12, kMeasureWidth},
    {"actual_weight", "实际重量", "float", 12, kMeasureWidth},
    {"unit_of_weight", "重量单位", "string", 16, 80, kFmtCoded, "weight", 0, kAlignLeft | kAlignSuperscripts},
    {"volume", "体积", "float", 12, kMeasureWidth},
    {"actual_volume", "实际体积", "float", 12, kMeasureWidth},
    {"unit_of_volume", "体积单位", "string", 16, 80, kFmtCoded, "volume", 0, kAlignLeft | kAlignSuperscripts},
    {"piece", "件数", "float", 12, 60},
    {"actual_piece", "实际件数", "float", 12, kMeasureWidth},
    {"length", "长", "float", 12, 60},
    {"width", "宽", "float", 12, 60},
    {"height", "高", "float", 12, 60},
    {"volume_k", "重泡比", "float", 12, kMeasureWidth},
    {"volume_x_k", "计重", "float", 12, kMeasureWidth},
};

// A station's running costs in its yearly expense report, and the damages it paid.
inline constexpr ColumnSpec kStationExpenseColumns[] = {
    {"salary", "员工工资", "money", 12, 0, kFmtUniqueMember},
    {"rent", "房租费", "money", 12, 0, kFmtUniqueMember},
    {"work_fee", "办公用品", "money", 12, 0, kFmtUniqueMember},
    {"vehicle_fee", "自备车费", "money", 12, 0, kFmtUniqueMember},
    {"loading_fee", "装卸费", "money", 12, 0, kFmtUniqueMember},
    {"water_fee", "水电煤", "money", 12, 0, kFmtUniqueMember},
    {"phone_fee", "电话费", "money", 12, 0, kFmtUniqueMember},
    {"eat_fee", "伙食费", "money", 12, 0, kFmtUniqueMember},
    {"zhaodai_fee", "招待费", "money", 12, 0, kFmtUniqueMember},
    {"ad_fee", "广告费", "money", 12, 0, kFmtUniqueMember},
    {"other_fee", "其它费用", "money", 12, 0, kFmtUniqueMember},
    {"goods_fee", "添固定资产", "money", 12, 0, kFmtUniqueMember},
    {"damaged_fee", "货损赔款", "money", 12, 80},
};

// The month of a station's summary of income and costs, and its income by how it was paid.
inline constexpr ColumnSpec kStationIncomeColumns[] = {
    {"months", "月份", "date"},
    {"prepay", "现付运费", "money", 12, 0, kFmtUniqueMember},
    {"collect", "到付", "money", 12, 80},
    {"receipt_pay", "回付运费", "money", 12, 0, kFmtUniqueMember},
    {"card", "打卡运费", "money", 12, 0, kFmtUniqueMember},
    {"other_in_fee", "其他收入", "money", 12, 0, kFmtUniqueMember},
};

// A dispatch's totals of orders, pieces, weight and volume, its fuel card and its remark.
inline constexpr ColumnSpec kDispatchTotalColumns[] = {
    {"total_orders", "总票数", "int", 12, 60},
    {"total_piece", "总件数", "float", 12, 60},
    {"total_weight", "总重量", "float", 12, 60},
    {"total_volume", "总体积", "float", 12, 60},
    {"oil_card_number", "油卡卡号", "string", 32, 120, 0, nullptr, 0, 0, nullptr, "id", "number"},
    {"remark", "备注", "string", 128, 120},
};
// The write-off groups of an order's ways of paying (AddClosedGroups), ahead of its own.
inline constexpr ClosedGroupSpec kPaymentClosedGroups[] = {
    {"prepay", "现付"},
    {"collect", "到付"},
    {"receipt_pay", "回付"},
    {"monthly", "月结"},
    {"oil_card", "油卡"},
};

// When the goods arrived, their carrier and where its vehicle comes from.
inline constexpr ColumnSpec kArrivalCarrierColumns[] = {
    {"arrived_time", "到货日期", "datetime", 0, 140},
    {"carrier_name", "承运商", "string", 64, 120},
    {"carrier_phone", "承运商电话", "string", 64, 120},
    {"vehicle_source", "车辆来源", "string", 16, 80, kFmtCoded, "vehicle_source"},
};

// The driver's identity card and address.
inline constexpr ColumnSpec kDriverIdentityColumns[] = {
    {"driver_idnumber", "司机身份证", "string", 64, 120},
    {"driver_address", "司机住址", "string", 64, 160},
};

// A waybill's charges besides its freight and the ways of paying it: what is owed, by card
// and by fuel card, pick-up, delivery, packing, insurance, rebate, information fee and the
// goods payment collected.
inline constexpr ColumnSpec kWaybillChargeColumns[] = {
    {"owed", "欠付", "money", 12, 80},
    {"card", "打卡", "money", 12, 80},
    {"oil_card", "油卡", "money", 12, 80},
    {"pickup_fee", "提货费", "money", 12, 80},
    {"delivery_fee", "送货费", "money", 12, 80},
    {"package_fee", "包装费", "money", 12, 80},
    {"insurance", "保费", "money", 12, 80},
    {"rebate", "回扣", "money", 12, 80},
    {"info_fee", "信息费", "money", 12, 80},
    {"collection_fee", "代收货款", "money", 12, 80},
};

// What a waybill's freight loses and what it really came to: reductions, damages and their
// quantity, other costs, and the real freight.
inline constexpr ColumnSpec kWaybillDeductionColumns[] = {
    {"decrease_fee", "减款", "money", 12, 80},
    {"damaged_fee", "货损赔款", "money", 12, 80},
    {"damaged_amount", "货损数量", "float", 12, 80},
    {"other_cost", "其他支出", "money", 12, 80},
    {"real_total_fee", "实际运费", "money", 12, 80},
};

// An order's charges at the door: into the warehouse, storage, upstairs, through the door, and
// what was advanced.
inline constexpr ColumnSpec kDoorstepFeeColumns[] = {
    {"warehouse_in_fee", "进仓费", "money", 12, 80},
    {"storage_fee", "仓储费", "money", 12, 80},
    {"upstairs_fee", "上楼费", "money", 12, 80},
    {"enter_door_fee", "进门费", "money", 12, 80},
    {"advanced_fee", "代垫费", "money", 12, 80},
};

// The goods' value and the charges of forklift, customs, pallets and tolls.
inline constexpr ColumnSpec kGoodsHandlingFeeColumns[] = {
    {"cost_of_goods", "物品价值", "money", 12, 80},
    {"forklift_fee", "叉车费", "money", 12, 80},
    {"customs_fee", "报关费", "money", 12, 80},
    {"pallet_fee", "托盘费", "money", 12, 80},
    {"road_fee", "过路费", "money", 12, 80},
};

// A trip's station and number, with counts of its damages and its changes.
inline constexpr ColumnSpec kTripNumberColumns[] = {
    {"department_name", "所属网点", "string", 16, 80},
    {"number", "单号", "string", 16, 80},
    {"damaged_count", "货损", "int", 12, 40},
    {"update_count", "修改", "int", 12, 40},
};

// When a trip was dispatched and left, as planned and as it happened, its photos and its line.
inline constexpr ColumnSpec kTripDepartureColumns[] = {
    {"dispatch_time", "派车时间", "datetime", 0, 100},
    {"p_depart_time", "计划发车时间", "datetime", 0, 100},
    {"depart_time", "发车时间", "datetime", 0, 100},
    {"pic_count", "照片", "int", 12, 50},
    {"line_name", "线路", "string", 32, 80, 0, nullptr, 0, 0, nullptr, nullptr, "name"},
};

// A fee line's price, quantity and unit, its amount and how much of it is verified.
inline constexpr ColumnSpec kFeeLineAmountColumns[] = {
    {"price", "单价", "float", 12, 80},
    {"quantity", "数量", "float", 12, 80},
    {"unit", "单位", "string", 8, 80},
    {"amount", "金额", "money", 12, 80},
    {"v_amount", "已核", "money", 12, 80},
};

// A quotation's currency and its pick-up and delivery fees, each with the quantity from which it
// applies.
inline constexpr ColumnSpec kQuotationPickupDeliveryColumns[] = {
    {"currency", "币种", "string", 8, 80, kFmtCoded, "currency"},
    {"pickup_fee", "提货费", "money", 12, 80},
    {"pickup_value", "提货费条件", "float", 12, 80},
    {"delivery_fee", "送货费", "money", 12, 80},
    {"delivery_value", "送货费条件", "float", 12, 80},
};

// A statement's taxes and how much of them is verified, when it is due, its bad debt and who
// checked it.
inline constexpr ColumnSpec kStatementTaxDueColumns[] = {
    {"taxes", "税费", "money", 12, 80},
    {"v_taxes", "税费已核", "money", 12, 80},
    {"pay_limit_date", "付款期限", "date", 0, 100},
    {"bad_debt", "坏账", "money", 12, 80},
    {"verifier", "审核人", "string", 16, 60},
};
// A fee and how much of it is verified: kVerifiedFeeColumns<"d_freight", "运费"> is d_freight
// "运费" and v_d_freight "运费已核".
template <FixedName kFee, FixedName kCaption>
inline constexpr ColumnSpec kVerifiedFeeColumns[] = {
    {kFee.text, kCaption.text, "money", 12, 80},
    {kTextOf<"v_", kFee>, kTextOf<kCaption, "已核">, "money", 12, 80},
};
// A place's province, city and county, each picked from the region book:
// kRegionColumns<"consignee_", "收货", "区"> is consignee_province "收货省", consignee_city "收货市"
// and consignee_county "收货区".
template <FixedName kPrefix, FixedName kCaption, FixedName kCountyCaption>
inline constexpr ColumnSpec kRegionColumns[] = {
    {kTextOf<kPrefix, "province">, kTextOf<kCaption, "省">, "string", 32, 80, 0, nullptr, 0, 0, nullptr, "id", "name", "RZ_REGION"},
    {kTextOf<kPrefix, "city">, kTextOf<kCaption, "市">, "string", 32, 80, 0, nullptr, 0, 0, nullptr, "id", "name", "RZ_REGION"},
    {kTextOf<kPrefix, "county">, kTextOf<kCaption, kCountyCaption>, "string", 32, 80, 0, nullptr, 0, 0, nullptr, "id", "name", "RZ_REGION"},
};

// Where a waybill's goods are sent from and delivered to.
inline constexpr auto kConsignorConsigneeRegionJoined =
    JoinColumns(kRegionColumns<"consignor_", "发货", "区">, kRegionColumns<"consignee_", "收货", "区">);
inline constexpr const auto& kConsignorConsigneeRegionColumns = kRowsOf<kConsignorConsigneeRegionJoined>;
// Who did it, under one caption for the name a list shows and the login, a remark and when.
inline constexpr ColumnSpec kOperatorRemarkWhenColumns[] = {
    {"op_name", "操作人", "string", 16, 80},
    {"op", "操作人", "string", 16, 80},
    {"remark", "备注", "string", 128, 120},
    {"created_time", "创建时间", "datetime", 0, 140},
};

// What an order interface sends back to the customer's system: tracking, manual tracking, the
// signing and the electronic receipt.
inline constexpr ColumnSpec kSendBackTrackingColumns[] = {
    {"is_back_track", "回传货物跟踪", "bool", 0, 80},
    {"is_back_manual_track", "回传人工跟踪", "bool", 0, 80},
    {"is_back_signed", "回传签收信息", "bool", 0, 80},
    {"is_back_receipt", "回传电子回单", "bool", 0, 80},
};

// A carrier's or supplier's fax, address, credit code and its contact's job title.
inline constexpr ColumnSpec kPartnerContactColumns[] = {
    {"fax", "传真", "string", 32, 100},
    {"address", "联系地址", "string", 64, 250},
    {"bidnumber", "统一社会信用代码", "string", 32, 140},
    {"contact_job", "职称", "string", 16, 80},
};

// A carrier's or supplier's identity card and the bank account it is paid to.
inline constexpr ColumnSpec kPartnerIdentityBankColumns[] = {
    {"idnumber", "身份证号", "string", 32, 120},
    {"bank_number", "银行卡号", "string", 32, 120},
    {"bank_name", "开户银行", "string", 64, 120},
    {"bank_account", "银行帐号", "string", 64, 120},
};
// clang-format on
