/*
 * Checks each schema family against two records: the column counts in the arrays below and a
 * golden listing file. Both tests take a Family as parameter and walk its rows, asking IsTableItem
 * whether a name is to be looked up as a table or as a layout. The count test lowers a row's
 * number for each lending table that is not registered, while the listing test joins the text of
 * the items in row order and leaves the comparison to CompareListing. Each test case loads a
 * registry of its own.
 */
#include "Tavo/schema/TableContainer.h"

#include "SchemaListing.h"

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string_view>

// Each schema family keeps a reviewed listing of what it registers, and the column counts that
// its description states. A UI table that takes columns of a table of another family counts
// them only once that table is registered.

namespace
{

// Tells how many columns of a layout come from a table of another family, so that the expected
// count can be lowered when that table is not there.
struct Borrowed {
    // Looked up with FindTable, so it has to be a table and spelled exactly. A misspelt name
    // counts as not registered, and its columns would be taken off without a word. Null marks an
    // unused slot.
    const char* table = nullptr;
    // The number of columns the layout really gains, which can be lower than the size of the
    // table. ui_pss_goods_stock gains 83 of the 92 columns of WMS_GOODS, because names already
    // present are not added again.
    int columns = 0;
};

// One row per registered name. The order of the rows matters, as the listing test joins the items'
// text in this order: a moved row changes the listing even though the counts still hold.
struct Listed {
    // Compared exactly, case included. VEHICLE_MAINTENANCE_ORDER_ITEM with 6 columns and
    // vehicle_maintenance_order_item with 11 are two separate entries.
    const char* name;
    // The count with all lending tables registered. When a layout gains columns from a further
    // table, raise this number and the matching borrowed entry together, otherwise the result is
    // right only while that table is loaded.
    int columns;
    // Most rows leave this out, and the slots not given keep a null table and zero columns.
    // ui_charge_list fills all four, so a layout with a fifth lending table won't compile until
    // the size is raised.
    std::array<Borrowed, 4> borrowed = {};
};

// Ties a golden file to the rows it covers. A Family is copied as a test parameter, but the copy
// still points at the same rows, so the span has to refer to an array that lives as long as the
// program, as the ones below do.
struct Family {
    // Serves twice: as the file handed to CompareListing and, cut at the dot, as the last part of
    // the test name. The part before the dot must therefore be unique among the families and
    // consist of letters, digits and underscores.
    const char* listing;
    // The span takes its length from the array, so a new row is tested without a count to update
    // anywhere else.
    std::span<const Listed> names;
};

// clang-format off
const Listed kWaybillSchema[] = {
    {"RZ_SHIPPING_ORDER", 331},
    {"ui_table_rz_shipping_order", 386, {{{"RZ_DISTRIBUTION_FEE", 5}, {"RZ_DRAYAGE_ORDER", 1}}}},
    {"rz_shipping_order_summary", 427},
    {"RZ_SHIPPING_ORDER_GOODS_LIST", 46},
    {"RZ_SHIPPING_ORDER_GOODS", 38},
    {"ui_table_rz_shipping_order_goods_list", 46},
    {"ui_table_rz_shipping_order_goods_list_with_order", 338, {{{"RZ_DISTRIBUTION_FEE", 3}}}},
    {"ui_table_rz_shipping_order_goods", 38},
    {"RZ_SHIPPING_ORDER_CHANGE", 12},
    {"RZ_SHIPPING_ORDER_NOTE", 5},
    {"RZ_SHIPPING_ORDER_PROFIT", 9},
    {"ui_rz_s_order_change", 258},
    {"ui_table_rz_shipping_order_note", 5},
    {"ui_table_rz_shipping_order_profit", 349},
    {"RZ_SHIPPING_ORDER_FEE_STATEMENT", 31},
    {"ui_table_rz_shipping_order_fee_statement", 31},
    {"ui_s_order_day", 28},
    {"ui_table_rz_shipping_order_dc", 340, {{{"RZ_DRAYAGE_ORDER", 2}, {"RZ_TRANSFER_ORDER", 1}}}},
    {"ui_table_rz_shipping_order_import", 383},
    {"RZ_SHIPPING_ORDER_RECEIPT", 35},
    {"ui_table_rz_shipping_order_receipt", 381},
    {"RZ_SHIPPING_ORDER_STATEMENT", 60},
    {"RZ_SHIPPING_ORDER_STATEMENT_ITEM", 1},
    {"RZ_SHIPPING_ORDER_SUMMARY_STATEMENT", 18},
    {"RZ_SHIPPING_ORDER_UNPAY_STATEMENT", 24},
    {"ui_table_rz_shipping_order_statement", 61},
    {"ui_table_rz_shipping_order_statement_item", 368},
    {"ui_table_rz_shipping_order_summary_statement", 18},
    {"ui_table_rz_shipping_order_unpay_statement", 24},
    {"RZ_SUPPLIER", 17},
    {"RZ_SUPPLIER_STATEMENT", 22},
    {"RZ_DEST_STATION_NAME", 1},
    {"ui_table_rz_supplier", 17},
    {"ui_table_supplier_statement", 56, {{{"RZ_ORDER_EXPENSE", 34}}}},
    {"ui_table_supplier_statement_item", 144, {{{"RZ_ORDER", 114}, {"RZ_ORDER_EXPENSE", 30}}}},
    {"ui_table_rz_dest_station_name", 1},
    {"RZ_TMS_DISPATCH", 102},
    {"RZ_TMS_DISPATCH_RELATE_GOODS", 22},
    {"ui_table_rz_tms_dispatch", 102},
    // Loaded without a session: the order columns of IWD and 3PL are not there.
    {"ui_table_rz_tms_dispatch_relate_goods", 266},
    {"RZ_TMS_DISPATCH_STATEMENT", 32},
    {"ui_table_rz_tms_dispatch_statement_item", 102},
    {"ui_table_rz_tms_dispatch_statement", 32},
    {"RZ_T_ORDER_CARGO_LIST", 59},
    {"ui_table_rz_t_order_cargo_list", 62},
    {"RZ_T_SUPPLIER_STATEMENT", 34},
    {"ui_table_rz_t_supplier_statement", 85, {{{"RZ_T_ORDER_EXPENSE", 51}}}},
    {"ui_table_rz_t_supplier_statement_item", 209, {{{"RZ_T_ORDER", 111}, {"RZ_T_ORDER_EXPENSE", 95}}}},
};

// The PSS, MES and misc schema. Its sales layouts take the WMS goods' 92 columns less those
// of their names present already; the tracking grid takes the six tracking columns, the
// waybill's 331 but its op_name and op, and two columns each of transport and transfer orders.
const Listed kMiscSchema[] = {
    {"LINE", 11},
    {"MES_E_BOM", 11},
    {"ui_table_mes_e_bom", 11},
    {"MES_M_BOM", 11},
    {"ui_table_mes_m_bom", 11},
    {"MES_PRODUCTION_PLAN", 13},
    {"ui_table_mes_production_plan", 13},
    {"RZ_PRINT_TEMP", 7},
    {"ui_table_rz_print_temp", 8},
    {"RZ_SETUP_PRINTER", 10},
    {"RZ_REMARK_HISTORY", 6},
    {"SM_BOX", 7},
    {"SMS", 12},
    {"ui_table_sms", 9},
    {"ORDER_NAME", 3},
    {"ui_order_name", 3},
    {"ORDER_FEE_ITEM", 12},
    {"ui_order_fee_item", 15},
    {"ORDER_R_FEE", 6},
    {"ui_order_f_fee", 6},
    {"ORIGIN_FIANCE_EXPENSE_YEAR_REPORT", 18},
    {"ORIGIN_IN_OUT_SUMMARY_REPORT", 12},
    {"MSG_BOX", 8},
    {"RZ_OIL_CARD_OP", 15},
    {"ui_table_rz_oil_card_op", 16},
    {"RZ_OIL_CARD", 25},
    {"ui_table_rz_oil_card", 25},
    {"RZ_OP_LOG", 11},
    {"OP_LOG_VALUE", 5},
    {"ui_table_rz_op_log", 9},
    {"ORDER_ALARM", 11},
    {"ORDER_ERR", 15},
    {"ui_order_error", 15},
    {"PSS_GOODS", 54},
    {"ui_pss_goods", 54},
    {"PSS_GOODS_STOCK", 21},
    {"ui_pss_goods_stock", 104, {{{"WMS_GOODS", 83}}}},
    {"ui_table_pss_goods_stock_with_goods", 70},
    {"PSS_MODIFY_LIST", 36},
    {"ui_table_pss_modify_list", 81},
    {"PSS_P_ORDER", 27},
    {"PSS_P_ORDER_GOODS_LIST", 34},
    {"PSS_S_ORDER", 28},
    {"PSS_S_ORDER_GOODS_LIST", 22},
    {"ui_pss_p_order", 58},
    {"ui_pss_p_order_goods_list", 78},
    {"ui_pss_p_order_in_list", 99},
    {"ui_pss_s_order", 48},
    {"ui_pss_s_order_goods_list", 107, {{{"WMS_GOODS", 84}}}},
    {"ui_pss_s_order_out_list", 130, {{{"WMS_GOODS", 81}}}},
    {"POLICY_BILL", 56},
    {"ui_table_policy_bill", 54},
    {"PREPAYMENT_RECORD", 11},
    {"ROLE", 6},
    {"R_RENEW", 19},
    {"ui_table_r_renew", 19},
    {"R_WAREHOUSE", 22},
    {"ui_table_r_warehouse", 22},
    {"SUPER_DATA", 6},
    {"ui_super_data", 6},
    {"SUPPLIER", 4},
    {"RZ_SHIPPING_ORDER_EXPENSE", 13},
    {"ui_table_shipping_order_expense", 13},
    {"RZ_SHIPPING_ORDER_R_EQUIPMENT", 6},
    {"TMS_CARRIER_CONTRACT", 12},
    {"ui_table_tms_carrier_contract", 12},
    {"TMS_CARRIER_CONTRACT_ITEM", 59},
    {"ui_table_tms_carrier_contract_item", 64},
    {"TMS_CUSTOMER_CONTRACT", 12},
    {"ui_table_tms_customer_contract", 12},
    {"TMS_CUSTOMER_CONTRACT_ITEM", 55},
    {"ui_table_tms_customer_contract_item", 60},
    {"TMS_RATE", 47},
    {"ui_table_tms_rate", 47},
    {"RZ_DIFFERENCE", 16},
    {"ui_table_rz_difference", 16},
    {"TASK", 12},
    {"TRACK_RECORD", 11},
    {"RZ_TRACKING_LIST", 6},
    {"ui_table_rz_tracking_list", 6},
    {"RZ_TRACKING_RD", 10},
    {"ui_tracking_rd", 10},
    {"ui_s_order_tracking_list", 339, {{{"RZ_TRANSPORT_ORDER", 2}, {"RZ_TRANSFER_ORDER", 2}}}},
    {"TRANSFER_ORDER_CARRIER_DEST", 5},
    {"ui_table_transfer_order_carrier_dest", 5},
    {"TRANSPORT_ORDER_POLICY_BILL", 6},
    {"TYRE", 18},
    {"ui_table_tyre", 18},
    {"TYRE_MAINT_LIST", 9},
    {"ui_table_tyre_maint_list", 9},
    {"TYRE_INFO", 14},
    {"ui_table_tyre_info", 14},
    {"TYRE_IN_LIST", 17},
    {"ui_table_tyre_in_list", 17},
    {"USER_INFO", 38},
    {"ui_table_user_info", 35},
    {"USER_ROLE", 1},
    {"ui_table_user_role", 1},
    {"VEHICLE_FAULT_CODE", 3},
    {"ui_table_vehicle_fault_code", 3},
    {"VEHICLE_MAINTENANCE_CLASSIFY", 4},
    {"ui_table_vehicle_maintenance_classify", 4},
    {"VEHICLE_MAINTENANCE_ITEM", 7},
    {"ui_table_vehicle_maintenance_item", 7},
    {"VEHICLE_MAINTENANCE_ORDER", 19},
    {"VEHICLE_MAINTENANCE_ORDER_FEE", 4},
    {"VEHICLE_MAINTENANCE_ORDER_ITEM", 6},
    {"VEHICLE_MAINTENANCE_ORDER_PARTS", 11},
    {"ui_table_vehicle_maintenance_order", 23},
    {"vehicle_maintenance_order_item", 11},
    {"ui_table_maintenance_order_parts", 16},
    {"VEHICLE_BRAND", 4},
    {"ui_table_vehicle_brand", 4},
    {"VEHICLE_MODEL", 5},
    {"ui_table_vehicle_model", 5},
    {"VEHICLE_PARTS_CLASSIFY", 4},
    {"ui_table_vehicle_parts_classify", 4},
    {"VEHICLE_PARTS", 15},
    {"ui_table_vehicle_parts", 15},
    {"VEHICLE_PARTS_INVENTORY", 8},
    {"ui_table_vehicle_parts_inventory", 8},
    {"VIOLATION", 21},
    {"ui_table_violation", 21},
    {"FINANCE_VEHICLE_PROFITS_REPORT", 18},
};

// No row here names a lending table, so the counts are compared as written, whatever else is
// registered. This holds for wide layouts too, such as ui_table_wms_order_out_goods_list with 424
// columns. If one of them comes to depend on a table that may not be loaded, it needs a borrowed
// entry.
const Listed kWmsStockSchema[] = {
    {"WMS_BILL", 28},
    {"WMS_BILL_ITEM", 37},
    {"ui_table_wms_bill", 28},
    {"ui_table_wms_bill_item", 128},
    {"WMS_FRONT", 8},
    {"WMS_FRONT_STOCK", 12},
    {"WMS_GOODS_CLASSIFY", 3},
    {"WMS_GOODS_PRICE", 2},
    {"ui_table_wms_front", 8},
    {"ui_table_wms_front_stock", 12},
    {"ui_table_wms_front_stock_with_goods", 101},
    {"ui_wms_goods_classify", 3},
    {"WMS_GOODS", 92},
    {"ui_table_wms_goods", 95},
    {"WMS_LOCATION", 18},
    {"ui_table_wms_location", 18},
    {"WMS_GOODS_STOCK", 50},
    {"ui_table_wms_goods_stock", 51},
    {"ui_table_wms_goods_stock_with_goods", 161},
    {"WMS_ORDER_EXT", 41},
    {"ui_table_wms_order_delivry_goods_list", 380},
    {"ui_table_wms_order_fee_list", 403},
    {"WMS_MOVING_LIST", 13},
    {"WMS_MOVING_TASK", 18},
    {"WMS_MOVING_TASK_DETAIL", 7},
    {"ui_table_wms_moving_list", 254},
    {"ui_wms_moving_task", 18},
    {"ui_wms_moving_task_detail", 20},
    {"WMS_INVENTORY_HISTORY", 29},
    {"ui_wms_inventor_history", 40},
    {"WMS_GOODS_STOCK_MODIFY_LIST", 37},
    {"ui_table_wms_goods_stock_modify_list", 251},
    {"WMS_COUNT_TASK", 13},
    {"WMS_COUNT_TASK_DETAIL", 19},
    {"ui_wms_count_task", 13},
    {"ui_wms_count_task_detail", 19},
    {"WMS_E_ORDER", 49},
    {"WMS_E_ORDER_GOODS_LIST", 14},
    {"ui_table_wms_e_order", 61},
    {"ui_table_wms_e_order_goods_list", 14},
    {"WMS_ORDER_GOODS_LIST", 156},
    // Loaded without a session: the stock-in and stock-out layouts carry no fee columns.
    {"ui_table_wms_order_goods_list", 242},
    {"ui_table_wms_order_in_out_goods_list", 382},
    {"ui_table_wms_order_in_goods_list", 402},
    {"ui_table_wms_order_out_goods_list", 424},
    {"ui_table_wms_order_in", 250},
    {"ui_table_wms_order_out", 251},
    {"WMS_ORDER_QUANTITY", 56},
};

// Two rows borrow. ui_user_account_set has 3 columns, or 1 without RZ_ACCOUNT_SET, and the
// relate_goods layout has 371, or 366 without RZ_DISTRIBUTION_FEE. The latter is registered with
// the prefix uk_ and must keep it here, since a name spelled with ui_ would not be found.
const Listed kOrderTransportSchema[] = {
    {"RZ_TRANSPORT_ORDER", 333},
    {"RZ_TRANSFER_ORDER", 279},
    {"ui_table_rz_unloading_point", 4},
    {"RZ_USER_ACCOUNT_SET", 1},
    {"ui_user_account_set", 3, {{{"RZ_ACCOUNT_SET", 2}}}},
    {"RZ_T_ORDER", 111},
    {"RZ_T_ORDER_FEE", 108},
    {"RZ_T_ORDER_RECEIPT", 18},
    {"RZ_T_ORDER_EXPENSE", 96},
    {"RZ_T_ORDER_STATEMENT", 29},
    {"ui_table_rz_t_order_statement", 89},
    {"ui_table_rz_t_order_statement_item", 272},
    {"RZ_TRANSPORT_ORDER_STATEMENT", 38},
    {"ui_table_rz_transport_order_statement", 38},
    {"ui_table_rz_transport_order_statement_item", 335},
    {"RZ_TRANSFER_ORDER_STATEMENT", 59},
    {"ui_table_rz_transfer_order_statement", 59},
    {"ui_table_rz_transfer_order_statement_item", 314},
    {"RZ_VEHICLE", 67},
    {"ui_table_vehicle", 67},
    {"RZ_VEHICLE_ADVANCED", 3},
    {"ui_table_rz_vehicle_advanced", 3},
    {"RZ_VEHICLE_ADVANCED_LIST", 8},
    {"ui_table_rz_vehicle_advanced_list", 8},
    {"RZ_VERIFICATION_LIST", 22},
    {"ui_table_rz_verification_list", 22},
    {"RZ_VERIFICATION", 18},
    {"ui_table_rz_verification", 18},
    {"RZ_TRANSPORT", 37},
    {"ui_table_transport", 37},
    {"RZ_TRANSPORT_RELATE_ORDER", 8},
    {"ui_table_transport_relate_order", 288},
    {"RZ_TRANSPORT_EXPENSE", 18},
    {"ui_table_rz_transport_expense", 18},
    {"RZ_T_ORDER_TASK", 22},
    {"ui_table_rz_t_order_task", 226},
    {"ui_table_rz_t_order_summary", 369},
    {"RZ_TRANSPORT_ROUND", 88},
    {"RZ_TRANSPORT_FEE", 48},
    {"ui_table_rz_transport_round", 88},
    {"ui_table_rz_transport_fee", 335},
    {"ui_table_rz_transfer_order", 305},
    {"ui_table_transfer_order_payable", 17},
    {"ui_table_transfer_order_day", 18},
    {"ui_table_transfer_order_unpay", 19},
    {"ui_table_rz_transport_order", 334},
    {"uk_table_rz_transport_order_relate_goods", 371, {{{"RZ_DISTRIBUTION_FEE", 5}}}},
    {"ui_table_transport_order_payable", 19},
    {"ui_table_transport_order_unpay", 17},
    {"ui_table_rz_t_order", 299},
    {"ui_table_rz_t_order_import", 305},
    {"ui_table_rz_t_order_expense", 213},
};

// Loaded without a session: the dispatch lists have no fee columns.
const Listed kBaseSchema[] = {
    {"FEE_NAME", 7},
    {"ui_fee_name", 7},
    {"RZ_FEE_ITEM", 11},
    {"ui_table_rz_fee_item", 12},
    {"DISPATCH", 184},
    {"ui_table_fleet_dispatch", 188},
    {"DISPATCH_NOTE", 5},
    {"ui_table_dispatch_note", 5},
    {"DRIVER_CERTIFY", 12},
    {"ui_table_driver_certify", 12},
    {"RZ_ORDER", 114},
    {"ui_table_rz_order", 120, {{{"RZ_TRANSPORT_ORDER", 3}}}},
    {"rz_order_profit", 148},
    {"RZ_ORDER_FEE", 29},
    {"RZ_ORDER_EXPENSE", 36},
    {"ui_table_rz_order_expense", 143},
    {"ui_table_rz_order_expense_s", 36},
    {"RZ_ORDER_STATEMENT", 28},
    {"ui_table_rz_order_statement", 57},
    {"ui_table_rz_order_statement_item", 114},
    {"CHARGE_LIST", 52},
    {"ui_charge_list", 68, {{{"WMS_ORDER", 6}, {"WMS_GOODS", 3}, {"WMS_RATE", 4}, {"WMS_ORDER_GOODS_LIST", 3}}}},
    {"EXPENSE_LIST", 26},
    {"ui_expense_list", 31, {{{"WMS_ORDER", 4}, {"WMS_RATE", 1}}}},
    {"DEPARTMENT", 29},
    {"ui_table_department", 29},
    {"EMPLOYEE", 38},
    {"ui_table_employee", 38},
    {"ACCOUNT", 19},
    {"ui_table_account", 19},
    {"COMPANY", 31},
    {"BILL", 12},
    {"RZ_JOURNAL", 34},
    {"ui_table_rz_journal", 34},
    {"RZ_EXPENSE_TYPE", 4},
    {"ui_table_rz_expense_type", 5},
    {"RZ_EXPENSE", 15},
    {"RZ_EXPENSE_ITEM", 8},
    {"ui_table_rz_expense", 15},
    {"ui_table_rz_expense_item", 10},
    {"RZ_INVOICE", 19},
    {"ui_invoice", 19},
    {"RZ_HAND_OVER", 15},
    {"ui_table_hand_over", 15},
    {"ui_table_hand_over_relate_shipping_order", 336},
    {"RZ_HANDOVER", 13},
    {"ui_handover", 13},
    {"DISPATCH_EXPENSE", 22},
    {"ui_table_dispatch_expense", 22},
    {"ACCIDENT", 23},
    {"ui_table_accident", 23},
    {"EQUIPMENT", 3},
    {"ui_equipment", 3},
    {"FLEET", 1},
    {"ui_fleet", 1},
    {"FLEET_OPERATION", 16},
    {"ui_table_fleet_operation", 15},
    {"FUEL_LIST", 16},
    {"ui_table_fuel_list", 16},
    {"RZ_PROJECT", 11},
    {"ui_table_rz_project", 11},
    {"RZ_PROJECT_RELATE_USER", 3},
    {"ui_table_project_relate_user", 3},
    {"RZ_PROJECT_RELATE_SUPPLIER", 2},
    {"ui_table_project_relate_supplier", 2},
    {"RZ_OIL_LINK", 6},
    {"ui_table_rz_oil_link", 6},
    {"RZ_OIL_PRICE", 2},
    {"ui_table_oil_price", 5},
    {"RZ_QUOTATION", 32},
    {"RZ_QUOTATION_RANGE", 4},
    {"ui_table_rz_quotation", 32},
    {"ui_table_rz_quotation_range", 4},
    {"QUOTATION_TEMP", 132},
    {"RZ_ORDER_IF", 14},
    {"ui_order_if", 15},
    {"RZ_EXCEPTION", 20},
    {"ui_rz_exception", 20},
    {"RZ_FEE_SHARE_TYPE", 4},
    {"ui_table_fee_share_type", 4},
    {"RZ_LINE", 7},
    {"ui_rz_line", 7},
    {"RZ_LOCATION_DEVICE", 5},
    {"ui_table_rz_location_device", 5},
    {"ui_table_rz_loading_point", 8},
    {"ui_table_rz_leave", 8},
    {"RZ_GOODS_NAME", 1},
    {"ui_table_rz_goods_name", 1},
    {"RZ_PACKAGE_NAME", 1},
    {"ui_table_rz_package_name", 1},
    {"RZ_QUERY_TEMP", 2},
    {"ui_query_temp", 2},
    {"RZ_QUERY_TEMP_ITEM", 7},
    {"ui_query_temp_item", 7},
    {"IMPORT_TEMP", 1},
    {"ui_table_import_temp", 1},
    {"IMPORT_TEMP_ITEM", 6},
    {"RZ_SETTLEMENT_ITEM", 33},
    {"ui_table_settlement_item", 36},
    {"BLACKBOARD", 9},
    {"CALL_RECORD", 11},
    {"CITY", 8},
    {"CUSTOM_CUSTOM", 3},
    {"CUSTOM_SITE", 5},
    {"CUSTOM_QUOTATION", 8},
    {"DEST_ADDRESS", 5},
    {"DEST_FIANCE_EXPENSE_YEAR_REPORT", 17},
    {"DEST_IN_OUT_SUMMARY_REPORT", 12},
    {"CONTAINER_INFO", 29},
    {"GOODS_TRANSACTION", 55},
    {"GOODS_TRANSACTION_OFFER", 15},
    {"WAREHOUSE_ITEM_CLASS", 6},
    {"INSURANCE_PRODUCT", 16},
    {"INVOICE", 25},
    {"INVOICE_RELATE_ORDER", 3},
    {"RZ_SHIPMENT", 42},
    {"ui_table_rz_shipment", 44},
    {"ui_table_shipment_r_goods", 243},
    {"ui_table_rz_shipment_goods_list", 273},
    {"ui_table_rz_shipping_order_base", 331},
};

// The master and finance schema, in registration order.
const Listed kMasterSchema[] = {
    {"RZ_DEST_STATION_ADDRESS", 3},
    {"ui_dest_station_address", 3},
    {"RZ_DEST_REGION", 6},
    {"ui_dest_region", 12, {{{"RZ_LINE", 6}}}},
    {"RZ_CLEANUP", 8},
    {"ui_cleanup", 8},
    {"RZ_CASH_ACCOUNT", 2},
    {"RZ_CASH", 12},
    {"RZ_DRAYAGE_ORDER", 199},
    {"RZ_DISPATCH", 14},
    {"ui_table_rz_dispatch", 14},
    {"RZ_DISTRIBUTION_FEE", 48},
    {"RZ_DISTRIBUTION_FEE_SIMPLE", 16},
    // Carries the local fee template's columns, which it copies once the local block is in.
    {"RZ_DISTRIBUTION_FINANCE", 13},
    {"RZ_CITY", 4},
    {"ui_table_rz_city", 4},
    {"ui_table_rz_driver_fee", 7},
    {"RZ_ACCOUNT_SET", 11},
    {"ui_table_rz_account_set", 11},
    {"RZ_CARRIER_QUOTATION", 31},
    {"RZ_CARRIER_QUOTATION_RANGE", 4},
    {"ui_table_rz_carrier_quotation", 31},
    {"ui_table_rz_carrier_quotation_range", 4},
    {"ui_carrier_quotation_temp", 131},
    {"RZ_DISTRIBUTION_QUOTATION", 21},
    {"RZ_DISTRIBUTION_QUOTATION_RANGE", 4},
    {"ui_table_rz_distribution_quotation", 21},
    {"ui_table_rz_distribution_quotation_range", 4},
    {"RZ_DEPARTMENT_PRIVILEGE", 3},
    {"ui_table_rz_department_privilege", 3},
    {"RZ_CUSTOMER", 65},
    {"ui_table_rz_customer", 65},
    {"RZ_CUSTOMER_IF", 24},
    {"RZ_CARRIER_IF", 17},
    {"RZ_DAMAGED", 39},
    {"RZ_DRAYAGE_ORDER_STATEMENT", 33},
    {"RZ_DRAYAGE_STATEMENT", 41},
    {"RZ_DISTRIBUTION_STATEMENT", 34},
    {"ui_table_rz_distribution_statement", 34},
    // The waybill, the distribution record and the receipt and payment columns.
    {"ui_table_rz_distribution_statement_item", 381},
    {"RZ_ACCOUNTING_ITEM", 4},
    {"ui_table_rz_account_item", 3},
    {"RZ_CARRIER", 20},
    {"ui_table_rz_carrier", 20},
    {"RZ_3PL_ORDER", 65},
    {"ui_table_3pl_order", 65},
    {"ui_table_3pl_order_day_summary", 38},
    {"RZ_APPROVAL", 7},
    {"ui_table_rz_approval", 7},
    {"RZ_CUSTOMER_CONTRACT", 16},
    {"ui_table_rz_customer_contract", 16},
    {"RZ_CUSTOMER_CONTRACT_ITEM", 31},
    {"ui_table_rz_customer_contract_item", 38},
    {"RZ_CARRIER_CONTRACT", 16},
    {"ui_table_rz_carrier_contract", 16},
    {"RZ_CARRIER_CONTRACT_ITEM", 35},
    {"ui_table_rz_carrier_contract_item", 42},
    {"RZ_APPROVE_AUTH", 3},
    {"ui_table_rz_approve_auth", 3},
    {"RZ_APPROVE_LIST", 9},
    {"ui_table_rz_approve_list", 10},
    {"RZ_CONSTANT", 3},
    {"RZ_CUSTOMER_CONSIGNOR_NAME", 4},
    {"RZ_CUSTOMER_CONSIGNEE_NAME", 5},
    {"RZ_CUSTOMER_CONSIGNOR_CONTACT", 4},
    {"RZ_CUSTOMER_CONSIGNOR_PHONE", 2},
    {"RZ_CUSTOMER_CONSIGNOR_ADDRESS", 2},
    {"RZ_CUSTOMER_CONSIGNEE_CONTACT", 4},
    {"RZ_CUSTOMER_CONSIGNEE_PHONE", 2},
    {"RZ_CUSTOMER_CONSIGNEE_ADDRESS", 2},
    {"ui_table_customer_consignee_contact", 5},
    {"ui_table_customer_consignee_phone", 3},
    {"ui_table_customer_consignee_address", 3},
    {"RZ_CUSTOMER_GOODS_NAME", 2},
    {"ui_customer_goods_name", 2},
    {"RZ_CUSTOMER_BILL", 40},
    {"ui_customer_bill", 40},
    {"ui_customer_bill_item_wms_fee", 52, {{{"CHARGE_LIST", 52}}}},
    {"ui_table_rz_drayage_order", 209},
    {"ui_table_rz_drayage_order_goods_list", 266},
    {"ui_table_drayage_order_relate_goods", 414},
    {"ui_table_rz_drayage_statement", 41},
    {"ui_table_rz_drayage_order_statement", 33},
    {"ui_table_rz_drayage_order_statement_item", 464},
    {"ui_table_drayage_order_payable", 18},
    {"ui_table_drayage_order_unpay", 18},
    {"ui_table_rz_distribution_fee", 270},
    {"rz_distribution_info", 346, {{{"RZ_TRANSFER_ORDER", 2}}}},
    {"ui_table_rz_distribution_fee_info", 394, {{{"RZ_TRANSFER_ORDER", 2}}}},
    {"ui_table_rz_damaged", 39},
    {"ui_table_rz_constant", 3},
    {"ui_table_customer_consignor_name", 5},
    {"ui_table_customer_consignee_name", 6},
    {"ui_table_customer_consignor_contact", 5},
    {"ui_table_customer_consignor_phone", 3},
    {"ui_table_customer_consignor_address", 3},
    // The damage triple it asks for is not defined: the stated 32.
    {"ui_table_drayage_payable", 32},
    {"ui_table_drayage_unpay", 23},
    {"ui_table_rz_customer_if", 24},
    {"ui_table_rz_carrier_if", 17},
    {"ui_cash", 12},
    // The receipt columns, then the captioned waybill columns they lack.
    {"ui_cash_s_order", 339},
    {"ui_cash_account", 2},
};

// These counts are taken as they stand, as no row borrows. The dependence runs the other way:
// ui_charge_list and ui_expense_list in the base family borrow from WMS_ORDER, so their expected
// counts fall by 6 and by 4 if that table is not registered.
const Listed kWmsOrderSchema[] = {
    {"WMS_ORDER", 194},
    {"WMS_ORDER_IN", 239},
    {"WMS_ORDER_OUT", 242},
    {"WMS_SORTING", 235},
    {"ui_table_wms_order", 235},
    {"WAREHOUSE", 17},
    {"ui_table_warehouse", 17},
    {"WAREHOUSE_LOCATION_TYPE", 8},
    {"WMS_WAREHOUSE_RELATE_USER", 3},
    {"ui_table_wms_warehouse_relate_user", 3},
};
// clang-format on

const Family kFamilies[] = {
    {"waybill_schema.golden", kWaybillSchema},
    {"misc_schema.golden", kMiscSchema},
    {"wms_stock_schema.golden", kWmsStockSchema},
    {"order_transport_schema.golden", kOrderTransportSchema},
    {"base_schema.golden", kBaseSchema},
    {"master_schema.golden", kMasterSchema},
    {"wms_order_schema.golden", kWmsOrderSchema},
};

// The test framework finds this overload through the namespace of Family and uses it when it
// prints a parameter. Without it, a failure would show the raw bytes of the struct instead of the
// listing's name.
void PrintTo(const Family& family, std::ostream* out)
{
    *out << family.listing;
}

// Upper-case names are tables; a few layouts are kept among the tables too (db_type "ui_table"),
// and the quotation import template is a layout with an upper-case name.
bool IsTableItem(const CTableContainer& registry, const char* name)
{
    // The table lookup comes first, so a layout name kept among the tables counts as a table.
    // ui_table_rz_driver_fee is such a name: judged by its lower-case start, it would be looked up
    // as a layout and not be found.
    if (registry.FindTable(name) != nullptr)
        return true;
    // Reached only when no table has the name. A known layout gives false, even if its name is in
    // upper case. For a name found in neither set the first letter decides, which only settles
    // which of the two lookups will report the failure. The cast is needed because isupper is
    // undefined for negative char values.
    return registry.FindUITable(name) == nullptr && std::isupper(static_cast<unsigned char>(name[0])) != 0;
}

// Both tests run once for each of the seven families, and each run gets a new fixture. The
// definitions are therefore loaded fourteen times, and no run sees a registry that another has
// used.
class SchemaListing : public testing::TestWithParam<Family>
{
  protected:
    // Loads the full registry and not just the family under test, because layouts take columns
    // from tables of other families.
    void SetUp() override { registry.LoadDefinitions(); }
    CTableContainer registry;
};

// Checks that each row's name is registered and holds the expected number of columns. A name that
// can't be found ends the run for that family, because the pointer is used right after. A wrong
// count is only noted, so one run shows all the wrong counts up to that point.
TEST_P(SchemaListing, EveryNameHoldsTheColumnsItsDescriptionStates)
{
    for (const Listed& listed : GetParam().names) {
        // Starts again from the full count for each row. For ui_charge_list that is 68. With only
        // WMS_RATE unregistered it drops by 4 to 64, and with none of its four lending tables it
        // drops by 6, 3, 4 and 3 to 52, the same number as CHARGE_LIST has.
        int expected = listed.columns;
        for (const Borrowed& borrowed : listed.borrowed) {
            // The null check comes first because the loop visits all four slots, used or not.
            // Whether a table is there is asked of the registry and not of the arrays above. The
            // result may rightly reach zero: ui_table_supplier_statement_item has 144 columns, 114
            // from RZ_ORDER and 30 from RZ_ORDER_EXPENSE, and none of its own.
            if (borrowed.table != nullptr && registry.FindTable(borrowed.table) == nullptr)
                expected -= borrowed.columns;
        }
        if (IsTableItem(registry, listed.name)) {
            // IsTableItem also answers true for an unregistered name in upper case, so the pointer
            // can still be null here and has to be checked before use.
            const CControlItem* table = registry.FindTable(listed.name);
            ASSERT_NE(table, nullptr) << listed.name;
            EXPECT_EQ(table->GetChildCount(), expected) << listed.name;
        } else {
            const UITableDef* uiTable = registry.FindUITable(listed.name);
            ASSERT_NE(uiTable, nullptr) << listed.name;
            // The size is unsigned and the expected count an int that has been subtracted from, so
            // the size is converted and both sides are compared as signed numbers.
            EXPECT_EQ(static_cast<int>(uiTable->columns.size()), expected) << listed.name;
        }
    }
}

// Compares what the items contain and not just how many columns they have, so it catches a renamed
// or reordered column that leaves the count unchanged, as far as the listing text shows it.
TEST_P(SchemaListing, ListingMatchesTheReviewedFile)
{
    std::string listing;
    for (const Listed& listed : GetParam().names) {
        if (IsTableItem(registry, listed.name)) {
            // A name that is not registered adds nothing to the text and raises no failure at this
            // point. The count test names it directly, while here it can show only as a gap
            // against the golden file.
            if (const CControlItem* table = registry.FindTable(listed.name))
                listing += ListTable(table);
        } else if (const UITableDef* uiTable = registry.FindUITable(listed.name)) {
            listing += ListUITable(uiTable);
        }
    }
    // An empty string means that the two agree. Otherwise the text describes the difference and is
    // printed as the failure message. The comparison runs once on the joined text, after all rows
    // are in.
    const std::string difference = CompareListing(GetParam().listing, listing);
    EXPECT_TRUE(difference.empty()) << difference;
}

// Adding a family takes a row array, a golden file and an entry in kFamilies. Both tests then pick
// it up from here without further changes.
INSTANTIATE_TEST_SUITE_P(Families, SchemaListing, testing::ValuesIn(kFamilies),
                         [](const testing::TestParamInfo<Family>& info) {
                             std::string name = info.param.listing;
                             // Test names may hold only letters, digits and underscores, so the
                             // extension has to go: "waybill_schema.golden" becomes
                             // "waybill_schema". This replaces the plain index that would
                             // otherwise end the test name, and lets one family be picked with a
                             // filter. A name without a dot would be kept whole.
                             return name.substr(0, name.find('.'));
                         });

} // namespace
