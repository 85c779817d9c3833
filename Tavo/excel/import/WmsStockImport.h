#pragma once
// The warehouse's initial stock and its storage locations, one record per sheet row: stock rows
// with their numbers cleaned of thousands separators, the bonded-store flag, the current
// warehouse, upper-case goods numbers, goods names and per-piece values; location rows with
// their code required and the warehouse the import is for.

#include <string>

#include "Tavo/excel/import/ImportSheetReader.h"

// Fills the tree with the stock records of the sheet; false, with the tree empty and the message
// in the error text, when nothing may be imported. `warehouseId` is the current warehouse's.
bool ImportWmsStock(ImportSheetReader& reader, LPCSTR path, const CString& tableName,
                    const std::string& warehouseId, CAPPParamItem& tree, CString& error);

// Fills the tree with the locations of the sheet for the warehouse (the opening page's choice).
bool ImportWmsLocations(ImportSheetReader& reader, LPCSTR path, const CString& tableName,
                        const std::string& warehouseId, CAPPParamItem& tree, CString& error);
