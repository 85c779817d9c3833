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
