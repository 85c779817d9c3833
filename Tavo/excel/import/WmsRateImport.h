#pragma once
// The front-warehouse and warehouse-rate imports: a front warehouse per row, known by its code
// (a repeated code is left out); a rate line per row for its customer, a line of price type 1
// without a price left out.

#include "Tavo/excel/import/ImportSheetReader.h"

class CAPPParamItem;

// Fill the tree with the sheet's records; false, with the tree empty and the message in the
// error text, when nothing may be imported.
bool ImportWmsFronts(ImportSheetReader& reader, LPCSTR path, const CString& tableName, CAPPParamItem& tree,
                     CString& error);
bool ImportWmsRates(ImportSheetReader& reader, LPCSTR path, const CString& tableName, CAPPParamItem& tree,
                    CString& error);
