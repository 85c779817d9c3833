#pragma once
// Loads an .xlsx workbook: its zip parts read by our own zip reader, their XML tokenised without
// document types or entities, cells kept sparse.

#include <vector>

#include "platform/base/WinTypes.h"
#include "platform/workbook/WorkbookModel.h"

namespace platform
{

[[nodiscard]] WorkbookError LoadXlsxWorkbook(const std::vector<BYTE>& file, WorkbookModel& model);

} // namespace platform
