#pragma once
// The warehouse order schema: stock-in, stock-out and sorting orders and their layout;
// warehouses, their location types and their staff. The
// registration order names these; the order and its typed tables are registered by one member
// of CTableContainer (DefineWmsOrderTables).

struct TableSpec;
struct UITableRecipe;

extern const UITableRecipe kWmsOrderUITable;

// Warehouses, their location types and their staff.
extern const TableSpec kWarehouseTable;
extern const UITableRecipe kWarehouseUITable;
extern const TableSpec kWarehouseLocationTypeTable;
extern const TableSpec kWmsWarehouseRelateUserTable;
