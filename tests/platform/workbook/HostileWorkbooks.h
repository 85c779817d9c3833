#pragma once
// Workbooks made to take a reader's memory or time: small files that claim huge ranges, name one
// part from many sheets, show one long shared string in many cells, or carry a format of tens of
// thousands of placeholders. Each is made here, so that what it holds is plain from its maker.

#include <string>
#include <vector>

#include "platform/base/WinTypes.h"

namespace hostile
{

// An .xlsx of `sheets` sheets that all name one part, which claims every cell of a sheet and
// holds three.
std::vector<BYTE> SheetsNamingOnePart(size_t sheets);
// An .xls whose one shared string of `length` characters shows in `cells` cells.
std::vector<BYTE> SharedStringXls(size_t length, size_t cells);
// An .xlsx whose one shared string of `length` characters (written piece by piece, never held
// whole) shows in `cells` cells: across the first row, or down column A under a heading (UTF-8).
std::vector<BYTE> LongStringXlsx(size_t length, size_t cells, const std::string& heading = {});
// An .xlsx of `cells` cells holding 5 under a number format of `zeros` zeros: down column A,
// under a heading when one is given (UTF-8).
std::vector<BYTE> ZeroFormatXlsx(size_t zeros, size_t cells, const std::string& heading = {});
// An .xls of `rows` rows of `columns` formatted blank cells: more cells than a workbook may hold.
std::vector<BYTE> ManyBlankCellsXls(unsigned rows, unsigned columns);

} // namespace hostile
