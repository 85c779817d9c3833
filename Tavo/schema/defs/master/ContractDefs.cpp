#include "Tavo/schema/defs/ColumnRuns.h"
#include "Tavo/schema/defs/base/MiscSchema.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/TableData.h"

// Customer and carrier contracts with their rate lines, and the carrier tariffs.

namespace
{

// clang-format off
constexpr auto kTmsCarrierContractColumns = JoinColumns({
    {"project_name", "项目名称", "string", 64, 100},
    {"project_type", "项目类型", "string", 32, 100, kFmtCoded, "project_type"},
    {"supplier", "供应商", "string", 64, 120},
}, kContractTermColumns, kMadeByAndWhenColumns);

// The goods a contract line prices.
constexpr ColumnSpec kContractGoodsColumns[] = {
    {"goods_code", "货物编码", "string", 64, 100},
    {"factory", "生产厂商", "string", 64, 80},
    {"factory_area", "厂区", "string", 32, 80},
    {"goods_name", "名称", "string", 32, 100},
    {"package_name", "包装", "string", 64, 100},
    {"box_type", "箱型", "string", 16, 80},
    {"spec", "规格", "string", 32, 80},
};

// The return trip and the departure fee of a contract line.
constexpr ColumnSpec kContractReturnTripColumns[] = {
    {"back_price", "返程单价", "float", 12, 80},
    {"back_freight", "返程运费", "float", 12, 80},
    {"depart_fee", "发车费", "float", 12, 80},
};

// The distance of a contract line, its long-distance price and its places.
constexpr ColumnSpec kContractDistanceColumns[] = {
    {"mileage", "公里数", "float", 12, 80},
    {"long_fee", "远途单价", "float", 12, 80},
    {"long_start", "远途起始里程", "float", 12, 80},
    {"origin_address", "起始地", "string", 64, 100},
    {"dest_address", "到货地", "string", 64, 100},
    {"q_type", "报价方式", "int", 12, 80, kFmtCoded, "q_type"},
};

// The eight band prices of a contract line and its import batch.
constexpr auto kContractBandPriceJoined = JoinColumns(kNumberedColumns<8, "price", "区间价", "float", 12, 100>, {
    {"import_batch", "导入批次", "string", 32, 100},
    {"created_time", "创建时间", "datetime", 0, 140},
});
constexpr const auto& kContractBandPriceColumns = kRowsOf<kContractBandPriceJoined>;

constexpr auto kTmsCarrierContractItemColumns = JoinColumns({
    {"b_t", "业务类型", "string", 4, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "b_t"},
    {"price_type", "计费方式", "string", 4, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "price_type"},
}, kContractGoodsColumns, kPackageMeasureColumns, {
    {"vehicle_type", "车型", "string", 16, 80},
    {"price", "单价", "float", 12, 80},
    {"starting_price", "起步费", "float", 12, 80},
    {"starting_value", "起步数量", "float", 12, 80},
    {"back_price_type", "返程计费方式", "string", 16, 80, kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly, "price_type"},
}, kContractReturnTripColumns, kPickupDeliveryFeeColumns, {
    {"back_pickup_value", "返程提货费条件", "float", 12, 80},
    {"back_pickup_fee", "返程提货费", "float", 12, 80},
    {"back_delivery_value", "返程送货费条件", "float", 12, 80},
    {"back_delivery_fee", "返程送货费", "float", 12, 80},
}, kContractDistanceColumns,
    kNumberedColumns<8, "range", "区间", "float", 12, 100>, kContractBandPriceColumns);

constexpr auto kTmsCustomerContractColumns = JoinColumns({
    {"project_name", "项目名称", "string", 64, 100},
    {"project_type", "项目类型", "string", 32, 100, kFmtCoded, "project_type"},
    {"customer_name", "客户名称", "string", 64, 120},
}, kContractTermColumns, kMadeByAndWhenColumns);

// The vehicle type names its key and display columns; the page supplies the rows.
constexpr auto kTmsCustomerContractItemColumns = JoinColumns({
    {"b_t", "业务类型", "string", 4, 80, kFmtCoded, "b_t"},
    {"price_type", "计费方式", "string", 4, 80, kFmtCoded, "price_type"},
}, kContractGoodsColumns, kPackageMeasureColumns, {
    {"vehicle_type", "车型", "string", 16, 80, 0, nullptr, 0, 0, nullptr, "vehicle_type", "name"},
    {"price", "单价", "float", 12, 80},
    {"back_price_type", "返程计费方式", "string", 4, 80, kFmtCoded | kFmtReadOnly, "price_type"},
}, kContractReturnTripColumns, kPickupDeliveryFeeColumns, kContractDistanceColumns, {
    {"starting_price", "起步费", "float", 12, 80},
    {"starting_value", "起步数量", "float", 12, 80},
}, kNumberedColumns<8, "range", "区间", "float", 12, 100, ">=">,
    kContractBandPriceColumns);

constexpr auto kTmsRateColumns = JoinColumns({
    {"rate_id", "费率ID", "string", 32, 80},
    {"origin_station", "始发城市", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "id", "sname", "RZ_REGION", "level", "2"},
    {"dest_station", "目的城市", "string", 32, 80, 0, nullptr, 0, 0, nullptr, "id", "sname", "RZ_REGION", "level", "2"},
    {"origin_address", "始发地", "string", 64, 80},
    {"dest_address", "目的地", "string", 64, 80},
    {"currency", "币种", "string", 8, 80, kFmtCoded, "currency"},
    {"fee_type", "费用类型", "string", 4, 80, kFmtCoded, "fee_type"},
    {"is_disabled", "状态", "bool", 0, 60},
    {"price_type", "计费方式", "string", 16, 80, kFmtCoded, "quotation_charge_type"},
    {"q_type", "报价方式", "string", 4, 80, kFmtCoded, "q_type"},
    {"price", "单价", "float", 12, 80},
    {"weight_unit", "重量单位", "string", 16, 80, kFmtCoded, "weight", 0, kAlignLeft | kAlignSuperscripts},
    {"volume_unit", "体积单位", "string", 16, 80, kFmtCoded, "volume", 0, kAlignLeft | kAlignSuperscripts},
    {"vehicle_type", "车型", "string", 16, 80, kFmtCoded, nullptr, 0, 0, nullptr, "vehicle_type", "name", "VEHICLE_TYPE"},
    {"vehicle_length", "车长", "string", 16, 80},
    {"v", "数量", "float", 12, 80},
    {"vk", "重泡比", "float", 12, 80},
}, kRangeFromPriceColumns, {
    {"ceil", "向上取整", "bool", 0, 80},
    {"floor", "向下取整", "bool", 0, 80},
    {"begin_date", "合同起始日期", "date", 0, 100},
    {"end_date", "合同终止日期", "date", 0, 100},
    {"rate_remark", "费率描述", "string", 1024, 80},
    {"created_time", "创建时间", "datetime", 0, 140},
});

const UIStep kTmsCarrierContractSteps[] = {
    AllOf("TMS_CARRIER_CONTRACT"),
};

// The rate lines first, then the contract they belong to.
constexpr auto kTmsCarrierContractItemSteps = JoinSteps({
    AllOf("TMS_CARRIER_CONTRACT_ITEM"),
}, kColumnsOf<"TMS_CARRIER_CONTRACT", "project_name", "project_type", "supplier", "start_date", "end_date">);

const UIStep kTmsCustomerContractSteps[] = {
    AllOf("TMS_CUSTOMER_CONTRACT"),
};

// The contract first, then its lines.
constexpr auto kTmsCustomerContractItemSteps = JoinSteps(kColumnsOf<"TMS_CUSTOMER_CONTRACT", "project_name",
    "project_type", "customer_name", "start_date", "end_date">, {
    AllOf("TMS_CUSTOMER_CONTRACT_ITEM"),
});

const UIStep kTmsRateSteps[] = {
    AllOf("TMS_RATE"),
};
// clang-format on

} // namespace

// clang-format off
const TableSpec kTmsCarrierContractTable = {"TMS_CARRIER_CONTRACT", "c", "供应商合同信息表", "table", "", kTmsCarrierContractColumns};
const TableSpec kTmsCarrierContractItemTable = {"TMS_CARRIER_CONTRACT_ITEM", "c", "供应商合同明细表", "table", "", kTmsCarrierContractItemColumns};
const TableSpec kTmsCustomerContractTable = {"TMS_CUSTOMER_CONTRACT", "c", "客户合同信息表", "table", "", kTmsCustomerContractColumns};
const TableSpec kTmsCustomerContractItemTable = {"TMS_CUSTOMER_CONTRACT_ITEM", "c", "客户合同明细表", "table", "", kTmsCustomerContractItemColumns};
const TableSpec kTmsRateTable = {"TMS_RATE", "c", "费率表", "table", "", kTmsRateColumns};
const UITableRecipe kTmsCarrierContractUITable = {"ui_table_tms_carrier_contract", "", "承运商合同信息", "", "",
    kTmsCarrierContractSteps};
const UITableRecipe kTmsCarrierContractItemUITable = {"ui_table_tms_carrier_contract_item", "", "供应商合同明细信息", "", "",
    kTmsCarrierContractItemSteps};
const UITableRecipe kTmsCustomerContractUITable = {"ui_table_tms_customer_contract", "", "客户合同信息", "", "",
    kTmsCustomerContractSteps};
const UITableRecipe kTmsCustomerContractItemUITable = {"ui_table_tms_customer_contract_item", "", "客户合同明细表", "", "",
    kTmsCustomerContractItemSteps};
const UITableRecipe kTmsRateUITable = {"ui_table_tms_rate", "", "费率表", "", "", kTmsRateSteps};
// clang-format on
