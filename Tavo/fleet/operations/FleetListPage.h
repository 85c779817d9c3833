#pragma once
// What the fleet's list pages set up alike: the query bar's container and the list's columns from
// a layout or a table definition.

#include "Tavo/framework/lists/ListQueryBar.h"

class CControlItem;
class CMyDialog;

// Every captioned column of the UI table into the list, in the table's order.
void AddFleetUITableColumns(CMyDialog& page, CControlItem* list, const char* uiTable);
// Every captioned column of a layout kept as a table definition (kind "ui_table"), in its order.
void AddFleetDefinedColumns(CControlItem* list, const char* tableName);
