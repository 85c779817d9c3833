#pragma once
// The warehouse order schema: stock-in, stock-out and sorting orders and their layout; pallet
// operations; purchase, sales and receiving orders with their goods lines and statements; the
// warehouse rate; quality changes; the day stock; ownership transfers; warehouses, their
// location types and staff; the stock-in and stock-out goods lists, unpack records, pallets and
// damaged goods; picking waves; warehouse fees; and the logistics-fee statements. The
// registration order names these; what depends on more than data is a member of
// CTableContainer (the typed orders, the purchase order of the session's edition, the sales
// statement, the statement layouts, the stock-out goods list and the monthly fee report).

struct TableSpec;
struct UITableRecipe;

extern const UITableRecipe kWmsOrderUITable;

// Pallet operations.
extern const TableSpec kWmsPalletOpTable;
extern const UITableRecipe kWmsPalletOpUITable;

// Purchase and sales orders and their statements.
extern const TableSpec kWmsPurchaseOrderGoodsListTable;
extern const UITableRecipe kWmsPurchaseOrderUITable;
extern const UITableRecipe kWmsPurchaseOrderGoodsListUITable;
extern const TableSpec kWmsPurchaseOrderSecondTable;
extern const TableSpec kWmsPurchaseStatementTable;
extern const TableSpec kWmsPurchaseStatementItemTable;
extern const UITableRecipe kWmsPurchaseStatementItemUITable;
extern const TableSpec kWmsSalesStatementItemTable;
extern const UITableRecipe kWmsSalesStatementItemUITable;
extern const TableSpec kWmsSalesOrderTable;
extern const TableSpec kWmsSalesOrderGoodsListTable;
extern const UITableRecipe kWmsSalesOrderUITable;
extern const UITableRecipe kWmsSalesOrderGoodsListUITable;

// Receiving orders, the rate, quality changes, the day stock and sorting, transfers and the
// logistics-fee statements.
extern const TableSpec kWmsReceivingOrderTable;
extern const TableSpec kWmsReceivingOrderGoodsListTable;
extern const UITableRecipe kWmsReceivingOrderUITable;
extern const UITableRecipe kWmsReceivingOrderGoodsListUITable;
extern const TableSpec kWmsRateTable;
extern const UITableRecipe kWmsRateUITable;
extern const TableSpec kWmsQualityListTable;
extern const UITableRecipe kWmsQualityListUITable;
extern const TableSpec kWmsDayStockTable;
extern const UITableRecipe kWmsDayStockUITable;
extern const UITableRecipe kWmsSortingUITable;
extern const TableSpec kWmsTransferTable;
extern const UITableRecipe kWmsTransferUITable;
extern const TableSpec kWmsTransportStatementTable;
extern const UITableRecipe kWmsTransportStatementUITable;
extern const UITableRecipe kWmsTransportStatementItemUITable;

// Warehouses, their location types and their staff.
extern const TableSpec kWarehouseTable;
extern const UITableRecipe kWarehouseUITable;
extern const TableSpec kWarehouseLocationTypeTable;
extern const TableSpec kWmsWarehouseRelateUserTable;

// Goods lists, unpack records, pallets, damaged goods and waves.
extern const TableSpec kWmsInOpListTable;
extern const TableSpec kWmsUnpackListTable;
extern const UITableRecipe kWmsUnpackListUITable;
extern const TableSpec kPalletTable;
extern const TableSpec kWarehouseDamagedInfoTable;
extern const TableSpec kWmsWaveTable;
extern const TableSpec kWmsWaveGoodsTable;
extern const UITableRecipe kWmsWaveGoodsLinesUITable;
extern const UITableRecipe kWmsWaveGoodsUITable;
extern const UITableRecipe kWmsWaveZoneUITable;
extern const TableSpec kWmsWaveTaskTable;
extern const UITableRecipe kWmsWaveTaskUITable;

// Warehouse fees.
extern const TableSpec kWarehouseStorageFeeTable;
extern const UITableRecipe kWarehouseStorageFeeUITable;
extern const UITableRecipe kWarehouseAreaFeeUITable;
extern const TableSpec kWmsLocationSnapshotTable;
extern const UITableRecipe kWarehouseLocationFeeUITable;
extern const UITableRecipe kWarehouseFeeUITable;
extern const TableSpec kWarehouseInOutFeeTable;
extern const UITableRecipe kWarehouseInOutFeeUITable;
extern const TableSpec kWarehouseOrderExpenseFeeTable;
extern const UITableRecipe kWarehouseOrderExpenseFeeUITable;
