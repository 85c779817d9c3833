#include "Tavo/workspace/TileCatalogue.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/workspace/DrayageTitles.h"
#include "platform/base/CString.h"

#include <string>

namespace
{

// 进销存
constexpr MenuTile kPssTiles[] = {
    {350, "pss_p_order_mg", false, "采购订单", 336, kPaletteCoralTile, TileChoice::None},
    {352, "pss_inventory_mg", false, "库存管理", 400, kPaletteTomatoTile, TileChoice::None},
    {351, "pss_s_order_mg", false, "销售订单", 336, kPaletteCoralTile, TileChoice::None},
};

// 运营中心
constexpr MenuTile kTmsTiles[] = {
    {277, "rz_t_order_mg", false, "订单管理", 336, kPaletteCoralTile, TileChoice::None},
    {299, "rz_t_order_mg", false, "订单明细", 336, kPaletteCoralTile, TileChoice::None},
    {201, "rz_order_mg", false, "订单管理", 336, kPaletteCoralTile, TileChoice::None},
    {279, "rz_t_order_income_mg", false, "订单收入", 337, kPaletteSandyBrownTile, TileChoice::None},
    {278, "rz_t_order_expense_mg", false, "订单支出", 337, kPaletteSandyBrownTile, TileChoice::None},
    {203, "rz_order_income_mg", false, "订单收入", 337, kPaletteSandyBrownTile, TileChoice::None},
    {202, "rz_order_expense_mg", false, "订单支出", 337, kPaletteSandyBrownTile, TileChoice::None},
    {200, "rz_s_order_mg", false, "运单管理", 338, kPaletteOrange3Tile, TileChoice::None},
    {204, "rz_depart_warehouse_mg", false, "发地仓库", 350, kPaletteTomatoTile, TileChoice::None},
    {301, "transport_round_mg", false, "智能调度", 409, kPaletteTomatoTile, TileChoice::None},
    {300, "rz_smart_transport_order", false, "智能调度", 409, kPaletteTomatoTile, TileChoice::None},
    {246, "rz_tms_smart_dispatch", false, "智能调度", 409, kPaletteTomatoTile, TileChoice::None},
    {206, "rz_transport_order_mg", false, "发车记录", 339, kPaletteDodgerBlue2Tile, TileChoice::None},
    {361, "transport_order_goods_list", false, "运输明细", 476, kPaletteDodgerBlue2Tile, TileChoice::None},
    {247, "tms_dispatch_mg", false, "派车记录", 339, kPaletteDodgerBlue2Tile, TileChoice::None},
    {157, "order_task_mg", false, "发包记录", 339, kPaletteDodgerBlue3Tile, TileChoice::None},
    {148, "transport_mg", false, "运输管理", 339, kPaletteDodgerBlue3Tile, TileChoice::None},
    {156, "transport_list", false, "运输明细", 476, kPaletteSalmonTile, TileChoice::None},
    {158, "transport_expense_mg", false, "费用报销", 397, kPaletteSalmonTile, TileChoice::None},
    {141, "rz_dispatch_new", false, "派车", 339, kPaletteDodgerBlue3Tile, TileChoice::None},
    {140, "rz_dispatch_mg", false, "派车记录", 346, kPaletteDodgerBlue3Tile, TileChoice::None},
    {190, "rz_transfer_order_out", false, "外包记录", 349, kPaletteSalmonTile, TileChoice::AFirst},
    {191, "rz_transfer_order_self", false, "自营记录", 349, kPaletteSalmonTile, TileChoice::AFirst},
    {205, "rz_transfer_order_mg", false, "中转记录", 349, kPaletteSalmonTile, TileChoice::AElse},
    {208, "rz_s_order_receipt_mg", false, "回单管理", 347, kPaletteLightSeaGreenTile, TileChoice::None},
    {209, "rz_inbound_transport_order_mg", false, "到车记录", 340, kPaletteRoyalBlue2Tile, TileChoice::None},
    {210, "rz_drayage_mg", false, nullptr, 346, kPaletteSeaGreenTile, TileChoice::None},
    {302, "v1_drayage_mg", false, nullptr, 346, kPaletteSeaGreenTile, TileChoice::None},
    {207, "rz_distribution_center", false, "配送中心", 344, kPaletteDodgerBlue2Tile, TileChoice::None},
    {216, "rz_distribution_list", false, "分流记录", 345, kPaletteTurquoiseTile, TileChoice::None},
    {139, "rz_distribution_fee", false, "分流费管理", 345, kPaletteTurquoiseTile, TileChoice::None},
    {181, "rz_cash_mg", false, "收款记录", 397, kPaletteSandyBrownTile, TileChoice::None},
    {182, "rz_handover_mg", false, "收款交接单", 363, kPaletteSandyBrownTile, TileChoice::None},
    {358, "rz_s_order_track_mg", false, "跟踪记录", 227, kPaletteIndianRedTile, TileChoice::None},
    {360, "tracking_rd_mg", false, "轨迹记录", 227, kPaletteIndianRedTile, TileChoice::None},
    {180, "rz_exception_mg", false, "异常记录", 341, kPaletteIndianRedTile, TileChoice::None},
    {217, "rz_damaged_mg", false, "货损记录", 341, kPaletteIndianRedTile, TileChoice::None},
    {218, "rz_difference_mg", false, "差异记录", 343, kPaletteDodgerBlue3Tile, TileChoice::None},
    {127, "3pl_order_mg", false, "订单管理", 336, kPaletteDodgerBlue3Tile, TileChoice::None},
    {131, "3pl_back_order_mg", false, "回程单", 336, kPaletteDodgerBlue3Tile, TileChoice::None},
    {128, "3pl_transport_mg", false, "运输管理", 339, kPaletteDodgerBlue3Tile, TileChoice::None},
    {154, "t_receipt_mg", false, "回单管理", 347, kPaletteLightSeaGreenTile, TileChoice::None},
};

// 仓库出租
constexpr MenuTile kRentTiles[] = {
    {162, "rent_warehouse_mg", false, "仓库管理", 401, kPaletteRoyalBlueTile, TileChoice::None},
    {161, "rent_renew_mg", false, "续费管理", 402, kPaletteMediumSeaGreenTile, TileChoice::None},
};

// 仓储管理
constexpr MenuTile kWmsTiles[] = {
    {102, "wms_purchase_order_mg", false, "采购订单", 401, kPaletteRoyalBlueTile, TileChoice::None},
    {115, "wms_receiving_order_mg", false, "收货单", 402, kPaletteMediumSeaGreenTile, TileChoice::None},
    {103, "wms_in_order_mg", false, "入库单", 406, kPaletteDodgerBlue4Tile, TileChoice::None},
    {121, "wms_order_in_mg", false, "入库单", 406, kPaletteDodgerBlue4Tile, TileChoice::None},
    {104, "wms_inventory_query|wms_working|wms_working_list", false, "库存管理", 400, kPaletteTomatoTile,
     TileChoice::None},
    {106, "wms_out_order_mg", false, "出库单", 405, kPaletteTurquoiseTile, TileChoice::None},
    {120, "wms_order_out_mg", false, "出库单", 405, kPaletteTurquoiseTile, TileChoice::None},
    {177, "wms_order_goods_item_mg", false, "进出库货品明细", 187, 0, TileChoice::None},
    {175, "wms_moving_mg", false, "移库管理", 468, kPaletteOrangeTile, TileChoice::None},
    {174, "wms_count_mg", false, "盘点管理", 468, kPaletteOrangeTile, TileChoice::None},
    {169, "wms_sorting_mg", false, "分拣管理", 468, kPaletteOrangeTile, TileChoice::None},
    {160, "wms_transfer_mg", false, "过户管理", 468, kPaletteOrangeTile, TileChoice::None},
    {144, "wms_front_inventory_view", false, "前置仓", 468, kPaletteOrangeTile, TileChoice::None},
    {107, "wms_sales_order_mg", false, "销售订单", 403, kPaletteOrangeTile, TileChoice::None},
    {146, "wms_wave_new", false, "波次生成", 469, kPaletteCoralTile, TileChoice::None},
    {147, "wms_wave_mg", false, "波次管理", 470, kPaletteCoralTile, TileChoice::None},
    {366, "wms_inventory_history", false, "历史库存", 470, kPaletteCoralTile, TileChoice::None},
    {145, "wms_e_order_mg", false, "订单管理", 336, kPaletteCoralTile, TileChoice::None},
    {153, "wms_order_allc_mg", false, "调拨管理", 475, kPaletteCoralTile, TileChoice::None},
    {117, "wms_pallet_mg", false, "托盘记录", 408, kPaletteSandyBrownTile, TileChoice::None},
    {232, "mes_prodution_plan_mg", false, "生产计划", 249, 0, TileChoice::None},
};

// 车队管理
constexpr MenuTile kFleetTiles[] = {
    {305, "dispatch_mg", false, "派车记录", 393, kPaletteDeepSkyBlueTile, TileChoice::None},
    {362, "dispatch_mg", false, "派车明细", 227, kPaletteDeepSkyBlueTile, TileChoice::None},
    {306, "dispatch_receipt_mg", false, "回单管理", 347, kPaletteLightSeaGreenTile, TileChoice::None},
    {308, "fleet_expense_mg", false, "报销管理", 397, kPaletteSandyBrownTile, TileChoice::None},
    // Shown beside 报销管理 too: its sheet is where a holder of both keys keeps the management fees.
    {365, "fleet_operating_cost_mg", false, "报销记录", 397, kPaletteSandyBrownTile, TileChoice::None},
    {309, "tyre_mg", false, "轮胎管理", 417, kPaletteDeepSkyBlueTile, TileChoice::None},
    {310, "fleet_violation_mg", false, "违章管理", 391, kPalettePeruTile, TileChoice::None},
    {311, "fleet_accident_mg", false, "事故管理", 392, kPaletteOrange2Tile, TileChoice::None},
    {322, "vehicle_maintenance_order_mg", false, "维修记录", 415, kPaletteDarkOrangeTile, TileChoice::None},
};

// 财务管理
constexpr MenuTile kFinanceTiles[] = {
    {250, "rz_finance_journal_mg", false, "日记账", 361, kPaletteTomato2Tile, TileChoice::None},
    {172, "charge_mg", false, "应收管理", 363, kPaletteDodgerBlueTile, TileChoice::None},
    {173, "v2_expense_mg", false, "应付管理", 363, kPaletteDodgerBlueTile, TileChoice::None},
    {176, "customer_bill_mg", false, "客户账单", 363, kPaletteDodgerBlueTile, TileChoice::None},
    {135, "rz_order_statement_mg", false, "客户对账", 363, kPaletteDodgerBlueTile, TileChoice::None},
    {291, "t_order_statement_mg", false, "客户对账", 363, kPaletteDodgerBlueTile, TileChoice::None},
    {251, "rz_s_order_statement_mg", false, "客户对账", 363, kPaletteDodgerBlueTile, TileChoice::None},
    {259, "rz_supplier_statement_mg", false, "供应商对账", 363, kPaletteDodgerBlueTile, TileChoice::None},
    {290, "t_supplier_statement_mg", false, "供应商对账", 363, kPaletteDodgerBlueTile, TileChoice::None},
    {252, "rz_transport_order_statement_mg", false, "大车对账", 364, kPaletteDodgerBlue2Tile,
     TileChoice::None},
    {272, "tms_dispatch_statement_mg", false, "承运商对账", 364, kPaletteDodgerBlue2Tile, TileChoice::None},
    {192, "rz_transfer_order_out_statement_mg", false, "外包对账", 358, kPaletteDarkOrangeTile,
     TileChoice::CFirst},
    {193, "rz_transfer_order_self_statement_mg", false, "自营对账", 358, kPaletteDarkOrangeTile,
     TileChoice::CFirst},
    {253, "rz_transfer_order_statement_mg", false, "中转对账", 358, kPaletteDarkOrangeTile,
     TileChoice::CElse},
    {254, "rz_drayage_order_statement_mg", false, "短驳对账", 365, kPaletteLightSkyBlueTile,
     TileChoice::None},
    {303, "v1_drayage_statement_mg", false, "短驳对账", 365, kPaletteLightSkyBlueTile, TileChoice::None},
    {255, "rz_distribution_statement_mg", false, "分流对账", 359, kPaletteDodgerBlue2Tile, TileChoice::None},
    {294, "t_order_summary", false, "订单汇总", 460, kPaletteDarkOrangeTile, TileChoice::None},
    {249, "tms_sorder_summary", false, "运单汇总", 460, kPaletteDarkOrangeTile, TileChoice::None},
    {126, "settlement_mg", false, "结算", 459, kPaletteGoldenrodTile, TileChoice::None},
    {155, "3pl_order_day_summary", false, "月项目汇总", 459, kPaletteGoldenrodTile, TileChoice::None},
    {288, "rz_purchase_statement_mg", false, "客户对账", 363, kPaletteDodgerBlueTile, TileChoice::None},
    {289, "rz_sales_statement_mg", false, "供应商对账", 363, kPaletteDodgerBlueTile, TileChoice::None},
    {178, "rz_invoice_mg", false, "开票信息", 182, 0, TileChoice::None},
    {286, "wms_transport_statement", false, "物流对账", 182, 0, TileChoice::None},
    {118, "wms_order_fee_mg", false, "进出库费", 182, 0, TileChoice::None},
    {123, "wms_area_fee_query", false, "固定仓储费", 182, 0, TileChoice::None},
    {124, "wms_storage_fee_day_query|wms_fee_day_query", false, "仓储费日报", 182, 0, TileChoice::None},
    {119, "wms_storage_fee_query|wms_fee_monthly_query", false, "仓储费月报", 182, 0, TileChoice::None},
    {122, "wms_day_report", false, "仓储费明细", 404, kPaletteCoral2Tile, TileChoice::None},
    {134, "wms_location_fee_query", false, "库位仓储费", 404, kPaletteCoral2Tile, TileChoice::None},
    {159, "wms_bill_mg", false, "仓储账单", 359, kPaletteDodgerBlue2Tile, TileChoice::None},
};

// after the finance group, outside any group
constexpr MenuTile kAfterFinanceTiles[] = {
    {243, "rz_finance_statement", false, "财务报表", 362, kPaletteDodgerBlue6Tile, TileChoice::None},
    {244, "rz_finance_analysis", false, "财务分析", 360, kPaletteGoldenrodTile, TileChoice::None},
};

// 财务核销
constexpr MenuTile kVerificationTiles[] = {
    {298, "expense_w_off", false, "报销核销", 480, kPaletteTomatoTile, TileChoice::None},
    {292, "t_order_v_mg", false, "订单核销", 370, kPaletteCoral2Tile, TileChoice::None},
    {293, "t_order_expense_v_mg", false, "订单支出核销", 368, kPaletteCoral2Tile, TileChoice::None},
    {260, "rz_shipping_order_verification_mg", false, "运单核销", 370, kPaletteCoral2Tile, TileChoice::None},
    {268, "dispatch_verification_mg", false, "派车单核销", 371, kPaletteDodgerBlueTile, TileChoice::None},
    {271, "tms_dispatch_verification_mg", false, "派车单核销", 371, kPaletteDodgerBlueTile, TileChoice::None},
    {261, "rz_transport_order_verification_mg", false, "大车核销", 371, kPaletteDodgerBlueTile,
     TileChoice::None},
    {195, "rz_transfer_order_out_verification_mg", false, "外包核销", 372, kPaletteDarkOrangeTile,
     TileChoice::DFirst},
    {194, "rz_transfer_order_self_verification_mg", false, "自营核销", 372, kPaletteDarkOrangeTile,
     TileChoice::DFirst},
    {262, "rz_transfer_order_verification_mg", false, "中转核销", 372, kPaletteDarkOrangeTile,
     TileChoice::DElse},
    {263, "rz_drayage_order_verification_mg", false, "短驳核销", 367, kPaletteLightSkyBlueTile,
     TileChoice::None},
    {304, "v1_drayage_verification_mg", false, "短驳核销", 367, kPaletteLightSkyBlueTile, TileChoice::None},
    {264, "rz_distribution_verification_mg", false, "分流支核销", 369, kPaletteDodgerBlue2Tile,
     TileChoice::None},
    {267, "rz_distribution_in_verification_mg", false, "分流收核销", 368, kPaletteDodgerBlue2Tile,
     TileChoice::None},
    {287, "wms_order_verification_mg", false, "进出库单核销", 368, kPaletteDodgerBlue2Tile, TileChoice::None},
    {256, "rz_verification_list", false, "核销记录", 366, kPaletteDodgerBlueTile, TileChoice::None},
    {295, "verification_list", false, "核销记录", 366, kPaletteDodgerBlueTile, TileChoice::None},
};

// 车辆定位
constexpr MenuTile kLocationTiles[] = {
    {236, "", false, "车辆定位", 373, kPaletteSalmon2Tile, TileChoice::None},
};

// 行政管理
constexpr MenuTile kAdministrationTiles[] = {
    {179, "guard_mg", false, "门卫放行", 480, kPaletteTomatoTile, TileChoice::None},
    {297, "expense_mg", false, "报销申请", 480, kPaletteTomatoTile, TileChoice::None},
    {296, "approve_mg", false, "审批管理", 480, kPaletteTomatoTile, TileChoice::None},
    {220, "department_mg", false, "部门管理", 374, kPaletteTomatoTile, TileChoice::None},
    {221, "employee_mg", false, "员工管理", 375, kPaletteTomatoTile, TileChoice::None},
    {367, "rz_fleet_mg", false, "车队管理", 377, kPaletteDodgerBlue2Tile, TileChoice::None},
    {368, "equipment_mg", false, "特种设备管理", 377, kPaletteDodgerBlue2Tile, TileChoice::None},
    {237, "oil_card_mg", false, "油卡管理", 377, kPaletteDodgerBlue2Tile, TileChoice::None},
    {312, "fuel_list_mg", false, "加油记录", 394, kPaletteTomatoTile, TileChoice::None},
    {245, "quotation_mg", false, "客户报价", 378, kPaletteCornflowerBlueTile, TileChoice::None},
    {248, "carrier_quotation_mg", false, "承运商报价", 378, kPaletteCornflowerBlueTile, TileChoice::None},
    {273, "distribution_quotation_mg", false, "分流报价", 378, kPaletteCornflowerBlueTile, TileChoice::None},
    {285, "policy_order_mg", false, "保单管理", 448, kPaletteDarkOrangeTile, TileChoice::None},
    {234, "leave_mg", false, "请假管理", 395, kPaletteDodgerBlue2Tile, TileChoice::None},
    {359, "driver_certify_mg", false, "司机认证", 396, kPaletteDeepSkyBlueTile, TileChoice::None},
    {307, "loading_point_mg", false, "装货点管理", 396, kPaletteDeepSkyBlueTile, TileChoice::None},
    {239, "sms_mg", false, "短信记录", 379, kPaletteSkyBlueTile, TileChoice::None},
    {242, "location_device_mg", false, "定位设备", 376, kPaletteDodgerBlue2Tile, TileChoice::None},
};

// 档案管理
constexpr MenuTile kDocumentTiles[] = {
    {219, "rz_customer_mg", false, "客户管理", 383, kPaletteDodgerBlue4Tile, TileChoice::None},
    {240, "rz_carrier_mg", false, "承运商管理", 458, kPaletteTomatoTile, TileChoice::None},
    {238, "supplier_mg", false, "供应商管理", 388, kPaletteTomatoTile, TileChoice::None},
    {109, "wms_goods_mg", false, "货品管理", 399, kPaletteDodgerBlueTile, TileChoice::None},
    {357, "pss_goods_mg", false, "商品管理", 399, kPaletteDodgerBlueTile, TileChoice::None},
    {142, "project_mg", false, "项目管理", 467, kPaletteDodgerBlueTile, TileChoice::None},
    {165, "tms_rate_mg", false, "费率管理", 378, kPaletteCornflowerBlueTile, TileChoice::None},
    {225, "tms_price_mg", false, "客户报价", 378, kPaletteCornflowerBlueTile, TileChoice::None},
    {168, "wms_rate_mg", false, "仓储费率管理", 378, kPaletteCornflowerBlueTile, TileChoice::None},
    {226, "vehicle_mg", false, "车辆管理", 380, kPaletteDodgerBlueTile, TileChoice::None},
    {132, "customer_contract_mg", false, "客户合同", 461, kPaletteDodgerBlueTile, TileChoice::None},
    {137, "customer_contract_mg", false, "客户合同明细", 461, kPaletteDodgerBlueTile, TileChoice::None},
    {133, "carrier_contract_mg", false, "承运商合同", 461, kPaletteDodgerBlueTile, TileChoice::None},
    {138, "carrier_contract_mg", false, "承运商合同明细", 461, kPaletteDodgerBlueTile, TileChoice::None},
    {149, "tms_customer_contract_mg", false, "客户合同", 461, kPaletteDodgerBlueTile, TileChoice::None},
    {151, "tms_customer_contract_mg", false, "客户合同明细", 461, kPaletteDodgerBlueTile, TileChoice::None},
    {150, "tms_carrier_contract_mg", false, "供应商合同", 461, kPaletteDodgerBlueTile, TileChoice::None},
    {152, "tms_carrier_contract_mg", false, "供应商合同明细", 461, kPaletteDodgerBlueTile, TileChoice::None},
    {125, "cargo_mg", false, "货物信息维护", 399, kPaletteDodgerBlueTile, TileChoice::None},
    {228, "line_mg", false, "专线管理", 407, kPaletteCoral2Tile, TileChoice::None},
    {276, "oil_price_mg", false, "油价维护", 465, kPaletteCoral2Tile, TileChoice::None},
};

// 基础数据
constexpr MenuTile kBasicTiles[] = {
    {326, "setup_rule", true, "业务规则", 356, kPaletteDeepSkyBlueTile, TileChoice::None},
    {281, "rz_finance_accounting_item_mg", false, "会计科目", 357, kPalettePeru2Tile, TileChoice::None},
    {363, "rz_line_mg", false, "线路管理", 407, kPaletteCoral2Tile, TileChoice::None},
    {364, "dest_region", false, "配送区域", 407, kPaletteCoral2Tile, TileChoice::None},
    {110, "wms_warehouse_mg", false, "仓库管理", 404, kPaletteCoral2Tile, TileChoice::None},
    {111, "wms_location_mg", false, "库位管理", 398, kPaletteCornflowerBlueTile, TileChoice::None},
    {143, "wms_front_mg", false, "前置仓管理", 468, kPaletteOrangeTile, TileChoice::None},
    {274, "city_mg", false, "到站维护", 352, kPaletteGoldenrodTile, TileChoice::None},
    {313, "vehicle_brand_mg", false, "品牌维护", 352, kPaletteGoldenrodTile, TileChoice::None},
    {314, "vehicle_model_mg", false, "型号维护", 355, kPaletteDodgerBlue2Tile, TileChoice::None},
    {315, "vehicle_fault_code_mg", false, "故障代码维护", 353, kPaletteLightSalmonTile, TileChoice::None},
    {323, "vehicle_parts_classify_mg", false, "配件分类", 354, kPaletteLightSalmonTile, TileChoice::None},
    {317, "vehicle_maintenance_classify_mg", false, "维修分类", 419, kPaletteLightSalmonTile,
     TileChoice::None},
    {318, "vehicle_maintenance_item_mg", false, "维修项目", 420, kPaletteLightSalmonTile, TileChoice::None},
    {316, "vehicle_parts_mg", false, "配件管理", 351, kPaletteDodgerBlue2Tile, TileChoice::None},
    {166, "super_data_mg", false, "基础数据", 389, kPaletteDodgerBlue2Tile, TileChoice::None},
    {171, "fee_name_mg", false, "费用维护", 389, kPaletteDodgerBlue2Tile, TileChoice::None},
    {170, "order_r_fee_mg", false, "费用配置", 389, kPaletteDodgerBlue2Tile, TileChoice::None},
    {167, "order_fee_mg", false, "费用项维护", 389, kPaletteDodgerBlue2Tile, TileChoice::None},
};

// 物流蓝页
constexpr MenuTile kBluePageTiles[] = {
    {275, "", false, "物流蓝页", 387, kPaletteDodgerBlue5Tile, TileChoice::None},
};

// 系统维护
constexpr MenuTile kMaintainTiles[] = {
    {325, "setup_printer", true, "打印设置", 387, kPaletteDodgerBlue5Tile, TileChoice::None},
    {114, "bill_design", true, "单据设计", 382, kPaletteDodgerBlueTile, TileChoice::None},
    {222, "account_mg", false, "账号管理", 381, kPaletteDodgerBlue2Tile, TileChoice::None},
    {329, "user_role_mg", false, "角色管理", 390, kPalettePeruTile, TileChoice::None},
    {328, "ui_table_mg", false, "界面设置", 389, kPaletteTurquoiseTile, TileChoice::None},
    {229, "tms_sms_list", false, "短信查询", 379, kPaletteSkyBlueTile, TileChoice::None},
    {230, "op_log", false, "日志查询", 384, kPaletteDodgerBlue3Tile, TileChoice::None},
    {231, "memory_mg", false, "记忆维护", 385, kPaletteDodgerBlue2Tile, TileChoice::None},
    {369, "order_if_mg", false, "订单接口", 377, kPaletteDodgerBlue2Tile, TileChoice::None},
    {327, "personal", false, "个人信息", 386, kPaletteTomatoTile, TileChoice::None},
};
// The first two groups stand closer to what is above them than the later ones.
constexpr int kNearFirst = 25;
constexpr int kNearLater = 100;
constexpr int kFarFirst = 55;
constexpr int kFarLater = 130;

constexpr const char* kFinanceKeys =
    "rz_finance_mg|rz_s_order_statement_mg|rz_supplier_statement_mg|rz_transport_order_statement_mg|"
    "rz_transfer_order_statement_mg|rz_transfer_order_out_statement_mg|"
    "rz_transfer_order_self_statement_mg|rz_drayage_order_statement_mg|rz_distribution_statement_mg|"
    "rz_purchase_statement_mg|rz_sales_statement_mg";

constexpr MenuGroup kGroups[] = {
    {"pss_mg_title", "进销存", "pss_mg", false, kNearFirst, kNearLater, kPssTiles},
    {"tms_mg_title", "运营中心", "business_mg", false, kNearFirst, kNearLater, kTmsTiles},
    {"rent_mg_title", "仓库出租", "rent_mg", false, kFarFirst, kFarLater, kRentTiles},
    {"wms_mg_title", "仓储管理", "wms_mg", false, kFarFirst, kFarLater, kWmsTiles},
    {"fleet_mg_title", "车队管理", "fleet_mg", false, kFarFirst, kFarLater, kFleetTiles},
    {"finance_mg_title", "财务管理", kFinanceKeys, false, kFarFirst, kFarLater, kFinanceTiles},
    {nullptr, nullptr, "", false, 0, 0, kAfterFinanceTiles},
    {"finance_verification_title", "财务核销", "rz_finance_verification", false, kFarFirst, kFarLater,
     kVerificationTiles},
    {"vehicle_location_title", "车辆定位", "vehicle_location", false, kFarFirst, kFarLater, kLocationTiles},
    {"administrator_mg_title", "行政管理", "administration_mg", false, kFarFirst, kFarLater,
     kAdministrationTiles},
    {"document_mg_title", "档案管理", "document_mg", false, kFarFirst, kFarLater, kDocumentTiles},
    {"basic_setting_title", "基础数据", "basic_setting", true, kFarFirst, kFarLater, kBasicTiles},
    {"blue_page_title", "物流蓝页", "blue_page", false, kFarFirst, kFarLater, kBluePageTiles},
    {"maintain_title", "系统维护", "maintain", true, kFarFirst, kFarLater, kMaintainTiles},
};

// The keys of each choice's first branch, tested together.
const char* FirstBranchKeys(TileChoice choice)
{
    switch (choice) {
    case TileChoice::AFirst:
    case TileChoice::AElse:
        return "rz_transfer_order_out|rz_transfer_order_self";
    case TileChoice::CFirst:
    case TileChoice::CElse:
        return "rz_transfer_order_out_statement_mg|rz_transfer_order_self_statement_mg";
    case TileChoice::DFirst:
    case TileChoice::DElse:
        return "rz_transfer_order_out_verification_mg|rz_transfer_order_self_verification_mg";
    case TileChoice::None:
        break;
    }
    return nullptr;
}

bool IsElseBranch(TileChoice choice)
{
    return choice == TileChoice::AElse || choice == TileChoice::CElse || choice == TileChoice::DElse;
}

} // namespace

std::span<const MenuGroup> MenuGroups()
{
    return kGroups;
}

bool MenuKeysHeld(const char* keys, bool orOffline)
{
    if (orOffline && SessionIsOffline())
        return true;
    const std::string text = keys != nullptr ? keys : "";
    if (text.empty())
        return true;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('|', start);
        if (end == std::string::npos)
            end = text.size();
        if (HasPermission(text.substr(start, end - start).c_str()))
            return true;
        start = end + 1;
    }
    return false;
}

bool MenuGroupShown(const MenuGroup& group)
{
    return MenuKeysHeld(group.keys, group.orOffline);
}

bool MenuTileShown(const MenuTile& tile)
{
    if (const char* firstBranch = FirstBranchKeys(tile.choice)) {
        if (MenuKeysHeld(firstBranch, false) == IsElseBranch(tile.choice))
            return false;
    }
    return MenuKeysHeld(tile.keys, tile.orOffline);
}

CString MenuTileCaption(const MenuTile& tile)
{
    return tile.caption != nullptr ? CString(tile.caption) : SessionDrayageTitle(tile.id);
}

const MenuTile* FindMenuTile(int id)
{
    for (const MenuGroup& group : kGroups) {
        for (const MenuTile& tile : group.tiles) {
            if (tile.id == id)
                return &tile;
        }
    }
    return nullptr;
}
