#pragma once
// The vehicle import: one vehicle per sheet row, every cell stored as written except the bonded
// flag; every row needs its plate.

#include "Tavo/excel/import/ImportSheetReader.h"

class CAPPParamItem;

// Fills the tree with the vehicles of the sheet; false, with the tree empty and the message in
// the error text, when nothing may be imported.
bool ImportVehicles(ImportSheetReader& reader, LPCSTR path, const CString& tableName, CAPPParamItem& tree,
                    CString& error);
