#pragma once
// The structured-storage container (compound file, version 3, 512-byte sectors) that holds a
// workbook's stream. Writes one stream under the root; enough for the .xls files we produce.

#include <string>
#include <vector>

#include "platform/base/WinTypes.h"

namespace platform
{

// The bytes of a compound file whose root holds the one stream. The stream is padded with zeros
// to at least 4,096 bytes so that it lives in regular sectors and needs no mini stream; the
// records inside a workbook stream say where they end, so the padding is never read.
[[nodiscard]] std::vector<BYTE> BuildCompoundFile(const std::u16string& streamName, std::vector<BYTE> stream);

} // namespace platform
