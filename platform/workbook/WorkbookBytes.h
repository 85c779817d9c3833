#pragma once
// Little-endian reads of the fixed-size fields of workbook containers and records.

#include "platform/base/WinTypes.h"

namespace platform
{

inline unsigned ReadLe16(const BYTE* p)
{
    return static_cast<unsigned>(p[0] | (p[1] << 8));
}
inline DWORD ReadLe32(const BYTE* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<DWORD>(p[3]) << 24);
}

} // namespace platform
