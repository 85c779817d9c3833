#pragma once
// Reads one stream out of a compound file (the container of .xls workbooks), with every sector
// chain bounded and checked, since the file comes from outside.

#include <string>
#include <vector>

#include "platform/base/WinTypes.h"
#include "platform/workbook/WorkbookModel.h"

namespace platform
{

// True when the bytes start with the compound-file signature.
[[nodiscard]] bool IsCompoundFile(const std::vector<BYTE>& file);

// The stream of the first of `names` found under the root (names compare without regard to
// ASCII case, as the container does). NotWorkbook when none of them is there.
[[nodiscard]] WorkbookError ReadCompoundStream(const std::vector<BYTE>& file,
                                               const std::vector<std::u16string>& names,
                                               std::vector<BYTE>& stream,
                                               std::u16string* foundName = nullptr);

} // namespace platform
