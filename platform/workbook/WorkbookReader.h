#pragma once
// Reads a workbook file into the in-memory model. The loader is chosen by the file's content
// (compound file: .xls; zip: .xlsx), never by its name. Nothing here throws.

#include <vector>

#include "platform/base/WinTypes.h"
#include "platform/workbook/WorkbookModel.h"

namespace platform
{

// The workbook in the bytes; on failure the model is left as it was.
[[nodiscard]] WorkbookError LoadWorkbook(const std::vector<BYTE>& bytes, WorkbookModel& model);
// The workbook in the file (path in the program's code page).
[[nodiscard]] WorkbookError LoadWorkbookFile(LPCSTR path, WorkbookModel& model);

} // namespace platform
