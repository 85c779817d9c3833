#pragma once
// The purchase-sales-stock, manufacturing and remaining schema: lines and bills of materials,
// print templates and printer setup, remarks, messages and SMS, order fee items, PSS goods,
// stock and orders, policies, rentals, contracts and tariffs, tyres, users and roles, vehicle
// maintenance and parts, and the tables that only walks over every table reach. The
// registration order names these; everything but the transport order's policy columns is data.

struct ColumnSpec;
struct TableSpec;
struct UITableRecipe;

// Lines and manufacturing.
extern const TableSpec kLineTable;
extern const TableSpec kMesEBomTable;
extern const TableSpec kMesMBomTable;
extern const TableSpec kMesProductionPlanTable;
extern const UITableRecipe kMesEBomUITable;
extern const UITableRecipe kMesMBomUITable;
extern const UITableRecipe kMesProductionPlanUITable;

// Messages, fuel cards, the operation log, order alarms and errors.
extern const TableSpec kSmBoxCopyTable;
extern const TableSpec kMsgBoxTable;
extern const TableSpec kOilCardOpTable;
extern const TableSpec kOilCardTable;
extern const TableSpec kOpLogTable;
extern const TableSpec kOpLogValueTable;
extern const TableSpec kOrderAlarmTable;
extern const TableSpec kOrderErrTable;
extern const UITableRecipe kOilCardOpUITable;
extern const UITableRecipe kOilCardUITable;
extern const UITableRecipe kOpLogUITable;
extern const UITableRecipe kOrderErrUITable;

// Order fee items, fee links and two monthly reports.
extern const TableSpec kOrderNameTable;
extern const TableSpec kOrderFeeItemTable;
extern const TableSpec kOrderRFeeTable;
extern const TableSpec kOriginFianceExpenseYearReportTable;
extern const TableSpec kOriginInOutSummaryReportTable;
extern const UITableRecipe kOrderNameUITable;
extern const UITableRecipe kOrderFeeItemUITable;
extern const UITableRecipe kOrderRFeeUITable;

// PSS goods, stock and stock corrections.
extern const TableSpec kPssGoodsTable;
extern const TableSpec kPssGoodsStockTable;
extern const TableSpec kPssModifyListTable;
extern const UITableRecipe kPssGoodsUITable;
extern const UITableRecipe kPssGoodsStockUITable;
extern const UITableRecipe kPssGoodsStockWithGoodsUITable;
extern const UITableRecipe kPssModifyListUITable;

// PSS purchase and sales orders.
extern const TableSpec kPssPOrderTable;
extern const TableSpec kPssPOrderGoodsListTable;
extern const TableSpec kPssSOrderTable;
extern const TableSpec kPssSOrderGoodsListTable;
extern const UITableRecipe kPssPOrderUITable;
extern const UITableRecipe kPssPOrderGoodsListUITable;
extern const UITableRecipe kPssSOrderUITable;
extern const UITableRecipe kPssSOrderGoodsListUITable;
extern const UITableRecipe kPssPOrderInListUITable;
extern const UITableRecipe kPssSOrderOutListUITable;

// Insurance policies and prepayments.
extern const TableSpec kPolicyBillTable;
extern const TableSpec kPrepaymentRecordTable;
extern const UITableRecipe kPolicyBillUITable;

// Print templates, printer bindings, remarks, system messages and SMS. The local template
// cache's columns are the service's with three keys in front (LocalTableDefs.cpp).
extern const ColumnSpec kPrintTempColumns[10];
extern const TableSpec kPrintTempTable;
extern const TableSpec kSetupPrinterTable;
extern const TableSpec kRemarkHistoryTable;
extern const TableSpec kSystemMessageTable;
extern const TableSpec kSmsTable;
extern const UITableRecipe kPrintTempUITable;
extern const UITableRecipe kSmsUITable;

// Roles, rentals, basic data and the carrier table.
extern const TableSpec kRoleTable;
extern const TableSpec kRRenewTable;
extern const TableSpec kRWarehouseTable;
extern const TableSpec kSuperDataTable;
extern const TableSpec kCarrierSupplierTable;
extern const UITableRecipe kRRenewUITable;
extern const UITableRecipe kRWarehouseUITable;
extern const UITableRecipe kSuperDataUITable;

// Waybill expenses, the tracking grid and waybill equipment.
extern const TableSpec kShippingOrderExpenseTable;
extern const TableSpec kShippingOrderREquipmentTable;
extern const UITableRecipe kShippingOrderExpenseUITable;
extern const UITableRecipe kTrackingListUITable;

// Carrier contracts.
extern const TableSpec kTmsCarrierContractTable;
extern const TableSpec kTmsCarrierContractItemTable;
extern const UITableRecipe kTmsCarrierContractUITable;
extern const UITableRecipe kTmsCarrierContractItemUITable;

// Customer contracts and tariffs.
extern const TableSpec kTmsCustomerContractTable;
extern const TableSpec kTmsCustomerContractItemTable;
extern const TableSpec kTmsRateTable;
extern const UITableRecipe kTmsCustomerContractUITable;
extern const UITableRecipe kTmsCustomerContractItemUITable;
extern const UITableRecipe kTmsRateUITable;

// Differences, tasks, tracking, carrier stations; the transport order's policy columns are
// a member of the registry (DefineTransportOrderPolicyBill). The transport-order tracking
// table is defined but no step of the order registers it.
extern const TableSpec kRzDifferenceTable;
extern const TableSpec kTaskTable;
extern const TableSpec kTrackRecordTable;
extern const TableSpec kRzTrackingListTable;
extern const TableSpec kRzTrackingRdTable;
extern const TableSpec kTrackTransportOrderTable;
extern const TableSpec kTransferOrderCarrierDestTable;
extern const UITableRecipe kRzDifferenceUITable;
extern const UITableRecipe kRzTrackingListUITable;
extern const UITableRecipe kRzTrackingRdUITable;
extern const UITableRecipe kTransferOrderCarrierDestUITable;

// Tyres.
extern const TableSpec kTyreTable;
extern const TableSpec kTyreMaintListTable;
extern const TableSpec kTyreInfoTable;
extern const TableSpec kTyreInListTable;
extern const UITableRecipe kTyreUITable;
extern const UITableRecipe kTyreMaintListUITable;
extern const UITableRecipe kTyreInfoUITable;
extern const UITableRecipe kTyreInListUITable;

// Users and roles.
extern const TableSpec kUserInfoTable;
extern const TableSpec kUserRoleTable;
extern const UITableRecipe kUserInfoUITable;
extern const UITableRecipe kUserRoleUITable;

// The vehicle catalogue, parts store and maintenance.
extern const TableSpec kVehicleFaultCodeTable;
extern const TableSpec kVehicleBrandTable;
extern const TableSpec kVehicleModelTable;
extern const TableSpec kVehiclePartsClassifyTable;
extern const TableSpec kVehiclePartsTable;
extern const TableSpec kVehicleMaintenanceClassifyTable;
extern const TableSpec kVehicleMaintenanceItemTable;
extern const TableSpec kVehiclePartsInventoryTable;
extern const TableSpec kVehicleMaintenanceOrderFeeTable;
extern const TableSpec kVehicleMaintenanceOrderItemTable;
extern const TableSpec kVehicleMaintenanceOrderPartsTable;
extern const TableSpec kVehicleMaintenanceOrderTable;
extern const UITableRecipe kVehicleFaultCodeUITable;
extern const UITableRecipe kVehicleBrandUITable;
extern const UITableRecipe kVehicleModelUITable;
extern const UITableRecipe kVehiclePartsClassifyUITable;
extern const UITableRecipe kVehiclePartsUITable;
extern const UITableRecipe kVehicleMaintenanceClassifyUITable;
extern const UITableRecipe kVehicleMaintenanceItemUITable;
extern const UITableRecipe kVehiclePartsInventoryUITable;
extern const UITableRecipe kVehicleMaintenanceOrderUITable;
extern const UITableRecipe kVehicleMaintenanceOrderItemUITable;
extern const UITableRecipe kMaintenanceOrderPartsUITable;

// Violations and the vehicle profit report.
extern const TableSpec kViolationTable;
extern const TableSpec kFinanceVehicleProfitsReportTable;
extern const UITableRecipe kViolationUITable;
