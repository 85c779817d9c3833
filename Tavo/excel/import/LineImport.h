#pragma once
// The line import: delivery lines with their destination regions. Each row is a line and one of
// its regions; rows of one line code add their regions to the first row of that code.

#include <vector>

#include "Tavo/excel/import/ImportSessionData.h"
#include "Tavo/excel/import/ImportSheetReader.h"

class CAPPParamItem;

// Appends to the line a region record of the row's fields named by the region columns, in their
// order; nothing when the row has none of them. The line and the row may be one node.
void AddDestRegion(CAPPParamItem& line, const CAPPParamItem& row,
                   const std::vector<ImportGoodsColumn>& regionColumns);

// Fills the tree with the lines of the sheet; false, with the tree empty and the message in the
// error text, when nothing may be imported.
bool ImportLines(ImportSheetReader& reader, LPCSTR path, const CString& tableName,
                 const std::vector<ImportGoodsColumn>& regionColumns, CAPPParamItem& tree, CString& error);
