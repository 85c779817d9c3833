#pragma once
// The text a spreadsheet shows for a cell: the value rendered through its number format, as a
// Chinese-locale spreadsheet program shows it. General never depends on the column's width.

#include <string>
#include <string_view>

#include "platform/workbook/WorkbookModel.h"

namespace platform
{

// The code of a built-in number format ("General" for ids with no code of their own).
[[nodiscard]] std::u16string BuiltInFormatCode(int id);
// A number rendered through a format code; serial dates count from 1900 (with its false leap
// day) or from 1904.
[[nodiscard]] std::u16string FormatNumberText(double value, std::u16string_view code, bool date1904);
// The shown text of a cell of the workbook.
[[nodiscard]] std::u16string WorkbookCellText(const WorkbookCell& cell, const WorkbookModel& model);

} // namespace platform
