#pragma once
// The 3PL order import: one project order per sheet row, the common cell check on plain columns,
// constant words turned into codes, and the folding ratios read as fractions or percentages.

#include "Tavo/excel/import/ImportSheetReader.h"

#include <string>

class CAPPParamItem;

// The stored folding ratio of a cell text: the leading run of digits and points; when its whole
// part is 2 or more it is a percentage, stored as the whole part divided by 100 with at most two
// decimals ("85.7" and "85%" give "0.85", "150" gives "1.5"); otherwise the run as it stands
// ("0.85", "1"; "" for a text that does not start with one). Exact text arithmetic.
[[nodiscard]] std::string ThreePLFoldingRatio(const std::string& text);

// Fills the tree with the orders of the sheet; false, with the tree empty and the check's message
// in the reader's error text, when a cell fails its check.
bool Import3PLOrders(ImportSheetReader& reader, LPCSTR path, const CString& tableName, CAPPParamItem& tree);
