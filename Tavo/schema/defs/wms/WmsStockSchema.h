#pragma once
// The warehouse stock schema: bills, stock counts and e-commerce orders; front warehouses,
// goods classes, goods and their prices; stock lines, locations, stock history, stock
// modifications and moves; the order extension, the order goods lines, the order quantities
// and the goods and fee layouts of warehouse orders. The registration order names these; the
// two order layouts that take fee columns from the session are members of CTableContainer
// (DefineWMSOrderInUITable, DefineWMSOrderOutUITable).

struct TableSpec;
struct UITableRecipe;

// Bills, stock counts and e-commerce orders.
extern const TableSpec kWmsBillTable;
extern const TableSpec kWmsBillItemTable;
extern const UITableRecipe kWmsBillUITable;
extern const UITableRecipe kWmsBillItemUITable;
extern const TableSpec kWmsCountTaskTable;
extern const TableSpec kWmsCountTaskDetailTable;
extern const UITableRecipe kWmsCountTaskUITable;
extern const UITableRecipe kWmsCountTaskDetailUITable;
extern const TableSpec kWmsEOrderTable;
extern const TableSpec kWmsEOrderGoodsListTable;

// Goods, their prices and classes; front warehouses and their stock.
extern const TableSpec kWmsGoodsTable;
extern const TableSpec kWmsGoodsPriceTable;
extern const UITableRecipe kWmsGoodsUITable;
extern const TableSpec kWmsGoodsClassifyTable;
extern const UITableRecipe kWmsGoodsClassifyUITable;
extern const TableSpec kWmsFrontTable;
extern const TableSpec kWmsFrontStockTable;
extern const UITableRecipe kWmsFrontUITable;
extern const UITableRecipe kWmsFrontStockUITable;
extern const UITableRecipe kWmsFrontStockWithGoodsUITable;

// Stock lines, locations, stock history, stock modifications and moves.
extern const TableSpec kWmsGoodsStockTable;
extern const UITableRecipe kWmsGoodsStockUITable;
extern const UITableRecipe kWmsGoodsStockWithGoodsUITable;
extern const TableSpec kWmsLocationTable;
extern const UITableRecipe kWmsLocationUITable;
extern const TableSpec kWmsInventoryHistoryTable;
extern const UITableRecipe kWmsInventorHistoryUITable;
extern const TableSpec kWmsGoodsStockModifyListTable;
extern const UITableRecipe kWmsGoodsStockModifyListUITable;
extern const TableSpec kWmsMovingListTable;
extern const TableSpec kWmsMovingTaskTable;
extern const TableSpec kWmsMovingTaskDetailTable;
extern const UITableRecipe kWmsMovingListUITable;
extern const UITableRecipe kWmsMovingTaskUITable;
extern const UITableRecipe kWmsMovingTaskDetailUITable;

// The order extension, goods lines and quantities, and the goods and fee layouts of orders.
extern const TableSpec kWmsOrderExtTable;
extern const TableSpec kWmsOrderQuantityTable;
extern const TableSpec kWmsOrderGoodsListTable;
extern const UITableRecipe kWmsOrderGoodsListUITable;
extern const UITableRecipe kWmsOrderInOutGoodsListUITable;
extern const UITableRecipe kWmsOrderInGoodsListUITable;
extern const UITableRecipe kWmsOrderOutGoodsListUITable;
extern const UITableRecipe kWmsOrderFeeListUITable;
extern const UITableRecipe kWmsOrderDelivryGoodsListUITable;
extern const UITableRecipe kWmsOrderInUITable;
extern const UITableRecipe kWmsOrderOutUITable;
