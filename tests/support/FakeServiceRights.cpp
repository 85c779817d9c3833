// Rights of the sample account for the receipt, departure, arrival, damage, difference and fleet
// dispatch pages and the stock order lists, so that the demo shows their verbs as a branch
// manager sees them.

#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceAdminRoles.h"
#include "tests/support/FakeServicePss.h"
#include "tests/support/FakeServicePssBom.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

namespace
{

// The names a login's rights list holds, for adding rights it lacks: a login adds several
// hundred, and reading the whole list again for each took a tenth of a short walkthrough.
// Items put on the list by others since the last call are read in at the next.
class HeldRightsIndex
{
  public:
    explicit HeldRightsIndex(CAPPParamItem& rights) : m_rights(rights) {}

    // Adds the right unless the list holds it.
    void Add(const char* right)
    {
        for (; m_read < m_rights.children.size(); ++m_read)
            m_names.insert(m_rights.children[m_read]->GetChildValue("name"));
        if (m_names.insert(right).second) {
            m_rights.AddObject("item")->AddChild("name", right);
            ++m_read;
        }
    }

  private:
    CAPPParamItem& m_rights;
    std::unordered_set<std::string> m_names;
    size_t m_read = 0;
};

constexpr const char* kPageRights[] = {
    "rz_s_order_receipt_signed",
    "rz_s_order_receipt_unsigned",
    "rz_s_order_receipt_recved",
    "rz_s_order_receipt_unrecved",
    "rz_s_order_receipt_returned",
    "rz_s_order_receipt_unreturned",
    "rz_s_order_receipt_verify",
    "rz_s_order_receipt_unverify",
    "rz_inbound_transport_ordr_arrived",
    "unclose_arrived_collect",
    "rz_damaged_verify",
    "rz_damaged_repair",
    "rz_difference_verify",
    // The 行政管理 group, where the fleet list's tile stands.
    "administration_mg",
    // The fleet dispatch orders, their lists and their notes.
    "dispatch_insert",
    "dispatch_update",
    "dispatch_invalid",
    "dispatch_delete",
    "dispatch_verify",
    "dispatch_unverify",
    "dispatch_note",
    "dispatch_note_insert",
    "dispatch_note_query",
};

// The stock order lists' batch buttons, each shown only to an account with its right.
constexpr const char* kStockOrderRights[] = {
    "wms_order_in_invalid",      "wms_order_in_delete",      "wms_order_in_break",
    "wms_order_in_unbreak",      "wms_order_unin",           "wms_order_in_verify",
    "wms_order_in_unverify",     "wms_order_in_charge_calc", "wms_order_in_storage_calc",
    "wms_order_in_pwv_calc",     "wms_order_out_invalid",    "wms_order_out_delete",
    "wms_order_out_break",       "wms_order_out_unbreak",    "wms_order_unout",
    "wms_order_out_verify",      "wms_order_out_unverify",   "wms_order_out_pwv_calc",
    "wms_order_out_charge_calc",
};

// The fleet's expense lists, simple dispatch orders, maintenance, master data and tyres. The
// account keeps the operating costs without the management fees, so that its fleet group shows
// 报销记录 rather than 报销管理.
constexpr const char* kFleetRights[] = {
    "fleet_operating_cost_mg",
    "fleet_operation_insert",
    "fleet_operation_invalid",
    "fleet_operation_delete",
    "expense_type_mg",
    "fee_item_mg",
    "fleet_expense_invalid",
    "fleet_expense_delete",
    "fleet_expense_verify",
    "fleet_expense_unverify",
    "fleet_expense_verification",
    "fleet_expense_close",
    "fleet_expense_unclose",
    "rz_dispatch_mg",
    "rz_dispatch_new",
    "rz_dispatch_update",
    "rz_dispatch_invalid",
    "rz_dispatch_delete",
    "rz_dispatch_arrived",
    "rz_dispatch_unarrived",
};

// Voiding a booked write-off on 核销记录.
constexpr const char* kWriteOffRecordRights[] = {"rz_verification_invalid"};
// The maintenance orders, the fleet master data and the tyres, with every verb of their pages.
// The brand and fault-code tabs open under the fuel list's right, as the service grants them.
constexpr const char* kFleetMaintenanceRights[] = {
    "vehicle_maintenance_order_mg",
    "vehicle_maintenance_order_insert",
    "vehicle_maintenance_order_invalid",
    "vehicle_maintenance_order_delete",
    "fuel_list_mg",
    "vehicle_brand_mg",
    "vehicle_brand_insert",
    "vehicle_brand_query",
    "vehicle_brand_delete",
    "vehicle_fault_code_mg",
    "vehicle_fault_code_insert",
    "vehicle_fault_code_query",
    "vehicle_fault_code_delete",
    "vehicle_maintenance_classify_mg",
    "vehicle_maintenance_classify_insert",
    "vehicle_maintenance_classify_delete",
    "vehicle_maintenance_item_mg",
    "vehicle_maintenance_item_insert",
    "vehicle_maintenance_item_invalid",
    "vehicle_maintenance_item_delete",
    "tyre_list_mg",
    "tyre_in_list_mg",
    "tyre_insert",
    "tyre_on",
    "tyre_off",
    "tyre_in",
    "tyre_put",
    "tyre_sale",
    "tyre_invalid",
    "tyre_delete",
    "tyre_remove",
    "tyre_return",
    "tyre_unreturn",
    "tyre_scrap",
    "tyre_unscrap",
    "tyre_unsale",
    "tyre_in_list_invalid",
    "tyre_in_list_verify",
    "tyre_in_list_unverify",
};
// An expense entered for a T order from its row menu; the expense and income lists with the
// expense list's buttons.
constexpr const char* kTOrderRights[] = {
    "rz_t_order_expense_new",      "rz_t_order_expense_mg",     "rz_t_order_income_mg",
    "rz_t_order_expense_invalid",  "rz_t_order_expense_delete", "rz_t_order_expense_verify",
    "rz_t_order_expense_unverify",
};
// The stock page's totals and location views with their actions (the tile needs one of its
// three page rights).
// The T-order receipts with every step, the summary page, the tracking lists and their tiles.
constexpr const char* kTOrderReceiptRights[] = {
    "t_receipt_mg",
    "t_receipt_signed",
    "t_receipt_unsigned",
    "t_receipt_recved",
    "t_receipt_unrecved",
    "t_receipt_returned",
    "t_receipt_unreturned",
    "t_receipt_verify",
    "t_receipt_unverify",
    "t_receipt_upload",
    "t_order_summary",
    // The tracking lists.
    "rz_s_order_track_mg",
    "tracking_rd_mg",
};

constexpr const char* kStockViewRights[] = {
    "wms_inventory_query",
    "wms_inventory_view",
    "wms_location_inventory_view",
    "wms_inventory_hold",
    "wms_inventory_release",
    "wms_quality_set",
    "wms_stock_remark_update",
    "wms_init_inventory_delete",
    "wms_inventory_history",
    "wms_stock_upload_warranty",
    // The record tabs: lines in and out in their order-goods form, moves, modifications,
    // counts and unpacks, with the invalidation of modifications and unpacks.
    "wms_take_stock",
    "wms_in_list_query",
    "wms_out_list_query",
    "wms_in_out_list_query",
    "wms_movement_list",
    "wms_modify_stock_list",
    "wms_modify_stock_list_invalid",
    "wms_take_stock_list",
    "wms_unpack_list",
    "wms_unpack_list_invalid",
    // The location map tab.
    "wms_location_view",
    // 进出库货品明细, the goods items of every finished order.
    "wms_order_goods_item_mg",
};

// The charges and expenses pages of the stock-in, stock-out and sorting editors, with their
// verify, unverify and invalidate buttons, and the warehouse rates page.
constexpr const char* kWmsFeeRights[] = {
    "wms_order_in_charge_query",
    "wms_order_in_charge_insert",
    "wms_order_out_charge_query",
    "wms_order_out_charge_insert",
    "wms_sorting_charge_query",
    "wms_sorting_charge_insert",
    "charge_verify",
    "charge_unverify",
    "charge_invalid",
    "v2_expense_verify",
    "v2_expense_unverify",
    "v2_expense_invalid",
    // 仓储费率管理 and its buttons.
    "wms_rate_mg",
    "wms_rate_new",
    "wms_rate_delete",
    "wms_rate_disable",
    "wms_rate_enable",
    "wms_rate_apply",
    // 费用项维护 and its 保存 and 修改.
    "order_fee_mg",
    "order_fee_item_update",
    // 过期设置 of the stock-by-location tab.
    "wms_expired_set",
    // The storage-fee pages, on their first paths.
    "wms_storage_fee_mg",
    "wms_area_fee_query",
    "wms_location_fee_query",
    "wms_storage_fee_query",
    "wms_storage_fee_day_query",
    "wms_day_report",
    // 仓储账单 and its toolbar (the approvers' settings are not part of this version).
    "wms_bill_mg",
    "wms_bill_new",
    "wms_bill_invalid",
    "wms_bill_delete",
    "wms_bill_verify",
    "wms_bill_unverify",
    "wms_bill_done",
    "wms_bill_undone",
    "wms_bill_submit",
    "wms_bill_unsubmit",
    "wms_bill_verification_new",
    "wms_bill_close",
    "wms_bill_unclose",
};
// The loading workbench of transport orders (智能调度).
constexpr const char* kLoadingRights[] = {"rz_smart_transport_order"};
// The transport-order editor's 分流费 tab, its typed fees and the orders' updates.
constexpr const char* kTransportOrderRights[] = {
    "rz_transport_order_distribution",
    "rz_distribution_update",
    "rz_transport_order_update",
    // 发车记录 with its buttons and menu.
    "rz_transport_order_invalid",
    "rz_transport_order_delete",
    "rz_transport_order_depart",
    "rz_transport_order_undepart",
    "rz_transport_order_arrived",
    "rz_transport_order_unarrived",
    "rz_transport_order_verify",
    "rz_transport_order_unverify",
    "rz_transport_order_import",
    // 运输明细: the loaded waybills, taken back to the warehouse.
    "transport_order_goods_list",
    "transport_order_relate_goods_delete",
};
// The transport-order editor's 运输协议 corrections.
constexpr const char* kTransportAgreementRights[] = {"updateRZTransportOrder", "insertRZTransportOrder"};
// Transfer orders: handed out to carriers from the waybill list, modified and invalidated.
constexpr const char* kTransferRights[] = {
    "rz_transfer_order_out",
    "rz_transfer_order_update",
    "rz_transfer_order_invalid",
    // 中转记录, 外包记录 and 自营记录 with their buttons and menus.
    "rz_transfer_order_mg",
    "rz_transfer_order_self",
    "rz_transfer_order_delete",
    "rz_transfer_order_verify",
    "rz_transfer_order_unverify",
    "rz_transfer_order_arrived",
    "rz_transfer_order_unarrived",
    "transfer_order_freight_calc",
    "rz_transfer_order_fee_update",
    "rz_transfer_order_receipt_signed",
    "rz_transfer_order_receipt_unsigned",
    "rz_transfer_order_receipt_recved",
    "rz_transfer_order_receipt_unrecved",
    "rz_transfer_order_verification_new",
    "track_new",
    // EXCEL导入 of the transfer lists.
    "rz_transfer_order_import",
};
// 货品管理, 库位管理 and 仓库管理 with the verbs of their pages, the goods categories and the goods
// editor.
constexpr const char* kGoodsRights[] = {
    "wms_goods_mg",          "wms_goods_new",        "wms_goods_upper",       "wms_goods_off",
    "wms_goods_hold",        "wms_goods_release",    "wms_goods_delete",      "wms_goods_pic",
    "item_classify_mg",      "item_classify_new",    "item_classify_delete",  "warehouse_goods_update",
    "wms_location_mg",       "wms_location_new",     "wms_location_set_zone", "wms_location_set_lane",
    "wms_location_hold",     "wms_location_release", "wms_location_update",   "wms_location_delete",
    "wms_warehouse_mg",      "wms_warehouse_new",    "wms_warehouse_update",  "wms_warehouse_disable",
    "wms_warehouse_enable",  "wms_warehouse_delete", "wms_pallet_mg",         "warehouse_user_add",
    "warehouse_user_delete",
};

// The vehicles, their positioning and location devices, the fuel cards with their operations and
// the fuel records, with every verb of their pages.
constexpr const char* kVehicleRights[] = {
    "vehicle_new",
    "vehicle_delete",
    "vehicle_location_set",
    "vehicle_location_stop",
    "location_device_bind",
    "location_device_unbind",
    "location_device_mg",
    "location_device_new",
    "location_device_delete",
    "location_device_disable",
    "location_device_enable",
    "fuel_list_insert",
    "fuel_list_invalid",
    "fuel_list_delete",
    "fuel_list_verify",
    "fuel_list_unverify",
    "oil_card_mg",
    "oil_card",
    "oil_card_op",
    "oil_card_new",
    "oil_card_update",
    "oil_card_disable",
    "oil_card_enable",
    "oil_card_delete",
    "oil_card_recharge",
    "oil_card_fuel",
    "oil_card_use",
    "oil_card_back",
    "oil_card_return",
    "oil_card_unreturn",
    "oil_card_lost",
    "oil_card_unlost",
    "oil_card_invalid",
    "oil_card_refund",
    "oil_card_close",
    "oil_card_unclose",
};

// Customer orders: 订单管理 with every command of its buttons and menu, and the expense and
// income pages.
constexpr const char* kCustomerOrderRights[] = {
    "rz_order_new",
    "rz_order_update",
    "rz_order_invalid",
    "rz_order_delete",
    "rz_order_verify",
    "rz_order_unverify",
    "rz_order_accept",
    "rz_order_unaccept",
    "rz_order_reject",
    "rz_order_done",
    "rz_order_undone",
    "rz_order_translate",
    "rz_order_inwarehouse",
    "rz_order_outwarehouse",
    "rz_order_fee_update",
    "rz_order_expense_new",
    "rz_order_expense_mg",
    "rz_order_income_mg",
    "rz_order_expense_invalid",
    "rz_order_expense_delete",
    "rz_order_expense_verify",
    "rz_order_expense_unverify",
};
// A T order dispatched to a transport node from its list (派单), and the dispatch editors'
// per-line actions.
constexpr const char* kDispatchRights[] = {
    "transport_disp",        "tms_dispatch_arrived", "tms_dispatch_unarrived", "tms_dispatch_cancel",
    "tms_dispatch_uncancel", "tms_dispatch_reject",  "tms_dispatch_unreject"};
// 派车记录 with every button of its toolbar.
constexpr const char* kVehicleDispatchRights[] = {
    "tms_dispatch_mg",     "tms_dispatch_insert",   "tms_dispatch_invalid", "tms_dispatch_delete",
    "tms_dispatch_depart", "tms_dispatch_undepart", "tms_dispatch_verify",  "tms_dispatch_unverify",
};
// 分流费管理 and 分流记录 with their verification, fee entry and long-haul delivery.
constexpr const char* kDistributionRights[] = {
    "rz_distribution_fee",
    "rz_distribution_list",
    "rz_distribution_verify",
    "rz_distribution_unverify",
    "rz_distribution_fee_update",
    "rz_distribution_direct_set",
    // 配送中心 with its stock pages, transfers, delivery runs and receipts.
    "rz_distribution_center",
    "dc_s_order_query",
    "dc_transfer_order_query",
    "dc_drayage_order_query",
    "dc_s_order_receipt_query",
    "dc_customer_take",
    "dc_customer_untake",
    "rz_dist_s_order_new",
    // The centre's own receipt steps: signed for, and sent on to the shipping branch.
    "dc_s_order_receipt_signed",
    "dc_s_order_receipt_sent",
};
// 盘点管理 and 移库管理 with every command of their tabs.
constexpr const char* kWmsTaskRights[] = {
    "wms_count_mg",      "wms_count_task_new", "wms_count_delete",     "wms_count_start",
    "wms_count_done",    "wms_count_undone",   "wms_count_close",      "wms_count_unclose",
    "wms_stock_adjust",  "wms_stock_unadjust", "wms_moving_mg",        "wms_moving_new",
    "wms_moving_delete", "wms_moving_unpick",  "wms_moving_done",      "wms_moving_undone",
    "wms_moving_close",  "wms_moving_unclose", "wms_moving_unputaway", "wms_moving_detail_delete",
};
// 分拣管理 and 过户管理 with every command of their tool bars and forms.
constexpr const char* kSortingTransferRights[] = {
    "wms_sorting_mg",           "wms_sorting_new",         "wms_sorting_update",  "wms_sorting_invalid",
    "wms_sorting_delete",       "wms_sorting_done",        "wms_sorting_undone",  "wms_sorting_verify",
    "wms_sorting_unverify",     "wms_sorting_charge_calc", "wms_transfer_mg",     "wms_transfer_new",
    "wms_transfer_invalid",     "wms_transfer_delete",     "wms_transfer_verify", "wms_transfer_unverify",
    "wms_transfer_charge_calc",
};
// The drayage editor's per-line state buttons and the run list's actions.
constexpr const char* kDrayageRights[] = {
    "rz_drayage_order_cancel",   "rz_drayage_order_uncancel",  "rz_drayage_order_reject",
    "rz_drayage_order_unreject", "rz_drayage_order_invalid",   "rz_drayage_order_delete",
    "rz_drayage_order_arrived",  "rz_drayage_order_unarrived", "rz_drayage_order_verify",
    "rz_drayage_order_unverify", "rz_drayage_order_depart",    "rz_drayage_order_undepart"};
// Stock moved from the location tab: one row (移库) or many (批量移库).
constexpr const char* kWmsMoveRights[] = {"wms_moving"};
// 前置仓管理, 前置仓 with its Excel import, 拆包 on the location tab and 托盘记录 with its verbs.
constexpr const char* kFrontWarehouseRights[] = {
    "wms_front_mg",
    "wms_front_new",
    "wms_front_delete",
    "wms_front_inventory_view",
    "wms_inventory_import",
    "wms_inventory_unpack",
    "wms_pallet_op_invalid",
    "wms_pallet_op_delete",
    // 进出库费 with its write-off actions.
    "wms_order_fee_mg",
    "wms_order_verification",
    "wms_order_close",
    "wms_order_unclose",
    // 刷新结算库存 on the stock totals.
    "wms_update_day_stock",
};
// 订单管理 of the e-commerce orders with every step of its toolbar, and the two wave pages.
constexpr const char* kWmsEOrderRights[] = {
    "wms_e_order_mg",        "wms_e_order_new",      "wms_e_order_invalid",  "wms_e_order_delete",
    "wms_e_order_review",    "wms_e_order_unreview", "wms_e_order_picking",  "wms_e_order_unpicking",
    "wms_e_order_query",     "wms_e_order_verify",   "wms_e_order_unverify", "wms_e_order_packing",
    "wms_e_order_unpacking", "wms_e_order_out",      "wms_e_order_unout",    "wms_e_order_done",
    "wms_e_order_undone",    "wms_wave_new",         "wms_wave_mg",          "wms_wave_invalid",
    "wms_wave_delete",       "wms_wave_assign",      "wms_wave_unassign",    "wms_wave_print",
    "wms_wave_do",           "wms_wave_undo",        "wms_wave_done",        "wms_wave_undone",
};
// 大车对账, 外包对账, 自营对账 and 中转对账 with their buttons; the transfer statement's editor.
constexpr const char* kTransportStatementRights[] = {
    "rz_transport_order_statement_mg",          "rz_transport_order_statement_new",
    "rz_transport_order_statement_invalid",     "rz_transport_order_statement_verify",
    "rz_transport_order_statement_unverify",    "rz_transport_order_statement_done",
    "rz_transport_order_statement_undone",      "rz_transport_order_statement_verification",
    "rz_transport_order_statement_close",       "rz_transport_order_statement_unclose",
    "rz_transfer_order_statement_mg",           "rz_transfer_order_out_statement_mg",
    "rz_transfer_order_self_statement_mg",      "rz_transfer_order_statement_new",
    "rz_transfer_order_statement_update",       "rz_transfer_order_statement_invalid",
    "rz_transfer_order_statement_verify",       "rz_transfer_order_statement_unverify",
    "rz_transfer_order_statement_done",         "rz_transfer_order_statement_undone",
    "rz_transfer_order_statement_verification", "rz_transfer_order_statement_close",
    "rz_transfer_order_statement_unclose",
};
// 供应商对账 and 承运商对账 with every button of their lists and editors.
constexpr const char* kPartnerStatementRights[] = {
    "rz_supplier_statement_mg",
    "rz_supplier_statement_new",
    "rz_supplier_statement_update",
    "rz_supplier_statement_invalid",
    "rz_supplier_statement_delete",
    "rz_supplier_statement_verify",
    "rz_supplier_statement_unverify",
    "rz_supplier_statement_done",
    "rz_supplier_statement_undone",
    "rz_supplier_statement_verification",
    "rz_supplier_statement_close",
    "rz_supplier_statement_unclose",
    "tms_dispatch_statement_mg",
    "dispatch_statement_freight_calc",
    "t_supplier_statement_mg",
    "t_supplier_statement_new",
    "t_supplier_statement_update",
    "t_supplier_statement_invalid",
    "t_supplier_statement_delete",
    "t_supplier_statement_verify",
    "t_supplier_statement_unverify",
    "t_supplier_statement_done",
    "t_supplier_statement_undone",
    "t_supplier_statement_submit",
    "t_supplier_statement_unsubmit",
    "t_supplier_statement_verification",
    "t_supplier_statement_close",
    "t_supplier_statement_unclose",
    "approve_auth_set",
    "t_order_statement_mg",
    "t_order_statement_new",
    "t_order_statement_update",
    "t_order_statement_invalid",
    "t_order_statement_delete",
    "t_order_statement_verify",
    "t_order_statement_unverify",
    "t_order_statement_done",
    "t_order_statement_undone",
    "t_order_statement_submit",
    "t_order_statement_unsubmit",
    "t_order_statement_verification",
    "t_order_statement_close",
    "t_order_statement_unclose",
    "rz_t_order_fee_adjust",
};
// 分流对账 and 分流收对账 with their buttons and the editor's 运费计算.
constexpr const char* kDistributionStatementRights[] = {
    "rz_distribution_statement_mg",           "rz_distribution_in_statement_mg",
    "rz_distribution_statement_new",          "rz_distribution_statement_invalid",
    "rz_distribution_statement_verify",       "rz_distribution_statement_unverify",
    "rz_distribution_statement_done",         "rz_distribution_statement_undone",
    "rz_distribution_statement_verification", "rz_distribution_statement_close",
    "rz_distribution_statement_unclose",      "distribution_statement_freight_calc",
};
// 短驳对账 of the v1 interface with its buttons and its editor's.
constexpr const char* kDrayageV1StatementRights[] = {
    "v1_drayage_statement_mg",      "v1_drayage_statement_new",     "v1_drayage_statement_update",
    "v1_drayage_statement_invalid", "v1_drayage_statement_verify",  "v1_drayage_statement_unverify",
    "v1_drayage_statement_done",    "v1_drayage_statement_undone",  "v1_drayage_statement_verification",
    "v1_drayage_statement_close",   "v1_drayage_statement_unclose",
};
// 供应商对账 and 客户对账 with their buttons; their editors check the supplier statement's keys.
constexpr const char* kWarehouseStatementRights[] = {
    "rz_purchase_statement_mg",      "rz_purchase_statement_new",       "rz_purchase_statement_invalid",
    "rz_purchase_statement_delete",  "rz_purchase_statement_verify",    "rz_purchase_statement_unverify",
    "rz_purchase_statement_done",    "rz_purchase_statement_undone",    "rz_purchase_statement_verification",
    "rz_purchase_statement_close",   "rz_purchase_statement_unclose",   "rz_sales_statement_mg",
    "rz_sales_statement_new",        "rz_sales_statement_invalid",      "rz_sales_statement_delete",
    "rz_sales_statement_verify",     "rz_sales_statement_unverify",     "rz_sales_statement_done",
    "rz_sales_statement_undone",     "rz_sales_statement_verification", "rz_sales_statement_close",
    "rz_sales_statement_unclose",    "rz_supplier_statement_new",       "rz_supplier_statement_update",
    "rz_supplier_statement_invalid",
};
// 短驳对账 by order and 物流费对账 with their buttons and their editors'.
constexpr const char* kOrderStatementRights[] = {
    "rz_drayage_order_statement_mg",
    "rz_drayage_order_statement_new",
    "rz_drayage_order_statement_update",
    "rz_drayage_order_statement_invalid",
    "rz_drayage_order_statement_verify",
    "rz_drayage_order_statement_unverify",
    "rz_drayage_order_statement_done",
    "rz_drayage_order_statement_undone",
    "rz_drayage_order_statement_verification",
    "rz_drayage_order_statement_close",
    "rz_drayage_order_statement_unclose",
    "wms_transport_statement",
    "wms_transport_statement_new",
    "wms_transport_statement_update",
    "wms_transport_statement_invalid",
    "wms_transport_statement_verify",
    "wms_transport_statement_unverify",
    "wms_transport_statement_done",
    "wms_transport_statement_undone",
    "wms_transport_statement_verification",
    "wms_transport_statement_close",
    "wms_transport_statement_unclose",
};
// The write-off lists of the demo with every button of their rows.
constexpr const char* kWriteOffListRights[] = {
    "rz_transport_order_verification_mg", "rz_transport_order_verify", "rz_transport_order_unverify",
    "rz_transport_order_verification_new", "rz_transport_order_close", "rz_transport_order_unclose",
    "rz_shipping_order_verification_new", "rz_shipping_order_close", "rz_shipping_order_unclose",
    // 派车单核销.
    "dispatch_verification_mg", "dispatch_verification_new", "dispatch_close", "dispatch_unclose",
    // 中转核销 (the page of every transfer order), 订单核销 and 订单支出核销.
    "rz_transfer_order_verification_mg", "rz_transfer_order_close", "rz_transfer_order_unclose",
    "t_order_v_mg", "t_order_expense_v_mg", "t_order_verification", "t_order_close", "t_order_unclose",
    "t_order_expense_verification", "rz_t_order_expense_close", "rz_t_order_expense_unclose"};
// 派车单核销 of the TMS's vehicle dispatch bills (its audit and write-off rights are the fleet's),
// and 进出库单核销.
constexpr const char* kMoreWriteOffListRights[] = {
    "tms_dispatch_verification_mg", "rz_dispatch_close", "rz_dispatch_unclose", "wms_order_verification_mg",
    "wms_order_verification", "wms_order_close", "wms_order_unclose",
    // 短驳核销 of drayage orders and of their goods lines.
    "rz_drayage_order_verification_mg", "rz_drayage_order_verification_new", "rz_drayage_order_close",
    "rz_drayage_order_unclose", "v1_drayage_verification_mg", "v1_drayage_verify", "v1_drayage_unverify",
    "v1_drayage_verification_new", "v1_drayage_close", "v1_drayage_unclose",
    // 分流收核销 and 分流支核销 (the audit rights are the distribution list's).
    "rz_distribution_verification_mg", "rz_distribution_in_verification_mg",
    "rz_distribution_verification_new", "rz_distribution_close", "rz_distribution_unclose",
    "rz_distribution_fee_delete"};

// 客户管理 with every button of its row, the customer editor, the interface settings and the
// clean-up records; the carriers likewise.
constexpr const char* kMasterDataRights[] = {
    "rz_customer_new",
    "rz_customer_update",
    "rz_customer_delete",
    "rz_customer_sdp",
    "recalc_storage_fee",
    "cleanup_insert",
    "cleanup_mg",
    "cleanup_restore",
    "cleanup_delete",
    "customer_transfer",
    "customer_if_set",
    "order_if_mg",
    // 承运商管理 with its binding and interface settings.
    "rz_carrier_new",
    "rz_carrier_invalid",
    "rz_carrier_delete",
    "rz_carrier_bind",
    "rz_carrier_unbind",
    "carrier_if_set",
    // 供应商管理.
    "supplier_mg",
    "supplier_new",
    "supplier_invalid",
    "supplier_delete",
};

// 承运商合同 and its items with every state action; 项目管理 with its relations and tariffs.
constexpr const char* kMasterRecordRights[] = {
    "carrier_contract_mg",
    "carrier_contract_new",
    "carrier_contract_update",
    "carrier_contract_invalid",
    "carrier_contract_delete",
    "carrier_contract_submit",
    "carrier_contract_approve",
    "carrier_contract_reject",
    "carrier_contract_pend",
    "carrier_contract_disable",
    "carrier_contract_enable",
    "rz_carrier_query",
    "project_mg",
    "project_new",
    "project_invalid",
    "project_delete",
    "project_disable",
    "project_enable",
    "project_supplier_add",
    "project_supplier_delete",
    "project_user_add",
    "project_user_delete",
    "tms_rate_mg",
    // 线路管理 and 配送区域 with their buttons.
    "rz_line_mg",
    "rz_line_new",
    "line_delete",
    "rz_line_active",
    "rz_line_deactive",
    "dest_region",
    // 承运商报价 and 客户报价 with their buttons.
    "carrier_quotation_mg",
    "carrier_quotation_new",
    "carrier_quotation_invalid",
    "carrier_quotation_delete",
    "carrier_quotation_enable",
    "carrier_quotation_disable",
    "quotation_mg",
    "quotation_new",
    "quotation_invalid",
    "quotation_delete",
    "quotation_enable",
    "quotation_disable",
    // 基础数据 with its buttons.
    "super_data_mg",
    "super_data_update",
    "super_data_active",
    "super_data_deactive",
    // 仓库管理 and 续费管理 of the rented warehouses with their buttons.
    "rent_mg",
    "rent_warehouse_mg",
    "rent_renew_mg",
    "rent_warehouse_new",
    "rent_warehouse_invalid",
    "rent_warehouse_delete",
    "rent_warehouse_enable",
    "rent_warehouse_disable",
    "rent_warehouse_rent",
    "rent_warehouse_unrent",
    "rent_renew_new",
    "rent_renew_invalid",
    "rent_renew_delete",
    "rent_renew_verify",
    "rent_renew_unverify",
    "rent_renew_close",
    "rent_renew_unclose",
};

// 账号管理 with every button of its row, and the layout buttons of the grids.
constexpr const char* kAdminAccountRights[] = {
    "account_bind",
    "account_unbind",
    "account_bind_customer",
    "account_unbind_customer",
    "account_bind_carrier",
    "account_unbind_carrier",
    "scanner_bind",
    "scanner_unbind",
    "account_enable",
    "account_disable",
    "account_reset_password",
    "account_set_role",
    "account_set_user_type",
    "account_set_department",
    "account_set_user_privilege",
    // 部门管理 and 员工管理 with their buttons.
    "department_mg",
    "department_new",
    "department_delete",
    "department_privileges_update",
    "set_receiver",
    "employee_mg",
    "employee_new",
    "employee_update",
    "employee_delete",
    // 审批管理 with its decisions.
    "approve_mg",
    "approve_approve",
    "approve_reject",
    "approve_retract",
};
// 商品管理 with every button of its tool bar and the goods editor's saves.
constexpr const char* kPssGoodsRights[] = {
    "pss_goods_mg",  "pss_goods_new",  "pss_goods_update",  "pss_goods_upper",
    "pss_goods_off", "pss_goods_hold", "pss_goods_release", "pss_goods_delete",
};
// 违章管理 and 事故管理 with every verb of their lists; 型号维护, 配件分类, 配件管理, 司机认证 and
// 门卫放行 with theirs.
constexpr const char* kFleetRecordRights[] = {
    "fleet_violation_mg",
    "fleet_violation_insert",
    "fleet_violation_invalid",
    "fleet_violation_delete",
    "fleet_violation_verify",
    "fleet_violation_unverify",
    "vehicle_model_mg",
    "vehicle_model_insert",
    "vehicle_model_delete",
    "vehicle_parts_classify_mg",
    "vehicle_parts_classify_insert",
    "vehicle_parts_classify_delete",
    "vehicle_parts_mg",
    "vehicle_parts_insert",
    "vehicle_parts_disable",
    "vehicle_parts_enable",
    "vehicle_parts_invalid",
    "vehicle_parts_delete",
    // 门卫放行 and its 放行.
    "guard_mg",
    "guard_wms_out_pass",
    // 司机认证 with its buttons.
    "driver_certify_mg",
    "driver_certify_new",
    "driver_certify_delete",
    "driver_certify_auth",
    // 事故管理 with every step of its list.
    "fleet_accident_mg",
    "fleet_accident_insert",
    "fleet_accident_invalid",
    "fleet_accident_delete",
    "fleet_accident_verify",
    "fleet_accident_unverify",
    "fleet_accident_done",
    "fleet_accident_undone",
    // 司机结算.
    "fleet_driver_settlement",
    // 装货点管理 with its buttons.
    "loading_point_mg",
    "loading_point_new",
    "unloading_point_new",
    "unloading_point_delete",
    // 回单管理 of the dispatch orders with every step.
    "dispatch_receipt_mg",
    "dispatch_receipt_signed",
    "dispatch_receipt_unsigned",
    "dispatch_receipt_recved",
    "dispatch_receipt_unrecved",
    "dispatch_receipt_returned",
    "dispatch_receipt_unreturned",
    "dispatch_receipt_verify",
    "dispatch_receipt_unverify",
    "dispatch_receipt_upload",
};

// 应收管理 and 客户账单 with every verb of their pages.
constexpr const char* kChargeRights[] = {
    "charge_mg",
    "charge_insert",
    "charge_invalid",
    "charge_delete",
    "charge_adjust",
    "charge_verify",
    "charge_unverify",
    "charge_recalc",
    "customer_bill_mg",
    "customer_bill_new",
    "customer_bill_update",
    "customer_bill_invalid",
    // 报销类型管理 with its verbs.
    "expense_type_insert",
    "expense_type_update",
    "expense_type_delete",
};

// 日记账 with its verbs, 帐套管理 and the ledger set-up (accounting items, fees).
constexpr const char* kJournalRights[] = {
    "rz_finance_journal_mg",
    "rz_finance_journal_new",
    "rz_journal_transfer",
    "rz_finance_journal_invalid",
    "rz_finance_journal_verify",
    "rz_finance_journal_unverify",
    "rz_finance_account_set_mg",
    "journal_pic",
    "rz_finance_account_set_new",
    "rz_finance_account_set_enable",
    "rz_finance_account_set_disable",
    "rz_finance_account_set_delete",
    "rz_finance_account_set_refresh",
    "rz_user_account_set_new",
    "rz_user_account_set_mg",
};

// 会计科目, 费用配置, 费用维护 and the fee items of the expense pages, with their verbs.
constexpr const char* kLedgerSetupRights[] = {
    "rz_finance_accounting_item_mg",
    "rz_finance_accounting_item_new",
    "rz_finance_accounting_item_delete",
    "rz_finance_accounting_item_reset",
    "fee_name_mg",
    "fee_name_insert",
    "fee_name_active",
    "fee_name_deactive",
    "fee_name_delete",
    "order_r_fee_mg",
    "fee_insert",
    "fee_delete",
    "fee_update",
    "fee_item_insert",
    "fee_item_delete",
};

// 业务规则 with the company's own number rules.
constexpr const char* kBusinessRuleRights[] = {"setup_rule", "company_rule_update"};
// 发包记录 and its batch verbs.
constexpr const char* kOrderTaskListRights[] = {
    "order_task_mg",       "order_task_invalid", "order_task_delete",    "order_task_depart",
    "order_task_undepart", "order_task_arrived", "order_task_unarrived", "order_task_fee_update",
    "order_task_verify",   "order_task_unverify"};

// 运输管理, 运输明细 and 费用报销 with every verb of their buttons.
constexpr const char* kTransportListRights[] = {"transport_mg",
                                                "transport_new",
                                                "transport_invalid",
                                                "transport_delete",
                                                "transport_depart",
                                                "transport_undepart",
                                                "transport_arrived",
                                                "transport_unarrived",
                                                "transport_verify",
                                                "transport_unverify",
                                                "transport_list",
                                                "transport_fee_update",
                                                "transport_expense_mg",
                                                "transport_expense_invalid",
                                                "transport_expense_delete",
                                                "transport_expense_verify",
                                                "transport_expense_unverify",
                                                "transport_expense_verification",
                                                "transport_expense_close"};

// 客户账单's list verbs beyond creating and invalidating.
constexpr const char* kCustomerBillRights[] = {
    "customer_bill_delete", "customer_bill_verify",       "customer_bill_unverify", "customer_bill_done",
    "customer_bill_undone", "customer_bill_verification", "customer_bill_close",    "customer_bill_unclose",
};

// The finance report tree and the analysis tree, with every report of the demo's branch.
constexpr const char* kReportRights[] = {
    "rz_finance_statement",
    "rz_finance_analysis",
    "tms_finance_analysis",
    "tms_finance_statement",
    "tms_sorder_fee_statement",
    "tms_sorder_fee_unpay_statement",
    "tms_sorder_day_statement",
    "tms_sorder_fee_summary_statement",
    "transfer_order_statemet_day",
    "transfer_order_statement",
    "transfer_order_unpay_statement",
    "drayage_order_statement",
    "drayage_unpay_statement",
    "transport_order_statement",
    "transport_order_unpay_statement",
    "tms_cash_profit_statement",
    "tms_accounting_profit_statement",
    "tms_sorder_profit_analysis",
    "tms_customer_profit_analysis",
    "tms_order_profit_analysis",
};
// The warehouse group of the finance report tree and its customer-bill report.
constexpr const char* kWmsReportRights[] = {"wms_finance_statement", "wms_bill_summary"};
// 上传单据 of the transport-order list.
constexpr const char* kInvoiceReceiptRights[] = {"invoice_order_receipt_upload"};
// 特种设备管理 with its new and delete buttons.
constexpr const char* kEquipmentRights[] = {"equipment_mg", "equipment_insert", "equipment_delete"};

// 报销申请, 报销核销 and 应付管理 with every verb of their pages and the claim editor's lines.
constexpr const char* kClaimPayableRights[] = {
    "expense_mg",        "expense_insert",    "expense_invalid",      "expense_delete", "expense_submit",
    "expense_unsubmit",  "expense_w_off",     "expense_verification", "expense_close",  "expense_unclose",
    "fee_item_insert",   "fee_item_update",   "fee_item_delete",      "v2_expense_mg",  "v2_expense_delete",
    "v2_expense_recalc", "v2_expense_adjust",
};

// The small administration and settings pages: approvers, column names, remembered inputs, the
// operation log, data migration, the account's own information and option lists.
constexpr const char* kSettingsRights[] = {
    "approve_auth_set", "ui_table_mg", "ui_table_delete", "rz_user_account_set_delete",
    "op_log",           "personal",    "change_password", "memory_delete",
};

// The arrival cities, staff leave and the sent messages with their templates. The
// messages' tab opens under "vehicle_location", as the service grants it, the tile under "sms_mg".
constexpr const char* kCitiesLeaveSmsRights[] = {
    "city_new", "city_delete",      "leave_mg",           "leave_invalid",
    "sms_mg",   "vehicle_location", "rz_sms_temp_update", "rz_sms_temp_reset",
};

// The waybill summary, the goods master records with their approval requests, the transport
// exceptions and a waybill's fee changes and other expenses.
constexpr const char* kWaybillSummaryRights[] = {
    "tms_sorder_summary",
    "cargo_mg",
    "cargo_new",
    "cargo_verify",
    "cargo_unverify",
    "cargo_invalid",
    "cargo_delete",
    "approve_new",
    "rz_carrier_query",
    "rz_exception_insert",
    "rz_exception_invalid",
    "rz_exception_delete",
    "rz_exception_verify",
    "rz_exception_unverify",
    "s_order_change",
    "s_order_change_invalid",
    "s_order_expense_invalid",
    "line_mg",
    "line_new",
    "line_delete",
};

// 保单管理, the company's insurance policies.
constexpr const char* kPolicyBillRights[] = {"policy_order_mg"};
// The order interfaces with every verb, and the blue pages.
constexpr const char* kWaybillServiceRights[] = {
    "order_if_reset", "order_if_delete", "order_if_enable", "order_if_disable", "blue_page",
};
// 收款记录 and the receipts of a waybill, with every verb, their receiving accounts, and 收款交接单
// with every verb.
constexpr const char* kCashRights[] = {
    "rz_cash_mg",         "rz_cash_invalid",      "rz_cash_delete",      "rz_handover_insert",
    "cash_account_mg",    "cash_account_insert",  "cash_account_delete", "rz_handover_mg",
    "rz_handover_submit", "rz_handover_unsubmit", "rz_handover_close",   "rz_handover_invalid",
    "rz_handover_delete",
};
// 交账 and 交账记录 of the waybill list: the waybill money hand-over.
constexpr const char* kWaybillHandOverRights[] = {"rz_hand_over_mg", "rz_hand_over_insert"};
// The warehouse report tree's four reports.
constexpr const char* kWmsReportTreeRights[] = {"wms_monthly_in_report", "wms_monthly_out_report",
                                                "wms_monthly_logistics_fee_report",
                                                "wms_monthly_storage_fee_report"};

} // namespace

void FakeService::AddPageRights(CAPPParamItem& data)
{
    CAPPParamItem* rights = data.FindChild("permission");
    if (rights == nullptr)
        return;
    HeldRightsIndex held(*rights);
    const auto add = [&held](const char* right) { held.Add(right); };
    for (const char* right : kPageRights)
        add(right);
    for (const char* right : kStockOrderRights)
        add(right);
    for (const char* right : kFleetRights)
        add(right);
    for (const char* right : kWriteOffRecordRights)
        add(right);
    for (const char* right : kFleetMaintenanceRights)
        add(right);
    for (const char* right : kTOrderRights)
        add(right);
    for (const char* right : kStockViewRights)
        add(right);
    for (const char* right : kWmsFeeRights)
        add(right);
    for (const char* right : kLoadingRights)
        add(right);
    for (const char* right : kWaybillHandOverRights)
        add(right);
    for (const char* right : kTransportOrderRights)
        add(right);
    for (const char* right : kVehicleRights)
        add(right);
    for (const char* right : kTransferRights)
        add(right);
    for (const char* right : kCustomerOrderRights)
        add(right);
    for (const char* right : kDispatchRights)
        add(right);
    for (const char* right : kGoodsRights)
        add(right);
    for (const char* right : kMasterDataRights)
        add(right);
    for (const char* right : kWmsTaskRights)
        add(right);
    for (const char* right : kSortingTransferRights)
        add(right);
    for (const char* right : kDrayageRights)
        add(right);
    for (const char* right : kPssGoodsRights)
        add(right);
    for (const char* right : kWmsMoveRights)
        add(right);
    for (const char* right : kWmsEOrderRights)
        add(right);
    for (const char* right : kVehicleDispatchRights)
        add(right);
    for (const char* right : kDistributionRights)
        add(right);
    for (const char* right : kAdminAccountRights)
        add(right);
    AddRoleCatalogue(*rights);
    for (const char* right : kFleetRecordRights)
        add(right);
    for (const char* right : kTransportStatementRights)
        add(right);
    for (const char* right : kWriteOffListRights)
        add(right);
    for (const char* right : kPartnerStatementRights)
        add(right);
    for (const char* right : kDistributionStatementRights)
        add(right);
    for (const char* right : kDrayageV1StatementRights)
        add(right);
    for (const char* right : kMoreWriteOffListRights)
        add(right);
    for (const char* right : kChargeRights)
        add(right);
    for (const char* right : kWarehouseStatementRights)
        add(right);
    for (const char* right : kBusinessRuleRights)
        add(right);
    for (const char* right : kOrderTaskListRights)
        add(right);
    for (const char* right : kCustomerBillRights)
        add(right);
    for (const char* right : kTransportAgreementRights)
        add(right);
    for (const char* right : kOrderStatementRights)
        add(right);
    for (const char* right : kJournalRights)
        add(right);
    for (const char* right : kMasterRecordRights)
        add(right);
    for (const char* right : kReportRights)
        add(right);
    for (const char* right : kClaimPayableRights)
        add(right);
    for (const char* right : kLedgerSetupRights)
        add(right);
    for (const char* right : kTOrderReceiptRights)
        add(right);
    for (const char* right : kTransportListRights)
        add(right);
    for (const char* right : kFrontWarehouseRights)
        add(right);
    for (const char* right : kSettingsRights)
        add(right);
    for (const char* right : kWmsReportRights)
        add(right);
    for (const char* right : kWaybillSummaryRights)
        add(right);
    for (const char* right : kWaybillServiceRights)
        add(right);
    for (const char* right : kInvoiceReceiptRights)
        add(right);
    for (const char* right : kEquipmentRights)
        add(right);
    for (const char* right : kPolicyBillRights)
        add(right);
    for (const char* right : kWmsReportTreeRights)
        add(right);
    for (const char* right : kCitiesLeaveSmsRights)
        add(right);
    for (const char* right : kCashRights)
        add(right);
}

namespace
{

// The 3PL project account's order list, settlement and transport list, with every verb.
constexpr const char* kThreePLRights[] = {
    "3pl_order_mg",        "3pl_order_new",      "3pl_order_invalid",     "3pl_order_delete",
    "transport_new",       "3pl_order_done",     "3pl_order_undone",      "3pl_order_storage",
    "3pl_order_unstorage", "3pl_order_submit",   "3pl_order_verify",      "3pl_order_unverify",
    "settlement_mg",       "settlement_verify",  "settlement_unverify",   "3pl_order_reject",
    "3pl_order_close",     "3pl_order_unclose",  "settlement_calc",       "3pl_transport_mg",
    "transport_invalid",   "transport_delete",   "transport_arrived",     "transport_unarrived",
    "transport_verify",    "transport_unverify", "3pl_order_day_summary",
};
// Its menu keeps one 订单管理 and one 运输管理, the 3PL ones: the carrier accounts' pages go.
constexpr const char* kThreePLWithheldRights[] = {"rz_order_mg", "rz_t_order_mg", "transport_mg"};

} // namespace

bool FakeService::ThreePLCompanyAccount(const std::string& user)
{
    return user == "demo3pl" || user == "project3pl";
}

void FakeService::AddThreePLRights(CAPPParamItem& data)
{
    CAPPParamItem* rights = data.FindChild("permission");
    if (rights == nullptr)
        return;
    for (const char* right : kThreePLWithheldRights)
        while (rights->RemoveChildWhere("name", right)) {
        }
    HeldRightsIndex held(*rights);
    for (const char* right : kThreePLRights)
        held.Add(right);
}

namespace
{

// The per-goods drayage account's goods list (短驳明细) with every verb of its button row.
constexpr const char* kDrayageV1Rights[] = {
    "v1_drayage_mg",
    "v1_drayage_delete",
    "v1_drayage_arrived",
    "v1_drayage_unarrived",
    "v1_drayage_cancel",
    "v1_drayage_uncancel",
    "v1_drayage_reject",
    "v1_drayage_unreject",
    "v1_drayage_verify",
    "v1_drayage_unverify",
    "rz_drayage_unload_time_set",
    "rz_drayage_order_depart",
    "rz_drayage_order_undepart",
};

} // namespace

void FakeService::AddDrayageV1Rights(CAPPParamItem& data)
{
    CAPPParamItem* rights = data.FindChild("permission");
    if (rights == nullptr)
        return;
    HeldRightsIndex held(*rights);
    for (const char* right : kDrayageV1Rights)
        held.Add(right);
}

namespace
{

// The staff accounts: each holds the menu keys of its own work, one of each set of keys that
// share a caption, and of the sample administrator's other rights the verbs, which show only on
// the pages it opens; the page keys (those ending in "_mg", and the menu's keys below) are its
// own keys alone.
struct StaffAccount {
    const char* user;
    std::initializer_list<const char*> keys;
    // Rights of its work the sample administrator holds only when a test grants them.
    std::initializer_list<std::span<const char* const>> granted = {};
    // The staff account whose keys it holds too: the same work in another company or with a
    // page more.
    const char* alike = nullptr;
};

// The counter clerk moves a month's waybills over from the earlier system (数据迁移).
constexpr const char* kWaybillMigrationRights[] = {"s_order_transfer"};
// The dispatcher opens a pick-up, container pick-up, delivery or container delivery leg from a T
// order, departs the transfer orders it loaded, and moves the carriers' contracts through approval.
constexpr const char* kDispatcherLegRights[] = {
    "transport_pickup",
    "transport_pick_box",
    "transport_delivery",
    "transport_delivery_box",
    "rz_transfer_order_depart",
    "rz_transfer_order_undepart",
    // The carriers' contracts go through submission and approval.
    "carrier_contract_submit",
    "carrier_contract_approve",
    "carrier_contract_reject",
    "carrier_contract_pend",
};

// The fleet manager enters the fleet's management fees.
constexpr const char* kFleetManagementFeeRights[] = {"fleet_expense_insert"};
// 开票信息's buttons: void, delete and change an invoice.
constexpr const char* kInvoiceButtonRights[] = {"rz_invoice_invalid", "rz_invoice_delete",
                                                "rz_invoice_update"};

// Every account keeps its home page, its own information, the printer and the grids' layouts.
constexpr const char* kStaffCommonRights[] = {
    "welcome",       "maintain",       "personal",        "change_password",
    "setup_printer", "bill_temp_save", "ui_table_adjust", "ui_table_user_mg",
};

const StaffAccount kStaffAccounts[] = {
    // The counter clerk: waybills, their receipts, tracking and exceptions, the cash and freight
    // taken at the counter and their hand-over, the customers' statements, the waybills' summary and
    // insurance
    // policies, and the waybills handed to outside carriers from the waybill list.
    {"counter",
     {"business_mg", "rz_s_order_mg", "rz_transfer_order_out", "rz_s_order_receipt_mg", "rz_s_order_track_mg",
      "tracking_rd_mg", "rz_exception_mg", "rz_cash_mg", "rz_handover_mg", "rz_hand_over_mg",
      "rz_s_order_statement_mg", "tms_sorder_summary", "administration_mg", "policy_order_mg", "document_mg",
      "rz_customer_mg"},
     {kWaybillMigrationRights}},
    // The dispatcher: T orders with their income, expenses, statements, receipts and write-offs,
    // the order tasks and transports they go out in, the departure warehouse, loading, departures
    // and arrivals with their damages and differences,
    // transfers, drayage, the distribution centre and the goods handed on to other lines with
    // their quotations, the carriers with their contracts, and the lines, stations, regions and blue pages
    // they run by.
    {"dispatcher",
     {"business_mg",
      "rz_t_order_mg",
      "rz_t_order_income_mg",
      "rz_t_order_expense_mg",
      "t_receipt_mg",
      "order_task_mg",
      "transport_mg",
      "rz_depart_warehouse_mg",
      "rz_transfer_order_out",
      "rz_transfer_order_self",
      "rz_smart_transport_order",
      "rz_transport_order_mg",
      "transport_order_goods_list",
      "rz_inbound_transport_order_mg",
      "rz_damaged_mg",
      "rz_difference_mg",
      "rz_transfer_order_mg",
      "rz_drayage_mg",
      "rz_distribution_center",
      "rz_distribution_list",
      "rz_distribution_fee",
      "administration_mg",
      "distribution_quotation_mg",
      "rz_finance_mg",
      "t_order_statement_mg",
      "t_supplier_statement_mg",
      "t_order_summary",
      "rz_finance_verification",
      "t_order_v_mg",
      "t_order_expense_v_mg",
      "document_mg",
      "rz_carrier_mg",
      "carrier_contract_mg",
      "line_mg",
      "basic_setting",
      "rz_line_mg",
      "dest_region",
      "city_mg",
      "blue_page"},
     {kDispatcherLegRights}},
    // The warehouse keeper: stock in and out, the stock and its history, goods and their
    // categories, locations, counts, moves, sorting, transfers of ownership, the front
    // warehouses, waves, pallets, the rented warehouses, and the warehouse's rates, fees and
    // logistics statements.
    {"storekeeper",
     {"wms_mg",
      "wms_order_in_mg",
      "wms_order_out_mg",
      "wms_inventory_query",
      "wms_inventory_history",
      "wms_order_goods_item_mg",
      "item_classify_mg",
      "wms_count_mg",
      "wms_moving_mg",
      "wms_sorting_mg",
      "wms_transfer_mg",
      "wms_front_inventory_view",
      "wms_wave_new",
      "wms_wave_mg",
      "wms_pallet_mg",
      "rent_mg",
      "rent_warehouse_mg",
      "rent_renew_mg",
      "document_mg",
      "wms_goods_mg",
      "wms_rate_mg",
      "basic_setting",
      "wms_warehouse_mg",
      "wms_location_mg",
      "wms_front_mg",
      "rz_finance_mg",
      "wms_order_fee_mg",
      "wms_storage_fee_mg",
      "wms_area_fee_query",
      "wms_location_fee_query",
      "wms_storage_fee_query",
      "wms_storage_fee_day_query",
      "wms_day_report",
      "wms_bill_mg",
      "wms_transport_statement"}},
    // The fleet manager: vehicles and their devices, dispatch orders (the fleet's, and the simple
    // ones of 派车 and its 派车记录 in the operations group), fuel and fuel cards,
    // maintenance, tyres, fines and accidents, the expenses with the management fees, the
    // vehicles' positions, the gate passes, the special equipment, the drivers' certificates, the
    // loading points and the fuel prices.
    {"fleetmgr",
     {"fleet_mg",
      "dispatch_mg",
      "dispatch_receipt_mg",
      "fleet_expense_mg",
      "fleet_operating_cost_mg",
      "vehicle_location",
      "expense_type_mg",
      "fee_item_mg",
      "tyre_mg",
      "tyre_list_mg",
      "tyre_in_list_mg",
      "fleet_violation_mg",
      "fleet_accident_mg",
      "vehicle_maintenance_order_mg",
      "administration_mg",
      "rz_fleet_mg",
      "oil_card_mg",
      "fuel_list_mg",
      "location_device_mg",
      "document_mg",
      "vehicle_mg",
      "basic_setting",
      "vehicle_brand_mg",
      "vehicle_model_mg",
      "vehicle_fault_code_mg",
      "vehicle_maintenance_classify_mg",
      "vehicle_maintenance_item_mg",
      "vehicle_parts_classify_mg",
      "vehicle_parts_mg",
      "business_mg",
      "rz_dispatch_mg",
      "rz_dispatch_new",
      "guard_mg",
      "equipment_mg",
      "driver_certify_mg",
      "loading_point_mg",
      "oil_price_mg",
      "sms_mg"},
     {kFleetManagementFeeRights}},
    // The finance clerk: receivables and payables, the customers' bills, statements, write-offs,
    // cash, invoices, journals, accounting items, the fee setup, reports (the warehouse customers'
    // among them) and the analyses.
    {"finance",
     {"rz_finance_mg",
      "charge_mg",
      "v2_expense_mg",
      "rz_s_order_statement_mg",
      "rz_supplier_statement_mg",
      "rz_transport_order_statement_mg",
      "rz_invoice_mg",
      "rz_finance_journal_mg",
      "rz_finance_statement",
      "rz_finance_verification",
      "rz_shipping_order_verification_mg",
      "rz_transport_order_verification_mg",
      "rz_verification_list",
      "business_mg",
      "rz_cash_mg",
      "rz_handover_mg",
      "cash_account_mg",
      "basic_setting",
      "rz_finance_accounting_item_mg",
      "rz_finance_account_set_mg",
      "rz_user_account_set_mg",
      "customer_bill_mg",
      "rz_transfer_order_out_statement_mg",
      "rz_transfer_order_self_statement_mg",
      "rz_drayage_order_statement_mg",
      "rz_distribution_statement_mg",
      "rz_distribution_in_statement_mg",
      "rz_finance_analysis",
      "expense_w_off",
      "dispatch_verification_mg",
      "rz_transfer_order_verification_mg",
      "rz_drayage_order_verification_mg",
      "rz_distribution_verification_mg",
      "rz_distribution_in_verification_mg",
      "wms_order_verification_mg",
      "fee_name_mg",
      "order_r_fee_mg",
      "order_fee_mg"},
     {kInvoiceButtonRights}},
    // The administrator: accounts, roles and their rights, departments and staff with their leave,
    // expense claims and approvals, the business rules, the shared master data, the interface
    // settings, the bill designs, the text messages, the log, the remembered entries and the
    // order interfaces.
    {"sysadmin",
     {"administration_mg", "department_mg", "employee_mg", "account_mg", "user_role_mg", "ui_table_mg",
      "op_log", "basic_setting", "setup_rule", "expense_mg", "approve_mg", "leave_mg", "super_data_mg",
      "bill_design", "tms_sms_list", "memory_mg", "order_if_mg"}},
    // The transport clerk of the order-task module: the customers' orders with their income,
    // expenses and statements, the order tasks handed out, the transports with their lines and
    // expense claims, the dispatches to carriers with their statements, write-offs and expense
    // claims (报销申请), and the module's rates, quotations, contracts and goods names.
    {"tmsclerk",
     {"business_mg",
      "rz_order_mg",
      "rz_order_income_mg",
      "rz_order_expense_mg",
      "order_task_mg",
      "transport_mg",
      "transport_list",
      "transport_expense_mg",
      "tms_dispatch_mg",
      "rz_finance_mg",
      "rz_order_statement_mg",
      "tms_dispatch_statement_mg",
      "rz_finance_verification",
      "tms_dispatch_verification_mg",
      "administration_mg",
      "expense_mg",
      "quotation_mg",
      "carrier_quotation_mg",
      "document_mg",
      "rz_customer_mg",
      "tms_rate_mg",
      "tms_customer_contract_mg",
      "tms_carrier_contract_mg",
      "cargo_mg"}},
    // The 3PL project clerk: the projects' orders, return orders and transports, their receipts
    // and settlement, the month's project summary, the shops' e-commerce orders, and the
    // customers, projects and contracts they run under (the carriers' contracts, whose parts and
    // prices the project order form offers, among them).
    {"project3pl",
     {"business_mg", "3pl_order_mg", "3pl_back_order_mg", "3pl_transport_mg", "t_receipt_mg", "wms_mg",
      "wms_e_order_mg", "rz_finance_mg", "settlement_mg", "3pl_order_day_summary", "document_mg",
      "rz_customer_mg", "project_mg", "customer_contract_mg", "carrier_contract_mg"}},
    // The purchase, sales and stock clerk of a trading and making company: purchase and sales
    // orders, their stock, the goods, suppliers and customers, the production plans and both
    // sides' statements.
    {"pssclerk",
     {"pss_mg", "pss_p_order_mg", "pss_inventory_mg", "pss_s_order_mg", "wms_mg", "mes_prodution_plan_mg",
      "rz_purchase_statement_mg", "rz_sales_statement_mg", "document_mg", "pss_goods_mg", "supplier_mg",
      "rz_customer_mg"},
     {kPssOrderRights, kPssSalesOrderRights, kPssStockRights, kPssBomRights, kMesBomRights, kMesPlanRights}},
    // The 3PL company's account: the project clerk's work, and the waybills it dispatches again
    // (二次派车).
    {"demo3pl", {"rz_s_order_mg"}, {}, "project3pl"},
    // The direct-transport company's clerk: waybills with their receipts and tracking, loading
    // them, the departures with their dispatch notes and the arrivals, the customers and carriers.
    {"demodirect",
     {"business_mg", "rz_s_order_mg", "rz_s_order_receipt_mg", "rz_s_order_track_mg",
      "rz_smart_transport_order", "rz_transport_order_mg", "rz_inbound_transport_order_mg", "document_mg",
      "rz_customer_mg", "rz_carrier_mg"}},
    // The drayage clerk of a company that drays by goods line: the waybills picked up, the goods
    // lines (短驳明细) and the distribution centre's, their statement and write-off.
    {"demov1",
     {"business_mg", "rz_s_order_mg", "v1_drayage_mg", "rz_distribution_center", "rz_finance_mg",
      "v1_drayage_statement_mg", "rz_finance_verification", "v1_drayage_verification_mg", "document_mg",
      "rz_customer_mg"}},
    // The loading clerks of the workbench's other two modes, by their companies: one loads the
    // waybills onto dispatch bills (派车记录), the other onto transport records.
    {"demodispatch",
     {"business_mg", "rz_s_order_mg", "rz_tms_smart_dispatch", "tms_dispatch_mg",
      "rz_inbound_transport_order_mg", "document_mg", "rz_carrier_mg"}},
    {"demoround",
     {"business_mg", "rz_s_order_mg", "transport_round_mg", "rz_inbound_transport_order_mg", "document_mg",
      "rz_carrier_mg"}},
    // 张伟, a warehouse clerk (仓管员): the warehouse keeper's work and the customer orders that go
    // into the warehouse.
    {"zhangwei", {"business_mg", "rz_order_mg"}, {}, "storekeeper"},
    // 杭州恒达纺织's own login, a customer of the warehouse: its stock and its stock orders.
    {"hengda",
     {"wms_mg", "wms_order_in_mg", "wms_order_out_mg", "wms_inventory_query", "wms_inventory_history"}},
};

const StaffAccount* StaffAccountNamed(const std::string& user)
{
    for (const StaffAccount& account : kStaffAccounts)
        if (user == account.user)
            return &account;
    return nullptr;
}

bool EndsWith(const std::string& text, const char* tail)
{
    const size_t size = std::char_traits<char>::length(tail);
    return text.size() >= size && text.compare(text.size() - size, size, tail) == 0;
}

// The menu's keys that do not end in "_mg": they show a tile or a group as a page key does.
constexpr const char* kMenuKeysWithoutMgTail[] = {
    "3pl_order_day_summary",
    "basic_setting",
    "bill_design",
    "blue_page",
    "dest_region",
    "expense_w_off",
    "maintain",
    "op_log",
    "personal",
    "rz_dispatch_new",
    "rz_distribution_center",
    "rz_distribution_fee",
    "rz_distribution_list",
    "rz_finance_analysis",
    "rz_finance_statement",
    "rz_finance_verification",
    "rz_smart_transport_order",
    "rz_tms_smart_dispatch",
    "rz_transfer_order_out",
    "rz_transfer_order_self",
    "rz_verification_list",
    "setup_printer",
    "setup_rule",
    "t_order_summary",
    "tms_sms_list",
    "tms_sorder_summary",
    "transport_list",
    "transport_order_goods_list",
    "vehicle_location",
    "verification_list",
    "wms_area_fee_query",
    "wms_day_report",
    "wms_fee_day_query",
    "wms_fee_monthly_query",
    "wms_front_inventory_view",
    "wms_inventory_history",
    "wms_inventory_query",
    "wms_location_fee_query",
    "wms_storage_fee_day_query",
    "wms_storage_fee_query",
    "wms_transport_statement",
    "wms_wave_new",
    "wms_working",
    "wms_working_list",
};

bool StaffHolds(const StaffAccount& account, const std::string& right)
{
    const auto named = [&right](const char* name) { return right == name; };
    if (std::any_of(std::begin(kStaffCommonRights), std::end(kStaffCommonRights), named) ||
        std::any_of(account.keys.begin(), account.keys.end(), named))
        return true;
    if (const StaffAccount* alike = account.alike != nullptr ? StaffAccountNamed(account.alike) : nullptr;
        alike != nullptr && std::any_of(alike->keys.begin(), alike->keys.end(), named))
        return true;
    return !EndsWith(right, "_mg") &&
           std::none_of(std::begin(kMenuKeysWithoutMgTail), std::end(kMenuKeysWithoutMgTail), named);
}

} // namespace

void FakeService::KeepStaffRights(CAPPParamItem& data, const std::string& user)
{
    CAPPParamItem* rights = data.FindChild("permission");
    if (rights == nullptr)
        return;
    // The main sample account is the counter clerk's.
    const StaffAccount* account = StaffAccountNamed(user == "demo" ? "counter" : user);
    if (account == nullptr)
        return;
    const StaffAccount* alike = account->alike != nullptr ? StaffAccountNamed(account->alike) : nullptr;
    const auto grant = [rights](const char* right) {
        if (std::none_of(rights->children.begin(), rights->children.end(),
                         [right](const auto& item) { return item->GetChildValue("name") == right; }))
            rights->AddObject("item")->AddChild("name", right);
    };
    for (const StaffAccount* holder : {account, alike}) {
        if (holder == nullptr)
            continue;
        for (const std::span<const char* const> set : holder->granted)
            for (const char* right : set)
                grant(right);
    }
    std::vector<std::string> dropped;
    for (const auto& item : rights->children) {
        const std::string name = item->GetChildValue("name");
        if (!StaffHolds(*account, name))
            dropped.push_back(name);
    }
    for (const std::string& name : dropped)
        while (rights->RemoveChildWhere("name", name)) {
        }
    // Keys of its work that the sample administrator's rights lack.
    for (const StaffAccount* holder : {account, alike})
        if (holder != nullptr)
            for (const char* key : holder->keys)
                grant(key);
}
