// The shared tables of the record store, named as the program's table dictionary names them.

#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeRecordStore.h"

// The branch's waybills with the stock of the departure warehouse (the waybills standing in it
// carry their warehouse side, "wms", and, as the day began, the distribution centre's view of
// them: its state, delivery kind and branch, "dc_...").
const StoreTable kWaybillRecords = {"rz_shipping_order",
                                    "运单",
                                    "api_queryRZSOrder_origin.json",
                                    "number",
                                    "HZ",
                                    "shipping_order_state",
                                    "waiting_accept",
                                    {"consignor_name"},
                                    90001,
                                    "api_queryRZSOrderInventory.json"};

// The entries are given by position: table name, label, sample file, number field, number prefix,
// state field, first state, required fields, first new id, and for a few tables a second sample
// file. Several neighbours are strings, so two swapped entries can still compile. Here the number
// field is nullptr: no number is made for a receipt, so its "id" and "number" must both come with
// it.
const StoreTable kReceiptRecords = {"rz_shipping_order_receipt",
                                    "回单",
                                    "api_queryRZSOrderReceipt.json",
                                    nullptr,
                                    "",
                                    "receipt_state",
                                    "waiting",
                                    {"id", "number"},
                                    0};

// Every order kind's tracking events, the waybills' among them ("s_order").
const StoreTable kTrackingRecords = {
    "rz_tracking_list",         "跟踪信息", "tracking_records.json", nullptr, "", nullptr, nullptr,
    {"order_type", "order_id"}, 500001};

// Each print the service counted: the count path, the document's id and the kind of print.
const StoreTable kPrintLogRecords = {
    "rz_print_log", "打印记录", nullptr, nullptr, "", nullptr, nullptr, {"path", "document_id"}, 1};

// A through order is saved before its vehicle is known, so no field is required of it. The other
// branches' trucks coming to the branch are samples of their own.
const StoreTable kTransportOrderRecords = {"rz_transport_order",
                                           "运输单",
                                           "api_queryRZTransportOrder.json",
                                           "number",
                                           "YS",
                                           "transport_order_state",
                                           "loaded",
                                           {},
                                           71901,
                                           "api_queryInboundRZTransportOrder.json"};

// A goods row is tied to its order through "transport_order_id", so the order has to have its id
// first. The first new transport order takes 71901; its goods then carry 71901 in that field while
// their own ids run from 930001.
const StoreTable kTransportOrderGoodsRecords = {"rz_transport_order_relate_goods",
                                                "运输货物",
                                                "transport_order_goods.json",
                                                nullptr,
                                                "",
                                                nullptr,
                                                nullptr,
                                                {"transport_order_id"},
                                                930001};

// The state field is named but the first state is nullptr, as with the production plans further
// down: a new transfer order has the state it is saved with, where a transport order without one
// starts as "loaded".
const StoreTable kTransferOrderRecords = {"rz_transfer_order",
                                          "中转单",
                                          "api_queryRZTransferOrder.json",
                                          "number",
                                          "ZZ",
                                          "transfer_order_state",
                                          nullptr,
                                          {},
                                          76001};

// The document number stands in "note_number" here, not in "number" as on waybills and transport
// orders, so code that looks up or prints a number has to take the field's name from the table.
const StoreTable kStockInOrderRecords = {"wms_in_order", "入库单", "api_v1_wms_in_query.json",
                                         "note_number",  "RK",     "wms_order_state",
                                         "waiting",      {},       71001};

// Built like the stock-in orders, with the prefix "CK" for "RK" and ids from 72001 for 71001. The
// gap lets a thousand new stock-in orders (71001 to 72000) be added before the two ranges meet,
// which matters because goods items name their order by the plain "wms_order_id".
const StoreTable kStockOutOrderRecords = {"wms_out_order", "出库单", "api_v1_wms_out_query.json",
                                          "note_number",   "CK",     "wms_order_state",
                                          "waiting",       {},       72001};

// The "number" required here belongs to the goods line and must come with it. The number field is
// nullptr, so the store has no prefix or field from which to make one, unlike the orders above.
const StoreTable kStockOrderLineRecords = {
    "wms_order_goods_list", "商品明细", "wms_order_goods_lines.json", nullptr, "", nullptr, nullptr,
    {"number", "quantity"}, 810101};

// The flag "is_off" serves as the state, but no first value is given for it, so an item is not set
// to "0" here the way a wave's or an unpacking's "is_invalid" is.
const StoreTable kWmsGoodsItemRecords = {
    "wms_order_goods_item",     "商品项", "wms_order_goods_items.json", nullptr, "", "is_off", nullptr,
    {"wms_order_id", "number"}, 830101};

// Moves and unpackings name a row of this stock in "wms_goods_stock_id". Its first new id, 8201,
// is also that of the "pss_goods" and "rz_import_temp" tables; the ids belong to different tables,
// so an id has to be read together with its table.
const StoreTable kStockRecords = {
    "wms_goods_stock", "库存", "wms_goods_stock.json", nullptr, "", nullptr, nullptr, {"number"}, 8201};

// The label is the same as the warehouse stock's, so a message built from the label alone does not
// tell the two apart; the table name does. The ids start far away, at 95201 against 8201.
const StoreTable kPssStockRecords = {
    "pss_goods_stock", "库存", "pss_goods_stock.json", nullptr, "", nullptr, nullptr, {"number"}, 95201};

// A change names its stock row by id in "pss_goods_stock_id" and has no state. The warehouse's own
// modification list differs on both points: it asks for the goods "number" and keeps a waiting
// flag until the change is converted.
const StoreTable kPssModifyRecords = {"pss_modify_list",
                                      "库存修改记录",
                                      "pss_modify_list.json",
                                      nullptr,
                                      "",
                                      nullptr,
                                      nullptr,
                                      {"pss_goods_stock_id", "new_stock"},
                                      96501};

// The states of these orders are codes held as text, so the first one is the string "1" and not a
// number. The order's number goes into "order_number" with the prefix "CG".
const StoreTable kPssPurchaseOrderRecords = {
    "pss_p_order", "采购订单", "pss_p_orders.json", "order_number", "CG", "pss_state", "1", {}, 6301};

// Purchase and sales orders share the state field and its first value "1", so a state read without
// its table does not say which kind of order it belongs to; the prefix "XS" against "CG" does.
const StoreTable kPssSalesOrderRecords = {
    "pss_s_order", "销售订单", "pss_s_orders.json", "order_number", "XS", "pss_state", "1", {}, 8301};

// A row joins a part to one of its sub-parts, hence both numbers are required: with one of them
// missing the row would not say what goes into what. A part made of three sub-parts takes three
// rows.
const StoreTable kMesDesignBomRecords = {"mes_e_bom", "物料清单", "mes_e_bom.json",           nullptr, "",
                                         nullptr,     nullptr,    {"part_no", "sub_part_no"}, 9601};

// A new plan takes the state its editor gives it (a draft or one waiting for production).
const StoreTable kMesPlanRecords = {
    "mes_production_plan", "生产计划", "mes_production_plans.json",    "pp_number", "SC",
    "process_state",       nullptr,    {"number", "name", "quantity"}, 9801};

// Not to be mixed up with "rz_distribution_fee" below, whose constant has a similar name. This
// table has no sample file and ties its row to a waybill by "shipping_order_id"; the other has
// samples and requires nothing.
const StoreTable kDistributionFeeRecords = {
    "rz_distribution", "配送费", nullptr, nullptr, "", nullptr, nullptr, {"shipping_order_id"}, 0};

// Expenses of an order, tied to it by "order_id". The customer orders' expenses near the end use
// the same field name but live in "rz_order_expense", with a number field and two flags.
const StoreTable kTOrderExpenseRecords = {
    "rz_t_order_expense", "订单费用", "api_queryRZTOrderExpense.json", nullptr, "", nullptr, nullptr,
    {"order_id"},         77301};
// This and the next description are two views of the one table "rz_transport_expense". A
// reimbursement belongs to a transport and has a fee type, and it gets neither a number nor a
// state.
const StoreTable kTransportExpenseRecords = {
    "rz_transport_expense",       "报销记录", nullptr, nullptr, "", nullptr, nullptr,
    {"transport_id", "fee_type"}, 88201};
// The operating sheet is the numbered view of the table above: it takes the prefix "YY" and needs
// its "op_date" instead of a transport. Both views start new ids at 88201, and they must be
// changed together, or rows of one table would be numbered from two different starts.
const StoreTable kOperatingExpenseSheets = {
    "rz_transport_expense", "运营费用单", nullptr, "number", "YY", nullptr, nullptr, {"op_date"}, 88201};
// The lines of an operating sheet, tied to it by "transport_expense_id". The first new sheet gets
// 88201, so its lines carry 88201 there and have ids of their own from 89201.
const StoreTable kOperatingExpenseLineRecords = {
    "rz_transport_expense_line",          "费用明细", nullptr, nullptr, "", nullptr, nullptr,
    {"transport_expense_id", "fee_type"}, 89201};
const StoreTable kDistributionFeeListRecords = {
    "rz_distribution_fee", "分流费", "api_queryRZDistributionFee.json", nullptr, "", nullptr, nullptr, {}, 0};

// The rate's life cycle is the flag "is_disabled". Its first value "0" is text, and a new rate
// therefore starts in use. The transport rates ("tms_rate") are a separate table with the same
// flag.
const StoreTable kWmsRateRecords = {"wms_rate", "费率", nullptr, nullptr, "", "is_disabled", "0", {}, 5101};

// This description gives little more than the table's name and label: there are no samples, no
// number, no state and no required field, so a row consists of what it is saved with.
const StoreTable kOrderFeeItemRecords = {"order_fee_item", "费用项目", nullptr, nullptr, "",
                                         nullptr,          nullptr,    {},      0};

// Apart from the charge and payable books' tables: a warehouse order's fees are read by their order.
const StoreTable kWmsOrderChargeRecords = {"wms_order_charge",
                                           "应收费用",
                                           "wms_order_charges.json",
                                           "charge_no",
                                           "SF",
                                           nullptr,
                                           nullptr,
                                           {"transaction_id", "fee_code"},
                                           96101};

// The payable side of a warehouse order's fees. It mirrors the charges above but also needs a
// "supplier_name", since a payable has to say who is paid, and its number goes into "bill_no" with
// the prefix "YF" where a charge uses "charge_no" and "SF".
const StoreTable kWmsOrderExpenseRecords = {"wms_order_expense",
                                            "应付费用",
                                            "wms_order_expenses.json",
                                            "bill_no",
                                            "YF",
                                            nullptr,
                                            nullptr,
                                            {"transaction_id", "fee_code", "supplier_name"},
                                            97101};

// The link names its order by "order_name" and not by an id, unlike the two fee tables above,
// which ask for a "transaction_id".
const StoreTable kWmsOrderFeeLinkRecords = {
    "wms_order_fee_link",       "费用关联", "wms_order_fee_links.json", nullptr, "", nullptr, nullptr,
    {"order_name", "fee_code"}, 1401};

const StoreTable kPssGoodsRecords = {"pss_goods", "商品",  "pss_goods.json", nullptr, "",
                                     nullptr,     nullptr, {"number"},       8201};

// New master records are numbered on from 960001, above every sample.
const StoreTable kWmsGoodsRecords = {
    "wms_goods", "商品", "api_queryWMSGoods.json", nullptr, "", nullptr, nullptr, {"number"}, 960001};

// Nothing is required of a category. It shares the first new id 960001 with the goods, locations,
// warehouses, zones and regions around it, so the first new row of each of these tables has the
// same id and an id has to be read with its table.
const StoreTable kWmsGoodsClassifyRecords = {"wms_goods_classify",
                                             "商品分类",
                                             "api_queryItemClassify.json",
                                             nullptr,
                                             "",
                                             nullptr,
                                             nullptr,
                                             {},
                                             960001};

// A location is entered with its "code". Stock moves also give their destination as a code, in
// "to_warehouse_location_code", and not as a row id.
const StoreTable kWmsLocationRecords = {
    "wms_location", "库位", "wms_locations.json", nullptr, "", nullptr, nullptr, {"code"}, 960001};

const StoreTable kWarehouseRecords = {
    "warehouse", "仓库", "wms_warehouses.json", nullptr, "", nullptr, nullptr, {}, 960001};

// A row allows one user in one warehouse, so a user of two warehouses has two rows. The user is
// given by "username", as in the branch and project links, while the warehouse is given by id.
const StoreTable kWarehouseUserRecords = {
    "wms_warehouse_relate_user",  "仓库用户", "wms_warehouse_users.json", nullptr, "", nullptr, nullptr,
    {"warehouse_id", "username"}, 960001};

// Both fields are needed because the zone's name alone does not say which warehouse it lies in.
const StoreTable kWmsZoneRecords = {"wms_zone", "库区",  "api_queryWMSZone.json",  nullptr, "",
                                    nullptr,    nullptr, {"warehouse_id", "zone"}, 960001};

// A region is a different thing from a zone: it has its own table, samples and field ("region"
// against "zone"), though both hang on a "warehouse_id".
const StoreTable kWarehouseRegionRecords = {
    "wms_warehouse_region",     "区域", "api_queryWarehouseRegion.json", nullptr, "", nullptr, nullptr,
    {"warehouse_id", "region"}, 960001};

// Despite the "rz_history_" in its name this table is not an entry of kHistoryRecords, so a loop
// over that list does not reach it, and its new ids start at 960001 instead of 600001. Its label
// equals that of the real warehouses.
const StoreTable kWarehouseHistoryRecords = {
    "rz_history_warehouse", "仓库", "api_queryHistory_warehouse.json", nullptr, "", nullptr, nullptr,
    {"warehouse"},          960001};

// A template needs its "type" besides its "name", because a name by itself does not tell which
// kind of print it is for.
const StoreTable kPrintTemplateRecords = {"rz_bill_temp", "打印模板", "api_queryBillTemp.json", nullptr, "",
                                          nullptr,        nullptr,    {"name", "type"},         7001};

const StoreTable kPrinterBindingRecords = {
    "rz_setup_printer", "打印设置", "api_querySetupPrinter.json", nullptr, "", nullptr, nullptr, {}, 1};

const StoreTable kImportTemplateRecords = {"rz_import_temp", "导入模板", nullptr,  nullptr, "",
                                           nullptr,          nullptr,    {"name"}, 8201};

const StoreTable kStockInLineRecords = {
    "wms_order_in_goods_list", "入库明细", "wms_order_in_goods_list.json", nullptr, "", nullptr, nullptr,
    {"number", "quantity"},    91001};

// There is no sample file, so no rows are named here to begin with, and new ones can count from 1
// without meeting a sample's id.
const StoreTable kStockHistoryRecords = {
    "wms_stock_history", "历史库存", nullptr, nullptr, "", nullptr, nullptr, {"customer_id", "number"}, 1};

// Out lines ask for the same two fields as in lines, so a row built for the wrong table would
// still have what is required of it; the table passed decides which side it is booked on.
const StoreTable kStockOutLineRecords = {
    "wms_order_out_goods_list", "出库明细", "wms_order_out_goods_list.json", nullptr, "", nullptr, nullptr,
    {"number", "quantity"},     92001};

// A move needs four things: the stock row it takes from, the goods number, the quantity and the
// code of the location it goes to. Leaving out any of them would make it impossible to tell what
// went where.
const StoreTable kStockMoveRecords = {
    "wms_moving_list",
    "移库记录",
    "wms_moving_list.json",
    "task_number",
    "YK",
    nullptr,
    nullptr,
    {"wms_goods_stock_id", "number", "quantity", "to_warehouse_location_code"},
    93001};

// A new count waits to be started; the details and moving tasks are the handhelds' and come as
// samples only.
const StoreTable kWmsCountTaskRecords = {
    "wms_count_task", "盘点任务", "wms_count_tasks.json", "task_number", "PD",
    "task_status",    "WT",       {"task_name"},          8800};

// A detail belongs to its count through "task_id". Its state field is "count_status", not the
// task's "task_status", and it has no first value, so reading a task and its details takes two
// different field names.
const StoreTable kWmsCountDetailRecords = {"wms_count_task_detail",
                                           "盘点明细",
                                           "wms_count_task_details.json",
                                           nullptr,
                                           "",
                                           "count_status",
                                           nullptr,
                                           {"task_id"},
                                           8900};

// Moving tasks use the prefix "YK", which the stock moves above use too, but they keep the number
// in "moving_number" and not in "task_number". The prefix alone does not tell a task from a move.
const StoreTable kWmsMovingTaskRecords = {"wms_moving_task", "移库任务", "wms_moving_tasks.json",
                                          "moving_number",   "YK",       "moving_status",
                                          nullptr,           {},         8800};

// Counting and moving details both say "task_id", and both kinds of task start new ids at 8800. A
// "task_id" of 8800 can thus mean a count or a move, and the detail's own table has to settle
// which.
const StoreTable kWmsMovingDetailRecords = {"wms_moving_task_detail",
                                            "移库上架明细",
                                            "wms_moving_task_details.json",
                                            nullptr,
                                            "",
                                            nullptr,
                                            nullptr,
                                            {"task_id"},
                                            8900};

// A front warehouse is entered with a number and a name of its own; no number is made for it. The
// stock table below refers to it by this "front_number", not by the row's id.
const StoreTable kWmsFrontRecords = {"wms_front",
                                     "前置仓",
                                     "wms_fronts.json",
                                     nullptr,
                                     "",
                                     "wms_front_state",
                                     "",
                                     {"front_number", "front_name"},
                                     60001};

// The pair says which goods stand in which front warehouse. Since the tie is "front_number",
// giving a front warehouse another number without its stock rows would leave that stock without an
// owner.
const StoreTable kWmsFrontStockRecords = {
    "wms_front_stock", "前置仓库存", "wms_front_stock.json",     nullptr, "",
    nullptr,           nullptr,      {"front_number", "number"}, 60001};

// An operation starts with "is_invalid" at "0", that is, it counts. The warehouse, the kind of
// operation and the quantity are required because the count of pallets cannot be followed without
// them.
const StoreTable kWmsPalletOpRecords = {"wms_pallet_op",
                                        "托盘操作",
                                        "wms_pallet_ops.json",
                                        nullptr,
                                        "",
                                        "is_invalid",
                                        "0",
                                        {"warehouse_id", "op_type", "quantity"},
                                        60001};

// These sales orders belong to the warehouse and are apart from "pss_s_order", though the label is
// the same. They have no number field and no first state, so number and state are whatever the
// order is saved with.
const StoreTable kWmsSalesOrderRecords = {"wms_sales_order", "销售订单", "wms_sales_orders.json",
                                          nullptr,           "",         "wms_sales_order_state",
                                          nullptr,           {},         60001};

// A row needs the day from which the stock is worked out again. There are no samples, so new rows
// count from 1.
const StoreTable kWmsDayStockRefreshRecords = {
    "wms_day_stock_refresh", "日结库存重算", nullptr, nullptr, "", nullptr, nullptr, {"rz_start_date"}, 1};

// The customer is given by name here, not by "customer_id" as in the stock history, so the two
// cannot be matched without going through the customer's record.
const StoreTable kWmsStorageFeeRecords = {
    "wms_storage_fee", "仓储费", nullptr, nullptr, "", nullptr, nullptr, {"fee_section", "customer_name"}, 1};

// A new sorting order waits to be sorted, neither verified nor invalidated.
const StoreTable kWmsSortingStates = {"wms_sorting", "分拣单", "wms_sorting_orders.json",
                                      "note_number", "FJ",     "wms_order_state",
                                      "waiting",     {},       9200};

// Three descriptions cover the one table "wms_sorting", differing just in the state field and its
// first value: "wms_order_state" at "waiting", "is_verified" at "0" and "is_invalid" at "0". The
// prefix, first id and sample file have to stay equal in all three, or one order would be
// described in two ways.
const StoreTable kWmsSortingVerifications = {
    "wms_sorting", "分拣单", "wms_sorting_orders.json", "note_number", "FJ", "is_verified", "0", {}, 9200};

// Keeping the invalidation in a field of its own means that setting it does not overwrite
// "wms_order_state": an invalidated order still shows how far its sorting had come.
const StoreTable kWmsSortingInvalidations = {
    "wms_sorting", "分拣单", "wms_sorting_orders.json", "note_number", "FJ", "is_invalid", "0", {}, 9200};

// The sorting orders, their items and both kinds of lines start new ids at 9200. The first new
// order and its first out line can both be 9200, so a line must be matched to its order by
// "wms_order_id" and never by its own id.
const StoreTable kWmsSortingOutLineRecords = {"wms_sorting_out_goods_list",
                                              "分拣出库明细",
                                              "wms_sorting_out_lines.json",
                                              nullptr,
                                              "",
                                              nullptr,
                                              nullptr,
                                              {"wms_order_id", "number"},
                                              9200};

// The goods to be sorted, kept per order apart from what goes out and what comes in. The three
// tables ask for the same two fields, so again the table is what tells their rows apart.
const StoreTable kWmsSortingItemRecords = {
    "wms_sorting_goods_item",   "分拣商品", "wms_sorting_items.json", nullptr, "", nullptr, nullptr,
    {"wms_order_id", "number"}, 9200};

// The incoming side of a sorting order; its lines are kept apart from "wms_order_in_goods_list",
// which holds those of the ordinary stock-in.
const StoreTable kWmsSortingInLineRecords = {"wms_sorting_in_goods_list",
                                             "分拣入库明细",
                                             "wms_sorting_in_lines.json",
                                             nullptr,
                                             "",
                                             nullptr,
                                             nullptr,
                                             {"wms_order_id", "number"},
                                             9200};

// A wave built waits to be executed.
const StoreTable kWmsWaveStates = {"wms_wave", "波次", "wms_waves.json", "number", "WV",
                                   "wvs",      "w",    {"warehouse_id"}, 96001};

// The second life cycle of the wave table, with its own flag. Everything but the state field and
// first value repeats kWmsWaveStates, the required "warehouse_id" included, and has to be changed
// in both.
const StoreTable kWmsWaveInvalidations = {"wms_wave",   "波次", "wms_waves.json", "number", "WV",
                                          "is_invalid", "0",    {"warehouse_id"}, 96001};

// A line ties goods to a wave by "wave_id"; a new wave's first id is 96001, so its lines would
// carry 96001 there. The line table has 0 where others give the first new id.
const StoreTable kWmsWaveLineRecords = {"wms_wave_goods", "波次商品", "wms_wave_lines.json", nullptr, "",
                                        nullptr,          nullptr,    {"wave_id", "number"}, 0};

// A wave and an order are joined row by row, so a wave over five orders has five rows. The order's
// field is "e_order_id", not the "wms_order_id" that goods items and sorting lines use.
const StoreTable kWmsWaveOrderRecords = {
    "wms_wave_order", "波次订单", nullptr, nullptr, "", nullptr, nullptr, {"wave_id", "e_order_id"}, 1};

// A modification is waiting ("0") until converted into the stock ("1").
const StoreTable kStockModificationRecords = {"wms_goods_stock_modify_list",
                                              "库存调整记录",
                                              "wms_goods_stock_modify_list.json",
                                              nullptr,
                                              "",
                                              "is_converted",
                                              "0",
                                              {"number", "new_stock"},
                                              94001};

// An unpacking names the stock row it takes from and how much of it is unpacked. It starts as
// valid, with "is_invalid" at "0".
const StoreTable kStockUnpackRecords = {"wms_unpack_list",
                                        "拆包记录",
                                        "wms_unpack_list.json",
                                        nullptr,
                                        "",
                                        "is_invalid",
                                        "0",
                                        {"wms_goods_stock_id", "quantity"},
                                        95001};

// The stock row is named in "wms_gs_id" here, while moves and unpackings call it
// "wms_goods_stock_id". Code that handles these journals alike has to allow for the shorter name.
const StoreTable kStockQualityRecords = {
    "wms_quality_list", "质量变更记录", nullptr, nullptr, "", nullptr, nullptr, {"wms_gs_id", "quality"}, 1};

// New master records are numbered on above every sample of their kind.
const StoreTable kCustomerRecords = {"rz_customer", "客户",  nullptr,  nullptr, "",
                                     nullptr,       nullptr, {"name"}, 3901};

// The settings row belongs to a customer through "customer_id". Customers and their interfaces
// both start at 3901, but the equal numbers mean nothing once one customer has no row or another
// has two; the tie is the field.
const StoreTable kCustomerInterfaceRecords = {"rz_customer_if", "客户接口", nullptr,         nullptr, "",
                                              nullptr,          nullptr,    {"customer_id"}, 3901};

// A clean-up request is carried out ("E") until restored ("R").
const StoreTable kCleanupRecords = {"rz_cleanup",   "清理申请", nullptr,         "number", "CL",
                                    "clean_status", "E",        {"customer_id"}, 3901};

const StoreTable kCarrierRecords = {"rz_carrier", "承运商", nullptr,  nullptr, "",
                                    nullptr,      nullptr,  {"name"}, 3901};

// Suppliers and carriers are separate tables with the same required field and the same first new
// id 3901. A field named "supplier_id" and one named "carrier_id" can hold the same number and
// mean different parties.
const StoreTable kSupplierRecords = {"rz_supplier", "供应商", nullptr,  nullptr, "",
                                     nullptr,       nullptr,  {"name"}, 3901};

const StoreTable kCompanyRecords = {"company", "公司", nullptr, nullptr, "", nullptr, nullptr, {"name"}, 0};

// The carriers' counterpart of "rz_customer_if", tied by "carrier_id". It has no state, so nothing
// here marks an interface as switched off.
const StoreTable kCarrierInterfaceRecords = {"rz_carrier_if", "承运商接口", nullptr,        nullptr, "",
                                             nullptr,         nullptr,      {"carrier_id"}, 3901};

// The routes are in "rz_line". The plain table "line" further down holds the dedicated lines,
// which ask for an origin and a destination instead of a name.
const StoreTable kRouteRecords = {"rz_line", "线路", nullptr, nullptr, "", nullptr, nullptr, {"name"}, 8301};

// A region belongs to a line through "line_id", so it can be entered after its line has an id.
// Regions and routes both count from 8301, and the two ids are not related.
const StoreTable kDestRegionRecords = {"rz_dest_region", "配送区域", nullptr,     nullptr, "",
                                       nullptr,          nullptr,    {"line_id"}, 8301};

// The name stands in "project_name", not in "name" as for customers, carriers and suppliers.
const StoreTable kProjectRecords = {"rz_project", "项目",  nullptr,          nullptr, "",
                                    nullptr,      nullptr, {"project_name"}, 7301};

// The supplier is linked by name. The projects' and suppliers' rate bindings below work with ids,
// so this row cannot be compared with theirs directly.
const StoreTable kProjectSupplierRecords = {
    "rz_project_relate_supplier",    "项目服务商", nullptr, nullptr, "", nullptr, nullptr,
    {"project_id", "supplier_name"}, 7301};

// A row gives one user one project. Projects, their suppliers and their users all start new ids at
// 7301, so a link's own id must not be taken for its "project_id".
const StoreTable kProjectUserRecords = {
    "rz_project_relate_user",   "项目用户", nullptr, nullptr, "", nullptr, nullptr,
    {"project_id", "username"}, 7301};

// One of two kinds of carrier contract: these are in "rz_carrier_contract" with ids from 6801, the
// others in "tms_carrier_contract" with ids from 6201. Both start as "draft" in "contract_state".
const StoreTable kCarrierContractRecords = {"rz_carrier_contract", "承运合同", nullptr, nullptr, "",
                                            "contract_state",      "draft",    {},      6801};

// The item's "contract_id" refers to a contract, whose new ids start at 6801 like the item's own.
// A contract with two items uses one contract id and two item ids, so the numbers drift apart at
// once.
const StoreTable kCarrierContractItemRecords = {
    "rz_carrier_contract_item", "合同明细", nullptr, nullptr, "", nullptr, nullptr, {"contract_id"}, 6801};

// The state field is named without a first state, so a quotation has the state it is saved with; a
// contract, in contrast, starts as "draft".
const StoreTable kCarrierQuotationRecords = {"rz_carrier_quotation", "承运商报价", nullptr, nullptr, "",
                                             "quotation_state",      nullptr,      {},      9701};

// The customers' quotations have the general name "rz_quotation", and the carriers' are the ones
// marked in the name. Both start at 9701 and share the field "quotation_state".
const StoreTable kCustomerQuotationRecords = {"rz_quotation",    "客户报价", nullptr, nullptr, "",
                                              "quotation_state", nullptr,    {},      9701};

const StoreTable kSuperDataRecords = {
    "super_data", "基础资料", nullptr, nullptr, "", nullptr, nullptr, {"sdt_name", "sd_name"}, 9901};

const StoreTable kScannerRecords = {"rz_scanner", "扫描枪", nullptr,          nullptr, "",
                                    nullptr,      nullptr,  {"scanner_name"}, 9901};

// The invoice's number is required in "inv_no" because none is made for it: the number field is
// nullptr.
const StoreTable kBilledInvoiceRecords = {"rz_billed_invoice", "发票", nullptr, nullptr, "", nullptr, nullptr,
                                          {"inv_no"},          9901};

// Joins invoices to the waybills they cover. If the first new invoice, 9901, covers three
// waybills, there are three rows with "invoice_id" 9901 and three different "bill_id" values, and
// the rows' own ids are 9901, 9902 and 9903.
const StoreTable kInvoicedWaybillRecords = {
    "rz_invoice_r_bill", "开票运单", nullptr, nullptr, "", nullptr, nullptr, {"invoice_id", "bill_id"}, 9901};

// A contract is saved for its party; an item for its contract.
const StoreTable kTmsCustomerContractRecords = {"tms_customer_contract",
                                                "客户合同",
                                                "api_v1_queryCustomerContract.json",
                                                nullptr,
                                                "",
                                                "contract_state",
                                                "draft",
                                                {"customer_name"},
                                                6101};

// The middle level between a contract and its prices. The first new contract is 6101, so its items
// carry 6101 in "contract_id" and are themselves numbered from 6401.
const StoreTable kTmsCustomerContractItemRecords = {"tms_customer_contract_item",
                                                    "合同明细",
                                                    "api_v1_queryCustomerContractItem.json",
                                                    nullptr,
                                                    "",
                                                    nullptr,
                                                    nullptr,
                                                    {"contract_id"},
                                                    6401};

// The prices under the items of a customer contract. The first ids do not follow the levels:
// contracts start at 6101, items at 6401 and prices at 6301, so the size of an id does not show
// its level.
const StoreTable kTmsCustomerContractParamRecords = {"tms_customer_contract_item_params",
                                                     "合同价格",
                                                     "api_v1_queryCustomerContractItemParams.json",
                                                     nullptr,
                                                     "",
                                                     nullptr,
                                                     nullptr,
                                                     {},
                                                     6301};

// The party's field is "supplier" here, where the customer side has "customer_name" and other
// tables "supplier_name". Code shared by the two sides has to be given the field's name.
const StoreTable kTmsCarrierContractRecords = {"tms_carrier_contract",
                                               "承运商合同",
                                               "api_v1_queryCarrierContract.json",
                                               nullptr,
                                               "",
                                               "contract_state",
                                               "draft",
                                               {"supplier"},
                                               6201};

// Customer and carrier items both use "contract_id", and new ones on this side start at 6301, the
// same number as the customer side's prices. An item found by number alone could come from the
// wrong table.
const StoreTable kTmsCarrierContractItemRecords = {"tms_carrier_contract_item",
                                                   "合同明细",
                                                   "api_v1_queryCarrierContractItem.json",
                                                   nullptr,
                                                   "",
                                                   nullptr,
                                                   nullptr,
                                                   {"contract_id"},
                                                   6301};

// The carrier side's prices count from 6201, as its contracts do, so the first new contract and
// the first new price row have the same id in their two tables.
const StoreTable kTmsCarrierContractParamRecords = {"tms_carrier_contract_item_params",
                                                    "合同价格",
                                                    "api_v1_queryCarrierContractItemParams.json",
                                                    nullptr,
                                                    "",
                                                    nullptr,
                                                    nullptr,
                                                    {},
                                                    6201};

// A binding names the rate it binds and its party.
const StoreTable kTmsRateRecords = {
    "tms_rate", "费率", "api_queryTMSRate.json", nullptr, "", "is_disabled", "0", {"rate_id"}, 7401};

// A binding has its own "is_disabled", separate from the rate's. Switching off the binding of one
// customer therefore leaves the rate and the bindings of other parties as they are, while a
// disabled rate does not show in its bindings.
const StoreTable kCustomerTmsRateRecords = {
    "customer_r_tms_rate", "客户费率", "api_queryCustomerTMSRate.json", nullptr, "",
    "is_disabled",         "0",        {"tms_rate_id", "customer_id"},  7101};

// The same form of binding for a project. A rate used by a customer and by a project has a row in
// each table, with "tms_rate_id" equal in both.
const StoreTable kProjectTmsRateRecords = {
    "project_r_tms_rate", "项目费率", "api_queryProjectTMSRate.json", nullptr, "",
    "is_disabled",        "0",        {"tms_rate_id", "project_id"},  7301};

// The label speaks of carriers, but the party is held in "supplier_id"; there is no "carrier_id"
// in the required fields.
const StoreTable kSupplierTmsRateRecords = {
    "supplier_r_tms_rate", "承运商费率", "api_querySupplierTMSRate.json", nullptr, "",
    "is_disabled",         "0",          {"tms_rate_id", "supplier_id"},  7201};

// A price has to come with the day of its adjustment, since without it the row could not be put in
// order among the other prices.
const StoreTable kOilPriceRecords = {"rz_oil_price", "油价",  "api_queryOilPrice.json", nullptr, "",
                                     nullptr,        nullptr, {"adjust_date", "price"}, 9101};

// A policy is bought on the premium the insurer priced; its file is the insurer's.
const StoreTable kInsuranceProductRecords = {
    "insurance_product", "保险产品", "api_queryInsuranceProducts.json", nullptr, "", nullptr, nullptr, {}, 0};

const StoreTable kInsurancePlanRecords = {"zjxl_insurance_plan",
                                          "保险方案",
                                          "api_queryZJXLInsurancePlan.json",
                                          nullptr,
                                          "",
                                          nullptr,
                                          nullptr,
                                          {},
                                          0};

// A region is found by its "code". There is no sample file for it, unlike the insurance products
// and plans above.
const StoreTable kInsuranceRegionRecords = {"zjxl_region", "地区",  nullptr,  nullptr, "",
                                            nullptr,       nullptr, {"code"}, 0};

// A new policy starts as "done", so it does not pass through a waiting state as an order does. Its
// number is made with the prefix "BD".
const StoreTable kPolicyBillRecords = {
    "rz_policy_bill",    "保单", "api_queryPolicyBill.json",         "number", "BD",
    "policy_bill_state", "done", {"product_code", "premium_amount"}, 8801};

// The file is tied to its policy by "policy_number", a field with another name than the bill's own
// "number", and not by the bill's id.
const StoreTable kPolicyFileRecords = {"rz_policy_file",
                                       "保单文件",
                                       nullptr,
                                       nullptr,
                                       "",
                                       nullptr,
                                       nullptr,
                                       {"policy_number", "policy_file_url"},
                                       1};

// A card starts in the state its register form gives it; an operation is neither closed nor
// invalidated when booked.
const StoreTable kOilCardRecords = {
    "rz_oil_card", "油卡", "api_queryOilCard.json", nullptr, "", nullptr, nullptr, {"number"}, 7201};

// As on the card itself, "number" must come with the row and is not made from a prefix; the kind
// of operation is needed because the number alone does not say what was done.
const StoreTable kOilCardOperationRecords = {
    "rz_oil_card_op", "油卡操作", "oil_card_operations.json",     nullptr, "",
    nullptr,          nullptr,    {"number", "oil_card_op_type"}, 7401};

// A kind's samples are the answers the service gave before the day began; new rows are numbered
// above every sample.
const std::vector<StoreTable> kHistoryRecords = {
    {"rz_history_carrier_dest",
     "历史记录",
     "api_queryHistory_carrier_dest.json",
     nullptr,
     "",
     nullptr,
     nullptr,
     {},
     600001},
    {"rz_history_carrier_name",
     "历史记录",
     "api_queryHistory_carrier_name.json",
     nullptr,
     "",
     nullptr,
     nullptr,
     {},
     600001},
    {"rz_history_carrier_origin",
     "历史记录",
     "api_queryHistory_carrier_origin.json",
     nullptr,
     "",
     nullptr,
     nullptr,
     {},
     600001},
    {"rz_history_consignee_address",
     "历史记录",
     "api_queryHistory_consignee_address.json",
     nullptr,
     "",
     nullptr,
     nullptr,
     {},
     600001},
    {"rz_history_consignee_all",
     "历史记录",
     "api_queryHistory_consignee_all.json",
     nullptr,
     "",
     nullptr,
     nullptr,
     {},
     600001},
    {"rz_history_consignee_contact",
     "历史记录",
     "api_queryHistory_consignee_contact.json",
     nullptr,
     "",
     nullptr,
     nullptr,
     {},
     600001},
    {"rz_history_consignee_name",
     "历史记录",
     "api_queryHistory_consignee_name.json",
     nullptr,
     "",
     nullptr,
     nullptr,
     {},
     600001},
    {"rz_history_consignee_phone",
     "历史记录",
     "api_queryHistory_consignee_phone.json",
     nullptr,
     "",
     nullptr,
     nullptr,
     {},
     600001},
    {"rz_history_consignor_name",
     "历史记录",
     "api_queryHistory_consignor_name.json",
     nullptr,
     "",
     nullptr,
     nullptr,
     {},
     600001},
    {"rz_history_consignor_other",
     "历史记录",
     "api_queryHistory_consignor_other.json",
     nullptr,
     "",
     nullptr,
     nullptr,
     {},
     600001},
    {"rz_history_consignor_phone",
     "历史记录",
     "api_queryHistory_consignor_phone.json",
     nullptr,
     "",
     nullptr,
     nullptr,
     {},
     600001},
    {"rz_history_dest_station",
     "历史记录",
     "api_queryHistory_dest_station.json",
     nullptr,
     "",
     nullptr,
     nullptr,
     {},
     600001},
    {"rz_history_origin_station",
     "历史记录",
     "api_queryHistory_origin_station.json",
     nullptr,
     "",
     nullptr,
     nullptr,
     {},
     600001},
    {"rz_history_via_station",
     "历史记录",
     "api_queryHistory_via_station.json",
     nullptr,
     "",
     nullptr,
     nullptr,
     {},
     600001},
};

// The row's own "id" is required and no first new id is given, so the id comes from whoever saves
// the row. The table is kept out of kHistoryRecords, and a loop over the kinds of history does not
// take it for one of them.
const StoreTable kHistorySourceRecords = {
    "rz_history_source", "已记忆运单", nullptr, nullptr, "", nullptr, nullptr, {"id"}, 0};

// One table holds what is remembered for several places, told apart by "table_name" and "type"
// together. New ids start at 600001, as in the history tables.
const StoreTable kMemoryRecords = {"memory_info",          "记忆", nullptr, nullptr, "", nullptr, nullptr,
                                   {"table_name", "type"}, 600001};

const StoreTable kLayoutRecords = {
    "ui_table", "列表配置", "api_queryUITable.json", nullptr, "", nullptr, nullptr, {"code"}, 6100};

// A user's version of a list layout, matched to the general one by "code". Its ids start at 880001
// against 6100 for the general layouts, so the two are easy to tell apart in a trace.
const StoreTable kUserLayoutRecords = {
    "ui_table_user", "用户列表配置", "api_queryUITableUser.json", nullptr, "", nullptr, nullptr,
    {"code"},        880001};

// From here to the vehicle drivers the tables have a sample file and 0 in the place of the first
// new id. The required field shares its name with the table.
const StoreTable kVehicleTypeRecords = {
    "vehicle_type",   "车辆类型", "api_queryVehicleType.json", nullptr, "", nullptr, nullptr,
    {"vehicle_type"}, 0};

// The interface kinds are looked up by "code", while the fee types, permissions and settings below
// go by "name".
const StoreTable kInterfaceTypeRecords = {
    "if_type", "接口类型", "api_queryIFType.json", nullptr, "", nullptr, nullptr, {"code"}, 0};

// A fee type is known here by "name"; rows that use one, such as reimbursements and expense lines,
// keep it in "fee_type".
const StoreTable kFeeTypeRecords = {
    "fee_type", "费用类型", "api_queryFeeType.json", nullptr, "", nullptr, nullptr, {"name"}, 0};

const StoreTable kPermissionRecords = {
    "user_permission", "权限", "api_queryUserPermission.json", nullptr, "", nullptr, nullptr, {"name"}, 0};

const StoreTable kParamsSettingRecords = {
    "params_setting", "参数设置", "api_queryParamsSetting.json", nullptr, "", nullptr, nullptr, {"name"}, 0};

const StoreTable kVehicleDriverRecords = {
    "rz_vehicle_driver", "车辆司机", "api_queryVehicleDriver.json", nullptr, "", nullptr, nullptr,
    {"driver_name"},     0};

// Rows are numbered on above the samples; a set sent again takes new ids.
const StoreTable kFeeShareTypeRecords = {"rz_fee_share_type",
                                         "费用分摊",
                                         "api_queryFeeShareType.json",
                                         nullptr,
                                         "",
                                         nullptr,
                                         nullptr,
                                         {"department_id", "table_name", "fee_type", "share_type"},
                                         9};

// The samples are the demo branch's; a list saved again takes new ids.
const StoreTable kOwnVehicleTypeRecords = {
    "my_vehicle_type", "车辆类型", "api_queryMyVehicleType.json",     nullptr, "",
    nullptr,           nullptr,    {"department_id", "vehicle_type"}, 2103};
// A fleet is entered with its name; new ones are numbered on from 41, above the samples.
const StoreTable kFleetRecords = {"fleet", "车队",  "api_queryFleet.json", nullptr, "",
                                  nullptr, nullptr, {"fleet_name"},        41};

// A customer order is entered for its customer; new ones are numbered on from 66101, above the
// samples. The sample expenses are numbered from 55001, new ones from 55101.
const StoreTable kCustomerOrderRecords = {
    "rz_order",    "订单",           "api_queryRZOrder.json", "number", "DD",
    "order_state", "waiting_accept", {"customer_name"},       66101};
// A customer order has four life cycles in one table. A new one starts with "order_state" at
// "waiting_accept" and the three flags "is_verified", "is_closed" and "is_invalid" at "0". The
// number "DD", the first id 66101 and the required "customer_name" are repeated in the four
// descriptions and must stay equal.
const StoreTable kCustomerOrderVerifications = {
    "rz_order",    "订单", "api_queryRZOrder.json", "number", "DD",
    "is_verified", "0",    {"customer_name"},       66101};
// Closing is a flag beside the state, so an order can be closed without losing the "order_state"
// it had reached.
const StoreTable kCustomerOrderClosings = {"rz_order",  "订单", "api_queryRZOrder.json", "number", "DD",
                                           "is_closed", "0",    {"customer_name"},       66101};
const StoreTable kCustomerOrderInvalidations = {"rz_order",   "订单", "api_queryRZOrder.json", "number", "DD",
                                                "is_invalid", "0",    {"customer_name"},       66101};
// An expense carries its order's id in "order_id": for the first new order that is 66101, while
// the expense itself is numbered from 55101. Verification and invalidation are again two
// descriptions of one table.
const StoreTable kCustomerOrderExpenseVerifications = {
    "rz_order_expense", "订单支出", "api_queryRZOrderExpense.json", "number", "", "is_verified", "0",
    {"order_id"},       55101};
const StoreTable kCustomerOrderExpenseInvalidations = {
    "rz_order_expense", "订单支出", "api_queryRZOrderExpense.json", "number", "", "is_invalid", "0",
    {"order_id"},       55101};

// The sample vouchers are dated from the day the stand-in starts (they fall in the list's
// default period whatever the day), so they are seeded in code (FakeServiceJournals.cpp); new
// ones are numbered on from 70101. A voucher is booked on its account set.
const StoreTable kJournalRecords = {
    "rz_journal", "日记账", nullptr, "number", "RJ", "journal_state", "waiting", {"account_set_id"}, 70101};
// An advance is held for its "target" and has no state or number, unlike the vouchers above,
// although the two table names differ by one word.
const StoreTable kJournalAdvanceRecords = {"rz_journal_advanced",
                                           "预收款",
                                           "api_queryRZJournalAdvanced.json",
                                           nullptr,
                                           "",
                                           nullptr,
                                           nullptr,
                                           {"target"},
                                           0};

// The 3PL project orders (the dictionary's "RZ_3PL_ORDER"), numbered "SD" + yymmdd + serial; an
// order is entered for its project and waits to be arranged ("wt"). Its flags start cleared.
const StoreTable kThreePLOrderRecords = {
    "rz_3pl_order",   "三方订单", "threepl_orders.json", "order_number", "SD", "od_state", "wt",
    {"project_name"}, 7401};
// The transports of the 3PL workspace, under their own samples; the page only lists and marks them.
const StoreTable kThreePLTransportRecords = {
    "rz_3pl_transport", "运输单", "threepl_transports.json", "number", "YS", "t_s", nullptr, {}, 8607};

// A figure belongs to one branch in one month, hence the pair: two branches closing the same month
// make two rows.
const StoreTable kClosedMonthRecords = {
    "rz_month_figure", "月度统计", "api_queryHomePage.json",   nullptr, "",
    nullptr,           nullptr,    {"department_id", "month"}, 1};

// The "code" is required besides the "name", as a template could not be found for its list by a
// free name alone.
const StoreTable kExportTemplateRecords = {"exp_temp", "导出模板", "api_queryExpTemp.json", nullptr, "",
                                           nullptr,    nullptr,    {"code", "name"},        6601};

// A long job is recognised by its "long_tag", which whoever starts it has to give.
const StoreTable kLongJobRecords = {
    "long_time", "任务", "api_queryLongTime.json", nullptr, "", nullptr, nullptr, {"long_tag"}, 1};

const StoreTable kReceiverRecords = {
    "rz_receiver", "提货人", "api_queryReceiver.json", nullptr, "", nullptr, nullptr, {"name"}, 4101};

// A new employee is numbered on above the samples, as the staff pages number their records.
const StoreTable kEmployeeRecords = {
    "rz_employee", "员工", "rz_employees.json", nullptr, "", nullptr, nullptr, {"name"}, 7300};

// New administration records are numbered on above the samples of their kind.
const StoreTable kAccountRecords = {"account", "账号",  nullptr,      nullptr, "",
                                    nullptr,   nullptr, {"username"}, 6100};

// Accounts and branches are joined row by row, by "username" and "department_id". An account
// working in three branches has three rows here and one in "account".
const StoreTable kAccountBranchRecords = {
    "account_relate_department",   "账号部门", nullptr, nullptr, "", nullptr, nullptr,
    {"username", "department_id"}, 1};

// New roles count from 65. The rights and column rows below point at a role by "user_role_id", so
// those of the first new role carry 65 there.
const StoreTable kRoleRecords = {"user_role", "角色", nullptr, nullptr, "", nullptr, nullptr, {"name"}, 65};

// A right is held by its "name", not by an id, so renaming one would leave the roles' rows
// pointing at the old name.
const StoreTable kRoleRightRecords = {
    "user_role_relate_menu", "角色权限", nullptr, nullptr, "", nullptr, nullptr, {"user_role_id", "name"}, 1};

// A row speaks of one column of one table for one role. A role with four columns set in one table
// has four rows, and all three names are needed to find any of them.
const StoreTable kRoleColumnRecords = {"rz_table_privilege",
                                       "表权限",
                                       nullptr,
                                       nullptr,
                                       "",
                                       nullptr,
                                       nullptr,
                                       {"user_role_id", "table_name", "column_name"},
                                       1};

// The two branches of a grant do not play the same part: "department_id" and "dest_id" swapped
// describe another grant.
const StoreTable kBranchGrantRecords = {
    "rz_department_privilege",    "网点权限", nullptr, nullptr, "", nullptr, nullptr,
    {"department_id", "dest_id"}, 1};

// Customers, suppliers and carriers under a user's care are three tables of one form, each joining
// a "username" to a party's id and numbered from 8801. The party's field name differs in each.
const StoreTable kManagedCustomerRecords = {
    "user_r_customer", "管理客户", nullptr, nullptr, "", nullptr, nullptr, {"username", "customer_id"}, 8801};

const StoreTable kManagedSupplierRecords = {
    "user_r_supplier",           "管理供应商", nullptr, nullptr, "", nullptr, nullptr,
    {"username", "supplier_id"}, 8801};

const StoreTable kManagedCarrierRecords = {
    "user_r_carrier", "管理承运商", nullptr, nullptr, "", nullptr, nullptr, {"username", "carrier_id"}, 8801};

const StoreTable kDepartmentRecords = {
    "department", "网点", nullptr, nullptr, "", nullptr, nullptr, {"name", "department_type"}, 7300};

// An approval points at its document by "approve_type" and "bill_id" together. The id alone would
// not do, because different tables hand out the same ids: 8201, for one, is the first new id of
// several tables here. The first state "1" is text.
const StoreTable kApprovalRecords = {
    "rz_approve_list", "审批", nullptr, nullptr, "", "approve_state", "1", {"approve_type", "bill_id"}, 7300};

const StoreTable kOfficialMenuRecords = {"weixin_menu", "公众号菜单", nullptr,  nullptr, "",
                                         nullptr,       nullptr,      {"menu"}, 1};

// The same "approve_type" as in the approvals decides who may act. A user approving two types has
// two rows.
const StoreTable kApproverRecords = {
    "rz_approve_auth", "审批人", nullptr, nullptr, "", nullptr, nullptr, {"approve_type", "username"}, 6100};

// The personal side of an account, kept apart from "account" and joined to it by "username"; the
// ids of the two tables start at 3001 and 6100 and do not correspond.
const StoreTable kUserInfoRecords = {"user_info", "用户信息", nullptr,      nullptr, "",
                                     nullptr,     nullptr,    {"username"}, 3001};

const StoreTable kOpLogRecords = {"rz_op_log", "操作日志", nullptr,        nullptr, "",
                                  nullptr,     nullptr,    {"table_name"}, 9001};

const StoreTable kMigrationRecords = {"transfer_data", "数据迁移", nullptr,        nullptr, "",
                                      nullptr,         nullptr,    {"company_id"}, 1};

// Both ends are required, and their order counts: the line back is another row with "origin" and
// "dest" exchanged.
const StoreTable kDedicatedLineRecords = {"line",  "专线",  "api_queryLine.json", nullptr, "",
                                          nullptr, nullptr, {"origin", "dest"},   6100};

const StoreTable kRightSwitchRecords = {"right_switch", "权限开关", nullptr,  nullptr, "",
                                        nullptr,        nullptr,    {"name"}, 1};

// The goods master's verification and invalidation are two flags, each a life cycle of its own
// over the one table; a new record needs its customer and material code.
const StoreTable kGoodsMasterVerifications = {
    "rz_shipping_order_goods",   "货物信息", "api_queryCargo.json", nullptr, "", "is_verified", "0",
    {"customer_name", "serial"}, 5301};
// Repeats the verification's description except for the flag, so the required pair and the first
// id 5301 have to be changed in both. The "serial" is a required field, and the number field is
// nullptr.
const StoreTable kGoodsMasterInvalidations = {
    "rz_shipping_order_goods",   "货物信息", "api_queryCargo.json", nullptr, "", "is_invalid", "0",
    {"customer_name", "serial"}, 5301};

// An exception is numbered "EX" + yymmdd + serial when entered without a number of its own.
const StoreTable kExceptionStates = {"rz_exception", "异常记录", "api_queryRZException.json",
                                     "number",       "EX",       "exp_state",
                                     "waiting",      {},         7501};
// The exception's flag, apart from "exp_state": an invalidated exception still shows the state it
// had reached.
const StoreTable kExceptionInvalidations = {
    "rz_exception", "异常记录", "api_queryRZException.json", "number", "EX", "is_invalid", "0", {}, 7501};

// An expense names its waybill by id and its fee in "fee_name", and starts valid with "is_invalid"
// at "0".
const StoreTable kWaybillExpenseRecords = {"rz_shipping_order_expense",
                                           "运单其他支出",
                                           "api_querySOrderExpense.json",
                                           nullptr,
                                           "",
                                           "is_invalid",
                                           "0",
                                           {"shipping_order_id", "fee_name"},
                                           7651};

// The change records have the same flag and waybill field as the expenses above, but the fee
// stands in "fee_type" and not in "fee_name".
const StoreTable kWaybillChangeRecords = {"rz_shipping_order_change",
                                          "运单增减款",
                                          "api_querySOrderChange.json",
                                          nullptr,
                                          "",
                                          "is_invalid",
                                          "0",
                                          {"shipping_order_id", "fee_type"},
                                          7309};

// A contract is saved for its customer, an item for its contract, a range for its contract's side.
const StoreTable kCustomerContractRecords = {"rz_customer_contract",
                                             "客户合同",
                                             "api_queryCustomerContract.json",
                                             nullptr,
                                             "",
                                             "contract_state",
                                             "draft",
                                             {"customer_name"},
                                             6501};

// An item carries its contract's id, 6501 for the first new contract, and is numbered from 6601
// itself. A hundred new contracts would bring the contract ids up to the items' range.
const StoreTable kCustomerContractItemRecords = {"rz_customer_contract_item",
                                                 "合同明细",
                                                 "api_queryCustomerContractItem.json",
                                                 nullptr,
                                                 "",
                                                 nullptr,
                                                 nullptr,
                                                 {"contract_id"},
                                                 6601};

// The "type" is needed because the "contract_id" does not say which side it belongs to. New
// customer contracts start at 6501 and carrier contracts at 6801, so after three hundred new
// customer contracts the next one is 6801 as well.
const StoreTable kOilLinkRecords = {"rz_oil_link", "油价联动区间", "api_queryOilLink.json", nullptr, "",
                                    nullptr,       nullptr,        {"contract_id", "type"}, 9301};

// Belongs to a customer and starts enabled, with "is_disabled" at "0". The customers' other
// interface table, "rz_customer_if", has no such flag.
const StoreTable kOrderInterfaceRecords = {"rz_order_if", "订单接口", "api_queryOrderIF.json", nullptr, "",
                                           "is_disabled", "0",        {"customer_id"},         8101};

// A price is found by customer, origin and destination together. The way back is a different
// price, with the two stations exchanged.
const StoreTable kFreightQuotationRecords = {"rz_quotation_freight",
                                             "运价",
                                             "api_queryQuotation_freight.json",
                                             nullptr,
                                             "",
                                             nullptr,
                                             nullptr,
                                             {"customer_name", "origin_station", "dest_station"},
                                             9101};

// Branches listed under their company. The label equals that of "department", but here a
// "company_id" is required in place of a "department_type".
const StoreTable kCompanyDepartmentRecords = {
    "company_department",   "网点", "api_queryDepartmentInfo.json", nullptr, "", nullptr, nullptr,
    {"company_id", "name"}, 9100};

// A remark is kept for its kind; a damage record for its waybill or its order
// (FakeServiceSupportDialogs.cpp). New ones are numbered on above the samples of their kind.
const StoreTable kRemarkHistoryRecords = {
    "rz_remark_history",       "备注", "api_queryRemarkHistory.json", nullptr, "", nullptr, nullptr,
    {"remark_type", "remark"}, 6201};
// The required list is empty because a record hangs on either a waybill or an order: requiring the
// one field would turn away records of the other kind.
const StoreTable kDamageRecords = {
    "rz_damaged", "货损", "api_queryRZDamaged.json", nullptr, "", "damaged_state", "waiting", {}, 7401};

// A handheld task names its order and device account; a new one waits for its handheld.
const StoreTable kWmsHandheldTaskRecords = {
    "wms_task", "任务",           "wms_tasks.json", "number",
    "RW20",     "wms_task_state", "waiting",        {"order_id", "wms_task_type", "username"},
    9101};
// The allocation orders are numbered as their samples are ("DB" + yyyymmdd + serial).
const StoreTable kAllocationOrderRecords = {"wms_order_allc", "调拨单", "wms_allocation_orders.json",
                                            "number",         "DB20",   "wms_order_state",
                                            "waiting",        {},       8101};
// The T orders related to a warehouse order, each under the order's "wms_order_id" and the T
// order's "order_id", in the order of their "iseq" (FakeServiceWmsGrids.cpp).
const StoreTable kWmsOrderRelationRecords = {
    "wms_order_relate_order",     "关联订单", "wms_order_relations.json", nullptr, "", nullptr, nullptr,
    {"order_id", "wms_order_id"}, 77101};
