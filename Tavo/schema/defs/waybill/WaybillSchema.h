#pragma once
// The waybill and dispatch schema: waybills and their receipts, goods lines, changes, notes,
// profit, statistics and customer statements; suppliers, supplier statements and station
// names; TMS dispatch orders with their statements; T-order cargo lines and supplier
// statements. The registration order names these; the steps that need code are members of
// CTableContainer (DefineShippingOrder, DefineTOrderCargoList, DefineTmsDispatchRelateGoodsUI,
// DefineTSupplierStatementUI).

struct TableSpec;
struct UITableRecipe;

// Waybills and receipts.
extern const TableSpec kShippingOrderReceiptTable;
extern const UITableRecipe kShippingOrderReceiptUITable;
extern const UITableRecipe kShippingOrderUITable;
extern const UITableRecipe kShippingOrderSummaryUITable;

// Goods lines and the goods master.
extern const TableSpec kShippingOrderGoodsListTable;
extern const TableSpec kShippingOrderGoodsTable;
extern const UITableRecipe kShippingOrderGoodsListUITable;
extern const UITableRecipe kShippingOrderGoodsListWithOrderUITable;
extern const UITableRecipe kShippingOrderGoodsUITable;

// Changes, notes, profit, statistics and import.
extern const TableSpec kShippingOrderChangeTable;
extern const TableSpec kShippingOrderNoteTable;
extern const TableSpec kShippingOrderProfitTable;
extern const TableSpec kShippingOrderFeeStatementTable;
extern const UITableRecipe kShippingOrderChangeUITable;
extern const UITableRecipe kShippingOrderNoteUITable;
extern const UITableRecipe kShippingOrderProfitUITable;
extern const UITableRecipe kShippingOrderFeeStatementUITable;
extern const UITableRecipe kShippingOrderDayUITable;
extern const UITableRecipe kShippingOrderDcUITable;
extern const UITableRecipe kShippingOrderImportUITable;

// Customer statements and the waybill reports.
extern const TableSpec kShippingOrderStatementTable;
extern const TableSpec kShippingOrderStatementItemTable;
extern const TableSpec kShippingOrderSummaryStatementTable;
extern const TableSpec kShippingOrderUnpayStatementTable;
extern const UITableRecipe kShippingOrderStatementUITable;
extern const UITableRecipe kShippingOrderStatementItemUITable;
extern const UITableRecipe kShippingOrderSummaryStatementUITable;
extern const UITableRecipe kShippingOrderUnpayStatementUITable;

// Suppliers, supplier statements and station names.
extern const TableSpec kSupplierTable;
extern const TableSpec kSupplierStatementTable;
extern const TableSpec kDestStationNameTable;
extern const UITableRecipe kSupplierUITable;
extern const UITableRecipe kSupplierStatementUITable;
extern const UITableRecipe kSupplierStatementItemUITable;

// TMS dispatch orders and their carrier statements.
extern const TableSpec kTmsDispatchTable;
extern const TableSpec kTmsDispatchRelateGoodsTable;
extern const TableSpec kTmsDispatchStatementTable;
extern const UITableRecipe kTmsDispatchUITable;
extern const UITableRecipe kTmsDispatchStatementItemUITable;
extern const UITableRecipe kTmsDispatchStatementUITable;

// T-order cargo lines and supplier statements.
extern const TableSpec kTSupplierStatementTable;
extern const UITableRecipe kTOrderCargoListUITable;
extern const UITableRecipe kTSupplierStatementItemUITable;
