#pragma once
// Checks a cell value against the kind of the template column it maps to, tidying numbers on
// the way; a failed check leaves its message for the user.

#include <string>

#include "Tavo/excel/import/ImportColumn.h"

// `value` is UTF-8 and may be rewritten; `dataRow` counts from 1 for the sheet's second row.
// False with the message in `error` when the value does not fit the column.
[[nodiscard]] bool CheckCellValue(const ImportColumn& column, std::string& value, int dataRow,
                                  CString& error);

// A decimal number: optional sign, digits with at most one point, an optional exponent. Words
// the C library would also read as numbers ("inf", "nan", hexadecimal) are not numbers here.
[[nodiscard]] bool IsDecimalNumberText(const std::string& text);
