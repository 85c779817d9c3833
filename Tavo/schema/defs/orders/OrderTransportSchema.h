#pragma once
// The order and transport schema: T orders with their fees, expenses, receipts, dispatches and
// layouts; transfer orders, transport orders, transports and transport rounds with their fees,
// expenses and statements; vehicles and driver advances; write-off records; account-set rights
// and the unloading-point layout. The registration order names these; the steps that need code
// are members of CTableContainer (DefineTOrder, DefineTOrderFee, DefineTOrderExpense,
// DefineTransferOrder, DefineTransferOrderDayUITable, DefineTransportOrder, DefineTransportFee,
// DefineTOrderImportUITable, DefineTOrderStatementUITable).

struct TableSpec;
struct UITableRecipe;

// T orders: receipts, dispatches and their layouts.
extern const TableSpec kTOrderReceiptTable;
extern const TableSpec kTOrderTaskTable;
extern const UITableRecipe kTOrderUITable;
extern const UITableRecipe kTOrderSummaryUITable;
extern const UITableRecipe kTOrderExpenseUITable;
extern const UITableRecipe kTOrderTaskUITable;

// Transfer orders and the carrier reports.
extern const UITableRecipe kTransferOrderUITable;
extern const UITableRecipe kTransferOrderPayableUITable;
extern const UITableRecipe kTransferOrderUnpayUITable;

// Transport orders, their goods and the truck reports.
extern const UITableRecipe kTransportOrderUITable;
extern const UITableRecipe kTransportOrderRelateGoodsUITable;
extern const UITableRecipe kTransportOrderPayableUITable;
extern const UITableRecipe kTransportOrderUnpayUITable;

// Transports, rounds, round fee lines and transport expenses.
extern const TableSpec kTransportTable;
extern const TableSpec kTransportRelateOrderTable;
extern const TableSpec kTransportRoundTable;
extern const TableSpec kTransportExpenseTable;
extern const UITableRecipe kTransportUITable;
extern const UITableRecipe kTransportRelateOrderUITable;
extern const UITableRecipe kTransportRoundUITable;
extern const UITableRecipe kTransportFeeUITable;
extern const UITableRecipe kTransportExpenseUITable;

// Statements of T orders, transport orders and transfer orders.
extern const TableSpec kTOrderStatementTable;
extern const TableSpec kTransportOrderStatementTable;
extern const TableSpec kTransferOrderStatementTable;
extern const UITableRecipe kTOrderStatementItemUITable;
extern const UITableRecipe kTransportOrderStatementUITable;
extern const UITableRecipe kTransportOrderStatementItemUITable;
extern const UITableRecipe kTransferOrderStatementUITable;
extern const UITableRecipe kTransferOrderStatementItemUITable;

// Vehicles, driver advances, write-off records, account-set rights and unloading points.
extern const TableSpec kVehicleTable;
extern const TableSpec kVehicleAdvancedTable;
extern const TableSpec kVehicleAdvancedListTable;
extern const TableSpec kVerificationListTable;
extern const TableSpec kVerificationTable;
extern const TableSpec kUserAccountSetTable;
extern const TableSpec kUnloadingPointLayout;
extern const UITableRecipe kVehicleUITable;
extern const UITableRecipe kVehicleAdvancedUITable;
extern const UITableRecipe kVehicleAdvancedListUITable;
extern const UITableRecipe kVerificationListUITable;
extern const UITableRecipe kVerificationUITable;
extern const UITableRecipe kUserAccountSetUITable;
