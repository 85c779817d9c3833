#pragma once
// Where the region picker finds regions: the children of a region by its code (the provinces
// for an empty code). The application installs one over the region table of the local store.

#include <vector>

#include "platform/base/CString.h"

struct RegionEntry {
    CString code;
    CString name; // GBK
};

class CRegionSource
{
  public:
    virtual ~CRegionSource() = default;
    [[nodiscard]] virtual std::vector<RegionEntry> Children(const CString& parentCode) = 0;
};
