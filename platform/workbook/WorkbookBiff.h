#pragma once
// Loads an .xls workbook (BIFF8, or the older BIFF5 with strings in the file's code page) from
// the bytes of its compound file. Encrypted workbooks and formats before BIFF5 are refused.

#include <vector>

#include "platform/base/WinTypes.h"
#include "platform/workbook/WorkbookModel.h"

namespace platform
{

[[nodiscard]] WorkbookError LoadBiffWorkbook(const std::vector<BYTE>& file, WorkbookModel& model);

} // namespace platform
