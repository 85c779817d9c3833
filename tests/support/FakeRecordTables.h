#pragma once
// The tables of the stand-in's record store (FakeRecordStore.h) that more than one route reads.
// A route keeping a record kind of its own declares its table here too, so that every path that
// reads the kind finds the one table.

#include <vector>

struct StoreTable;

// The branch's waybills, numbered "HZ" + yymmdd + serial; a saved waybill waits to be accepted.
extern const StoreTable kWaybillRecords;
// Each waybill's receipt, under the waybill's id and number.
extern const StoreTable kReceiptRecords;
// The tracking events of every order kind, each under its "order_type" and "order_id" (a
// waybill's: "s_order" and its id, with its number).
extern const StoreTable kTrackingRecords;
// Each print counted on a document's record, under the count's path and the document's id.
extern const StoreTable kPrintLogRecords;
// The transport orders waybills are loaded onto, numbered "YS" + yymmdd + serial.
extern const StoreTable kTransportOrderRecords;
// The goods rows of the transport orders: one waybill loaded on one order each, under its
// "transport_order_id", with the order's state of it and its truck-delivery mark.
extern const StoreTable kTransportOrderGoodsRecords;
// The transfer orders handing waybills to other carriers, numbered "ZZ" + yymmdd + serial; a new
// order is a draft unless sent otherwise.
extern const StoreTable kTransferOrderRecords;
// The warehouse's stock-in and stock-out orders (the dictionary's "WMS_ORDER", numbered apart
// as the business rules number "WMS_IN_ORDER" and "WMS_OUT_ORDER": "RK" or "CK" + yymmdd +
// serial); a saved order waits to be stocked in or out.
extern const StoreTable kStockInOrderRecords;
extern const StoreTable kStockOutOrderRecords;
// The goods lines of both, each under its order's "wms_order_id".
extern const StoreTable kStockOrderLineRecords;
// The goods items of both, each under its order's "wms_order_id" with its shelf flag "is_off"
// and, once put on, the lines it was put on with nested.
extern const StoreTable kWmsGoodsItemRecords;
// The stock rows: one customer's goods of one batch at one location of one warehouse.
extern const StoreTable kStockRecords;
// The purchase-sales-stock stock rows: one supplier's goods of one batch at one location.
extern const StoreTable kPssStockRecords;
// The counts of the purchase-sales-stock rows, each under its row's "pss_goods_stock_id" with
// the row's goods, place and batch as they were when counted.
extern const StoreTable kPssModifyRecords;
// The purchase-sales-stock purchase and sales orders ("CG" or "XS" + yymmdd + serial), each with
// its goods lines nested; a saved order waits to be submitted.
extern const StoreTable kPssPurchaseOrderRecords;
extern const StoreTable kPssSalesOrderRecords;
// The design bill-of-materials lines: one part ("sub_part_no") of a parent goods ("part_no").
extern const StoreTable kMesDesignBomRecords;
// The production plans ("SC" + yymmdd + serial), each with its material lines nested.
extern const StoreTable kMesPlanRecords;
// The distribution fees stored for the waybills loaded on transport orders, each under its
// waybill's id.
extern const StoreTable kDistributionFeeRecords;
// The expenses paid out on T orders (to a supplier or a driver), each under its order's
// "order_id" and "order_number"; the expense editor writes them, the write-off list verifies them.
extern const StoreTable kTOrderExpenseRecords;
// The expense claims of the transports (the dictionary's "RZ_TRANSPORT_EXPENSE"), one fee each,
// and in the same table the operating-expense sheets ("YY" + yymmdd + serial), whose expense
// lines are records of their own, each under its sheet's "transport_expense_id".
extern const StoreTable kTransportExpenseRecords;
extern const StoreTable kOperatingExpenseSheets;
extern const StoreTable kOperatingExpenseLineRecords;
// The distribution fees of the branch's waybills, as 分流费 lists and edits them.
extern const StoreTable kDistributionFeeListRecords;
// The warehouse's rates ("FL" + id): a saved rate is in force until disabled.
extern const StoreTable kWmsRateRecords;
// The fee items of the order types, each under its type's "order_name_id".
extern const StoreTable kOrderFeeItemRecords;
// The charges and expenses of the warehouse orders, each under its order's "transaction_id"
// ("SF" or "YF" + yymmdd + serial), and the fee links of the warehouse order types.
extern const StoreTable kWmsOrderChargeRecords;
extern const StoreTable kWmsOrderExpenseRecords;
extern const StoreTable kWmsOrderFeeLinkRecords;
// The purchase-sales-stock goods catalogue: one supplier's goods each; the goods pages write it,
// the order editors' pickers read it.
extern const StoreTable kPssGoodsRecords;
// The warehouse's master data: goods (one customer's each), their categories, the storage
// locations, the warehouses and the accounts working in each.
extern const StoreTable kWmsGoodsRecords;
extern const StoreTable kWmsGoodsClassifyRecords;
extern const StoreTable kWmsLocationRecords;
extern const StoreTable kWarehouseRecords;
extern const StoreTable kWarehouseUserRecords;
// The zones and regions of the warehouses, each under its "warehouse_id" (a location saved in a
// new one adds it), and the origin warehouses remembered for the T orders.
extern const StoreTable kWmsZoneRecords;
extern const StoreTable kWarehouseRegionRecords;
extern const StoreTable kWarehouseHistoryRecords;
// The print templates of the designer (one in use per kind and department) and the printers
// bound to them at the print setup.
extern const StoreTable kPrintTemplateRecords;
extern const StoreTable kPrinterBindingRecords;
// The column templates of the Excel imports, each with its lines nested ("IMPORT_TEMP_ITEM").
extern const StoreTable kImportTemplateRecords;
// The stock page's records: the goods lines of stock-in and stock-out orders once stocked in or
// out, the moves between locations ("YK" + yymmdd + serial), the modifications of counted stock,
// the unpacks, and the quality changes of each stock row (under its "wms_gs_id").
extern const StoreTable kStockInLineRecords;
extern const StoreTable kStockOutLineRecords;
extern const StoreTable kStockMoveRecords;
// The stock history as the service held it when the day began: one customer's goods of one batch
// with the stock at the start of the period, what came in, went out and is left; what the day's
// 入库 and 出库 move is added to it as it is asked for.
extern const StoreTable kStockHistoryRecords;
// The warehouse's tasks: stock counts ("PD" + yymmdd + serial) with their count details, each
// under its task's "task_id", and moving tasks with their putaway lines, each under its task's
// "task_id".
extern const StoreTable kWmsCountTaskRecords;
extern const StoreTable kWmsCountDetailRecords;
extern const StoreTable kWmsMovingTaskRecords;
extern const StoreTable kWmsMovingDetailRecords;
// The warehouse side pages' records: the front warehouses and their stock, the pallet operations
// ("is_invalid" once invalidated), the warehouses' sales orders and the settlement stock
// refreshes asked for.
extern const StoreTable kWmsFrontRecords;
extern const StoreTable kWmsFrontStockRecords;
extern const StoreTable kWmsPalletOpRecords;
extern const StoreTable kWmsSalesOrderRecords;
extern const StoreTable kWmsDayStockRefreshRecords;
// The storage fees the service worked out, each under its "fee_section": by area, by location and
// day, by month, by day, and the stock snapshot's detail.
extern const StoreTable kWmsStorageFeeRecords;
// The sorting orders ("FJ" + yymmdd + serial) with their goods taken out, sorted and put back,
// each under its order's "wms_order_id"; an order's state, verification and invalidation are
// three life cycles over the one table.
extern const StoreTable kWmsSortingStates;
extern const StoreTable kWmsSortingVerifications;
extern const StoreTable kWmsSortingInvalidations;
extern const StoreTable kWmsSortingOutLineRecords;
extern const StoreTable kWmsSortingItemRecords;
extern const StoreTable kWmsSortingInLineRecords;
// The picking waves ("WV" + yymmdd + serial): their state ("wvs": waiting, executing, done) and
// invalidation are two life cycles over the one table; their picking lines and the e-commerce
// orders built into them, each under its wave's "wave_id".
extern const StoreTable kWmsWaveStates;
extern const StoreTable kWmsWaveInvalidations;
extern const StoreTable kWmsWaveLineRecords;
extern const StoreTable kWmsWaveOrderRecords;
extern const StoreTable kStockModificationRecords;
extern const StoreTable kStockUnpackRecords;
extern const StoreTable kStockQualityRecords;
// The master data: the customers (the invoice titles' customers among them), their interface
// records and clean-up requests ("CL" + yymmdd + serial), the carriers and suppliers, the
// platform's companies a carrier binds to, the carriers' interface records; the delivery routes
// and their regions; the projects with their service providers and accounts; the carrier
// contracts (a new one a draft) with their items; the carrier and customer quotations; the
// basic-data entries, scanner guns and the invoices waybills are billed on.
extern const StoreTable kCustomerRecords;
extern const StoreTable kCustomerInterfaceRecords;
extern const StoreTable kCleanupRecords;
extern const StoreTable kCarrierRecords;
extern const StoreTable kSupplierRecords;
extern const StoreTable kCompanyRecords;
extern const StoreTable kCarrierInterfaceRecords;
extern const StoreTable kRouteRecords;
extern const StoreTable kDestRegionRecords;
extern const StoreTable kProjectRecords;
extern const StoreTable kProjectSupplierRecords;
extern const StoreTable kProjectUserRecords;
extern const StoreTable kCarrierContractRecords;
extern const StoreTable kCarrierContractItemRecords;
extern const StoreTable kCarrierQuotationRecords;
extern const StoreTable kCustomerQuotationRecords;
extern const StoreTable kSuperDataRecords;
extern const StoreTable kScannerRecords;
extern const StoreTable kBilledInvoiceRecords;
extern const StoreTable kInvoicedWaybillRecords;
// The TMS contracts of the customers and of the suppliers (a new one a draft), their items, each
// under its contract's "contract_id", and the priced lanes the order forms read from them.
extern const StoreTable kTmsCustomerContractRecords;
extern const StoreTable kTmsCustomerContractItemRecords;
extern const StoreTable kTmsCustomerContractParamRecords;
extern const StoreTable kTmsCarrierContractRecords;
extern const StoreTable kTmsCarrierContractItemRecords;
extern const StoreTable kTmsCarrierContractParamRecords;
// The TMS rates (in force until disabled) and their bindings to customers, projects and
// suppliers, each binding under its rate's "tms_rate_id"; the oil prices of the customers'
// projects.
extern const StoreTable kTmsRateRecords;
extern const StoreTable kCustomerTmsRateRecords;
extern const StoreTable kProjectTmsRateRecords;
extern const StoreTable kSupplierTmsRateRecords;
extern const StoreTable kOilPriceRecords;
// The insurer's products, plans and regions (a region under its "code"), the policies bought
// ("BD" + yymmdd + serial) and the file of each policy, under its "policy_number".
extern const StoreTable kInsuranceProductRecords;
extern const StoreTable kInsurancePlanRecords;
extern const StoreTable kInsuranceRegionRecords;
extern const StoreTable kPolicyBillRecords;
extern const StoreTable kPolicyFileRecords;
// The branch's fuel cards and the operations booked on them, each under its card's "number".
extern const StoreTable kOilCardRecords;
extern const StoreTable kOilCardOperationRecords;
// The remembered inputs: the parties and stations the branch's earlier orders named, one table
// for each kind the order forms' look-ups ask for ("rz_history_" + the kind: "consignee_name",
// "dest_station" ...); the waybills already read into them; and the values 记忆维护 keeps, each
// under its document table and kind ("table_name", "type").
extern const std::vector<StoreTable> kHistoryRecords;
extern const StoreTable kHistorySourceRecords;
extern const StoreTable kMemoryRecords;
// The column layouts of the lists ("code"), the head office's and each account's, with their
// columns nested.
extern const StoreTable kLayoutRecords;
extern const StoreTable kUserLayoutRecords;
// The reference lists the forms and the start-up read: vehicle types, interface types, fee types,
// the permissions known, the branch's parameters and the vehicles' drivers.
extern const StoreTable kVehicleTypeRecords;
extern const StoreTable kInterfaceTypeRecords;
extern const StoreTable kFeeTypeRecords;
extern const StoreTable kPermissionRecords;
extern const StoreTable kParamsSettingRecords;
extern const StoreTable kVehicleDriverRecords;
// How each department's document tables share each fee over their lines (the dictionary's
// "RZ_FEE_SHARE_TYPE"), under "department_id", "table_name" and "fee_type".
extern const StoreTable kFeeShareTypeRecords;
// The vehicle types each branch chose from the service's list, under "department_id", in the
// order the branch saved them.
extern const StoreTable kOwnVehicleTypeRecords;
// The company's fleets (the dictionary's "FLEET"), each with its name; the waybills name theirs.
extern const StoreTable kFleetRecords;
// The customer orders (the dictionary's "RZ_ORDER"), numbered "DD" + yymmdd + serial when entered
// without a number; a new one is entered for its customer and waits to be accepted. Its
// verification, closing and invalidation are flags, each a life cycle of its own over the one
// table. The expenses paid out on them ("RZ_ORDER_EXPENSE"), each under its order's "order_id";
// their verification and invalidation likewise two life cycles over the one table.
extern const StoreTable kCustomerOrderRecords;
extern const StoreTable kCustomerOrderVerifications;
extern const StoreTable kCustomerOrderClosings;
extern const StoreTable kCustomerOrderInvalidations;
extern const StoreTable kCustomerOrderExpenseVerifications;
extern const StoreTable kCustomerOrderExpenseInvalidations;
// The journal's vouchers (the dictionary's "RZ_JOURNAL", "RJ" + yymmdd + serial): an open one
// waits to be verified ("waiting"), a verified one is "done", a voided one "invalid". The
// counterparts' advances the vouchers paid "advanced" draw on, each with what is left ("rest").
extern const StoreTable kJournalRecords;
extern const StoreTable kJournalAdvanceRecords;
// The 3PL project orders ("SD" + yymmdd + serial) and the transports of the 3PL workspace.
extern const StoreTable kThreePLOrderRecords;
extern const StoreTable kThreePLTransportRecords;
// The reference look-ups' own records: the figures of each branch's closed months ("month"
// yyyy-mm), the export templates of the lists (each under its list's "code"), the long jobs the
// service runs ("long_tag"), the people who took goods at the branches (a receipt's signer
// remembered) and the branches' employees.
extern const StoreTable kClosedMonthRecords;
extern const StoreTable kExportTemplateRecords;
extern const StoreTable kLongJobRecords;
extern const StoreTable kReceiverRecords;
extern const StoreTable kEmployeeRecords;
// The administration's books: the accounts (the company's and the sign-in accounts a login checks,
// each with its password's digest and role) and the branches each may see; the roles, the rights
// each holds, the columns each may not see or change, what one branch grants another and the
// partners each account manages; the departments, the approval requests and the official account's
// menu; the approvers of each approval type, each account's own record, the operation log, the
// data migrations started and the dedicated lines.
extern const StoreTable kAccountRecords;
extern const StoreTable kAccountBranchRecords;
extern const StoreTable kRoleRecords;
extern const StoreTable kRoleRightRecords;
extern const StoreTable kRoleColumnRecords;
extern const StoreTable kBranchGrantRecords;
extern const StoreTable kManagedCustomerRecords;
extern const StoreTable kManagedSupplierRecords;
extern const StoreTable kManagedCarrierRecords;
extern const StoreTable kDepartmentRecords;
extern const StoreTable kApprovalRecords;
extern const StoreTable kOfficialMenuRecords;
extern const StoreTable kApproverRecords;
extern const StoreTable kUserInfoRecords;
extern const StoreTable kOpLogRecords;
extern const StoreTable kMigrationRecords;
extern const StoreTable kDedicatedLineRecords;
// The rights the tests give or withhold beside the roles' (an empty user name: every account's
// logins; "held" "0": withheld).
extern const StoreTable kRightSwitchRecords;
// The waybill side's records: the goods master (货物信息, its verification and invalidation two
// life cycles over the one table), the transport exceptions (their state and invalidation
// likewise), and each waybill's other expenses and fee changes, each under its waybill's
// "shipping_order_id".
extern const StoreTable kGoodsMasterVerifications;
extern const StoreTable kGoodsMasterInvalidations;
extern const StoreTable kExceptionStates;
extern const StoreTable kExceptionInvalidations;
extern const StoreTable kWaybillExpenseRecords;
extern const StoreTable kWaybillChangeRecords;
// The master-data customer contracts (a new one a draft) with their items, each under its
// contract's "contract_id"; the oil-price ranges of the contracts of both sides, each under its
// contract's "contract_id" and its side's "type" ("customer" or "carrier").
extern const StoreTable kCustomerContractRecords;
extern const StoreTable kCustomerContractItemRecords;
extern const StoreTable kOilLinkRecords;
// The customers' order interfaces (订单接口): switched on ("is_disabled" "0") when made.
extern const StoreTable kOrderInterfaceRecords;
// The freight quotations the T-order editor prices its goods from, by customer and road
// ("origin_station", "dest_station").
extern const StoreTable kFreightQuotationRecords;
// The departments of the other companies on the service (a bound carrier's stations), each
// under its "company_id"; the company signed in keeps its own in the departments' table.
extern const StoreTable kCompanyDepartmentRecords;
// The order support dialogs' records: the remarks the forms offer again, each under its
// "remark_type" and branch; the damage records of the waybills, moved waiting → verified → done.
extern const StoreTable kRemarkHistoryRecords;
extern const StoreTable kDamageRecords;
// The warehouse's handheld tasks ("RW" + yyyymmdd + serial: putaway of a stock-in order, picking
// of a stock-out order), each under its order's "order_id"; and the allocation orders, whose
// verification and invalidation are flags beside their state ("is_verified", "is_invalid").
extern const StoreTable kWmsHandheldTaskRecords;
extern const StoreTable kAllocationOrderRecords;
// The T orders related to the warehouse orders, each under its order's "wms_order_id" and its T
// order's "order_id".
extern const StoreTable kWmsOrderRelationRecords;
