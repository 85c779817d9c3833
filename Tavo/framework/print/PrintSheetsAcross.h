#pragma once
// A printed list with more columns than its paper holds goes on sheets across: every page of rows
// prints once per sheet, sheet 1 with the first columns, the next sheets with the columns after,
// each repeating the rows' sequence column and the page's other items, so that no column is lost
// on paper and a row is matched across the sheets by its number.

#include <memory>
#include <vector>

class CControlItem;

// The attribute of a printed column that names the sheet across it prints on ("1", "2", ...); a
// column without it prints on every sheet.
inline constexpr const char* kPrintSheetAcrossAttribute = "sheet_across";

// The layout once per sheet across, each copy's lists holding only that sheet's columns (and
// those on every sheet); empty when the layout's lists print on one sheet.
[[nodiscard]] std::vector<std::unique_ptr<CControlItem>> SplitSheetsAcross(const CControlItem& layout);
