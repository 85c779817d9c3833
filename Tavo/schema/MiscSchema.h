#pragma once
// The purchase-sales-stock, manufacturing and remaining schema: lines and bills of materials,
// print templates and printer setup, remarks, messages and SMS, order fee items, PSS goods,
// stock and orders, policies, rentals and the tables that only walks over every table reach.
// The registration order names these; everything here is data.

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
