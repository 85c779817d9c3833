#pragma once
// The warehouse order schema: stock-in, stock-out and sorting orders and their layout. The
// registration order names these; the order and its typed tables are registered by one member
// of CTableContainer (DefineWmsOrderTables).

struct UITableRecipe;

extern const UITableRecipe kWmsOrderUITable;
