#pragma once
// The transport-order import: each sheet row is one waybill carried by a truck; rows of one
// transport-order number become one order with a waybill line per row. Every row needs its
// plate, a departure time and a state; an arrived one also its arrival time.

#include <string>
#include <vector>

#include "Tavo/excel/import/ImportSessionData.h"
#include "Tavo/excel/import/ImportSheetReader.h"

class CAPPParamItem;

// Appends to the record a waybill line of the row's fields named by the waybill columns (the
// waybill number "s_number" standing for the column "number"); nothing when no field is named.
// The record and the row may be one node.
void AddTransportGoodsLine(CAPPParamItem& record, const CAPPParamItem& row,
                           const std::vector<ImportGoodsColumn>& waybillColumns);

// Fills the tree with the transport orders of the sheet; false, with the tree empty and the
// message in the error text, when nothing may be imported.
bool ImportTransportOrders(ImportSheetReader& reader, LPCSTR path, const CString& tableName,
                           const std::vector<ImportGoodsColumn>& waybillColumns, CAPPParamItem& tree,
                           CString& error);
